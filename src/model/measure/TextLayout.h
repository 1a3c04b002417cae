#pragma once
// Text layout for measuring: tab expansion, line breaking and the rectangle a text covers when it
// is laid out in a box, straight or turned. The extent of a run of characters comes from a
// measurer, so the rules here do not depend on how a font is shaped.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/Geometry.h"
#include "core/Graphics.h"

namespace tabra {

// Alignment codes; any other code is laid out as kAlignLeft, except that only kAlignRight and
// kAlignCenter keep the indent off the left side.
inline constexpr int32_t kAlignLeft = 0;
inline constexpr int32_t kAlignRight = 2;
inline constexpr int32_t kAlignJustify = 4;
inline constexpr int32_t kAlignCenter = 6;

// A wrapped straight text (noWrap false, or justified) stops after this many lines.
inline constexpr int32_t kMaxWrappedLines = 100;
// The longest text laid out, in UTF-16 units; a longer one is refused with
// core::IllegalArgumentException.
inline constexpr size_t kMaxLayoutTextLength = size_t{1} << 20;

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
