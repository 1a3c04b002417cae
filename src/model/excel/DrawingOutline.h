#pragma once
// The outline of an imported drawing: the line's index in the document's line pool, which a
// format names in 8 bits. Past the lines a format can name, the format keeps the outline it has
// (without one, the drawing has the default outline).
namespace core {
struct Y4Line;
}

namespace tabra {
class CellFormat;
struct ITabraDocument;
}  // namespace tabra

namespace tabra::excel {

void setDrawingOutline(CellFormat& format, ITabraDocument& document, const core::Y4Line& line);

}  // namespace tabra::excel
