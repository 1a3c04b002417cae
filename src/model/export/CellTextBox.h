#pragma once
// Whether a cell's text can stay in the cell beside its picture, or must be exported as a text
// box of its own over the cell.
#include <cstdint>

namespace tabra {

struct ITabraDocument;
struct ITabraLayouter;

// True for text over the picture, and for text aligned toward a picture on its side that is
// wider than the room the picture leaves it; false for a cell without text or picture.
bool cellTextNeedsTextBox(int32_t row, int32_t column, ITabraDocument& document, ITabraLayouter& layouter);

}  // namespace tabra
