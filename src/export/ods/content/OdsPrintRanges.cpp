/*
 * Maps areas of a document onto the grid of the written table, and expresses them as a print range
 * or as named ranges. gridRangeOf does the mapping for both and gives nothing when an area has no
 * place in the grid, in which case the print range is empty and the named area is left out. Names
 * are adjusted to a valid form and made unique across all the sheets, since they share one list in
 * the body.
 */
#include "export/ods/content/OdsPrintRanges.h"

#include <algorithm>

#include "core/String.h"
#include "export/ods/content/OdsTableWriter.h"
#include "export/ods/exporter/XmlElementScope.h"
#include "export/ods/grid/SheetGridBuilder.h"
#include "export/ods/shapes/GridCellAddress.h"
#include "export/ods/sheet/SheetData.h"
#include "model/area/AreaRef.h"
#include "model/area/NamedAreas.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::ods {

namespace {

// Every character beyond ASCII counts as a letter, so names in other scripts keep their spelling.
bool isLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c > 0x7F; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// "A1" to "XFD1048576" and "R1C1"-like names, letter case aside; also a bare "R" or "C" with
// digits, which reads as a row or a column.
bool readsAsCellReference(std::u16string_view name)
{
    const std::u16string upper = core::to_upper(name);
    size_t i = 0;
    while (i < upper.size() && upper[i] >= u'A' && upper[i] <= u'Z') ++i;
    const size_t letters = i;
    while (i < upper.size() && isDigit(upper[i])) ++i;
    // One to three letters followed by digits, with no check against the largest row or column:
    // "TAX2024" counts as a reference, "TOTAL1" with its five letters does not.
    if (letters >= 1 && letters <= 3 && i > letters && i == upper.size()) return true;
    // R1C1, R1, C1, RC.
    size_t j = 0;
    // Both halves are optional, and so are their digits, but the whole name has to be used up:
    // "RC" and "R1" match, "RATE" stops at the "A".
    if (j < upper.size() && upper[j] == u'R') {
        ++j;
        while (j < upper.size() && isDigit(upper[j])) ++j;
    }
    if (j < upper.size() && upper[j] == u'C') {
        ++j;
        while (j < upper.size() && isDigit(upper[j])) ++j;
    }
    return j == upper.size() && j > 0;
}

}  // namespace

std::optional<GridRange> gridRangeOf(const SheetData& sheet, const AreaRef& area)
{
    const int64_t columns = tableColumnCount(sheet);
    const int64_t rows = std::max<int64_t>(tableRowCount(sheet), 1);
    const core::Rect bounds = area.normalizedRect();
    // Starts as the whole grid, so an area of rows keeps all columns and an area of columns keeps
    // all rows.
    GridRange range{0, 0, rows - 1, columns - 1};
    const auto rowsOf = [&] {
        range.firstRow = firstGridRow(sheet.grid, std::max(bounds.top, 0));
        // The end is found from where the next document row starts: if the last row starts at grid
        // row 5 and the one after it at 8, the range ends at 7.
        range.lastRow = firstGridRow(sheet.grid, std::max(bounds.bottom, 0) + 1) - 1;
    };
    const auto columnsOf = [&] {
        // Grid columns are looked up for a particular row, here the top row of the area, with a
        // negative one taken as 0.
        const int32_t row = std::max(bounds.top, 0);
        range.firstColumn = firstGridColumn(sheet.grid, row, std::max(bounds.left, 0));
        range.lastColumn = firstGridColumn(sheet.grid, row, std::max(bounds.right, 0) + 1) - 1;
    };
    switch (area.kind()) {
    case AreaKind::Rows: rowsOf(); break;
    case AreaKind::Columns: columnsOf(); break;
    case AreaKind::Rectangle:
        rowsOf();
        columnsOf();
        break;
    // An area of the whole table gets no range.
    case AreaKind::Table: return std::nullopt;
    }
    // This has to come before the clamps: std::clamp needs its lower bound, the first row or
    // column, not to exceed the upper one.
    if (range.firstRow >= rows || range.firstColumn >= columns) return std::nullopt;
    range.lastRow = std::clamp(range.lastRow, range.firstRow, rows - 1);
    range.lastColumn = std::clamp(range.lastColumn, range.firstColumn, columns - 1);
    return range;
}

std::u16string rangeAddress(const SheetData& sheet, const GridRange& range)
{
    return absoluteGridCellAddress(sheet, range.firstRow, range.firstColumn) + u":" +
           absoluteGridCellAddress(sheet, range.lastRow, range.lastColumn);
}

std::u16string printRangeOf(const SheetData& sheet)
{
    AreaRef area;
    sheet.document->getPrintArea(area);
    // When the area gives no range the result is an empty string.
    const std::optional<GridRange> range = gridRangeOf(sheet, area);
    return range ? rangeAddress(sheet, *range) : std::u16string();
}

std::u16string namedRangeName(std::u16string_view name, std::vector<std::u16string>& taken)
{
    std::u16string valid(name);
    // Unfit characters become "_": "Net sales" turns into "Net_sales".
    for (char16_t& c : valid)
        if (!isLetter(c) && !isDigit(c) && c != u'_' && c != u'.') c = u'_';
    // Tested after the replacement, on the name as it would be written. "2024" becomes "_2024" and
    // "A1" becomes "_A1"; the underscore in front also stops it from reading as a reference.
    if (valid.empty() || !(isLetter(valid.front()) || valid.front() == u'_') || readsAsCellReference(valid)) valid.insert(0, 1, u'_');
    const auto isTaken = [&](const std::u16string& candidate) {
        // Letter case is ignored, so "Total" and "TOTAL" count as the same name.
        return std::any_of(taken.begin(), taken.end(), [&](const std::u16string& used) { return core::equals_nocase(used, candidate); });
    };
    std::u16string unique = valid;
    // The numbering starts at 2 and goes on until a name is free: a second "Total" becomes
    // "Total_2".
    for (int64_t k = 2; isTaken(unique); ++k) unique = valid + u"_" + core::string_ito(k);
    taken.push_back(unique);
    return unique;
}

void writeNamedRanges(XmlWriterSlot& body, const std::vector<SheetData>& sheets)
{
    std::vector<std::u16string> taken;
    bool open = false;
    // Opened only at the first range that is written, so that a document without any leaves no
    // empty element.
    std::optional<XmlElementScope> expressions;
    for (const SheetData& sheet : sheets) {
        if (!sheet.document) continue;
        for (const auto& [name, ref] : sheet.document->getNamedAreas()) {
            if (ref.kind != NamedAreaRef::kArea) continue;
            // The range is checked before a name is taken, so a skipped area does not use one up.
            const std::optional<GridRange> range = gridRangeOf(sheet, ref.area);
            if (!range) continue;
            if (!open) {
                expressions.emplace(body, u"table:named-expressions");
                open = true;
            }
            XmlElementScope named(body, u"table:named-range");
            // Earlier sheets come first and keep their names; a later duplicate gets the number.
            named.writeAttribute(u"table:name", namedRangeName(name, taken));
            named.writeAttribute(u"table:base-cell-address", absoluteGridCellAddress(sheet, range->firstRow, range->firstColumn));
            named.writeAttribute(u"table:cell-range-address", rangeAddress(sheet, *range));
            named.end();
        }
    }
    if (expressions) expressions->end();
}

}  // namespace tabra::ods
