// Inserting and deleting areas: the blocks that the vertical and horizontal operations shift,
// the order of the steps of one insertion or deletion, and the moving of rows, cells, cell
// objects, column entries and the rows' column sets. What refers to cells by coordinates follows
// in SheetAreaEditsShiftAdjust.cpp. Every step is planned before the first change (AreaShiftPlan.h).
#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "core/Exception.h"
#include "core/Narrow.h"
#include "model/area/AreaAlgebra.h"
#include "model/area/AreaShift.h"
#include "model/common/Saturate.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/edit/SheetAreaEdits.h"
#include "model/format/CellFormatRef.h"
#include "model/services/ServiceAccess.h"
#include "model/sheet/EditLimits.h"
#include "model/undo/ChangeKinds.h"

namespace tabra {

namespace {

// Plans and carries out the insertion and deletion of sheet areas. The vertical and horizontal
// operations first turn an area into blocks of whole rows or columns and pass these to the
// document's insertArea and deleteArea. One such edit goes through planShift, which fixes the
// block, its direction and its line count, then queues undo records and changes on one
// AreaShiftPlan. runShift plays all records before the first change, and the changes in the order
// they were queued. The cell steps move rows, cells, cell objects, column entries and column sets
// in an order that keeps an entry from landing on one still to be moved.
constexpr uint64_t kAllProperties = ~uint64_t{0};
// The format properties new lines take from their neighbour: 0 to 14, 18, 21, 24, 28, 30, 31.
constexpr uint64_t kNewLineFormatMask = 0xD1247FFF;
// The formatFrom values: the line after the new block, or the one before it.
constexpr int32_t kFormatFromNext = 1;
// The change kind of the cells that a rectangle's shift pushes into rows of another column set.
constexpr int32_t kChangePushedOutCells = 2;

// The keys are copied out because the callers extract and reinsert entries of the same map while
// they walk the list. The list is ascending, so callers that move entries towards higher keys walk
// it backwards. A first beyond the int32_t range is saturated instead of wrapping round to a low
// key.
std::vector<int32_t> keysFrom(const auto& map, int64_t first)
{
    std::vector<int32_t> keys;
    for (auto it = map.lower_bound(core::saturate<int32_t>(first)); it != map.end(); ++it) keys.push_back(it->first);
    return keys;
}

// The rows from first on whose cells are in memory.
std::vector<int32_t> rowsWithCellsFrom(const RowMap& rows, int64_t first)
{
    std::vector<int32_t> keys;
    for (auto it = rows.lower_bound(core::saturate<int32_t>(first)); it != rows.end(); ++it)
        if (it->second.cells) keys.push_back(it->first);
    return keys;
}

}  // namespace

// ---- The blocks of the vertical and horizontal operations ---------------------------------

std::vector<AreaRef> SheetAreaEdits::splitForVerticalShift(const AreaRef& area, bool atArea)
{
    // The rectangle here has inclusive bounds, so rows 3 to 5 count as 5 - 3 + 1 = 3 rows, and the
    // block below them is rows 6 to 8. The sums are made in 64 bits and capped at kMaxCellRow, so
    // that a block asked for below the last rows cannot overflow.
    const core::Rect r = area.normalizedRect();
    const AreaOwner owner = area.getOwner();
    const auto below = [&](int32_t top, int32_t bottom) {
        const int64_t count = int64_t{bottom} - top + 1;
        return AreaRef(static_cast<int32_t>(std::min<int64_t>(bottom + int64_t{1}, kMaxCellRow)),
                       static_cast<int32_t>(std::min<int64_t>(bottom + count, kMaxCellRow)), owner);
    };
    switch (area.kind()) {
    case AreaKind::Table: return {AreaRef(0, std::max(usedRows(), 1) - 1, owner)};
    case AreaKind::Rows:
    case AreaKind::Rectangle: return {atArea ? AreaRef(r.top, r.bottom, owner) : below(r.top, r.bottom)};
    case AreaKind::Columns: break;
    }
    // A sheet without used rows still yields row 0, so that the vertical operations have one row
    // to work on.
    if (usedRows() == 0) return {AreaRef(0, 0, owner)};
    // The runs of rows of the area's column set, from the last used row up. Rows without a set of
    // their own use the default set, so only the rows of the map and the gaps between them count.
    ColumnSet* set = &setOrDefault(ColumnSet::from(owner.get()).get());
    const bool defaultSet = set == sheetSets_.defaultSet().get();
    std::vector<AreaRef> parts;
    // The walk goes upwards, so a run is opened at its last row and runStart falls with each
    // stretch taken. Adjoining stretches of the set grow the same run, and the first stretch of
    // another set closes it.
    int64_t runEnd = -1;  // last row of the open run, -1 for none
    int64_t runStart = 0;
    const auto closeRun = [&] {
        if (runEnd < 0) return;
        const auto top = static_cast<int32_t>(runStart), bottom = static_cast<int32_t>(runEnd);
        parts.push_back(atArea ? AreaRef(top, bottom, owner) : below(top, bottom));
        runEnd = -1;
    };
    // Rows from..to (descending walk), all of the set or all not.
    const auto take = [&](int64_t from, int64_t to, bool ofSet) {
        // An empty stretch comes from two neighbouring rows of the map with no gap between them.
        // It must change nothing, since treating it as rows of another set would cut a run in two.
        if (from < to) return;
        if (!ofSet) {
            closeRun();
            return;
        }
        if (runEnd < 0) runEnd = from;
        runStart = to;
    };
    const RowColumnSetMap& rows = sheetSets_.rowMap();
    int64_t next = int64_t{usedRows()} - 1;
    // For 10 used rows, a default set area and rows 4 and 5 with a set of their own, the gap 9 to
    // 6 opens a run, row 5 closes it, the gap between 5 and 4 is empty, and the rest gives 3 to 0.
    // The parts are rows 6 to 9, then rows 0 to 3. Entries at or past the used row count are not
    // visited.
    for (auto it = rows.lower_bound(usedRows()); it != rows.begin();) {
        --it;
        take(next, int64_t{it->first} + 1, defaultSet);
        ColumnSet* own = &setOrDefault(it->second.get());
        take(it->first, it->first, own == set);
        next = int64_t{it->first} - 1;
    }
    take(next, 0, defaultSet);
    closeRun();
    return parts;
}

// A table or rows area is first turned into all columns of a column set, at least one. For a rows
// area this is the set of its first row: with 5 columns the block is columns 0 to 4 at the area,
// or 5 to 9 to the right of it. A table area gives its own columns whatever atArea says.
AreaRef SheetAreaEdits::blockForHorizontalShift(const AreaRef& area, bool atArea)
{
    const core::Rect r = area.normalizedRect();
    const auto moved = [&](int32_t left, int32_t right, AreaOwner owner) {
        const int64_t count = int64_t{right} - left + 1;
        return atArea
                   ? AreaRef::makeColumns(left, right, owner)
                   : AreaRef::makeColumns(static_cast<int32_t>(std::min<int64_t>(right + int64_t{1}, kMaxCellColumn)),
                                          static_cast<int32_t>(std::min<int64_t>(right + count, kMaxCellColumn)),
                                          owner);
    };
    switch (area.kind()) {
    case AreaKind::Table: {
        ColumnSet& set = setOrDefault(ColumnSet::from(area.getOwner().get()).get());
        return AreaRef::makeColumns(0, std::max(set.getColumnCount(), 1) - 1, core::ComPtr<ColumnSet>(&set));
    }
    case AreaKind::Rows: {
        const core::ComPtr<ColumnSet> set = doc().getColumnSetOfRow(std::max(r.top, 0));
        const int32_t m = std::max(set->getColumnCount(), 1);
        return moved(0, m - 1, set);
    }
    case AreaKind::Columns:
    case AreaKind::Rectangle: return moved(r.left, r.right, area.getOwner());
    }
    return area;
}

// The parts come lowest run first, so inserting one leaves the row numbers of the parts above it
// valid. At the area the new rows are formatted like the row after them, which is the area's old
// first row. Below it they are formatted like the row before them, the area's last: for rows 3 to
// 5 the new rows 6 to 8 follow row 5.
void SheetAreaEdits::insertAreaVertically(const AreaRef& area, bool atArea)
{
    for (const AreaRef& part : splitForVerticalShift(area, atArea)) doc().insertArea(part, true, true, atArea ? 1 : 2);
}

// Deletion takes the area's own rows, hence atArea is true. The lowest run goes first here too,
// because deleting a higher one would move the rows of the parts still to come.
void SheetAreaEdits::deleteAreaVertically(const AreaRef& area)
{
    for (const AreaRef& part : splitForVerticalShift(area, true)) doc().deleteArea(part, true, true);
}

// One block is enough, as a horizontal shift works on the columns of a single column set. The
// formatting source follows the same rule as in the vertical case: the column after the new ones
// at the area, the one before them otherwise.
void SheetAreaEdits::insertAreaHorizontally(const AreaRef& area, bool atArea)
{
    doc().insertArea(blockForHorizontalShift(area, atArea), false, true, atArea ? 1 : 2);
}

void SheetAreaEdits::deleteAreaHorizontally(const AreaRef& area)
{
    doc().deleteArea(blockForHorizontalShift(area, true), false, true);
}

// This changes nothing and tests each named area against the shift of an insertion, also when it
// is asked for a deletion. Areas flagged as ordinary are passed over, so they never prevent a
// shift. A table area is accepted at once.
bool SheetAreaEdits::canShiftArea(const AreaRef& area, int32_t direction)
{
    if (area.kind() == AreaKind::Table) return true;
    const bool vertical = direction == 1;
    core::Rect block, after, fromStart;
    doc().getAreaBounds(area, vertical, block, after, fromStart);
    const std::optional<int32_t> lastMoved =
        area.kind() == AreaKind::Rectangle && vertical ? lastMovedRow(area, block, after) : std::nullopt;

    const core::Rect moved = area.normalizedRect();
    for (const auto& [name, ref] : namedAreas_.items()) {
        if (ref.kind != NamedAreaRef::kArea || ref.flag == NamedAreaRef::kOrdinaryArea) continue;
        AreaRef common;
        if (doc().intersectAreas(common, area, ref.area)) {
            // A table or bound range that the shift reaches must keep its size.
            AreaRef shifted = ref.area;
            // The shift is tried on a copy of the named area. It is refused when the area cannot
            // be shifted at all, or when its width or height changes, as happens when new lines
            // open inside it. The differences are taken in 64 bits so that extreme bounds do not
            // overflow.
            if (!shiftAreaOnInsert(area, vertical, shifted)) return false;
            const core::Rect was = ref.area.normalizedRect();
            const core::Rect now = shifted.normalizedRect();
            if (int64_t{now.right} - now.left != int64_t{was.right} - was.left ||
                int64_t{now.bottom} - now.top != int64_t{was.bottom} - was.top)
                return false;
            continue;
        }
        // Named areas outside the shifted area matter for a rectangle, because it moves just part
        // of each row or column and can tear an area that lies partly in its path.
        if (area.kind() != AreaKind::Rectangle) continue;
        const core::Rect other = ref.area.normalizedRect();
        if (vertical && lastMoved && *lastMoved < other.top) continue;
        if (shiftSplitsArea(moved, other, vertical)) return false;
    }
    return true;
}

// Bounds here are half-open. Say the set holds rows 0 to 19, the block is rows 2 to 4 (height 3)
// and after spans 2 to 30. The first row of another set is 20, and the first row whose target lies
// in another set is 20 - 3 = 17. As 20 is greater than 17, row 19 is returned. When the set goes
// on to the end of after, both limits stay at after.bottom and there is no result.
std::optional<int32_t> SheetAreaEdits::lastMovedRow(const AreaRef& area, const core::Rect& block,
                                                    const core::Rect& after)
{
    // A rectangle shifted down moves its rows only as far as the rows below keep its column set:
    // named areas below that limit are not cut.
    const core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
    const int64_t height = int64_t{block.bottom} - block.top;
    int64_t firstForeign = after.bottom, firstForeignTarget = after.bottom;
    if (after.top < after.bottom) {
        // Found from the rows that have a column set of their own, not row by row.
        firstForeign = owner ? std::min<int64_t>(sheetSets_.firstRowNotOf(*owner, after.top), after.bottom) : after.top;
        const int64_t target = owner ? sheetSets_.firstRowNotOf(*owner, after.top + height) : after.top + height;
        if (target <= INT32_MAX && target - height < after.bottom) firstForeignTarget = target - height;
    }
    if (firstForeign > firstForeignTarget) return static_cast<int32_t>(firstForeign - 1);
    return std::nullopt;
}

// Each part is checked against the sheet as it stands now, not as the insertion of the other parts
// would leave it. When no used row has the area's column set there are no parts, and the answer is
// true.
bool SheetAreaEdits::canInsertAreaVertically(const AreaRef& area, bool atArea)
{
    const std::vector<AreaRef> parts = splitForVerticalShift(area, atArea);
    return std::all_of(parts.begin(), parts.end(), [&](const AreaRef& part) { return doc().canShiftArea(part, 1); });
}

// Deleting rows is judged by the same test as inserting at them, so the two answers always agree.
bool SheetAreaEdits::canDeleteAreaVertically(const AreaRef& area) { return doc().canInsertAreaVertically(area, true); }

bool SheetAreaEdits::canInsertAreaHorizontally(const AreaRef& area, bool atArea)
{
    return doc().canShiftArea(blockForHorizontalShift(area, atArea), 0);
}

bool SheetAreaEdits::canDeleteAreaHorizontally(const AreaRef& area)
{
    return doc().canInsertAreaHorizontally(area, true);
}

// ---- One insertion or deletion ------------------------------------------------------------

AreaShiftPlan SheetAreaEdits::planShift(const AreaRef& area, bool vertical, bool insertion)
{
    // The direction is settled here once: rows areas are vertical, columns areas horizontal, and
    // just rectangles and tables follow the argument. Later steps read plan.vertical and not the
    // caller's flag.
    AreaShiftPlan plan;
    plan.area = area.normalized();
    plan.insertion = insertion;
    plan.vertical = area.kind() == AreaKind::Rows || (area.kind() != AreaKind::Columns && vertical);
    plan.set = core::ComPtr<ColumnSet>(&setOrDefault(ColumnSet::from(area.getOwner().get()).get()));
    // Areas follow a block of their own column set: one without an owner is of the default set.
    if (plan.area.kind() == AreaKind::Columns || plan.area.kind() == AreaKind::Rectangle)
        plan.area.rebindOwner(plan.set);
    // A table has its bounds filled in but not first, last and n, so steps that count lines have
    // to leave tables out.
    if (plan.isTable()) {
        doc().getAreaBounds(plan.area, plan.vertical, plan.block, plan.tail, plan.reach);
        return plan;
    }
    const core::Rect r = plan.area.normalizedRect();
    const bool rows = plan.isRows() || plan.isRectangle();
    const bool columns = plan.isColumns() || plan.isRectangle();
    // Just the axes that the area kind really uses are tested. The throw comes before anything is
    // recorded or changed, so a refused area leaves the document as it was.
    if ((rows && (r.top < 0 || r.bottom > kMaxCellRow)) || (columns && (r.left < 0 || r.right > kMaxCellColumn)))
        throw core::IllegalArgumentException(
            u"area", u"tabra", u"SheetDocument",
            u"an area inserted or deleted must lie within the sheet's rows and columns");
    doc().getAreaBounds(plan.area, plan.vertical, plan.block, plan.tail, plan.reach);
    plan.first = plan.vertical ? r.top : r.left;
    plan.last = plan.vertical ? r.bottom : r.right;
    // first and last are both inclusive, while block, tail and reach are used half-open. The count
    // is made in 64 bits, and later sums of a line and n rely on that.
    plan.n = int64_t{plan.last} - plan.first + 1;
    if (plan.isRectangle() && plan.vertical) findShiftBand(plan);
    return plan;
}

// Inserting rows 2 to 4 in a set that holds rows 0 to 19 of 30 used rows gives end = 20 and
// landing = 20, so pushedOut is 20 - 3 = 17 and the band is top 2, end 20, first pushed out 17.
// Rows 2 to 16 can move down within the set, rows 17 to 19 cannot. With just 10 used rows
// pushedOut is clamped to 10, which is not below end, and no band is set.
void SheetAreaEdits::findShiftBand(AreaShiftPlan& plan)
{
    const int64_t start = plan.insertion ? plan.block.top : plan.block.bottom;
    const int64_t used = std::max<int64_t>(start, usedRows());
    const int64_t end = std::min(sheetSets_.firstRowNotOf(*plan.set, start), used);
    const int64_t landing = sheetSets_.firstRowNotOf(*plan.set, start + plan.n);
    const int64_t pushedOut = landing == INT64_MAX ? used : std::clamp(landing - plan.n, start, used);
    if (pushedOut <= end - 1)
        plan.band = AreaShiftPlan::Band{plan.block.top, static_cast<int32_t>(end), static_cast<int32_t>(pushedOut)};
}

// The queued changes hold the plan by reference, so this must run while the caller's plan is alive
// and has not been moved. All records are made first, because they describe the document as it is
// before the edit. Without an undo recorder they are skipped and the changes run all the same.
void SheetAreaEdits::runShift(AreaShiftPlan& plan)
{
    host_.markEditChanged();
    drawings_.items().invalidateIndex();
    drawings_.items().clearIdCache();
    if (const core::ComPtr<IChangeLog> log = host_.editUndoRecorder())
        for (const auto& record : plan.records) record(*log);
    for (const auto& change : plan.changes) change();
}

// The order of planning is the order of execution. Merges that the shift would cut are dissolved
// first, then dependents and lines move, then the cells, and the named areas after them.
// Formatting is queued behind the cell shift because it reads the source line at its place after
// the shift. checkInsertion has to stay ahead of all this, as it can still refuse.
void SheetAreaEdits::insertArea(const AreaRef& area, bool vertical, bool adjustDependents, int32_t formatFrom)
{
    // Nothing opens before the whole table.
    if (area.kind() == AreaKind::Table) {
        host_.markEditChanged();
        return;
    }
    AreaShiftPlan plan = planShift(area, vertical, true);
    checkInsertion(plan, adjustDependents, formatFrom);
    if (plan.isRectangle() && getCompatibilityVersion() >= kUnmergeStraddlingVersion) {
        merges_.planStraddling(plan, plan.merges);
        takeMergeSteps(plan);
    }
    if (adjustDependents) {
        planDrawingShift(plan);
        planPrintAreaShift(plan);
        planRepeatedLinesShift(plan);
        merges_.planRectangleShift(plan, plan.merges);
        merges_.planLineShift(plan, plan.merges);
        takeMergeSteps(plan);
    }
    planGroupShift(plan);
    planPageBreakShift(plan);
    planCellShift(plan, formatFrom);
    if (adjustDependents) planNamedAreaShift(plan);
    if (formatFrom != 0) plan.change([this, &plan, formatFrom] { formatNewLines(plan, formatFrom); });
    // Moved drawings, merges and named areas may end on the last index: the count stops there.
    const int64_t widest = std::max(plan.widestMovedColumn, plan.merges.widestMovedColumn);
    // The width is worked out during planning, once the drawings and merges have reported how far
    // right they reach, and is captured by value. A negative value means that nothing moved.
    // Column 7 as the widest asks for 8 columns.
    if (plan.isRectangle() && widest >= 0)
        plan.change([this, &plan, widest] {
            host_.ensureColumnCount(*plan.set, saturatingAdd(core::narrow<int32_t>(widest), 1));
        });
    runShift(plan);
}

// Drawings and other things inside the block are removed whether or not dependents are adjusted,
// since their cells go away. For a table the steps that move lines are left out: there is nothing
// behind it to move, and shiftCellsForDelete empties the groups and page breaks itself.
void SheetAreaEdits::deleteArea(const AreaRef& area, bool vertical, bool adjustDependents)
{
    AreaShiftPlan plan = planShift(area, vertical, false);
    // Unmerging spreads cells, which records them itself: it comes before every other change.
    if (plan.isRectangle() && getCompatibilityVersion() >= kUnmergeStraddlingVersion) {
        merges_.planStraddling(plan, plan.merges);
        takeMergeSteps(plan);
    }
    planDeletedDrawings(plan);
    planRemovalsInBlock(plan);
    // Groups and page breaks move with every insertion of lines, also the one that undoes this
    // deletion: their records come before the cells', so that undo puts them back after it.
    if (!plan.isTable()) {
        planGroupShift(plan);
        planPageBreakShift(plan);
    }
    planCellShift(plan, 0);
    if (!plan.isTable() && adjustDependents) {
        merges_.planLineShift(plan, plan.merges);
        takeMergeSteps(plan);
        planDrawingShift(plan);
        planNamedAreaShift(plan);
        planPrintAreaShift(plan);
        planRepeatedLinesShift(plan);
        merges_.planRectangleShift(plan, plan.merges);
        takeMergeSteps(plan);
    }
    // Trimming is queued last, so the column set is cut down after the cells and dependents have
    // reached their final columns.
    if (plan.isRectangle()) plan.change([this, &plan] { host_.trimColumnSet(*plan.set); });
    runShift(plan);
}

void SheetAreaEdits::checkInsertion(const AreaShiftPlan& plan, bool movesDependents, int32_t formatFrom)
{
    // Nothing may be pushed past the last row or column a cell may have.
    if (plan.vertical) {
        // The row count and the row map can end at different rows, so the higher of the two last
        // rows counts. With nothing at all in the sheet lastRow is -1 and the test passes. Rows
        // that end above the insertion do not move and cannot be pushed out.
        const int64_t lastRow =
            std::max<int64_t>(int64_t{usedRows()} - 1, rows_.rowMap().empty() ? -1 : rows_.rowMap().rbegin()->first);
        if (lastRow >= plan.first && lastRow + plan.n > kMaxCellRow) refusePushedPastTheEnd(true);
    } else if (int64_t{plan.set->getColumnCount()} + plan.n > int64_t{kMaxCellColumn} + 1 ||
               lastMovedColumn(plan) + plan.n > kMaxCellColumn ||
               (movesDependents && movesDrawingPastLastColumn(plan))) {
        refusePushedPastTheEnd(false);
    }
    // The limit on cells or lines per edit applies when new lines are to be formatted, since
    // formatting may create cells for each of them. Opening unformatted lines is not limited here.
    if (formatFrom == 0) return;
    if (plan.isRectangle()) {
        checkCellsPerEdit(int64_t{plan.block.right - plan.block.left} * (plan.block.bottom - plan.block.top));
        return;
    }
    checkLinesPerEdit(plan.n, plan.vertical ? u"rows" : u"columns");
}

int64_t SheetAreaEdits::lastMovedColumn(const AreaShiftPlan& plan)
{
    // A column count lowered below the cells leaves cells and entries past it: they move too.
    ColumnSet& set = *plan.set;
    int64_t last = -1;
    // Column entries count for a columns area alone, because a rectangle's shift leaves the
    // entries of its column set in place.
    if (plan.isColumns() && set.size() != 0) last = std::prev(set.end())->first;
    const int64_t rowFirst = plan.isColumns() ? 0 : plan.block.top;
    const int64_t rowEnd = plan.isColumns() ? INT64_MAX : plan.block.bottom;
    const auto moves = [&](int32_t row) {
        return row >= rowFirst && row < rowEnd && doc().getColumnSetOfRow(row).get() == &set;
    };
    // Only the band's rows: a rectangle's insertion stays in step with its own height.
    const RowMap& rowMap = rows_.rowMap();
    for (auto it = rowMap.lower_bound(core::narrow<int32_t>(rowFirst)); it != rowMap.end() && it->first < rowEnd; ++it)
        if (it->second.cells && !it->second.cells->empty() && moves(it->first))
            last = std::max<int64_t>(last, it->second.cells->records().back().column);
    for (const auto& [position, object] : cellObjects_)
        if (moves(position.row)) last = std::max<int64_t>(last, position.column);
    // The last column found may lie before the insertion point. With the rightmost cell in column
    // 4 and an insertion at column 6 nothing moves, so the result is -1 and not 4.
    return last < plan.first ? -1 : last;
}

void SheetAreaEdits::refusePushedPastTheEnd(bool vertical)
{
    if (vertical)
        throw core::IllegalArgumentException(u"area", u"tabra", u"SheetDocument::insertArea",
                                             u"the inserted rows would push rows past the last row of the sheet");
    throw core::IllegalArgumentException(u"area", u"tabra", u"SheetDocument::insertArea",
                                         u"the inserted columns would push columns past the last column of the sheet");
}

// The anchors are copied and shifted for trial, so the drawings themselves stay untouched. A
// drawing for which shiftForInsert returns false is not measured.
bool SheetAreaEdits::movesDrawingPastLastColumn(const AreaShiftPlan& plan)
{
    const core::Rect block = plan.cellBlock();
    return std::any_of(drawings_.list().begin(), drawings_.list().end(), [&](const core::ComPtr<DrawingItem>& drawing) {
        CellArea shifted = drawing->getAnchor();
        return CellArea::shiftForInsert(block, shifted, plan.direction()) &&
               PlacedDrawings::columnsAsked(*drawing, shifted) > kMaxLinesPerEdit;
    });
}

// ---- Cells --------------------------------------------------------------------------------

void SheetAreaEdits::planCellShift(AreaShiftPlan& plan, int32_t formatFrom)
{
    // The cells that will be dropped are recorded ahead of the insertion itself, while they are
    // still in the document. band.end and block.right are exclusive and makeRect takes inclusive
    // bounds, hence the - 1: a band with end 20 and first pushed out 17 records rows 17 to 19.
    if (plan.insertion && plan.isRectangle() && plan.vertical && plan.band) {
        const AreaShiftPlan::Band band = *plan.band;
        const AreaRef pushedOut =
            AreaRef::makeRect(band.firstPushedOut, plan.block.left, band.end - 1, plan.block.right - 1, plan.set);
        plan.record([pushedOut](IChangeLog& log) { log.record(kChangePushedOutCells, pushedOut, 1, 0); });
    }
    const uint32_t shift = plan.vertical ? 1 : 0;
    const AreaRef area = plan.area;
    if (plan.insertion) {
        plan.record([area, shift, formatFrom](IChangeLog& log) {
            log.record(kChangeAreaInserted, area, shift, static_cast<uint32_t>(formatFrom));
        });
        plan.change([this, &plan] { shiftCellsForInsert(plan); });
    } else {
        plan.record([area, shift](IChangeLog& log) { log.record(kChangeAreaDeleted, area, shift, 0); });
        plan.change([this, &plan] { shiftCellsForDelete(plan); });
    }
}

// All selected objects are taken out of the map before the first is put back. That makes the order
// of moving irrelevant: an object whose target is the old cell of another one cannot overwrite it.
// An object already at a target that was not selected is replaced.
void SheetAreaEdits::moveCellObjects(const std::function<bool(const CellPosition&)>& moves,
                                     const std::function<CellPosition(const CellPosition&)>& target)
{
    std::vector<std::pair<CellPosition, core::ComPtr<IUnknown>>> moving;
    for (auto it = cellObjects_.begin(); it != cellObjects_.end();)
        if (moves(it->first)) {
            moving.emplace_back(it->first, it->second);
            it = cellObjects_.erase(it);
        } else {
            ++it;
        }
    for (auto& [from, object] : moving) {
        const CellPosition to = target(from);
        // A drawing item also keeps its own cell, which must change together with the map key.
        // Objects of other kinds just get the new key.
        if (const core::ComPtr<DrawingItem> item = DrawingItem::from(object.get())) item->setCell(to.column, to.row);
        cellObjects_[to] = std::move(object);
    }
}

void SheetAreaEdits::moveRow(int32_t from, int32_t to)
{
    // The entry moves whole, in place of any row at the target: its cells stay where they are in
    // memory. The shifts that move rows mark everything changed first, so no cell is listed.
    RowMap& rows = rows_.rowMap();
    auto node = rows.extract(from);
    if (!node) return;
    // Inserting a node into a map does not replace an entry with the same key, so the target row
    // has to be erased first. A missing source row returns before this and leaves the target
    // alone.
    rows.erase(to);
    node.key() = to;
    rows.insert(std::move(node));
    host_.markEditChanged();
}

// Each row given must have an entry in the map, as the key of the extracted node is set without a
// test. The order matters: insert leaves an entry already at the target and the moved one would be
// lost. Callers therefore pass descending rows to move down and ascending rows to move up.
void SheetAreaEdits::moveRowColumnSets(const std::vector<int32_t>& rows, int64_t by)
{
    RowColumnSetMap& sets = sheetSets_.rowMap();
    for (int32_t row : rows) {
        auto node = sets.extract(row);
        node.key() = static_cast<int32_t>(row + by);
        sets.insert(std::move(node));
    }
    if (!rows.empty()) sheetSets_.invalidateSummary();
}

// The column limits are 64 bit so that INT64_MAX can stand for the end of the row. Records are
// renumbered in place and sorted again, because the ascending order by column is what lets other
// steps read the last record as the row's rightmost cell.
void SheetAreaEdits::moveCellsOfRow(int32_t row, int64_t fromColumn, int64_t toColumn, int64_t by)
{
    CellVector* cells = rows_.findCells(row);
    if (!cells) return;
    for (CellRecord& record : cells->records())
        if (record.column >= fromColumn && record.column < toColumn)
            record.column = static_cast<int32_t>(record.column + by);
    std::stable_sort(cells->records().begin(), cells->records().end(),
                     [](const CellRecord& a, const CellRecord& b) { return a.column < b.column; });
}

// The records are lifted out before the target is touched, since the source row may be erased in
// between. A cell already at a target column takes over the moved properties. Target cells in
// columns that receive nothing stay, so callers must have emptied the target's columns before.
void SheetAreaEdits::moveCellsBetweenRows(int32_t from, int32_t to, int32_t left, int32_t right)
{
    CellVector* source = rows_.findCells(from);
    if (!source) return;
    std::vector<CellRecord> moving;
    std::erase_if(source->records(), [&](CellRecord& record) {
        if (record.column < left || record.column >= right) return false;
        moving.push_back(std::move(record));
        return true;
    });
    if (moving.empty()) return;
    // A row left with neither cells nor a format of its own is no row any more.
    const int64_t* format = rows_.findRow(from);
    if (source->empty() && (!format || *format == 0)) rows_.eraseRow(from);
    bool created = false;
    rows_.getOrAddRow(to, created);
    CellVector* target = rows_.findCells(to);
    if (!target) target = &rows_.addCells(to);
    for (CellRecord& record : moving) target->getOrAdd(record.column).properties = std::move(record.properties);
}

// Each kind of area has its own way to open the gap. Whole rows move as map entries together with
// their column sets, a rectangle shifted down moves cells from row to row, and columns and
// rectangles shifted right renumber the cells within their rows.
void SheetAreaEdits::shiftCellsForInsert(AreaShiftPlan& plan)
{
    host_.markEverythingShifted();
    const int64_t n = plan.n;
    const core::Rect block = plan.block;
    ColumnSet& set = *plan.set;
    const auto ofSet = [&](int32_t row) { return doc().getColumnSetOfRow(row).get() == &set; };
    if (plan.isRows()) {
        moveCellObjects([&](const CellPosition& p) { return p.row >= plan.first; },
                        [&](const CellPosition& p) {
                            return CellPosition{p.column, static_cast<int32_t>(p.row + n)};
                        });
        std::vector<int32_t> rows = keysFrom(rows_.rowMap(), plan.first);
        // The highest row goes first. With n = 2 and rows 5, 6 and 7 the moves are 7 to 9, 6 to 8
        // and 5 to 7. The other way round row 5 would replace row 7 before that had moved.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) moveRow(*it, static_cast<int32_t>(*it + n));
        std::vector<int32_t> setRows = keysFrom(sheetSets_.rowMap(), plan.first);
        std::reverse(setRows.begin(), setRows.end());
        moveRowColumnSets(setRows, n);
        // A count still: checkInsertion keeps the last used row plus n within the sheet's rows.
        host_.setShiftedRowCount(static_cast<int32_t>(usedRows() + n));
        return;
    }
    if (plan.isColumns()) {
        // Counted before the entries move: a moved entry may raise the count on its own.
        const int64_t count = set.getColumnCount();
        std::vector<std::pair<int32_t, uint64_t>> entries;
        for (auto it = set.lowerBound(plan.first); it != set.end(); ++it) entries.emplace_back(it->first, it->second);
        // Entries move from the highest column down. With entries in columns 3 and 4 and n = 1,
        // starting at 3 would overwrite the entry of column 4, and the next step would then remove
        // the wrong one.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            doc().removeColumnEntry(&set, it->first);
            *doc().getOrAddColumnEntry(&set, static_cast<int32_t>(it->first + n)) = static_cast<int64_t>(it->second);
        }
        // A count still: checkInsertion bounds count + n, and the drawings moved before may raise
        // the count only within the edit limit.
        host_.resizeColumnSet(set, static_cast<int32_t>(count + n));
    }
    if (plan.isRectangle() && plan.vertical) {
        // Cells pushed into rows of another column set are dropped; the band's lower rows.
        const int32_t end = plan.band ? plan.band->end : std::max(block.top, usedRows());
        const int32_t pushedOut = plan.band ? plan.band->firstPushedOut : end;
        moveCellObjects(
            [&](const CellPosition& p) {
                return p.row >= block.top && p.row < end && p.column >= block.left && p.column < block.right;
            },
            [&](const CellPosition& p) {
                return CellPosition{p.column, static_cast<int32_t>(p.row + n)};
            });
        std::erase_if(cellObjects_, [&](const auto& entry) {
            const CellPosition& p = entry.first;
            return p.row >= pushedOut + n && p.row < end + n && p.column >= block.left && p.column < block.right;
        });
        std::vector<int32_t> rows = rowsWithCellsFrom(rows_.rowMap(), block.top);
        // Going from the lowest row of the sheet upwards, row + n has already given up its cells
        // when it receives new ones. With end 20 and first pushed out 17, rows 16 down to 2 hand
        // on their cells, while rows 17 to 19 just lose theirs within the block's columns.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            const int32_t row = *it;
            if (row >= end) continue;
            if (row < pushedOut) moveCellsBetweenRows(row, static_cast<int32_t>(row + n), block.left, block.right);
            else if (CellVector* cells = rows_.findCells(row))
                std::erase_if(cells->records(),
                              [&](const CellRecord& c) { return c.column >= block.left && c.column < block.right; });
        }
        // Without a band the used rows grow by the height of the gap: 10 used rows and n = 3 give
        // 13. With a band the last rows were dropped inside the set, so the count stays.
        if (!plan.band && block.top < end) {
            host_.setShiftedRowCount(std::max<int32_t>(usedRows(), static_cast<int32_t>(end + n)));
        }
        return;
    }
    // Columns, and rectangles shifted to the right: the rows of the set within the reach.
    const int64_t rowFirst = plan.isColumns() ? 0 : block.top;
    const int64_t rowEnd = plan.isColumns() ? INT64_MAX : block.bottom;
    int64_t widest = -1;
    // Rows of other column sets are passed over, since their columns are unrelated to the ones
    // that shift. The loop renumbers cells in place and adds or removes no rows, so walking the
    // map meanwhile is valid.
    for (const auto& [row, entry] : rows_.rowMap()) {
        const CellVector* cells = entry.cells.get();
        if (row < rowFirst || row >= rowEnd || !cells || cells->empty() || !ofSet(row)) continue;
        moveCellsOfRow(row, plan.first, INT64_MAX, n);
        widest = std::max<int64_t>(widest, cells->records().back().column);
    }
    moveCellObjects(
        [&](const CellPosition& p) {
            return p.row >= rowFirst && p.row < rowEnd && p.column >= plan.first && ofSet(p.row);
        },
        [&](const CellPosition& p) {
            return CellPosition{static_cast<int32_t>(p.column + n), p.row};
        });
    // The moved cells stay within the sheet's columns (checkInsertion), so one more is a count.
    if (plan.isRectangle() && widest >= 0) host_.ensureColumnCount(set, static_cast<int32_t>(widest + 1));
}

// The area is cleared before anything moves, so that the cells closing the gap land on emptied
// places. Where the insertion walks from the far end back, the deletion walks forward from the
// gap, again so that each target is free when its entry arrives.
void SheetAreaEdits::shiftCellsForDelete(AreaShiftPlan& plan)
{
    host_.markEverythingShifted();
    doc().clearArea(plan.area, kAllProperties, false);
    const int64_t n = plan.n;
    const core::Rect block = plan.block;
    ColumnSet& set = *plan.set;
    const auto ofSet = [&](int32_t row) { return doc().getColumnSetOfRow(row).get() == &set; };
    if (plan.isTable()) {
        groups_.trees().clear();
        printSetup_.verticalPageBreaks().clear();
        printSetup_.horizontalPageBreaks().clear();
        for (ColumnSet* used : doc().getColumnSetSummary().sets) host_.resizeColumnSet(*used, 0);
        // The default set is resized on its own, so it is emptied whether or not the summary lists
        // it among the sets in use.
        host_.resizeColumnSet(*sheetSets_.defaultSet(), 0);
        host_.setShiftedRowCount(0);
        return;
    }
    if (plan.isRows()) {
        RowColumnSetMap& sets = sheetSets_.rowMap();
        const auto deleted = sets.lower_bound(plan.first);
        // The column sets of the deleted rows must be gone before the ones below move up, because
        // moveRowColumnSets does not replace an entry at its target.
        if (deleted != sets.upper_bound(plan.last)) {
            sets.erase(deleted, sets.upper_bound(plan.last));
            sheetSets_.invalidateSummary();
        }
        moveCellObjects([&](const CellPosition& p) { return p.row > plan.last; },
                        [&](const CellPosition& p) {
                            return CellPosition{p.column, static_cast<int32_t>(p.row - n)};
                        });
        for (int32_t row : keysFrom(rows_.rowMap(), int64_t{plan.last} + 1))
            moveRow(row, static_cast<int32_t>(row - n));
        moveRowColumnSets(keysFrom(sets, int64_t{plan.last} + 1), -n);
        // Just the deleted rows that were in use lower the count. With 10 used rows, deleting rows
        // 2 to 4 leaves 7, deleting rows 8 to 12 takes off 2 and leaves 8, and deleting rows past
        // the end takes off none.
        host_.setShiftedRowCount(static_cast<int32_t>(
            usedRows() - std::min<int64_t>(n, std::max<int64_t>(int64_t{usedRows()} - plan.first, 0))));
        return;
    }
    if (plan.isColumns()) {
        std::vector<std::pair<int32_t, uint64_t>> entries;
        for (auto it = set.lowerBound(plan.last + 1); it != set.end(); ++it)
            entries.emplace_back(it->first, it->second);
        for (const auto& [column, format] : entries) {
            doc().removeColumnEntry(&set, column);
            *doc().getOrAddColumnEntry(&set, static_cast<int32_t>(column - n)) = static_cast<int64_t>(format);
        }
        // The count drops by the deleted columns that lie below it, as for rows: of 6 columns,
        // deleting columns 4 to 7 removes 2 and leaves 4.
        const int64_t count = set.getColumnCount();
        host_.resizeColumnSet(
            set, static_cast<int32_t>(count - std::min<int64_t>(n, std::max<int64_t>(count - plan.first, 0))));
    }
    if (plan.isRectangle() && plan.vertical) {
        // The rows below that keep the set move up, up to the first row of another set.
        const int64_t end =
            std::min<int64_t>(sheetSets_.firstRowNotOf(set, block.bottom), std::max(block.bottom, usedRows()));
        // The rows are in ascending order, so each target row has already passed on its own cells
        // or was cleared. A rectangle moves just its own columns, which is why the row count is
        // left as it is.
        for (int32_t row : rowsWithCellsFrom(rows_.rowMap(), block.bottom))
            if (row < end) moveCellsBetweenRows(row, static_cast<int32_t>(row - n), block.left, block.right);
        moveCellObjects(
            [&](const CellPosition& p) {
                return p.row >= block.bottom && p.row < end && p.column >= block.left && p.column < block.right;
            },
            [&](const CellPosition& p) {
                return CellPosition{p.column, static_cast<int32_t>(p.row - n)};
            });
        return;
    }
    const int64_t rowFirst = plan.isColumns() ? 0 : block.top;
    const int64_t rowEnd = plan.isColumns() ? INT64_MAX : block.bottom;
    for (const auto& [row, entry] : rows_.rowMap())
        if (row >= rowFirst && row < rowEnd && entry.cells && !entry.cells->empty() && ofSet(row))
            moveCellsOfRow(row, int64_t{plan.last} + 1, INT64_MAX, -n);
    moveCellObjects(
        [&](const CellPosition& p) {
            return p.row >= rowFirst && p.row < rowEnd && p.column > plan.last && ofSet(p.row);
        },
        [&](const CellPosition& p) {
            return CellPosition{static_cast<int32_t>(p.column - n), p.row};
        });
}

// ---- Formats of new lines -----------------------------------------------------------------

void SheetAreaEdits::copyNewLineFormat(int32_t sourceRow, int32_t sourceColumn, int32_t row, int32_t column)
{
    // When the neighbour has no cell or no content record, no cell is made in the new line either,
    // so empty neighbours do not fill the new lines with cells.
    FormatPairView found;
    if (!doc().findCell(sourceRow, sourceColumn, found) || !found.first()) return;
    // A copy: the target may be made in the source's own row.
    const RectPair source(*found.first(), found.second() ? *found.second() : CellFormat());
    CellFormatRef target(nullptr, nullptr);
    doc().getOrAddCell(target, row, column);
    // The mask limits what is taken over to chosen format properties. The format is registered
    // with the document afterwards, once the target holds its final look.
    applyCellProperties(source, target, kNewLineFormatMask, false);
    doc().applyRecordFormat(target);
}

void SheetAreaEdits::formatNewLines(const AreaShiftPlan& plan, int32_t formatFrom)
{
    const core::Rect block = plan.block;
    const bool fromNext = formatFrom == kFormatFromNext || plan.first == 0;
    const int32_t source = fromNext ? plan.last + 1 : plan.first - 1;
    ColumnSet& set = *plan.set;
    const auto ofSet = [&](int32_t row) { return doc().getColumnSetOfRow(row).get() == &set; };
    if (plan.isRows()) {
        const core::ComPtr<ColumnSet> sourceSet = doc().getColumnSetOfRow(source);
        int64_t* sourceFormat = rows_.findRow(source);
        const int64_t formatIndex = sourceFormat ? *sourceFormat : 0;
        std::vector<int32_t> sourceColumns;
        CellVector* cells = nullptr;
        if (sourceFormat && doc().getRowCells(source, cells) && cells)
            for (const CellRecord& record : cells->records()) sourceColumns.push_back(record.column);
        checkCellsPerEdit(static_cast<int64_t>(sourceColumns.size()) * plan.n);
        for (int32_t row = plan.first; row <= plan.last; ++row) {
            // A row without an entry in the map uses the default set, so an entry is written for
            // other sets alone. This happens even when the source row has no row record, since the
            // new rows must share its columns.
            if (sourceSet != sheetSets_.defaultSet()) {
                sheetSets_.rowMap()[row] = sourceSet;
                sheetSets_.invalidateSummary();
            }
            if (!sourceFormat) continue;
            bool created = false;
            *rows_.getOrAddRow(row, created) = formatIndex;
            for (int32_t column : sourceColumns) copyNewLineFormat(source, column, row, column);
        }
        return;
    }
    if (plan.isColumns()) {
        const CellFormat* sourceFormat = nullptr;
        // Each new column starts from its own present format and takes over just the masked
        // properties of the source. The empty content record serves as the partner that
        // CellFormatRef is built with. Without a source format the column entries stay as they
        // are.
        if (doc().findColumnFormat(&set, source, sourceFormat) && sourceFormat) {
            const RectPair look(ContentRecord(), *sourceFormat);
            for (int32_t column = plan.first; column <= plan.last; ++column) {
                CellFormat own;
                doc().getColumnFormat(column, &set, own);
                ContentRecord holder;
                CellFormatRef target(&holder, &own);
                applyCellProperties(look, target, kNewLineFormatMask, false);
                *doc().getOrAddColumnEntry(&set, column) = doc().addFormat(target.format());
            }
        }
        // The rows are listed before any cell is made, so that the row map is not walked while
        // copyNewLineFormat adds to it. Rows without a cell in the source column need no new
        // cells.
        std::vector<int32_t> rows;
        for (const auto& [row, entry] : rows_.rowMap())
            if (entry.cells && entry.cells->find(source) && ofSet(row)) rows.push_back(row);
        checkCellsPerEdit(static_cast<int64_t>(rows.size()) * plan.n);
        for (int32_t row : rows)
            for (int32_t column = plan.first; column <= plan.last; ++column)
                copyNewLineFormat(row, source, row, column);
        return;
    }
    for (int32_t row = block.top; row < block.bottom; ++row) {
        // Rows of another column set within the block are skipped, as in a horizontal shift, where
        // their cells did not move.
        if (!ofSet(row)) continue;
        for (int32_t column = block.left; column < block.right; ++column) {
            // A vertical shift takes the format from the source row in the same column, a
            // horizontal one from the source column in the same row.
            if (plan.vertical) copyNewLineFormat(source, column, row, column);
            else copyNewLineFormat(row, source, row, column);
        }
    }
}

}  // namespace tabra
