#pragma once
// The tables of a worksheet, imported as formatting: each table's style (the workbook's own, else
// the component's preset of that name) painted over the table's cells, where the cells' own
// properties win. Names, columns and filters of tables are not imported.
#include <cstdint>
#include <string_view>

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::xlsx {

struct WorkbookContext;
struct SheetOutcome;

// The most cells the tables of one sheet cover together; a table that would go beyond is cut to
// the sheet's cells, and left out when it is still too large.
inline constexpr uint64_t kMaxSheetTableCells = 1'000'000;

// On the start of a worksheet's "tableParts": paints each table a "tablePart" names through the
// relationships of sheetPart, at document rows from rowOffset; the sheet's extent in outcome grows
// to cover them. A table whose part is missing or whose range is no range is left out.
void importTables(excel::XmlPartReader& part, const WorkbookContext& workbook, std::u16string_view sheetPart, int32_t rowOffset,
                  SheetOutcome& outcome);

}  // namespace tabra::xlsx
