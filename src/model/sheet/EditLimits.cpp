/*
 * Range and count checks that edits run before they change anything. Indexes, sizes and counts are
 * compared as numbers, and a value outside its limits raises core::IllegalArgumentException with a
 * message that gives the offending value and the bound; a value inside passes silently. The checks
 * read and change no document state, so a caller may run them in any order, but must do so before
 * its first change.
 */
#include "model/sheet/EditLimits.h"

#include <string>

#include "core/Exception.h"
#include "core/Utf.h"

namespace tabra {

namespace {

std::u16string number(int64_t value)
{
    return core::utf8_to_utf16(std::to_string(value));
}

void checkIndex(const char16_t* what, int32_t value, int32_t maximum)
{
    // Both ends are allowed. Row -1 fails with the text "row -1 is outside 0..2147483646", where
    // what serves as the argument name and as the first word.
    if (value >= 0 && value <= maximum) return;
    throw core::IllegalArgumentException(what, u"tabra", u"SheetDocument",
                                         std::u16string(what) + u" " + number(value) + u" is outside 0.." + number(maximum));
}

}  // namespace

bool isCellPosition(int32_t row, int32_t column) noexcept
{
    return row >= 0 && row <= kMaxCellRow && column >= 0 && column <= kMaxCellColumn;
}

void checkCellPosition(int32_t row, int32_t column)
{
    checkIndex(u"row", row, kMaxCellRow);
    checkIndex(u"column", column, kMaxCellColumn);
}

void checkLinesPerEdit(int64_t count, const char16_t* what)
{
    if (count <= kMaxLinesPerEdit) return;
    throw core::IllegalArgumentException(what, u"tabra", u"SheetDocument",
                                         number(count) + u" " + what + u" in one edit exceed the limit of " +
                                             number(kMaxLinesPerEdit));
}

void checkLinesToCreate(int64_t first, int64_t last, int32_t maximum, const char16_t* line, const char16_t* lines)
{
    checkSizeValue(line, first, 0, maximum);
    checkSizeValue(line, last, 0, maximum);
    checkLinesPerEdit(last - first + 1, lines);
}

void checkCellsPerEdit(int64_t count)
{
    if (count <= kMaxCellsPerEdit) return;
    throw core::IllegalArgumentException(u"area", u"tabra", u"SheetDocument",
                                         number(count) + u" cells in one edit exceed the limit of " + number(kMaxCellsPerEdit));
}

void checkSizeValue(const char16_t* argument, int64_t value, int64_t minimum, int64_t maximum)
{
    if (value >= minimum && value <= maximum) return;
    throw core::IllegalArgumentException(argument, u"tabra", u"SheetDocument",
                                         std::u16string(argument) + u" " + number(value) + u" is outside " + number(minimum) +
                                             u".." + number(maximum));
}

}  // namespace tabra
