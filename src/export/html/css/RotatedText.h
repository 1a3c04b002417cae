#pragma once
// The inline style that places and turns a rotated cell text in the layered layouts.
#include <cstdint>
#include <string>

namespace tabra::html {

struct RotatedTextInput {
    // Tenths of a degree, as the format keeps it.
    int32_t orientation = 0;
    // The text's measured width and height and the cell's content width and height, device units.
    int32_t textWidth = 0;
    int32_t textHeight = 0;
    int32_t contentWidth = 0;
    int32_t contentHeight = 0;
    // Half the font's average character width, and that plus the indent.
    int32_t padding = 0;
    int32_t indentPadding = 0;
    // 0 left, 2 right, 4 justify, 6 centre; 0 top, 8 bottom, 24 centre.
    uint32_t horizontalAlignment = 0;
    uint32_t verticalAlignment = 8;
    // The box has a bottom border; without one the text keeps a pixel free below it.
    bool bottomBorder = false;
    // The page layout measures paddings and the one-pixel step in device units.
    bool pageLayout = false;
    int32_t horizontalResolution = 96;
    int32_t verticalResolution = 96;
};

// The angle the text is turned by, in whole degrees within a turn.
int32_t rotationAngle(int32_t orientation) noexcept;

// The position and the five transform declarations; empty for an angle of 0.
std::u16string rotatedTextStyle(const RotatedTextInput& input);

}  // namespace tabra::html
