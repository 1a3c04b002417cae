#pragma once
// OfficeArt records held in memory: an 8-byte header (version in bits 0-3 and instance in bits
// 4-15 of the first word, the record type, the body length) and the body. The cursor reads
// fields and nested bodies, never past the bytes it was given, whatever a length says.
#include <cstddef>
#include <cstdint>
#include <span>

namespace tabra::xls {

enum OfficeArtType : uint16_t {
    kDggContainer = 0xF000,
    kBStoreContainer = 0xF001,
    kDgContainer = 0xF002,
    kSpgrContainer = 0xF003,
    kSpContainer = 0xF004,
    kFbse = 0xF007,
    kFdg = 0xF008,
    kFspgr = 0xF009,
    kFsp = 0xF00A,
    kFopt = 0xF00B,
    kClientTextbox = 0xF00D,
    kChildAnchor = 0xF00F,
    kClientAnchor = 0xF010,
    kBlipEmf = 0xF01A,
    kBlipWmf = 0xF01B,
    kBlipPict = 0xF01C,
    kBlipJpeg = 0xF01D,
    kBlipPng = 0xF01E,
    kBlipDib = 0xF01F,
    kBlipTiff = 0xF029,
    kBlipJpegCmyk = 0xF02A,
};

inline constexpr size_t kOfficeArtHeaderSize = 8;
// The version of a container record.
inline constexpr uint8_t kContainerVersion = 0x0F;

struct OfficeArtHeader {
    uint8_t version = 0;
    uint16_t instance = 0;
    uint16_t type = 0;
    uint32_t length = 0;

    bool isContainer() const noexcept { return version == kContainerVersion; }
};

// The header at the start of the bytes (at least kOfficeArtHeaderSize of them).
OfficeArtHeader officeArtHeaderAt(std::span<const uint8_t> bytes) noexcept;

uint16_t u16At(std::span<const uint8_t> bytes, size_t at) noexcept;
uint32_t u32At(std::span<const uint8_t> bytes, size_t at) noexcept;

class OfficeArtCursor {
public:
    explicit OfficeArtCursor(std::span<const uint8_t> bytes) noexcept : bytes_(bytes) {}

    size_t left() const noexcept { return bytes_.size() - at_; }
    // The next record's header; false when fewer than its 8 bytes are left.
    bool header(OfficeArtHeader& out) noexcept;
    // The next count bytes, or as many as are left.
    std::span<const uint8_t> take(size_t count) noexcept;
    void skip(size_t count) noexcept { at_ += count < left() ? count : left(); }

private:
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
};

}  // namespace tabra::xls
