#pragma once
// The format of a sheet's columns to its right edge: the last column record that reaches past
// column 253 over more than 100 columns stands for all columns without a record of their own,
// and the columns with records keep what it gives from the document's defaults.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/format/CellFormat.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::xls {

struct ColumnRange {
    uint32_t first = 0, last = 0;
};

// Whether the range reaches the sheet's right edge.
bool reachesSheetEnd(const ColumnRange& range) noexcept;
// The index of the last range that reaches the right edge; none when no range does.
std::optional<size_t> lastRangeToEnd(const std::vector<ColumnRange>& ranges);

// The format of the range to the end as the sheet default: its width only when not 0.
CellFormat sheetDefaultFormat(CellFormat columnFormat);

// Sets every property of wanted that format lacks to the document's own default for it, so that
// a column keeps nothing of the sheet default format it does not set itself.
void fillDefaultProperties(CellFormat& format, uint64_t wanted, ITabraDocument& document, std::optional<int32_t> firstFont);

}  // namespace tabra::xls
