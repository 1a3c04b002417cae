/*
 * Computes the rectangle a text covers in a box without drawing it. layoutTextInBox checks the
 * length, derives the margins from the font metrics and expands the tabs, then hands over to the
 * straight or the turned layout. Both take lines from a LineBreaker, measure each one and widen a
 * running extent by it. The box gives the left, right and top; the bottom follows from the text.
 * Sums run in 64 bits and are held to 32 bits only in the result.
 */
#include "model/measure/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Exception.h"
#include "core/Narrow.h"
#include "core/String.h"
#include "model/measure/LineBreaker.h"

namespace tabra {

namespace {

constexpr char16_t kTab = u'\t';
constexpr char16_t kCarriageReturn = u'\r';
constexpr char16_t kLineFeed = u'\n';
constexpr int64_t kTabColumns = 4;
// The width available to lines of a nearly vertical turned text.
constexpr int64_t kUnlimitedWidth = std::numeric_limits<int32_t>::max();

int32_t held(int64_t value) { return core::saturate<int32_t>(value); }

// What every layout shares: the expanded text, the margins and the measurer of its lines.
struct Layout {
    std::u16string text;
    const TextLayoutParams& params;
    const RunMeasurer& measure;
    int64_t margin;
    int64_t topPad;
    int64_t bottomPad;
    int64_t workLeft;   // the box without the margins
    int64_t workRight;

    // An empty line is measured as one space.
    TextExtent measureLine(const LineSpan& line) const
    {
        // The measurer must not be called with an empty run, and a blank line still needs a
        // height.
        if (line.start == line.end) return measure(u" ");
        return measure(std::u16string_view(text).substr(line.start, line.end - line.start));
    }
};

core::Rect straightLayout(const Layout& layout, int64_t lineGap, int64_t charWidth)
{
    const TextLayoutParams& p = layout.params;
    int64_t left = layout.workLeft;
    int64_t right = layout.workRight;
    const int64_t indent = charWidth * p.indent;
    if (p.alignment == kAlignRight)
        right -= indent;
    else if (p.alignment != kAlignCenter)
        left += indent;
    const int64_t available = right - left;
    int64_t resultLeft = left;
    int64_t resultRight = right;
    int64_t y = layout.topPad;
    // Justified text counts as wrapped even with noWrap set, so the line limit holds for it too.
    const bool limited = !p.noWrap || p.alignment == kAlignJustify;
    LineBreaker breaker(layout.text, p.alignment, p.noWrap, available, layout.measure);
    int32_t lines = 0;
    // The test comes last, so an empty text still yields one line and its height.
    do {
        const TextExtent extent = layout.measureLine(breaker.next());
        ++lines;
        const int64_t offset = alignedLineOffset(p.alignment, available, extent.width);
        y += extent.height + (lines > 1 ? lineGap : 0);
        // A line wider than the area has a negative offset when right-aligned or centred, such as
        // 80 - 90 = -10, and then pushes the left edge outwards.
        resultLeft = std::min(resultLeft, left + offset);
        resultRight = std::max(resultRight, left + offset + extent.width);
    } while (!(limited && lines >= kMaxWrappedLines) && !breaker.atEnd());
    resultLeft -= layout.margin;
    resultRight += layout.margin;
    if (p.alignment == kAlignRight)
        resultRight += indent;
    else if (p.alignment != kAlignCenter)
        resultLeft -= indent;
    return {held(resultLeft), p.box.top, held(resultRight), held(int64_t{p.box.top} + y + layout.bottomPad)};
}

core::Rect turnedLayout(const Layout& layout)
{
    const TextLayoutParams& p = layout.params;
    // The remainder keeps the sign of the angle: -4000 becomes -400.
    const int32_t a = p.angle % kTextFullTurn;
    const double radians = a * kTextTurnPi / kTextHalfTurn;
    const bool nearVertical = isNearVertical(a);
    const int64_t left = layout.workLeft;
    const int64_t available = layout.workRight - left;
    // The anchors start as one point at the aligned edge or the middle and are widened by each
    // line, so the block is as wide as its lines and not as the box.
    int64_t anchorLeft = left;
    int64_t anchorRight = layout.workRight;
    if (p.alignment == kAlignRight)
        anchorLeft = layout.workRight;
    else if (p.alignment == kAlignCenter)
        anchorLeft = anchorRight = (left + layout.workRight) / 2;
    else
        anchorRight = left;
    int64_t sumHeight = 0;
    int64_t maxWidth = 0;
    LineBreaker breaker(layout.text, p.alignment, p.noWrap, nearVertical ? kUnlimitedWidth : available, layout.measure);
    do {
        const TextExtent extent = layout.measureLine(breaker.next());
        const int64_t offset = alignedLineOffset(p.alignment, available, extent.width);
        anchorLeft = std::min(anchorLeft, left + offset);
        anchorRight = std::max(anchorRight, left + offset + extent.width);
        // Unlike the straight layout, no external leading is added between lines.
        sumHeight += extent.height;
        maxWidth = std::max<int64_t>(maxWidth, extent.width);
    } while (!breaker.atEnd());
    // Only the distance between the anchors is used from here on, so the widest line alone sets
    // the length of a nearly vertical block.
    if (nearVertical) anchorRight = anchorLeft + maxWidth;
    const TurnedCorners corners = turnedCorners(anchorRight - anchorLeft + 2 * layout.margin, sumHeight,
                                                std::sin(radians), std::cos(radians));
    const int64_t spanX = corners.maxX - corners.minX;
    const int64_t spanY = corners.maxY - corners.minY;
    return {held(left), p.box.top, held(left + spanX),
            held(int64_t{p.box.top} + layout.topPad + layout.bottomPad + spanY)};
}

}  // namespace

// A height of 19 with an internal leading of 1 gives a line height of 18 * 4 / 3 = 24, so the
// padding is 5: 2 above and 3 below.
FontFrame fontFrameOf(const core::FontMetrics& m)
{
    const int64_t padding = int64_t{core::MulDiv(held(int64_t{m.height} - m.internalLeading), 4, 3)} - m.height;
    return {m.height, m.externalLeading, held(padding / 2), held((padding + 1) / 2), m.averageCharWidth / 2};
}

// With y growing downwards, a positive angle turns the block's width upwards: w 100, h 20, s 1 and
// c 0 give x from 0 to 20 and y from -100 to 0. The far corner builds on the already truncated x1
// and y1, so reordering the steps can shift a result by a unit.
TurnedCorners turnedCorners(int64_t w, int64_t h, double s, double c)
{
    const double bw = double(w), bh = double(h);
    const int64_t x1 = int64_t(bw * c), y1 = int64_t(-bw * s);
    const int64_t x2 = int64_t(double(x1) + bh * s), y2 = int64_t(double(y1) + bh * c);
    const int64_t x3 = int64_t(bh * s), y3 = int64_t(bh * c);
    return {std::min({int64_t{0}, x1, x2, x3}), std::max({int64_t{0}, x1, x2, x3}), std::min({int64_t{0}, y1, y2, y3}),
            std::max({int64_t{0}, y1, y2, y3})};
}

// A text of exactly the limit passes. The length is taken before tabs are expanded, so the text
// laid out can be up to four times as long.
void checkLayoutTextLength(std::u16string_view text, const char16_t* component, const char16_t* operation)
{
    if (text.size() > kMaxLayoutTextLength)
        throw core::IllegalArgumentException(u"text", component, operation,
                                             u"a text of " + core::string_ito(int64_t(text.size())) +
                                                 u" characters exceeds the layout limit of " +
                                                 core::string_ito(int64_t{kMaxLayoutTextLength}));
}

void expandTabs(std::u16string_view in, std::u16string& out)
{
    if (in.find_first_of(u"\t\r\n") == std::u16string_view::npos) {
        out.assign(in);
        return;
    }
    std::u16string result;
    result.reserve(in.size());
    int64_t column = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        const char16_t c = in[i];
        if (c == kTab) {
            // A tab at column 5 adds 3 spaces to reach column 8; one at column 4 adds a full 4.
            const int64_t spaces = kTabColumns - column % kTabColumns;
            result.append(size_t(spaces), u' ');
            column += spaces;
        } else if (c == kCarriageReturn || c == kLineFeed) {
            result.push_back(kLineFeed);
            if (c == kCarriageReturn && i + 1 < in.size() && in[i + 1] == kLineFeed) ++i;
            column = 0;
        } else {
            // Columns count UTF-16 units, so a surrogate pair advances by two.
            result.push_back(c);
            ++column;
        }
    }
    out = std::move(result);
}

core::Rect layoutTextInBox(std::u16string_view text, const TextLayoutParams& params, const core::FontMetrics& metrics,
                           int32_t charWidth, const RunMeasurer& measure)
{
    checkLayoutTextLength(text, u"tabra", u"layoutText");
    const FontFrame frame = fontFrameOf(metrics);
    Layout layout{{}, params, measure, frame.side, frame.topPad, frame.bottomPad, int64_t{params.box.left} + frame.side,
                  int64_t{params.box.right} - frame.side};
    expandTabs(text, layout.text);
    // Only an angle of exactly 0 is straight; 3600 goes through the turned layout, which uses
    // neither the indent nor the line gap.
    if (params.angle == 0) return straightLayout(layout, metrics.externalLeading, charWidth);
    return turnedLayout(layout);
}

}  // namespace tabra
