/*
 * Turns the raw bytes of a stream into a memory stream, and separately undoes row predictors on a
 * decoded buffer. A caller maps /Filter to codes with getFilters, passes one code to applyFilter
 * and gets data rewound to its start, or none when decoding fails. For predictors, readPredictor
 * checks the parameters and throws on bad ones; applyPredictor relies on those checks for its row
 * arithmetic. Corrupt stream data is thus an empty result, while an unusable predictor is an
 * exception.
 */
#include "pdfread/PDFStreamData.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/Deflate.h"
#include "core/Exception.h"
#include "core/String.h"
#include "pdfread/PDFParserException.h"

namespace tabra {

// The allowance lets small streams expand freely: with the default limits a length of 1000 gives
// 65536 + 200 * 1000 = 265536 bytes.
uint64_t PDFDecodeLimits::inflateLimit(uint64_t length) const
{
    // The division tests whether the product would pass the maximum before it is computed, so a
    // huge length cannot overflow it. With the defaults, lengths above 1341849 get the full 256
    // MiB. A ratio of 0 is divided as 1, and inflateAllowance must not exceed maxInflatedBytes or
    // the subtraction wraps.
    const uint64_t relative = length > (maxInflatedBytes - inflateAllowance) / std::max<uint64_t>(maxInflateRatio, 1)
                                  ? maxInflatedBytes
                                  : inflateAllowance + length * maxInflateRatio;
    return std::min(relative, maxInflatedBytes);
}

namespace pdf {

// Matching is exact, slash and case included. Any other name becomes kFilterOther rather than an
// error, which leaves the refusal to the caller.
PDFFilterCode filterCode(std::string_view name)
{
    struct Known {
        std::string_view name;
        PDFFilterCode code;
    };
    static constexpr Known known[] = {
        {"/FlateDecode", kFilterFlate},         {"/DCTDecode", kFilterDCT},
        {"/Crypt", kFilterCrypt},               {"/LZWDecode", kFilterLZW},
        {"/RunLengthDecode", kFilterRunLength}, {"/CCITTFaxDecode", kFilterCCITTFax},
        {"/ASCIIHexDecode", kFilterASCIIHex},   {"/ASCII85Decode", kFilterASCII85},
    };
    for (const Known& k : known) {
        if (k.name == name)
            return k.code;
    }
    return kFilterOther;
}

// Array order is kept, and elements that are not names are left out. An empty result therefore
// does not prove that /Filter is absent.
std::vector<PDFFilterCode> getFilters(const PDFDictionary& dictionary)
{
    std::vector<PDFFilterCode> codes;
    const PDFObject* filter = dictionary.find("/Filter");
    if (!filter)
        return codes;
    if (filter->is(kPDFName)) {
        codes.push_back(filterCode(filter->bytes()));
    } else if (filter->is(kPDFArray)) {
        const PDFArray& names = filter->array();
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i].is(kPDFName))
                codes.push_back(filterCode(names[i].bytes()));
        }
    }
    return codes;
}

namespace {

// The length is taken from the current position, so this must be called right after writing, while
// the stream still stands at its end.
std::optional<PDFStreamData> rewound(core::ComPtr<core::IByteStream> output)
{
    const uint64_t length = output->seek(0, core::SeekOrigin::Current);
    output->seek(0, core::SeekOrigin::Begin);
    return PDFStreamData{std::move(output), length};
}

std::optional<PDFStreamData> copyStored(core::IByteStream& input, uint64_t length)
{
    core::ComPtr<core::IByteStream> output = core::create_memory_stream();
    try {
        core::copy_file(*output, input, length);
    } catch (const core::FileException&) {
        return std::nullopt;
    }
    return rewound(std::move(output));
}

std::optional<PDFStreamData> inflate(core::IByteStream& input, uint64_t length, const PDFDecodeLimits& limits)
{
    // The start is remembered because the inflater may read ahead of the data it uses. Afterwards
    // the input is set to start plus the bytes consumed, whatever length said. On failure the
    // input is not moved back.
    const uint64_t start = input.seek(0, core::SeekOrigin::Current);
    core::ComPtr<core::IInflateStream> inflater = core::create_inflate_stream();
    // The length serves only to set the output limit. The inflater is not told where the input
    // ends, so a /Length that is too short does not cut the data off.
    inflater->setLimit(limits.inflateLimit(length));
    inflater->attach(&input, static_cast<int>(core::DeflateFormat::Zlib));
    core::ComPtr<core::IByteStream> output = core::create_memory_stream();
    try {
        core::copy_file(*output, *core::query<core::IByteStream>(inflater));
    } catch (const core::FileException&) {
        return std::nullopt;  // corrupt, truncated or beyond the limit: the stream has no data
    }
    input.seek(static_cast<int64_t>(start + inflater->consumed()), core::SeekOrigin::Begin);
    return rewound(std::move(output));
}

}  // namespace

std::optional<PDFStreamData> applyFilter(core::IByteStream& input, uint64_t length, PDFFilterCode code,
                                         const PDFDecodeLimits& limits)
{
    switch (code) {
    case kFilterNone:
        return copyStored(input, length);
    case kFilterFlate:
        return inflate(input, length, limits);
    // Filters that filterCode recognises but that have no decoder here end up as no data.
    default:
        return std::nullopt;
    }
}

namespace {

[[noreturn]] void refusePredictor(const char* textId, const std::string& what)
{
    throw PDFParserException(PDFParserException::kStructureError, textId, core::widen(what));
}

// An entry of another type, a real number or a reference included, counts as missing and gives the
// fallback.
int32_t integerEntry(const PDFDictionaryValue& parameters, std::string_view name, int32_t fallback)
{
    const PDFObject* value = parameters.find(name);
    return value && value->is(kPDFInteger) ? value->integer() : fallback;
}

// Picks whichever of left (a), up (b) and upper left (c) is nearest to a + b - c. For 50, 60, 50
// the estimate is 60, so b is taken. Ties go to a, then b; the PNG format fixes this order, and
// another one would decode wrong bytes.
uint8_t paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

// One PNG row after its tag byte; previous is the decoded row above (null for the first row).
void undoPngRow(uint8_t tag, uint8_t* row, const uint8_t* previous, size_t size, size_t pixelBytes)
{
    // Must run from left to right, since the left neighbour has to be decoded already when it is
    // added. Neighbours outside the image count as 0. Sums wrap at 256, so 200 + 100 gives 44.
    for (size_t i = 0; i < size; ++i) {
        const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        const int up = previous ? previous[i] : 0;
        const int upLeft = previous && i >= pixelBytes ? previous[i - pixelBytes] : 0;
        int add = 0;
        switch (tag) {
        case 1: add = left; break;
        case 2: add = up; break;
        case 3: add = (left + up) / 2; break;
        case 4: add = paeth(left, up, upLeft); break;
        default: break;
        }
        row[i] = static_cast<uint8_t>(row[i] + add);
    }
}

}  // namespace

PDFPredictor readPredictor(const PDFDictionary& dictionary)
{
    PDFPredictor result;
    const PDFObject* parameters = dictionary.find("/DecodeParms");
    // Parameters given as an array or a reference are not followed. The defaults then apply, and
    // predictor 1 makes applyPredictor do nothing.
    if (!parameters || !parameters->is(kPDFDictionary))
        return result;
    const PDFDictionaryValue& entries = parameters->dictionary();
    result.predictor = integerEntry(entries, "/Predictor", 1);
    result.columns = integerEntry(entries, "/Columns", 1);
    result.colors = integerEntry(entries, "/Colors", 1);
    result.bitsPerComponent = integerEntry(entries, "/BitsPerComponent", 8);
    const int32_t p = result.predictor;
    if (p != 1 && p != 2 && (p < 10 || p > 15))
        refusePredictor("IDS_PDFPARSEREXCEPTION_INVALID_PREDICTOR", "/Predictor " + std::to_string(p));
    // These bounds keep a row between 1 byte and 2^25 bytes plus a tag, so applyPredictor never
    // divides by zero. The component size is left for applyPredictor, which checks it only when
    // there is a predictor to undo.
    if (result.columns < 1 || result.colors < 1 || result.columns > (1 << 20) || result.colors > 32)
        refusePredictor("IDS_PDFPARSEREXCEPTION_INVALID_PREDICTOR",
                        "/Columns " + std::to_string(result.columns) + " /Colors " + std::to_string(result.colors));
    return result;
}

// Counts one byte per component. Five columns of one colour take 6 bytes with predictor 12 and 5
// with predictor 2.
uint64_t predictorRowLength(const PDFPredictor& predictor)
{
    const uint64_t bytes = static_cast<uint64_t>(predictor.columns) * static_cast<uint64_t>(predictor.colors);
    return predictor.predictor >= 10 ? bytes + 1 : bytes;
}

void applyPredictor(std::vector<uint8_t>& buffer, const PDFPredictor& predictor)
{
    if (predictor.predictor == 1)
        return;
    if (predictor.bitsPerComponent != 8)
        refusePredictor("IDS_PDFPARSEREXCEPTION_UNSUPPORTED_PREDICTOR",
                        "/BitsPerComponent " + std::to_string(predictor.bitsPerComponent));
    const size_t pixelBytes = static_cast<size_t>(predictor.colors);
    const size_t rowLength = static_cast<size_t>(predictorRowLength(predictor));
    const size_t rows = buffer.size() / rowLength;
    // TIFF rows store each component as the difference from the same component one pixel to the
    // left. With one colour, 1 1 1 becomes 1 2 3. The first pixel is stored as it is, and each row
    // starts afresh.
    if (predictor.predictor == 2) {
        for (size_t r = 0; r < rows; ++r) {
            uint8_t* row = buffer.data() + r * rowLength;
            for (size_t i = pixelBytes; i < rowLength; ++i)
                row[i] = static_cast<uint8_t>(row[i] + row[i - pixelBytes]);
        }
        return;
    }
    // The tag bytes stay in the buffer; each row's data follows its tag.
    for (size_t r = 0; r < rows; ++r) {
        uint8_t* row = buffer.data() + r * rowLength;
        // Steps back one row and over its tag, so that previous[i] lies directly above the data
        // byte i. The row's own tag picks the method; which of 10 to 15 /Predictor named makes no
        // difference.
        const uint8_t* previous = r > 0 ? row - rowLength + 1 : nullptr;
        undoPngRow(row[0], row + 1, previous, rowLength - 1, pixelBytes);
    }
}

}  // namespace pdf

}  // namespace tabra
