/*
 * Builds a fixed-height frame from a plain record: blankCellPictureHtml opens a relative DIV of
 * the cell's height, adds the picture if writableUrl accepts its reference, and closes with an
 * empty SPAN. horizontalPart and verticalPart supply the position of an IMG; a tiled picture is
 * placed by its top and left insets alone, whatever the alignment.
 */
#include "export/html/css/BlankCellPicture.h"

#include "core/Geometry.h"
#include "core/String.h"
#include "export/html/writer/HtmlUrl.h"

namespace tabra::html {

namespace {

std::u16string horizontalPart(const BlankCellPicture& cell)
{
    switch (cell.horizontalAlignment) {
    case 2: return core::string_printf("right:%dpx;", cell.box.right);
    // Half the picture's width is pulled back from the middle: a width of 30 gives
    // margin-left:-15px.
    case 6: return core::string_printf("left:50%%; margin-left:-%dpx;", core::MulDiv(cell.shown.width, 1, 2));
    default: return core::string_printf("left:%dpx;", cell.box.left);
    }
}

std::u16string verticalPart(const BlankCellPicture& cell)
{
    switch (cell.verticalAlignment) {
    case 0: return core::string_printf("top:%dpx;", cell.box.top);
    case 24:
        // A cell of 50 with a picture of 20 gives top:15px; a higher picture gets a negative top.
        return core::string_printf("top:%dpx;", core::MulDiv(cell.box.cellHeight - cell.shown.height, 1, 2));
    default: return core::string_printf("bottom:%dpx;", cell.box.bottom);
    }
}

}  // namespace

std::u16string blankCellPictureHtml(const BlankCellPicture& cell)
{
    const PictureBox& box = cell.box;
    std::u16string out = core::string_printf("<DIV STYLE=\"position:relative; height:%dpx;", box.cellHeight);
    out += u"width: 100%; overflow:hidden;\">";
    // A missing reference and a refused one both end as no value, and the frame then holds just
    // the SPAN.
    const std::optional<std::u16string> safe = cell.reference ? writableUrl(*cell.reference) : std::nullopt;
    if (safe) {
        const std::u16string& reference = *safe;
        if (box.sizeMode == kTiled) {
            out += core::string_printf("<DIV STYLE=\"position:absolute; top:%dpx;left:%dpx;", box.top, box.left);
            out += core::string_printf(
                "height:100%%; width:%dpx; overflow:hidden; background: url(%s) repeat;\"></DIV>", cell.shown.width,
                reference);
        } else {
            out += u"<IMG style=\"position:absolute; height:";
            if (box.sizeMode == kStretched)
                out += core::string_printf("%dpx; width:100%%;", cell.shown.height);
            else if (box.sizeMode == kProportional || box.sizeMode == kLineHeight)
                out += core::string_printf("%dpx; width:%dpx;", cell.shown.height, cell.shown.width);
            else
                out += core::string_printf("%dpx;", cell.shown.height);
            out += horizontalPart(cell);
            out += verticalPart(cell);
            out += core::string_printf("\" src = \"%s\">", reference);
        }
    }
    out += u"<SPAN></SPAN></DIV>";
    return out;
}

}  // namespace tabra::html
