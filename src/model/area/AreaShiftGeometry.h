#pragma once
// Where one insertion or deletion of an area takes place: the area with its column set and
// direction, its bounds, its lines along the shift, and the band that confines a vertical shift
// inside a rectangle. What follows the shift (cells, merges, drawings, named areas) plans its own
// changes from it.
#include <cstdint>
#include <optional>

#include "core/Com.h"
#include "core/Geometry.h"
#include "model/area/AreaRef.h"
#include "model/interface/CellArea.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

struct AreaShiftGeometry {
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
};

}  // namespace tabra
