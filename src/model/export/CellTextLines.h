#pragma once
// A cell's text as the spreadsheet writers put it into a cell: tabs turned into spaces, line ends
// made line feeds, and the number of its lines.
#include <cstdint>
#include <string>
#include <string_view>

namespace tabra {

struct CellTextLines {
    uint32_t lineCount = 1;
    std::u16string text;
};

// The text with tabs expanded to the next multiple of 4 columns and CR, LF and CR LF made one LF
// each (expandTabs); the line count is 1 + the number of those LFs, and one LF at the end is
// removed without lowering the count.
CellTextLines expandTabsAndCountLines(std::u16string_view text);
// The same in place, answering the line count; a text without tabs and line ends is left as it is.
uint32_t expandTabsAndCountLinesInPlace(std::u16string& text);

}  // namespace tabra
