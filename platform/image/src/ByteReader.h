#pragma once
// Bounds-checked reads of little- and big-endian numbers from picture data: reading past the end
// raises image::ImageException naming the format and the offset.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "image/PictureFormat.h"

namespace image::detail {

class ByteReader {
public:
    ByteReader(const std::vector<uint8_t>& bytes, PictureFormat format) : bytes_(bytes), format_(format) {}

    size_t size() const noexcept { return bytes_.size(); }
    bool has(size_t at, size_t length) const noexcept { return at <= bytes_.size() && length <= bytes_.size() - at; }
    // The length bytes at the offset.
    const uint8_t* span(size_t at, size_t length) const;

    uint8_t u8(size_t at) const { return *span(at, 1); }
    uint16_t le16(size_t at) const;
    uint32_t le32(size_t at) const;
    int32_t les32(size_t at) const { return static_cast<int32_t>(le32(at)); }
    int16_t les16(size_t at) const { return static_cast<int16_t>(le16(at)); }
    uint16_t be16(size_t at) const;
    uint32_t be32(size_t at) const;

    [[noreturn]] void fail(std::u16string_view what, size_t at) const;

private:
    const std::vector<uint8_t>& bytes_;
    PictureFormat format_;
};

}  // namespace image::detail
