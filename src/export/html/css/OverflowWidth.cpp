/*
 * Yields a text's overhang, such as 40 for a text of 120 in a cell of 80, or else a gap.
 */
#include "export/html/css/OverflowWidth.h"

#include <algorithm>

namespace tabra::html {

int32_t overflowWidth(const std::optional<MeasuredCellText>& text, std::span<const int32_t> positions,
                      int32_t index, int32_t endX, int32_t currentX)
{
    if (text && text->textWidth > text->cellWidth) return text->textWidth - text->cellWidth;
    const bool inside = index >= 0 && static_cast<size_t>(index) < positions.size();
    const int64_t next = inside ? positions[static_cast<size_t>(index)] : endX;
    // Subtracting in 64 bits cannot overflow; 160 less 100 gives 60, a position already passed
    // gives 0.
    return static_cast<int32_t>(std::clamp<int64_t>(next - currentX, 0, INT32_MAX));
}

}  // namespace tabra::html
