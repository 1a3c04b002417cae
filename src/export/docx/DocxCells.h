#pragma once
// The cells of one table row as "w:tc": width, merging with neighbours ("w:gridSpan" across,
// "w:vMerge" down), borders, shading, margins, direction and alignment, and one paragraph with
// the shapes of the drawings that begin in it, the cell's picture and text. A span shows its
// owner cell's content, written once on its top row; a span reaching past the row's last column
// ends at that column.
#include <cstdint>
#include <string>

namespace tabra {

class CellSpanMap;
class DocxCellPictures;
class DocxShapes;
struct DocxSection;

class DocxCellWriter {
public:
    DocxCellWriter(DocxSection& section, const CellSpanMap& spans, DocxCellPictures& pictures, DocxShapes& shapes)
        : section_(section), spans_(spans), pictures_(pictures), shapes_(shapes)
    {
    }

    // The cells of the row, first column to last, or last to first in a right-to-left document.
    void writeRow(int32_t row, bool rightToLeft);

private:
    struct CellRect {
        int32_t left;
        int32_t top;
        int32_t right;
        int32_t bottom;
        int32_t ownerColumn;
        int32_t ownerRow;
    };

    CellRect cellRect(int32_t row, int32_t column, int32_t columns) const;
    // endsRow: the cell holds the row's last column.
    void writeCell(int32_t row, const CellRect& rect, bool endsRow);
    // The text of the cell whose content the rectangle shows; empty when it has none.
    std::u16string contentText(const CellRect& rect) const;

    DocxSection& section_;
    const CellSpanMap& spans_;
    DocxCellPictures& pictures_;
    DocxShapes& shapes_;
};

}  // namespace tabra
