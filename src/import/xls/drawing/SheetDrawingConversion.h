#pragma once
// The shapes of a worksheet's drawing tree as document drawings: lines, rectangles, ellipses,
// text boxes and pictures by the kind of their OBJ record, placed at cells or, inside a group,
// in ten-thousandths of the group; a shape with text becomes a group of the shape and a text
// drawing; groups keep their members.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "import/xls/SheetPlacement.h"
#include "import/xls/drawing/ShapeTree.h"

namespace tabra {
struct IDocumentText;
struct ITabraDocument;
}

namespace tabra::excel {
class WorkbookColors;
}

namespace tabra::xls {

// What the conversion reads of the worksheet: the document and its texts, the workbook's
// colours and drawing group, the object type of each OBJ record by its id, where the sheet's
// cells go in the document, and the sizes of the document's columns and of the sheet's rows
// (counted from its first document row) in document units (1/288 inch).
struct SheetDrawingContext {
    ITabraDocument& document;
    IDocumentText* texts = nullptr;
    const excel::WorkbookColors& colors;
    const DrawingGroup* group = nullptr;
    const std::map<uint16_t, uint16_t>& objectTypes;
    SheetPlacement placement;
    std::function<int32_t(uint32_t column)> columnWidth;
    std::function<int32_t(uint32_t row)> rowHeight;
};

// The last row (counted from the sheet's first document row) and document column that the
// anchors of the shapes that make drawings reach; none without such a shape. Anchors that reach
// above or left of the placement's anchor make no drawing and do not count.
struct DrawingsExtent {
    int32_t lastRow = 0;
    int32_t lastColumn = 0;
};
std::optional<DrawingsExtent> drawingsExtent(const std::vector<ShapeNode>& topLevel, const std::map<uint16_t, uint16_t>& objectTypes,
                                             const SheetPlacement& placement);

// Inserts the drawings of the tree's top level into the document, in file order. A group that is
// placed nowhere (the drawing's own outermost group) gives its members one by one. A shape or
// group whose anchor reaches above or left of the placement's anchor is passed over; the result is
// how many were.
uint64_t insertSheetDrawings(const SheetDrawingContext& sheet, const std::vector<ShapeNode>& topLevel);

}  // namespace tabra::xls
