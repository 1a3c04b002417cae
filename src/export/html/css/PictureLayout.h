#pragma once
// How a cell's picture sits in its cell: the size mode and text position a format gives, the size
// the picture is shown at and where it starts.
#include <cstdint>
#include <optional>

namespace tabra::html {

enum PictureSizeMode : int32_t {
    kOwnSizeCut = 0,
    kStretched = 1,
    kProportional = 2,
    kTiled = 3,
    kOwnSize = 4,
    kLineHeight = 7,
};

enum TextPosition : int32_t {
    kTextLeft = 0,
    kTextRight = 1,
    kTextAbove = 2,
    kTextBelow = 3,
    kTextOver = 4,
    kTextAutomatic = 5,
};

// The size mode of a format's property (absent: 2); above compatibility version 80315, 5 counts
// as 0 and 6 as 4.
int32_t pictureSizeMode(std::optional<uint32_t> property, int32_t compatibilityVersion) noexcept;

// Where the text goes: over the picture for stretched and tiled pictures, else the format's own
// position unless automatic, else by the picture's alignment.
int32_t pictureTextPosition(int32_t sizeMode, std::optional<uint32_t> property, uint32_t horizontalAlignment,
                            uint32_t verticalAlignment) noexcept;

// The room of a cell and its picture, view pixels.
struct PictureBox {
    int32_t cellWidth = 0;   // cw
    int32_t cellHeight = 0;  // ch
    // The picture insets.
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    // The text paddings.
    int32_t paddingLeft = 0;
    int32_t paddingRight = 0;
    // The picture's own size.
    int32_t pictureWidth = 0;
    int32_t pictureHeight = 0;
    int32_t sizeMode = kProportional;
    bool hasText = false;
    bool layered = false;
    // The height left when the picture gives up the room of its text (size mode 2); none keeps
    // the cell's.
    std::optional<int32_t> textRoomHeight;
    // A text line's height, for size mode 7.
    int32_t lineHeight = 0;
};

struct PictureSize {
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The size the picture is shown at. A picture without width or height takes its box's size.
PictureSize displayedPictureSize(const PictureBox& box) noexcept;

// The size of a picture scaled to one text line: the line less the insets, the width in
// proportion and within the cell.
PictureSize pictureFitToLine(const PictureBox& box) noexcept;

}  // namespace tabra::html
