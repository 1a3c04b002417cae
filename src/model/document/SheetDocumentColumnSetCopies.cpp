// Copying column sets, giving them to rows, taking them from rows, and trimming a set's column
// count to what it covers.
#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/LineRuns.h"

namespace tabra {

namespace {

// From this platform compatibility version on, a drawing that ends at offset 0 of a column does
// not reach into that column.
constexpr int32_t kDrawingEdgeRuleVersion = 80313;

int32_t compatibilityVersion()
{
    core::IPlatformEnvironment* environment = getPlatformEnvironment();
    return environment ? environment->getCompatibilityVersion() : 0;
}

// The record of the source's properties selected by mask (none for mask 0).
CellFormat selectedProperties(const CellFormat& source, uint64_t mask)
{
    CellFormat record;
    const uint64_t selected = source.mask() & mask & kAllCellFormatProperties;
    if (selected != 0) CellFormat::copyTo(source, record, selected, false);
    return record;
}

// The rows an assignment of column sets covers, inclusive; empty when first > last.
struct RowSpan {
    int64_t first = 0;
    int64_t last = -1;
};

RowSpan assignedRows(const AreaRef& rows, int32_t usedRowCount)
{
    switch (rows.kind()) {
        case AreaKind::Rows: return {rows.top(), rows.bottom()};
        case AreaKind::Rectangle: return {std::min(rows.top(), rows.bottom()), std::max(rows.top(), rows.bottom())};
        default: return {0, std::max(usedRowCount, 1) - 1};
    }
}

}  // namespace

core::ComPtr<ColumnSet> SheetDocument::createColumnSetCopy(ColumnSet* source, ITabraDocument* sourceDocument, uint64_t mask,
                                                      bool convert)
{
    core::ComPtr<ColumnSet> copy = ColumnSet::create();
    copyColumnSetFromDocument(copy.get(), source, sourceDocument, mask, convert);
    return copy;
}

void SheetDocument::copyColumnSetFromDocument(ColumnSet* destination, ColumnSet* source, ITabraDocument* sourceDocument, uint64_t mask,
                                         bool convert)
{
    ColumnSet& to = setOrDefault(destination);
    ColumnSet& from = setOrDefault(source);
    if (sourceDocument) {
        // The formats move into this document's pool, with their pool references translated.
        const auto imported = [&](uint64_t index) -> uint64_t {
            if (mask == 0) return 0;
            const CellFormat& record = *sourceDocument->getFormat(index);
            CellFormat format = selectedProperties(record, mask);
            importFormatFromDocument(format, sourceDocument, record, convert, mask);
            return static_cast<uint64_t>(addFormat(format));
        };
        // Built apart first: the destination may be the source itself, and a failed import
        // leaves the destination as it was.
        ColumnFormats entries;
        for (const auto& [column, index] : from.columns()) entries.emplace(column, imported(index));
        const uint64_t defaultFormat = imported(from.getDefaultFormat());
        to.clear();
        for (const auto& [column, index] : entries) to.insert(column, index);
        to.setDefaultFormat(defaultFormat);
    } else if (&to != &from) {
        to.clear();
        for (const auto& [column, index] : from.columns()) to.insert(column, index);
        to.setDefaultFormat(from.getDefaultFormat());
    }
    to.setColumnCount(from.getColumnCount());
    to.setUuid(from.getUuid());
}

void SheetDocument::checkRowsToAssign(const AreaRef& rows, bool toDefault)
{
    // Every row of the span gets an entry of its own unless it goes back to the default set.
    const RowSpan span = assignedRows(rows, rows_.usedRowCount());
    if (!toDefault) checkLinesPerEdit(span.last - span.first + 1, u"rows");
}

void SheetDocument::assignColumnSetToRows(ColumnSet* set, const AreaRef& rows)
{
    core::ComPtr<ColumnSet> target(&setOrDefault(set));
    const RowSpan span = assignedRows(rows, rows_.usedRowCount());
    const bool toDefault = target == sheetSets_.defaultSet();
    checkRowsToAssign(rows, toDefault);
    markChanged(kMarkChanged);

    // The sets the rows leave, each once, by identity.
    std::map<ColumnSet*, core::ComPtr<ColumnSet>> oldSets;
    if (toDefault) {
        std::vector<std::pair<int32_t, core::ComPtr<ColumnSet>>> leaving;
        for (auto it = sheetSets_.rowMap().lower_bound(static_cast<int32_t>(std::max<int64_t>(span.first, INT32_MIN)));
             it != sheetSets_.rowMap().end() && it->first <= span.last; ++it)
            leaving.emplace_back(*it);
        for (auto& [row, old] : leaving) {
            oldSets.try_emplace(old.get(), old);
            setColumnSetOfRow(row, target);
        }
    } else {
        for (int64_t row = span.first; row <= span.last; ++row) {
            core::ComPtr<ColumnSet> old = getColumnSetOfRow(static_cast<int32_t>(row));
            if (old == target) continue;
            oldSets.try_emplace(old.get(), old);
            setColumnSetOfRow(static_cast<int32_t>(row), target);
        }
    }
    if (span.first <= span.last) coverRow(static_cast<int32_t>(span.last));

    std::vector<ColumnSet*> unused;
    for (const auto& [identity, old] : oldSets) {
        moveWholeColumnMerges(*old, *target);
        const RowFilter usesOld(sheetSets_.rowMap(), old.get(), sheetSets_.defaultSet().get());
        if (old != sheetSets_.defaultSet() && !usesOld.anyIn(0, int64_t{rows_.usedRowCount()} - 1))
            unused.push_back(old.get());
    }
    removeColumnGroupsOf(unused);

    if (!getNamedAreas().empty()) rebindNamedAreasToRows(rows);
    if (hasMergedAreas()) rebindMergedAreasToRows(rows);

    // The set covers the cells of its new rows and the drawings that start in them.
    for (auto it = rows_.rowMap().lower_bound(static_cast<int32_t>(std::max<int64_t>(span.first, INT32_MIN)));
         it != rows_.rowMap().end() && it->first <= span.last; ++it)
        raiseColumnCount(*target, int64_t{lastCellColumn(it->first)} + 1);
    const bool edgeRule = compatibilityVersion() >= kDrawingEdgeRuleVersion;
    for (const core::ComPtr<DrawingItem>& drawing : getDrawings()) {
        CellArea anchor = drawing->getAnchor();
        CellArea::normalize(anchor);
        if (anchor.first.row < span.first || anchor.first.row > span.last) continue;
        const bool endsAtEdge = edgeRule && anchor.second.columnOffset == 0;
        raiseColumnCount(*target, endsAtEdge ? int64_t{anchor.second.column} : int64_t{anchor.second.column} + 1);
    }
}

int32_t SheetDocument::lastCellColumn(int32_t row)
{
    CellVector* cells = nullptr;
    if (!getRowCells(row, cells) || cells->empty()) return -1;
    int32_t column = cells->records().back().column;
    core::Rect merged;
    if (hasMergedAreas() && findMergedAreaAtCell(row, column, merged)) column = std::max(column, merged.right);
    return column;
}

void SheetDocument::raiseColumnCount(ColumnSet& set, int64_t count)
{
    // Columns read from files may lie anywhere: a count stops at the largest one a set can hold.
    if (!set.ensureColumnCount(static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX)))) return;
    // Kept in step while the summary is valid, as growth through ensureColumnCount does.
    sheetSets_.noteColumnCount(SheetColumnSets::columnCountOf(set));
}

void SheetDocument::removeColumnSetsInArea(const AreaRef& area)
{
    markChanged(kMarkChanged);
    if (area.kind() == AreaKind::Table) {
        raiseColumnCount(*sheetSets_.defaultSet(), getMaxColumnCount());
        sheetSets_.releaseRowSets();
    } else if (area.kind() == AreaKind::Rows) {
        const int32_t first = std::min(area.top(), area.bottom());
        const int32_t last = std::max(area.top(), area.bottom());
        const RowColumnSetMap& rowSets = sheetSets_.rowMap();
        // The rows fall back to the default set, which must cover their cells first.
        for (auto it = rowSets.lower_bound(first); it != rowSets.upper_bound(last); ++it)
            raiseColumnCount(*sheetSets_.defaultSet(), int64_t{lastCellColumn(it->first)} + 1);
        sheetSets_.releaseRowSets(first, last);
    }
}

void SheetDocument::trimColumnSet(ColumnSet& set)
{
    // Counted wide: a column read from a file may be the last column number.
    int64_t count = 0;
    // Entries that carry only a width do not need their columns.
    for (auto it = set.columns().rbegin(); it != set.columns().rend(); ++it) {
        if (it->second != 0 && (getFormat(it->second)->mask() & ~propertyBit(kPropWidth)) != 0) {
            count = int64_t{it->first} + 1;
            break;
        }
    }
    const RowFilter usesSet(sheetSets_.rowMap(), &set, sheetSets_.defaultSet().get());
    for (const auto& [row, formatIndex] : rows_.rowMap())
        if (usesSet.counts(row)) count = std::max(count, int64_t{lastCellColumn(row)} + 1);
    for (const core::ComPtr<DrawingItem>& drawing : getDrawings()) {
        CellArea anchor = drawing->getAnchor();
        CellArea::normalize(anchor);
        if (usesSet.counts(anchor.second.row))
            count = std::max(count, int64_t{anchor.second.column} + (anchor.second.columnOffset != 0 ? 1 : 0));
        if (usesSet.counts(anchor.first.row)) count = std::max(count, int64_t{anchor.first.column} + 1);
    }
    for (const auto& [name, ref] : getNamedAreas()) {
        if (ref.kind != NamedAreaRef::kArea || ColumnSet::from(ref.area.getOwner().get()).get() != &set) continue;
        if (ref.area.kind() == AreaKind::Rectangle || ref.area.kind() == AreaKind::Columns)
            count = std::max(count, int64_t{std::max(ref.area.left(), ref.area.right())} + 1);
    }
    count = std::max(count, int64_t{mergedAreasColumnExtent(set)});
    resizeColumnSet(set, static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX)));
}

}  // namespace tabra
