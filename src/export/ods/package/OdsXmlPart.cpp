#include "export/ods/package/OdsXmlPart.h"

#include <algorithm>
#include <string>

#include "core/Exception.h"
#include "core/Utf.h"
#include "core/TempFiles.h"
#include "xml2/XmlWriter.h"

namespace tabra::ods {

namespace {

// A part is made in memory up to this size and in a private temporary file beyond it.
constexpr uint64_t kPartMemoryBytes = uint64_t{16} << 20;

}  // namespace

OdsXmlPart::OdsXmlPart(Kind kind) : stream_(core::create_temp_file(kPartMemoryBytes)), output_(core::create_text_output())
{
    slot_.writer = xml2::create_xml_writer();
    if (!stream_ || !output_ || !slot_.writer) throw core::Exception(u"the platform gives no XML writer for the ODS package");
    output_->openTextOutput(u"UTF-8", stream_.get(), true);
    xml2::XmlWriterSettings settings;
    settings.indent = false;
    settings.omitDeclaration = kind == Kind::Fragment;
    slot_.writer->startDocument(output_.get(), settings);
}

std::vector<uint8_t> OdsXmlPart::finish()
{
    slot_.writer->endDocument();
    output_->close();
    stream_->seek(0, core::SeekOrigin::Begin);
    std::vector<uint8_t> bytes = core::read_all(*stream_, core::kMaxMemoryStreamSize);
    slot_.writer.reset();
    output_.reset();
    stream_.reset();
    return bytes;
}

std::vector<uint8_t> OdsXmlPart::closingTag(std::u16string_view rootName)
{
    const std::string name = core::utf16_to_utf8(rootName);
    std::vector<uint8_t> tag{'<', '/'};
    tag.insert(tag.end(), name.begin(), name.end());
    tag.push_back('>');
    return tag;
}

std::vector<uint8_t> OdsXmlPart::finishOpen(std::u16string_view rootName)
{
    std::vector<uint8_t> bytes = finish();
    const std::vector<uint8_t> tag = closingTag(rootName);
    if (bytes.size() < tag.size() || !std::equal(tag.begin(), tag.end(), bytes.end() - static_cast<ptrdiff_t>(tag.size())))
        throw core::Exception(u"the XML writer did not end the part with its root element");
    bytes.resize(bytes.size() - tag.size());
    return bytes;
}

}  // namespace tabra::ods
