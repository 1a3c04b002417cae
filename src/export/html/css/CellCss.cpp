/*
 * Turns one style record into the declaration text of its CSS rule. buildCellStyle is the entry:
 * it walks the attribute bits of the style in a fixed order and appends to the caller's string,
 * which it neither clears nor closes. An attribute whose bit is unset mostly leaves no trace, so
 * the rule then inherits or keeps the browser's value. The context supplies what the style can't
 * know: layout mode, reading direction, zoom, device resolution and the callback that makes
 * pattern images. The order of the appends matters, because in CSS a later declaration of the same
 * property wins.
 */
#include "export/html/css/CellCss.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/Geometry.h"
#include "core/String.h"
#include "export/html/css/BorderCss.h"
#include "export/html/writer/HtmlUrl.h"
#include "export/html/css/FontCss.h"

namespace tabra::html {

namespace {

using Style = HtmlCellStyle;

// Sizes are stored in device pixels and scaled by 96 over the resolution: a width of 200 at 192
// pixels per inch is written as 100px.
constexpr int32_t kCssPixelsPerInch = 96;
// Table-layout paddings: character widths at the zoom, in quarters.
constexpr int32_t kPaddingDivisor = 400;
constexpr int32_t kSmallestTablePadding = 2;

// Runs first, so what follows in the same rule can override it: a clipped cell rule with text
// placement 0 gets "overflow: hidden;" here and "overflow: visible;" later, and the later one
// counts.
void appendRuleKindPrefix(const CssContext& context, const Style& style, int32_t ruleKind, std::u16string& out)
{
    switch (ruleKind) {
    case kPageDefaultRule: out += u"overflow: hidden;"; break;
    case kRowRule: out += u"position: absolute; left: 0px; right: 0px;padding-top: 0px;"; break;
    case kCellRule:
        if (style.clipContent) out += u"overflow: hidden;";
        // The one pixel stands in only for a missing top padding; a style with its own has it
        // written by appendPaddings.
        if (!style.has(Style::kPaddingTop)) out += u"padding-top: 1px;";
        if (context.mode != kWebClientLayout) break;
        // Without detailsCursorOnly a cell rule gets a cursor either way and the details only
        // choose the image; with it, a rule without details gets none.
        if (!context.detailsCursorOnly)
            out += core::string_printf("cursor: url('ekelvosys/tabra/%s?sysver=%s'), default;",
                                       style.hasDetails ? "SheetEx.cur" : "sheet.cur", context.platformVersion);
        else if (style.hasDetails)
            out += core::string_printf("cursor: url('ekelvosys/tabra/SheetExd.cur?sysver=%s'), default;",
                                       context.platformVersion);
        break;
    case kCommentRule:
        if (context.mode == kWebClientLayout) out += u"box-shadow: 2px 2px 0px rgba(0, 0, 0, 1);";
        break;
    default: break;
    }
}

std::u16string_view horizontalAlignmentWord(uint32_t alignment) noexcept
{
    switch (alignment) {
    case 2: return u"right";
    case 4: return u"justify";
    case 6: return u"center";
    default: return u"left";
    }
}

// Codes outside the cases fall to bottom, so 8 needs no case of its own.
std::u16string_view verticalAlignmentWord(uint32_t alignment) noexcept
{
    switch (alignment) {
    case 0: return u"top";
    case 24: return u"middle";
    default: return u"bottom";
    }
}

// A padding as written: its own pixels in the layered layouts; character widths at the zoom, at
// least 2 pixels, in the table layout.
int32_t writtenPadding(const CssContext& context, int32_t padding)
{
    if (context.layered()) return padding;
    // Adding a half and flooring rounds to the nearest whole. Padding 2 with a basis of 8 gives
    // 16; at 100 percent 16 * 100 / 400 is 4 pixels, while at 25 percent it is 1 and is raised to
    // 2.
    const double product = std::floor(padding * context.charWidthBasis + 0.5);
    // Converting a double outside the int32_t range is undefined, so the product is clamped before
    // the cast.
    const int32_t widths = static_cast<int32_t>(std::clamp<double>(product, INT32_MIN, INT32_MAX));
    return std::max(core::MulDiv(widths, context.effectiveZoomPercent, kPaddingDivisor), kSmallestTablePadding);
}

void appendPaddings(const CssContext& context, const Style& style, std::u16string& out)
{
    // Left and right in the style mean start and end of the reading direction; a right-to-left
    // page swaps the property names and leaves the values alone.
    const char* start = context.rightToLeft ? "padding-right: " : "padding-left: ";
    const char* end = context.rightToLeft ? "padding-left: " : "padding-right: ";
    const auto padding = [&](Style::Attribute bit, const char* name, int32_t value) {
        if (style.has(bit)) out += core::string_printf("%s%dpx; ", name, writtenPadding(context, value));
    };
    padding(Style::kPaddingLeft, start, style.paddingLeft);
    padding(Style::kPaddingTop, "padding-top: ", style.paddingTop);
    padding(Style::kPaddingRight, end, style.paddingRight);
}

void appendBorders(const CssContext& context, const Style& style, std::u16string& out)
{
    const auto border = [&](Style::Attribute bit, std::u16string_view side, const core::Y4Border& line,
                            Style::Attribute colorBit, const core::Color& sideColor) {
        if (!style.has(bit)) return;
        const int32_t kind = static_cast<int32_t>(line.type);
        // A side without a line type takes the cell's background colour. Otherwise the side's own
        // colour is used if its bit is set, and the common border colour if not.
        const core::Color& color = kind == 0 ? style.backColor : style.has(colorBit) ? sideColor : style.borderColor;
        out += borderCss(context, side, kind, line.width, color);
    };
    const bool rtl = context.rightToLeft;
    border(Style::kLeftBorder, rtl ? u"border-right" : u"border-left", style.leftBorder, Style::kLeftBorderColor,
           style.leftBorderColor);
    border(Style::kTopBorder, u"border-top", style.topBorder, Style::kTopBorderColor, style.topBorderColor);
    border(Style::kBottomBorder, u"border-bottom", style.bottomBorder, Style::kBottomBorderColor,
           style.bottomBorderColor);
    border(Style::kRightBorder, rtl ? u"border-left" : u"border-right", style.rightBorder, Style::kRightBorderColor,
           style.rightBorderColor);
}

void appendPattern(const CssContext& context, const Style& style, std::u16string& out)
{
    if (!style.has(Style::kPattern) || !context.patternImage) return;
    const core::Color& patternColor = style.has(Style::kPatternColor) ? style.patternColor : context.defaultPatternColor;
    std::optional<std::u16string> url = context.patternImage(style.pattern, patternColor, style.backColor);
    // The image is left out both when the callback yields no address and when the address can't be
    // written.
    if (url) url = writableUrl(*url);
    if (url) out += core::string_printf("background-image: url('%s'); ", *url);
}

}  // namespace

void buildCellStyle(const CssContext& context, const HtmlCellStyle& style, double points, std::u16string& out,
                    int32_t ruleKind)
{
    if (context.layered()) appendRuleKindPrefix(context, style, ruleKind, out);
    if (style.has(Style::kFont)) out += fontCss(context, style.font, points);
    if (style.has(Style::kTextColor)) out += core::string_printf("color: %s; ", context.color(style.textColor));
    if (style.has(Style::kBackColor))
        out += core::string_printf("background-color: %s; ", context.color(style.backColor));
    if (style.has(Style::kWidth))
        out += core::string_printf("width: %dpx; ",
                                   core::MulDiv(style.width, kCssPixelsPerInch, context.horizontalResolution));
    // A negative height is raised to 0, as CSS drops a declaration with a negative height.
    if (style.has(Style::kHeight))
        out += core::string_printf(
            "height: %dpx; ", std::max(core::MulDiv(style.height, kCssPixelsPerInch, context.verticalResolution), 0));
    if (style.has(Style::kHorizontalAlignment))
        out += core::string_printf("text-align: %s; ", horizontalAlignmentWord(style.horizontalAlignment));
    // vertical-align places content inside table cells but not inside block boxes, so the layered
    // layouts get no such declaration.
    if (style.has(Style::kVerticalAlignment) && context.mode == kTableLayout)
        out += core::string_printf("vertical-align: %s; ", verticalAlignmentWord(style.verticalAlignment));
    // Placements other than 0 and 1 write no overflow, and a row rule writes none for any
    // placement.
    if (style.has(Style::kTextPlacement) && ruleKind != kRowRule) {
        if (style.textPlacement == 0) out += u"overflow: visible;";
        if (style.textPlacement == 1) out += u"overflow: hidden;";
    }
    appendPaddings(context, style, out);
    appendBorders(context, style, out);
    appendPattern(context, style, out);
}

}  // namespace tabra::html
