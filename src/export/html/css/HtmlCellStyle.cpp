#include "export/html/css/HtmlCellStyle.h"

#include <compare>
#include <cstring>

#include "core/String.h"

namespace tabra::html {

namespace {

using Style = HtmlCellStyle;

std::strong_ordering compareFont(const core::Font& a, const core::Font& b) noexcept
{
    if (auto c = a.kind() <=> b.kind(); c != 0) return c;
    const core::Y4LogFont& x = a.logFont();
    const core::Y4LogFont& y = b.logFont();
    if (auto c = x.height <=> y.height; c != 0) return c;
    if (auto c = x.width <=> y.width; c != 0) return c;
    if (auto c = x.weight <=> y.weight; c != 0) return c;
    if (auto c = x.italic <=> y.italic; c != 0) return c;
    if (auto c = x.underline <=> y.underline; c != 0) return c;
    if (auto c = x.strikeOut <=> y.strikeOut; c != 0) return c;
    if (auto c = x.orientation <=> y.orientation; c != 0) return c;
    return core::compare(x.faceName(), y.faceName()) <=> 0;
}

std::strong_ordering compareBorder(const core::Y4Border& a, const core::Y4Border& b) noexcept
{
    if (auto c = static_cast<int32_t>(a.type) <=> static_cast<int32_t>(b.type); c != 0) return c;
    if (auto c = a.width <=> b.width; c != 0) return c;
    if (auto c = static_cast<uint32_t>(a.styleItem.number) <=> static_cast<uint32_t>(b.styleItem.number); c != 0)
        return c;
    return std::memcmp(&a.styleClass, &b.styleClass, sizeof(GUID)) <=> 0;
}

// The three-way comparison of the attributes the mask (equal in both) sets, in the order that
// decides.
std::strong_ordering compareAttributes(const Style& a, const Style& b) noexcept
{
    const auto when = [&](Style::Attribute bit) { return a.has(bit); };
    std::strong_ordering c = std::strong_ordering::equal;
    const auto step = [&](Style::Attribute bit, auto&& compare) {
        if (c == 0 && when(bit)) c = compare();
        return c == 0;
    };
    step(Style::kTextColor, [&] { return a.textColor <=> b.textColor; });
    step(Style::kBackColor, [&] { return a.backColor <=> b.backColor; });
    step(Style::kBorderColor, [&] { return a.borderColor <=> b.borderColor; });
    step(Style::kHorizontalAlignment, [&] { return a.horizontalAlignment <=> b.horizontalAlignment; });
    step(Style::kVerticalAlignment, [&] { return a.verticalAlignment <=> b.verticalAlignment; });
    step(Style::kTextPlacement, [&] { return a.textPlacement <=> b.textPlacement; });
    step(Style::kWidth, [&] { return a.width <=> b.width; });
    step(Style::kHeight, [&] { return a.height <=> b.height; });
    step(Style::kPaddingLeft, [&] { return a.paddingLeft <=> b.paddingLeft; });
    step(Style::kPaddingTop, [&] { return a.paddingTop <=> b.paddingTop; });
    step(Style::kPaddingRight, [&] { return a.paddingRight <=> b.paddingRight; });
    step(Style::kFont, [&] { return compareFont(a.font, b.font); });
    step(Style::kLeftBorder, [&] { return compareBorder(a.leftBorder, b.leftBorder); });
    step(Style::kTopBorder, [&] { return compareBorder(a.topBorder, b.topBorder); });
    step(Style::kRightBorder, [&] { return compareBorder(a.rightBorder, b.rightBorder); });
    step(Style::kBottomBorder, [&] { return compareBorder(a.bottomBorder, b.bottomBorder); });
    step(Style::kPattern, [&] { return a.pattern <=> b.pattern; });
    step(Style::kPatternColor, [&] { return a.patternColor <=> b.patternColor; });
    step(Style::kLeftBorderColor, [&] { return a.leftBorderColor <=> b.leftBorderColor; });
    step(Style::kTopBorderColor, [&] { return a.topBorderColor <=> b.topBorderColor; });
    step(Style::kRightBorderColor, [&] { return a.rightBorderColor <=> b.rightBorderColor; });
    step(Style::kBottomBorderColor, [&] { return a.bottomBorderColor <=> b.bottomBorderColor; });
    return c;
}

}  // namespace

bool lessCellStyle(const HtmlCellStyle& a, const HtmlCellStyle& b) noexcept
{
    if (a.mask != b.mask) return a.mask < b.mask;
    if (auto c = compareAttributes(a, b); c != 0) return c < 0;
    return core::compare(a.selectorPrefix, b.selectorPrefix) < 0;
}

}  // namespace tabra::html
