#pragma once
// The brushes the component fills with: solid colours and 8 x 8 hatches.
#include <array>
#include <cstdint>

#include "core/Com.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra {

inline constexpr int32_t kHatchCellSize = 8;
inline constexpr int32_t kLastHatchCode = 31;

core::ComPtr<IGraphicsBrush> createSolidBrush(uint32_t color);
// A hatch of the code (0 to kLastHatchCode, else core::IllegalArgumentException): its set cells
// in hatchColor on clearColor.
core::ComPtr<IGraphicsBrush> createHatchBrush(int32_t code, uint32_t clearColor, uint32_t hatchColor);

// The rows of the hatch's 8 x 8 cell, top row first, bit 7 the leftmost column; a code without
// a hatch gives all cells clear.
std::array<uint8_t, kHatchCellSize> hatchRows(int32_t code) noexcept;

}  // namespace tabra
