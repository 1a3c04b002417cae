// The data of stream objects: their filters, their /Length (direct or indirect) and the decoding.
#include "core/String.h"
#include "pdfread/PDFCharStream.h"
#include "pdfread/PDFLexer.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"

namespace tabra {

// Gives 0 when the length is missing, negative, of another kind or cannot be resolved, and decode
// takes 0 as no data. An indirect length is read from the token at the start of the object it
// names.
uint32_t PDFParser::getStreamLength(const PDFDictionary& dictionary)
{
    const PDFObject* length = dictionary.find("/Length");
    if (!length)
        return 0;
    if (length->is(kPDFInteger))
        return length->integer() > 0 ? static_cast<uint32_t>(length->integer()) : 0;
    if (!length->is(kPDFReference))
        return 0;
    PDFStreamObject holder;
    if (!getObject(length->reference().number, length->reference().generation, holder))
        return 0;
    std::string token;
    if (!holder.rawText.empty()) {  // held in an object stream
        PDFSubStream text(holder.rawText);
        pdf::skipWhitespace(text);
        token = pdf::readToken(text);
    } else if (holder.valueOffset != 0) {
        // This moves the shared file stream, so a caller must seek to its own data after asking
        // for the length.
        stream_->seek(static_cast<int64_t>(holder.valueOffset), core::SeekOrigin::Begin);
        PDFByteReader reader(stream_.get());
        token = pdf::readToken(reader);
    }
    // A token that does not start with a digit, such as a signed number or an empty token, gives
    // 0.
    return pdf::beginsWithDigit(token) ? pdf::parseUnsigned(token) : 0;
}

// A filter other than Flate, or a chain of several, throws; a zero length or data that cannot be
// decoded gives none.
std::optional<PDFStreamData> PDFParser::decode(const PDFDictionary& dictionary, uint64_t position)
{
    std::vector<pdf::PDFFilterCode> filters = pdf::getFilters(dictionary);
    if (filters.empty())
        filters.push_back(pdf::kFilterNone);
    if (filters.size() != 1 || (filters[0] != pdf::kFilterNone && filters[0] != pdf::kFilterFlate))
        throw PDFParserException(PDFParserException::kUnsupportedFilter, "IDS_PDFPARSEREXCEPTION_UNSUPPORTED_FILTER",
                                 u"stream data at offset " + core::widen(std::to_string(position)));
    const uint32_t length = getStreamLength(dictionary);
    if (length == 0)
        return std::nullopt;
    // The seek has to follow getStreamLength, which may have left the stream at the length object.
    stream_->seek(static_cast<int64_t>(position), core::SeekOrigin::Begin);
    return pdf::applyFilter(*stream_, length, filters[0], limits_);
}

std::optional<PDFStreamData> PDFParser::readStreamData(const PDFStreamObject& object)
{
    // Offset 0 marks an object without stream data.
    if (object.streamOffset == 0)
        return std::nullopt;
    return decode(object.dictionary, object.streamOffset);
}

std::optional<PDFStreamData> PDFParser::readObjectStreamData(const PDFDictionary& dictionary, uint64_t position)
{
    return decode(dictionary, position);
}

}  // namespace tabra
