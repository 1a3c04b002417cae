// Shapes and paths of the PDF graphics context. Every painting step is one self-contained
// " q ... Q " group of the style's text, the path and one painting operator.
#include <algorithm>
#include <cmath>

#include "core/Narrow.h"
#include "export/pdf/PdfGraphicsContextObject.h"
#include "layout/graphics/GraphicsPath.h"

namespace tabra::pdf {

namespace {

constexpr double kFullTurn = 360;

constexpr char16_t kComponent[] = u"pdf";

}  // namespace

// ---- Lines and outlines --------------------------------------------------------------------------

void PdfGraphicsContext::drawLine(const GraphicsPen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // World transform does not apply to this shape: point() maps the device coordinates straight
    // to the page, and the pen width takes scale 1 instead of worldScale_. The q and Q around the
    // line keep its colour, width and dash from reaching the next operation.
    const PdfPaintStyle style = penStyle(pen);
    write(" q " + penText(style, false, 1, false) + point(x1, y1) + " m " + point(x2, y2) + " l S Q ");
}

void PdfGraphicsContext::drawLinePoints(const GraphicsPen& pen, core::Point p1, core::Point p2)
{
    drawLine(pen, p1.x, p1.y, p2.x, p2.y);
}

void PdfGraphicsContext::drawPolyline(const GraphicsPen& pen, const core::Point* points, int32_t count)
{
    checkPointList(points, count, kComponent, u"drawPolyline");
    // The fill mode is only a filler argument, since writePolyline reads it just when fill is
    // true. With closed false as well, no h is written and the ends stay apart.
    writePolyline(points, count, penStyle(pen), false, false, kFillWinding);
}

void PdfGraphicsContext::drawPolygon(const GraphicsPen& pen, const core::Point* points, int32_t count)
{
    checkPointList(points, count, kComponent, u"drawPolygon");
    // Closed makes writePolyline end the path with h, which draws the edge back to the first point
    // and joins the corner there instead of capping it.
    writePolyline(points, count, penStyle(pen), true, false, kFillWinding);
}

void PdfGraphicsContext::drawRectangle(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height)
{
    // The sums are made in 64 bits and then clamped, so a far edge beyond the int32 range stops at
    // the limit instead of wrapping to the other side: x 2147483000 with width 1000 gives
    // 2147483647.
    const int32_t right = core::saturate<int32_t>(int64_t(x) + width),
                  bottom = core::saturate<int32_t>(int64_t(y) + height);
    const core::Point corners[] = {{x, y}, {right, y}, {right, bottom}, {x, bottom}, {x, y}};
    drawPolygon(pen, corners, 5);
}

void PdfGraphicsContext::drawRectangleRect(const GraphicsPen& pen, const core::Rect& r)
{
    drawRectangle(pen, r.left, r.top, r.width(), r.height());
}

void PdfGraphicsContext::drawEllipse(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height)
{
    // The pie flag draws no radii here, because writeArc clears it for a sweep of 360 degrees or
    // more.
    writeArc(x, y, width, height, 0, kFullTurn, penStyle(pen), true, false);
}

void PdfGraphicsContext::drawEllipseRect(const GraphicsPen& pen, const core::Rect& r)
{
    drawEllipse(pen, r.left, r.top, r.width(), r.height());
}

void PdfGraphicsContext::drawArc(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height,
                                 double start, double sweep)
{
    writeArc(x, y, width, height, start, sweep, penStyle(pen), false, false);
}

void PdfGraphicsContext::drawArcRect(const GraphicsPen& pen, const core::Rect& r, double start, double sweep)
{
    drawArc(pen, r.left, r.top, r.width(), r.height(), start, sweep);
}

void PdfGraphicsContext::drawPie(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height,
                                 double start, double sweep)
{
    writeArc(x, y, width, height, start, sweep, penStyle(pen), true, false);
}

void PdfGraphicsContext::drawPieRect(const GraphicsPen& pen, const core::Rect& r, double start, double sweep)
{
    drawPie(pen, r.left, r.top, r.width(), r.height(), start, sweep);
}

// ---- Fills -----------------------------------------------------------------------------------------

void PdfGraphicsContext::fillEllipse(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height,
                                     const GraphicsPen* pen)
{
    // Fill and outline both use a box one unit smaller each way, so they share the same edge: x 10
    // with width 100 runs from 10 to 109. The outline comes second because later PDF content
    // covers earlier content, and the fill would otherwise hide the inner half of the stroke.
    writeArc(x, y, width - 1, height - 1, 0, kFullTurn, fillStyle(brush), true, true);
    if (pen) drawEllipse(*pen, x, y, width - 1, height - 1);
}

void PdfGraphicsContext::fillEllipseRect(IGraphicsBrush& brush, const core::Rect& r, const GraphicsPen* pen)
{
    fillEllipse(brush, r.left, r.top, r.width(), r.height(), pen);
}

void PdfGraphicsContext::fillPie(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height,
                                 double start, double sweep, const GraphicsPen* pen)
{
    // The box is used at its full width and height here, without the one unit that fillEllipse and
    // fillRectangle take off, and drawPie must get the same box for the outline to follow the
    // fill.
    writeArc(x, y, width, height, start, sweep, fillStyle(brush), true, true);
    if (pen) drawPie(*pen, x, y, width, height, start, sweep);
}

void PdfGraphicsContext::fillPieRect(IGraphicsBrush& brush, const core::Rect& r, double start, double sweep,
                                     const GraphicsPen* pen)
{
    fillPie(brush, r.left, r.top, r.width(), r.height(), start, sweep, pen);
}

void PdfGraphicsContext::fillRectangle(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height,
                                       const GraphicsPen* pen)
{
    // The same reduced box goes to the fill and to the outline. A change to one must be made to
    // the other, or the border leaves the filled edge.
    writeFilledRect(x, y, width - 1, height - 1, fillStyle(brush));
    if (pen) drawRectangle(*pen, x, y, width - 1, height - 1);
}

void PdfGraphicsContext::fillRectangleRect(IGraphicsBrush& brush, const core::Rect& r, const GraphicsPen* pen)
{
    fillRectangle(brush, r.left, r.top, r.width(), r.height(), pen);
}

void PdfGraphicsContext::fillPolygon(IGraphicsBrush& brush, const core::Point* points, int32_t count,
                                     int32_t fillMode, const GraphicsPen* pen)
{
    checkPointList(points, count, kComponent, u"fillPolygon");
    // The fill mode matters where the polygon crosses itself: even-odd leaves doubly enclosed
    // areas empty, while winding may fill them. The outline drawn afterwards does not depend on
    // it.
    writePolyline(points, count, fillStyle(brush), true, true, fillMode);
    if (pen) drawPolygon(*pen, points, count);
}

// ---- Writers -----------------------------------------------------------------------------------------

// A fill ends the path itself: no stroke operator follows it.
void PdfGraphicsContext::writePolyline(const core::Point* points, int32_t count, const PdfPaintStyle& style,
                                       bool closed, bool fill, int32_t fillMode)
{
    // Without points there is no current point, and a painting operator or h would have no path to
    // work on, so nothing is written, not even an empty group.
    if (count == 0) return;
    std::string path;
    // The first point starts the subpath with m and the others extend it with l, so three points
    // give one m and two l.
    for (int32_t i = 0; i < count; ++i) path += point(points[i].x, points[i].y) + (i == 0 ? " m " : " l ");
    if (closed || fill) path += " h ";
    // The group is written in up to three pieces, and nothing else may write to the content
    // between them: a path must be followed directly by its painting operator, and q needs its Q.
    write(" q " + penText(style, fill, 1, false) + path);
    if (fill) write(fillMode == kFillEvenOdd ? " f* " : " f ");
    write(fill ? " Q " : " S Q ");
}

void PdfGraphicsContext::writeFilledRect(int32_t x, int32_t y, int32_t width, int32_t height,
                                         const PdfPaintStyle& style)
{
    // Both edges are mapped to the page first and subtracted afterwards, so the height carries the
    // direction of the page's y axis. With a y scale of -0.12, a height of 100 becomes -12, which
    // the re operator accepts. Adding in double keeps x + width from overflowing int32.
    const double left = pageX(x), top = pageY(y);
    const double right = pageX(double(x) + width), bottom = pageY(double(y) + height);
    write(" q " + penText(style, true, 1, false) + contentNumber(left) + " " + contentNumber(top) + " " +
                contentNumber(right - left) + " " + contentNumber(bottom - top) + " re f Q ");
}

void PdfGraphicsContext::writeArc(int32_t x, int32_t y, int32_t width, int32_t height, double start, double sweep,
                                  const PdfPaintStyle& style, bool pie, bool fill)
{
    // Angles that are not finite must stop here, because fmod and clamp below would hand them on
    // to the arc as NaN or as a false full turn.
    if (sweep == 0 || !hasFiniteAngles(start, sweep)) return;
    core::ComPtr<IGraphicsPath> path = createGraphicsPath();
    if (std::fabs(sweep) >= kFullTurn) pie = false;
    // The start is reduced but the sweep is clamped. A start of 450 becomes 90, and -450 becomes
    // -90 since fmod keeps the sign. A sweep of 720 becomes 360, where a remainder would give 0
    // and lose the ellipse.
    const double turn = std::clamp(sweep, -kFullTurn, kFullTurn), from = std::fmod(start, kFullTurn);
    path->addArc(float(x), float(y), float(width), float(height), float(from), float(turn));
    // A pie runs from the arc's end to the centre and closes back to where the arc starts, so its
    // radii meet the arc whatever the ellipse's proportions.
    if (pie) {
        // The arc's last segment is read as a Bezier, whose points[3] is its end point. This needs
        // the addArc call above to have run first.
        const PathSegment& last = path->getFigures().back().segments.back();
        path->addLine(last.points[3], PathPoint{float(x + width * 0.5), float(y + height * 0.5)});
        path->closeFigure();
    }
    write(" q " + penText(style, fill, 1, false) + buildPath(*path) + (fill ? " f " : " S ") + " Q ");
}

// Writes the path's figures as m, l, c and h operators in page points, without a painting
// operator, which the caller adds. Only the page mapping is applied, so a path under the world
// transform must come through placedPath first.
std::string PdfGraphicsContext::buildPath(IGraphicsPath& path)
{
    std::string text;
    double currentX = 0, currentY = 0;
    // Records the end point of an operator and returns its text. Each operator that moves the pen
    // must take its end point from here, or the gap test below compares with an old position.
    auto moveCurrent = [&](const PathPoint& p) {
        currentX = pageX(p.x);
        currentY = pageY(p.y);
        return contentNumber(currentX) + " " + contentNumber(currentY);
    };
    for (const PathFigure& figure : path.getFigures()) {
        // An empty figure is skipped whole, so its h cannot appear without an m before it.
        if (figure.segments.empty()) continue;
        bool first = true;
        for (const PathSegment& segment : figure.segments) {
            // A segment of another kind ends the whole path, not just its figure: the text so far
            // is returned without the figure's h, and later figures are left out.
            if (segment.kind != kLineSegment && segment.kind != kBezierSegment) return text;
            const PathPoint& from = segment.points[0];
            // A segment that does not start where the last one ended is joined by a line, not a
            // new m, so the figure stays one subpath and h still returns to its first point. The
            // comparison uses the written numbers, so differences lost in formatting add no line.
            if (first)
                text += " " + moveCurrent(from) + " m ";
            else if (contentNumber(pageX(from.x)) != contentNumber(currentX) ||
                     contentNumber(pageY(from.y)) != contentNumber(currentY))
                text += " " + moveCurrent(from) + " l ";
            first = false;
            if (segment.kind == kLineSegment) {
                text += " " + moveCurrent(segment.points[1]) + " l ";
            } else {
                // The c operator takes two control points and the end point. The segment's start
                // is not written, because PDF takes the current point for it.
                text += point(segment.points[1].x, segment.points[1].y) + " " +
                        point(segment.points[2].x, segment.points[2].y) + " " + moveCurrent(segment.points[3]) + " c ";
            }
        }
        if (figure.closed) text += " h ";
        text += " ";
    }
    return text;
}

// ---- Platform paths -----------------------------------------------------------------------------------

core::ComPtr<IGraphicsPath> PdfGraphicsContext::createPath() { return createGraphicsPath(); }

core::ComPtr<IGraphicsPath> PdfGraphicsContext::placedPath(IGraphicsPath& path, const GraphicsTransform& transform)
{
    // The transform changes the path in place, so it works on a clone and the caller can draw the
    // same path again under another transform.
    core::ComPtr<IGraphicsPath> copy = path.clone();
    copy->transform(transform);
    return copy;
}

std::string PdfGraphicsContext::paintOperator(IGraphicsPath& path, bool stroke)
{
    if (stroke) return " S ";
    return path.getFillMode() == kFillEvenOdd ? " f* " : " f ";
}

void PdfGraphicsContext::drawPath(const GraphicsPen& pen, IGraphicsPath& path)
{
    // The points are placed by world_ here and mapped to the page later in buildPath. The pen
    // width is no coordinate, so paintPath scales it separately by worldScale_: at a scale of 2, a
    // width of 10 is drawn as 20.
    core::ComPtr<IGraphicsPath> placed = placedPath(path, world_);
    paintPath(*placed, penStyle(pen), false);
}

void PdfGraphicsContext::fillPath(IGraphicsBrush& brush, IGraphicsPath& path, const GraphicsPen* pen)
{
    // One placed copy serves both steps, so the outline follows the filled edge exactly, and it is
    // painted second to stay on top.
    core::ComPtr<IGraphicsPath> placed = placedPath(path, world_);
    paintPath(*placed, fillStyle(brush), true);
    if (pen) paintPath(*placed, penStyle(*pen), false);
}

void PdfGraphicsContext::paintPath(IGraphicsPath& path, const PdfPaintStyle& style, bool fill)
{
    const std::string text = buildPath(path);
    // The style text must come before the path, because PDF allows no colour, width or dash
    // operators between a path's construction and its painting.
    write(" q " + penText(style, fill, worldScale_, false) + text + paintOperator(path, !fill) + " Q ");
}

}  // namespace tabra::pdf
