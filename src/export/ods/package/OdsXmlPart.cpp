/*
 * Holds the buffer of one XML part together with the slot through which elements are written to
 * it. Each way of finishing first takes the writer out of the slot and then ends the buffer, so
 * elements must be closed before and a part is finished once.
 */
#include "export/ods/package/OdsXmlPart.h"

#include <algorithm>
#include <string>

#include "core/Exception.h"
#include "core/Utf.h"
#include "xml2/XmlWriter.h"

namespace tabra::ods {

OdsXmlPart::OdsXmlPart(Kind kind) : part_(u"ODS", XmlPartOptions{.omitDeclaration = kind == Kind::Fragment})
{
    slot_.writer = part_.writer();
}

std::vector<uint8_t> OdsXmlPart::finish()
{
    slot_.writer.reset();
    return part_.finish();
}

core::ComPtr<core::IByteStream> OdsXmlPart::finishStream()
{
    slot_.writer.reset();
    return part_.finishStream();
}

std::vector<uint8_t> OdsXmlPart::closingTag(std::u16string_view rootName)
{
    const std::string name = core::utf16_to_utf8(rootName);
    std::vector<uint8_t> tag{'<', '/'};
    tag.insert(tag.end(), name.begin(), name.end());
    tag.push_back('>');
    return tag;
}

// Finishes the part normally and then cuts the root's end tag off the bytes.
std::vector<uint8_t> OdsXmlPart::finishOpen(std::u16string_view rootName)
{
    std::vector<uint8_t> bytes = finish();
    const std::vector<uint8_t> tag = closingTag(rootName);
    // The last bytes must match exactly: a root written as "<name/>" raises the exception instead
    // of losing the wrong bytes.
    if (bytes.size() < tag.size() || !std::equal(tag.begin(), tag.end(), bytes.end() - static_cast<ptrdiff_t>(tag.size())))
        throw core::Exception(u"the XML writer did not end the part with its root element");
    bytes.resize(bytes.size() - tag.size());
    return bytes;
}

}  // namespace tabra::ods
