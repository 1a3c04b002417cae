#pragma once
// Where a cell's picture and the box of the cell's text go inside the cell: the picture at the
// size the cell shows it, moved in by its alignments, and the text on the side of it that the
// text position gives, or over the whole cell.
#include <cstdint>

#include "core/Geometry.h"
#include "export/docx/DocxTextBoxes.h"

namespace tabra {

class CellFormat;
struct ZoomScale;

// Device units from the cell's top-left corner; horizontal lengths scaled with the table.
struct CellPicturePlace {
    int64_t left = 0;
    int64_t top = 0;
    int64_t width = 0;
    int64_t height = 0;
    int64_t cellWidth = 0;
    int64_t cellHeight = 0;
};

// The picture of the export size in the cell's device rectangle, with a margin of one unit
// unless the picture fills the cell.
CellPicturePlace placeInCell(const core::Rect& cell, const core::Size& size, const CellFormat& format, float scale);
// The box of the cell's text in points, by the format's text position.
TextBoxRect textBoxBeside(const CellPicturePlace& place, const CellFormat& format, const ZoomScale& metrics);
// Whether the picture is repeated over its box rather than stretched.
bool isTiledPicture(const CellFormat& format);

}  // namespace tabra
