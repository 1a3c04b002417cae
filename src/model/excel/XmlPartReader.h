#pragma once
// One XML part of the package read node by node with the platform XML reader; element names
// are compared by their local names. The reader's errors (malformed XML, its limits) pass as
// xml2::XMLReaderException.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"
#include "xml2/XmlParallelContent.h"
#include "xml2/XmlReader.h"

namespace tabra::excel {

class XmlPartReader {
public:
    explicit XmlPartReader(std::vector<uint8_t> bytes);
    // Reads the stream as the reader goes; a failure to read it passes as the reader's error with
    // the stream's exception inside. name: the part's name, which the reader's errors begin with.
    XmlPartReader(core::ComPtr<core::IByteStream> stream, std::u16string name);
    // Reads on with a reader that another reads with too (a piece of a part).
    explicit XmlPartReader(xml2::IXmlReader& reader) : reader_(&reader) {}

    // Moves to the next element start or end (character data is kept for text()); false at the end.
    bool next();
    bool isStart() const noexcept { return type_ == xml2::XmlNodeType::StartElement; }
    bool isEnd() const noexcept { return type_ == xml2::XmlNodeType::EndElement; }
    bool isStart(std::u16string_view localName) { return isStart() && reader_->localName() == localName; }
    bool isEnd(std::u16string_view localName) { return isEnd() && reader_->localName() == localName; }
    std::u16string_view localName() { return reader_->localName(); }
    // The attribute of that qualified name, or the empty text.
    std::u16string attribute(std::u16string_view name);
    // From the start of an element to its end: the element's character data.
    std::u16string readText();
    // The same into text, whose storage is kept.
    void readText(std::u16string& text);
    // From the start of an element: passes over its content to its end.
    void skip() { reader_->skip(); }
    // From the start of an element: its content read in pieces (xml2/XmlParallelContent.h), the
    // reader then on the element's end; false when the input cannot be read so.
    bool readContentInPieces(xml2::XmlPieceReader& pieces, const xml2::XmlPieceOptions& options);
    // Reads what is left of a streamed part, unparsed, so that the checks of its end (its size and
    // check sum) are made: raises the stream's error.
    void finish();
    xml2::IXmlReader& reader() noexcept { return *reader_; }
    // The part's name as the package gives it; empty for bytes or a piece.
    const std::u16string& name() const noexcept { return name_; }

private:
    std::vector<uint8_t> bytes_;
    std::u16string name_;
    core::ComPtr<core::IByteStream> stream_;
    core::ComPtr<xml2::IXmlReader> reader_;
    xml2::XmlNodeType type_ = xml2::XmlNodeType::None;
};

}  // namespace tabra::excel
