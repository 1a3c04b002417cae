#include "import/xls/BiffStyleCodes.h"

#include <array>

namespace tabra::xls {

namespace {

constexpr std::array<std::u16string_view, 14> kLineStyles = {
    u"none", u"thin", u"medium", u"dashed", u"dotted", u"thick", u"double", u"hair", u"mediumDashed", u"dashDot",
    u"mediumDashDot", u"dashDotDot", u"mediumDashDotDot", u"slantDashDot"};
constexpr std::array<std::u16string_view, 19> kFillPatterns = {
    u"none", u"solid", u"mediumGray", u"darkGray", u"lightGray", u"darkHorizontal", u"darkVertical",
    u"darkDown", u"darkUp", u"darkGrid", u"darkTrellis", u"lightHorizontal", u"lightVertical", u"lightDown",
    u"lightUp", u"lightGrid", u"lightTrellis", u"gray125", u"gray0625"};

}  // namespace

std::u16string_view biffLineStyle(uint32_t code) noexcept { return code < kLineStyles.size() ? kLineStyles[code] : std::u16string_view(); }

std::u16string_view biffFillPattern(uint32_t code) noexcept
{
    return code < kFillPatterns.size() ? kFillPatterns[code] : std::u16string_view();
}

}  // namespace tabra::xls
