#pragma once
// The palette index of a document colour: the colour resolved against the document's style
// design, then found in, or given to, the workbook's palette.
#include <cstdint>
#include <optional>

#include "core/Color.h"

namespace tabra {

class XlsPalette;
struct ITabraDocument;

// The colour's RGB value (0x00BBGGRR) once resolved against the document's style design; none for
// a colour that resolves to no RGB value (the automatic colour).
std::optional<uint32_t> resolvedRgbOf(ITabraDocument& document, const core::Color& color);

// automaticIndex answers a colour that resolves to no RGB value (the automatic colour).
uint16_t paletteIndexOfColor(ITabraDocument& document, XlsPalette& palette, const core::Color& color, uint16_t automaticIndex);

}  // namespace tabra
