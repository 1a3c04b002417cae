#include "model/excel/ColumnWidthUnit.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/Exception.h"
#include "core/String.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/measure/MeasureContext.h"
#include "model/measure/TextLayout.h"
#include "model/measure/UnitScale.h"

namespace tabra::excel {

namespace {

constexpr DeviceResolution kScreenResolution{96, 96};
constexpr std::u16string_view kZeros = u"0000000000";
constexpr double kPixelsPerPoint = 96.0 / 72;
// The largest width the format's 16-bit property holds.
constexpr int32_t kMaxColumnWidthEighths = 32767;

// The advance of the digits of faces a workbook names most, in font units of a 2048-unit em. A
// machine without the face shows it with a twin of the same widths or with another face
// altogether; either way the workbook's widths count in these digits.
struct KnownDigits {
    std::u16string_view face;  // lower case
    int32_t advance;
};
constexpr KnownDigits kKnownDigits[] = {
    {u"calibri", 1038},
    {u"arial", 1139},
    {u"times new roman", 1024},
    {u"courier new", 1229},
};
constexpr double kUnitsPerEm = 2048;

// Pixels at 96 dpi of the font's size; 0 for a font sized in device pixels.
double pixelSize(const core::Font& font)
{
    const int32_t tenths = font.size() > 0 ? font.size() : font.logFont().height;
    return tenths > 0 ? tenths / 10.0 * kPixelsPerPoint : 0;
}

std::optional<double> knownZeroWidth(const core::Font& font)
{
    const std::u16string face = core::to_lower(font.faceName());
    for (const KnownDigits& known : kKnownDigits)
        if (known.face == face) {
            const double width = std::round(known.advance / kUnitsPerEm * pixelSize(font));
            if (width > 0) return width;
        }
    return std::nullopt;
}

double measuredZeroWidth(IMeasureContext& context, const core::Font& font)
{
    const auto widthOf = [&](std::u16string_view text) {
        const core::Rect laid = context.layoutText(text, core::Rect{0, 0, 0, 0}, font, kAlignLeft, 0, true, 0);
        return laid.right - laid.left;
    };
    // The layout's margins are the same for both texts.
    const double width = std::round((widthOf(kZeros) - widthOf(kZeros.substr(0, 1))) / double(kZeros.size() - 1));
    return width > 0 ? width : kFallbackZeroCharWidth;
}

// The metrics of a 96-dpi context in the device-independent mode, for a platform that measures
// nothing.
ZoomScale fallbackMetrics()
{
    ZoomScale metrics;
    metrics.horizontalResolution = metrics.verticalResolution = kScreenResolution.x;
    metrics.fixedCharWidth = kFixedCharWidth;
    metrics.fixedCharHeight = kFixedCharHeight;
    metrics.deviceIndependent = true;
    return metrics;
}

}  // namespace

ColumnWidthUnit measureColumnWidthUnit(ITabraDocument& document, std::optional<int32_t> fontIndex)
{
    ColumnWidthUnit unit;
    const core::Font* font = fontIndex ? &document.getFont(static_cast<uint64_t>(*fontIndex)) : nullptr;
    const std::optional<double> known = font ? knownZeroWidth(*font) : std::nullopt;
    if (known) unit.zeroCharWidth = *known;
    try {
        const core::ComPtr<IMeasureContext> context = createInitializedMeasureContext(document.getStyleDesign().get(), kScreenResolution);
        unit.metrics = context->getZoomScale();
        if (font && !known) unit.zeroCharWidth = measuredZeroWidth(*context, *font);
    } catch (const core::Exception&) {
        // No measuring graphics context on this platform.
        unit.metrics = fallbackMetrics();
    }
    return unit;
}

int32_t columnWidthFromCharacters(double width, const ColumnWidthUnit& unit)
{
    if (!(width > 0)) return 0;
    width = std::min(width, kMaxColumnWidthCharacters);
    // Widths count 1/256 of a character, which writers truncate from whole pixels; half a pixel's
    // worth of 256ths (128 / the digit width, whole) brings a written width back to its pixels.
    const double pixels = std::trunc((std::round(width * 256) + std::trunc(128 / unit.zeroCharWidth)) * unit.zeroCharWidth / 256);
    return std::clamp(UnitScale::fromDevice(unit.metrics, static_cast<int32_t>(std::min(pixels, 1e9))), 0, kMaxColumnWidthEighths);
}

}  // namespace tabra::excel
