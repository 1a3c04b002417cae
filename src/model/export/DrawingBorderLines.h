#pragma once
// A rectangle or text drawing outlined on only some of its sides becomes one line drawing per
// drawn side, since the spreadsheet formats outline a shape on all sides or none.
#include <cstdint>
#include <vector>

#include "core/Com.h"

namespace tabra {

class DrawingItem;
struct ITabraDocument;

// The sides of a drawing format's border property.
enum DrawingSide : uint32_t {
    kDrawingSideLeft = 1,
    kDrawingSideTop = 2,
    kDrawingSideRight = 4,
    kDrawingSideBottom = 8,
};

// Appends the lines of the drawn sides, top, left, right, bottom; nothing for a drawing of
// another kind, one outlined all round or one whose format names no sides.
void splitDrawingBorders(const DrawingItem& drawing, std::vector<core::ComPtr<DrawingItem>>& out,
                         ITabraDocument& document);
// A line drawing along one side of the drawing's anchor, with the drawing's format; null when
// no drawing can be made.
core::ComPtr<DrawingItem> makeBorderLine(const DrawingItem& drawing, DrawingSide side, ITabraDocument& document);

}  // namespace tabra
