// What an insertion or deletion does to the merged areas, planned as steps before anything
// changes (the document turns each step into its undo record and its change).
#include <algorithm>
#include <vector>

#include "model/area/AreaShift.h"
#include "model/common/Saturate.h"
#include "model/interface/CellArea.h"
#include "model/interface/ITabraDocument.h"
#include "model/merge/SheetMerges.h"

namespace tabra {

namespace {

// Only left and top are tested for kAllLines. Callers use the answer to keep such areas out of the
// widest moved column and out of the band's cuts.
bool hasOpenSide(const core::Rect& rect) noexcept
{
    return rect.left == MergeEntry::kAllLines || rect.top == MergeEntry::kAllLines;
}

core::Rect rectOf(const CellArea& area) noexcept
{
    return {area.first.column, area.first.row, area.second.column, area.second.row};
}

}  // namespace

// Planning leaves the stores unchanged, so a merge already planned for removal still turns up in
// their loops. The shift planners ask here to avoid planning it twice.
bool MergeShift::wasRemoved(const MergeEntry& entry) const noexcept
{
    for (const MergeEntry& gone : removed)
        if (MergeEntry::isSame(gone, entry)) return true;
    return false;
}

void SheetMerges::removeShifted(const MergeEntry& entry)
{
    stores_.noteShrinking(entry);
    stores_.remove(entry);
}

// The entry goes into both lists: steps is the work to carry out in order, removed is what
// wasRemoved searches.
void SheetMerges::planRemoval(MergeShift& out, const MergeEntry& entry)
{
    out.removed.push_back(entry);
    out.steps.push_back({MergeShift::Step::Remove, entry});
}

// Plans the old entry's removal and the record of its moved copy at once, but hands the copy to
// the caller through addedBack. The caller must pass that list to planAddedBack after its loop, or
// the merge is lost.
void SheetMerges::planReplacement(MergeShift& out, const MergeEntry& entry, const core::Rect& rect,
                                  std::vector<MergeEntry>& addedBack)
{
    planRemoval(out, entry);
    const MergeEntry moved(rect, entry.kind, entry.columnSet);
    out.steps.push_back({MergeShift::Step::RecordAdded, moved});
    addedBack.push_back(moved);
    if (!hasOpenSide(rect)) out.widestMovedColumn = std::max<int64_t>(out.widestMovedColumn, rect.right);
}

// Runs after the caller's removals are all planned. With row merges 2-3 and 4-5 and two rows
// inserted at 0, the first moves to 4-5, which is the second's old place; adding it back before
// the second's removal would let the two collide.
void SheetMerges::planAddedBack(MergeShift& out, const std::vector<MergeEntry>& addedBack)
{
    for (const MergeEntry& entry : addedBack) out.steps.push_back({MergeShift::Step::AddBack, entry});
}

bool SheetMerges::ofShiftSet(const AreaShiftGeometry& shift, const MergeEntry& entry)
{
    // Row and table shifts concern merges of all column sets. Otherwise the merge's top row
    // decides its set, with a negative top looked up as row 0.
    return shift.isRows() || shift.isTable() ||
           host_.mergeDocument().getColumnSetOfRow(std::max(entry.rect.top, 0)).get() == shift.set.get();
}

void SheetMerges::planStraddling(const AreaShiftGeometry& shift, MergeShift& out)
{
    for (const auto& [top, row] : stores_.rectangles())
        for (const auto& [left, entry] : row) {
            if (entry.kind != MergeEntry::kMerge || !ofShiftSet(shift, entry) ||
                !straddlesShiftBand(entry.rect, shift.block, shift.vertical))
                continue;
            // Spread first, before the shift has changed anything; its cells are recorded with the
            // plan's records, before the shift's own, so that undo takes the shift back first.
            out.steps.push_back({MergeShift::Step::Spread, entry});
            // This also puts the merge into removed, so planRectangleShift passes over it if it is
            // planned after this.
            planRemoval(out, entry);
        }
}

void SheetMerges::planRemovalsInBlock(const AreaShiftGeometry& shift, MergeShift& out)
{
    // The block is half-open while merges are inclusive, hence the strict tests on right and
    // bottom. For block rows 3 to 6, a merge of rows 3-5 lies inside, but one of rows 4-6 does not
    // and is left for the shift planners.
    const core::Rect block = shift.block;
    const bool table = shift.isTable();
    if (shift.isRows() || table)
        for (const auto& [top, entry] : stores_.rowMerges())
            if (entry.rect.top >= block.top && entry.rect.top < block.bottom && entry.rect.bottom < block.bottom)
                planRemoval(out, entry);
    if (shift.isColumns() || table)
        for (const auto& [left, entry] : stores_.columnMerges())
            if ((table || &setOf(entry) == shift.set.get()) && entry.rect.left >= block.left &&
                entry.rect.left < block.right && entry.rect.right < block.right)
                planRemoval(out, entry);
    for (const auto& [top, row] : stores_.rectangles())
        for (const auto& [left, entry] : row) {
            const core::Rect& r = entry.rect;
            if (ofShiftSet(shift, entry) && r.left >= block.left && r.right < block.right && r.top >= block.top &&
                r.bottom < block.bottom)
                planRemoval(out, entry);
        }
}

void SheetMerges::planRectangleShift(const AreaShiftGeometry& shift, MergeShift& out)
{
    const ShiftDirection direction = shift.direction();
    const core::Rect block = shift.cellBlock();
    // Inclusive merges fit within the block's lines across the shift up to its last line.
    core::Rect pulledIn = block;
    (shift.vertical ? pulledIn.right : pulledIn.bottom) -= 1;
    std::vector<MergeEntry> addedBack;
    for (const auto& [top, row] : stores_.rectangles())
        for (const auto& [left, entry] : row) {
            const core::Rect rect = entry.rect;
            if (out.wasRemoved(entry) || !ofShiftSet(shift, entry)) continue;
            const bool banded = shift.band && !hasOpenSide(rect);
            // A merge wholly outside the band's rows keeps its place.
            if (banded && !shift.band->meets(rect.top, rect.bottom)) continue;
            if (shift.insertion) {
                if (entry.kind != MergeEntry::kMerge && shift.isRectangle()) continue;
                CellArea area = CellArea::fromRect(rect);
                if (!CellArea::shiftForInsert(banded ? block : pulledIn, area, direction)) continue;
                core::Rect moved = rectOf(area);
                // The band's end is exclusive, so a merge whose top has reached it has no row left
                // inside the band.
                if (banded && moved.top >= shift.band->end) {
                    planRemoval(out, entry);
                    continue;
                }
                // A merge pushed partly over the band's end is cut there. With end 10, rows 6-8
                // moved by two become 8-10 and are cut to 8-9.
                if (banded && moved.bottom >= shift.band->end) {
                    moved.bottom = shift.band->end - 1;
                    if (moved.bottom == moved.top) {
                        planRemoval(out, entry);
                        continue;
                    }
                }
                planReplacement(out, entry, moved, addedBack);
                continue;
            }
            // Deletion: the merge's cells as a half-open area, so that a merge the block covers is
            // told apart from one it cuts.
            CellArea area{{rect.left, rect.top, 0, 0}, {rect.right + 1, rect.bottom + 1, 0, 0}};
            const ShiftOutcome outcome = CellArea::shiftForDelete(block, area, direction);
            if (outcome == ShiftOutcome::Unchanged) continue;
            // Back to inclusive sides, undoing the one added to right and bottom above.
            const core::Rect moved{area.first.column, area.first.row, area.second.column - 1, area.second.row - 1};
            // A single remaining cell is no merge. If row 4 is deleted under a one-column merge of
            // rows 3-4, only row 3 is left, so the merge is dropped instead of replaced.
            if (outcome == ShiftOutcome::Deleted || (moved.left == moved.right && moved.top == moved.bottom))
                planRemoval(out, entry);
            else
                planReplacement(out, entry, moved, addedBack);
        }
    planAddedBack(out, addedBack);
}

void SheetMerges::planLineShift(const AreaShiftGeometry& shift, MergeShift& out)
{
    if (!shift.isRows() && !shift.isColumns()) return;
    const MergedLines& lines = shift.isRows() ? stores_.rowMerges() : stores_.columnMerges();
    const int64_t first = shift.first;
    const int64_t n = shift.n;
    std::vector<MergeEntry> addedBack;
    for (const auto& [start, entry] : lines) {
        if (out.wasRemoved(entry)) continue;
        if (shift.isColumns() && &setOf(entry) != shift.set.get()) continue;
        core::Rect moved = entry.rect;
        int32_t& low = shift.isRows() ? moved.top : moved.left;
        int32_t& high = shift.isRows() ? moved.bottom : moved.right;
        const auto shifted = [&](int32_t bound, int64_t floor) {
            if (bound < first) return bound;
            return shift.insertion ? saturatingAdd(bound, n) : static_cast<int32_t>(std::max(bound - n, floor));
        };
        low = shifted(low, first);
        high = shifted(high, first - 1);
        if (moved != entry.rect) planReplacement(out, entry, moved, addedBack);
    }
    planAddedBack(out, addedBack);
}

}  // namespace tabra
