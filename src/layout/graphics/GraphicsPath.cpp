/*
 * Collects lines, cubic curves and arcs into figures that graphics contexts read back through
 * getFigures. Each add call ends in append, which decides whether the segment continues the last
 * figure or starts a new one, so the order of calls shapes the path. Arcs are stored as cubic
 * curves, which leaves two segment kinds for readers to handle. transform rewrites the stored
 * points, so it reaches what was added before it and not what follows.
 */
#include "layout/graphics/GraphicsPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/Exception.h"

namespace tabra {

namespace {

// An arc is cut into curves of at most a quarter turn each.
constexpr float kMaxCurveSweep = 90.0f;
// Longer sweeps than a full turn draw the full turn.
constexpr float kFullTurn = 360.0f;

PathPoint transformed(const GraphicsTransform& m, PathPoint p)
{
    return {p.x * m.m11 + p.y * m.m21 + m.dx, p.x * m.m12 + p.y * m.m22 + m.dy};
}

class GraphicsPath : public core::ObjectRoot, public IGraphicsPath {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IGraphicsPath>(this, iid); }

    int32_t getFillMode() override { return fillMode_; }
    void setFillMode(int32_t mode) override { fillMode_ = mode; }

    void addLine(core::Point from, core::Point to) override
    {
        addLine(PathPoint{float(from.x), float(from.y)}, PathPoint{float(to.x), float(to.y)});
    }

    void addLine(PathPoint from, PathPoint to) override
    {
        PathSegment segment;
        segment.points[0] = from;
        segment.points[1] = to;
        segment.kind = kLineSegment;
        append(segment);
    }

    void addBezier(PathPoint from, PathPoint control1, PathPoint control2, PathPoint to) override
    {
        PathSegment segment;
        segment.points[0] = from;
        segment.points[1] = control1;
        segment.points[2] = control2;
        segment.points[3] = to;
        segment.kind = kBezierSegment;
        append(segment);
    }

    void addArc(float x, float y, float width, float height, float start, float sweep) override
    {
        // Checked before the curve count is worked out, as a NaN or infinite angle has no valid
        // conversion to int.
        if (!std::isfinite(start) || !std::isfinite(sweep))
            throw core::IllegalArgumentException(u"sweep", u"graphics", u"addArc", u"the arc's angles are not finite");
        sweep = std::clamp(sweep, -kFullTurn, kFullTurn);
        const double rx = width / 2.0, ry = height / 2.0, cx = x + rx, cy = y + ry;
        // At least one curve, so a sweep of 0 doesn't divide by zero in the step. A sweep of 270
        // gives 3 curves of 90 degrees, one of 100 gives 2 of 50.
        const int curves = std::max(1, int(std::ceil(std::fabs(sweep) / kMaxCurveSweep)));
        const double step = sweep / static_cast<float>(curves) * std::numbers::pi / 180.0;
        // The control points of a curve through a step of angle lie k along the tangents.
        const double k = 4.0 / 3.0 * std::tan(step / 4.0);
        double a = start * std::numbers::pi / 180.0;
        // The ellipse's point at angle, moved by along times the tangent there. With along 0 it is
        // the point itself. For a quarter turn k is about 0.552; a negative sweep makes step and k
        // negative, so the control points still lie on the arc's side.
        auto at = [&](double angle, double along) {
            return PathPoint{float(cx + rx * (std::cos(angle) - along * std::sin(angle))),
                             float(cy + ry * (std::sin(angle) + along * std::cos(angle)))};
        };
        for (int i = 0; i < curves; ++i, a += step)
            addBezier(at(a, 0), at(a, k), at(a + step, -k), at(a + step, 0));
    }

    void closeFigure() override
    {
        // Only the flag is set: no closing line is stored, so whoever reads the figures has to
        // draw it.
        if (!figures_.empty() && !figures_.back().closed) figures_.back().closed = true;
    }

    void transform(const GraphicsTransform& m) override
    {
        // Moving the control points is enough, since an affine map of a cubic curve is the curve
        // of the mapped points. A line's two unused points are moved as well, but getBounds and
        // append don't read them.
        for (PathFigure& figure : figures_)
            for (PathSegment& segment : figure.segments)
                for (PathPoint& point : segment.points) point = transformed(m, point);
    }

    core::Rect getBounds() override
    {
        // Starts inside out, so the first point replaces all four limits; lowest is needed because
        // min of a float is the smallest positive value.
        float left = std::numeric_limits<float>::max(), top = left;
        float right = std::numeric_limits<float>::lowest(), bottom = right;
        for (const PathFigure& figure : figures_)
            for (const PathSegment& segment : figure.segments)
                for (int i = 0; i < (segment.kind == kBezierSegment ? 4 : 2); ++i) {
                    left = std::min(left, segment.points[i].x);
                    right = std::max(right, segment.points[i].x);
                    top = std::min(top, segment.points[i].y);
                    bottom = std::max(bottom, segment.points[i].y);
                }
        // Still inside out means that no point was read. Curves count with their control points,
        // so the rectangle can be larger than the curve drawn.
        if (left > right) return core::kEmptyRect;
        // Rounded outwards to hold every point: x from 1.2 to 3.5 gives 1 to 4.
        return {wholeUnit(std::floor(left)), wholeUnit(std::floor(top)), wholeUnit(std::ceil(right)),
                wholeUnit(std::ceil(bottom))};
    }

    core::ComPtr<IGraphicsPath> clone() override
    {
        core::ComPtr<IGraphicsPath> copy = createGraphicsPath();
        // The cast holds because createGraphicsPath makes no other class. The figures are copied
        // by value, so changing one path leaves the other as it was.
        auto* path = static_cast<GraphicsPath*>(copy.get());
        path->fillMode_ = fillMode_;
        path->figures_ = figures_;
        return copy;
    }

    const std::vector<PathFigure>& getFigures() override { return figures_; }

private:
    static int32_t wholeUnit(float v)
    {
        // Clamped as double because float can't hold 2147483647: it would round up to 2147483648,
        // which overflows the cast.
        return static_cast<int32_t>(std::clamp<double>(v, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
    }

    // A segment continues the open figure, joined to its last point by a line where it starts
    // elsewhere; after a closed figure it starts a new one.
    void append(const PathSegment& segment)
    {
        if (figures_.empty() || figures_.back().closed) figures_.emplace_back();
        PathFigure& figure = figures_.back();
        if (!figure.segments.empty()) {
            const PathSegment& last = figure.segments.back();
            // Copied before the push_back below, which may reallocate the segments and leave last
            // dangling.
            const PathPoint end = last.points[last.kind == kBezierSegment ? 3 : 1];
            // A figure ending at (10, 0) that gets a segment from (20, 0) first receives the line
            // between them. The comparison is exact, so even a rounding difference adds a tiny
            // join.
            if (!(end == segment.points[0])) {
                PathSegment join;
                join.points[0] = end;
                join.points[1] = segment.points[0];
                figure.segments.push_back(join);
            }
        }
        figure.segments.push_back(segment);
    }

    int32_t fillMode_ = kFillEvenOdd;
    std::vector<PathFigure> figures_;
};

}  // namespace

core::ComPtr<IGraphicsPath> createGraphicsPath()
{
    core::ComPtr<IGraphicsPath> path;
    if (failed(core::create_plain<GraphicsPath>(IGraphicsPath::iid, path.putVoid())))
        throw core::Exception(u"cannot create a graphics path");
    return path;
}

}  // namespace tabra
