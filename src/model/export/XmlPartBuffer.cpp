#include "model/export/XmlPartBuffer.h"

#include <string>

#include "core/Exception.h"
#include "core/TempFiles.h"

namespace tabra {

namespace {

constexpr uint64_t kPartMemoryBytes = uint64_t{16} << 20;

}  // namespace

XmlPartBuffer::XmlPartBuffer(std::u16string_view package, XmlPartOptions options)
    : stream_(core::create_temp_file(kPartMemoryBytes)), output_(core::create_text_output()), writer_(xml2::create_xml_writer())
{
    if (!stream_ || !output_ || !writer_)
        throw core::Exception(u"the platform gives no XML writer for the " + std::u16string(package) + u" package");
    output_->openTextOutput(u"UTF-8", stream_.get(), true);
    xml2::XmlWriterSettings settings;
    settings.indent = false;
    settings.omitDeclaration = options.omitDeclaration;
    writer_->startDocument(output_.get(), settings);
    if (options.standalone) writer_->setOutputFlag(true);
}

std::vector<uint8_t> XmlPartBuffer::finish()
{
    writer_->endDocument();
    output_->close();
    stream_->seek(0, core::SeekOrigin::Begin);
    std::vector<uint8_t> bytes = core::read_all(*stream_, core::kMaxMemoryStreamSize);
    writer_.reset();
    output_.reset();
    stream_.reset();
    return bytes;
}

}  // namespace tabra
