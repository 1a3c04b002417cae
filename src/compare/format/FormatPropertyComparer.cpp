/*
 * Holds the equality rules for pool values and puts fonts into words for a reader. The equality
 * methods work on resolved values alone and keep no state, so values from different documents can
 * be compared directly. The describe methods take their words from the caller's text source and
 * leave the output untouched when it does not offer IComparisonTextSource.
 */
#include "compare/format/FormatPropertyComparer.h"

#include <cstdlib>
#include <string>

#include "core/Color.h"
#include "core/Font.h"
#include "core/Line.h"
#include "core/Picture.h"
#include "core/TypeDomain.h"
#include "core/Utf.h"

namespace tabra {

namespace {

// The attributes a style font may override and that decide its equality: face name, height,
// weight, italic, underline, strike-out, character set, escapement and scale.
constexpr uint32_t kStyleFontAttributes = 0x2FF;





std::u16string fontText(const core::Font& font, IComparisonTextSource& texts)
{
    switch (font.kind()) {
    case core::kLogicalFont: {
        const core::Y4LogFont& log = font.logFont();
        std::u16string text = font.faceName();
        text += u", ";
        // The sign is dropped and whole division cuts the tenths: a height of -125 gives "12".
        text += core::utf8_to_utf16(std::to_string(std::abs(log.height) / 10));
        if (log.weight == core::kBoldFontWeight) text += u", " + texts.text(62);
        if (log.italic) text += u", " + texts.text(63);
        if (log.underline) text += u", " + texts.text(64);
        if (log.strikeOut) text += u", " + texts.text(65);
        if (font.additionalFlag()) text += u", " + texts.text(10);
        // A scale is named only when it is not the default; one of 80 would add ", 80%".
        if (font.scale() != core::kDefaultFontScale)
            text += u", " + core::utf8_to_utf16(std::to_string(font.scale())) + u"%";
        return text;
    }
    case core::kStyleFont:
        return texts.text(1);
    default:
        return {};
    }
}

}  // namespace

bool FormatPropertyComparer::equalOptionalValue(const std::optional<uint32_t>& first, const std::optional<uint32_t>& second)
{
    // Two absent values are equal, while an absent value differs from every present one, 0
    // included.
    return first == second;
}

bool FormatPropertyComparer::equalColor(const core::Color& first, const core::Color& second)
{
    // The kind goes first, as equal ids of different kinds are not the same colour. Automatic
    // colours are equal whatever their ids.
    if (first.kind() != second.kind()) return false;
    if (first.isAuto()) return true;
    return first.id() == second.id();
}

bool FormatPropertyComparer::equalFont(const core::Font& first, const core::Font& second)
{
    if (first.kind() == core::kStyleFont && second.kind() == core::kStyleFont) {
        if (first.styleItem() != second.styleItem() || first.attributeMask() != second.attributeMask()) return false;
        // Only attributes that the fonts override count. With a mask of 0x3 on both, a difference
        // of 0x4 is ignored: 0x4 & 0x3 is 0.
        return (core::fonts_diff(first, second) & first.attributeMask() & kStyleFontAttributes) == 0;
    }
    return core::fonts_diff(first, second) == 0;
}

void FormatPropertyComparer::describeFont(bool describeFirst, bool describeSecond, const core::Font& first,
                                          const core::Font& second, Description& out, IUnknown* textSource)
{
    auto texts = core::query<IComparisonTextSource>(textSource);
    if (!texts) return;
    out.title = texts->title(1);
    // A side that is not asked for keeps the text it had in out.
    if (describeFirst) out.first = fontText(first, *texts);
    if (describeSecond) out.second = fontText(second, *texts);
}

bool FormatPropertyComparer::equalLine(const core::Y4Line& first, const core::Y4Line& second)
{
    // Two style lines are equal by their style item alone; a style line and a plain one go through
    // the full comparison.
    if (first.valueKind == core::kStyleLine && second.valueKind == core::kStyleLine) return first.styleItem == second.styleItem;
    return first == second;
}

bool FormatPropertyComparer::equalTypeId(const GUID& first, const GUID& second) { return first == second; }

bool FormatPropertyComparer::equalTypePattern(const core::TypeDomainPattern& first, const core::TypeDomainPattern& second)
{
    // Each pattern keeps its types sorted and once each: the same types in any order compare equal.
    return first.types() == second.types();
}

void FormatPropertyComparer::describeTypePattern(const core::TypeDomainPattern&, const core::TypeDomainPattern&,
                                                 Description& out, IUnknown* textSource)
{
    auto texts = core::query<IComparisonTextSource>(textSource);
    if (!texts) return;
    out.title = texts->title(1);
    // Clearing both sides keeps a reused Description from showing the text of an earlier property.
    out.first.clear();
    out.second.clear();
}

bool FormatPropertyComparer::equalPicture(const core::Y4Picture& first, const core::Y4Picture& second) { return first == second; }

}  // namespace tabra
