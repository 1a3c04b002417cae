/*
 * Merges fonts by building a new pooled font, and copies the remaining listed properties one by
 * one under a shared test of override and presence. The font step ignores override.
 */
#include "model/excel/CellFormatMerge.h"

#include <algorithm>

#include "core/Font.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

void mergeCellFormat(CellFormat& destination, const CellFormat& source, bool override, ITabraDocument& document)
{
    // A copy is changed, which leaves the destination's pooled font as it is; a format without a
    // font starts from pool entry 0.
    core::Y4LogFont merged = document.getFont(destination.propertyOr(kPropFont, 0)).logFont();
    const core::Y4LogFont& sourceFont = document.getFont(source.propertyOr(kPropFont, 0)).logFont();
    // Taking the maximum lets the source add a style but not remove one: weights 400 and 700 give
    // 700 whichever side has which.
    merged.weight = std::max(merged.weight, sourceFont.weight);
    merged.italic = std::max(merged.italic, sourceFont.italic);
    merged.underline = std::max(merged.underline, sourceFont.underline);
    merged.strikeOut = std::max(merged.strikeOut, sourceFont.strikeOut);
    core::Font font;
    font.logFont() = merged;
    destination.setProperty(kPropFont, static_cast<uint32_t>(document.addFont(font)));

    auto takes = [&](int n) { return override || !destination.hasProperty(n); };
    auto mergePresent = [&](int n) {
        if (takes(n) && source.hasProperty(n)) destination.setProperty(n, source.propertyOr(n, 0));
    };
    auto mergeBorder = [&](int n) {
        // A border the source does not have is no line of pool entry 0.
        if (!takes(n) || !source.hasProperty(n)) return;
        const uint32_t line = source.propertyOr(n, 0);
        // A source border of line type 0 does not erase the destination's border, even with
        // override set.
        if (document.getLine(static_cast<int32_t>(line)).type != 0) destination.setProperty(n, line);
    };
    mergePresent(kPropTextColor);
    mergeBorder(kPropTopBorder);
    mergeBorder(kPropBottomBorder);
    mergeBorder(kPropLeftBorder);
    mergeBorder(kPropRightBorder);
    mergePresent(kPropBorderColor);
    mergePresent(kPropPattern);
    mergePresent(kPropPatternColor);
    mergePresent(kPropBackColor);
}

}  // namespace tabra
