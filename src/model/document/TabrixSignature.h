#pragma once
// The bytes a native file begins with when written with its signature: "TABRIX" and a zero byte.
#include <array>
#include <cstdint>

namespace tabra {

inline constexpr std::array<uint8_t, 7> kTabrixSignature = {'T', 'A', 'B', 'R', 'I', 'X', 0};

}  // namespace tabra
