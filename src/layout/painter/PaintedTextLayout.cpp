/*
 * Cuts a text into lines for the font current on the target, then either draws them or only
 * measures them, and returns the bounds they take. layoutPaintedText picks between a routine for
 * level text, which draws each line as soon as it is cut, and one for turned text, which gathers
 * the lines first because their positions depend on the whole block. Both take lines from a
 * LineBreaker through Laid, which ties the text to the target's measuring and drawing. The
 * target's justification setting is shared state, so each line resets it before it is measured.
 */
#include "layout/painter/PaintedTextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Graphics.h"
#include "core/Narrow.h"
#include "layout/painter/IPaintTarget.h"
#include "layout/render/TextBlanks.h"
#include "model/measure/LineBreaker.h"

namespace tabra {

namespace {

using namespace text_lines;

// Positions are summed in 64 bits and come back through here, so an extreme coordinate stops at
// the int32_t limit instead of wrapping round.
int32_t held(int64_t value) { return core::saturate<int32_t>(value); }

// With no font current the target leaves m as constructed, and the frame then follows from those
// default metrics.
FontFrame frameOf(IPaintTarget& target)
{
    core::FontMetrics m;
    target.getCurrentFontMetrics(m);
    return fontFrameOf(m);
}

// One line of a text as the layout cuts it, with its measured extent.
struct Line {
    LineSpan span;
    TextExtent extent;
};

// Holds a reference and a view, not copies: the target and the text must outlive it.
class Laid {
public:
    Laid(IPaintTarget& target, std::u16string_view text) : target_(target), text_(text) {}

    TextExtent measure(std::u16string_view run) const
    {
        core::Size size;
        target_.measureText(run.data(), static_cast<uint32_t>(run.size()), size);
        return {size.cx, size.cy};
    }
    RunMeasurer measurer() const
    {
        // The callable captures this, so it must not be used after the Laid object is gone.
        return [this](std::u16string_view run) { return measure(run); };
    }
    // An empty line measures as one blank.
    TextExtent measureLine(const LineSpan& line) const { return measure(line.start == line.end ? u" " : view(line)); }
    std::u16string_view view(const LineSpan& line) const { return text_.substr(line.start, line.end - line.start); }
    // The line ended because the next word did not fit: more words of its paragraph follow and it
    // was not cut inside a word.
    bool wrappedAtWord(const LineSpan& line) const
    {
        // Relies on next having cut the trailing blanks, which leaves line.end on a blank. In "ab
        // cd" the line "ab" ends at 2, the scan stops at "c" and the answer is true; in "ab \ncd"
        // it stops at the line feed, so the paragraph's last line stays unstretched.
        size_t next = line.end;
        if (next >= text_.size() || text_[next] != kBlank) return false;
        while (next < text_.size() && text_[next] == kBlank) ++next;
        return next < text_.size() && text_[next] != kLineFeed;
    }
    // The next line; a justified line that does not end the text loses its trailing blanks.
    LineSpan next(LineBreaker& breaker, int32_t alignment) const
    {
        // The breaker has already moved on, so trimming shortens just the returned span and not
        // the place where the following line starts.
        LineSpan line = breaker.next();
        if (alignment == kAlignJustify && line.end < text_.size())
            while (line.end > line.start && text_[line.end - 1] == kBlank) --line.end;
        return line;
    }
    void draw(std::u16string_view shown, int64_t x, int64_t y, const core::Rect* clip) const
    {
        target_.drawText(shown.data(), static_cast<uint32_t>(shown.size()), held(x), held(y), clip);
    }

private:
    IPaintTarget& target_;
    std::u16string_view text_;
};

// A justified line stretched over its break characters: the blanks it starts with, the breaks
// between its words and the text drawn (no-break spaces as blanks, trailing breaks left out when
// trimmed).
struct Stretched {
    size_t lead = 0;
    int32_t breaks = 0;
    std::u16string shown;
};

// " a b " gives lead 1 in both modes; trimmed it shows "a b" with 1 break, untrimmed "a b " with
// 2. A line of nothing but blanks gives an empty text and 0 breaks, which callers must test before
// they stretch.
Stretched stretchedLine(std::u16string_view line, bool trimEnd)
{
    Stretched out;
    while (out.lead < line.size() && isBlank(line[out.lead])) ++out.lead;
    size_t end = line.size();
    if (trimEnd)
        while (end > out.lead && isBlank(line[end - 1])) --end;
    out.shown.assign(line.substr(out.lead, end - out.lead));
    out.breaks = core::narrow<int32_t>(std::count_if(out.shown.begin(), out.shown.end(), isBlank));
    std::replace(out.shown.begin(), out.shown.end(), kNoBreakSpace, kBlank);
    return out;
}

core::Rect straightText(IPaintTarget& target, const Laid& laid, std::u16string_view text, const core::Rect& rect,
                        const PaintedTextParams& p)
{
    const FontFrame f = frameOf(target);
    int64_t left = int64_t{rect.left} + f.side;
    int64_t right = int64_t{rect.right} - f.side;
    // The indent narrows the line on the side it is aligned to; centred text ignores it.
    const int64_t indent = int64_t{p.charWidth} * p.indent;
    if (p.alignment == kAlignRight)
        right -= indent;
    else if (p.alignment != kAlignCenter)
        left += indent;
    const int64_t available = right - left;
    const int64_t height = int64_t{rect.bottom} - rect.top;
    const bool rightToLeft = !p.measureOnly && target.isRightToLeft();
    // Marks text whose line count is capped while measuring; unjustified text with noWrap set is
    // exempt.
    const bool limited = !p.noWrap || p.alignment == kAlignJustify;

    // Start values that any line replaces; the loop handles at least one line, so they never reach
    // the bounds.
    int64_t extentLeft = std::numeric_limits<int64_t>::max();
    int64_t extentRight = std::numeric_limits<int64_t>::min();
    int64_t position = f.topPad;
    const RunMeasurer measure = laid.measurer();
    LineBreaker breaker(text, p.alignment, p.noWrap, available, measure);
    for (int32_t count = 1;; ++count) {
        target.setTextJustification(0, 0);
        const LineSpan line = laid.next(breaker, p.alignment);
        if (count > 1) position += f.lineGap;
        const TextExtent extent = laid.measureLine(line);
        const int64_t offset = alignedLineOffset(p.alignment, available, extent.width);
        extentLeft = std::min(extentLeft, left + offset);
        extentRight = std::max(extentRight, left + offset + extent.width);
        if (!p.measureOnly) {
            const int64_t x = rightToLeft ? right - offset : left + offset;
            const int64_t y = int64_t{rect.top} + position;
            const std::u16string_view shown = laid.view(line);
            if (p.alignment == kAlignJustify && laid.wrappedAtWord(line)) {
                const Stretched s = stretchedLine(shown, false);
                // A line without a break character has nothing to spread the width over: it is
                // drawn as it is.
                if (s.breaks > 0)
                    target.setTextJustification(held(std::max<int64_t>(0, available - extent.width)), s.breaks);
                // The leading blanks are not part of s.shown, so x moves past their width and the
                // extra space goes to the breaks after the first word.
                const int64_t lead = s.lead > 0 ? laid.measure(shown.substr(0, s.lead)).width : 0;
                laid.draw(s.shown, x + lead, y, p.clip);
            } else {
                laid.draw(shown, x, y, p.clip);
            }
        }
        position += extent.height;
        if (breaker.atEnd()) break;
        // The line that crosses the bottom edge is still drawn: with height 30, topPad 2, no gap
        // and lines of 12, position goes 14, 26, 38 and painting stops after the third. The bounds
        // then cover the lines drawn so far, whereas measuring ignores the height.
        if (!p.measureOnly && position >= height) break;
        if (p.measureOnly && limited && count >= kMaxWrappedLines) break;
    }
    core::Rect bounds{held(extentLeft - f.side), rect.top, held(extentRight + f.side),
                      held(int64_t{rect.top} + position + f.bottomPad)};
    // Gives the indent back to the bounds. With rect.left 0, side 2, indent 10 and a line of 50 at
    // offset 0, the line spans 12 to 62, the bounds first 10 to 64 and finally 0 to 64.
    if (p.alignment == kAlignRight)
        bounds.right = held(int64_t{bounds.right} + indent);
    else if (p.alignment != kAlignCenter)
        bounds.left = held(int64_t{bounds.left} - indent);
    return bounds;
}

// Turns the positions of the lines; the angle itself is not handed to the target here.
core::Rect turnedText(IPaintTarget& target, const Laid& laid, std::u16string_view text, const core::Rect& rect,
                      const PaintedTextParams& p)
{
    const int32_t a = p.angle % kTextFullTurn;
    const double radians = a * kTextTurnPi / kTextHalfTurn;
    const double s = std::sin(radians);
    const double c = std::cos(radians);
    const FontFrame f = frameOf(target);
    const int64_t left = int64_t{rect.left} + f.side;
    const int64_t right = int64_t{rect.right} - f.side;
    const int64_t available = right - left;
    // Near the vertical, lines run along the rectangle's height, so that is the length they are
    // broken to.
    const int64_t breakWidth = isNearVertical(a) ? int64_t{rect.bottom} - rect.top : available;

    // Starts at the edge or middle the text is aligned to, so the block includes that point
    // whatever the lines measure.
    int64_t extentLeft = p.alignment == kAlignRight ? right : p.alignment == kAlignCenter ? (left + right) / 2 : left;
    int64_t extentRight = extentLeft;
    int64_t total = 0;
    std::vector<Line> lines;
    const RunMeasurer measure = laid.measurer();
    LineBreaker breaker(text, p.alignment, p.noWrap, breakWidth, measure);
    do {
        target.setTextJustification(0, 0);
        const LineSpan span = laid.next(breaker, p.alignment);
        const TextExtent extent = laid.measureLine(span);
        const int64_t x = left + alignedLineOffset(p.alignment, available, extent.width);
        extentLeft = std::min(extentLeft, x);
        extentRight = std::max(extentRight, x + extent.width);
        total += extent.height;
        lines.push_back({span, extent});
    } while (!breaker.atEnd());
    extentLeft -= f.side;
    extentRight += f.side;

    const TurnedCorners box = turnedCorners(extentRight - extentLeft, total, s, c);
    const core::Rect bounds{held(left), rect.top, held(left + box.maxX - box.minX),
                            held(int64_t{rect.top} + f.topPad + f.bottomPad + box.maxY - box.minY)};
    // Measuring needs only the size of the turned box, so it leaves before anything is drawn.
    if (p.measureOnly) return bounds;

    extentRight -= f.side;
    const int64_t w = extentRight - extentLeft;
    const TurnedCorners drawn = turnedCorners(w, total, s, c);
    // Places the turned box inside the width w: its leftmost corner at 0 by default, its rightmost
    // at w for right alignment, its middle at w / 2 for centred text.
    int64_t dx = -drawn.minX;
    if (p.alignment == kAlignRight)
        dx = w - drawn.maxX;
    else if (p.alignment == kAlignCenter)
        dx = (w - (drawn.maxX - drawn.minX)) / 2 - drawn.minX;
    int64_t x0 = extentLeft + dx;
    int64_t y0 = int64_t{rect.top} - drawn.minY + f.topPad;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        int64_t d = 0;
        if (p.alignment == kAlignRight)
            d = w - line.extent.width;
        else if (p.alignment == kAlignCenter)
            d = (w - line.extent.width) / 2;
        // Moving d along a line means (c, -s), because y grows downwards: at a quarter turn, with
        // s 1 and c 0, the line starts d higher and x stays.
        int64_t x = x0 + int64_t(double(d) * c);
        int64_t y = y0 - int64_t(double(d) * s);
        const std::u16string_view shown = laid.view(line.span);
        const Stretched stretched = stretchedLine(shown, true);
        target.setTextJustification(0, 0);
        // The last line of the text keeps its natural width.
        if (p.alignment == kAlignJustify && i + 1 < lines.size() && stretched.breaks > 0) {
            target.setTextJustification(held(std::max<int64_t>(0, w - line.extent.width)), stretched.breaks);
            if (stretched.lead > 0) {
                const int64_t bw = laid.measure(shown.substr(0, stretched.lead)).width;
                x += int64_t(double(bw) * c);
                y -= int64_t(double(bw) * s);
            }
            laid.draw(stretched.shown, x, y, p.clip);
        } else {
            laid.draw(shown, x, y, p.clip);
        }
        // The next line lies at right angles to the writing direction, at (s, c) times the height:
        // a level line steps down, one at a quarter turn steps right.
        x0 += int64_t(double(line.extent.height) * s);
        y0 += int64_t(double(line.extent.height) * c);
    }
    return bounds;
}

}  // namespace

// The caller must have made the font current, since every width and height is taken from it. Only
// an angle of exactly 0 takes the level path; a full turn reduces to 0 later but is still laid out
// by turnedText, which applies no indent.
core::Rect layoutPaintedText(IPaintTarget& target, std::u16string_view text, const core::Rect& rect,
                             const PaintedTextParams& params)
{
    // Comes first, before the text's size is narrowed to 32 bits for the target.
    checkLayoutTextLength(text, u"tabra", u"layoutText");
    const Laid laid(target, text);
    if (params.angle == 0) return straightText(target, laid, text, rect, params);
    return turnedText(target, laid, text, rect, params);
}

}  // namespace tabra
