#pragma once
// The anchors of a worksheet's drawing part made into document drawings: rectangles, ellipses,
// lines and polygons (as rectangles), pictures and groups, each with its fill, outline and text,
// placed on the sheet at its document rows and appended after the drawings already there.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "import/xlsx/drawing/DrawingRecords.h"

namespace tabra {
struct ITabraDocument;
struct ITabraLayouter;
struct IDocumentText;
}

namespace tabra::excel {
class WorkbookColors;
}

namespace tabra::xlsx {

struct SheetOutcome;

struct DrawingSheet {
    ITabraDocument& document;
    IDocumentText* texts = nullptr;
    const excel::WorkbookColors& colors;
    // The image files of the drawing part by relationship id.
    const std::map<std::u16string, std::vector<uint8_t>>& images;
    int32_t rowOffset = 0;          // the document row of the sheet's first row
    ITabraLayouter* layouter = nullptr;  // unscaled, for absolute anchors; none leaves them unplaced
    SheetOutcome& outcome;          // no longer empty once a drawing is made, its extent covering them
};

// Makes the anchor's object (a shape before a picture before a group) into drawings; an anchor
// of nothing that makes one (a chart's frame, a shape of another geometry) leaves the sheet as it is.
void importDrawing(DrawingSheet& sheet, const AnchoredDrawing& drawing);

// The place of a member in its group, in ten-thousandths of the group's coordinate space; a
// space of no extent along an axis puts the member at 0 along it.
CellArea childRectInGroup(const Transform2D& space, const Transform2D& child);

}  // namespace tabra::xlsx
