// BMP: the file header, the DIB header of any version (OS/2 core header to version 5), palettes,
// 1-, 4-, 8-, 16-, 24- and 32-bit pixels with or without bit-field masks, and RLE4 and RLE8
// compression. Rows are stored from the bottom unless the height is negative.
#include <algorithm>
#include <bit>
#include <cstdlib>

#include "ByteReader.h"
#include "PictureDecoders.h"
#include "core/String.h"

namespace image::detail {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kAlphaBitFields = 6;
constexpr uint32_t kMaxPaletteEntries = 256;
// The most pixels two bytes of RLE data paint (a run of 255; a literal run paints fewer).
constexpr int64_t kRlePixelsPerTwoBytes = 255;
// The pixels an RLE picture may hold beyond those its data can paint (4 MB of pixels).
constexpr int64_t kRleUnpaintedPixels = int64_t(1) << 20;

struct Header {
    int64_t width = 0;
    int64_t height = 0;
    bool topDown = false;
    uint32_t bitCount = 0;
    uint32_t compression = kRgb;
    uint32_t masks[4] = {};         // red, green, blue, alpha
    std::vector<uint32_t> palette;  // 0x00RRGGBB
    size_t pixelOffset = 0;
};

Header readHeader(const ByteReader& in)
{
    if (in.le16(0) != 0x4D42) in.fail(u"no BMP signature", 0);
    Header header;
    header.pixelOffset = in.le32(10);
    uint32_t size = in.le32(kFileHeaderSize);
    size_t at = kFileHeaderSize;
    size_t paletteEntrySize = 4;
    uint32_t paletteCount = 0;
    if (size == kCoreHeaderSize) {
        header.width = in.le16(at + 4);
        header.height = in.le16(at + 6);
        header.bitCount = in.le16(at + 10);
        paletteEntrySize = 3;
    } else if (size >= kInfoHeaderSize) {
        header.width = in.les32(at + 4);
        int32_t height = in.les32(at + 8);
        header.topDown = height < 0;
        header.height = std::llabs(int64_t(height));
        header.bitCount = in.le16(at + 14);
        header.compression = in.le32(at + 16);
        paletteCount = in.le32(at + 32);
        if (header.compression == kBitFields || header.compression == kAlphaBitFields) {
            // Version 1 headers are followed by the masks; later versions hold them.
            size_t masks = size == kInfoHeaderSize ? at + size : at + kInfoHeaderSize;
            int count = header.compression == kAlphaBitFields || size >= 56 ? 4 : 3;
            for (int i = 0; i < count; ++i) header.masks[i] = in.le32(masks + size_t(i) * 4);
            if (size == kInfoHeaderSize) at += size_t(count) * 4;
        }
    } else {
        in.fail(u"an unknown header of " + core::string_ito(size) + u" bytes", kFileHeaderSize);
    }
    at += size;
    if (header.bitCount <= 8) {
        if (paletteCount == 0 || paletteCount > (1u << header.bitCount)) paletteCount = 1u << header.bitCount;
        paletteCount = std::min(paletteCount, kMaxPaletteEntries);
        for (uint32_t i = 0; i < paletteCount; ++i) {
            const uint8_t* entry = in.span(at + i * paletteEntrySize, 3);
            header.palette.push_back(uint32_t(entry[2]) << 16 | uint32_t(entry[1]) << 8 | entry[0]);
        }
    }
    return header;
}

// One channel of a masked pixel value, scaled to 8 bits.
uint8_t channel(uint32_t value, uint32_t mask)
{
    if (mask == 0) return 0;
    int shift = std::countr_zero(mask);
    uint64_t maximum = mask >> shift;
    return static_cast<uint8_t>(((value & mask) >> shift) * 255 / maximum);
}

void setPixel(Pixels& pixels, const Header& header, int64_t fileRow, int64_t x, uint32_t rgb, uint8_t alpha = 255)
{
    int64_t y = header.topDown ? fileRow : header.height - 1 - fileRow;
    uint8_t* p = pixels.bgra.data() + (size_t(y) * size_t(header.width) + size_t(x)) * 4;
    p[0] = static_cast<uint8_t>(rgb);
    p[1] = static_cast<uint8_t>(rgb >> 8);
    p[2] = static_cast<uint8_t>(rgb >> 16);
    p[3] = alpha;
}

uint32_t paletteColor(const Header& header, uint32_t index)
{
    return index < header.palette.size() ? header.palette[index] : 0;
}

// The bytes of one stored row, padded to a whole 32-bit word.
size_t rowStride(const Header& header) { return (size_t(header.width) * header.bitCount + 31) / 32 * 4; }

void decodeRows(const ByteReader& in, const Header& header, Pixels& pixels)
{
    uint32_t masks[4] = {header.masks[0], header.masks[1], header.masks[2], header.masks[3]};
    bool masked = header.compression == kBitFields || header.compression == kAlphaBitFields;
    if (!masked && header.bitCount == 16) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    if (!masked && header.bitCount == 32) masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    size_t stride = rowStride(header);
    for (int64_t row = 0; row < header.height; ++row) {
        const uint8_t* line = in.span(header.pixelOffset + size_t(row) * stride, stride);
        for (int64_t x = 0; x < header.width; ++x) {
            size_t bit = size_t(x) * header.bitCount;
            switch (header.bitCount) {
            case 1:
            case 2:
            case 4:
            case 8: {
                uint32_t shift = 8 - header.bitCount - bit % 8;
                uint32_t index = (uint32_t{line[bit / 8]} >> shift) & ((1u << header.bitCount) - 1);
                setPixel(pixels, header, row, x, paletteColor(header, index));
                break;
            }
            case 24: {
                const uint8_t* p = line + bit / 8;
                setPixel(pixels, header, row, x, uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16);
                break;
            }
            default: {
                const uint8_t* p = line + bit / 8;
                uint32_t value = header.bitCount == 16 ? uint32_t(p[0] | p[1] << 8)
                                                       : uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                                             uint32_t(p[3]) << 24;
                uint32_t rgb = uint32_t(channel(value, masks[0])) << 16 | uint32_t(channel(value, masks[1])) << 8 |
                               channel(value, masks[2]);
                setPixel(pixels, header, row, x, rgb, masks[3] ? channel(value, masks[3]) : 255);
            }
            }
        }
    }
}

// Refuses RLE data too short to paint the picture, before its pixels are made. Line ends, deltas
// and the end code leave pixels to palette entry 0 at no cost, so two bytes could claim the
// largest size; the picture may only exceed what its codes paint at best by kRleUnpaintedPixels,
// room for sparse pictures of ordinary size that keeps a file of a few bytes from costing more
// than a few megabytes.
void checkRleCoverage(const ByteReader& in, const Header& header)
{
    in.span(header.pixelOffset, 2);  // at least one code
    int64_t rleBytes = static_cast<int64_t>(in.size() - header.pixelOffset);
    int64_t paintable = rleBytes / 2 * kRlePixelsPerTwoBytes + kRleUnpaintedPixels;
    if (header.width * header.height > paintable)
        throw_image_error(kBmpPicture, u"RLE data of " + core::string_ito(rleBytes) + u" bytes cannot paint " +
                                           core::string_ito(header.width) + u" x " + core::string_ito(header.height) +
                                           u" pixels");
}

// RLE4 and RLE8: runs of one index, literal runs, line ends, deltas. Pixels the data leaves out
// take palette entry 0.
void decodeRle(const ByteReader& in, const Header& header, Pixels& pixels)
{
    for (int64_t row = 0; row < header.height; ++row)
        for (int64_t x = 0; x < header.width; ++x) setPixel(pixels, header, row, x, paletteColor(header, 0));
    bool four = header.compression == kRle4;
    auto put = [&](int64_t row, int64_t x, uint32_t index) {
        if (row < header.height && x < header.width) setPixel(pixels, header, row, x, paletteColor(header, index));
    };
    size_t at = header.pixelOffset;
    int64_t row = 0;
    int64_t x = 0;
    while (row < header.height) {
        uint8_t count = in.u8(at);
        uint8_t value = in.u8(at + 1);
        at += 2;
        if (count > 0) {  // a run of count pixels; only those inside the row are visited
            int64_t visible = std::clamp<int64_t>(header.width - x, 0, count);
            for (int i = 0; i < visible; ++i) put(row, x + i, four ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
            x += count;
        } else if (value == 0) {  // end of line
            ++row;
            x = 0;
        } else if (value == 1) {  // end of picture
            break;
        } else if (value == 2) {  // delta
            x += in.u8(at);
            row += in.u8(at + 1);
            at += 2;
        } else {  // literal run of value indexes, padded to a whole word
            size_t bytes = four ? (value + 1u) / 2 : value;
            const uint8_t* literal = in.span(at, bytes);
            for (int i = 0; i < value; ++i, ++x)
                put(row, x, four ? (i % 2 == 0 ? literal[i / 2] >> 4 : literal[i / 2] & 0x0F) : literal[i]);
            at += (bytes + 1) / 2 * 2;
        }
    }
}

}  // namespace

core::Size bmp_size(const std::vector<uint8_t>& bytes)
{
    Header header = readHeader(ByteReader(bytes, kBmpPicture));
    check_pixel_limit(header.width, header.height, kBmpPicture);
    return {static_cast<int32_t>(header.width), static_cast<int32_t>(header.height)};
}

Pixels decode_bmp(const std::vector<uint8_t>& bytes)
{
    ByteReader in(bytes, kBmpPicture);
    Header header = readHeader(in);
    bool rle =
        (header.compression == kRle8 && header.bitCount == 8) || (header.compression == kRle4 && header.bitCount == 4);
    bool plain =
        header.compression == kRgb || ((header.compression == kBitFields || header.compression == kAlphaBitFields) &&
                                       (header.bitCount == 16 || header.bitCount == 32));
    uint32_t bits = header.bitCount;
    if ((!rle && !plain) ||
        !(bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32))
        in.fail(u"compression " + core::string_ito(header.compression) + u" with " + core::string_ito(bits) +
                    u" bits per pixel is not supported",
                kFileHeaderSize);
    if (header.bitCount <= 8 && header.palette.empty()) in.fail(u"no palette", kFileHeaderSize);
    // Uncompressed rows must all be there, RLE data must be able to paint the picture: a file cut
    // short is refused before its pixels are made.
    check_pixel_limit(header.width, header.height, kBmpPicture);
    if (rle)
        checkRleCoverage(in, header);
    else
        in.span(header.pixelOffset, rowStride(header) * size_t(header.height));
    Pixels pixels = allocate_pixels(header.width, header.height, kBmpPicture);
    if (rle)
        decodeRle(in, header, pixels);
    else
        decodeRows(in, header, pixels);
    return pixels;
}

}  // namespace image::detail
