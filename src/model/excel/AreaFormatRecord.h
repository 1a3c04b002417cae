#pragma once
// The table-style elements of one table as records that say which part of the table they paint
// and with which cell format, in the order they are painted.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "model/format/CellFormat.h"

namespace tabra {

// Painted in this order, a later kind over an earlier one.
enum class AreaFormatKind : int32_t {
    WholeTable = 0,
    ColumnStripe = 1,     // argument 1 first, 2 second stripe
    RowStripe = 2,        // argument 1 first, 2 second stripe
    FirstLastColumn = 3,  // argument 1 first, 2 last column
    HeaderTotalRow = 4,   // argument 1 header row, 2 total row
    CornerCell = 5,       // argument 0 first total, 1 last total, 2 first header, 3 last header cell
};

struct AreaFormatRecord {
    AreaFormatKind kind = AreaFormatKind::WholeTable;
    uint32_t argument = 0;
    uint32_t formatIndex = 0;  // the index of format in the document's format pool
    CellFormat format;

    static AreaFormatRecord makeColumnStripe(uint32_t argument) { return {AreaFormatKind::ColumnStripe, argument}; }
    static AreaFormatRecord makeRowStripe(uint32_t argument) { return {AreaFormatKind::RowStripe, argument}; }
    static AreaFormatRecord makeFirstLastColumn(uint32_t argument) { return {AreaFormatKind::FirstLastColumn, argument}; }
    static AreaFormatRecord makeHeaderTotalRow(uint32_t argument) { return {AreaFormatKind::HeaderTotalRow, argument}; }
    static AreaFormatRecord makeCornerCell(uint32_t argument) { return {AreaFormatKind::CornerCell, argument}; }
};

// The record of a table-style element type ("wholeTable", "secondRowStripe", "lastHeaderCell");
// none for other names.
std::optional<AreaFormatRecord> areaFormatRecordForElement(std::u16string_view elementType);

// Orders by kind.
inline bool recordIndexLess(const AreaFormatRecord& a, const AreaFormatRecord& b)
{
    return static_cast<int32_t>(a.kind) < static_cast<int32_t>(b.kind);
}

// Sorts the records into painting order; records of one kind keep the order they were given in.
void sortAreaFormatRecords(std::vector<AreaFormatRecord>& records);

}  // namespace tabra
