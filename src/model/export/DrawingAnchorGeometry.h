#pragma once
// Drawing anchors as the spreadsheet writers export them: a flipped drawing with its corners
// put in order, and a rotated one with the anchor of the rectangle that the rotation turns into
// an upright one. Rectangles are the layouter's device rectangles; angles are in radians.
#include "core/Geometry.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra {

class DrawingItem;
struct ITabraDocument;

// The anchor's rectangle with left <= right and top <= bottom, converted back corner by corner:
// the first corner becomes the top-left one.
void getDrawingRectOrdered(ITabraLayouter& layouter, CellAnchorPair& anchor);

// The anchor of the drawing's rectangle turned back by the rotation of its format.
CellAnchorPair getRotatedDrawingAnchor(const DrawingItem& drawing, ITabraDocument& document, ITabraLayouter& layouter);

// Turns the rectangle's corners by the angle about its centre and moves the rectangle by how
// far the turned corners reach past its left and top edges; its right edge does not grow.
void rotateRectForAnchor(core::Rect& rect, double angle);
// The top-left corner of the rectangle turned by the angle about its centre, moved as
// rotateRectForAnchor moves the rectangle.
core::Point rotateRectCorners(const core::Rect& rect, double angle);

}  // namespace tabra
