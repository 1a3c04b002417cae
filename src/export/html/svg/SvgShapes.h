#pragma once
// SVG shape elements (line, rectangle, polyline, polygon, ellipse, arc and pie, path) and their
// point lists and path data. Coordinates are the context's pixels; angles are degrees of the
// ellipse's parameter, positive ones clockwise on the screen (IGraphicsContext's arcs).
#include <cstdint>
#include <string>

#include "core/Geometry.h"
#include "export/html/svg/SvgElementStyle.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra::svg {

void writeLineElement(const GraphicsPen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      SVGGraphicsContext& context, std::u16string& out);
// The element grows by the pen width field, which is 1 without a pen: a fill then covers w x h.
void writeRectElement(int32_t x, int32_t y, int32_t w, int32_t h, const ElementStyle& style, std::u16string& out);
void writePolylineElement(const GraphicsPen& pen, const core::Point* points, int32_t count,
                          SVGGraphicsContext& context, std::u16string& out);
void writePolygonElement(const core::Point* points, int32_t count, const ElementStyle& style, std::u16string& out);
std::u16string writeEllipseElement(int32_t cx, int32_t cy, double rx, double ry, const ElementStyle& style);
// An arc (or a pie, closed to the centre) of the ellipse in the rectangle; one whose end meets
// its start is the whole ellipse.
std::u16string writeArcElement(int32_t x, int32_t y, int32_t w, int32_t h, double start, double sweep,
                               const ElementStyle& style, bool pie);
std::u16string writeArcWithPen(const GraphicsPen& pen, int32_t x, int32_t y, int32_t w, int32_t h, double start,
                               double sweep, SVGGraphicsContext& context, bool pie);
std::u16string writePath(IGraphicsPath& path, const ElementStyle& style);

void writePathData(IGraphicsPath& path, std::u16string& out);
std::u16string writePieData(int32_t x, int32_t y, int32_t w, int32_t h, double start, double sweep);
// "x,y " for every point.
void writePoints(const core::Point* points, int32_t count, std::u16string& out);

}  // namespace tabra::svg
