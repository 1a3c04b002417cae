/*
 * Breaks a document down into lists of items that can be compared: named areas and the gaps
 * between them, rows, cells and columns. The row areas sorted by collectNamedAreas are the base of
 * the head, body and tail bands and of the structure sequence, so they must reach the band
 * functions in that order. Bands include both ends, and a bottom below the top means no rows. Cell
 * contents are pointers into the document's own records, not copies.
 */
#include "compare/items/DocumentItems.h"

#include <algorithm>

#include "compare/items/ColumnSetWalk.h"
#include "model/area/NamedAreas.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/RowStorage.h"

namespace tabra {

namespace {

bool stringEquals(std::u16string_view a, std::u16string_view b) noexcept { return a == b; }

}  // namespace

std::vector<NamedAreaRecord> collectNamedAreas(ITabraDocument& document, AreaKind kind)
{
    std::vector<NamedAreaRecord> records;
    for (const auto& [name, target] : document.getNamedAreas()) {
        if (target.kind != NamedAreaRef::kArea || target.area.kind() != kind) continue;
        records.push_back({name, target.area});
    }
    // Kinds other than rows and columns keep the order of the document's map.
    if (kind == AreaKind::Rows)
        std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.area.top() < b.area.top(); });
    else if (kind == AreaKind::Columns)
        std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.area.left() < b.area.left(); });
    return records;
}

RowBand headBand(ITabraDocument& document, const std::vector<NamedAreaRecord>& rowAreas)
{
    // With 20 used rows and areas at rows 3 to 5 and 8 to 10, the head is 0 to 2, the body 3 to 10
    // with the gap included, and the tail 11 to 19. Without areas the head takes every row, and
    // body and tail are both {20, 19}, which is empty.
    if (rowAreas.empty()) return {0, document.getUsedRowCount() - 1};
    return {0, rowAreas.front().area.top() - 1};
}

RowBand bodyBand(ITabraDocument& document, const std::vector<NamedAreaRecord>& rowAreas)
{
    const int32_t height = document.getUsedRowCount();
    if (rowAreas.empty()) return {height, height - 1};
    return {rowAreas.front().area.top(), rowAreas.back().area.bottom()};
}

RowBand tailBand(ITabraDocument& document, const std::vector<NamedAreaRecord>& rowAreas)
{
    const int32_t height = document.getUsedRowCount();
    if (rowAreas.empty()) return {height, height - 1};
    return {rowAreas.back().area.bottom() + 1, height - 1};
}

bool buildStructureSequence(ITabraDocument& document, std::vector<ComparisonItem>& out)
{
    out.clear();
    const std::vector<NamedAreaRecord> areas = collectNamedAreas(document, AreaKind::Rows);
    // Comparing neighbours is enough because the areas are sorted by top. An area ending at row 5
    // may be followed by one starting at 6, but not at 5; on such an overlap out stays empty.
    for (size_t i = 1; i < areas.size(); ++i)
        if (areas[i].area.top() <= areas[i - 1].area.bottom()) return false;
    // Areas A, B and C give five items: A, the gap A to B, B, the gap B to C, C. A gap is listed
    // even when no row lies in it.
    for (size_t i = 0; i < areas.size(); ++i) {
        out.push_back({true, areas[i].name, {}});
        if (i + 1 < areas.size()) out.push_back({false, areas[i].name, areas[i + 1].name});
    }
    return true;
}

bool equalComparisonItems(const ComparisonItem& a, const ComparisonItem& b) noexcept
{
    if (a.isArea != b.isArea) return false;
    return stringEquals(a.firstName, b.firstName) && (a.isArea || stringEquals(a.secondName, b.secondName));
}

core::Rect namedAreaRect(ITabraDocument& document, std::u16string_view name)
{
    NamedAreaRef target;
    // -1 stands for no bound: in all four fields for an unknown name or the whole table, in left
    // and right for rows.
    if (!document.resolveAreaName(name, target) || target.kind != NamedAreaRef::kArea) return {-1, -1, -1, -1};
    const AreaRef& area = target.area;
    switch (area.kind()) {
    case AreaKind::Rows:
        return {-1, std::min(area.top(), area.bottom()), -1, std::max(area.top(), area.bottom())};
    case AreaKind::Table:
        return {-1, -1, -1, -1};
    default:
        return area.normalizedRect();
    }
}

RowBand bandBetweenNamedAreas(ITabraDocument& document, std::u16string_view upper, std::u16string_view lower)
{
    // Areas at 3 to 5 and 8 to 10 give rows 6 to 7; touching areas, 3 to 5 and 6 to 10, give {6,
    // 5}, an empty band.
    return {namedAreaRect(document, upper).bottom + 1, namedAreaRect(document, lower).top - 1};
}

std::vector<RowItem> rowsOfBand(const core::ComPtr<ITabraDocument>& document, RowBand band)
{
    std::vector<RowItem> rows;
    if (band.bottom < band.top) return rows;
    rows.reserve(static_cast<size_t>(int64_t(band.bottom) - band.top + 1));
    // The 64-bit counter lets the loop end even when the band reaches the largest 32-bit row.
    for (int64_t row = band.top; row <= band.bottom; ++row) rows.push_back({document, static_cast<int32_t>(row)});
    return rows;
}

int32_t columnCountOfSet(ColumnSet& set)
{
    const int32_t count = set.getColumnCount();
    // An empty set has no last entry to step back to. Otherwise an entry beyond the count widens
    // it: count 5 with a last key of 7 gives 8.
    if (set.size() == 0) return count;
    const int32_t last = std::prev(set.end())->first;
    return last >= count ? last + 1 : count;
}

std::vector<CellItem> cellsOfRow(const core::ComPtr<ITabraDocument>& document, int32_t row)
{
    const int32_t count = std::max(columnCountOfSet(*document->getColumnSetOfRow(row)), 0);
    std::vector<CellItem> cells;
    cells.reserve(static_cast<size_t>(count));
    for (int32_t column = 0; column < count; ++column) cells.push_back({document, row, column, nullptr});
    CellVector* records = nullptr;
    if (!document->getRowCells(row, records)) return cells;
    // Columns without a record keep their null content; records outside the column count are left
    // out.
    for (const CellRecord& record : records->records())
        if (record.column >= 0 && record.column < count)
            cells[static_cast<size_t>(record.column)].content = &record.properties;
    return cells;
}

std::vector<ColumnItem> columnsOfColumnSet(const core::ComPtr<ITabraDocument>& document, ColumnSet& set)
{
    const int32_t count = std::max(columnCountOfSet(set), 0);
    std::vector<int32_t> rows;
    const int32_t height = document->getUsedRowCount();
    ColumnSetWalk sets(*document);
    // Sets are told apart by address, so a different set with the same columns does not match.
    for (int32_t row = 0; row < height; ++row)
        if (sets.ofRow(row) == &set) rows.push_back(row);
    const auto shared = std::make_shared<const ColumnSetRows>(*document, std::move(rows));
    std::vector<ColumnItem> items;
    items.reserve(static_cast<size_t>(count));
    for (int32_t column = 0; column < count; ++column) items.push_back({document.get(), shared, column});
    return items;
}

void ColumnSetRows::readCells() const
{
    // Entry i belongs to rows_[i], null for a row without cells. The entries are appended, so
    // cells_ must be empty before.
    cells_.reserve(rows_.size());
    for (const int32_t row : rows_) {
        CellVector* records = nullptr;
        cells_.push_back(document_->getRowCells(row, records) ? records : nullptr);
    }
}

const ContentRecord* ColumnItem::contentAt(size_t i) const
{
    const CellVector* cells = rows->cellsAt(i);
    if (!cells) return nullptr;
    const CellVector::Records& records = cells->records();
    // Rows of a cell in every column hold the column's cell at its own index.
    const auto index = static_cast<size_t>(column);
    // With records for columns 0, 1 and 4, column 1 is found here at once. Column 4 needs the
    // search, which relies on records sorted by column, and column 2 makes it stop at 4 and return
    // null.
    if (index < records.size() && records[index].column == column) return &records[index].properties;
    const auto found = std::lower_bound(records.begin(), records.end(), column,
                                        [](const CellRecord& record, int32_t wanted) { return record.column < wanted; });
    return found != records.end() && found->column == column ? &found->properties : nullptr;
}

}  // namespace tabra
