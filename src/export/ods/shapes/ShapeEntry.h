#pragma once
// A drawing of a sheet prepared for the package writers: its kind, the pictures to store and
// their names, its frame in grid coordinates with the end cell's address, the rectangle of its
// picture inside the frame, its border and its style names. A group holds the entries of its
// members.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/Picture.h"

namespace tabra {
class DrawingItem;
}

namespace tabra::ods {

// x, y: offsets of the start corner inside the start cell; endX, endY: of the end corner inside
// the end cell; then the size. Horizontal values in column units, vertical ones in layout units.
struct GeometryRecord {
    int32_t x = 0;
    int32_t y = 0;
    int32_t endX = 0;
    int32_t endY = 0;
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const GeometryRecord&, const GeometryRecord&) = default;
};

// (column, row) of a grid cell.
using GridCell = std::pair<int32_t, int32_t>;

struct ShapeEntry {
    core::ComPtr<DrawingItem> drawing;
    bool hasPicture = false;
    bool hasPattern = false;
    core::Y4Picture picture;
    core::Y4Picture patternPicture;
    std::u16string pictureFileName;
    std::u16string patternFileName;
    std::u16string pictureName;
    std::u16string shapeStyleName;
    // The sheet's running drawing number when the entry was made.
    int64_t id = 0;
    // How a picture relates to its frame.
    bool clipPicture = false;
    bool pictureInFrame = false;
    GeometryRecord contentRect;
    GeometryRecord frameRect;
    // For a comment: the comment's cell and (0, 0).
    GridCell startCell;
    GridCell endCell;
    std::u16string endCellAddress;
    // The drawing type; a picture whose image has no format of its own is a rendered rectangle.
    uint32_t kind = 0;
    bool isGroupMember = false;
    std::vector<std::shared_ptr<ShapeEntry>> members;
    // The group that holds this member; not owned.
    const ShapeEntry* parent = nullptr;
    std::u16string borderColor;
    std::u16string borderWidth = u"0.25mm";
    uint32_t borderKind = 1;
    std::u16string dashName;
    std::u16string borderStyleName;
    bool leftSide = false;
    bool topSide = false;
    bool rightSide = false;
    bool bottomSide = false;
    bool allSides = false;
    bool anySide = false;
};

}  // namespace tabra::ods
