#pragma once
// How a cell's picture sits in its cell: the size mode and text position a format gives, the size
// the picture is shown at and where it starts.
#include <cstdint>
#include <optional>
#include <string>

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

// The cell's visible borders and the flags that leave a start or top border to the neighbour.
struct PictureEdges {
    bool leftBorder = false;
    bool rightBorder = false;
    bool topBorder = false;
    bool bottomBorder = false;
    bool noStartBorder = false;
    bool noTopBorder = false;
};

// Sets the box's insets for its size mode: none for stretched and tiled pictures; in the layered
// layouts one unit (u, a CSS pixel in device pixels) and one more on each side without a visible
// border, less a pixel at the top; in the table layout u at the zoom on every side.
void setPictureInsets(PictureBox& box, int32_t unit, int32_t zoomPercent, const PictureEdges& edges) noexcept;

// Whether a proportional picture gives up the room of its text above or below it: a text in a
// row without explicit height, not beside the picture's aligned edge.
bool pictureGivesUpTextRoom(bool hasText, int32_t textPosition, bool noExplicitHeight,
                            uint32_t verticalAlignment) noexcept;

// The height left to the picture by a text of that height (twice that for a centred picture).
int32_t pictureTextRoomHeight(int32_t cellHeight, int32_t unit, int32_t textHeight, uint32_t verticalAlignment) noexcept;

// A cell's picture as the page writes it: its box, the size it is shown at, its alignments, and
// its reference (none without a picture or a reference).
struct CellPicture {
    PictureBox box;
    PictureSize shown;
    // 0 left, 2 right, 6 centre; 0 top, 8 bottom, 24 centre.
    uint32_t horizontalAlignment = 0;
    uint32_t verticalAlignment = 8;
    std::optional<std::u16string> reference;
};

}  // namespace tabra::html
