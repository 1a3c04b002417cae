/*
 * Writes the Word properties of one table cell from its format: borders, shading, margins, text
 * direction and vertical alignment. Each function adds complete elements to the part the caller
 * has open, so the order of the calls is the order of the elements. Whether a property is present
 * matters as much as its value, since absence leaves an element out or picks a default.
 */
#include "export/docx/DocxCellProperties.h"

#include <array>
#include <cmath>
#include <optional>

#include "export/docx/DocxCellCodes.h"
#include "export/docx/DocxRunProperties.h"
#include "export/docx/DocxUnits.h"
#include "export/docx/DocxXmlPart.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/ZoomScale.h"

namespace tabra {

namespace {

constexpr uint32_t kNoPattern = 0;
// A line's width in eighths of a point.
constexpr uint32_t kEighthsPerWidth = 5;

struct Side {
    int property;
    const char16_t* element;
};
// Listed in the order the WordprocessingML schema sets for the children of w:tcBorders, because
// the borders are written in this order.
constexpr std::array<Side, 4> kSides{{{kPropTopBorder, u"w:top"},
                                      {kPropLeftBorder, u"w:left"},
                                      {kPropBottomBorder, u"w:bottom"},
                                      {kPropRightBorder, u"w:right"}}};

std::optional<int32_t> orientationOf(const CellFormat& format)
{
    if (const auto value = format.findProperty(kPropTextOrientation)) return static_cast<int32_t>(*value);
    return std::nullopt;
}

// Picks w:vAlign, which moves text across its lines. In turned text the lines stack sideways, so
// the horizontal alignment decides: read top to bottom, the first line is at the right and right
// alignment becomes top; read bottom to top, it is at the left and left alignment becomes top.
// Upright text uses the vertical alignment.
std::u16string_view verticalAlignment(const CellFormat& format, DocxTextDirection direction)
{
    const auto horizontal = format.findProperty(kPropHorizontalAlignment);
    switch (direction) {
    case DocxTextDirection::TopToBottomRightToLeft:
        if (horizontal && *horizontal == kAlignRight) return u"top";
        if (horizontal && *horizontal == kAlignCenter) return u"center";
        return u"bottom";
    case DocxTextDirection::BottomToTopLeftToRight:
        if (horizontal && (*horizontal == kAlignLeft || *horizontal == kAlignJustify || *horizontal == kAlignAutomatic))
            return u"top";
        if (horizontal && *horizontal == kAlignCenter) return u"center";
        return u"bottom";
    default: {
        const auto vertical = format.findProperty(kPropVerticalAlignment);
        if (vertical && *vertical == kAlignTop) return u"top";
        if (vertical && *vertical == kAlignMiddle) return u"center";
        return u"bottom";
    }
    }
}

}  // namespace

void writeCellBorders(DocxXmlPart& part, ITabraDocument& document, const CellFormat& format)
{
    bool any = false;
    for (const Side& side : kSides) any = any || format.hasProperty(side.property);
    // Without a border property the whole w:tcBorders is left out instead of written empty.
    if (!any) return;
    const std::u16string color = formatColorHex(document, format, kPropBorderColor).value_or(u"auto");
    part.start(u"w:tcBorders");
    for (const Side& side : kSides) {
        uint32_t index = 0;
        if (!format.getProperty(side.property, index)) continue;
        const core::Y4Line line = document.getLine(static_cast<int32_t>(index));
        part.start(side.element);
        part.attribute(u"w:val", docxBorderStyle(line.type));
        // Width 1 gives 5 eighths, 0.625 of a point; width 2 gives 1.25 points.
        part.attribute(u"w:sz", int64_t{line.width} * kEighthsPerWidth);
        part.attribute(u"w:space", int64_t{line.inset});
        part.attribute(u"w:color", color);
        part.end();
    }
    part.end();
}

void writeCellShading(DocxXmlPart& part, ITabraDocument& document, const CellFormat& format)
{
    const auto pattern = format.findProperty(kPropPattern);
    const std::u16string patternColor = formatColorHex(document, format, kPropPatternColor).value_or(u"FFFFFF");
    std::u16string fill;
    // A back colour that resolves wins. One that is set but gives no colour, or a cell with no
    // pattern, takes auto. A pattern without a back colour property is filled with its pattern
    // colour, white when that does not resolve.
    if (const auto back = formatColorHex(document, format, kPropBackColor)) fill = *back;
    else if (format.hasProperty(kPropBackColor) || pattern.value_or(kNoPattern) == kNoPattern) fill = u"auto";
    else fill = patternColor;
    // Written even when the format sets no shading: the values are then clear, FFFFFF and auto.
    part.start(u"w:shd");
    part.attribute(u"w:val", pattern ? docxShadingPattern(*pattern) : u"clear");
    part.attribute(u"w:color", patternColor);
    part.attribute(u"w:fill", fill);
    part.end();
}

void writeCellMargins(DocxXmlPart& part, const CellFormat& format, const ZoomScale& metrics)
{
    if (!format.hasProperty(kPropIndent) && !format.hasProperty(kPropAutoIndent)) return;
    const uint32_t horizontal = format.propertyOr(kPropHorizontalAlignment, kAlignAutomatic);
    // The margin goes on the side the text is aligned to, so other alignments, and an absent one,
    // get none.
    if (horizontal != kAlignLeft && horizontal != kAlignRight) return;
    // An indent step is one character-width basis, in 1/288 inch.
    const double steps = std::floor(static_cast<double>(format.propertyOr(kPropIndent, 0)) * characterWidthBasis(metrics) + 0.5);
    // Goes from 1/288 inch over millimetres to twentieths of a point: 12 steps are 1.058 mm and
    // give 60. The factor is a little over the exact 56.69, so rounding down does not end at 59.
    const auto margin = static_cast<int64_t>(std::floor(steps * 25.4 / 288.0 * static_cast<double>(56.7f)));
    part.start(u"w:tcMar");
    part.start(horizontal == kAlignLeft ? u"w:left" : u"w:right");
    part.attribute(u"w:w", margin);
    part.attribute(u"w:type", u"dxa");
    part.end();
    part.end();
}

void writeCellDirectionAndAlignment(DocxXmlPart& part, const CellFormat& format)
{
    const DocxTextDirection direction = docxTextDirection(orientationOf(format));
    part.empty(u"w:textDirection", u"w:val", docxTextDirectionName(direction));
    // A cell picture is anchored to the cell's paragraph, and an alignment that moved the
    // paragraph would move the picture with it, so a format with a picture property gets no
    // w:vAlign.
    if (!format.hasProperty(kPropPicIndex)) part.empty(u"w:vAlign", u"w:val", verticalAlignment(format, direction));
}

}  // namespace tabra
