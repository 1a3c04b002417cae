/*
 * Breaks a text into lines, measures them and, unless only measuring, draws them straight or
 * turned, returning the area covered. TextLines holds the tab-expanded text, LineBreaker hands out
 * spans of it, and both layouts measure and draw from those spans. Straight text is drawn line by
 * line as it is broken, so it can stop at the bottom of the rectangle. Turned text is laid out
 * completely first, because its starting point depends on the size of the whole block.
 */
#include "layout/render/WrappedText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Narrow.h"
#include "layout/render/TextBlanks.h"
#include "model/measure/LineBreaker.h"

namespace tabra {

namespace {

using namespace text_lines;

// Lines of justified drawing: justify itself and every code placed like left.
bool drawsJustified(int32_t alignment)
{
    return alignment != kAlignLeft && alignment != kAlignRight && alignment != kAlignCenter;
}

FontFrame frameOf(IGraphicsContext& context, const core::Y4LogFont& font)
{
    core::FontMetrics m;
    context.getFontMetrics(font, m);
    return fontFrameOf(m);
}

// Owns the expanded text but only refers to the context and font, which must outlive it. Line
// spans index this expanded text, not the caller's. Turned text is also measured here with the
// straight font, which gives widths along the line.
class TextLines {
public:
    TextLines(IGraphicsContext& context, const core::Y4LogFont& font, std::u16string_view text)
        : context_(context), font_(font)
    {
        expandTabs(text, text_);
    }

    const std::u16string& text() const noexcept { return text_; }

    TextExtent measure(std::u16string_view run) const
    {
        core::Rect out;
        context_.measureTextExtent(run.data(), int32_t(run.size()), 0, 0, font_, false, out);
        return {out.width(), out.height()};
    }
    // An empty line measures as one blank.
    TextExtent measureLine(const LineSpan& line) const { return measure(line.start == line.end ? u" " : view(line)); }
    std::u16string_view view(const LineSpan& line) const
    {
        return std::u16string_view(text_).substr(line.start, line.end - line.start);
    }

    // No more words of the line's paragraph follow it.
    bool endsParagraph(const LineSpan& line) const
    {
        // Only ordinary blanks are skipped; a no-break space counts as more text. For "ab  "
        // before a line feed, a line ending at 2 skips to 4, finds the line feed and ends its
        // paragraph.
        size_t next = line.end;
        while (next < text_.size() && text_[next] == kBlank) ++next;
        return next >= text_.size() || text_[next] == kLineFeed;
    }
    bool endedAtLineFeed(const LineSpan& line) const { return line.end < text_.size() && text_[line.end] == kLineFeed; }

private:
    IGraphicsContext& context_;
    const core::Y4LogFont& font_;
    std::u16string text_;
};

bool hasWord(std::u16string_view line)
{
    return std::any_of(line.begin(), line.end(), [](char16_t c) { return !isBlank(c); });
}

// The line from its first non-blank character (to its last one when trimmed), no-break spaces
// drawn as blanks; lead receives the width of the blanks left out in front.
std::u16string justifiedText(const TextLines& lines, std::u16string_view line, bool trimEnd, int32_t& lead)
{
    // With trimming, two blanks, "ab" and one blank give "ab", and lead is the width of two
    // blanks. Callers check hasWord first, so something is left to draw.
    size_t first = 0;
    while (first < line.size() && isBlank(line[first])) ++first;
    size_t last = line.size();
    if (trimEnd)
        while (last > first && isBlank(line[last - 1])) --last;
    lead = first > 0 ? lines.measure(line.substr(0, first)).width : 0;
    std::u16string shown(line.substr(first, last - first));
    std::replace(shown.begin(), shown.end(), kNoBreakSpace, kBlank);
    return shown;
}

// One line of straight text with its left end at x. Nothing stretches a justified line: it is
// drawn from its first word on.
void drawStraightLine(IGraphicsContext& context, const TextLines& lines, const LineSpan& line, int32_t alignment,
                      int64_t x, int64_t y, const core::Y4LogFont& font, IGraphicsBrush& brush)
{
    const std::u16string_view shown = lines.view(line);
    // A paragraph's last line takes the other branch and keeps its blanks as they are.
    if (drawsJustified(alignment) && !lines.endsParagraph(line) && hasWord(shown)) {
        int32_t lead = 0;
        const std::u16string trimmed = justifiedText(lines, shown, false, lead);
        // Adding lead puts the first word where it would stand if the leading blanks had been
        // drawn.
        context.drawTextStringFlagged(trimmed, int32_t(trimmed.size()), core::saturate<int32_t>(x + lead),
                                      core::saturate<int32_t>(y), font, brush);
    } else {
        context.drawTextCStringAt(shown.data(), int32_t(shown.size()), core::saturate<int32_t>(x),
                                  core::saturate<int32_t>(y), font, brush);
    }
}

core::Rect straightText(IGraphicsContext& context, const TextLines& lines, const core::Y4LogFont& font,
                        core::Rect& rect, const WrappedTextParams& p, const ZoomScale& metrics, IGraphicsBrush& brush,
                        std::vector<std::u16string>* out)
{
    const FontFrame f = frameOf(context, font);
    // rect belongs to the caller, who gets it back narrowed by the side margins and the indent.
    rect.left += f.side;
    rect.right -= f.side;
    // The indent is taken from the side the text is aligned to, and centred text ignores it. With
    // a character width of 7 and an indent of 2, right-aligned text ends 14 units earlier.
    const int32_t indent = metrics.charWidth * p.indent;
    if (p.alignment == kAlignRight)
        rect.right -= indent;
    else if (p.alignment != kAlignCenter)
        rect.left += indent;
    const int64_t available = int64_t(rect.right) - rect.left;
    // The bounds run over what the lines cover.
    int64_t left = std::numeric_limits<int64_t>::max(), right = std::numeric_limits<int64_t>::min();
    // Counted from rect.top, so it can be compared with the rectangle's height below.
    int64_t y = f.topPad;
    // Decides whether measuring stops at kMaxWrappedLines. Unwrapped text is measured to its end
    // unless it is justified.
    const bool limited = !p.noWrap || p.alignment == kAlignJustify;
    const RunMeasurer measure = [&lines](std::u16string_view run) { return lines.measure(run); };
    LineBreaker breaker(lines.text(), p.alignment, p.noWrap, available, measure);
    // Runs at least once, so even empty text gets the height of one line and sets left and right.
    // With a top pad of 2, an advance of 15 and a gap of 1, the lines start at 2, 18 and 34.
    for (int32_t count = 1;; ++count) {
        const LineSpan line = breaker.next();
        if (count > 1) y += f.lineGap;
        const TextExtent extent = lines.measureLine(line);
        const int64_t x = rect.left + alignedLineOffset(p.alignment, available, extent.width);
        const std::u16string_view shown = lines.view(line);
        left = std::min(left, x);
        right = std::max(right, x + extent.width);
        if (!p.measureOnly) drawStraightLine(context, lines, line, p.alignment, x, rect.top + y, font, brush);
        // An empty line is reported only when a line feed ended it, so empty text adds nothing.
        if (out && (!shown.empty() || lines.endedAtLineFeed(line))) out->emplace_back(shown);
        y += f.lineAdvance;
        if (breaker.atEnd()) break;
        // Checked after drawing, so the line that crosses the bottom is still painted and the
        // first line is painted even in a flat rectangle. Measuring ignores the height in order to
        // report what the text needs.
        if (!p.measureOnly && y >= rect.height()) break;
        if (p.measureOnly && limited && count >= kMaxWrappedLines) break;
    }
    // The side margins, and below them the indent, are added back so that the bounds include the
    // space taken off rect at the start.
    core::Rect bounds{core::saturate<int32_t>(left - f.side), rect.top, core::saturate<int32_t>(right + f.side),
                      core::saturate<int32_t>(rect.top + y + f.bottomPad)};
    if (p.alignment == kAlignRight)
        bounds.right += indent;
    else if (p.alignment != kAlignCenter)
        bounds.left -= indent;
    return bounds;
}

core::Rect turnedText(IGraphicsContext& context, const TextLines& lines, const core::Y4LogFont& straightFont,
                      core::Rect& rect, const WrappedTextParams& p, IGraphicsBrush& brush)
{
    // The remainder keeps its sign: 4500 becomes 900, while -900 stays -900.
    const int32_t a = p.angle % kTextFullTurn;
    core::Y4LogFont font = straightFont;
    font.orientation = a;
    font.escapement = a;
    const double radians = a * kTextTurnPi / kTextHalfTurn;
    const double s = std::sin(radians), c = std::cos(radians);
    const FontFrame f = frameOf(context, font);
    rect.left += f.side;
    rect.right -= f.side;
    const int64_t available = int64_t(rect.right) - rect.left;
    // Near vertical, a line runs along the rectangle's height, so the height limits its length.
    // Alignment offsets below still use the width.
    const int64_t breakWidth = isNearVertical(a) ? int64_t(rect.bottom) - rect.top : available;

    struct Line {
        LineSpan span;
        TextExtent extent;
    };
    std::vector<Line> laid;
    // The extent starts as a single point at the alignment's anchor and is widened by each line,
    // so the block includes that anchor.
    int64_t extentLeft = p.alignment == kAlignRight    ? rect.right
                         : p.alignment == kAlignCenter ? (int64_t(rect.left) + rect.right) / 2
                                                       : rect.left;
    int64_t extentRight = extentLeft;
    int64_t total = 0;
    const RunMeasurer measure = [&lines](std::u16string_view run) { return lines.measure(run); };
    LineBreaker breaker(lines.text(), p.alignment, p.noWrap, breakWidth, measure);
    do {
        const LineSpan span = breaker.next();
        const TextExtent extent = lines.measureLine(span);
        const int64_t x = rect.left + alignedLineOffset(p.alignment, available, extent.width);
        extentLeft = std::min(extentLeft, x);
        extentRight = std::max(extentRight, x + extent.width);
        total += extent.height;
        laid.push_back({span, extent});
    } while (!breaker.atEnd());

    // Lines reaching from 100 to 160 with a side of 3 give a block of 66, and 63 for inner below.
    const int64_t block = extentRight - extentLeft + 2 * int64_t(f.side);
    const TurnedCorners frame = turnedCorners(block, total, s, c);
    // Sized by the turned block but placed at the narrowed rectangle's left and top, whatever the
    // alignment. At 90 degrees a block 66 wide and 20 high covers 20 by 66, plus the pads in
    // height.
    const core::Rect bounds{rect.left, rect.top, core::saturate<int32_t>(rect.left + frame.maxX - frame.minX),
                            core::saturate<int32_t>(rect.top + f.bottomPad + f.topPad + frame.maxY - frame.minY)};
    if (p.measureOnly) return bounds;

    const int64_t inner = block - f.side;  // the right side margin left out
    const TurnedCorners drawn = turnedCorners(inner, total, s, c);
    // Turning about the origin can move corners left of it, so the block is shifted back: its
    // leftmost corner to 0, its rightmost to inner, or its middle to the middle of inner. Centred
    // with inner 60 and corners from -20 to 10, the shift is 35 and the block spans 15 to 45.
    int64_t shiftX = -drawn.minX;
    if (p.alignment == kAlignRight)
        shiftX = inner - drawn.maxX;
    else if (p.alignment == kAlignCenter)
        shiftX = (inner + drawn.minX - drawn.maxX) / 2 - drawn.minX;
    double x = double(extentLeft - f.side + shiftX);
    // Puts the highest turned corner just below the top pad.
    double y = double(rect.top - drawn.minY + f.topPad);
    for (size_t i = 0; i < laid.size(); ++i) {
        const Line& line = laid[i];
        const std::u16string_view shown = lines.view(line.span);
        // Distance of the line's start along the turned baseline. Since y grows downwards, it is
        // applied as d * c across and d * s up: at 90 degrees, 10 units move the start 10 up.
        double d = 0;
        if (p.alignment == kAlignRight)
            d = double(inner - line.extent.width);
        else if (p.alignment == kAlignCenter)
            d = double((inner - line.extent.width) / 2);
        double lineX = double(int64_t(x + d * c)), lineY = double(int64_t(y - d * s));
        const bool last = i + 1 == laid.size();
        // A line without blanks is drawn whole. Only the text's last line is exempt from trimming
        // here, whereas drawStraightLine exempts the last line of each paragraph.
        const bool spaced = hasWord(shown) && std::u16string_view(shown).find_first_of(u" \u00A0") != shown.npos;
        if (drawsJustified(p.alignment) && spaced && !last) {
            int32_t lead = 0;
            const std::u16string trimmed = justifiedText(lines, shown, true, lead);
            // The skipped blanks are stepped over along the turned baseline, not horizontally.
            lineX = double(int64_t(lineX + lead * c));
            lineY = double(int64_t(lineY - lead * s));
            context.drawTextStringFlagged(trimmed, int32_t(trimmed.size()), core::saturate<int32_t>(lineX),
                                          core::saturate<int32_t>(lineY), font, brush);
        } else {
            const std::u16string whole(shown);
            context.drawTextStringFlagged(whole, int32_t(whole.size()), core::saturate<int32_t>(lineX),
                                          core::saturate<int32_t>(lineY), font, brush);
        }
        x = double(int64_t(x + line.extent.height * s));
        y = double(int64_t(y + line.extent.height * c));
    }
    return bounds;
}

}  // namespace

core::Rect drawWrappedRotatedText(IGraphicsContext& context, std::u16string_view text, const core::Y4LogFont& font,
                                  core::Rect& rect, const WrappedTextParams& params, const ZoomScale& metrics,
                                  IGraphicsBrush& brush, std::vector<std::u16string>* lines)
{
    // The length is checked before TextLines copies and expands the text.
    checkLayoutTextLength(text, u"tabra", u"drawWrappedRotatedText");
    const TextLines laid(context, font, text);
    // Only straight text fills lines and applies the indent; the turned layout receives neither
    // lines nor metrics.
    if (params.angle == 0) return straightText(context, laid, font, rect, params, metrics, brush, lines);
    return turnedText(context, laid, font, rect, params, brush);
}

}  // namespace tabra
