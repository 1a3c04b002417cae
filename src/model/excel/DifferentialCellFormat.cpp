/*
 * Builds one cell format from the font, border and fill of a differential format. Each part
 * present is converted on its own, and an absent part leaves its properties unset. Fonts and lines
 * are first added to the document, and the cell format holds the indexes that come back. Colours
 * are resolved through the workbook's colours, where a negative result counts as no colour.
 */
#include "model/excel/DifferentialCellFormat.h"

#include "core/Font.h"
#include "model/excel/ExcelFonts.h"
#include "model/excel/ExcelStyleNames.h"
#include "model/excel/WorkbookColors.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::excel {

namespace {

void setColor(CellFormat& format, int property, int32_t color)
{
    if (color >= 0) format.setProperty(property, static_cast<uint32_t>(color));
}

void convertFont(const DifferentialFont& font, CellFormat& format, const WorkbookColors& colors, ITabraDocument& document)
{
    format.setProperty(kPropFont, static_cast<uint32_t>(document.addFont(core::Font(logFontOf(font)))));
    setColor(format, kPropTextColor, colors.resolve(document, font.color));
}

void convertBorder(const DifferentialBorder& border, InnerLines inner, CellFormat& format, const WorkbookColors& colors,
                   ITabraDocument& document)
{
    struct Edge {
        int property;
        std::u16string_view side;
    };
    // The order of the edges also ranks them for the border colour. A visible line whose colour
    // resolves to a negative value leaves the search open for the next edge.
    const Edge edges[] = {{kPropLeftBorder, u"left"},
                          {kPropTopBorder, u"top"},
                          {kPropRightBorder, inner.vertical ? u"vertical" : u"right"},
                          {kPropBottomBorder, inner.horizontal ? u"horizontal" : u"bottom"}};
    int32_t borderColor = kNoColor;
    for (const Edge& edge : edges) {
        const auto found = border.find(edge.side);
        const core::Y4Line line = lineOfStyle(found == border.end() ? std::u16string_view() : std::u16string_view(found->second.style));
        const int32_t index = document.addLine(line);
        // An index outside 0 to 255 leaves this edge unset, though its line can still give the
        // border colour.
        if (index >= 0 && index <= 0xFF) format.setProperty(edge.property, static_cast<uint32_t>(index));
        // The first visible line gives the colour of all four.
        if (line.type != 0 && borderColor < 0) borderColor = colors.resolve(document, found->second.color);
    }
    setColor(format, kPropBorderColor, borderColor);
}

void convertFill(const DifferentialFill& fill, CellFormat& format, const WorkbookColors& colors, ITabraDocument& document)
{
    const uint32_t pattern = fill.patternType.empty() ? kSolidPattern : patternOfName(fill.patternType);
    // Leaving here keeps the colours unset as well as the pattern.
    if (pattern == kNoFillPattern || pattern == kUnknownPattern) return;
    if (pattern == kSolidPattern) {
        // Presence decides, not the result: a background that is given but resolves to no colour
        // does not fall back to the foreground.
        const std::optional<StyleColor>& color = fill.background ? fill.background : fill.foreground ? fill.foreground : fill.gradientStart;
        setColor(format, kPropBackColor, colors.resolve(document, color));
    } else {
        setColor(format, kPropPatternColor, colors.resolve(document, fill.foreground));
        setColor(format, kPropBackColor, colors.resolve(document, fill.background));
    }
    format.setProperty(kPropPattern, pattern);
}

}  // namespace

CellFormat differentialCellFormat(const DifferentialFormat& format, InnerLines inner, const WorkbookColors& colors,
                                  ITabraDocument& document)
{
    CellFormat result;
    if (format.font) convertFont(*format.font, result, colors, document);
    if (format.border) convertBorder(*format.border, inner, result, colors, document);
    if (format.fill) convertFill(*format.fill, result, colors, document);
    return result;
}

}  // namespace tabra::excel
