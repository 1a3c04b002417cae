#pragma once
// The content of a cell without text in a row of explicit height (table layout and the print
// form): a frame of the row's height holding the picture, or nothing but an empty SPAN.
#include <cstdint>
#include <optional>
#include <string>

#include "export/html/css/PictureLayout.h"

namespace tabra::html {

struct BlankCellPicture {
    PictureBox box;     // cell height, insets and size mode
    PictureSize shown;  // the displayed size
    // 0 left, 2 right, 6 centre; 0 top, 8 bottom, 24 centre.
    uint32_t horizontalAlignment = 0;
    uint32_t verticalAlignment = 8;
    // The picture's reference; none without a picture. A reference that is no safe URL is left out.
    std::optional<std::u16string> reference;
};

// The frame is as high as the cell: its height is already in pixels.
std::u16string blankCellPictureHtml(const BlankCellPicture& cell);

}  // namespace tabra::html
