/*
 * Builds an ImageResource from a decoded picture, either by copying its JPEG file or by converting
 * its pixels row by row. extractImage first checks the pixels and the source rectangle, then uses
 * readJpegFrame to learn whether the file's own frame agrees with the decoded picture. Otherwise
 * it turns the BGRA rows into RGB rows, with alpha going to a second stream or blended into the
 * colours. Both kinds of data end up in streams from create_temp_file, which the returned resource
 * holds.
 */
#include "export/pdf/PdfImageExtraction.h"

#include <vector>

#include "core/Exception.h"
#include "core/TempFiles.h"

namespace tabra::pdf {

namespace {

// Image data stays in memory up to this size and moves into a temporary file beyond it.
constexpr uint64_t kImageMemoryLimit = 0x100000;

[[noreturn]] void refuse(const char16_t* message)
{
    throw core::IllegalArgumentException(u"image", u"tabra", u"PdfImageExtraction.cpp", message);
}

core::ComPtr<core::IByteStream> streamOf(const uint8_t* bytes, size_t size)
{
    core::ComPtr<core::IByteStream> stream = core::create_temp_file(kImageMemoryLimit);
    if (!stream) throw core::IOException(u"no temporary file for an image");
    if (size) stream->write(bytes, size);
    return stream;
}

// Mixes value over under in proportion to alpha; adding 127 before the division rounds to the
// nearest whole number. Value 200 with alpha 128 over 255 gives (25600 + 32385 + 127) / 255 = 227,
// while alpha 255 gives value and alpha 0 gives under.
uint8_t blend(uint8_t value, uint8_t alpha, uint8_t under)
{
    return static_cast<uint8_t>((value * alpha + under * (255 - alpha) + 127) / 255);
}

bool isWholeImage(const core::Rect& source, core::Size size)
{
    return source.left == 0 && source.top == 0 && source.right == size.cx && source.bottom == size.cy;
}

}  // namespace

// Walks the marker segments after the two start bytes until a frame header turns up. Each read is
// covered by a size check first, so truncated or malformed bytes end in a zeroed result.
JpegFrame readJpegFrame(const std::vector<uint8_t>& bytes) noexcept
{
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return {};
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return {};
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return {};  // end of image, or scan data before any frame
        // The length is stored high byte first and counts its own two bytes but not the marker, so
        // less than 2 is malformed. A length of 16 moves the walk on by 18 bytes.
        const size_t length = static_cast<size_t>(bytes[at + 2]) << 8 | bytes[at + 3];
        if (length < 2 || at + 2 + length > bytes.size()) return {};
        // C4, C8 and CC lie inside the range of frame markers but head other segments, so they are
        // skipped like any other.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Eight bytes cover the length, the sample precision, height, width and component
            // count, which keeps the read at offset 9 inside the segment.
            if (length < 8) return {};
            JpegFrame result;
            result.height = bytes[at + 5] << 8 | bytes[at + 6];
            result.width = bytes[at + 7] << 8 | bytes[at + 8];
            result.components = bytes[at + 9];
            return result;
        }
        at += 2 + length;
    }
    return {};
}

ImageResource extractImage(image::IPictureImage& image, const core::Rect& source, const ImageExtraction& how)
{
    const core::Size size = image.size();
    const uint8_t* pixels = image.pixels();
    if (!pixels || size.cx <= 0 || size.cy <= 0) refuse(u"an image has no pixels");
    // Right and bottom are exclusive, so they may equal the image size.
    if (source.left < 0 || source.top < 0 || source.right > size.cx || source.bottom > size.cy || source.isEmpty())
        refuse(u"the part of an image lies outside it");

    ImageResource entry;
    entry.width = static_cast<uint32_t>(source.width());
    entry.height = static_cast<uint32_t>(source.height());
    entry.colorKind = 1;
    entry.bitsPerComponent = 8;
    // The format is recorded even when the pixels are converted below, so it does not prove that
    // data is a JPEG file; hasSourceData does.
    entry.encoding = static_cast<uint32_t>(image.format());

    // A JPEG file of three components shows exactly these pixels: it goes into the file as it is.
    const std::vector<uint8_t>& file = image.bytes();
    if (image.format() == image::kJpegPicture && !image.hasAlpha() && !how.grey && isWholeImage(source, size)) {
        const JpegFrame frame = readJpegFrame(file);
        // A file with another component count, or a frame size unlike the decoded one, falls
        // through to the pixel conversion.
        if (frame.components == 3 && frame.width == size.cx && frame.height == size.cy) {
            entry.data = streamOf(file.data(), file.size());
            entry.hasSourceData = true;
            return entry;
        }
    }

    const bool alpha = image.hasAlpha();
    const bool softMask = alpha && how.allowTransparency;
    const uint8_t backRed = how.background & 0xFF, backGreen = (how.background >> 8) & 0xFF,
                  backBlue = (how.background >> 16) & 0xFF;
    // These buffers hold a single row and are reused, so the conversion needs little memory of its
    // own however tall the picture is.
    std::vector<uint8_t> rgb(static_cast<size_t>(entry.width) * 3);
    std::vector<uint8_t> alphas(softMask ? entry.width : 0);
    entry.data = core::create_temp_file(kImageMemoryLimit);
    if (softMask) entry.softMask = core::create_temp_file(kImageMemoryLimit);
    if (!entry.data || (softMask && !entry.softMask)) throw core::IOException(u"no temporary file for an image");
    for (int32_t y = source.top; y < source.bottom; ++y) {
        // Rows are packed at four bytes a pixel. With a width of 100, y 2 and left 10 the row
        // starts at byte (200 + 10) * 4 = 840; the casts make the product a size_t before it can
        // overflow 32 bits.
        const uint8_t* row =
            pixels + (static_cast<size_t>(y) * static_cast<size_t>(size.cx) + static_cast<size_t>(source.left)) * 4;
        for (uint32_t x = 0; x < entry.width; ++x) {
            const uint8_t* bgra = row + x * 4;
            uint8_t red = bgra[2], green = bgra[1], blue = bgra[0];
            if (alpha && !softMask) {
                red = blend(red, bgra[3], backRed);
                green = blend(green, bgra[3], backGreen);
                blue = blend(blue, bgra[3], backBlue);
            }
            // Grey is taken after blending, so the background is greyed as well. The weights add
            // up to 1000 and 500 rounds: pure red gives (76245 + 500) / 1000 = 76, and white stays
            // 255.
            if (how.grey) red = green = blue = static_cast<uint8_t>((red * 299 + green * 587 + blue * 114 + 500) / 1000);
            rgb[x * 3] = red;
            rgb[x * 3 + 1] = green;
            rgb[x * 3 + 2] = blue;
            if (softMask) alphas[x] = bgra[3];
        }
        entry.data->write(rgb.data(), rgb.size());
        if (softMask) entry.softMask->write(alphas.data(), alphas.size());
    }
    return entry;
}

}  // namespace tabra::pdf
