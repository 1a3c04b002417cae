#pragma once
// Where a shape entry's drawing lies on the sheet's grid, and where its picture lies inside that
// frame. A top-level drawing's frame goes from the grid cell of its anchor's first corner to
// that of its second, its offsets and size in column units across and layout units down; a
// group member's lies in its share of its group's frame.
#include <cstdint>

#include "core/Geometry.h"
#include "export/ods/shapes/ShapeEntry.h"

namespace tabra::ods {

struct SheetData;

// The frame of the entry's drawing; sets the entry's start and end cells and the end cell's
// address for a top-level drawing. A rectangle (any kind but a line or an ellipse) drawn from
// its lower-right corner starts at its upper-left one; a line keeps its direction.
GeometryRecord shapeGeometry(ShapeEntry& entry, SheetData& sheet);

// The entry's frame in device units: the anchor's size, or a member's share of its group's.
core::Size frameDeviceSize(const ShapeEntry& entry, const SheetData& sheet);
// A picture of pictureSize (device units) at its own size, centred in the frame where the frame
// is the larger.
GeometryRecord placePictureUnscaled(const ShapeEntry& entry, core::Size pictureSize, const SheetData& sheet);
// The picture fitted into the frame keeping its proportions, centred across the other way.
GeometryRecord placePictureProportional(const ShapeEntry& entry, core::Size pictureSize, const SheetData& sheet);

// round(a * b / c), halves away from zero; 0 for c = 0.
int32_t roundedShare(int32_t a, int32_t b, int32_t c);

}  // namespace tabra::ods
