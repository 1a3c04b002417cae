/*
 * Translates numeric style codes by table lookup or switch, without any state. Codes outside the
 * known ones never fail: they give an empty name, a fallback alignment or no orientation, and the
 * caller decides what to do with that.
 */
#include "import/xls/BiffStyleCodes.h"

#include <array>

#include "model/format/AlignmentCodes.h"

namespace tabra::xls {

namespace {

// The position in the table is the code itself, so entries must not be reordered: code 1 is thin,
// code 6 is double.
constexpr std::array<std::u16string_view, 14> kLineStyles = {
    u"none", u"thin", u"medium", u"dashed", u"dotted", u"thick", u"double", u"hair", u"mediumDashed", u"dashDot",
    u"mediumDashDot", u"dashDotDot", u"mediumDashDotDot", u"slantDashDot"};
constexpr std::array<std::u16string_view, 19> kFillPatterns = {
    u"none", u"solid", u"mediumGray", u"darkGray", u"lightGray", u"darkHorizontal", u"darkVertical",
    u"darkDown", u"darkUp", u"darkGrid", u"darkTrellis", u"lightHorizontal", u"lightVertical", u"lightDown",
    u"lightUp", u"lightGrid", u"lightTrellis", u"gray125", u"gray0625"};
constexpr uint8_t kRotationStacked = 255;
constexpr uint8_t kMostUpward = 90;
// Stacked text, which the document cannot show, stands upright like text turned by 90 degrees.
constexpr uint32_t kStackedOrientation = 900;

}  // namespace

std::u16string_view biffLineStyle(uint32_t code) noexcept { return code < kLineStyles.size() ? kLineStyles[code] : std::u16string_view(); }

std::u16string_view biffFillPattern(uint32_t code) noexcept
{
    return code < kFillPatterns.size() ? kFillPatterns[code] : std::u16string_view();
}

uint32_t biffHorizontalAlignment(uint32_t biff, uint32_t generalAlignment, bool& bySelection) noexcept
{
    // bySelection is only ever set, not cleared, so the caller must start it as false. Codes 0, 5
    // and 7 end in the default.
    switch (biff) {
    case 1: return kAlignLeft;
    case 2: return kAlignCenter;
    case 3: return kAlignRight;
    case 4: return kAlignJustify;
    case 6: bySelection = true; return kAlignCenter;
    default: return generalAlignment;
    }
}

uint32_t biffVerticalAlignment(uint32_t biff) noexcept
{
    switch (biff) {
    case 0: return kAlignTop;
    case 1: return kAlignMiddle;
    default: return kAlignBottom;
    }
}

std::optional<uint32_t> biffTextOrientation(uint8_t rotation) noexcept
{
    // A rotation of 45 gives 450. Both 0 and 91 to 254 fall through to no value.
    if (rotation >= 1 && rotation <= kMostUpward) return uint32_t(rotation) * 10;
    if (rotation == kRotationStacked) return kStackedOrientation;
    return std::nullopt;
}

}  // namespace tabra::xls
