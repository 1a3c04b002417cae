#pragma once
// The format version of a document stream: three 16-bit words (major, minor, revision) compared
// lexicographically. Readers of list-stream records take the form that the stream's version has.
#include <compare>
#include <cstdint>

namespace tabra {

struct FormatVersion {
    uint16_t versionMajor = 0;
    uint16_t versionMinor = 0;
    uint16_t revision = 0;

    friend constexpr auto operator<=>(const FormatVersion&, const FormatVersion&) noexcept = default;
};

// The version every writer writes.
inline constexpr FormatVersion kCurrentFormatVersion{8, 1, 11};

}  // namespace tabra
