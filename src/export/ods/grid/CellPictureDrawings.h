#pragma once
// Cell pictures taken out of their cells, since an OpenDocument cell holds no picture: each
// becomes a picture drawing where the picture is shown. A text beside, above or below its
// picture gets a grid edge at the border between the two, so that it can be written into the
// part of the cell the picture leaves free; a text that cannot share the cell with its picture
// becomes a text drawing at the bottom of the cell. The drawings are the sheet's extraDrawings
// (the text drawings also its extraTextDrawings); the edges are added to the sheet's grid with
// their positions in textSplitColumns and textSplitRows.
#include <cstdint>
#include <string>

#include "core/Com.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra {
class CellFormat;
class DrawingItem;
}  // namespace tabra

namespace tabra::ods {

struct SheetData;

// For the sheet's first rowCount rows; run while the grid is built.
void convertCellPicturesAndTexts(SheetData& sheet, int32_t rowCount);

// The picture drawing of the cell whose format in force is format, appended to extraDrawings.
void addCellPictureDrawing(SheetData& sheet, int32_t column, int32_t row, const CellFormat& format);
// Anchors the text drawing of cell (row, column) at the bottom of the cell's area (from its
// first cell to the corner after its last), as wide as the text laid out in it and as high.
// The caller keeps its reference to the drawing.
void placeCellTextDrawing(SheetData& sheet, const CellFormat& format, int32_t row, int32_t column,
                          const CellAnchorPair& area, DrawingItem& drawing);
// The edge between the picture and the text left (right) of it, in column units; moved one
// device pixel toward the text when the grid has that edge already.
int32_t textSplitColumnEdge(const SheetData& sheet, int32_t column, int32_t row, const CellFormat& format);
// The edge between the picture and the text above (below) it, in layout units.
int32_t textSplitRowEdge(const SheetData& sheet, int32_t column, int32_t row, const CellFormat& format);
// The cell's text with tabs expanded, carriage returns and one trailing line feed dropped, and
// no-break spaces made spaces; empty without a cell record.
std::u16string cellTextForExport(const SheetData& sheet, int32_t row, int32_t column);
// A drawing line of kind 0 (none) and width 1 in the document's pool: its index.
int32_t addNoBorderLine(const SheetData& sheet);

}  // namespace tabra::ods
