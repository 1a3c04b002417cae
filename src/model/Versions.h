#pragma once
// Comparisons of format versions (three unsigned 16-bit parts, compared in order) under the names
// the legacy readers and writers use.
#include "model/stream/FormatVersion.h"

namespace tabra {

// a < b, part by part.
constexpr bool compareU16Triple(const FormatVersion& a, const FormatVersion& b) noexcept { return a < b; }
constexpr bool versionEquals(const FormatVersion& a, const FormatVersion& b) noexcept { return a == b; }
constexpr bool versionGreaterOrEqual(const FormatVersion& a, const FormatVersion& b) noexcept { return a >= b; }
constexpr bool versionLessOrEqual(const FormatVersion& a, const FormatVersion& b) noexcept { return a <= b; }

}  // namespace tabra
