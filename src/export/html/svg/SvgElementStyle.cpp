/*
 * Turns a pen and a brush into the text an element carries. applyPenStyle and applyBrushStyle fill
 * an ElementStyle: in class mode they look up a shared class in the context or add one, otherwise
 * they leave attribute parts in the style's strings. writeStroke joins those parts, and
 * elementAttributes picks between class and attributes. The parts already hold the punctuation of
 * their form, so they must be written and joined with the same styleForm.
 */
#include "export/html/svg/SvgElementStyle.h"

#include <algorithm>
#include <cmath>

#include "export/html/svg/SVGGraphicsContext.h"
#include "export/html/svg/SvgHatchPatterns.h"
#include "export/html/svg/SvgNumbers.h"
#include "export/html/svg/SvgStyleClasses.h"

namespace tabra::svg {

namespace {

constexpr uint32_t kOpaque = 255;
constexpr uint32_t kBlack = 0xFF000000;
constexpr float kWidestPen = 1e9f;

uint32_t alphaOf(uint32_t color) { return color >> 24; }

// The dash style is the index and is not checked here; writePenAttributes asks only for styles
// strictly between solid and custom. Even places are dashes and odd places gaps. A dash of 0 is a
// dot, which writeDashArray or the pen's caps make visible.
const std::vector<float>& dashLengths(int32_t dashStyle)
{
    static const std::vector<float> kTable[] = {
        {}, {2, 1}, {0, 1}, {2, 1, 0, 1}, {2, 1, 0, 1, 0, 1}, {10, 5}, {1, 3}, {10, 3, 1, 3}, {10, 3, 1, 3, 1, 3},
    };
    return kTable[dashStyle];
}

// The form's two spellings: the style form first.
const char16_t* pick(bool styleForm, const char16_t* style, const char16_t* attribute)
{
    return styleForm ? style : attribute;
}

}  // namespace

// An alpha of 128 gives 5.02 and so the digit 5, 127 gives 4. Alphas up to 25 give 0, which makes
// the paint invisible. The clamp keeps the result one digit, since 255 would give 10.
char16_t opacityDigit(uint32_t alpha)
{
    const int digit = int(double(alpha) / 255.0 * 10.0);
    return char16_t(u'0' + (digit < 0 ? 0 : digit > 9 ? 9 : digit));
}

void writePenAttributes(ElementStyle& style, const GraphicsPen& pen, bool styleForm)
{
    const std::u16string color = style.context.colorText(pen.color);
    // Holds the value without the property name, which writeStroke puts in front. The opacity is
    // appended to the same string, so leaving out the colour there leaves out the opacity too.
    style.stroke = styleForm ? u"rgb(" + color + u");" : u"\"rgb(" + color + u")\"";
    if (alphaOf(pen.color) < kOpaque) {
        style.stroke += pick(styleForm, u" stroke-opacity:0.", u" stroke-opacity=\"0.");
        style.stroke += opacityDigit(alphaOf(pen.color));
        style.stroke += pick(styleForm, u";", u"\"");
    }
    // A width that is not a number counts as 0; one beyond the 32-bit range as the largest.
    style.penWidth = std::isfinite(pen.width) ? int32_t(std::clamp(pen.width, -kWidestPen, kWidestPen)) : 0;
    // Joins 0 and 1 write nothing, which leaves SVG's initial miter join.
    if (pen.lineJoin == 0 || pen.lineJoin == 1)
        style.lineJoin.clear();
    else if (pen.lineJoin == 2)
        style.lineJoin = pick(styleForm, u" stroke-linejoin:round;", u" stroke-linejoin=\"round\"");
    // Cap 0 likewise relies on SVG's initial butt cap.
    if (pen.lineCap == 0)
        style.lineCap.clear();
    else if (pen.lineCap == 1)
        style.lineCap = pick(styleForm, u" stroke-linecap:round;", u" stroke-linecap=\"round\"");
    else if (pen.lineCap == 2)
        style.lineCap = pick(styleForm, u" stroke-linecap:square;", u" stroke-linecap=\"square\"");
    const bool capped = pen.lineCap == 1 || pen.lineCap == 2;
    // Dash lengths are multiplied by the truncated width: a pen of 2.7 gets dashes for width 2,
    // the same width writeStroke writes.
    if (pen.dashStyle == kDashSolid)
        style.dashArray.clear();
    else if (pen.dashStyle > kDashSolid && pen.dashStyle < kDashCustom)
        style.dashArray = writeDashArray(dashLengths(pen.dashStyle), float(style.penWidth), styleForm, capped);
    else if (pen.dashStyle == kDashCustom)
        style.dashArray = writeDashArray(pen.customDashes, float(style.penWidth), styleForm, capped);
}

std::u16string writeDashArray(const std::vector<float>& lengths, float width, bool styleForm, bool capped)
{
    std::u16string out = pick(styleForm, u" stroke-dasharray: ", u" stroke-dasharray=\"");
    for (size_t i = 0; i < lengths.size(); ++i) {
        const float length = lengths[i];
        float value;
        // Caps reach half a width beyond both ends of a dash. Lengths {2, 1} at width 3 give 6 and
        // 3 without caps, but 6 and 6 with them, of which 3 stay open. Without caps a length of 0
        // would draw nothing, so it becomes one width, a square dot.
        if (capped)
            value = i % 2 == 0 ? length * width : (length + 1) * width;
        else
            value = length == 0 ? width : length * width;
        if (i > 0) out += u",";
        out += fixedText(value);
    }
    out += pick(styleForm, u";", u"\"");
    return out;
}

void writeFill(ElementStyle& style, IGraphicsBrush& brush, const GraphicsPen* pen, bool styleForm)
{
    uint32_t color = kBlack;
    const int32_t kind = brush.getKind();
    if (kind == kSolidBrush) {
        color = brush.getColor();
        style.fill = pick(styleForm, u" fill:rgb(", u" fill=\"rgb(");
        style.fill += style.context.colorText(color) + pick(styleForm, u");", u")\"");
    } else if (kind == kHatchBrush) {
        color = brush.getColor();
        const std::u16string reference =
            writeHatchPattern(style, brush.getHatchCode(), brush.getHatchColor(), brush.getColor());
        style.fill = pick(styleForm, u" fill:\"", u" fill=\"") + reference + u"\"" + (styleForm ? u";" : u"");
    } else {
        // Brushes that are neither solid nor hatched are filled with opaque black, the initial
        // colour.
        style.fill = pick(styleForm, u" fill:rgb(", u" fill=\"rgb(");
        style.fill += style.context.colorText(color) + pick(styleForm, u");", u")\"");
    }
    // For a hatch this is the alpha of the background colour, and it applies to the whole pattern,
    // lines included.
    if (alphaOf(color) < kOpaque) {
        style.fill += pick(styleForm, u" fill-opacity:0.", u" fill-opacity=\"0.");
        style.fill += opacityDigit(alphaOf(color));
        style.fill += pick(styleForm, u";", u"\"");
    }
    if (pen) writePenAttributes(style, *pen, styleForm);
}

std::u16string writeHatchPattern(ElementStyle& style, int32_t hatchCode, uint32_t lineColor, uint32_t backColor)
{
    // The map belongs to the style, so a pattern is reused only by fills written through the same
    // ElementStyle.
    const auto key = std::make_tuple(hatchCode, lineColor, backColor);
    if (const auto it = style.hatches.find(key); it != style.hatches.end()) return it->second;
    std::u16string id;
    std::u16string reference;
    // Unquoted, because the id and the reference are set between quotes that are written here and
    // in writeFill.
    style.context.writeReferenceIds(id, reference, false);
    style.hatches.emplace(key, reference);
    std::u16string& out = style.prefix;
    out += u"<defs> <pattern id=\"" + id + u"\"";
    // The cells are anchored at the drawing's origin pixel, as the raster context anchors them at
    // its bitmap's, and their runs fall on whole pixels (the body is moved by half a pixel).
    const core::Rect& frame = style.context.frame();
    // A frame at (10, 20) gives translate(9.5,19.5).
    out += u" stroke=\"rgb(" + style.context.colorText(lineColor) + u")\" patternTransform=\"translate(" +
           shortestText(double(frame.left) - 0.5) + u"," + shortestText(double(frame.top) - 0.5) + u")\" height=\"";
    out += u"8\" width=\"8\"  patternUnits=\"userSpaceOnUse\" collect=\"always\"><rect stroke-width=\"0\" height=\"";
    out += u"8\" width=\"8\" y=\"0\" x=\"0\" fill =  \"rgb(" + style.context.colorText(backColor) + u")\" />";
    out += hatchPatternPath(hatchCode);
    out += u"</pattern> </defs>";
    return reference;
}

void applyPenStyle(ElementStyle& style, const GraphicsPen& pen)
{
    if (style.context.getStyleClassMode()) {
        // When the class is found, only classText is set; the stroke strings and penWidth keep
        // their earlier values.
        if (style.context.findStyleClass(&pen, nullptr, style.classText)) return;
        writePenAttributes(style, pen, true);
        // The style form writes a fill even when none is wanted. A class for a pen alone thus says
        // fill:none, without which SVG would fill the shape black.
        style.classText = style.context.addStyleClass(&pen, nullptr, writeStroke(style, false, true, false));
        return;
    }
    writePenAttributes(style, pen, false);
}

void applyBrushStyle(ElementStyle& style, IGraphicsBrush& brush, const GraphicsPen* pen)
{
    if (style.context.getStyleClassMode() && brush.getKind() != kHatchBrush) {
        // The key stands for the brush in the class lookup; a null pen asks for a class with a
        // fill only.
        const BrushKey key = brushKeyOf(brush);
        if (style.context.findStyleClass(pen, &key, style.classText)) return;
        writeFill(style, brush, pen, true);
        style.classText = style.context.addStyleClass(pen, &key, writeStroke(style, true, true, false));
        return;
    }
    writeFill(style, brush, pen, false);
}

// An empty stroke means that no pen was applied, and then no width, join, dashes or cap are
// written either.
std::u16string writeStroke(const ElementStyle& style, bool withFill, bool styleForm, bool omitColors)
{
    std::u16string out;
    if (!style.stroke.empty()) {
        if (!omitColors) out += pick(styleForm, u" stroke:", u" stroke=") + style.stroke;
        // Widths of 1 and below are left out, so that SVG's initial width of 1 applies: a pen of
        // width 0 still draws a line one unit wide.
        if (style.penWidth > 1)
            out += pick(styleForm, u" stroke-width:", u" stroke-width=\"") + integerText(style.penWidth) +
                   pick(styleForm, u"; ", u"\" ");
        out += style.lineJoin + style.dashArray + style.lineCap;
    }
    if (withFill || styleForm) {
        if (style.fill.empty() || omitColors)
            out += pick(styleForm, u" fill:none;", u" fill=\"none\"");
        else
            out += style.fill;
    }
    return out;
}

// A class text wins over the attribute strings, and withFill then has no effect.
std::u16string elementAttributes(const ElementStyle& style, bool withFill)
{
    return style.classText.empty() ? writeStroke(style, withFill, false, false) : style.classText;
}

}  // namespace tabra::svg
