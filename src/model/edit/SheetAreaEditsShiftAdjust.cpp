// What follows an inserted or deleted area: merged areas, named areas, row and column groups,
// page breaks, drawings, the print area and the repeated rows and columns. Each step plans its
// undo records and its changes into the shift's plan (AreaShiftPlan.h); nothing changes here.
#include <algorithm>
#include <optional>
#include <vector>

#include "model/area/AreaAlgebra.h"
#include "model/area/AreaShift.h"
#include "model/common/Saturate.h"
#include "model/drawing/DrawingItem.h"
#include "model/edit/SheetAreaEdits.h"
#include "model/sheet/EditLimits.h"
#include "model/undo/ChangeKinds.h"

namespace tabra {

namespace {

// Change kinds of the shift's records that have no name of their own.
constexpr uint32_t kChangeDrawingArea = 22;
// These three kinds are recorded through recordGroupingChange together with an axis number, so one
// record speaks for all the drawings, groups or page breaks along that axis.
constexpr int32_t kChangeDrawingsOfLines = 15;
constexpr int32_t kChangeGroups = 16;
constexpr int32_t kChangePageBreaks = 28;

// The axis number for grouping records: 1 for columns, 0 otherwise. The steps here ask for it only
// once they know that whole rows or whole columns are shifted, so 0 then means rows.
uint32_t axisOf(const AreaShiftPlan& plan) { return plan.isColumns() ? 1 : 0; }

bool sameBounds(const AreaRef& a, const AreaRef& b) noexcept
{
    // The kind counts as well as the bounds: a range of whole rows never equals a rectangle, even
    // where their normalized bounds agree. The owner is not compared.
    return a.kind() == b.kind() && a.normalizedRect() == b.normalizedRect();
}

// Whether the area lies wholly in the deleted one: their common part is the area itself.
bool liesIn(const AreaRef& area, const AreaRef& deleted)
{
    AreaRef common;
    // With rows 1 to 5 deleted, an area of rows 2 to 3 meets them in 2 to 3, which is itself, so
    // it goes. Rows 2 to 6 meet them in 2 to 5, so that area survives and is left to the shift
    // steps.
    return intersectAreas(common, deleted, area, nullptr) && sameBounds(common, area);
}

// The pair 0, 0 counts as nothing repeated. Every step that removes or shifts repeated lines asks
// this first, so such a pair yields neither a record nor a change.
bool isRepeated(const PrintSetup::RepeatedLines& lines) noexcept { return lines.begin != 0 || lines.end != 0; }

// A merge moved onto the sheet's end, its lines there clamped to the last index, with at most one
// of its lines within the sheet: it would no longer merge anything.
bool collapsesAtTheEnd(const core::Rect& merge) noexcept
{
    const auto collapses = [](int32_t first, int32_t last, int32_t lastLine) {
        // With last line L, a merge moved to L..L+2 keeps only L and collapses, while L-1..L+1
        // keeps L-1 and L and still merges two lines. A merge that ends at or before L never
        // collapses, even if it is one line wide.
        return last > lastLine && first >= lastLine;
    };
    // Either axis is enough: a merge that has shrunk to one line across the shift counts as
    // collapsed, whatever its extent along the other axis.
    return collapses(merge.left, merge.right, kMaxCellColumn) || collapses(merge.top, merge.bottom, kMaxCellRow);
}

// A named area moved wholly past the sheet's last line along the shift, where it would name no cell.
bool pushedOffTheSheet(const AreaShiftPlan& plan, const AreaRef& area)
{
    const core::Rect r = area.normalizedRect();
    // Only the near edge counts. An area that starts on the last line still names cells there,
    // hence the strict comparison.
    return plan.vertical ? r.top > kMaxCellRow : r.left > kMaxCellColumn;
}

}  // namespace

// ---- Merged areas -------------------------------------------------------------------------

void SheetAreaEdits::takeMergeSteps(AreaShiftPlan& plan)
{
    // A merge an insertion pushes to the sheet's end may lose the lines past it, not its merging.
    if (plan.insertion)
        for (const MergeShift::Item& item : plan.merges.steps)
            if (item.step == MergeShift::Step::RecordAdded && collapsesAtTheEnd(item.entry.rect))
                refusePushedPastTheEnd(plan.vertical);
    // Steps are planned in the order they were listed. Adding a merge comes as two separate steps:
    // RecordAdded plans only the undo record and AddBack only the change, whereas Spread and
    // Remove plan both at once.
    for (const MergeShift::Item& item : plan.merges.steps) {
        const MergeEntry& entry = item.entry;
        switch (item.step) {
        case MergeShift::Step::Spread: {
            const core::Rect rect = entry.rect;
            const AreaRef cells =
                AreaRef::makeRect(rect.top, rect.left, rect.bottom, rect.right, doc().getColumnSetOfRow(rect.top));
            // The closures run later than this loop, so they take the rectangle and the entry by
            // value: the list they come from is emptied at the end of this method.
            plan.record([cells](IChangeLog& log) { log.record(kChangeCells, cells, 1, 0); });
            plan.change([this, rect] { merges_.spreadStrip(rect, false); });
            break;
        }
        case MergeShift::Step::Remove:
            plan.record([entry](IChangeLog& log) { log.recordKind12(kChangeMergeRemoved, entry); });
            plan.change([this, entry] { merges_.removeShifted(entry); });
            break;
        case MergeShift::Step::RecordAdded:
            plan.record([entry](IChangeLog& log) { log.recordKind12(kChangeMergeAdded, entry); });
            break;
        case MergeShift::Step::AddBack: plan.change([this, entry] { merges_.addShifted(entry); }); break;
        }
    }
    // The list is emptied because it is used more than once for the same plan: the merges removed
    // with a block pass through here first, and steps left behind would be planned a second time
    // by the next call.
    plan.merges.steps.clear();
}

// ---- What lies in a deleted block ---------------------------------------------------------

void SheetAreaEdits::planRemovalsInBlock(AreaShiftPlan& plan)
{
    // The merges fill plan.merges and the list is taken at once, so their records and changes
    // stand in the plan before those of the names, print area and repeated lines below.
    merges_.planRemovalsInBlock(plan, plan.merges);
    takeMergeSteps(plan);

    for (const auto& [name, ref] : namedAreas_.items()) {
        if (ref.kind != NamedAreaRef::kArea || !liesIn(ref.area, plan.area)) continue;
        // The name is still in the sheet while the rest is planned, since the removal runs later.
        // This entry is what keeps planNamedAreaShift from also planning a move for it.
        plan.removedNames.insert(name);
        plan.record([name = name, ref = ref](IChangeLog& log) {
            log.recordNamedAreaChange(kChangeNamedAreaRemoved, name, ref);
        });
        // The item is looked up again by name when the change runs, because earlier changes of the
        // plan may have altered the collection since. A name that is gone by then is passed over.
        plan.change([this, name = name] {
            const auto item = namedAreas_.items().find(name);
            if (item != namedAreas_.items().end()) namedAreas_.removeItem(item);
        });
    }
    // A print area of kind Table is neither removed here nor moved by planPrintAreaShift; only one
    // narrowed to part of the sheet follows the cells.
    if (printSetup_.printArea().kind() != AreaKind::Table && liesIn(printSetup_.printArea(), plan.area)) {
        plan.printAreaRemoved = true;
        plan.record([this](IChangeLog& log) { log.recordObjectChange(kChangePrintAreaCleared, nullptr); });
        plan.change([this] { printSetup_.printArea().setOwner(sheetSets_.defaultSet()); });
    }
    const PrintSetup::RepeatedLines rows = printSetup_.repeatedRows();
    if (isRepeated(rows) && liesIn(AreaRef(rows.begin, rows.end, nullptr), plan.area)) {
        // Two separate notes: the first stops planRepeatedLinesShift from moving rows that are
        // about to be cleared, the second says that the repeated lines already have their undo
        // record.
        plan.repeatedRowsRemoved = plan.repeatsRecorded = true;
        plan.record([](IChangeLog& log) { log.recordObjectChange(kChangeRepeatRowsCleared, nullptr); });
        plan.change([this] { printSetup_.repeatedRows() = {}; });
    }
    const PrintSetup::RepeatedLines columns = printSetup_.repeatedColumns();
    if (isRepeated(columns) &&
        liesIn(AreaRef::makeColumns(columns.begin, columns.end, doc().getRepeatColumnsColumnSet()), plan.area)) {
        plan.repeatedColumnsRemoved = true;
        // Repeated rows and columns share one undo record per plan. If clearing the rows has
        // already made it, clearing the columns adds none, and planRepeatedLinesShift follows the
        // same rule.
        if (!plan.repeatsRecorded)
            plan.record([](IChangeLog& log) { log.recordObjectChange(kChangeRepeatArea, nullptr); });
        plan.repeatsRecorded = true;
        // The column set kept for the repeated columns is dropped with them, as it is only of use
        // for telling whose columns they are.
        plan.change([this] {
            printSetup_.repeatedColumns() = {};
            sheetSets_.setRepeatColumnsSet(nullptr);
        });
    }
}

// ---- Drawings -----------------------------------------------------------------------------

void SheetAreaEdits::planDrawingRemoval(AreaShiftPlan& plan, const core::ComPtr<DrawingItem>& drawing)
{
    // The drawing stays in the sheet's list until the changes run, so planDrawingShift consults
    // this list to leave it out.
    plan.removedDrawings.push_back(drawing.get());
    const NamedAreaRef target(*drawing);
    const auto named = namedAreas_.items().findByItem(target);
    // An empty string means that the drawing has no name; the record and the change below then
    // deal with the drawing alone.
    const std::u16string name = named != namedAreas_.items().end() ? named->first : std::u16string();
    plan.record([drawing, name, target](IChangeLog& log) {
        log.recordObjectChange(kChangeDrawingRemoved, static_cast<IDrawingItem*>(drawing.get()));
        if (!name.empty()) log.recordNamedAreaChange(kChangeNamedAreaRemoved, name, target);
    });
    // The name is erased before the drawing it refers to is removed. The captured pointer holds a
    // reference, so the drawing outlives its place in the sheet for as long as the plan keeps this
    // closure.
    plan.change([this, drawing, name] {
        if (!name.empty()) namedAreas_.items().erase(name);
        doc().removeDrawing(drawing.get(), false);
    });
}

void SheetAreaEdits::planDeletedDrawings(AreaShiftPlan& plan)
{
    DrawingList inArea;
    doc().getDrawingsInArea(plan.area, inArea);
    if (inArea.empty()) return;
    if (plan.isRows() || plan.isColumns()) {
        // When whole rows or columns go, one record for the axis comes ahead of the records of the
        // single drawings. A deleted block of cells gets only the latter.
        const uint32_t axis = axisOf(plan);
        plan.record([axis](IChangeLog& log) { log.recordGroupingChange(kChangeDrawingsOfLines, axis); });
    }
    for (const core::ComPtr<DrawingItem>& drawing : inArea) {
        // Controls stay: they belong to the view that made them; their extension hears of it.
        if (drawing->getDrawingType() == kControlDrawing)
            plan.record([drawing](IChangeLog&) { drawing->notifyExtension(); });
        else planDrawingRemoval(plan, drawing);
    }
}

void SheetAreaEdits::planDrawingShift(AreaShiftPlan& plan)
{
    const core::Rect block = plan.cellBlock();
    // Works on a copy of the list and leaves out drawings already planned for removal; the pointer
    // comparison is enough, as both lists refer to the same objects.
    const DrawingList drawings = drawings_.list();
    for (const core::ComPtr<DrawingItem>& drawing : drawings) {
        if (std::find(plan.removedDrawings.begin(), plan.removedDrawings.end(), drawing.get()) !=
            plan.removedDrawings.end())
            continue;
        const CellArea anchor = drawing->getAnchor();
        CellArea shifted = anchor;
        if (plan.band) {
            // The corners of an anchor may be stored in either order, so a normalized copy is
            // tested against the band. The anchor itself keeps its order for the shift and for the
            // comparison further down.
            CellArea normalized = anchor;
            CellArea::normalize(normalized);
            if (!plan.band->meets(normalized.first.row, normalized.second.row)) continue;
        }
        if (plan.insertion) {
            if (!CellArea::shiftForInsert(block, shifted, plan.direction())) continue;
            if (plan.band) {
                CellArea::normalize(shifted);
                const int32_t end = plan.band->end;
                // The band's end is the first row after it. With end 10, a drawing moved to rows
                // 11 to 13 has left the band and is removed, while one at rows 8 to 11 is cut to
                // end at row 10 with offset 0, which is the lower edge of row 9. One that already
                // ends exactly there is left alone.
                if (shifted.first.row >= end) {
                    planDrawingRemoval(plan, drawing);
                    continue;
                }
                if (shifted.second.row > end || (shifted.second.row == end && shifted.second.rowOffset > 0))
                    shifted.second = {shifted.second.column, end, shifted.second.columnOffset, 0};
            }
        } else {
            const ShiftOutcome outcome = CellArea::shiftForDelete(block, shifted, plan.direction());
            if (outcome == ShiftOutcome::Unchanged) continue;
            if (outcome == ShiftOutcome::Deleted) {
                // A control keeps its place: it belongs to the view that made it.
                if (drawing->getDrawingType() != kControlDrawing) planDrawingRemoval(plan, drawing);
                continue;
            }
        }
        // A shift may apply and still give back the same anchor; no undo record is made for a
        // change that changes nothing.
        if (shifted == anchor) continue;
        // Normalized so that the second corner is the right-hand one. An open side is not a real
        // column and must not count towards the widest moved column, which planNamedAreaShift
        // raises as well.
        CellArea normalized = shifted;
        CellArea::normalize(normalized);
        if (normalized.second.column != CellArea::kOpenSide)
            plan.widestMovedColumn = std::max<int64_t>(plan.widestMovedColumn, normalized.second.column);
        plan.record([drawing](IChangeLog& log) {
            log.recordObjectChange(kChangeDrawingArea, static_cast<IDrawingItem*>(drawing.get()));
        });
        plan.change([this, drawing, shifted] { doc().setDrawingArea(drawing.get(), shifted); });
    }
}

// ---- Named areas, the print area, the repeated rows and columns ----------------------------

std::optional<AreaRef> SheetAreaEdits::shiftedDependent(const AreaShiftPlan& plan, const AreaRef& area, bool& pushedOut)
{
    // There are three results: a value is the area's new place; no value means it stays as it is;
    // no value with pushedOut set means it has left the band and the caller must clear it.
    pushedOut = false;
    // The band limits rectangles only. Areas of whole rows or columns are shifted as if there were
    // no band.
    const bool banded = plan.band && area.kind() == AreaKind::Rectangle;
    if (banded && !plan.band->meets(area.normalizedRect().top, area.normalizedRect().bottom)) return std::nullopt;
    AreaRef shifted = area;
    const bool applies = plan.insertion ? shiftAreaOnInsert(plan.area, plan.vertical, shifted)
                                        : shiftAreaOnDelete(plan.area, plan.vertical, shifted);
    if (!applies) return std::nullopt;
    if (banded && plan.insertion) {
        const core::Rect r = shifted.normalizedRect();
        const int32_t end = plan.band->end;
        // For an area the bottom row is included, so the last row allowed is end - 1. With end 10,
        // rows 10 to 12 are pushed out and rows 7 to 11 become 7 to 9.
        if (r.top >= end) {
            pushedOut = true;
            return std::nullopt;
        }
        if (r.bottom >= end) shifted = AreaRef::makeRect(r.top, r.left, end - 1, r.right, shifted.getOwner());
    }
    // Compared after the cut, not before: rows 7 to 9 that grew to 7 to 11 and were cut back at
    // end 10 are unchanged, and the caller then records nothing.
    if (sameBounds(shifted, area)) return std::nullopt;
    return shifted;
}

void SheetAreaEdits::planNamedAreaShift(AreaShiftPlan& plan)
{
    for (const auto& [name, ref] : namedAreas_.items()) {
        if (ref.kind != NamedAreaRef::kArea || plan.removedNames.contains(name)) continue;
        bool pushedOut = false;
        const std::optional<AreaRef> shifted = shiftedDependent(plan, ref.area, pushedOut);
        // Pushed out of the band, the name is removed just as one inside a deleted block is, with
        // its old area in the undo record.
        if (pushedOut) {
            plan.record([name = name, ref = ref](IChangeLog& log) {
                log.recordNamedAreaChange(kChangeNamedAreaRemoved, name, ref);
            });
            plan.change([this, name = name] {
                const auto item = namedAreas_.items().find(name);
                if (item != namedAreas_.items().end()) namedAreas_.removeItem(item);
            });
            continue;
        }
        if (!shifted) continue;
        // An area that reaches past the sheet's end ends there; one wholly past it refuses the shift.
        if (plan.insertion && pushedOffTheSheet(plan, *shifted)) refusePushedPastTheEnd(plan.vertical);
        // An area of whole rows has no right edge of its own, so it says nothing about how far
        // columns have moved.
        if (shifted->kind() != AreaKind::Rows)
            plan.widestMovedColumn = std::max<int64_t>(plan.widestMovedColumn, shifted->normalizedRect().right);
        // The record carries the area from before the shift; the new one goes only into the
        // change.
        plan.record([name = name, ref = ref](IChangeLog& log) {
            log.recordNamedAreaChange(kChangeNamedAreaChanged, name, ref);
        });
        plan.change([this, name = name, area = *shifted] {
            const auto item = namedAreas_.items().find(name);
            if (item != namedAreas_.items().end()) namedAreas_.move(item, area);
        });
    }
}

void SheetAreaEdits::planPrintAreaShift(AreaShiftPlan& plan)
{
    const AreaRef printArea = printSetup_.printArea();
    // The flag is needed because the old print area is still in place during planning: without it,
    // an area about to be cleared would be shifted and written back.
    if (plan.printAreaRemoved || printArea.kind() == AreaKind::Table) return;
    bool pushedOut = false;
    const std::optional<AreaRef> shifted = shiftedDependent(plan, printArea, pushedOut);
    if (pushedOut) {
        plan.record([](IChangeLog& log) { log.recordObjectChange(kChangePrintAreaCleared, nullptr); });
        plan.change([this] { printSetup_.printArea().setOwner(sheetSets_.defaultSet()); });
        return;
    }
    if (!shifted) return;
    plan.record([](IChangeLog& log) { log.recordObjectChange(kChangePrintArea, nullptr); });
    plan.change([this, area = *shifted] { printSetup_.printArea() = area; });
}

void SheetAreaEdits::planRepeatedLinesShift(AreaShiftPlan& plan)
{
    // The repeated lines are first and last line, both included.
    const auto shifted = [&](const PrintSetup::RepeatedLines& lines, bool removed,
                             const AreaRef& area) -> std::optional<PrintSetup::RepeatedLines> {
        // Shared by rows and columns. No value means leave the lines alone, whether because they
        // are already being cleared, were never set, or come out of the shift the same.
        if (removed || !isRepeated(lines)) return std::nullopt;
        AreaRef moved = area;
        const bool applies = plan.insertion ? shiftAreaOnInsert(plan.area, plan.vertical, moved)
                                            : shiftAreaOnDelete(plan.area, plan.vertical, moved);
        const PrintSetup::RepeatedLines result{moved.minIndex(), moved.maxIndex()};
        if (!applies || result == lines) return std::nullopt;
        return result;
    };
    const PrintSetup::RepeatedLines rows = printSetup_.repeatedRows();
    const PrintSetup::RepeatedLines columns = printSetup_.repeatedColumns();
    const std::optional<PrintSetup::RepeatedLines> newRows =
        shifted(rows, plan.repeatedRowsRemoved, AreaRef(rows.begin, rows.end, nullptr));
    const std::optional<PrintSetup::RepeatedLines> newColumns =
        shifted(columns, plan.repeatedColumnsRemoved,
                AreaRef::makeColumns(columns.begin, columns.end, doc().getRepeatColumnsColumnSet()));
    if (!newRows && !newColumns) return;
    // Skipped if clearing the rows or the columns has already recorded the repeated lines; the
    // flag is set either way so that the plan holds one such record at most.
    if (!plan.repeatsRecorded) plan.record([](IChangeLog& log) { log.recordObjectChange(kChangeRepeatArea, nullptr); });
    plan.repeatsRecorded = true;
    plan.change([this, newRows, newColumns] {
        if (newRows) printSetup_.repeatedRows() = *newRows;
        if (newColumns) printSetup_.repeatedColumns() = *newColumns;
    });
}

// ---- Groups and page breaks ---------------------------------------------------------------

void SheetAreaEdits::planGroupShift(AreaShiftPlan& plan)
{
    // Groups consist of whole lines, so a shift of a mere block of cells leaves them as they are.
    if (!plan.isRows() && !plan.isColumns()) return;
    const bool columns = plan.isColumns();
    GroupTree& tree = groups_.of(columns);
    ColumnSet* const groupSet = plan.set.get();
    const auto ofSet = [this, columns, groupSet](const GroupNode& node) {
        // Row groups belong to the whole sheet. Column groups belong to a column set, where a
        // missing set stands for the default one, and only those of the shifted set may move.
        return !columns || &setOrDefault(node.columnSet.get()) == groupSet;
    };
    const int64_t first = plan.first;
    const int64_t last = plan.last;
    const int64_t n = plan.n;
    // Groups that end before the first shifted line are not touched. If there are no others,
    // neither a record nor a change is planned.
    if (std::none_of(tree.nodes().begin(), tree.nodes().end(),
                     [&](const RefPtr<GroupNode>& node) { return ofSet(*node) && node->end >= first; }))
        return;
    const uint32_t axis = axisOf(plan);
    plan.record([axis](IChangeLog& log) { log.recordGroupingChange(kChangeGroups, axis); });
    // Unlike the other steps, the new bounds are worked out when the change runs, from the tree as
    // it is then. The closure refers to the plan and the tree themselves, so both must still exist
    // at that time.
    plan.change([this, &plan, &tree, ofSet, first, last, n] {
        // The index advances only past nodes that are kept: erasing one brings the next node to
        // the same index.
        for (size_t i = 0; i < tree.size();) {
            GroupNode& node = *tree.nodes()[i];
            if (!ofSet(node)) {
                ++i;
                continue;
            }
            if (plan.insertion) {
                // The two comparisons differ on purpose. With 2 lines inserted at 5, a group 5 to
                // 8 becomes 5 to 10 and takes in the new lines, 6 to 8 moves to 8 to 10, and 2 to
                // 4 stays.
                if (node.begin > first) node.begin = saturatingAdd(node.begin, n);
                if (node.end >= first) node.end = saturatingAdd(node.end, n);
            } else if (node.begin >= first && node.end <= last) {
                // The parent lets go of the node before the tree erases it, so that it does not
                // keep a child that is gone.
                if (GroupNode* parent = node.parent()) parent->detachChild(node);
                tree.erase(i);
                continue;
            } else {
                if (node.begin >= first) node.begin = static_cast<int32_t>(std::max(node.begin - n, first));
                if (node.end >= first) node.end = static_cast<int32_t>(std::max(node.end - n, first - 1));
            }
            ++i;
        }
        tree.restoreOrder();
        tree.spansChanged();
    });
}

void SheetAreaEdits::planPageBreakShift(AreaShiftPlan& plan)
{
    if (!plan.isRows() && !plan.isColumns()) return;
    const bool columns = plan.isColumns();
    PageBreakList& breaks = columns ? printSetup_.horizontalPageBreaks() : printSetup_.verticalPageBreaks();
    const int64_t first = plan.first;
    const int64_t last = plan.last;
    const int64_t n = plan.n;
    const auto ofSet = [&](const PageBreak& pageBreak) {
        // Breaks of other column sets are not skipped but copied over unmoved, since the list
        // built here replaces the whole old one.
        return !columns || &setOrDefault(pageBreak.columnSet.get()) == plan.set.get();
    };
    // A break is the edge before its line: one at the block's first line stays there, those
    // between deleted lines go, those after the block move with their lines.
    PageBreakList moved;
    for (const PageBreak& pageBreak : breaks) {
        PageBreak result = pageBreak;
        if (ofSet(pageBreak)) {
            const int64_t p = pageBreak.position;
            if (plan.insertion && p > first) result.position = saturatingAdd(pageBreak.position, n);
            if (!plan.insertion && p > first && p <= last) continue;
            if (!plan.insertion && p > last) result.position = static_cast<int32_t>(p - n);
        }
        // Moved breaks can meet: in that example the breaks at 5 and 8 both end up at 5, and only
        // the first is kept. Equal positions in different column sets are not duplicates.
        const bool duplicate = std::any_of(moved.begin(), moved.end(), [&](const PageBreak& kept) {
            return kept.position == result.position && kept.columnSet == result.columnSet;
        });
        if (!duplicate) moved.push_back(std::move(result));
    }
    // The lists are compared in order, which works because the new one is built in the order of
    // the old. If nothing differs, no undo record is made.
    const bool same =
        moved.size() == breaks.size() &&
        std::equal(moved.begin(), moved.end(), breaks.begin(), [](const PageBreak& a, const PageBreak& b) {
            return a.position == b.position && a.columnSet == b.columnSet;
        });
    if (same) return;
    const uint32_t axis = axisOf(plan);
    plan.record([axis](IChangeLog& log) { log.recordGroupingChange(kChangePageBreaks, axis); });
    // The new list is kept by value, but the target is a reference into the print setup, which
    // must therefore still be there when the change runs.
    plan.change([&breaks, moved] { breaks = moved; });
}

}  // namespace tabra
