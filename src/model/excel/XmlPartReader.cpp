/*
 * Wraps a pull XML reader so that its callers see little but element starts and ends, over bytes
 * it owns, a stream it holds or a reader lent by another. type_ keeps the kind of the node last
 * reached; isStart and isEnd test it, so next, readText and readContentInPieces set it as they
 * advance. A streamed part is closed by finish once its parsing is over.
 */
#include "model/excel/XmlPartReader.h"

namespace tabra::excel {

// The reader is opened on the member's storage, which lives as long as the reader does; the
// parameter has been moved from by then.
XmlPartReader::XmlPartReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)), reader_(xml2::create_xml_reader())
{
    xml2::XmlReaderSettings settings;
    reader_->openBuffer(bytes_.data(), bytes_.size(), settings);
}

XmlPartReader::XmlPartReader(core::ComPtr<core::IByteStream> stream, std::u16string name)
    : name_(std::move(name)), stream_(std::move(stream)), reader_(xml2::create_xml_reader())
{
    xml2::XmlReaderSettings settings;
    settings.documentName = name_;
    reader_->open(stream_.get(), settings, 0);
}

void XmlPartReader::finish()
{
    // A part built from bytes or on a lent reader has no stream to drain.
    if (!stream_) return;
    uint8_t rest[16 * 1024];
    while (stream_->read(rest, sizeof rest) > 0) {
    }
}

bool XmlPartReader::next()
{
    while (reader_->next()) {
        type_ = reader_->nodeType();
        if (type_ == xml2::XmlNodeType::StartElement || type_ == xml2::XmlNodeType::EndElement) return true;
    }
    type_ = xml2::XmlNodeType::None;
    return false;
}

bool XmlPartReader::readContentInPieces(xml2::XmlPieceReader& pieces, const xml2::XmlPieceOptions& options)
{
    // When the pieces cannot be read, type_ stays as it was, on the element's start.
    if (!xml2::read_content_in_pieces(*reader_, pieces, options)) return false;
    type_ = xml2::XmlNodeType::EndElement;
    return true;
}

std::u16string XmlPartReader::attribute(std::u16string_view name)
{
    std::u16string value;
    reader_->getAttribute(name, value);
    return value;
}

std::u16string XmlPartReader::readText()
{
    std::u16string text;
    readText(text);
    return text;
}

void XmlPartReader::readText(std::u16string& text)
{
    text.clear();
    // Counts the child elements still open: in <a>x<b>y</b>z</a> it goes 0, 1, 0, the end of a is
    // met at 0 and the text is "xyz".
    int depth = 0;
    while (reader_->next()) {
        type_ = reader_->nodeType();
        if (type_ == xml2::XmlNodeType::StartElement) {
            ++depth;
        } else if (type_ == xml2::XmlNodeType::EndElement) {
            if (depth-- == 0) return;
        } else if (reader_->isText()) {
            text += reader_->value();
        }
    }
}

}  // namespace tabra::excel
