/*
 * Reads little-endian numbers and record headers; the cursor clamps a take to the bytes left,
 * while u16At and u32At check nothing and rely on the caller for enough bytes.
 */
#include "import/xls/drawing/OfficeArtStream.h"

namespace tabra::xls {

uint16_t u16At(std::span<const uint8_t> bytes, size_t at) noexcept { return uint16_t(bytes[at] | bytes[at + 1] << 8); }

uint32_t u32At(std::span<const uint8_t> bytes, size_t at) noexcept { return uint32_t(u16At(bytes, at)) | uint32_t(u16At(bytes, at + 2)) << 16; }

OfficeArtHeader officeArtHeaderAt(std::span<const uint8_t> bytes) noexcept
{
    const uint16_t word = u16At(bytes, 0);
    // A first word of 0x46B2 gives version 2 and instance 0x46B.
    return {uint8_t(word & 0x0F), uint16_t(word >> 4), u16At(bytes, 2), u32At(bytes, 4)};
}

bool OfficeArtCursor::header(OfficeArtHeader& out) noexcept
{
    if (left() < kOfficeArtHeaderSize) return false;
    out = officeArtHeaderAt(take(kOfficeArtHeaderSize));
    return true;
}

std::span<const uint8_t> OfficeArtCursor::take(size_t count) noexcept
{
    const std::span<const uint8_t> out = bytes_.subspan(at_, count < left() ? count : left());
    at_ += out.size();
    return out;
}

}  // namespace tabra::xls
