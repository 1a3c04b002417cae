#pragma once
// Small pieces the ODS readers share: millimetres in device units and in 1/288 inch, the
// default row height and column width, and repeat counts.
#include <cstdint>
#include <string_view>

#include "model/measure/ZoomScale.h"

namespace tabra::ods {

// The default column width and row height of a table, in millimetres.
inline constexpr double kDefaultColumnWidthMm = 22.67;
inline constexpr double kDefaultRowHeightMm = 4.53;
// The default row height in 1/288 inch (4.53 mm).
inline constexpr uint32_t kDefaultRowHeight = 51;

// The conversions round positive values to the nearest integer, halves upward, and negative
// values toward zero.
int32_t roundLength(double value) noexcept;
// Millimetres in horizontal (vertical) device units of the metrics: mm x resolution x zoom / 2540.
int32_t scaleToDevice(const ZoomScale& metrics, double millimetres) noexcept;
int32_t scaleToDeviceAlt(const ZoomScale& metrics, double millimetres) noexcept;
// Millimetres in 1/288 inch.
int32_t millimetresTo288ths(double millimetres) noexcept;

// A repeat or span count as written: at least 1, at most limit (an absent, malformed, zero or
// negative count is 1).
int32_t repeatCount(std::u16string_view text, int32_t limit) noexcept;

}  // namespace tabra::ods
