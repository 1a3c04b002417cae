#pragma once
// The width that follows a cell in a row of the page frame: how far its text reaches beyond the
// cell, or the room up to the next position.
#include <cstdint>
#include <optional>
#include <span>

namespace tabra::html {

// A cell's measured text width and its cell's width.
struct MeasuredCellText {
    int32_t textWidth = 0;
    int32_t cellWidth = 0;
};

// The text's overhang when text (a cell with a non-empty text) is wider than its cell; otherwise
// the distance from currentX to positions[index], or to endX for an index outside the positions,
// and never below 0.
int32_t overflowWidth(const std::optional<MeasuredCellText>& text, std::span<const int32_t> positions,
                      int32_t index, int32_t endX, int32_t currentX);

}  // namespace tabra::html
