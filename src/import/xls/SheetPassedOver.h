#pragma once
// What of one worksheet has no place in the document because it lies above or left of the sheet's
// anchor (SheetPlacement), tallied while the sheet is finished and told to the caller's warning
// sink (core/Warnings.h) when it is done.
#include <cstdint>
#include <string_view>

namespace tabra::xls {

struct SheetPassedOver {
    uint64_t formatRanges = 0;     // conditional-format ranges wholly outside the grid
    uint64_t cutFormatRanges = 0;  // conditional-format ranges cut at the grid's edge
    uint64_t tables = 0;           // styled tables wholly outside the grid
    uint64_t cutTables = 0;        // styled tables painted only where they lie inside the grid
    uint64_t drawings = 0;         // drawings reaching outside the grid, a group with its members once
    uint64_t notes = 0;            // notes of cells outside the grid

    // One warning for each kind that was passed over; where names the sheet.
    void report(std::u16string_view where) const;
};

}  // namespace tabra::xls
