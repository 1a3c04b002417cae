/*
 * Computes frames on the sheet's grid and places pictures inside them. shapeGeometry either
 * converts a top-level anchor to grid cells and offsets or, for a group member, scales the
 * member's stored place by the parent's frameRect, which must be set by then. The two placement
 * functions likewise read the entry's own frameRect and return an adjusted copy, comparing picture
 * and frame in device units but moving edges in grid units. Shares go through roundedShare, which
 * rounds and saturates.
 */
#include "export/ods/shapes/ShapeGeometry.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <utility>

#include "core/Narrow.h"
#include "export/ods/grid/SheetGridBuilder.h"
#include "export/ods/shapes/GridCellAddress.h"
#include "export/ods/sheet/SheetData.h"
#include "layout/render/DrawingRenderer.h"
#include "model/measure/UnitScale.h"

namespace tabra::ods {

namespace {

// Anchor offsets across are in 1/288 inch: 1000/2540 of one makes a column unit.
int32_t acrossOffset(int32_t offset)
{
    return core::MulDiv(offset, 1000, 2540);
}

int32_t gridColumnLeft(const SheetData& sheet, int32_t g)
{
    // An index outside the grid takes the left edge of the nearest column, and an empty grid
    // counts as 0.
    if (sheet.gridColumns.empty()) return 0;
    return sheet.gridColumns[static_cast<size_t>(std::clamp<int64_t>(g, 0, std::ssize(sheet.gridColumns) - 1))].first;
}

int32_t gridRowTop(const SheetData& sheet, int32_t g)
{
    if (sheet.gridRows.empty()) return 0;
    return sheet.gridRows[static_cast<size_t>(std::clamp<int64_t>(g, 0, std::ssize(sheet.gridRows) - 1))].top;
}

// A member's place in its group: ten-thousandths of the group's frame.
core::Rect innerRect(const DrawingItem& drawing)
{
    // The stored anchor's column and row fields hold the left, top, right and bottom shares here,
    // not cell numbers.
    const CellArea place = drawing.getStoredAnchor();
    return {place.first.column, place.first.row, place.second.column, place.second.row};
}

bool isMember(const ShapeEntry& entry)
{
    // An entry flagged as a member but without a parent is measured by its own anchor.
    return entry.isGroupMember && entry.parent;
}

GeometryRecord memberGeometry(const ShapeEntry& entry)
{
    const core::Rect inner = innerRect(*entry.drawing);
    const GeometryRecord& group = entry.parent->frameRect;
    GeometryRecord frame;
    // With a group at x 200 and 1000 wide, a left share of 2500 gives 200 + 250 = 450.
    frame.x = core::saturate<int32_t>(int64_t{group.x} + roundedShare(group.width, inner.left, kGroupPlaceUnits));
    frame.y = core::saturate<int32_t>(int64_t{group.y} + roundedShare(group.height, inner.top, kGroupPlaceUnits));
    // For a line these two fields hold the position of the second corner, not a size, so a line
    // running left or up keeps its direction.
    if (entry.kind == kLineDrawing) {
        frame.width =
            core::saturate<int32_t>(int64_t{group.x} + roundedShare(group.width, inner.right, kGroupPlaceUnits));
        frame.height =
            core::saturate<int32_t>(int64_t{group.y} + roundedShare(group.height, inner.bottom, kGroupPlaceUnits));
    } else {
        // Shares 2500 to 7500 of a group 1000 wide give a width of 500.
        frame.width =
            roundedShare(group.width, core::saturate<int32_t>(int64_t{inner.right} - inner.left), kGroupPlaceUnits);
        frame.height =
            roundedShare(group.height, core::saturate<int32_t>(int64_t{inner.bottom} - inner.top), kGroupPlaceUnits);
    }
    return frame;
}

}  // namespace

int32_t roundedShare(int32_t a, int32_t b, int32_t c)
{
    if (c == 0) return 0;
    // The product of two int32_t values always fits in 64 bits.
    const int64_t product = int64_t{a} * b;
    const int64_t divisor = c;
    const int64_t magnitude = product < 0 ? -product : product;
    const int64_t unsignedDivisor = divisor < 0 ? -divisor : divisor;
    // Rounding works on magnitudes and the sign is put back afterwards: -5 * 1 / 2 becomes (5 + 1)
    // / 2 = 3, then -3.
    const int64_t rounded = (magnitude + unsignedDivisor / 2) / unsignedDivisor;
    return core::saturate<int32_t>((product < 0) != (divisor < 0) ? -rounded : rounded);
}

GeometryRecord shapeGeometry(ShapeEntry& entry, SheetData& sheet)
{
    // A member returns here with its start cell, end cell and end address untouched.
    if (isMember(entry)) return memberGeometry(entry);
    const CellArea anchor = entry.drawing->getAnchor();
    GeometryRecord frame;
    frame.x = acrossOffset(anchor.first.columnOffset);
    frame.y = anchor.first.rowOffset;
    frame.endX = acrossOffset(anchor.second.columnOffset);
    frame.endY = anchor.second.rowOffset;
    GridCell start{anchor.first.column, anchor.first.row};
    GridCell end{anchor.second.column, anchor.second.row};
    // Columns are converted first, while start.second and end.second still hold the anchor's rows;
    // toGridRow below turns those into grid rows.
    toGridColumn(sheet, start.second, start.first, frame.x);
    toGridColumn(sheet, end.second, end.first, frame.endX);
    toGridRow(sheet, start.second, frame.y);
    toGridRow(sheet, end.second, frame.endY);
    // From the end corner's position to the start corner's: column lefts 0 and 300 with offsets 50
    // and 20 give 300 - 0 - 50 + 20 = 270. The absolute value covers a drawing made from right to
    // left.
    frame.width = core::saturate<int32_t>(std::llabs(int64_t{gridColumnLeft(sheet, end.first)} -
                                                     gridColumnLeft(sheet, start.first) - frame.x + frame.endX));
    frame.height = core::saturate<int32_t>(
        std::llabs(int64_t{gridRowTop(sheet, end.second)} - gridRowTop(sheet, start.second) - frame.y + frame.endY));
    // The two axes are swapped independently, so a rectangle drawn from lower left to upper right
    // exchanges only its rows. Within one cell the offsets decide. The sizes above are absolute
    // and need no change.
    if (entry.kind != kLineDrawing && entry.kind != kEllipseDrawing) {
        if (end.first < start.first || (end.first == start.first && frame.endX < frame.x)) {
            std::swap(start.first, end.first);
            std::swap(frame.x, frame.endX);
        }
        if (end.second < start.second || (end.second == start.second && frame.endY < frame.y)) {
            std::swap(start.second, end.second);
            std::swap(frame.y, frame.endY);
        }
    }
    entry.startCell = start;
    entry.endCell = end;
    // Taken after the swaps, so it names the final end cell.
    entry.endCellAddress = gridCellAddress(sheet, end.second, end.first);
    return frame;
}

core::Size frameDeviceSize(const ShapeEntry& entry, const SheetData& sheet)
{
    if (!isMember(entry)) return sheet.layouter->anchorRectSize(anchorsOf(entry.drawing->getAnchor()));
    // Without metrics the member's size is reported as empty.
    if (!sheet.metrics) return {};
    const core::Rect inner = innerRect(*entry.drawing);
    const GeometryRecord& group = entry.parent->frameRect;
    const int32_t width =
        roundedShare(group.width, core::saturate<int32_t>(int64_t{inner.right} - inner.left), kGroupPlaceUnits);
    const int32_t height =
        roundedShare(group.height, core::saturate<int32_t>(int64_t{inner.bottom} - inner.top), kGroupPlaceUnits);
    // Width and height have separate conversions, as column units and layout units differ.
    return {UnitScale::toDevice(*sheet.metrics, width), UnitScale::mulDiv28800(*sheet.metrics, height)};
}

GeometryRecord placePictureUnscaled(const ShapeEntry& entry, core::Size pictureSize, const SheetData& sheet)
{
    const GeometryRecord& frame = entry.frameRect;
    GeometryRecord placed = frame;
    if (!sheet.metrics) return placed;
    const core::Size frameSize = frameDeviceSize(entry, sheet);
    // Each axis is decided alone: where the picture is larger than the frame, the frame's extent
    // is kept. With d = 100, x 10 becomes 60 and a width of 300 becomes 200.
    if (frameSize.cx >= pictureSize.cx) {
        const int32_t d = UnitScale::fromDevice(*sheet.metrics, frameSize.cx - pictureSize.cx);
        placed.x = frame.x + d / 2;
        placed.endX = frame.endX - d / 2;
        placed.width = frame.width - d;
    }
    if (pictureSize.cy <= frameSize.cy) {
        const int32_t d = UnitScale::verticalFromDevice(*sheet.metrics, frameSize.cy - pictureSize.cy);
        placed.y = frame.y + d / 2;
        placed.endY = frame.endY - d / 2;
        placed.height = frame.height - d;
    }
    return placed;
}

GeometryRecord placePictureProportional(const ShapeEntry& entry, core::Size pictureSize, const SheetData& sheet)
{
    const GeometryRecord& frame = entry.frameRect;
    GeometryRecord placed = frame;
    if (!sheet.metrics) return placed;
    const core::Size frameSize = frameDeviceSize(entry, sheet);
    const int32_t across = UnitScale::fromDevice(*sheet.metrics, pictureSize.cx);
    const int32_t down = UnitScale::verticalFromDevice(*sheet.metrics, pictureSize.cy);
    // Zero or negative sizes would spoil the ratios below, so the picture fills the frame instead.
    if (across <= 0 || down <= 0 || pictureSize.cy <= 0 || frameSize.cy <= 0) return placed;
    // Width to height is compared in whole percent. A 100 x 200 picture gives 50 and a 300 x 200
    // frame 150, so the picture keeps the frame's height and is narrowed. Equal percentages take
    // the other branch, which keeps the width.
    if (roundedShare(pictureSize.cx, 100, pictureSize.cy) < roundedShare(frameSize.cx, 100, frameSize.cy)) {
        placed.width = roundedShare(frame.height, across, down);
        const int32_t d = frame.width - placed.width;
        placed.x = frame.x + d / 2;
        placed.endX = frame.endX - d / 2;
    } else {
        // The mirror case: full width, with the spare height split above and below.
        placed.height = roundedShare(frame.width, down, across);
        const int32_t d = frame.height - placed.height;
        placed.y = frame.y + d / 2;
        placed.endY = frame.endY - d / 2;
    }
    return placed;
}

}  // namespace tabra::ods
