#pragma once
// Stream filters: data without a filter and Flate data, decoded into a memory stream, and the
// predictors of cross-reference streams. Inflation is bounded by PDFDecodeLimits, absolutely and
// relative to the stream's /Length, so a small stream that inflates without end gives no data.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"
#include "pdfread/PDFObject.h"

namespace tabra {

// Decoded data, positioned at its start, with its length.
struct PDFStreamData {
    core::ComPtr<core::IByteStream> stream;
    uint64_t length = 0;
};

struct PDFDecodeLimits {
    // No stream inflates to more bytes than this.
    uint64_t maxInflatedBytes = uint64_t{256} << 20;
    // Nor to more than this many times its /Length, beyond a first allowance.
    uint64_t maxInflateRatio = 200;
    uint64_t inflateAllowance = uint64_t{64} << 10;

    uint64_t inflateLimit(uint64_t length) const;
};

namespace pdf {

enum PDFFilterCode : uint32_t {
    kFilterOther = 0,
    kFilterNone = 1,
    kFilterFlate = 2,
    kFilterDCT = 3,
    kFilterCrypt = 4,
    kFilterLZW = 5,
    kFilterRunLength = 6,
    kFilterCCITTFax = 7,
    kFilterASCIIHex = 8,
    kFilterASCII85 = 9,
};

PDFFilterCode filterCode(std::string_view name);
// /Filter as a name, or the names of an array, as codes; empty when absent or of another kind.
std::vector<PDFFilterCode> getFilters(const PDFDictionary& dictionary);

// Decodes length bytes (for Flate: the compressed data, which may run past length) from the
// input's current position; none when the data cannot be decoded. The input is left after the
// bytes used.
std::optional<PDFStreamData> applyFilter(core::IByteStream& input, uint64_t length, PDFFilterCode code,
                                         const PDFDecodeLimits& limits);

struct PDFPredictor {
    int32_t predictor = 1;
    int32_t columns = 1;
    int32_t colors = 1;
    int32_t bitsPerComponent = 8;
};

// /DecodeParms of a dictionary; PDFParserException code 1 INVALID_PREDICTOR for a predictor other
// than 1, 2 and 10 to 15.
PDFPredictor readPredictor(const PDFDictionary& dictionary);
// The bytes of one row, tag included for the PNG predictors.
uint64_t predictorRowLength(const PDFPredictor& predictor);
// Undoes the predictor in place: PNG rows (None, Sub, Up, Average, Paeth tags; a trailing partial
// row is left alone) and TIFF predictor 2 over 8-bit components. PDFParserException code 1
// UNSUPPORTED_PREDICTOR for other component sizes.
void applyPredictor(std::vector<uint8_t>& buffer, const PDFPredictor& predictor);

}  // namespace pdf

}  // namespace tabra
