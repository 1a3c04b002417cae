#pragma once
// The shape entries of a sheet: one per drawing, the document's drawings first, then the objects
// held in cells (by row, then column), then the drawings made from cell pictures and texts. Each
// entry takes the sheet's running drawing number as its id and the drawing's z-order, and names
// its files and styles by it; a group's members take the numbers after the group's.
#include <cstdint>
#include <memory>

#include "core/Com.h"

namespace tabra {
class DrawingItem;
}

namespace tabra::ods {

struct ShapeEntry;
struct SheetData;

// Appends the entries of the sheet's drawings to its shapes; run after the grid is built.
void collectSheetShapes(SheetData& sheet);

// The entry of the drawing with the id; parent is the group of a member.
std::shared_ptr<ShapeEntry> buildShapeEntry(const core::ComPtr<DrawingItem>& drawing, int64_t id, SheetData& sheet,
                                            bool isGroupMember, const ShapeEntry* parent);

}  // namespace tabra::ods
