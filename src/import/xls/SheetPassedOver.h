#pragma once
// What of one worksheet the document does not get as the file gives it: what lies outside the
// document's grid (past the sheet's last column, or above or left of the sheet's anchor,
// SheetPlacement), what is cut to fit, and the records the import cannot make sense of. Tallied
// while the sheet is read and finished, and told to the caller's warning sink (core/Warnings.h),
// one line per kind, when it is done.
#include <cstdint>
#include <string_view>

namespace tabra::xls {

struct SheetPassedOver {
    uint64_t cells = 0;            // cells outside the grid
    uint64_t columns = 0;          // column ranges outside the grid or backwards
    uint64_t merges = 0;           // merged areas outside the grid or backwards
    uint64_t cutMerges = 0;        // merged areas taller than one may span, cut to that size
    uint64_t breaks = 0;           // page breaks outside the grid or outside the sheet's rows and columns
    uint64_t strayValues = 0;      // values of a multiple-cell record past its last column
    uint64_t missingStrings = 0;   // cells naming a shared string the workbook lacks, left empty
    uint64_t unknownResults = 0;   // formula cells whose cached result is of no known kind
    uint64_t nonFinite = 0;        // cells of a number that is not finite, left blank
    uint64_t formatRanges = 0;     // conditional-format ranges wholly outside the grid
    uint64_t cutFormatRanges = 0;  // conditional-format ranges cut at the grid's edge
    uint64_t formatParts = 0;      // conditional-format ranges, rules and blocks past the most a sheet keeps
    uint64_t loneRules = 0;        // conditional-format rules before any block of ranges
    uint64_t tables = 0;           // styled tables wholly outside the grid or backwards
    uint64_t cutTables = 0;        // styled tables painted only where they lie inside the grid
    uint64_t unpaintedTables = 0;  // styled tables past the most a sheet keeps or paints
    uint64_t drawings = 0;         // drawings reaching outside the grid, a group with its members once
    uint64_t notes = 0;            // notes of cells outside the grid

    // One warning for each kind that was passed over; where names the sheet.
    void report(std::u16string_view where) const;
};

}  // namespace tabra::xls
