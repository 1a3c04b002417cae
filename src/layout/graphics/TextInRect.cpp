/*
 * Breaks a text into lines for a rectangle, trims what does not fit and places each line by the
 * format's alignment and the font's orientation. Drawing and measuring both go through
 * layoutTextInRect, so they break lines alike; drawing passes the rectangle's height as the limit,
 * measuring passes -1 for none. layoutTextInRect takes spans from a LineBreaker and hands lines
 * that are too wide to trimmedLine. Drawing then asks textOriginInRect where each line starts
 * before it calls the context's drawText. Nothing is kept between calls, and the widths come from
 * the context passed in.
 */
#include "layout/graphics/TextInRect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Narrow.h"
#include "model/measure/LineBreaker.h"
#include "model/measure/TextLayout.h"

namespace tabra {

namespace {

constexpr std::u16string_view kEllipsis = u"...";
// The keep-end mode shows the end of texts longer than this.
constexpr size_t kKeptEndMinLength = 6;
// These units follow the dots, so a cut "Quarterly" ends in "...rly".
constexpr size_t kKeptEndUnits = 3;

bool isBlank(char16_t c) { return c == u' '; }

// The line without its last word (from its last blank on), or without its last unit.
std::u16string_view shortened(std::u16string_view line, bool atWord)
{
    // Each call on a non-empty line gives a shorter one, which is what ends the loop in
    // trimmedLine. By word, "one two" becomes "one", and with no blank left "one" becomes "on".
    if (atWord) {
        const size_t blank = line.find_last_of(u' ');
        if (blank != std::u16string_view::npos) return line.substr(0, blank);
    }
    return line.substr(0, line.size() - 1);
}

}  // namespace

std::u16string trimmedLine(std::u16string_view line, std::u16string_view wholeText, int32_t width, int32_t mode,
                           const std::function<int32_t(std::u16string_view)>& measureWidth)
{
    // The mode is tested before the width, so an untrimmed line costs no measuring; a mode outside
    // the known range also leaves the line whole.
    if (mode <= kTrimNone || mode > kTrimEllipsisKeepEnd || measureWidth(line) <= width) return std::u16string(line);
    if (mode == kTrimCharacter || mode == kTrimWord) {
        // The longest start that fits; by word, the longest that ends before a blank.
        size_t fits = 0;
        size_t wordFits = 0;
        // Each start is measured as a whole instead of adding up unit widths, and the first one
        // too wide ends the search. With 10 per unit and a width of 45, "ab cd" gives fits 4 and
        // wordFits 2: "ab c" by character, "ab" by word.
        for (size_t n = 1; n <= line.size(); ++n) {
            if (measureWidth(line.substr(0, n)) > width) break;
            fits = n;
            if (n < line.size() && isBlank(line[n])) wordFits = n;
        }
        if (fits == 0) fits = 1;  // one unit wider than the width still forms the line
        // A first word that is itself too wide leaves wordFits at 0, and the line is then cut by
        // character.
        return std::u16string(line.substr(0, mode == kTrimWord && wordFits > 0 ? wordFits : fits));
    }
    std::u16string suffix(kEllipsis);
    // The end comes from the whole text, not from this line, so a trimmed first line still shows
    // how the text ends.
    if (mode == kTrimEllipsisKeepEnd && wholeText.size() > kKeptEndMinLength)
        suffix += wholeText.substr(wholeText.size() - kKeptEndUnits);
    std::u16string_view kept = line;
    // The suffix is measured together with the kept part. With 10 per unit and a width of 75, "one
    // two three" shortens by word to "one two" and then "one", giving "one..."; by character it
    // gives "one ...". If even the suffix is too wide, kept runs empty and the suffix alone is
    // returned, wider than the width.
    while (!kept.empty() && measureWidth(std::u16string(kept) + suffix) > width)
        kept = shortened(kept, mode != kTrimEllipsisCharacter);
    return std::u16string(kept) + suffix;
}

uint32_t layoutTextInRect(std::vector<TextRectLine>& lines, std::u16string_view text, int32_t width,
                          IGraphicsContext& context, const core::Y4LogFont& font, const GraphicsTextFormat& format,
                          int32_t heightLimit, bool* cut)
{
    if (cut) *cut = false;
    checkLayoutTextLength(text, u"graphics", u"layoutTextInRect");
    std::u16string expanded;
    expandTabs(text, expanded);
    core::FontMetrics metrics;
    context.getFontMetrics(font, metrics);
    auto measure = [&context, &font](std::u16string_view run) {
        core::Rect out;
        context.measureTextExtent(run.data(), int32_t(run.size()), 0, 0, font, false, out);
        return TextExtent{out.width(), out.height()};
    };
    const RunMeasurer measurer = measure;
    LineBreaker breaker(expanded, kAlignLeft, !format.wrap, width, measurer);
    // The breaker's spans are offsets into the text with its tabs expanded, so lines must be cut
    // from that string and not from the caller's text.
    const std::u16string_view all(expanded);
    const auto measureWidth = [&measure](std::u16string_view run) { return run.empty() ? 0 : measure(run).width; };
    const bool trims = format.trimming > kTrimNone && format.trimming <= kTrimEllipsisKeepEnd;
    int64_t height = 0;
    // The body runs before the end is tested, so an empty text still yields one empty line with
    // the height of a line.
    do {
        if (heightLimit >= 0 && height > 0 && height >= heightLimit) {
            if (cut) *cut = true;
            break;
        }
        const LineSpan span = breaker.next();
        std::u16string_view line = all.substr(span.start, span.end - span.start);
        bool last = false;
        if (trims && format.wrap && heightLimit >= 0 && !breaker.atEnd() && height + 2 * int64_t(metrics.height) > heightLimit) {
            // No further line fits: this one takes the rest of its paragraph, trimmed.
            const size_t paragraphEnd = all.find(u'\n', span.start);
            line = all.substr(span.start, paragraphEnd == std::u16string_view::npos ? std::u16string_view::npos
                                                                                     : paragraphEnd - span.start);
            last = true;
        }
        // The first trimmed line ends the layout, so later paragraphs are dropped with it.
        if (trims && measureWidth(line) > width) {
            std::u16string trimmed = trimmedLine(line, all, width, format.trimming, measureWidth);
            // A braced list is evaluated from left to right, so the width is measured before the
            // text is moved away.
            lines.push_back({measureWidth(trimmed), std::move(trimmed)});
            height += metrics.height;
            if (cut) *cut = true;
            break;
        }
        lines.push_back({measureWidth(line), std::u16string(line)});
        height += metrics.height;
        // The rest of the paragraph may fit untrimmed, but the breaker was not at its end, so text
        // is still left out and cut must say so.
        if (last) {
            if (cut) *cut = true;
            break;
        }
    } while (!breaker.atEnd());
    return uint32_t(std::min<int64_t>(height, UINT32_MAX));
}

core::Point textOriginInRect(core::Point start, int32_t lineWidth, const core::Rect& rect, int32_t totalHeight,
                             const core::Y4LogFont& font, const GraphicsTextFormat& format, int32_t compatibilityVersion)
{
    // The offsets are taken in 64 bits because the differences can leave the 32-bit range. In a
    // rectangle 100 wide, a line of 60 moves by 20 when centred and by 40 when right-aligned; a
    // line wider than the rectangle gets a negative offset and starts left of it.
    int64_t dx = 0;
    if (format.horizontal == kTextCenter)
        dx = (int64_t(rect.right) - lineWidth - rect.left) / 2;
    else if (format.horizontal == kTextRight)
        dx = int64_t(rect.right) - lineWidth - rect.left;
    int64_t dy = 0;
    // The lines move as one block: totalHeight is the same for each, and start.y already holds the
    // line's own distance from the top.
    if (format.vertical == kTextMiddle)
        dy = (int64_t(rect.bottom) - rect.top - totalHeight) / 2;
    else if (format.vertical == kTextBottom)
        dy = int64_t(rect.bottom) - rect.top - totalHeight;
    constexpr int32_t kQuarterTurn = 900;
    // The orientation counts tenths of a degree, and the integer division drops the last digit, so
    // 455 turns by 45 degrees. The sign is reversed because y grows downwards: at 900 an offset
    // (ox, oy) becomes (oy, -ox).
    const double angle = -double(font.orientation / 10) * std::numbers::pi / 180.0;
    // Clamping comes before the conversion, since converting a double beyond the int32_t range is
    // undefined.
    auto clamped = [](double v) { return int32_t(std::clamp<double>(std::round(v), INT32_MIN, INT32_MAX)); };
    if (compatibilityVersion > kRotatedOriginVersion) {
        const double x = double(start.x) + double(dx);
        const double y = double(start.y) + double(dy);
        if (font.orientation == 0) return {clamped(x), clamped(y)};
        // This branch turns in single precision and the older one below in double, so sharing the
        // arithmetic could move a text by a unit.
        const float c = std::cos(float(angle));
        const float s = std::sin(float(angle));
        const float ox = float(x - rect.left);
        const float oy = float(y - rect.top);
        return {clamped(rect.left + double(ox * c - oy * s)), clamped(rect.top + double(ox * s + oy * c))};
    }
    // Only exactly 900 swaps the offsets; 890 or 910 turns them unswapped.
    const bool swapped = font.orientation == kQuarterTurn;
    const double x = double(start.x) + double(swapped ? dy : dx);
    const double y = double(start.y) + double(swapped ? dx : dy);
    if (font.orientation <= 0) return {clamped(x), clamped(y)};
    const double ox = x - rect.left;
    const double oy = y - rect.top;
    const double turnedX = std::round(ox * std::cos(angle) - oy * std::sin(angle));
    const double turnedY = std::round(ox * std::sin(angle) + oy * std::cos(angle));
    return {clamped(rect.left + turnedX), clamped(rect.top + turnedY)};
}

void drawTextLinesInRect(IGraphicsContext& context, const std::u16string& text, int32_t maxLength,
                         const core::Rect& rect, const core::Y4LogFont& font, IGraphicsBrush& brush,
                         const GraphicsTextFormat& format, int32_t compatibilityVersion)
{
    const std::u16string_view shown = maxLength >= 1 && size_t(maxLength) < text.size()
                                          ? std::u16string_view(text).substr(0, size_t(maxLength))
                                          : std::u16string_view(text);
    std::vector<TextRectLine> lines;
    // A rectangle of negative height sets no limit, because layoutTextInRect reads a negative
    // limit as none.
    const uint32_t height = layoutTextInRect(lines, shown, rect.width(), context, font, format, rect.height());
    core::FontMetrics metrics;
    context.getFontMetrics(font, metrics);
    for (size_t i = 0; i < lines.size(); ++i) {
        const core::Point start{rect.left, core::saturate<int32_t>(int64_t(rect.top) + int64_t(i) * metrics.height)};
        const core::Point at = textOriginInRect(start, lines[i].width, rect, int32_t(std::min<uint32_t>(height, INT32_MAX)),
                                                font, format, compatibilityVersion);
        context.drawText(lines[i].text.data(), int32_t(lines[i].text.size()), at.x, at.y, font, brush, false);
    }
}

int32_t measureTextLinesInRect(IGraphicsContext& context, std::u16string_view characters, const core::Y4LogFont& font,
                               const GraphicsTextFormat& format, core::Rect& rect)
{
    std::vector<TextRectLine> lines;
    // Without a limit the height is that of the text itself. A format that trims without wrapping
    // still stops at the first line that is too wide, so fewer lines than paragraphs may be
    // counted.
    const uint32_t height = layoutTextInRect(lines, characters, rect.width(), context, font, format, -1);
    rect.bottom = int32_t(std::min<int64_t>(int64_t(rect.top) + height, INT32_MAX));
    return int32_t(lines.size());
}

}  // namespace tabra
