#pragma once
// Where a cell's picture and text go from the cell's format: the picture's alignments (absent
// ones read as left and bottom) and the position of the text beside the picture.
#include <cstdint>

namespace tabra {

class CellFormat;

uint32_t pictureHorizontalAlignmentOf(const CellFormat& format);
uint32_t pictureVerticalAlignmentOf(const CellFormat& format);
// The text position for the picture's size mode: over a stretched or tiled picture, else the
// stored position unless that asks for the alignments, which put the text on the free side.
uint32_t textPositionOf(const CellFormat& format, uint32_t sizeMode);

}  // namespace tabra
