/*
 * Walks the nodes of one element until the first end tag of the same local name, so the caller
 * must consume a nested element of that name whole before calling next again.
 */
#include "import/ods/numbers/OdsElementContent.h"

namespace tabra::ods {

OdsElementContent::OdsElementContent(xml2::IXmlReader& reader) : reader_(reader), localName_(reader.localName()) {}

bool OdsElementContent::next()
{
    if (!reader_.next()) {
        type_ = xml2::XmlNodeType::None;
        return false;
    }
    type_ = reader_.nodeType();
    return !(type_ == xml2::XmlNodeType::EndElement && reader_.localName() == localName_);
}

std::u16string odsAttribute(xml2::IXmlReader& reader, std::u16string_view qualifiedName)
{
    std::u16string value;
    reader.getAttribute(qualifiedName, value);
    return value;
}

}  // namespace tabra::ods
