/*
 * Sets up an XML writer over a text output over a byte stream, and hands out the bytes once the
 * document is ended. The stream is either a temporary one or a deflater, chosen in the
 * constructor, and that choice decides which finish call is accepted. A buffer is finished once,
 * since finishing releases the writer and the output.
 */
#include "model/export/XmlPartBuffer.h"

#include <string>
#include <utility>

#include "core/Exception.h"
#include "core/TempFiles.h"

namespace tabra {

namespace {

// A larger part goes on in a file: it is read back whole or copied on, never needed twice in memory.
constexpr uint64_t kPartMemoryBytes = uint64_t{1} << 20;

}  // namespace

XmlPartBuffer::XmlPartBuffer(std::u16string_view package, XmlPartOptions options)
    : output_(core::create_text_output()), writer_(xml2::create_xml_writer())
{
    if (options.deflateLevel != 0) {
        deflater_ = ext::create_zip_entry_deflater(options.deflateLevel);
        // The text output writes to stream_ in both cases; deflater_ keeps the interface that
        // finishDeflated needs and marks the mode.
        stream_ = deflater_;
    } else {
        stream_ = core::create_temp_file(kPartMemoryBytes);
    }
    if (!stream_ || !output_ || !writer_)
        throw core::Exception(u"the platform gives no XML writer for the " + std::u16string(package) + u" package");
    output_->openTextOutput(u"UTF-8", stream_.get(), true);
    xml2::XmlWriterSettings settings;
    settings.indent = false;
    settings.omitDeclaration = options.omitDeclaration;
    writer_->startDocument(output_.get(), settings);
    if (options.standalone) writer_->setOutputFlag(true);
}

void XmlPartBuffer::endDocument()
{
    // The writer ends the document while its output is still open, and both are done before the
    // stream is read.
    writer_->endDocument();
    output_->close();
    writer_.reset();
    output_.reset();
}

std::vector<uint8_t> XmlPartBuffer::finish()
{
    const core::ComPtr<core::IByteStream> stream = finishStream();
    return core::read_all(*stream, core::kMaxMemoryStreamSize);
}

core::ComPtr<core::IByteStream> XmlPartBuffer::finishStream()
{
    // Tested before endDocument, so a refused call leaves the document open and finishDeflated can
    // still follow.
    if (deflater_) throw core::Exception(u"a deflated XML part answers no plain bytes");
    endDocument();
    stream_->seek(0, core::SeekOrigin::Begin);
    return std::move(stream_);
}

ext::ZipDeflatedEntry XmlPartBuffer::finishDeflated()
{
    if (!deflater_) throw core::Exception(u"the XML part was not deflated as it was written");
    endDocument();
    stream_.reset();
    return std::exchange(deflater_, nullptr)->finishEntry();
}

}  // namespace tabra
