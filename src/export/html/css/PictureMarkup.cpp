/*
 * Formats a CellPicture's finished geometry as CSS declarations. The box's insets and the shown
 * size must be set beforehand, since they are printed as they stand.
 */
#include "export/html/css/PictureMarkup.h"

#include "core/Geometry.h"
#include "core/String.h"
#include "export/html/writer/HtmlUrl.h"

namespace tabra::html {

namespace {

constexpr uint32_t kAlignRight = 2;
constexpr uint32_t kAlignCentre = 6;
constexpr uint32_t kAlignTop = 0;
constexpr uint32_t kAlignMiddle = 24;

}  // namespace

std::u16string pictureHorizontalStyle(const CellPicture& picture, int32_t rightOffset)
{
    switch (picture.horizontalAlignment) {
    case kAlignRight: return core::string_printf("right:%dpx;", rightOffset);
    case kAlignCentre:
        // The 50% puts the picture's left edge at the middle and the negative margin pulls it back
        // by half its width, so 60 wide gives -30px.
        return core::string_printf("left:50%%; margin-left:-%dpx;", core::MulDiv(picture.shown.width, 1, 2));
    default: return core::string_printf("left:%dpx;", picture.box.left);
    }
}

std::u16string pictureVerticalStyle(const CellPicture& picture, bool writeTop)
{
    switch (picture.verticalAlignment) {
    case kAlignTop: return writeTop ? core::string_printf("top:%dpx;", picture.box.top) : std::u16string();
    case kAlignMiddle:
        return core::string_printf("top:50%%; margin-top:-%dpx;", core::MulDiv(picture.shown.height, 1, 2));
    // Any alignment other than top or middle ends up here, at the bottom.
    default: return core::string_printf("bottom:%dpx;", picture.box.bottom);
    }
}

int32_t layeredPictureWidth(const CellPicture& picture) noexcept
{
    const PictureBox& box = picture.box;
    if (picture.shown.width != box.cellWidth) return picture.shown.width;
    // With a cell of 100, paddings of 3 and insets of 2 on each side, the result is 102.
    return picture.shown.width + box.paddingLeft + box.paddingRight - box.left - box.right;
}

std::optional<std::u16string> pictureReference(const CellPicture& picture)
{
    return picture.reference ? writableUrl(*picture.reference) : std::nullopt;
}

}  // namespace tabra::html
