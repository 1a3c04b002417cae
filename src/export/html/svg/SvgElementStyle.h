#pragma once
// The stroke and fill of one SVG element from a pen and a brush: as a shared style class, or as
// presentation attributes (the attribute form) or CSS declarations (the style form); hatch
// brushes as pattern definitions written before the element.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "layout/graphics/IGraphicsContext.h"

namespace tabra {
class SVGGraphicsContext;
}

namespace tabra::svg {

struct ElementStyle {
    explicit ElementStyle(SVGGraphicsContext& owner) : context(owner) {}

    SVGGraphicsContext& context;
    // 1 until a pen is applied, then the pen's width truncated.
    int32_t penWidth = 1;
    std::u16string stroke;
    std::u16string fill;
    std::u16string lineCap;
    std::u16string lineJoin;
    std::u16string dashArray;
    // Definitions that stand before the element (hatch patterns).
    std::u16string prefix;
    // "class=\"...\"" when the element takes a style class.
    std::u16string classText;
    // (hatch code, line colour, background colour) to the reference of a pattern already written.
    std::map<std::tuple<int32_t, uint32_t, uint32_t>, std::u16string> hatches;
};

// Stroke colour and opacity, width, join, cap and dashes of the pen.
void writePenAttributes(ElementStyle& style, const GraphicsPen& pen, bool styleForm);
// The stroke-dasharray of the lengths (in pen widths) at the width; capped pens take one width
// more for each gap, so that the caps do not close it.
std::u16string writeDashArray(const std::vector<float>& lengths, float width, bool styleForm, bool capped);
// The fill of the brush (a hatch through a pattern in the prefix), then the pen when given.
void writeFill(ElementStyle& style, IGraphicsBrush& brush, const GraphicsPen* pen, bool styleForm);
// The reference (url(#id)) of an 8 x 8 pattern of the hatch in the line colour on the background.
std::u16string writeHatchPattern(ElementStyle& style, int32_t hatchCode, uint32_t lineColor, uint32_t backColor);
// The pen (and brush) as a style class in class mode, else as attributes; hatches are always
// attributes, since their pattern belongs to the element.
void applyPenStyle(ElementStyle& style, const GraphicsPen& pen);
void applyBrushStyle(ElementStyle& style, IGraphicsBrush& brush, const GraphicsPen* pen);
// The stroke (and fill when wanted) as attribute or declaration text; omitting colours leaves the
// stroke colour out and the fill none.
std::u16string writeStroke(const ElementStyle& style, bool withFill, bool styleForm, bool omitColors);
// What an element carries: its class text, else its attribute text.
std::u16string elementAttributes(const ElementStyle& style, bool withFill);

// "0.d" of an alpha below 255: its tenth, truncated.
char16_t opacityDigit(uint32_t alpha);

}  // namespace tabra::svg
