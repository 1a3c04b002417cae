/*
 * Builds the font part of a CSS rule as one string: family and size first, formatted by layout
 * mode, then style, decoration and weight from the log font. Style is written in both cases, while
 * decoration and weight appear only when they apply.
 */
#include "export/html/css/FontCss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/String.h"
#include "export/html/writer/HtmlEscaping.h"

namespace tabra::html {

namespace {

// The family and size part is cut to this many characters.
constexpr size_t kFamilyAndSizeLimit = 512;
// Compared with a strict greater-than, so weight 500 writes no weight and 600 becomes bold.
constexpr int32_t kBoldAbove = 500;
constexpr double kLargestPoints = 1e9;

// Whole points, rounded down; a size no font has is held to a plain number.
int64_t wholePoints(double points) noexcept
{
    if (std::isnan(points)) return 0;
    // Clamped before the cast, since converting a double outside the 64-bit range is undefined. A
    // size of 10.8 gives 10 here, where the layered layouts write 10.8pt.
    return static_cast<int64_t>(std::clamp(std::floor(points), -kLargestPoints, kLargestPoints));
}

}  // namespace

std::u16string fontFamilyCss(const CssContext& context, const std::u16string& face)
{
    if (context.rightToLeft && core::compare_nocase(face, u"Arial") == 0) return u"'Almarai', Arial, sans-serif";
    return quotedCssFontFamily(face);
}

std::u16string fontCss(const CssContext& context, const core::Font& font, double points)
{
    const std::u16string family = fontFamilyCss(context, font.faceName());
    std::u16string out =
        context.layered()
            ? core::string_nprintf(kFamilyAndSizeLimit, "font-family: %s; font-size: %.1fpt; ", family, points)
            : core::string_nprintf(kFamilyAndSizeLimit, "font-family: %s; font-size: %dpt; ", family,
                                   wholePoints(points));
    const core::Y4LogFont& logFont = font.logFont();
    out += logFont.italic ? u"font-style: italic; " : u"font-style: normal; ";
    if (logFont.underline || logFont.strikeOut) {
        out += u"text-decoration: ";
        if (logFont.underline) out += u"underline ";
        if (logFont.strikeOut) out += u"line-through";
        out += u"; ";
    }
    if (logFont.weight > kBoldAbove) out += u"font-weight: bold; ";
    return out;
}

}  // namespace tabra::html
