#pragma once
// Image resources as PDF image objects: direct RGB or indexed pixels compressed with Flate, or a
// JPEG file copied unchanged; a stencil mask; and, except at PDF/A-1, a grey soft-mask image for
// the alpha values.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"
#include "pdf/PdfWriterState.h"

namespace tabra::pdf {

// The format code of JPEG pictures.
inline constexpr uint32_t kJpegEncoding = 4;
// An indexed image names at most this many palette entries.
inline constexpr size_t kMaxPaletteEntries = 256;

struct ImageResource {
    std::u16string name;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t colorKind = 1;  // 1 direct RGB, else indexed
    uint32_t bitsPerComponent = 8;
    core::ComPtr<core::IByteStream> data;  // the pixel rows from the top, or the JPEG file
    std::vector<uint8_t> palette;          // 4 bytes an entry: blue, green, red, unused
    core::ComPtr<core::IByteStream> softMask;  // one alpha byte a pixel, or null
    bool isImageMask = false;
    uint32_t encoding = 0;
    bool hasSourceData = false;  // data holds the picture's JPEG file unchanged
};

// The image object (after its soft-mask image, when it has one and the level is not 1); imageIds
// receives its number under the image number. An indexed image without a palette or with more
// than kMaxPaletteEntries entries, or an image without data, raises IllegalArgumentException.
uint32_t writeImage(PDFWriterState& state, core::IByteStream* stream, uint32_t imageNumber, const ImageResource& entry,
                    int32_t pdfaLevel, std::map<uint32_t, uint32_t>& imageIds);
// The alpha bytes as a grey Flate image of the size. Answers its number.
uint32_t writeSoftMaskImage(PDFWriterState& state, core::IByteStream* stream, core::IByteStream* softMask,
                            uint32_t width, uint32_t height);

}  // namespace tabra::pdf
