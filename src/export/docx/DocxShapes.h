#pragma once
// The drawings of a section as VML shapes in the paragraph of the cell where their anchor begins:
// rectangles (with a text box for text drawings, the image for picture drawings and the painted
// picture for embedded objects and controls), ovals, lines and groups with their members. Fill
// patterns are tiles stored once per pattern and colours. Rectangles and lines are placed from
// the cell in millimetres, ovals and groups in points, a group's members in its points. Notes and
// drawings of other kinds are not written.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "layout/render/FormatPatternTile.h"
#include "model/drawing/DrawingItem.h"

namespace tabra {

class DocxCellPictures;
struct DocxSection;

class DocxShapes {
public:
    // Finds the drawings of the section's document by the cell their anchor begins in.
    explicit DocxShapes(DocxSection& section);

    // The shapes of the drawings that begin in the cells of the area (inclusive bounds), placed
    // from the area's top-left cell, into the open paragraph; for an area that ends its rows also
    // those that begin right of it.
    void writeCellShapes(DocxSection& section, const core::Rect& area, DocxCellPictures& pictures, bool endsRow);

    // The rows a table needs for every drawing that is written to begin in one of them.
    int32_t rowsReached() const noexcept { return rowsReached_; }

private:
    void writeShape(DocxSection& section, DrawingItem& drawing, core::Point origin, DocxCellPictures& pictures);

    std::map<std::pair<int32_t, int32_t>, std::vector<core::ComPtr<DrawingItem>>> byCell_;
    // The media names of the section's pattern tiles; empty for a tile that was not drawn.
    std::map<FormatPatternTile, std::u16string> patternTiles_;
    int32_t rowsReached_ = 0;
};

}  // namespace tabra
