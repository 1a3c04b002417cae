/*
 * Reads a drawing's format into plain values ready for painting: line, outline sides, text angle
 * and colours. Line and colour properties hold indexes into the document's pools, so
 * buildDrawingStyle looks them up and sends colours through formatColor to resolveDrawingColor,
 * which has the platform environment turn style colours into RGB. Absent line, side and angle
 * properties leave the defaults of DrawingStyle.
 */
#include "layout/render/DrawingStyle.h"

#include "core/Environment.h"
#include "core/Line.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

constexpr uint32_t kOpaque = 0xFF000000;

// The colour of the format's colour property n, or the style item when absent or ignored.
uint32_t formatColor(ITabraDocument& document, const CellFormat& format, int n, bool useFormat, int32_t styleItem,
                     IUnknown* design)
{
    uint32_t index = 0;
    if (useFormat && format.getProperty(n, index))
        return resolveDrawingColor(document.getColor(int32_t(index)), design, styleItem);
    return resolveDrawingColor(core::Color(core::CompositeID(styleItem)), design, styleItem);
}

}  // namespace

uint32_t resolveDrawingColor(const core::Color& color, IUnknown* styleDesign, int32_t fallbackItem)
{
    // The fallback goes in before the environment is asked, so an unset colour is resolved through
    // the design like any style colour.
    core::Color resolved = color.isSet() ? color : core::Color(core::CompositeID(fallbackItem));
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(resolved, styleDesign, core::kInvalidY4StyleEntryId);
    if (!resolved.isRgb() || !resolved.isSet()) return kOpaque;  // nothing to resolve against: black
    // Red 0x12, green 0x34 and blue 0x56 give 0xFF123456.
    return kOpaque | uint32_t(resolved.red()) << 16 | uint32_t(resolved.green()) << 8 | resolved.blue();
}

DrawingStyle buildDrawingStyle(ITabraDocument& document, const CellFormat& format, bool blackAndWhite)
{
    DrawingStyle style;
    uint32_t value = 0;
    if (format.getProperty(kPropLeftBorder, value)) {
        const core::Y4Line line = document.getLine(int32_t(value));
        style.lineType = line.type;
        style.lineWidth = line.width;
    }
    // Without the property 0xFF stays, which has all four side bits set.
    if (format.getProperty(kPropRightBorder, value)) style.outlineSides = uint8_t(value);
    if (format.getProperty(kPropTextOrientation, value)) style.textOrientation = int32_t(value);
    // Keeps the design alive through the colour lookups below, which take a bare pointer.
    const core::ComPtr<IUnknown> design = document.getStyleDesign();
    const bool useFormat = !blackAndWhite;
    style.textColor = formatColor(document, format, kPropTextColor, useFormat, core::kStyleColorText, design.get());
    style.lineColor = formatColor(document, format, kPropBorderColor, useFormat, core::kStyleColorText, design.get());
    style.backColor = formatColor(document, format, kPropBackColor, useFormat, core::kStyleColorBack, design.get());
    // textColor must be set first: it is copied here when the format has no pattern colour or its
    // colours are ignored, so red text without a pattern colour gives a red pattern.
    style.patternColor = useFormat && format.hasProperty(kPropPatternColor)
                             ? formatColor(document, format, kPropPatternColor, true, core::kStyleColorText, design.get())
                             : style.textColor;
    return style;
}

int32_t dashStyleOfLineType(uint32_t lineType) noexcept
{
    switch (lineType) {
    case kDashedDrawingLine: return kDashDrawingDashed;
    case kDottedDrawingLine: return kDashDrawingDotted;
    case kDashDottedDrawingLine: return kDashDrawingDashDotted;
    case kDashDottedDottedDrawingLine: return kDashDrawingDashDotDotted;
    default: return kDashSolid;
    }
}

}  // namespace tabra
