#pragma once
// Text layout in a box: tab expansion, the frame a font puts around the lines, where lines of
// each alignment go, the turns that break against the height, the corners of a turned block, and
// the rectangle a text covers when it is only measured, straight or turned. The extent of a run of
// characters comes from a measurer, so the rules here do not depend on how a font is shaped. The
// layouts that draw (layout/render, layout/painter) build on the same rules but stay apart from
// the measuring one here: they draw through a context or paint target, and their bounds and line
// advances follow their own outputs.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/Geometry.h"
#include "core/Graphics.h"
#include "model/format/AlignmentCodes.h"

namespace tabra {

// Alignments are the stored horizontal alignments (model/format/AlignmentCodes.h); any code but
// kAlignRight, kAlignCenter and kAlignJustify is laid out as kAlignLeft, except that only
// kAlignRight and kAlignCenter keep the indent off the left side.

// A wrapped straight text (noWrap false, or justified) stops after this many lines.
inline constexpr int32_t kMaxWrappedLines = 100;
// The longest text laid out, in UTF-16 units; a longer one is refused with
// core::IllegalArgumentException.
inline constexpr size_t kMaxLayoutTextLength = size_t{1} << 20;

// Angles of turned text are in tenths of a degree and taken within one turn; the turn is laid
// out with this value of pi, not a more exact one.
inline constexpr int32_t kTextFullTurn = 3600;
inline constexpr int32_t kTextHalfTurn = 1800;
inline constexpr double kTextTurnPi = 3.14159;

// A text turned within 45 degrees of vertical: 451 to 1249 or 2251 to 3149 either way, after
// whole turns are taken off. Its lines are broken against the box's height (measuring: not at
// all) rather than its width.
constexpr bool isNearVertical(int32_t angle) noexcept
{
    const int32_t a = angle % kTextFullTurn;
    const int32_t m = a < 0 ? -a : a;
    return (m > 450 && m < 1250) || (m > 2250 && m < 3150);
}

// Near vertical and turned less than half a turn either way (451 to 1249 or -1249 to -451 as
// given, whole turns not taken off): the cell texts that wrap within their row when a column's
// content width is measured.
constexpr bool isNearVerticalWithinHalfTurn(int32_t angle) noexcept
{
    return angle > -kTextHalfTurn && angle < kTextHalfTurn && isNearVertical(angle);
}

// What a font's metrics put around the lines of a text: m0 per line when drawn, m3 between
// straight lines, the line height MulDiv(m0 - m1, 4, 3) beyond m0 as padding split above and below
// (the odd unit below), and m2 / 2 at each side.
struct FontFrame {
    int32_t lineAdvance = 0;
    int32_t lineGap = 0;
    int32_t topPad = 0;
    int32_t bottomPad = 0;
    int32_t side = 0;
};

FontFrame fontFrameOf(const core::FontMetrics& metrics);

// Where a line of width w starts in an available width: at 0, at the far side for kAlignRight,
// centred (truncated toward zero) for kAlignCenter.
constexpr int64_t alignedLineOffset(int32_t alignment, int64_t available, int64_t w) noexcept
{
    if (alignment == kAlignRight) return available - w;
    if (alignment == kAlignCenter) return (available - w) / 2;
    return 0;
}

// The extremes of the corners of a block w wide and h high turned around its first corner (sine
// s, cosine c), each corner truncated toward zero as it is computed, with the first corner (0, 0).
struct TurnedCorners {
    int64_t minX = 0, maxX = 0, minY = 0, maxY = 0;
};

TurnedCorners turnedCorners(int64_t w, int64_t h, double s, double c);

// Refuses a text longer than kMaxLayoutTextLength with core::IllegalArgumentException naming
// the component and the operation.
void checkLayoutTextLength(std::u16string_view text, const char16_t* component, const char16_t* operation);

struct TextExtent {
    int32_t width = 0;
    int32_t height = 0;
};

// The extent of a run of characters in the layout's font (never called with an empty run).
using RunMeasurer = std::function<TextExtent(std::u16string_view run)>;

struct TextLayoutParams {
    core::Rect box;
    int32_t alignment = kAlignLeft;
    int32_t angle = 0;   // tenths of a degree; 0 lays the text out straight
    bool noWrap = false;  // lines end only at line feeds (unless justified)
    int32_t indent = 0;  // characters of charWidth
};

// out = in with TAB turned into spaces up to the next multiple of 4 columns, CR and CR LF into
// LF.
void expandTabs(std::u16string_view in, std::u16string& out);

// The rectangle text covers laid out in params.box in a font of these metrics (m2 / 2 is the
// horizontal margin, the font height MulDiv(m0 - m1, 4, 3) beyond m0 the vertical padding, m3 the
// gap between straight lines); charWidth is the width of one character of indent. Tabs are
// expanded first. Widths of runs are taken to grow with the run, so the break of a line is found
// by searching prefixes rather than measuring every one.
core::Rect layoutTextInBox(std::u16string_view text, const TextLayoutParams& params, const core::FontMetrics& metrics,
                           int32_t charWidth, const RunMeasurer& measure);

}  // namespace tabra
