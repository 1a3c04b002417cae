/*
 * Reads numbers at absolute offsets; the four multi-byte readers go through span, which checks the
 * whole range before a byte is touched.
 */
#include "ByteReader.h"

#include "PictureDecoders.h"
#include "core/String.h"

namespace image::detail {

const uint8_t* ByteReader::span(size_t at, size_t length) const
{
    // Offsets may come straight from the file: has compares by subtraction, so a huge length
    // cannot wrap around.
    if (!has(at, length)) fail(u"data ends", at);
    return bytes_.data() + at;
}

uint16_t ByteReader::le16(size_t at) const
{
    const uint8_t* p = span(at, 2);
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t ByteReader::le32(size_t at) const
{
    const uint8_t* p = span(at, 4);
    // Widened before shifting, since a top byte of 0x80 or more would reach the sign bit of int.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t ByteReader::be16(size_t at) const
{
    const uint8_t* p = span(at, 2);
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

uint32_t ByteReader::be32(size_t at) const
{
    const uint8_t* p = span(at, 4);
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void ByteReader::fail(std::u16string_view what, size_t at) const
{
    throw_image_error(format_, std::u16string(what) + u" at byte " + core::string_ito(static_cast<int64_t>(at)));
}

}  // namespace image::detail
