/*
 * Builds the markup around a cell's content. Blank cells go to blankCellContentHtml; for the
 * others textCellContent writes the picture, opens the element that will receive the text, and
 * hands the closing tags back separately so that the text can go between. textArea first works out
 * where the picture starts and what room is left beside, above or below it. The layered and the
 * table form then write those numbers in their own markup, and both must leave exactly two DIVs
 * open to match the fixed closing.
 */
#include "export/html/css/CellContent.h"

#include <algorithm>

#include "core/Geometry.h"
#include "core/String.h"
#include "export/html/css/BlankCellContent.h"
#include "export/html/css/CellText.h"
#include "export/html/css/CssContext.h"
#include "export/html/css/PictureMarkup.h"

namespace tabra::html {

namespace {

constexpr uint32_t kAlignLeft = 0;
constexpr uint32_t kAlignRight = 2;
constexpr uint32_t kAlignCentre = 6;
constexpr uint32_t kAlignTop = 0;
constexpr uint32_t kAlignMiddle = 24;

// Where the shown picture starts in its cell, and the area left to the text (tw, th).
struct TextArea {
    // Both offsets stay 0 for a stretched or tiled picture, which is written from the cell's
    // corner.
    int32_t pictureLeft = 0;
    int32_t pictureTop = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Starts from the whole cell and narrows at most one dimension, by the text's position; a position
// other than the four sides keeps the full cell.
TextArea textArea(const CellContentInput& input)
{
    const CellPicture& picture = input.picture;
    const PictureBox& box = picture.box;
    const bool layered = box.layered;
    const int32_t u = input.unit;
    const int32_t w = picture.shown.width;
    const int32_t h = picture.shown.height;
    TextArea area{0, 0, box.cellWidth, box.cellHeight};
    if (box.sizeMode != kStretched && box.sizeMode != kTiled) {
        switch (picture.horizontalAlignment) {
        // A cell width of 100, a picture width of 30 and a right inset of 4 start the picture at
        // 66; the layered form takes the unit in place of the inset.
        case kAlignRight: area.pictureLeft = box.cellWidth - w - (layered ? u : box.right); break;
        case kAlignCentre: area.pictureLeft = core::MulDiv(box.cellWidth - w, 1, 2); break;
        default: area.pictureLeft = box.left; break;
        }
        switch (picture.verticalAlignment) {
        case kAlignTop: area.pictureTop = layered ? u : box.top; break;
        case kAlignMiddle: area.pictureTop = core::MulDiv(box.cellHeight - h, 1, 2); break;
        default: area.pictureTop = box.cellHeight - h - box.bottom; break;
        }
    }
    switch (input.textPosition) {
    // With the picture starting at 66 and a unit of 2, 64 pixels remain to its left.
    case kTextLeft: area.width = layered ? area.pictureLeft - u : std::max(0, area.pictureLeft - u); break;
    case kTextRight: area.width = std::max(0, box.cellWidth - area.pictureLeft - w - u); break;
    case kTextAbove: area.height = area.pictureTop - u; break;
    case kTextBelow: area.height = box.cellHeight - area.pictureTop - h - u; break;
    default: break;
    }
    return area;
}

// Whether the text area is shown: wider or higher than the inset on the picture's side.
bool textAreaShown(const CellContentInput& input, const TextArea& area)
{
    const PictureBox& box = input.picture.box;
    // The comparisons are strict, so an area exactly as large as its inset is hidden.
    switch (input.textPosition) {
    case kTextLeft: return box.left < area.width;
    case kTextRight: return input.unit < area.width;
    case kTextAbove: return box.top < area.height;
    case kTextBelow: return box.bottom < area.height;
    default: return true;
    }
}

// How the text area shows its text by the cell's vertical alignment; a centred text of the table
// layout always gets its line height.
std::u16string displayStyle(const CellContentInput& input, const TextArea& area, bool shown, bool tableLayout)
{
    // A hidden area is still written, so the closing tags keep matching.
    if (!shown) return u"display:none;";
    switch (input.textVerticalAlignment) {
    case kAlignTop: return {};
    case kAlignMiddle: {
        std::u16string out = u"display: table;";
        // A line height equal to the area's height centres a single line of text.
        if (tableLayout || input.textWithinContent || input.textPlacement == kPlacementWrap)
            out += core::string_printf("line-height: %dpx;", area.height);
        return out;
    }
    default: return u"display: table;";
    }
}

std::u16string textAlignStyle(uint32_t alignment)
{
    switch (alignment) {
    case kAlignRight: return u"text-align:right;";
    case kAlignCentre: return u"text-align:center;";
    default: return u"text-align:left; ";
    }
}

std::u16string layeredPictureMarkup(const CellContentInput& input, const std::u16string& reference)
{
    const CellPicture& picture = input.picture;
    const PictureBox& box = picture.box;
    // Tiled and stretched pictures fill the cell from its corner and need no position styles; the
    // rest are placed by the alignment helpers.
    if (box.sizeMode == kTiled)
        return u"<DIV STYLE =\"position:absolute; background: url(" + reference +
               core::string_printf(") repeat; width:%dpx; height:100%%; left:0px; top:0px;\"></DIV>", box.cellWidth);
    if (box.sizeMode == kStretched)
        return u"<IMG class =\"tabraCellPicture\" STYLE =\"position:absolute; width:100%; height:100%; left:0px; "
               u"top:0px;\" src=\"" +
               reference + u"\">";
    return core::string_printf("<IMG class =\"tabraCellPicture\" style=\"position:absolute; height:%dpx;width:%dpx;",
                               picture.shown.height, layeredPictureWidth(picture)) +
           pictureHorizontalStyle(picture, input.unit) + pictureVerticalStyle(picture, false) + u"\" src=\"" +
           reference + u"\">";
}

std::u16string layeredTextAreas(const CellContentInput& input, const TextArea& area)
{
    const PictureBox& box = input.picture.box;
    const int32_t cw = box.cellWidth;
    std::u16string out = u"<DIV STYLE =\"position:absolute;";
    // With placement 0 the text may run past its area, so the outer DIV must not cut it.
    if (input.textPlacement != 0) out += u"overflow:hidden;";
    out += textAlignStyle(input.textHorizontalAlignment);
    switch (input.textPosition) {
    case kTextLeft:
        out += core::string_printf("max-height:100%%; height:100%%; left: 0px;width:%dpx; max-width:%dpx; ",
                                   area.width, area.width);
        break;
    case kTextRight:
        out += core::string_printf("height:100%%; width:%dpx;right:%dpx;", area.width, box.right);
        out += core::string_printf("max-height:100%%; height:100%%; right:0px;width:%dpx;max-width:%dpx;",
                                   area.width, area.width);
        break;
    case kTextAbove:
        out += core::string_printf("width:%dpx;max-width:%dpx;height:%dpx;top:0; left:0;", cw, cw, area.height);
        break;
    case kTextBelow:
        out += core::string_printf("width:%dpx;max-width:%dpx;height:%dpx;bottom:0; left:0;", cw, cw, area.height);
        break;
    default:
        out += core::string_printf("max-height:100%%; height:100%%; width:%dpx; top: 0px; left: 0px;", cw);
        break;
    }
    if (input.textDecoration) out += u"text-decoration: inherit;";
    out += u"\">";

    out += core::string_printf("<DIV style = \"width:%dpx; height:100%%; position:absolute; left:0px; top: 0px;",
                               area.width);
    // Placement 0 clips at the cell's width, counted from this DIV's left edge; the others clip at
    // the DIV's own right edge.
    out += input.textPlacement == 0 ? core::string_printf("clip: rect(0px,%dpx,", cw) : u"clip: rect(0px, auto,";
    out += core::string_printf("%dpx, auto);", area.height);
    // Passing false leaves the line height of centred text to textWithinContent and the wrap
    // placement; tableTextArea passes true and gets it regardless.
    out += displayStyle(input, area, textAreaShown(input, area), false);
    if (input.textDecoration) out += u"text-decoration: inherit;";
    return out + u"\">";
}

std::u16string tablePictureMarkup(const CellContentInput& input, const std::u16string& reference)
{
    const CellPicture& picture = input.picture;
    const PictureBox& box = picture.box;
    // This DIV stays open in each branch, since the text DIV written after it has to lie inside
    // it.
    std::u16string out = u"<DIV STYLE=\"position:relative; height:100%; width:100%;\">";
    if (box.sizeMode == kTiled)
        return out + u"<DIV STYLE =\"position:absolute; background: url(" + reference +
               u") repeat; width:100%; height:100%; left:0px; top:0px;\"></DIV>";
    if (box.sizeMode == kStretched)
        return out + u"<IMG STYLE =\"position:absolute; width:100%; height:100%; left:0px; top:0px;\" src=\"" +
               reference + u"\">";
    return out +
           core::string_printf("<IMG STYLE =\"position:absolute; width:%dpx; height:%dpx;", picture.shown.width,
                               picture.shown.height) +
           pictureHorizontalStyle(picture, box.right) + pictureVerticalStyle(picture, true) + u"\" src=\"" + reference +
           u"\">";
}

std::u16string tableTextArea(const CellContentInput& input, const TextArea& area)
{
    const PictureBox& box = input.picture.box;
    const int32_t cw = box.cellWidth;
    std::u16string out = u"<DIV STYLE =\" position:absolute;";
    if (input.textPlacement != 0) out += u"overflow:hidden;";
    const auto clip = [&](bool when) {
        if (when) out += core::string_printf("clip: rect(0px, auto, %dpx, auto);", area.height);
    };
    bool shown = textAreaShown(input, area);
    switch (input.textPosition) {
    case kTextLeft: out += core::string_printf("height:100%%; width:%dpx;left:0px;", area.width); break;
    case kTextRight:
        out += core::string_printf("height:100%%; width:%dpx;right:0px;", area.width);
        // Written just for a positive width, so no zero or negative edge reaches this clip
        // rectangle.
        if (area.width > 0) out += core::string_printf("clip: rect(auto,%dpx, auto, 0);", area.width);
        // Replaces the result of textAreaShown, which compares with the unit on this side, by a
        // test against the right inset.
        shown = box.right < area.width;
        break;
    case kTextAbove:
        out += core::string_printf("width:%dpx;height:%dpx;left: 0px; top:0px;", cw, area.height);
        clip(cw > 0);
        break;
    case kTextBelow:
        out += core::string_printf("width:%dpx;height:%dpx;left:%dpx; bottom:0;", cw, area.height, box.left);
        clip(area.height > 0);
        break;
    default: out += core::string_printf("height:100%%; width:%dpx; left:0; top:0;", cw); break;
    }
    out += displayStyle(input, area, shown, true);
    return out + u"\">";
}

CellContentMarkup textCellContent(const CellContentInput& input)
{
    CellContentMarkup markup;
    // Set before the reference is checked: a cell whose picture is missing or refused still has
    // its text, with no markup around it.
    markup.text = true;
    const std::optional<std::u16string> reference = pictureReference(input.picture);
    if (!reference) return markup;
    const TextArea area = textArea(input);
    if (input.picture.box.layered)
        markup.opening = layeredPictureMarkup(input, *reference) + layeredTextAreas(input, area);
    else
        markup.opening = tablePictureMarkup(input, *reference) + tableTextArea(input, area);
    const bool beside = input.textPosition == kTextLeft || input.textPosition == kTextRight;
    // Beside the picture the text may be as wide as its area, such as 64 in a cell of 100; in the
    // other positions it has the whole cell width.
    markup.textMaximumWidth = beside ? area.width : input.picture.box.cellWidth;
    // Ends the outer and inner text DIVs of the layered form, or the text DIV and the frame around
    // the picture in the table form.
    markup.closing = u"</DIV></DIV>";
    return markup;
}

}  // namespace

CellContentMarkup cellContentMarkup(const CellContentInput& input)
{
    if (!input.textBlank) return textCellContent(input);
    // A blank cell without a usable picture gives empty markup, unless writeAlways asks for the
    // bare frame, SPAN or incomplete mark.
    if (!input.writeAlways && !pictureReference(input.picture)) return {};
    // Blank content is complete in itself, so the text flag is false and nothing is left to close.
    return {blankCellContentHtml(input), false, 0, {}};
}

}  // namespace tabra::html
