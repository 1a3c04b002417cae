/*
 * Builds relative and absolute cell addresses from zero-based grid positions, both through the
 * same quoting and column lettering. A negative row or column counts as the first one.
 */
#include "export/ods/shapes/GridCellAddress.h"

#include <algorithm>

#include "core/String.h"
#include "export/ods/sheet/SheetData.h"

namespace tabra::ods {

namespace {

bool isPlainName(const std::u16string& name)
{
    // An empty name isn't plain, so it comes out as a pair of quotes; letters outside ASCII also
    // force quoting.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_';
    });
}

std::u16string quotedName(const std::u16string& name)
{
    if (isPlainName(name)) return name;
    std::u16string quoted = u"'";
    for (const char16_t c : name) {
        // An apostrophe inside the quotes is doubled: Bob's becomes 'Bob''s'.
        if (c == u'\'') quoted += u'\'';
        quoted += c;
    }
    return quoted + u"'";
}

// Bijective base 26 over the sheet's letters: 0 A, 25 Z, 26 AA.
std::u16string columnName(const SheetData& sheet, int64_t column)
{
    const auto base = static_cast<int64_t>(sheet.columnLetters.size());
    std::u16string name;
    // Without letters there is no base to divide by.
    if (base == 0) return name;
    // Column 27 with 26 letters: n = 28 gives B, then n = 1 puts A before it, so AB.
    for (int64_t n = std::max<int64_t>(column, 0) + 1; n > 0; n = (n - 1) / base)
        name.insert(0, sheet.columnLetters[static_cast<size_t>((n - 1) % base)]);
    return name;
}

}  // namespace

std::u16string gridCellAddress(const SheetData& sheet, int32_t row, int32_t column)
{
    // Widened before adding 1, so the largest int32_t row doesn't overflow.
    return quotedName(sheet.name) + u"." + columnName(sheet, column) + core::string_ito(int64_t{std::max(row, 0)} + 1);
}

}  // namespace tabra::ods

namespace tabra::ods {

std::u16string absoluteGridCellAddress(const SheetData& sheet, int64_t row, int64_t column)
{
    return u"$" + quotedName(sheet.name) + u".$" + columnName(sheet, column) + u"$" + core::string_ito(std::max<int64_t>(row, 0) + 1);
}

}  // namespace tabra::ods
