#pragma once
// Small numeric, colour and identifier utilities of the model.
#include <cstdint>

#include "core/Guid.h"

namespace tabra {

// The 32-bit colour value that marks an unset colour.
inline constexpr uint32_t kNoColor = 0xFF000000u;

// Orders GUIDs by Data1, Data2, Data3 (unsigned), then the bytes of Data4: the comparator of
// GUID-keyed maps.
struct GuidLess {
    constexpr bool operator()(const GUID& a, const GUID& b) const noexcept { return a < b; }
};

// The nearest integer, halves away from zero; beyond the 32-bit range the nearest limit, NaN 0.
int32_t roundToInt(double value) noexcept;
// The whole part (towards zero), clamped like roundToInt.
int32_t truncateToInt(double value) noexcept;
// scale * factor rounded with halves up, clamped like roundToInt.
int32_t roundScaled(int32_t scale, double factor) noexcept;
// Points of a font size word: v / 10 (truncated) for tenths of a point (v > 0), else the pixels
// -v at 96 dots per inch as MulDiv(v, 72, 96).
int32_t fontPointsFromSize(int32_t size) noexcept;

}  // namespace tabra
