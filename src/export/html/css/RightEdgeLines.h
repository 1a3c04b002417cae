#pragma once
// What a cell element draws on its right side besides its own border: the grid line where the
// neighbour does not draw the edge itself, and the border of the last column of an area that the
// element spans only in part.
#include <cstdint>
#include <optional>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Line.h"
#include "export/html/css/CellSpans.h"
#include "export/html/css/FormatColors.h"
#include "model/area/CellSpanMap.h"
#include "model/format/CellFormat.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::html {

// Whether the cell at (row, column) of the area (in cells) may draw a grid line on its right:
// not where the right neighbour is part of a larger span whose owner draws a left border, nor
// for a neighbour without a cell that lies in a span started in an earlier row.
bool rightGridLineAllowed(ITabraDocument& document, const CellSpanMap& map, CellSpans& spans, int32_t row,
                          int32_t column, const core::Rect& area);

struct EdgeBorder {
    core::Y4Line line;
    core::Color color;
};

// The right border of the area's last column that a cell at column draws for it, when the cell's
// format has none of its own and the column is not that last column.
std::optional<EdgeBorder> rightEdgeBorder(ITabraDocument& document, const FormatColors& colors, int32_t row,
                                          const core::Rect& area, int32_t column, const CellFormat& format);

}  // namespace tabra::html
