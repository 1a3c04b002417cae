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
// colours and drawing group, the object type of each OBJ record by its id, the document row of
// the sheet's first row, and the sizes of the sheet's columns and rows in document units
// (1/288 inch).
struct SheetDrawingContext {
    ITabraDocument& document;
    IDocumentText* texts = nullptr;
    const excel::WorkbookColors& colors;
    const DrawingGroup* group = nullptr;
    const std::map<uint16_t, uint16_t>& objectTypes;
    int32_t rowOffset = 0;
    std::function<int32_t(uint32_t column)> columnWidth;
    std::function<int32_t(uint32_t row)> rowHeight;
};

// The last row and column that the anchors of the shapes that make drawings reach; none without
// such a shape.
struct DrawingsExtent {
    uint32_t lastRow = 0;
    uint32_t lastColumn = 0;
};
std::optional<DrawingsExtent> drawingsExtent(const std::vector<ShapeNode>& topLevel, const std::map<uint16_t, uint16_t>& objectTypes);

// Inserts the drawings of the tree's top level into the document, in file order. A group that is
// placed nowhere (the drawing's own outermost group) gives its members one by one.
void insertSheetDrawings(const SheetDrawingContext& sheet, const std::vector<ShapeNode>& topLevel);

}  // namespace tabra::xls
