/*
 * Turns pens and brushes into the text of PDF graphics operators. lineStyle and brushStyle break a
 * pen or brush into separate fragments held in a PdfPaintStyle, and penText later joins them,
 * choosing the stroke or fill colour and scaling the width. Translucent colours call the caller's
 * AlphaNamer for the name of a graphics state, so registering that state is left to the caller.
 * Nothing is kept between calls, and the same input gives the same text as long as the namer gives
 * the same names.
 */
#include "export/pdf/PdfGraphicsContextStyle.h"

#include <algorithm>
#include <cmath>

#include "pdf/PdfObjects.h"

namespace tabra::pdf {

namespace {

constexpr uint32_t kOpaque = 255;
constexpr double kChannelMax = 255.0;

uint32_t alphaOf(uint32_t argb) { return argb >> 24; }

// The colour text with the graphics state of its alpha when it is not opaque.
std::string withAlpha(std::string text, uint32_t argb, const AlphaNamer& alphaName)
{
    // An opaque colour needs no graphics state. Alpha 128 asks the namer for 128 / 255, about
    // 0.502, and an empty name leaves the colour without a gs operator, so it is drawn with the
    // alpha already in force.
    if (alphaOf(argb) >= kOpaque) return text;
    const std::string name = alphaName(double(alphaOf(argb)) / kChannelMax);
    if (!name.empty()) text += " /" + name + " gs ";
    return text;
}

// The dash lengths of a style, in dash units, and the phase.
std::vector<float> dashLengths(const GraphicsPen& pen, float& phase)
{
    phase = 0;
    switch (pen.dashStyle) {
    case kDashDash:
    case kDashDrawingDashed: return {2, 1};
    // A zero length stands for a dot, which dashText turns into something visible for the pen's
    // cap.
    case kDashDot: phase = 0.5f; return {0, 1};
    case kDashDashDot: return {2, 1, 0, 1};
    case kDashDashDotDot: return {2, 1, 0, 1, 0, 1};
    // PDF repeats a single length for dashes and gaps alike.
    case kDashDrawingDotted: phase = 0.5f; return {1};
    case kDashDrawingDashDotted: return {3, 1, 1};
    case kDashDrawingDashDotDotted: return {3, 1, 1, 1, 1, 1};
    case kDashCustom: phase = pen.dashOffset; return pen.customDashes;
    // No lengths means a solid line: dashText then writes an empty array.
    default: return {};
    }
}

}  // namespace

std::string contentNumber(double v)
{
    // NaN is replaced first because clamp would let it through. Infinities end at the limits.
    if (std::isnan(v)) v = 0;
    return formatNumber(std::clamp(v, -kMaxContentNumber, kMaxContentNumber));
}

std::string alphaStateName(double alpha)
{
    // Written as a negation so that NaN also counts as opaque.
    if (!(alpha < 1)) return "a100";
    // The percentage is cut, not rounded: 0.502 gives a50, and a negative alpha gives a0.
    return formatBytes("a%d", int32_t(std::max(0.0, alpha) * 100));
}

std::string colorText(uint32_t argb)
{
    std::string text;
    for (int shift : {16, 8, 0}) text += contentNumber(double((argb >> shift) & 0xFF) / kChannelMax) + " ";
    return text;
}

// Swaps red and blue and drops alpha: 0xFF112233 becomes 0x332211.
uint32_t rgbValue(uint32_t argb) { return ((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16); }

std::string dashText(const std::vector<float>& lengths, float width, float phase, bool extendedCaps)
{
    const float unit = width / kDashUnitDivisor;
    std::vector<double> written;
    bool drawn = false;
    for (size_t i = 0; i < lengths.size(); ++i) {
        const float length = lengths[i];
        double value = 0;
        // Flat caps would make a zero dash vanish, so it gets one unit. Round and square caps
        // reach past the dash ends, so gaps, at the odd places, grow by one unit instead. Lengths
        // 0, 1 become 1, 1 units with flat caps and 0, 2 with the others.
        if (!extendedCaps)
            value = length == 0 ? unit : double(length) * unit;
        else
            value = i % 2 == 1 ? (double(length) + 1) * unit : double(length) * unit;
        if (!std::isfinite(value) || value < 0) return " [] 0 d ";
        drawn = drawn || value > 0;
        written.push_back(value);
    }
    // PDF does not allow a dash array of zeros only, which a pen of width 0 would produce, so the
    // line becomes solid.
    if (!written.empty() && !drawn) return " [] 0 d ";
    std::string text = " [";
    for (double value : written) text += contentNumber(value) + " ";
    return text + "] " + formatBytes("%g", std::isfinite(phase) ? double(phase) : 0.0) + " d ";
}

PdfPaintStyle lineStyle(const GraphicsPen& pen, const AlphaNamer& alphaName)
{
    PdfPaintStyle style;
    style.strokeColor = withAlpha(" " + colorText(pen.color) + "RG ", pen.color, alphaName);
    style.strokeRgb = rgbValue(pen.color);
    style.width = pen.width;
    // The pen's numbers differ from PDF's, where 1 is round and 2 is bevel, so 1 and 2 change
    // places. Other values write no operator.
    switch (pen.lineJoin) {
    case 0: style.join = " 0 j "; break;
    case 1: style.join = " 2 j "; break;
    case 2: style.join = " 1 j "; break;
    default: break;
    }
    bool extendedCaps = false;
    switch (pen.lineCap) {
    case 0: style.cap = " 0 J "; break;
    case 1: style.cap = " 1 J "; extendedCaps = true; break;
    case 2: style.cap = " 2 J "; extendedCaps = true; break;
    default: break;
    }
    if (pen.dashStyle >= kDashSolid && pen.dashStyle <= kDashCustom) {
        float phase = 0;
        const std::vector<float> lengths = dashLengths(pen, phase);
        style.dash = dashText(lengths, pen.width, phase, extendedCaps);
    }
    return style;
}

PdfPaintStyle brushStyle(IGraphicsBrush& brush, const AlphaNamer& alphaName)
{
    const int32_t kind = brush.getKind();
    // Brushes of other kinds are not asked for a colour and paint opaque black.
    const uint32_t color = kind == kSolidBrush || kind == kHatchBrush ? brush.getColor() : 0xFF000000;
    PdfPaintStyle style;
    style.fillColor = withAlpha(colorText(color) + "rg ", color, alphaName);
    style.fillRgb = rgbValue(color);
    return style;
}

std::string penText(const PdfPaintStyle& style, bool useFillColor, float scale, bool omitColor)
{
    std::string text;
    if (!omitColor) text = useFillColor ? style.fillColor : style.strokeColor;
    // A width that comes to 0 writes no w, so the line width already in force applies.
    const double width = double(style.width) * scale / kDeviceUnitsPerPoint;
    if (width > 0) text += " " + contentNumber(width) + " w ";
    return text + style.cap + style.join + style.dash + " ";
}

}  // namespace tabra::pdf
