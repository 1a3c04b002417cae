#pragma once
// What a cell element holds around its text in the CSS writers: the cell's picture placed by its
// size mode, the areas its text is given beside, above, below or over the picture, and for a cell
// without text its picture, an empty SPAN or the incomplete mark.
#include <cstdint>
#include <string>

#include "export/html/css/PictureLayout.h"

namespace tabra::html {

struct CellContentInput {
    // The writer's layout mode (CssLayoutMode).
    int32_t mode = 0;
    // One CSS pixel in device pixels (u).
    int32_t unit = 1;
    // The cell's picture with its box; without a reference the cell shows none.
    CellPicture picture;
    int32_t textPosition = kTextOver;
    bool textBlank = true;
    // The cell's element is written even without text or picture.
    bool writeAlways = false;
    // The format's text placement (0 auto, 3 wrap), horizontal alignment (0 left, 2 right,
    // 6 centre) and vertical alignment (0 top, 8 bottom, 24 centre).
    int32_t textPlacement = 0;
    uint32_t textHorizontalAlignment = 0;
    uint32_t textVerticalAlignment = 8;
    bool textDecoration = false;
    // The format marks an incomplete cell automatically.
    bool incompleteMark = false;
    // The cell's box has a bottom border; its row has no explicit height.
    bool bottomBorder = false;
    bool noExplicitHeight = false;
    // The measured text lies horizontally within the content rectangle.
    bool textWithinContent = false;
};

struct CellContentMarkup {
    // Written before the text; the whole content of a cell without text.
    std::u16string opening;
    // The text follows, at most this wide (0: no limit from a picture), then the closing.
    bool text = false;
    int32_t textMaximumWidth = 0;
    std::u16string closing;
};

// Nothing at all for a blank cell without picture that need not be written.
CellContentMarkup cellContentMarkup(const CellContentInput& input);

}  // namespace tabra::html
