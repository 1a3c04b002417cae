#pragma once
// What a drawing's format says about its painting: its line, the sides its outline has, its text
// orientation and its four colours resolved against the document's style design (0xAARRGGBB,
// opaque). In black-and-white mode the format's colours are left out for the style's.
#include <cstdint>

#include "core/Color.h"
#include "core/Com.h"
#include "layout/graphics/IGraphicsContext.h"
#include "model/drawing/DrawingLineTypes.h"

namespace tabra {

class CellFormat;
struct ITabraDocument;

// Outline sides of a drawing's format.
inline constexpr uint8_t kOutlineLeft = 1;
inline constexpr uint8_t kOutlineTop = 2;
inline constexpr uint8_t kOutlineRight = 4;
inline constexpr uint8_t kOutlineBottom = 8;
inline constexpr uint8_t kAllOutlineSides = kOutlineLeft | kOutlineTop | kOutlineRight | kOutlineBottom;

struct DrawingStyle {
    uint32_t lineType = kSolidDrawingLine;
    uint32_t lineWidth = 1;  // points
    uint8_t outlineSides = 0xFF;
    int32_t textOrientation = 0;  // tenths of a degree
    uint32_t textColor = 0;
    uint32_t lineColor = 0;
    uint32_t backColor = 0;
    uint32_t patternColor = 0;
};

// The colour as 0xFFRRGGBB after resolution against the style design; an automatic colour
// stands for the style item fallbackItem.
uint32_t resolveDrawingColor(const core::Color& color, IUnknown* styleDesign, int32_t fallbackItem);

DrawingStyle buildDrawingStyle(ITabraDocument& document, const CellFormat& format, bool blackAndWhite);

// The pen dash style of a drawing line type.
int32_t dashStyleOfLineType(uint32_t lineType) noexcept;

}  // namespace tabra
