#pragma once
// Border lines that CSS cannot draw as the border of one cell element (dashed, double and long
// lines, area brackets), collected while rows are written and drawn after them as DIVs. A new
// segment that continues one of the same line on the same coordinate lengthens it instead.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Line.h"
#include "export/html/css/CssContext.h"

namespace tabra::html {

struct HtmlLineSegment {
    // Device units.
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    core::Y4Border line;
    core::Color color;
    bool horizontal = false;
    // The page background is painted under the line.
    bool background = false;
};

class HtmlLineSegmentList {
public:
    explicit HtmlLineSegmentList(bool horizontal) : horizontal_(horizontal) {}

    bool horizontal() const noexcept { return horizontal_; }
    const std::vector<HtmlLineSegment>& segments() const noexcept { return segments_; }

    // Lengthens the first segment of the same line that starts on the new one's coordinate and
    // whose range holds the new one's start; otherwise appends it.
    void add(const HtmlLineSegment& segment);
    // Appends without merging.
    void append(const HtmlLineSegment& segment);

private:
    bool horizontal_;
    std::vector<HtmlLineSegment> segments_;
    // y1 of horizontal segments, x1 of vertical ones, to their numbers in order of appending.
    std::map<int32_t, std::vector<size_t>> index_;
};

struct LineSegmentPlacement {
    // Subtracted from the segments' coordinates.
    int32_t originX = 0;
    int32_t originY = 0;
    // The page background's colour text, for segments that paint it.
    std::u16string background;
    // Segments whose top lies outside these view rows are left out; the shift moves the others
    // sideways.
    std::optional<std::pair<int32_t, int32_t>> clipRows;
    int32_t horizontalShift = 0;
    // One unit of a style line's inset: MulDiv(6, resolution x zoom, 28800).
    int32_t styleUnit = 0;
};

// The DIVs of every segment of the list, in list order.
std::u16string lineSegmentsHtml(const CssContext& context, const HtmlLineSegmentList& list,
                                const LineSegmentPlacement& placement);

}  // namespace tabra::html
