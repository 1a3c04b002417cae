/*
 * Collects border lines in a list and later turns them into DIVs. Adding a segment looks up
 * earlier ones on the same coordinate through an index and lengthens a matching one, so a border
 * reported cell by cell ends up as one element. Writing walks the list once, moves each segment by
 * the placement's origin, drops those outside the clip rows, and picks one of two forms: a single
 * DIV with a border, or an outer DIV whose inner elements carry the border.
 */
#include "export/html/page/LineSegments.h"

#include "core/Geometry.h"
#include "core/LineWidth.h"
#include "core/String.h"
#include "export/html/css/BorderCss.h"

namespace tabra::html {

namespace {

constexpr uint32_t kDouble = 3;
constexpr uint32_t kThinDashed = 4;
constexpr uint32_t kThickDashed = 5;
constexpr uint32_t kLargeDashed = 6;
constexpr uint32_t kDotted = 2;
constexpr int32_t kCssPixelsPerInch = 96;
constexpr uint32_t kWebClientKindWithSplitDashes = 2;

bool hasStyleEntry(const core::Y4Border& line) noexcept { return line.valueKind == core::kStyleLine; }

// The background flag is not compared, so a lengthened segment keeps the flag of the one it
// started from.
bool sameLine(const HtmlLineSegment& a, const HtmlLineSegment& b) noexcept
{
    return a.line.type == b.line.type && a.line.width == b.line.width && a.line.styleClass == b.line.styleClass &&
           a.line.valueKind == b.line.valueKind && a.line.styleItem == b.line.styleItem && a.color == b.color;
}

// Drawn as a frame around an inner element: dashed lines and style lines.
bool framed(const core::Y4Border& line) noexcept
{
    // Large dashes count only at widths 1 and 2; other widths take the plain form unless the line
    // has a style entry. A line of type 0 is never framed, even with a style entry.
    return line.type == kThinDashed || line.type == kThickDashed ||
           (line.type == kLargeDashed && (line.width == 1 || line.width == 2)) ||
           (line.type != 0 && hasStyleEntry(line));
}

std::u16string plainSegment(const CssContext& context, const HtmlLineSegment& s, int32_t x, int32_t y,
                            const LineSegmentPlacement& placement)
{
    // The line's own width comes off the height because the border adds to it; the clamp keeps a
    // segment shorter than its width from giving a negative height.
    const int32_t height = std::max<int32_t>(0, s.y2 - s.y1 - core::boundedLineWidth(s.line.width));
    std::u16string out = u"<DIV ";
    if (context.mode != kPageLayout) out += u"class = \"tbrAddBorder\"";
    out += u"style=\"";
    if (context.mode == kPageLayout) out += u"padding: 0px; ";
    // Device units become CSS pixels at 96 to the inch, each axis with its own resolution: at 600
    // units to the inch, 100 units become 16 pixels.
    out += context.rightToLeft ? u"right: " : u"left: ";
    out += core::string_printf("%dpx; top: %dpx; width: %dpx; height: %dpx;",
                               core::MulDiv(x, kCssPixelsPerInch, context.horizontalResolution),
                               core::MulDiv(y, kCssPixelsPerInch, context.verticalResolution),
                               core::MulDiv(s.x2 - s.x1, kCssPixelsPerInch, context.horizontalResolution),
                               core::MulDiv(height, kCssPixelsPerInch, context.verticalResolution));
    if (s.background) out += u"background-color:" + placement.background + u";";
    out += borderCss(context, s.horizontal ? u"border-top" : u"border-left", static_cast<int32_t>(s.line.type),
                     s.line.width, s.color);
    return out + u"\"></DIV>";
}

std::u16string framedSegment(const CssContext& context, const HtmlLineSegment& s, int32_t x, int32_t y,
                             int32_t unit)
{
    const std::u16string_view first = s.horizontal ? u"border-top" : u"border-left";
    const std::u16string_view second = s.horizontal ? u"border-bottom" : u"border-right";
    int32_t length = s.horizontal ? s.x2 - s.x1 : s.y2 - s.y1;
    const int32_t thickness = core::boundedLineWidth(s.line.width) * (s.line.type == kDouble ? 3 : 1);
    // A style line is inset along its own direction, at both ends or, for a double line, at the
    // start only. With unit 2, a horizontal line at x 10 of length 50 moves to 12 and shrinks to
    // 46, or to 48 when double.
    if (hasStyleEntry(s.line)) {
        (s.horizontal ? x : y) += unit;
        length -= (s.line.type == kDouble ? 1 : 2) * unit;
    }
    std::u16string out = u"<DIV class=\"tbrAddBorder\" style=\"";
    out += context.rightToLeft ? u"right: " : u"left: ";
    out += core::string_printf("%dpx; top: %dpx; width: %dpx; height: %dpx;\">", x, y,
                               s.horizontal ? length : thickness, s.horizontal ? thickness : length);
    // For this client kind a thick dashed line of width 3 is built from two overlapping children,
    // each inset by 2 pixels on the opposite side and each with its own border. The early return
    // closes only the outer DIV, as the children are already closed.
    if (context.clientKind == kWebClientKindWithSplitDashes && s.line.type == kThickDashed && s.line.width == 3) {
        const char16_t* const insets[2] = {
            s.horizontal ? u"left: 0px; top: 0px; right: 0px; bottom: 2px;" : u"left: 0px; top: 0px; right: 2px; bottom: 0px;",
            s.horizontal ? u"left: 0px; top: 2px; right: 0px; bottom: 0px;" : u"left: 2px; top: 0px; right: 0px; bottom: 0px;"};
        for (const char16_t* inset : insets)
            out += u"<DIV class=\"tbrAddBorder\" style=\"" + std::u16string(inset) +
                   borderCss(context, second, static_cast<int32_t>(kThickDashed), 2, s.color) + u"\"></DIV>";
        return out + u"</DIV>";
    }
    out += u"<DIV class=\"tbrAddBorder fullSize\" style=\"";
    switch (s.line.type) {
    case kThinDashed:
    case kThickDashed: {
        // Thin dashes are written with the dotted kind. The width passed is a fixed 2, and a line
        // of width 3 gets a second border on the opposite side instead of a wider one.
        const int32_t kind = static_cast<int32_t>(s.line.type == kThinDashed ? kDotted : kThickDashed);
        out += borderCss(context, first, kind, 2, s.color);
        if (s.line.width == 3) out += borderCss(context, second, kind, 2, s.color);
        break;
    }
    case kLargeDashed:
        if (s.line.width == 1 || s.line.width == 2) {
            out += std::u16string(first) + u": " + context.color(s.color) + u" 3px dashed; ";
            break;
        }
        // Large dashes of other widths get here only with a style entry, since framed() sends the
        // rest to the plain form; they are written like any other type.
        [[fallthrough]];
    default: out += borderCss(context, first, static_cast<int32_t>(s.line.type), s.line.width, s.color); break;
    }
    return out + u"\"></DIV></DIV>";
}

}  // namespace

void HtmlLineSegmentList::append(const HtmlLineSegment& segment)
{
    // The number is taken before the push, so it is the position the new segment is about to get;
    // swapping the two lines would index one past it.
    index_[horizontal_ ? segment.y1 : segment.x1].push_back(segments_.size());
    segments_.push_back(segment);
}

void HtmlLineSegmentList::add(const HtmlLineSegment& segment)
{
    const auto found = index_.find(horizontal_ ? segment.y1 : segment.x1);
    if (found != index_.end()) {
        for (const size_t number : found->second) {
            HtmlLineSegment& old = segments_[number];
            const int32_t start = horizontal_ ? segment.x1 : segment.y1;
            const int32_t from = horizontal_ ? old.x1 : old.y1;
            const int32_t to = horizontal_ ? old.x2 : old.y2;
            // Both ends of the old range count, so touching segments join: 0 to 100 followed by
            // one starting at 100 and ending at 180 becomes 0 to 180, while one starting at 101
            // stays separate. Only the far end changes, so the index key remains valid.
            if (start < from || start > to || !sameLine(old, segment)) continue;
            (horizontal_ ? old.x2 : old.y2) = horizontal_ ? segment.x2 : segment.y2;
            return;
        }
    }
    append(segment);
}

std::u16string lineSegmentsHtml(const CssContext& context, const HtmlLineSegmentList& list,
                                const LineSegmentPlacement& placement)
{
    std::u16string out;
    for (const HtmlLineSegment& s : list.segments()) {
        int32_t x = s.x1 - placement.originX;
        const int32_t y = s.y1 - placement.originY;
        if (placement.clipRows) {
            // Both clip limits are inclusive and are compared after the origin is subtracted. The
            // horizontal shift applies only when clip rows are given.
            if (y < placement.clipRows->first || y > placement.clipRows->second) continue;
            x -= placement.horizontalShift;
        }
        out += framed(s.line) ? framedSegment(context, s, x, y, placement.styleUnit)
                              : plainSegment(context, s, x, y, placement);
    }
    return out;
}

}  // namespace tabra::html
