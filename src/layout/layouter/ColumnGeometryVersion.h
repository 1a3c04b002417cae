#pragma once
// The platform compatibility versions at which column geometry changed.
#include <cstdint>

namespace tabra {

// From this version on column edges are rounded from exact sums of widths, so that adjacent
// columns never gap or overlap; before it every column is rounded on its own.
inline constexpr int32_t kColumnEdgesFromSumsVersion = 80215;
// Above kDeviceIndependentWidthVersion (model/measure/ZoomScale.h), with the device-independent
// column widths, the edges are first taken to document units and then scaled.

}  // namespace tabra
