#pragma once
// The rules that the two text layouts (drawing texts on a graphics context, cell texts on a paint
// target) share: which characters are blanks, when turned text is broken against the height, and
// the frame a font's metrics put around the lines.
#include <cstdint>

#include "core/Geometry.h"
#include "core/Graphics.h"

namespace tabra::text_lines {

constexpr char16_t kBlank = u' ';
constexpr char16_t kNoBreakSpace = u'\u00A0';
constexpr char16_t kLineFeed = u'\n';
constexpr int32_t kFullTurn = 3600;  // tenths of a degree

// A blank, where a line may break and a justified line stretches.
constexpr bool isBlank(char16_t c) noexcept { return c == kBlank || c == kNoBreakSpace; }

// Within 45 degrees of vertical (angle in tenths of a degree, within one turn): such text is
// broken against the rectangle's height.
constexpr bool isSteep(int32_t angle) noexcept
{
    const int32_t m = angle < 0 ? -angle : angle;
    return (m > 450 && m < 1250) || (m > 2250 && m < 3150);
}

// What a font's metrics put around the lines of a text.
struct FontFrame {
    int32_t lineAdvance = 0;
    int32_t lineGap = 0;  // between straight lines
    int32_t topPad = 0;
    int32_t bottomPad = 0;
    int32_t side = 0;
};

inline FontFrame fontFrameOf(const core::FontMetrics& m)
{
    const int32_t th1 = core::MulDiv(m.height - m.internalLeading, 4, 3);
    return {m.height, m.externalLeading, (th1 - m.height) / 2, (th1 + 1 - m.height) / 2, m.averageCharWidth / 2};
}

}  // namespace tabra::text_lines
