#pragma once
// The nodes inside one element of an OpenDocument part, walked with the platform XML reader from
// the element's start tag to its own end tag. Element names are compared by their local names.
#include <string>
#include <string_view>

#include "xml2/XmlReader.h"

namespace tabra::ods {

class OdsElementContent {
public:
    // The reader stands on the element's start tag.
    explicit OdsElementContent(xml2::IXmlReader& reader);

    // Moves to the next node inside the element; false on the element's own end tag, where the
    // reader then stands (or at the end of the input).
    bool next();
    bool isStart() const noexcept { return type_ == xml2::XmlNodeType::StartElement; }
    bool isStart(std::u16string_view localName) const { return isStart() && reader_.localName() == localName; }
    // Character data, white space included.
    bool isCharacterData() const noexcept { return type_ == xml2::XmlNodeType::Text || type_ == xml2::XmlNodeType::Whitespace; }
    // Passes over the current node: a start tag with its whole subtree.
    void passOver() { reader_.skip(); }
    xml2::IXmlReader& reader() noexcept { return reader_; }

private:
    xml2::IXmlReader& reader_;
    std::u16string localName_;
    xml2::XmlNodeType type_ = xml2::XmlNodeType::None;
};

// The attribute of the current start tag under exactly that qualified name; empty when absent.
std::u16string odsAttribute(xml2::IXmlReader& reader, std::u16string_view qualifiedName);

}  // namespace tabra::ods
