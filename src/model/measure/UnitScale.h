#pragma once
// Conversions between document units and device units on a measuring context's zoom and
// resolution record. Column widths are in eighths of a character; row heights and other vertical
// lengths in quarter points. MulDiv rounds to the nearest integer and answers -1 for a zero
// divisor or a result beyond 32 bits; a product of two record fields that exceeds 32 bits is held
// at the 32-bit limit.
#include <cstdint>

#include "model/measure/ZoomScale.h"

namespace tabra::UnitScale {

// Eighths of a character to device units: MulDiv(width, charWidth * effectiveScale, 800), or in
// the device-independent mode MulDiv(MulDiv(width, fixedCharWidth, 8),
// horizontalResolution * effectiveScale, 28800). A width of 0 (a hidden column) gives 0.
int32_t toDevice(const ZoomScale& z, int32_t width) noexcept;
// The inverse of toDevice: MulDiv(device, 800, charWidth * effectiveScale), or in the
// device-independent mode MulDiv(MulDiv(device, 28800, horizontalResolution * effectiveScale), 8,
// fixedCharWidth).
int32_t fromDevice(const ZoomScale& z, int32_t device) noexcept;
// Quarter points to vertical device units: MulDiv(v, verticalResolution * effectiveScale, 28800).
int32_t mulDiv28800(const ZoomScale& z, int32_t v) noexcept;
// Vertical device units to quarter points: MulDiv(device, 28800, verticalResolution * effectiveScale).
int32_t verticalFromDevice(const ZoomScale& z, int32_t device) noexcept;

}  // namespace tabra::UnitScale
