#pragma once
// The drawings of a sheet as the CSS writer places them: in the layered layouts the visible ones
// over the export area; in the table layout overlapping drawings gathered into groups, the cells
// under each drawing or group joined into one cell that holds it.
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "model/area/CellSpanMap.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/CellArea.h"

namespace tabra {
struct ITabraDocument;
struct ITabraLayouter;
}

namespace tabra::html {

// One drawing, or overlapping drawings in their z-order, and the area the members cover.
struct DrawingGroup {
    std::vector<core::ComPtr<DrawingItem>> members;
    CellArea area;
};

// The drawings that are not hidden and whose anchor meets the cell rectangle, in z-order.
std::vector<core::ComPtr<DrawingItem>> collectVisibleDrawings(ITabraDocument& document, const core::Rect& bounds);

// The note objects of visible cells that have a note, not hidden, whose anchor meets the cell
// rectangle (the web-client form shows them over the cells).
std::vector<core::ComPtr<DrawingItem>> collectCellObjects(ITabraDocument& document, const core::Rect& bounds);

// Every drawing, overlapping ones (their anchors widened by the merged areas inside them) in one
// group, groups in the order of their top rows.
std::vector<DrawingGroup> groupDrawings(ITabraDocument& document);

// A new group drawing of the document over the members' view rectangles, holding copies of the
// members (controls left out) in the order given, each placed in ten-thousandths of the group's
// rectangle (0 along an axis the group has no extent on). The document's drawings are not changed.
core::ComPtr<DrawingItem> makeDrawingGroup(ITabraDocument& document, ITabraLayouter& layouter,
                                           const std::vector<core::ComPtr<DrawingItem>>& members);

// The cells under a group, widened until no merged area sticks out: an area that ends at the very
// top of a row (or left of a column) and spans more than one leaves that row (column) out.
core::Rect drawingCells(ITabraDocument& document, const CellArea& area);

// Registers the cells under every group as one span owned by its top-left cell.
void registerDrawingSpans(ITabraDocument& document, const std::vector<DrawingGroup>& groups, CellSpanMap& map);

}  // namespace tabra::html
