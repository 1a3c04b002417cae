/*
 * Turns drawing calls into SVG elements written as text. Most writers take a finished
 * ElementStyle; those given a pen build one first with applyPenStyle(). Arcs and pies go through
 * arcOf(), which changes a rectangle and two angles into the centre, radii, end points and flags
 * that an SVG arc command needs. Paths are written from their figures and segments, with joining
 * lines where one segment does not start at the end of the last. Some writers append to a string
 * of the caller and others return the element, so a caller has to place the returned text itself.
 */
#include "export/html/svg/SvgShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "export/html/svg/SvgNumbers.h"

namespace tabra::svg {

namespace {

// An absolute distance, not scaled to the size of the coordinates.
constexpr float kPointTolerance = 1.1920929e-7f;
// In the same units as the coordinates, and equal to one step of the two decimals in which arcs
// are written.
constexpr double kArcClosure = 0.01;
// Degrees in one radian, about 57.3; dividing an angle in degrees by it gives radians.
constexpr double kDegrees = 180.0 / std::numbers::pi;

std::u16string pointText(const PathPoint& p) { return shortestText(double(p.x)) + u"," + shortestText(double(p.y)); }

// The search goes on behind the inserted text, so a replacement that contains the sought text is
// not replaced again. The sought text must not be empty, or a match is found at every position and
// the loop never ends.
void replaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to)
{
    for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

struct Arc {
    double rx, ry, cx, cy;
    double x1, y1, x2, y2;
    std::u16string flags;  // large-arc and sweep flags
};

// The interface's arcs: angles of the ellipse's parameter, positive ones turning clockwise on the
// screen, as the raster context draws them.
Arc arcOf(int32_t x, int32_t y, int32_t w, int32_t h, double start, double sweep)
{
    Arc arc;
    // Computed in double, so an x and a width near the 32-bit limits do not overflow in the
    // centre.
    arc.rx = w * 0.5;
    arc.ry = h * 0.5;
    arc.cx = x + arc.rx;
    arc.cy = y + arc.ry;
    // More than one turn is cut to one turn, keeping its direction: 450 becomes 360.
    const double full = std::clamp(sweep, -360.0, 360.0);
    const double a1 = start / kDegrees;
    const double a2 = (start + full) / kDegrees;
    // Since y grows downwards, a growing angle runs clockwise. The rectangle 0,0,100,50 with start
    // 0 and sweep 90 has its centre at 50,25 and goes from 100,25 on the right to 50,50 at the
    // bottom.
    arc.x1 = arc.cx + std::cos(a1) * arc.rx;
    arc.y1 = arc.cy + std::sin(a1) * arc.ry;
    arc.x2 = arc.cx + std::cos(a2) * arc.rx;
    arc.y2 = arc.cy + std::sin(a2) * arc.ry;
    // Two end points and two radii fit up to four arcs, and the flags select one: the first asks
    // for the longer way round, the second for the clockwise one. A sweep of 90 gives "0,1 " and
    // one of -270 gives "1,0 ".
    arc.flags = std::u16string(std::fabs(full) >= 180 ? u"1," : u"0,") + (full > 0 ? u"1 " : u"0 ");
    return arc;
}

std::u16string two(double value) { return fixedText(value, 2); }

// Assumes that the current point is already at x1,y1; the command names only the end point. The 0
// is the rotation of the ellipse's axes.
std::u16string arcTo(const Arc& arc)
{
    return u"A" + two(arc.rx) + u"," + two(arc.ry) + u" 0 " + arc.flags + two(arc.x2) + u"," + two(arc.y2) + u" ";
}

}  // namespace

void writeLineElement(const GraphicsPen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      SVGGraphicsContext& context, std::u16string& out)
{
    ElementStyle style(context);
    applyPenStyle(style, pen);
    out += u"<line " + elementAttributes(style, false) + u" x1=\"" + integerText(x1) + u"\" y1=\"" + integerText(y1) +
           u"\" x2=\"" + integerText(x2) + u"\" y2=\"" + integerText(y2) + u"\"/>\n";
}

void writeRectElement(int32_t x, int32_t y, int32_t w, int32_t h, const ElementStyle& style, std::u16string& out)
{
    // The pen width is added to both sizes: a width of 100 with a pen of 2 is written as 102. The
    // sum is taken in 64 bits, so it cannot overflow near the 32-bit limit.
    out += style.prefix + u"<rect " + elementAttributes(style, true) + u" x=\"" + integerText(x) + u"\" y=\"" +
           integerText(y) + u"\" width=\"" + integerText(int64_t(style.penWidth) + w) + u"\" height=\"" +
           integerText(int64_t(style.penWidth) + h) + u"\"/>\n";
}

void writePolylineElement(const GraphicsPen& pen, const core::Point* points, int32_t count,
                          SVGGraphicsContext& context, std::u16string& out)
{
    // Without points nothing at all is appended, not even the prefix of the style.
    if (count <= 0 || !points) return;
    ElementStyle style(context);
    applyPenStyle(style, pen);
    out += style.prefix + u"<polyline " + elementAttributes(style, true) + u" points=\"";
    writePoints(points, count, out);
    out += u"\" />\n";
}

void writePolygonElement(const core::Point* points, int32_t count, const ElementStyle& style, std::u16string& out)
{
    if (count <= 0 || !points) return;
    out += style.prefix + u"<polygon " + elementAttributes(style, true) + u" points=\"";
    writePoints(points, count, out);
    out += u"\"/>\n";
}

std::u16string writeEllipseElement(int32_t cx, int32_t cy, double rx, double ry, const ElementStyle& style)
{
    std::u16string element = u"<ellipse " + elementAttributes(style, true) + u" cx=\"" + integerText(cx) +
                             u"\" cy=\"" + integerText(cy) + u"\" rx=\"" + integerText(roundedInt(rx)) +
                             u"\" ry=\"" + integerText(roundedInt(ry)) + u"\"/>\n";
    // A shape without fill keeps its interior transparent yet takes pointer events.
    replaceAll(element, u"fill=\"none\"", u"fill-opacity=\"0\"");
    // The prefix is added after the replacement, so a fill="none" inside the prefix stays
    // unchanged.
    return style.prefix + element;
}

std::u16string writeArcElement(int32_t x, int32_t y, int32_t w, int32_t h, double start, double sweep,
                               const ElementStyle& style, bool pie)
{
    const Arc arc = arcOf(x, y, w, h, start, sweep);
    // A centre past the 32-bit coordinates (a rectangle at their edge) stops at their limits.
    const auto centre = [](double at) { return clampedInt(int64_t(at)); };
    // An SVG arc whose ends coincide draws nothing, so a full turn has to become an ellipse. With
    // a sweep of 360 both ends fall on the same point, up to the rounding of sine and cosine.
    if (std::fabs(arc.x2 - arc.x1) <= kArcClosure && std::fabs(arc.y2 - arc.y1) <= kArcClosure)
        return writeEllipseElement(centre(arc.cx), centre(arc.cy), double(w / 2), double(h / 2), style) + u"\n";
    // A pie runs from the centre to the start, along the arc and back to the centre, then closes.
    // An open arc begins at its start point and leaves the centre out.
    std::u16string data = u"M" + two(arc.cx) + u"," + two(arc.cy) + u" ";
    if (!pie) data.clear();
    data += pie ? u"L" : u"M";
    data += two(arc.x1) + u"," + two(arc.y1) + u" " + arcTo(arc);
    if (pie) data += u"L" + two(arc.cx) + u"," + two(arc.cy) + u"z ";
    return style.prefix + u"<path " + elementAttributes(style, true) + u" d=\"" + data + u"\" />\n";
}

std::u16string writeArcWithPen(const GraphicsPen& pen, int32_t x, int32_t y, int32_t w, int32_t h, double start,
                               double sweep, SVGGraphicsContext& context, bool pie)
{
    ElementStyle style(context);
    applyPenStyle(style, pen);
    return writeArcElement(x, y, w, h, start, sweep, style, pie);
}

std::u16string writePath(IGraphicsPath& path, const ElementStyle& style)
{
    std::u16string out = style.prefix + u"<path " + elementAttributes(style, true) + u" d=\"";
    writePathData(path, out);
    out += u"\" />\n";
    return out;
}

// Appends only the data, without an element around it, so writePath() adds its own opening and
// closing.
void writePathData(IGraphicsPath& path, std::u16string& out)
{
    for (const PathFigure& figure : path.getFigures()) {
        if (figure.segments.empty()) continue;
        PathPoint current{};
        bool first = true;
        for (const PathSegment& segment : figure.segments) {
            // Another kind of segment ends the whole path, not just its figure; what was appended
            // before it stays in the output.
            if (segment.kind != kLineSegment && segment.kind != kBezierSegment) return;
            // Each segment carries its own start point in points[0], which need not be where the
            // one before it ended.
            const PathPoint& from = segment.points[0];
            // Only the first segment of a figure moves the pen. If a segment ends at 10,10 and the
            // next starts at 12,10, a line to 12,10 joins them and keeps the figure in one piece;
            // with equal points nothing is added.
            if (first)
                out += u"M" + pointText(from) + u" ";
            else if (std::fabs(from.x - current.x) > kPointTolerance || std::fabs(from.y - current.y) > kPointTolerance)
                out += u"L" + pointText(from) + u" ";
            first = false;
            if (segment.kind == kLineSegment) {
                out += u"L" + pointText(segment.points[1]) + u" ";
                current = segment.points[1];
            } else {
                out += u"C" + pointText(segment.points[1]) + u" " + pointText(segment.points[2]) + u" " +
                       pointText(segment.points[3]) + u" ";
                current = segment.points[3];
            }
        }
        // No space follows, which SVG path data permits: the next figure begins with its own M.
        if (figure.closed) out += u"z";
    }
}

// Gives the data alone, in the order the pie branch of writeArcElement() uses, for a caller that
// writes the element itself.
std::u16string writePieData(int32_t x, int32_t y, int32_t w, int32_t h, double start, double sweep)
{
    const Arc arc = arcOf(x, y, w, h, start, sweep);
    return u"M" + two(arc.cx) + u"," + two(arc.cy) + u" L" + two(arc.x1) + u"," + two(arc.y1) + u" " + arcTo(arc) +
           u"L" + two(arc.cx) + u"," + two(arc.cy) + u"z ";
}

// Does not test the pointer; the polyline and polygon writers do so before they call it. A count
// of zero or less appends nothing.
void writePoints(const core::Point* points, int32_t count, std::u16string& out)
{
    for (int32_t i = 0; i < count; ++i) out += integerText(points[i].x) + u"," + integerText(points[i].y) + u" ";
}

}  // namespace tabra::svg
