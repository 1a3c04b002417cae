/*
 * Builds reference texts from zero-based rows and columns by appending to a string. Column letters
 * and row numbers each have one helper that adds the 1, and the relative and absolute forms are
 * put together from these. The absolute forms start with the quoted sheet name.
 */
#include "export/excel/xlsx/XlsxCellReference.h"


namespace tabra::xlsx {

namespace {

void appendNumber(std::u16string& out, uint64_t value)
{
    // Twenty digits hold the largest 64-bit value. They are produced from the last to the first
    // and appended in reverse.
    char16_t digits[20];
    size_t count = 0;
    do {
        digits[count++] = static_cast<char16_t>(u'0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) out.push_back(digits[--count]);
}

std::u16string quotedSheet(const std::u16string& sheet)
{
    std::u16string out(1, u'\'');
    for (const char16_t c : sheet) {
        out.push_back(c);
        // A quote inside the name is written twice, so that it does not end the quoted part: It's
        // becomes 'It''s'!.
        if (c == u'\'') out.push_back(c);
    }
    out += u"'!";
    return out;
}

}  // namespace

void appendColumnLetters(std::u16string& out, uint32_t column)
{
    char16_t letters[8];
    size_t count = 0;
    // Widened before adding 1, so the largest 32-bit column does not wrap to 0 and yield no
    // letters.
    uint64_t number = uint64_t{column} + 1;
    while (number > 0) {
        // There is no zero digit, hence the 1 taken off before each division. Column 27 is number
        // 28: 27 % 26 gives B, 27 / 26 leaves 1, which gives A, and the reversed letters read AB.
        letters[count++] = static_cast<char16_t>(u'A' + (number - 1) % 26);
        number = (number - 1) / 26;
    }
    while (count > 0) out.push_back(letters[--count]);
}

void appendCellReference(std::u16string& out, uint32_t row, uint32_t column)
{
    appendColumnLetters(out, column);
    appendNumber(out, uint64_t{row} + 1);
}

std::u16string cellReference(uint32_t row, uint32_t column)
{
    std::u16string out;
    appendCellReference(out, row, column);
    return out;
}

std::u16string areaReference(const XlsGridArea& area)
{
    std::u16string out = cellReference(area.firstRow, area.firstColumn);
    // Both corners are inclusive, so equal first and last values mean a single cell.
    if (area.lastRow != area.firstRow || area.lastColumn != area.firstColumn) {
        out.push_back(u':');
        appendCellReference(out, area.lastRow, area.lastColumn);
    }
    return out;
}

std::u16string absoluteAreaReference(const std::u16string& sheet, const XlsGridArea& area)
{
    std::u16string out = quotedSheet(sheet);
    out.push_back(u'$');
    appendColumnLetters(out, area.firstColumn);
    out.push_back(u'$');
    appendNumber(out, uint64_t{area.firstRow} + 1);
    if (area.lastRow == area.firstRow && area.lastColumn == area.firstColumn) return out;
    out += u":$";
    appendColumnLetters(out, area.lastColumn);
    out.push_back(u'$');
    appendNumber(out, uint64_t{area.lastRow} + 1);
    return out;
}

std::u16string absoluteRowsReference(const std::u16string& sheet, uint32_t firstRow, uint32_t lastRow)
{
    std::u16string out = quotedSheet(sheet);
    out.push_back(u'$');
    appendNumber(out, uint64_t{firstRow} + 1);
    // The colon is written even for a single row: row 0 alone gives $1:$1.
    out += u":$";
    appendNumber(out, uint64_t{lastRow} + 1);
    return out;
}

std::u16string absoluteColumnsReference(const std::u16string& sheet, uint32_t firstColumn, uint32_t lastColumn)
{
    std::u16string out = quotedSheet(sheet);
    out.push_back(u'$');
    appendColumnLetters(out, firstColumn);
    out += u":$";
    appendColumnLetters(out, lastColumn);
    return out;
}

}  // namespace tabra::xlsx
