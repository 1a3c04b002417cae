#pragma once
// What the sheet's drawing painter makes for a shape entry: the tile of its fill pattern, and
// the whole drawing as a picture where the package stores a drawing as an image.
namespace tabra {
class CellFormat;
}

namespace tabra::ods {

struct ShapeEntry;
struct SheetData;

// The 8 x 8 tile of the format's pattern (1 to 254) in its pattern colour (the style's -3 when
// it names none) over its back colour, stored as "pattern<id>.png".
void addPatternTile(ShapeEntry& entry, SheetData& sheet, const CellFormat* format);
// The drawing painted into a picture of its device rectangle, as the entry's picture.
void renderDrawingPicture(ShapeEntry& entry, SheetData& sheet);

}  // namespace tabra::ods
