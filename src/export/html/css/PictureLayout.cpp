/*
 * Computes picture geometry in whole pixels from a PictureBox. The size mode is settled first,
 * because the text position, the insets and the shown size all depend on it. setPictureInsets then
 * fills the box's insets, which displayedPictureSize and pictureFitToLine subtract from the cell.
 * Sums are taken in 64 bits and saturated, so extreme sizes do not wrap.
 */
#include "export/html/css/PictureLayout.h"

#include <algorithm>
#include <cmath>

#include "core/Geometry.h"
#include "core/Narrow.h"

namespace tabra::html {

namespace {

constexpr int32_t kTranslatedModesAfter = 80315;
constexpr uint32_t kAlignLeft = 0;
constexpr uint32_t kAlignRight = 2;
constexpr uint32_t kAlignAutomatic = 5;
constexpr uint32_t kAlignTop = 0;
constexpr uint32_t kAlignBottom = 8;
constexpr uint32_t kAlignCentre = 24;

// Both picture sides must be above 0, as they are divided by; displayedPictureSize sees to that.
// Without text, a 200 x 100 picture in a room of 150 x 90 would be 180 wide at full height, is
// held to 150, and its height is then recomputed as 75.
PictureSize proportional(const PictureBox& box, int32_t roomWidth, int32_t roomHeight) noexcept
{
    const int64_t w0 = box.pictureWidth;
    const int64_t h0 = box.pictureHeight;
    int64_t h = box.textRoomHeight.value_or(roomHeight);
    int64_t w = 0;
    if (box.hasText) {
        w = std::min<int64_t>(h * w0 / h0, roomWidth);
        if (w / w0 != h / h0) h = w * h0 / w0;
    } else {
        w = std::min<int64_t>(
            core::MulDiv(core::saturate<int32_t>(w0), core::saturate<int32_t>(h), core::saturate<int32_t>(h0)),
            roomWidth);
        if (h0 * w != w0 * h)
            h = core::MulDiv(core::saturate<int32_t>(w), core::saturate<int32_t>(h0), core::saturate<int32_t>(w0));
    }
    return {core::saturate<int32_t>(w), core::saturate<int32_t>(h)};
}

}  // namespace

int32_t pictureSizeMode(std::optional<uint32_t> property, int32_t compatibilityVersion) noexcept
{
    auto mode = static_cast<int32_t>(property.value_or(kProportional));
    // Up to and including that version 5 and 6 stay as they are and reach the default case of
    // displayedPictureSize, which sizes them like the own-size modes.
    if (compatibilityVersion > kTranslatedModesAfter) {
        if (mode == 5) mode = kOwnSizeCut;
        if (mode == 6) mode = kOwnSize;
    }
    return mode;
}

int32_t pictureTextPosition(int32_t sizeMode, std::optional<uint32_t> property, uint32_t horizontalAlignment,
                            uint32_t verticalAlignment) noexcept
{
    if (sizeMode == kStretched || sizeMode == kTiled) return kTextOver;
    if (property && *property != kTextAutomatic) return static_cast<int32_t>(*property);
    // Automatic alignment counts as left, so the text goes right. The horizontal edge decides
    // first; the vertical alignment matters only for a picture at neither side.
    const uint32_t horizontal = horizontalAlignment == kAlignAutomatic ? kAlignLeft : horizontalAlignment;
    if (horizontal == kAlignLeft) return kTextRight;
    if (horizontal == kAlignRight) return kTextLeft;
    if (verticalAlignment == kAlignTop) return kTextBelow;
    if (verticalAlignment == kAlignBottom) return kTextAbove;
    return kTextOver;
}

PictureSize pictureFitToLine(const PictureBox& box) noexcept
{
    // A line of 20 with insets of 1 above and below leaves 17, so a 100 x 50 picture becomes 34
    // wide. If the cell has less room the width is cut, but the height is not scaled down with it.
    const int64_t line = int64_t(box.lineHeight) - box.top - box.bottom - 1;
    const int64_t room =
        std::max<int64_t>(int64_t(box.cellWidth) - box.left - box.right + box.paddingLeft + box.paddingRight, 0);
    // A picture without height has no proportion: it takes the room.
    const int64_t width = box.pictureHeight > 0
                              ? std::llround(double(line) * box.pictureWidth / box.pictureHeight)
                              : room;
    return {core::saturate<int32_t>(std::min(room, width)),
            core::saturate<int32_t>(
                std::min<int64_t>(std::max<int64_t>(int64_t(box.cellHeight) - box.top - box.bottom, 0), line))};
}

void setPictureInsets(PictureBox& box, int32_t unit, int32_t zoomPercent, const PictureEdges& edges) noexcept
{
    if (box.sizeMode == kStretched || box.sizeMode == kTiled) {
        box.left = box.right = box.top = box.bottom = 0;
    } else if (box.layered) {
        // With a unit of 1 and no borders or flags, left, right and bottom become 2 and top 1; a
        // visible left border brings left down to 1.
        box.left = unit + (!edges.leftBorder && !edges.noStartBorder ? unit : 0);
        box.right = unit + (!edges.rightBorder ? unit : 0);
        box.top = unit + (!edges.topBorder && !edges.noTopBorder ? unit : 0) - 1;
        box.bottom = unit + (!edges.bottomBorder ? unit : 0);
    } else {
        box.left = box.right = box.top = box.bottom = core::MulDiv(unit, zoomPercent, 100);
    }
}

bool pictureGivesUpTextRoom(bool hasText, int32_t textPosition, bool noExplicitHeight,
                            uint32_t verticalAlignment) noexcept
{
    if (!hasText || !noExplicitHeight || (textPosition != kTextAbove && textPosition != kTextBelow)) return false;
    // A top-aligned picture with its text below gives up the room, one with its text above does
    // not; bottom alignment mirrors this.
    return !(verticalAlignment == kAlignTop && textPosition == kTextAbove) &&
           !(verticalAlignment == kAlignBottom && textPosition == kTextBelow);
}

int32_t pictureTextRoomHeight(int32_t cellHeight, int32_t unit, int32_t textHeight, uint32_t verticalAlignment) noexcept
{
    // A centred picture loses the text's height on both sides to stay centred: a cell of 100 with
    // unit 1 and a text of 20 leaves 58, against 78 for other alignments.
    const int64_t text = verticalAlignment == kAlignCentre ? 2 * int64_t(textHeight) : textHeight;
    return core::saturate<int32_t>(std::max<int64_t>(0, int64_t(cellHeight) - 2 * int64_t(unit) - text));
}

PictureSize displayedPictureSize(const PictureBox& box) noexcept
{
    const int32_t roomHeight = core::saturate<int32_t>(int64_t(box.cellHeight) - box.top - box.bottom);
    const int32_t roomWidth = core::saturate<int32_t>(int64_t(box.cellWidth) - box.left - box.right);
    const int32_t paddedWidth = core::saturate<int32_t>(int64_t(roomWidth) + box.paddingLeft + box.paddingRight);
    const int32_t roomWidthOfMode = box.layered ? paddedWidth : roomWidth;
    switch (box.sizeMode) {
    case kStretched:
        // Once setPictureInsets has run, the insets of this mode are 0 and both widths are the
        // same.
        return {box.hasText || box.layered ? box.cellWidth : roomWidth, roomHeight};
    case kProportional:
        // Guards the divisions in proportional.
        if (box.pictureWidth <= 0 || box.pictureHeight <= 0) return {roomWidthOfMode, roomHeight};
        return proportional(box, roomWidthOfMode, roomHeight);
    case kTiled:
        return {box.hasText ? box.cellWidth : roomWidth, roomHeight};
    case kLineHeight:
        return pictureFitToLine(box);
    case kOwnSizeCut:
    case kOwnSize:
    default:
        // Each side is limited on its own, without keeping the proportion: 300 x 40 in a room of
        // 200 x 100 gives 200 x 40.
        return {std::min(box.pictureWidth, box.hasText ? roomWidth : paddedWidth),
                std::min(box.pictureHeight, roomHeight)};
    }
}

}  // namespace tabra::html
