/*
 * Moves rows between column sets and fits a set's column count to its content. An assignment
 * checks the row limit, moves the rows, lets whole-column merges and column groups follow, rebinds
 * named and merged areas, and last raises the target's column count over cells and drawings. The
 * sets being left are gathered while the rows move, because afterwards the row map no longer names
 * them. Taking rows back to the default set works the other way round: that set is widened first,
 * then the rows are released.
 */
#include "model/edit/RowColumnSets.h"

#include <algorithm>
#include <climits>

#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/EditLimits.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"
#include "model/sheet/LineRuns.h"

namespace tabra {

namespace {

// From this platform compatibility version on, a drawing that ends at offset 0 of a column does
// not reach into that column.
constexpr int32_t kDrawingEdgeRuleVersion = 80313;

// The undo record of the column groups that go with a column set no row uses, and its axis.
constexpr int32_t kChangeColumnGroupsOfSets = 15;
constexpr uint32_t kColumnAxis = 1;

// Without a platform environment the version is 0, which is below kDrawingEdgeRuleVersion, so the
// edge rule for drawings stays off.
int32_t compatibilityVersion()
{
    core::IPlatformEnvironment* environment = getPlatformEnvironment();
    return environment ? environment->getCompatibilityVersion() : 0;
}

// The rows an assignment of column sets covers, inclusive; empty when first > last.
struct RowSpan {
    int64_t first = 0;
    int64_t last = -1;
};

RowSpan assignedRows(const AreaRef& rows, int32_t usedRowCount)
{
    // A rectangle's corners are put in order, so top 7 and bottom 3 give 3 to 7. A rows area is
    // taken as it stands, and the same numbers give an empty span.
    switch (rows.kind()) {
    case AreaKind::Rows: return {rows.top(), rows.bottom()};
    case AreaKind::Rectangle: return {std::min(rows.top(), rows.bottom()), std::max(rows.top(), rows.bottom())};
    // Used rows are turned into an inclusive range: 5 used rows give 0 to 4, and none still give
    // row 0.
    default: return {0, std::max(usedRowCount, 1) - 1};
    }
}

// A first row below the 32-bit range becomes the lowest key, so a search starts at the front of
// the map and not at a wrapped number.
int32_t firstRowKey(int64_t first) { return static_cast<int32_t>(std::max<int64_t>(first, INT32_MIN)); }

}  // namespace

void RowColumnSets::checkRowsToAssign(const AreaRef& rows, bool toDefault) const
{
    // Every row of the span gets an entry of its own unless it goes back to the default set.
    const RowSpan span = assignedRows(rows, rows_.usedRowCount());
    // The span is 64 bits wide, so rows 0 to INT32_MAX count as 2147483648 without overflow.
    if (!toDefault) checkLinesPerEdit(span.last - span.first + 1, u"rows");
}

void RowColumnSets::assign(ColumnSet* set, const AreaRef& rows)
{
    core::ComPtr<ColumnSet> target(&sets_.orDefault(set));
    const RowSpan span = assignedRows(rows, rows_.usedRowCount());
    // Must stay ahead of markEditChanged and the move, so that a refusal leaves the document as it
    // was.
    checkRowsToAssign(rows, target == sets_.defaultSet());
    host_.markEditChanged();

    const LeftSets left = moveRows(target, span.first, span.last);
    // An empty span has no last row to cover.
    if (span.first <= span.last) host_.coverRow(static_cast<int32_t>(span.last));
    leaveSets(left, *target);

    // The rows have already moved, so the row map gives their new sets while the areas are
    // rebound.
    if (!doc().getNamedAreas().empty()) doc().rebindNamedAreasToRows(rows);
    if (hasMergedAreas()) doc().rebindMergedAreasToRows(rows);
    coverRowsContent(*target, span.first, span.last);
}

RowColumnSets::LeftSets RowColumnSets::moveRows(const core::ComPtr<ColumnSet>& target, int64_t first, int64_t last)
{
    LeftSets left;
    // Rows without an entry use the default set already, so only existing entries are visited and
    // a huge span costs nothing extra.
    if (target == sets_.defaultSet()) {
        // The entries are copied out first, because setting a row's column set may change the map
        // being walked.
        std::vector<std::pair<int32_t, core::ComPtr<ColumnSet>>> leaving;
        for (auto it = sets_.rowMap().lower_bound(firstRowKey(first)); it != sets_.rowMap().end() && it->first <= last;
             ++it)
            leaving.emplace_back(*it);
        for (auto& [row, old] : leaving) {
            left.try_emplace(old.get(), old);
            doc().setColumnSetOfRow(row, target);
        }
        return left;
    }
    for (int64_t row = first; row <= last; ++row) {
        core::ComPtr<ColumnSet> old = sets_.ofRow(static_cast<int32_t>(row));
        // A row already on the target has not left anything; listing it would move the target's
        // merges onto itself.
        if (old == target) continue;
        left.try_emplace(old.get(), old);
        doc().setColumnSetOfRow(static_cast<int32_t>(row), target);
    }
    return left;
}

void RowColumnSets::leaveSets(const LeftSets& left, ColumnSet& target)
{
    std::vector<ColumnSet*> unused;
    for (const auto& [identity, old] : left) {
        merges_.moveWholeColumnMerges(*old, target);
        // Built after the move, so it sees just the rows that still use the old set.
        const RowFilter usesOld(sets_.rowMap(), old.get(), sets_.defaultSet().get());
        // With 10 used rows, rows 0 to 9 are asked; an entry beyond them does not keep the set's
        // column groups. The default set keeps its groups in any case.
        if (old != sets_.defaultSet() && !usesOld.anyIn(0, int64_t{rows_.usedRowCount()} - 1))
            unused.push_back(old.get());
    }
    removeColumnGroupsOf(unused);
}

void RowColumnSets::removeColumnGroupsOf(const std::vector<ColumnSet*>& sets)
{
    GroupTree& groups = doc().getColumnGroups();
    const auto ofSets = [&sets](const RefPtr<GroupNode>& node) {
        return std::find(sets.begin(), sets.end(), node->columnSet.get()) != sets.end();
    };
    // Leaves before the undo record is made, so an edit that removes no group records none.
    if (std::none_of(groups.nodes().begin(), groups.nodes().end(), ofSets)) return;
    // One record keeps the column groups as they were before the first goes.
    if (const core::ComPtr<IChangeLog> log = host_.editUndoRecorder())
        log->recordGroupingChange(kChangeColumnGroupsOfSets, kColumnAxis);
    // Erasing moves the next node to the same index, so the index advances only past a node that
    // stays.
    for (size_t i = 0; i < groups.size();) {
        if (!ofSets(groups.nodes()[i])) {
            ++i;
            continue;
        }
        groups.erase(i);
        host_.markEditChanged();
    }
}

void RowColumnSets::coverRowsContent(ColumnSet& target, int64_t first, int64_t last)
{
    // A row whose last cell is in column 4 asks for 5 columns; a row without cells gives -1 and
    // asks for 0.
    for (auto it = rows_.rowMap().lower_bound(firstRowKey(first)); it != rows_.rowMap().end() && it->first <= last;
         ++it)
        sets_.raiseColumnCount(target, int64_t{lastCellColumn(it->first)} + 1);
    const bool edgeRule = compatibilityVersion() >= kDrawingEdgeRuleVersion;
    for (const core::ComPtr<DrawingItem>& drawing : doc().getDrawings()) {
        CellArea anchor = drawing->getAnchor();
        CellArea::normalize(anchor);
        if (anchor.first.row < first || anchor.first.row > last) continue;
        // A drawing ending in column 5 at offset 0 needs 5 columns under the edge rule and 6
        // without it.
        const bool endsAtEdge = edgeRule && anchor.second.columnOffset == 0;
        sets_.raiseColumnCount(target, endsAtEdge ? int64_t{anchor.second.column} : int64_t{anchor.second.column} + 1);
    }
}

int32_t RowColumnSets::lastCellColumn(int32_t row)
{
    CellVector* cells = nullptr;
    if (!doc().getRowCells(row, cells) || cells->empty()) return -1;
    // Records are kept in column order, so the last one is the rightmost cell. If it is in column
    // 3 and its merged area ends at column 6, the result is 6.
    int32_t column = cells->records().back().column;
    core::Rect merged;
    if (hasMergedAreas() && doc().findMergedAreaAtCell(row, column, merged)) column = std::max(column, merged.right);
    return column;
}

void RowColumnSets::removeInArea(const AreaRef& area)
{
    host_.markEditChanged();
    if (area.kind() == AreaKind::Table) {
        // The default set must be as wide as the widest set before the others are released, or
        // cells of their rows could lie outside it.
        sets_.raiseColumnCount(*sets_.defaultSet(), sets_.widestColumnCount());
        sets_.releaseRowSets();
    } else if (area.kind() == AreaKind::Rows) {
        // The map walk needs ordered bounds: with reversed ones it would start behind its end and
        // never meet it.
        const int32_t first = std::min(area.top(), area.bottom());
        const int32_t last = std::max(area.top(), area.bottom());
        const RowColumnSetMap& rowSets = sets_.rowMap();
        // The rows fall back to the default set, which must cover their cells first.
        for (auto it = rowSets.lower_bound(first); it != rowSets.upper_bound(last); ++it)
            sets_.raiseColumnCount(*sets_.defaultSet(), int64_t{lastCellColumn(it->first)} + 1);
        sets_.releaseRowSets(first, last);
    }
}

void RowColumnSets::trim(ColumnSet& set)
{
    // Counted wide: a column read from a file may be the last column number.
    int64_t count = 0;
    // Entries that carry only a width do not need their columns.
    for (auto it = set.columns().rbegin(); it != set.columns().rend(); ++it) {
        // The walk runs from the last column down, so the first entry that counts decides. With a
        // colour in column 2 and only a width in column 7, the count starts at 3.
        if (it->second != 0 && (doc().getFormat(it->second)->mask() & ~propertyBit(kPropWidth)) != 0) {
            count = int64_t{it->first} + 1;
            break;
        }
    }
    const RowFilter usesSet(sets_.rowMap(), &set, sets_.defaultSet().get());
    for (const auto& [row, formatIndex] : rows_.rowMap())
        if (usesSet.counts(row)) count = std::max(count, int64_t{lastCellColumn(row)} + 1);
    for (const core::ComPtr<DrawingItem>& drawing : doc().getDrawings()) {
        CellArea anchor = drawing->getAnchor();
        CellArea::normalize(anchor);
        // The two corners are judged by their own rows, which may use different sets. An end in
        // column 5 at offset 0 asks for 5 columns, while a start in column 5 asks for 6.
        if (usesSet.counts(anchor.second.row))
            count = std::max(count, int64_t{anchor.second.column} + (anchor.second.columnOffset != 0 ? 1 : 0));
        if (usesSet.counts(anchor.first.row)) count = std::max(count, int64_t{anchor.first.column} + 1);
    }
    for (const auto& [name, ref] : doc().getNamedAreas()) {
        if (ref.kind != NamedAreaRef::kArea || ColumnSet::from(ref.area.getOwner().get()).get() != &set) continue;
        if (ref.area.kind() == AreaKind::Rectangle || ref.area.kind() == AreaKind::Columns)
            count = std::max(count, int64_t{std::max(ref.area.left(), ref.area.right())} + 1);
    }
    count = std::max(count, int64_t{merges_.columnExtentOf(set)});
    // A last column of INT32_MAX makes the count one too large for 32 bits, so it is capped here.
    host_.resizeColumnSet(set, static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX)));
}

}  // namespace tabra
