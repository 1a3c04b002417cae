/*
 * Builds the HTML inside a cell that has no text. blankCellContentHtml resolves the picture
 * reference once, then picks a builder by row height and layout mode: a frame of fixed height, a
 * table element filled by percentages, or a layered element. Each builder writes a tiled picture
 * as a repeated background and the others as an IMG. Without a usable reference the frame and the
 * table form still give an empty SPAN, while the layered form asks layeredEmptyContent.
 */
#include "export/html/css/BlankCellContent.h"

#include "core/Geometry.h"
#include "core/String.h"
#include "export/html/css/CssContext.h"
#include "export/html/css/PictureMarkup.h"

namespace tabra::html {

namespace {

constexpr uint32_t kAlignTop = 0;
constexpr uint32_t kAlignMiddle = 24;

// The picture in a frame of the row's height.
std::u16string framedPicture(const CellPicture& picture, const std::u16string& reference)
{
    const PictureBox& box = picture.box;
    // References are appended and not passed through the format; only the formatted pieces need %%
    // for a percent sign.
    if (box.sizeMode == kTiled)
        return core::string_printf("<DIV STYLE=\"position:absolute; top:%dpx;left:%dpx;", box.top, box.left) +
               core::string_printf("height:100%%; width:%dpx; overflow:hidden; background: url(",
                                   picture.shown.width) +
               reference + u") repeat;\"></DIV>";
    std::u16string out = u"<IMG style=\"position:absolute; height:";
    // Only the last case leaves the width out, so the browser derives it from the height and the
    // picture's proportions.
    if (box.sizeMode == kStretched)
        out += core::string_printf("%dpx; width:100%%;", picture.shown.height);
    else if (box.sizeMode == kProportional || box.sizeMode == kLineHeight)
        out += core::string_printf("%dpx; width:%dpx;", picture.shown.height, picture.shown.width);
    else
        out += core::string_printf("%dpx;", picture.shown.height);
    out += pictureHorizontalStyle(picture, box.right);
    // Centring is worked out here from the frame's known height: a cell of 40 with a picture of 16
    // gives top:12px. A higher picture gets a negative top and is cut by the frame's
    // overflow:hidden.
    if (picture.verticalAlignment == kAlignMiddle)
        out += core::string_printf("top:%dpx;", core::MulDiv(box.cellHeight - picture.shown.height, 1, 2));
    else
        out += pictureVerticalStyle(picture, true);
    return out + u"\" src = \"" + reference + u"\">";
}

// The picture over an element of the table layout whose row has no explicit height.
std::u16string tablePicture(const CellPicture& picture, const std::u16string& reference)
{
    const PictureBox& box = picture.box;
    std::u16string out = u"<DIV STYLE=\"position:relative; width:100%; height:100%; overflow:hidden;\">";
    if (box.sizeMode == kTiled) {
        out += core::string_printf("<DIV STYLE=\"position:absolute; margin-left:%dpx; margin-top:%dpx;height:%dpx;",
                                   box.left, box.top, picture.shown.height);
        out += u"width:100%; overflow:hidden;background: url(" + reference + u") repeat;\"></DIV>";
    } else {
        out += core::string_printf("<IMG style=\"position:absolute;height:%dpx;", picture.shown.height);
        // A stretched picture follows the element in width only; its height stays the shown one in
        // pixels.
        out += box.sizeMode == kStretched ? std::u16string(u"width:100%;")
                                          : core::string_printf("width:%dpx;", picture.shown.width);
        out += pictureHorizontalStyle(picture, box.right);
        out += pictureVerticalStyle(picture, true);
        out += u"\" src =\"" + reference + u"\">";
    }
    return out + u"<SPAN></SPAN></DIV>";
}

// The picture over an element of the layered layouts.
std::u16string layeredPicture(const CellPicture& picture, const std::u16string& reference, int32_t unit)
{
    const PictureBox& box = picture.box;
    std::u16string out;
    if (box.sizeMode == kTiled) {
        out = core::string_printf("<DIV STYLE=\"position:absolute; left:%dpx; top:%dpx;", box.left, box.top) +
              u"height:100%; width:100%; overflow:hidden; background: url(" + reference + u") repeat;\"></DIV>";
    } else if (box.sizeMode == kStretched) {
        // A stretched picture covers the element by percentages, so the shown size plays no part.
        out = u"<IMG class =\"tabraCellPicture\" style=\"position:absolute; height:100%;width:100%; left:0px; "
              u"top:0px;\" src = \"" +
              reference + u"\">";
    } else {
        out = core::string_printf("<IMG class =\"tabraCellPicture\" style=\"position:absolute; height:%dpx;width:%dpx;",
                                  picture.shown.height, layeredPictureWidth(picture));
        // Passes the unit where the framed and table forms pass box.right.
        out += pictureHorizontalStyle(picture, unit);
        out += pictureVerticalStyle(picture, false);
        out += u"\" src = \"" + reference + u"\">";
    }
    return out + u"<SPAN></SPAN>";
}

// A layered element without picture: the incomplete mark, or an empty SPAN that holds the line
// where the alignment puts it.
std::u16string layeredEmptyContent(const CellContentInput& input)
{
    // The incomplete mark comes before the alignment, so a marked cell gets no SPAN; the class
    // depends on whether there is a bottom border.
    if (input.incompleteMark)
        return input.bottomBorder ? u"<DIV class=\"tbrMarkIncomplete\"></DIV>"
                                  : u"<DIV class=\"tbrMarkIncompleteWOB\"></DIV>";
    switch (input.textVerticalAlignment) {
    case kAlignTop: return {};
    case kAlignMiddle: return u"<SPAN style=\"display: inline-block; line-height: normal;\"></SPAN>";
    default:
        // Bottom and any unlisted alignment pin the SPAN to the lower edge, between the text
        // paddings.
        return core::string_printf("<SPAN style=\"left: %dpx; right: %dpx; bottom: 0px; position: absolute;\"></SPAN>",
                                   input.picture.box.paddingLeft, input.picture.box.paddingRight);
    }
}

}  // namespace

std::u16string blankCellContentHtml(const CellContentInput& input)
{
    const std::optional<std::u16string> reference = pictureReference(input.picture);
    // The web-client layout goes past the frame even when its row has an explicit height.
    if (!input.noExplicitHeight && input.mode != kWebClientLayout) {
        // The frame is as high as the cell: its height is already in pixels.
        std::u16string out = core::string_printf("<DIV STYLE=\"position:relative; height:%dpx;",
                                                 input.picture.box.cellHeight);
        out += u"width: 100%; overflow:hidden;\">";
        // An unusable reference leaves the frame in place, so the cell keeps its height.
        if (reference) out += framedPicture(input.picture, *reference);
        return out + u"<SPAN></SPAN></DIV>";
    }
    // Whatever is not the table layout counts as layered from here on, including the page layout
    // in a row without explicit height.
    if (input.mode == kTableLayout) return reference ? tablePicture(input.picture, *reference) : u"<SPAN></SPAN>";
    return reference ? layeredPicture(input.picture, *reference, input.unit) : layeredEmptyContent(input);
}

}  // namespace tabra::html
