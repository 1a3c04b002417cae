/*
 * Reads a picture's size out of its header, with natural_picture_size choosing the reader by
 * format. The readers expect bytes already sniffed as that format and go to fixed offsets or walk
 * segments, directory entries or the root tag. Apart from BMP, which bmp_size handles, a size
 * found ends in one of two checks: rasterSize raises when it is out of bounds, while sized, used
 * for TIFF and the vector formats, answers none.
 */
#include "PictureSize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ByteReader.h"
#include "PictureDecoders.h"

namespace image::detail {

namespace {

constexpr int32_t kScreenDpi = 96;
constexpr int32_t kHundredthsMmPerInch = 2540;
// The root element of an SVG picture is looked for within this many bytes.
constexpr size_t kMaxSvgHeaderScan = 64 * 1024;
// A length larger than this many pixels is taken as no size.
constexpr int64_t kMaxVectorPixels = 1'000'000;

// The bounds are tested in 64 bits before narrowing: 1,000,000 passes, 1,000,001 gives none, and
// so does the zero that tiffSize is left with when a tag is missing.
std::optional<core::Size> sized(int64_t width, int64_t height)
{
    if (width <= 0 || height <= 0 || width > kMaxVectorPixels || height > kMaxVectorPixels) return std::nullopt;
    return core::Size{static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

core::Size rasterSize(int64_t width, int64_t height, PictureFormat format)
{
    check_pixel_limit(width, height, format);
    return {static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

core::Size pngSize(const ByteReader& in)
{
    if (in.be32(12) != 0x49484452) in.fail(u"no IHDR chunk", 12);  // "IHDR"
    return rasterSize(in.be32(16), in.be32(20), kPngPicture);
}

bool isStartOfFrame(uint8_t marker)
{
    // C4, C8 and CC lie in the range of the frame headers but mark Huffman tables, an extension
    // and arithmetic coding conditions.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Starts behind the FF D8 marker and walks the segments until a frame header turns up. A pass that
// continues moves at forward by at least one byte, so the loop cannot stand still.
core::Size jpegSize(const ByteReader& in)
{
    size_t at = 2;
    for (;;) {
        if (in.u8(at) != 0xFF) in.fail(u"no marker", at);
        uint8_t marker = in.u8(at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        // Two bytes of length and one of precision follow the marker, then the height comes before
        // the width.
        if (isStartOfFrame(marker)) return rasterSize(in.be16(at + 7), in.be16(at + 5), kJpegPicture);
        if (marker == 0xD9 || marker == 0xDA) in.fail(u"no frame header before the image data", at);
        bool standalone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
        // The stored length counts its own two bytes but not the marker: a segment at 2 with
        // length 16 leads to 20.
        at += standalone ? 2 : 2 + size_t(in.be16(at + 2));
    }
}

core::Size icoSize(const ByteReader& in)
{
    // The largest image of the directory; a byte of 0 means 256.
    int64_t width = 0;
    int64_t height = 0;
    for (size_t i = 0, count = in.le16(4); i < count; ++i) {
        size_t entry = 6 + i * 16;
        int64_t w = in.u8(entry) == 0 ? 256 : in.u8(entry);
        int64_t h = in.u8(entry + 1) == 0 ? 256 : in.u8(entry + 1);
        // Strictly greater, so the first of equally large images stays. An empty directory leaves
        // 0 x 0, which rasterSize refuses.
        if (w * h > width * height) width = w, height = h;
    }
    return rasterSize(width, height, kIcoPicture);
}

std::optional<core::Size> tiffSize(const ByteReader& in)
{
    bool little = in.u8(0) == 'I';
    auto u16 = [&](size_t at) { return little ? in.le16(at) : in.be16(at); };
    auto u32 = [&](size_t at) { return little ? in.le32(at) : in.be32(at); };
    size_t ifd = u32(4);
    int64_t width = 0;
    int64_t height = 0;
    for (size_t i = 0, count = u16(ifd); i < count; ++i) {
        size_t entry = ifd + 2 + i * 12;
        uint16_t tag = u16(entry);
        uint16_t type = u16(entry + 2);
        // A SHORT fills the first two bytes of the four-byte field in either byte order.
        // Big-endian 640 is stored as 02 80 00 00, which read as a LONG would be 41,943,040.
        int64_t value = type == 3 ? u16(entry + 8) : u32(entry + 8);  // SHORT or LONG
        if (tag == 256) width = value;
        if (tag == 257) height = value;
    }
    return sized(width, height);
}

std::optional<core::Size> emfSize(const ByteReader& in)
{
    // The frame in hundredths of a millimetre, else the bounds in device units (inclusive).
    int64_t frameWidth = int64_t(in.les32(32)) - in.les32(24);
    int64_t frameHeight = int64_t(in.les32(36)) - in.les32(28);
    // A frame 21000 wide gives 21000 * 96 / 2540 = 793, rounded down. A frame under one pixel
    // gives none and does not fall back to the bounds.
    if (frameWidth > 0 && frameHeight > 0)
        return sized(frameWidth * kScreenDpi / kHundredthsMmPerInch, frameHeight * kScreenDpi / kHundredthsMmPerInch);
    return sized(int64_t(in.les32(16)) - in.les32(8) + 1, int64_t(in.les32(20)) - in.les32(12) + 1);
}

std::optional<core::Size> wmfSize(const ByteReader& in)
{
    if (in.le32(0) != 0x9AC6CDD7) return std::nullopt;  // only the placeable header has a size
    int64_t width = int64_t(in.les16(10)) - in.les16(6);
    int64_t height = int64_t(in.les16(12)) - in.les16(8);
    int64_t unitsPerInch = in.le16(14);
    if (unitsPerInch == 0) return std::nullopt;
    // The corners may be stored in either order, hence the absolute values. 2880 units at 1440 per
    // inch give 192 pixels.
    return sized(std::llabs(width) * kScreenDpi / unitsPerInch, std::llabs(height) * kScreenDpi / unitsPerInch);
}

// The value of an attribute of a start tag, or empty.
std::string_view attribute(std::string_view tag, std::string_view name)
{
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        size_t after = at + name.size();
        // Without this test, width would be found inside stroke-width.
        bool separated =
            at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\r' || tag[at - 1] == '\n');
        if (!separated || after + 1 >= tag.size() || tag[after] != '=') continue;
        char quote = tag[after + 1];
        if (quote != '"' && quote != '\'') continue;
        size_t end = tag.find(quote, after + 2);
        if (end == std::string_view::npos) return {};
        return tag.substr(after + 2, end - after - 2);
    }
    return {};
}

// A length in pixels: a number and an optional CSS unit; none for percentages and other units.
std::optional<double> svgLength(std::string_view text)
{
    // strtod needs a terminated string, and end and unit point into this copy.
    std::string value(text);
    char* end = nullptr;
    double number = std::strtod(value.c_str(), &end);
    if (end == value.c_str() || !std::isfinite(number)) return std::nullopt;
    std::string_view unit(end);
    struct Unit {
        std::string_view name;
        double pixels;
    };
    constexpr Unit kUnits[] = {{"", 1},           {"px", 1},         {"pt", 96.0 / 72}, {"pc", 16},
                               {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    // The unit must match exactly: 10mm gives about 37.8, while 100% finds no entry.
    for (const Unit& known : kUnits)
        if (unit == known.name) return number * known.pixels;
    return std::nullopt;
}

std::optional<core::Size> svgSize(const std::vector<uint8_t>& bytes)
{
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), std::min(bytes.size(), kMaxSvgHeaderScan));
    size_t start = text.find("<svg");
    size_t end = start == std::string_view::npos ? start : text.find('>', start);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view tag = text.substr(start, end - start);
    std::optional<double> width = svgLength(attribute(tag, "width"));
    std::optional<double> height = svgLength(attribute(tag, "height"));
    // One missing length is enough to need the view box. Width 200 with a view box of 0 0 400 300
    // gives 200 x 300; the given length does not scale the other.
    if (!width || !height) {
        // The view box: min-x, min-y, width, height.
        std::string box(attribute(tag, "viewBox"));
        // strtod skips white space but stops at a comma.
        std::replace(box.begin(), box.end(), ',', ' ');
        double values[4] = {};
        const char* p = box.c_str();
        for (double& value : values) {
            char* next = nullptr;
            value = std::strtod(p, &next);
            // Also the way out when the attribute is missing, as the box is then empty.
            if (next == p) return std::nullopt;
            p = next;
        }
        width = width ? width : values[2];
        height = height ? height : values[3];
    }
    // Written as a negated less-than so that NaN, which strtod can return for the view box, is
    // refused too.
    if (!(*width < kMaxVectorPixels) || !(*height < kMaxVectorPixels)) return std::nullopt;
    return sized(std::llround(*width), std::llround(*height));
}

}  // namespace

std::optional<core::Size> natural_picture_size(PictureFormat format, const std::vector<uint8_t>& bytes)
{
    ByteReader in(bytes, format);
    switch (format) {
    case kPngPicture: return pngSize(in);
    case kJpegPicture: return jpegSize(in);
    case kGifPicture: return rasterSize(in.le16(6), in.le16(8), kGifPicture);
    case kBmpPicture: return bmp_size(bytes);
    case kIcoPicture: return icoSize(in);
    case kTiffPicture: return tiffSize(in);
    case kEmfPicture: return emfSize(in);
    case kWmfPicture: return wmfSize(in);
    case kSvgPicture: return svgSize(bytes);
    case kZipPicture:
    case kUnknownPictureFormat: break;
    }
    return std::nullopt;
}

}  // namespace image::detail
