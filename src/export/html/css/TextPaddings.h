#pragma once
// The text paddings of a cell: half the font's average character width on either side, and
// seven pixels more on the left for each indent level.
#include <cstdint>

namespace tabra::html {

struct TextPaddings {
    int32_t left = 0;
    int32_t right = 0;
};

// indentLevels: the cell's indent when it has one (or an automatic indent), else 0.
TextPaddings textPaddings(int32_t averageCharWidth, int32_t indentLevels) noexcept;

}  // namespace tabra::html
