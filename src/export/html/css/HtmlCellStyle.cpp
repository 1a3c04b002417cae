/*
 * Decides when two look records are one style, and sorts and hashes them to match. A record's mask
 * says which attributes count, so values left in fields whose bit is clear affect neither the
 * order nor the hash. The equality, the order and the hash have to cover the same fields: one that
 * is hashed but not compared would give equal records different hashes. The selector prefix has no
 * mask bit and takes part in all three.
 */
#include "export/html/css/HtmlCellStyle.h"

#include <compare>
#include <cstring>
#include <functional>
#include <string>

#include "core/String.h"

namespace tabra::html {

namespace {

using Style = HtmlCellStyle;

// Returns at the first field that differs, with the face name last, so the string comparison runs
// only for fonts that agree in everything else compared here.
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

// The style class is ordered by its raw bytes, which need not match the order of its printed form;
// any fixed order will do, as long as equal classes compare equal.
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
    // The comparison comes in as a lambda so that it runs only while all earlier steps were equal
    // and the bit is set; the first difference then stands. If two records set text colour and
    // width, share the colour and have widths 80 and 100, the width step yields less and the later
    // steps do nothing. Asking only a for the bit is enough because both callers have already
    // found the masks equal.
    const auto step = [&](Style::Attribute bit, auto&& compare) {
        if (c == 0 && when(bit)) c = compare();
        return c == 0;
    };
    // The sequence of these lines, not the numbers of the bits, decides which difference wins.
    // Moving a line changes how lessCellStyle sorts, but not which records are equal.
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

// Folds values into a hash, in the manner of boost's hash_combine.
class HashMix {
public:
    // Negative integers are sign-extended by the cast, so -1 mixes as 64 set bits whatever the
    // width of its type.
    template <class T>
    void add(const T& value) noexcept
    {
        add64(static_cast<uint64_t>(value));
    }
    // The running hash feeds into each step, so the result depends on the order of the calls, and
    // a zero still counts: the first value added to a new mix, if 0, leaves the constant and not
    // 0.
    void add64(uint64_t value) noexcept { hash_ ^= value + 0x9E3779B97F4A7C15ull + (hash_ << 6) + (hash_ >> 2); }
    size_t value() const noexcept { return static_cast<size_t>(hash_); }

private:
    uint64_t hash_ = 0;
};

// Mixes the fields compareFont reads and no others; a log-font field added here alone would split
// fonts that compare equal.
void mixFont(HashMix& mix, const core::Font& font) noexcept
{
    const core::Y4LogFont& f = font.logFont();
    mix.add(static_cast<int64_t>(font.kind()));
    mix.add(f.height);
    mix.add(f.width);
    mix.add(f.weight);
    mix.add(f.italic);
    mix.add(f.underline);
    mix.add(f.strikeOut);
    mix.add(f.orientation);
    mix.add64(std::hash<std::u16string>{}(f.faceName()));
}

void mixBorder(HashMix& mix, const core::Y4Border& border) noexcept
{
    mix.add(static_cast<int32_t>(border.type));
    mix.add(border.width);
    mix.add(static_cast<uint32_t>(border.styleItem.number));
    uint64_t halves[2];
    // The assertion stops the build if a GUID does not fill the two halves exactly; memcpy reads
    // its bytes without an aliasing cast. These are the same bytes compareBorder compares.
    static_assert(sizeof halves == sizeof(GUID));
    std::memcpy(halves, &border.styleClass, sizeof halves);
    mix.add64(halves[0]);
    mix.add64(halves[1]);
}

}  // namespace

size_t hashCellStyle(const HtmlCellStyle& a) noexcept
{
    HashMix mix;
    mix.add(a.mask);
    const auto color = [&](Style::Attribute bit, const core::Color& value) {
        // The value is skipped when its bit is clear, as compareAttributes skips it; mixing a
        // leftover colour would make equal styles hash apart.
        if (a.has(bit)) mix.add64(value.hash());
    };
    const auto number = [&](Style::Attribute bit, int64_t value) {
        if (a.has(bit)) mix.add(value);
    };
    const auto border = [&](Style::Attribute bit, const core::Y4Border& value) {
        if (a.has(bit)) mixBorder(mix, value);
    };
    color(Style::kTextColor, a.textColor);
    color(Style::kBackColor, a.backColor);
    color(Style::kBorderColor, a.borderColor);
    number(Style::kHorizontalAlignment, a.horizontalAlignment);
    number(Style::kVerticalAlignment, a.verticalAlignment);
    number(Style::kTextPlacement, a.textPlacement);
    number(Style::kWidth, a.width);
    number(Style::kHeight, a.height);
    number(Style::kPaddingLeft, a.paddingLeft);
    number(Style::kPaddingTop, a.paddingTop);
    number(Style::kPaddingRight, a.paddingRight);
    if (a.has(Style::kFont)) mixFont(mix, a.font);
    border(Style::kLeftBorder, a.leftBorder);
    border(Style::kTopBorder, a.topBorder);
    border(Style::kRightBorder, a.rightBorder);
    border(Style::kBottomBorder, a.bottomBorder);
    number(Style::kPattern, a.pattern);
    color(Style::kPatternColor, a.patternColor);
    color(Style::kLeftBorderColor, a.leftBorderColor);
    color(Style::kTopBorderColor, a.topBorderColor);
    color(Style::kRightBorderColor, a.rightBorderColor);
    color(Style::kBottomBorderColor, a.bottomBorderColor);
    mix.add64(std::hash<std::u16string>{}(a.selectorPrefix));
    return mix.value();
}

bool sameCellStyle(const HtmlCellStyle& a, const HtmlCellStyle& b) noexcept
{
    // The mask test has to come before compareAttributes, which relies on equal masks.
    return a.mask == b.mask && a.selectorPrefix == b.selectorPrefix && compareAttributes(a, b) == 0;
}

bool lessCellStyle(const HtmlCellStyle& a, const HtmlCellStyle& b) noexcept
{
    // Masks are ordered as plain numbers before any value is looked at: a record that sets only
    // kTextColor (mask 2) sorts before one that sets only kBackColor (mask 4), whatever their
    // colours.
    if (a.mask != b.mask) return a.mask < b.mask;
    if (auto c = compareAttributes(a, b); c != 0) return c < 0;
    return core::compare(a.selectorPrefix, b.selectorPrefix) < 0;
}

}  // namespace tabra::html
