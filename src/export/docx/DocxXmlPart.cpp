#include "export/docx/DocxXmlPart.h"

#include "core/Exception.h"
#include "core/String.h"
#include "core/TempFiles.h"
#include "core/TextOutput.h"

namespace tabra {

namespace {

// A part is made in memory up to this size and in an anonymous temporary file beyond it, so that
// a large body is held once, as the bytes the package takes, not twice.
constexpr uint64_t kPartMemoryBytes = uint64_t{16} << 20;

}  // namespace

DocxXmlPart::DocxXmlPart()
    : stream_(core::create_temp_file(kPartMemoryBytes)), output_(core::create_text_output()), writer_(xml2::create_xml_writer())
{
    if (!stream_ || !output_ || !writer_) throw core::Exception(u"the platform gives no XML writer for the Word package");
    output_->openTextOutput(u"UTF-8", stream_.get(), true);
    xml2::XmlWriterSettings settings;
    settings.indent = false;
    writer_->startDocument(output_.get(), settings);
    writer_->setOutputFlag(true);
}

void DocxXmlPart::attribute(std::u16string_view name, int64_t value)
{
    writer_->writeAttribute(name, core::string_ito(value));
}

void DocxXmlPart::empty(std::u16string_view name)
{
    start(name);
    end();
}

void DocxXmlPart::empty(std::u16string_view name, std::u16string_view attributeName, std::u16string_view value)
{
    start(name);
    attribute(attributeName, value);
    end();
}

void DocxXmlPart::empty(std::u16string_view name, std::u16string_view attributeName, int64_t value)
{
    start(name);
    attribute(attributeName, value);
    end();
}

void DocxXmlPart::text(std::u16string_view value) { writer_->writeText(replaceForbiddenXmlCharacters(value)); }

std::vector<uint8_t> DocxXmlPart::finish()
{
    writer_->endDocument();
    output_->close();
    stream_->seek(0, core::SeekOrigin::Begin);
    std::vector<uint8_t> bytes = core::read_all(*stream_, core::kMaxMemoryStreamSize);
    // The part is held once: the writer and its memory go now.
    writer_.reset();
    output_.reset();
    stream_.reset();
    return bytes;
}

}  // namespace tabra
