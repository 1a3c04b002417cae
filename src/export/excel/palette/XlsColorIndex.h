#pragma once
// The palette index of a document colour: the colour resolved against the document's style
// design, then found in, or given to, the workbook's palette.
#include <cstdint>

#include "core/Color.h"

namespace tabra {

class XlsPalette;
struct ITabraDocument;

// automaticIndex answers a colour that resolves to no RGB value (the automatic colour).
uint16_t paletteIndexOfColor(ITabraDocument& document, XlsPalette& palette, const core::Color& color, uint16_t automaticIndex);

}  // namespace tabra
