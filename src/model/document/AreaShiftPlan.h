#pragma once
// One insertion or deletion of an area as the document carries it out: the area with its
// direction and bounds, the band that confines a vertical shift inside a rectangle, and what the
// shift does, planned before anything changes: the undo records, all made first, then the
// changes in their order. A recording that fails so leaves the document as it was.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "model/area/AreaRef.h"
#include "model/interface/CellArea.h"
#include "model/merge/MergeEntry.h"
#include "model/sheet/ColumnSet.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

class DrawingItem;

struct AreaShiftPlan {
    // The rows of a rectangle shifted vertically that keep its column set, when the shift would
    // push cells into rows of another set: rows top..end - 1 over all columns.
    struct Band {
        int32_t top = 0;
        int32_t end = 0;
        // The first row whose cells would land in a row of another set; they are removed.
        int32_t firstPushedOut = 0;
        bool meets(int64_t firstRow, int64_t lastRow) const noexcept { return firstRow < end && lastRow >= top; }
    };

    AreaRef area;                 // ordered bounds, with its owner
    core::ComPtr<ColumnSet> set;  // the owner, the default set for none
    bool vertical = false;
    bool insertion = false;
    core::Rect block{};           // half-open, as the document's area bounds give them
    core::Rect tail{};
    core::Rect reach{};
    int32_t first = 0;            // first and last line along the shift
    int32_t last = 0;
    int64_t n = 0;
    std::optional<Band> band;

    std::vector<std::function<void(IChangeLog&)>> records;
    std::vector<std::function<void()>> changes;

    // What earlier steps removed, for the later steps to leave alone.
    std::vector<MergeEntry> removedMerges;
    std::vector<const DrawingItem*> removedDrawings;
    std::set<std::u16string> removedNames;
    bool printAreaRemoved = false;
    bool repeatedRowsRemoved = false;
    bool repeatedColumnsRemoved = false;
    bool repeatsRecorded = false;
    // The largest right column of what a rectangle insertion moved, -1 for none.
    int64_t widestMovedColumn = -1;

    bool isTable() const noexcept { return area.kind() == AreaKind::Table; }
    bool isRows() const noexcept { return area.kind() == AreaKind::Rows; }
    bool isColumns() const noexcept { return area.kind() == AreaKind::Columns; }
    bool isRectangle() const noexcept { return area.kind() == AreaKind::Rectangle; }
    ShiftDirection direction() const noexcept { return vertical ? ShiftDirection::Rows : ShiftDirection::Columns; }
    // The block for cell-area arithmetic: that of rows or columns reaches over every line across
    // the shift.
    core::Rect cellBlock() const noexcept
    {
        core::Rect cells = block;
        if (isRows()) cells.right = CellArea::kOpenSide;
        if (isColumns()) cells.bottom = CellArea::kOpenSide;
        return cells;
    }
    bool wasRemoved(const MergeEntry& entry) const noexcept
    {
        for (const MergeEntry& removed : removedMerges)
            if (MergeEntry::isSame(removed, entry)) return true;
        return false;
    }
    void record(std::function<void(IChangeLog&)> make) { records.push_back(std::move(make)); }
    void change(std::function<void()> make) { changes.push_back(std::move(make)); }
};

}  // namespace tabra
