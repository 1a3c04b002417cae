/*
 * Converts the document's units to millimetres and formats millimetres as length text. The
 * converters return unrounded doubles; rounding happens only in millimetresText.
 */
#include "export/ods/package/OdsLengths.h"

#include <charconv>
#include <cmath>

#include "model/measure/MeasureContext.h"
#include "model/measure/ZoomScale.h"

namespace tabra::ods {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kLayoutUnitsPerInch = 288;
constexpr double kQuarterPointsPerInch = 288;
constexpr double kColumnUnitsPerCharacter = 8;

}  // namespace

std::u16string millimetresText(double millimetres)
{
    // Infinity and NaN would print as "inf" and "nan", which are no lengths.
    if (!std::isfinite(millimetres)) millimetres = 0;
    char buffer[64];
    // A number too long for the buffer makes to_chars fail; the text is then empty and ends up as
    // "0".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, millimetres, std::chars_format::fixed, 3);
    std::string text(buffer, error == std::errc() ? end : buffer);
    // "12.500" is written "12.5", "3.000" "3".
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0') text.pop_back();
        if (!text.empty() && text.back() == '.') text.pop_back();
    }
    // A tiny negative such as -0.0001 rounds to "-0.000" and is trimmed to "-0".
    if (text.empty() || text == "-0") text = "0";
    return std::u16string(text.begin(), text.end()) + u"mm";
}

double layoutUnitsToMillimetres(int64_t units) { return static_cast<double>(units) * kMillimetresPerInch / kLayoutUnitsPerInch; }

double columnUnitsToMillimetres(int64_t units, const ZoomScale& metrics)
{
    // With charWidth 7 at 96 dpi, 64 units are 64 x 7 x 25.4 / (96 x 8), about 14.817 mm.
    if (metrics.charWidth > 0 && metrics.horizontalResolution > 0)
        return static_cast<double>(units) * metrics.charWidth * kMillimetresPerInch /
               (static_cast<double>(metrics.horizontalResolution) * kColumnUnitsPerCharacter);
    const int32_t quarterPoints = metrics.fixedCharWidth > 0 ? metrics.fixedCharWidth : kFixedCharWidth;
    return static_cast<double>(units) * quarterPoints * kMillimetresPerInch / (kQuarterPointsPerInch * kColumnUnitsPerCharacter);
}

}  // namespace tabra::ods
