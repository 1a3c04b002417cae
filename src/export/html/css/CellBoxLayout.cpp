/*
 * Works out where a cell element's content and its measured text go. layoutCellBox starts the
 * content rectangle at the cell rectangle, has it shrunk by shrinkPaged for the page layout or
 * shrinkOverlapping for the others, takes off the paddings, applies the sideways shift and finally
 * calls placeText. The order matters, because each step works on the rectangle the one before it
 * left.
 */
#include "export/html/css/CellBoxLayout.h"

#include "core/LineWidth.h"

namespace tabra::html {

namespace {

constexpr int32_t kCssPixelsPerInch = 96;
constexpr uint32_t kDoubleLine = 3;
constexpr uint32_t kAlignRight = 2;
constexpr uint32_t kAlignCentre = 6;
constexpr uint32_t kAlignTop = 0;
constexpr uint32_t kAlignMiddle = 24;

bool visible(const core::Y4Border& border) noexcept { return border.type != 0; }
bool isDouble(const core::Y4Border& border) noexcept { return border.type == kDoubleLine; }
int32_t widthOf(const core::Y4Border& border) noexcept { return core::boundedLineWidth(border.width); }
// The extra room a double line takes beside its own width.
int32_t doubleExtra(int32_t width) noexcept { return width * 3 / 2; }

// The table and web-client layouts: borders in pixels, each cell overlapping its neighbour's edge.
void shrinkOverlapping(const CssContext& context, const CellBoxInput& in, HtmlCellBox& box)
{
    const bool layered = context.layered();
    core::Rect& content = box.contentRect;
    int32_t overlap = 0;
    // The left edge moves one pixel onto the neighbour's edge and the right one is pushed out by
    // one; overlap remembers this so that some of the right-hand cases below can take the pixel
    // back. The test against 0 keeps the left edge from becoming negative.
    if (!in.noStartBorder && content.left > 0) {
        content.left -= 1;
        content.right += 1;
        overlap = 1;
    }
    if (in.adjacentLeft) {
        content.right += in.noStartBorder ? 1 : -1;
    } else if (visible(in.leftBorder) && !in.noStartBorder) {
        const int32_t w = widthOf(in.leftBorder);
        content.right -= w;
        if (layered && isDouble(in.leftBorder)) {
            // A double line of width 2 takes 2 and then 3 more pixels, and the shift becomes -3.
            content.right -= doubleExtra(w);
            box.doubleLeftShift = -doubleExtra(w);
        }
    }
    // The first match wins: a shared edge, then the row's border in a layered layout, then the
    // cell's own.
    if (in.adjacentRight) {
        content.right -= 1;
        if (in.rowBorder && isDouble(*in.rowBorder)) content.right -= overlap;
    } else if (layered && in.rowBorder) {
        if (isDouble(*in.rowBorder)) content.right -= widthOf(*in.rowBorder);
        content.right -= overlap;
    } else if (visible(in.rightBorder)) {
        content.right -= overlap;
        if (layered && isDouble(in.rightBorder)) content.right -= widthOf(in.rightBorder);
    }

    if (!in.noTopBorder && content.top > 0) {
        content.top -= 1;
        content.bottom += 1;
    }
    if (in.noTopBorder) {
        content.bottom += 1;
    } else if (visible(in.topBorder)) {
        const int32_t w = widthOf(in.topBorder);
        content.bottom -= w;
        if (layered && isDouble(in.topBorder)) {
            content.bottom -= doubleExtra(w);
            box.doubleTopShift = -doubleExtra(w);
        }
    }
    if (visible(in.bottomBorder)) {
        const int32_t w = widthOf(in.bottomBorder);
        // A single line of width 1 takes 1 pixel and one of width 3 takes 2; a layered double line
        // of width 2 takes 2 + 3.
        content.bottom += layered && isDouble(in.bottomBorder) ? -w - doubleExtra(w) : (w > 1 ? 1 : 0) - w;
    }
    content.bottom -= 1;
}

// The page layout: borders converted to device units, no overlap.
void shrinkPaged(const CssContext& context, const CellBoxInput& in, HtmlCellBox& box)
{
    // Widths come in pixels of 1/96 inch: at a resolution of 192 a width of 2 becomes 4 device
    // units.
    const auto across = [&](int32_t w) { return core::MulDiv(w, context.horizontalResolution, kCssPixelsPerInch); };
    const auto down = [&](int32_t w) { return core::MulDiv(w, context.verticalResolution, kCssPixelsPerInch); };
    core::Rect& content = box.contentRect;
    if (in.adjacentLeft) {
        content.right += in.noStartBorder ? 1 : -1;
    } else if (visible(in.leftBorder) && !in.noStartBorder) {
        const int32_t w = widthOf(in.leftBorder);
        content.right -= across(w);
        if (isDouble(in.leftBorder)) {
            content.right -= across(doubleExtra(w));
            box.doubleLeftShift = -across(doubleExtra(w));
        }
    }
    if (in.adjacentRight) {
        content.right -= 1;
    } else if (in.rowBorder && isDouble(*in.rowBorder)) {
        content.right -= across(widthOf(*in.rowBorder));
    } else if (visible(in.rightBorder)) {
        const int32_t w = widthOf(in.rightBorder);
        if (isDouble(in.rightBorder)) {
            content.right -= across(w);
        } else if (w > 1) {
            content.right -= across(w) - 1;
        }
    }
    content.bottom += 1;
    if (visible(in.topBorder)) {
        const int32_t w = widthOf(in.topBorder);
        content.bottom -= down(w);
        if (isDouble(in.topBorder)) {
            content.bottom -= down(doubleExtra(w));
            box.doubleTopShift = -down(doubleExtra(w));
        }
    }
    const int32_t unit = down(1);
    content.bottom -= unit;
    // Cancels the step above, so a rounded-up row does not lose the converted pixel.
    if (in.rowRoundedUp) content.bottom += unit;
}

// Needs in.text to be set and the content rectangle to be final. Nothing is cut to fit: a
// right-aligned text wider than the content runs out on the left.
void placeText(const CellBoxInput& in, HtmlCellBox& box)
{
    const core::Rect& content = box.contentRect;
    const MeasuredText text = *in.text;
    core::Rect& placed = box.textRect;
    if (in.horizontalAlignment == kAlignRight) {
        placed.right = content.right;
        placed.left = placed.right - text.width;
    } else {
        placed.left = in.horizontalAlignment == kAlignCentre ? content.left + (content.width() - text.width) / 2
                                                              : content.left;
        placed.right = placed.left + text.width;
    }
    if (in.verticalAlignment == kAlignTop) {
        placed.top = content.top;
    } else if (in.verticalAlignment == kAlignMiddle) {
        // A content height of 20 and a text height of 10 give 5, plus 1, so the text starts 6
        // below the content's top.
        placed.top = (content.height() - text.height + 1) / 2 + content.top + 1;
    } else {
        // The 2 added here is taken off again at the end, so bottom-aligned text ends exactly at
        // content.bottom.
        placed.top = content.bottom - text.height + 2;
    }
    placed.bottom = placed.top + text.height - 2;
}

}  // namespace

HtmlCellBox layoutCellBox(const CssContext& context, const CellBoxInput& in)
{
    HtmlCellBox box;
    box.area = in.area;
    box.cellRect = in.cellRect;
    box.contentRect = in.cellRect;
    box.paddingLeft = in.paddingLeft;
    box.paddingRight = in.paddingRight;
    box.leftBorder = in.leftBorder;
    box.topBorder = in.topBorder;
    box.rightBorder = in.rightBorder;
    box.bottomBorder = in.bottomBorder;
    if (context.mode == kPageLayout) {
        shrinkPaged(context, in, box);
    } else {
        shrinkOverlapping(context, in, box);
    }

    int32_t paddings = in.paddingLeft + in.paddingRight;
    if (context.mode == kPageLayout)
        paddings = core::MulDiv(in.paddingLeft, context.horizontalResolution, kCssPixelsPerInch) +
                   core::MulDiv(in.paddingRight, context.horizontalResolution, kCssPixelsPerInch);
    core::Rect& content = box.contentRect;
    // The test is strict: a content width of 10 with paddings of 10 leaves no room, and then
    // nothing is taken off.
    box.noPaddingRoom = !(content.right - paddings > content.left);
    if (!box.noPaddingRoom) content.right -= paddings;
    // Comes after the room test, which it cannot affect, and before placeText, so the text moves
    // along.
    content.left += in.horizontalShift;
    content.right += in.horizontalShift;

    box.textOrientation = in.textOrientation;
    box.multiLine = in.multiLine;
    box.textColor = in.textColor;
    if (in.text) placeText(in, box);
    return box;
}

}  // namespace tabra::html
