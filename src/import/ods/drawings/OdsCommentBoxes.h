#pragma once
// The comment drawing of a cell's office:annotation: its look (the preset fill and outline of
// drawings, then its drawing and text styles) and its box. svg:x and svg:y place the box from the
// top-left corner of its table, so the box is measured only when the tables are finished, when
// their column widths and row heights are known: its offsets then count from the right edge and
// the top edge of its cell, as a comment drawing holds them, and its size is the annotation's.
#include <cstdint>
#include <vector>

#include "core/Com.h"
#include "model/content/NoteObject.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::ods {

struct OdsTableState;
class OdsAnnotationRecord;

// A comment box waiting for its table's finished measures. Lengths in 1/288 inch; a pair that
// the annotation does not give (or a size that is not positive) leaves the comment's default
// there.
struct OdsCommentBox {
    core::ComPtr<INoteObject> comment;
    int32_t row = 0, column = 0;              // the cell's, in the document
    int32_t originRow = 0, originColumn = 0;  // where the table's first row and column lie
    bool placed = false;                      // svg:x and svg:y were read
    bool sized = false;                       // svg:width and svg:height were read
    int32_t x = 0, y = 0, width = 0, height = 0;
};

// Gives the comment of the cell at (row, column) of the document the annotation's look, and
// queues its box in the import's comment boxes.
void applyAnnotationLook(OdsTableState& state, const OdsAnnotationRecord& annotation, INoteObject& comment, int32_t row,
                         int32_t column);
// Sets the boxes on the finished sheet.
void placeCommentBoxes(ITabraDocument& document, const std::vector<OdsCommentBox>& boxes);

}  // namespace tabra::ods
