/*
 * Turns A1-style text into numbers. parseCellRef cuts a reference at its first digit and gives the
 * front to columnFromLetters and the rest to rowFromDigits, which answer 0 for what they cannot
 * use. parseCellRange and cellRefColumn build on that cut.
 */
#include "import/xlsx/CellReferences.h"

#include "import/xlsx/XlsxLimits.h"

namespace tabra::xlsx {

namespace {

bool isDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

char16_t lower(char16_t c) noexcept { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Leading digits as a one-based row; 0 for none or a row past the grid.
uint32_t rowFromDigits(std::u16string_view digits) noexcept
{
    uint64_t row = 0;
    for (char16_t c : digits) {
        if (!isDigit(c)) break;
        row = row * 10 + static_cast<uint64_t>(c - u'0');
        // Tested after each digit, so a long run of digits returns before the sum can overflow.
        if (row > kMaxSheetRows) return 0;
    }
    return static_cast<uint32_t>(row);
}

}  // namespace

uint32_t columnFromLetters(std::u16string_view letters) noexcept
{
    uint64_t column = 0;
    for (char16_t c : letters) {
        if (c == u'$') continue;
        const char16_t l = lower(c);
        if (l < u'a' || l > u'z') return 0;
        // Letters count from 1, not 0, which keeps "A" and "AA" apart: "XFD" goes 24, 24 * 26 + 6
        // = 630, 630 * 26 + 4 = 16384.
        column = column * 26 + static_cast<uint64_t>(l - u'a' + 1);
        if (column > kMaxSheetColumns) return 0;
    }
    return static_cast<uint32_t>(column);
}

CellPosition parseCellRef(std::u16string_view text) noexcept
{
    size_t digit = 0;
    while (digit < text.size() && !isDigit(text[digit])) ++digit;
    CellPosition position;
    position.column = columnFromLetters(text.substr(0, digit));
    position.row = rowFromDigits(text.substr(digit));
    return position;
}

uint32_t cellRefColumn(std::u16string_view text) noexcept
{
    const CellPosition position = parseCellRef(text);
    // Tells a rejected row from one not written: "G0" ends in a digit and gives 0, "G" gives 7.
    const bool rowWritten = !text.empty() && isDigit(text.back());
    return rowWritten && position.row == 0 ? 0 : position.column;
}

excel::CellRect parseCellRange(std::u16string_view text) noexcept
{
    const size_t colon = text.find(u':');
    const CellPosition first = parseCellRef(text.substr(0, colon));
    const CellPosition second = colon == std::u16string_view::npos ? first : parseCellRef(text.substr(colon + 1));
    // A missing part turns from 0 into -1; the corners stay in written order.
    return excel::CellRect{static_cast<int32_t>(first.column) - 1, static_cast<int32_t>(first.row) - 1,
                           static_cast<int32_t>(second.column) - 1, static_cast<int32_t>(second.row) - 1};
}

}  // namespace tabra::xlsx
