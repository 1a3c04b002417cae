/*
 * Normalizes a cell's text for export and counts its lines in one go. The counting relies on
 * expandTabs having turned each line end into a single LF.
 */
#include "model/export/CellTextLines.h"

#include <algorithm>

#include "model/measure/TextLayout.h"

namespace tabra {

CellTextLines expandTabsAndCountLines(std::u16string_view text)
{
    CellTextLines result;
    expandTabs(text, result.text);
    // Must come before the last LF is removed: "a\nb\n" counts 1 + 2 = 3 lines and becomes "a\nb".
    result.lineCount += static_cast<uint32_t>(std::count(result.text.begin(), result.text.end(), u'\n'));
    if (!result.text.empty() && result.text.back() == u'\n') result.text.pop_back();
    return result;
}

uint32_t expandTabsAndCountLinesInPlace(std::u16string& text)
{
    const auto breaksOrTab = [](char16_t unit) { return unit == u'\t' || unit == u'\r' || unit == u'\n'; };
    // Spares the common plain text a rebuild; it is one line by definition.
    if (std::none_of(text.begin(), text.end(), breaksOrTab)) return 1;
    CellTextLines lines = expandTabsAndCountLines(text);
    text = std::move(lines.text);
    return lines.lineCount;
}

}  // namespace tabra
