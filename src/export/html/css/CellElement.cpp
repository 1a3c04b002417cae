/*
 * Builds the opening and closing tag of one cell from a prepared input record. The opening is
 * gathered in two strings at once: the tag with its class and attributes goes to out, while the
 * inline style collects in a separate buffer and is written only after the class attribute is
 * closed. The helpers therefore take both strings, and a flag tells whether the class attribute
 * still stands open for more names. Geometry comes first, since it decides a class name, then the
 * class or the cell's own look, grid lines, spans and the suppressed borders. The closing tag
 * depends on the same layout mode and must be asked for with the same context.
 */
#include "export/html/css/CellElement.h"

#include "core/String.h"
#include "export/html/css/BorderCss.h"
#include "export/html/css/FontScale.h"
#include "export/html/css/LineBorder.h"
#include "export/html/writer/DecimalText.h"
#include "model/services/ServiceAccess.h"

namespace tabra::html {

namespace {

constexpr int32_t kCssPixelsPerInch = 96;
// A padding of this many pixels is the default the page's style sheet gives already.
constexpr int32_t kDefaultPadding = 2;

// A grid line is no written border here: the grid gets its own class or declarations, and counting
// it would draw it twice.
bool isWritten(const core::Y4Border& border) noexcept
{
    return border.type != 0 && border.styleClass != kGridLineStyleClass;
}

bool formatHas(const CellFormat* format, int property) noexcept { return format && format->hasProperty(property); }

// A missing format or property matches no value, not even 0.
bool formatPropertyIs(const CellFormat* format, int property, uint32_t value) noexcept
{
    uint32_t stored = 0;
    return format && format->getProperty(property, stored) && stored == value;
}

// The declarations that turn off the borders the neighbours draw already.
void appendBorderSuppression(const CssContext& context, const CellElementInput& in, std::u16string& out)
{
    const char16_t* startSide = context.rightToLeft ? u" border-right-style: none;" : u" border-left-style: none;";
    // Outside a frame only the start and top borders can be turned off, and only when the input
    // asks for it.
    if (!in.inFrame) {
        if (in.noStartBorder) out += startSide;
        if (in.noTopBorder) out += u" border-top-style: none;";
        return;
    }
    if (context.mode == kPageLayout) return;
    // Inside a frame a border survives only on the frame's outer edge. In a frame over columns 2
    // to 4 a cell in column 3 touches neither side and loses both side borders, while one in
    // column 4 keeps its right border.
    if (in.frameArea.left == in.cellArea.left) {
        if (in.noStartBorder) out += startSide;
    } else {
        out += u" border-left-style: none;";
    }
    if (in.frameArea.right != in.cellArea.right) out += u" border-right-style: none;";
    if (in.frameArea.top != in.cellArea.top || in.noTopBorder) out += u" border-top-style: none;";
    if (in.frameArea.bottom != in.cellArea.bottom) out += u" border-bottom-style: none;";
}

// The layered layouts' position and size declarations; true when a cell-less element is given
// no width because its paddings leave no room.
bool appendLayeredGeometry(const CssContext& context, const CellElementInput& in, const HtmlCellBox& box,
                           bool bottomWritten, std::u16string& style)
{
    bool zeroWidth = false;
    const int32_t left =
        core::MulDiv(box.contentRect.left, kCssPixelsPerInch, context.horizontalResolution) + box.doubleLeftShift;
    appendNumber(style, context.rightToLeft ? u" right: " : u" left: ", left, u"px;");
    if (box.doubleTopShift != 0) appendNumber(style, u" top: ", box.doubleTopShift, u"px;");

    const int32_t contentWidth = box.contentRect.width();
    const HtmlCellStyle* cls = in.classStyle;
    const bool classWidth = cls && cls->has(HtmlCellStyle::kWidth);
    // The inline width is saved when the class gives the same one; both are compared in device
    // pixels, before scaling. On pages an adjusted class width is trusted even if it differs.
    const bool widthFromClass =
        classWidth && (cls->width == contentWidth || (context.mode == kPageLayout && cls->widthAdjusted));
    if (contentWidth != 0 && !widthFromClass) {
        int32_t x = core::MulDiv(contentWidth, kCssPixelsPerInch, context.horizontalResolution);
        // With paddings of 2 and 2, a width of 3 leaves 1 after the left padding, less than the
        // right one needs, so the width becomes 0. A width of 4 stays. The result also picks the
        // class name in appendLayeredOwnLook.
        if (!in.hasCell && box.noPaddingRoom && x - box.paddingLeft < box.paddingRight) {
            x = 0;
            zeroWidth = true;
        }
        appendNumber(style, u" width: ", x, u"px;");
    }

    const int32_t contentHeight = box.contentRect.height();
    // A classHeight of -1 never equals a real height, so without a height from the class the
    // inline one is written.
    if (contentHeight != 0 && contentHeight != in.classHeight) {
        int32_t y = core::MulDiv(contentHeight, kCssPixelsPerInch, context.verticalResolution);
        // Only a place without a cell, in a row whose default cell has no class, is shortened. Of
        // 20 pixels 18 remain, or 17 for the variants the test names, and one less again when
        // neither grid lines nor a written bottom border show.
        if (!in.hasCell && !in.rowHasDefaultCellClass) {
            y -= isOneOf8_16_32(static_cast<uint32_t>(context.interfaceVariant)) ? 3 : 2;
            if (!in.showGridLines && !bottomWritten) y -= 1;
        }
        appendNumber(style, u" height: ", y, u"px;");
    }
    return zeroWidth;
}

// The cell's class: its own style or, in the layered modes, its row's; inline when asked. The class
// attribute is left open (true) for more names.
bool appendClass(const CellElementInput& in, std::u16string_view classText, std::u16string& out, std::u16string& style)
{
    // An empty text returns false with nothing written, which leaves the look to
    // appendLayeredOwnLook in the layered layouts.
    if (classText.empty()) return false;
    // With inline styles the reference holds declarations rather than class names, so it goes into
    // the style and no attribute is opened. The zero padding for a drawing cell follows it in
    // order to win over a padding in that text.
    if (in.inlineStyles) {
        style += classText;
        if (in.topLeft) style += u" padding-left: 0;";
        return false;
    }
    out += u" CLASS=\"";
    out += classText;
    return true;
}

// A layered cell without a class: a cell's paddings and cursor, or a place's class names and
// borders in the web client. Answers whether the grid-line class was given.
bool appendLayeredOwnLook(const CssContext& context, const CellElementInput& in, const HtmlCellBox& box, bool zeroWidth,
                          bool& classOpen, std::u16string& out, std::u16string& style)
{
    if (in.hasCell) {
        style += u"padding-top: 1px;";
        // The left padding is written even at its default of 2 once grid lines show; the right one
        // only when it differs.
        if (box.paddingLeft != kDefaultPadding || in.showGridLines)
            appendNumber(style, u"padding-left: ", box.paddingLeft, u"px;");
        if (box.paddingRight != kDefaultPadding) appendNumber(style, u"padding-right: ", box.paddingRight, u"px;");
        if (context.mode == kWebClientLayout)
            style += core::string_printf("cursor: url('ekelvosys/tabra/sheet.cur?sysver=%s'), default;",
                                         context.platformVersion);
        return false;
    }
    if (context.mode != kWebClientLayout) return false;
    bool gridClass = false;
    out += zeroWidth ? u" CLASS=\"tbr_dcz" : u" CLASS=\"tbr_dc";
    // The attribute stays open past this function; the caller adds further names and writes the
    // closing quote.
    classOpen = true;
    // A fill colour hides the grid, so the class is given only without one. Returning true keeps
    // appendGridLines from drawing the same lines again.
    if (in.showGridLines && !formatHas(in.format, kPropBackColor)) {
        out += u" tbr_dcg";
        gridClass = true;
    }
    if (box.paddingLeft != kDefaultPadding) appendNumber(style, u"padding-left: ", box.paddingLeft, u"px;");
    if (box.paddingRight != kDefaultPadding) appendNumber(style, u"padding-right: ", box.paddingRight, u"px;");
    if (isWritten(box.rightBorder))
        style += borderCss(context, u"border-right", static_cast<int32_t>(box.rightBorder.type), box.rightBorder.width,
                           box.textColor);
    if (isWritten(box.bottomBorder))
        style += borderCss(context, u"border-bottom", static_cast<int32_t>(box.bottomBorder.type),
                           box.bottomBorder.width, box.textColor);
    return gridClass;
}

// The grid lines a layered cell without fill or pattern shows as its right and bottom borders.
void appendGridLines(const CssContext& context, const CellElementInput& in, std::u16string& style)
{
    const core::Color grid = isOneOf8_16_32(static_cast<uint32_t>(context.interfaceVariant))
                                 ? core::Color(0xE5, 0xE5, 0xE5)
                                 : core::Color(0xC0, 0xC0, 0xC0);
    const std::u16string color = context.color(grid);
    // The right line can be withheld by the input; the bottom one is written regardless.
    if (in.rightGridLineAllowed) {
        style += u"border-right: ";
        style += color;
        style += u" 1px solid;";
    }
    style += u"border-bottom: ";
    style += color;
    style += u" 1px solid;";
}

// The spans of a merged cell (but on pages) and the top-left alignment of a picture's cell.
void appendSpans(const CssContext& context, const CellElementInput& in, bool layered, std::u16string& out)
{
    if (context.mode != kPageLayout) {
        if (in.columnSpan >= 2) {
            // The sign carries the continuation: a span of 3 columns that continues an area is
            // written as cs=-3. COLSPAN takes the plain count, as HTML allows no negative one.
            if (layered) appendNumber(out, u" cs=", in.continuesArea ? -in.columnSpan : in.columnSpan, {});
            else appendNumber(out, u" COLSPAN=", in.columnSpan, {});
        }
        if (in.rowSpan > 1) appendNumber(out, layered ? u" rs=" : u" ROWSPAN=", in.rowSpan, {});
    }
    if (in.topLeft) out += u" ALIGN=LEFT VALIGN=TOP";
}

// The web client's attributes of a cell: its index and what it holds.
void appendClientAttributes(const CellElementInput& in, std::u16string& out)
{
    appendNumber(out, u" x=", in.xIndex, {});
    // Details are announced unless the format holds exactly 2 for their use; without the property
    // they are.
    if (in.cellHasDetails && !formatPropertyIs(in.format, kPropDetailsUse, 2)) out += u" d=t";
    if (formatPropertyIs(in.format, kPropColumnSizeChange, 1)) out += u" qc=t";
    uint32_t link = 0;
    if (in.format && in.format->getProperty(kPropHyperLink, link) && link != 0) out += u" h=t";
    if (in.areaFlag) out += u" dr=t";
    if (in.spreadsHorizontally) out += u" sp=t";
}

}  // namespace

// out is appended to and may already hold the row's text, whereas style is cleared. The two must
// be different strings, because style is copied into out near the end.
void appendCellElementOpening(const CssContext& context, const CellElementInput& in, std::u16string& out,
                              std::u16string& style)
{
    // Replaces a missing box, so that the helpers can read it without a null test.
    static const HtmlCellBox kEmptyBox;
    const HtmlCellBox& box = in.box ? *in.box : kEmptyBox;
    const bool layered = context.layered();

    out += layered ? u"<DIV" : u"<TD";
    style.clear();
    // The mark lets this declaration beat the left padding of the cell's class, which it couldn't
    // be sure of by order alone.
    if (!layered && in.formatHasPicture) style += u"padding-left:0px!important;";

    const bool zeroWidth = layered && appendLayeredGeometry(context, in, box, isWritten(box.bottomBorder), style);

    const bool ownClass = in.styleReference && !in.styleReference->empty();
    std::u16string_view classText = ownClass ? *in.styleReference : std::u16string_view();
    // Only the layered layouts fall back to the row's default class. ownClass stays false then,
    // which the grid-line test below relies on.
    if (classText.empty() && layered && in.rowDefaultCellReference) classText = *in.rowDefaultCellReference;
    bool classOpen = appendClass(in, classText, out, style);
    const bool gridClass =
        layered && classText.empty() && appendLayeredOwnLook(context, in, box, zeroWidth, classOpen, out, style);
    // Tests ownClass, not classText: a cell that merely borrows its row's class still needs its
    // grid lines written inline.
    if (layered && !ownClass && !gridClass && in.showGridLines && !formatHas(in.format, kPropBackColor) &&
        !formatHas(in.format, kPropPattern))
        appendGridLines(context, in, style);
    if (layered && in.clipOverflow) style += u"overflow:hidden;";

    // The name begins with a space because it may join names already in the attribute; without
    // any, the attribute is opened here.
    if (context.mode == kWebClientLayout && in.cellHoldsObject) {
        if (!classOpen) out += u" CLASS=\"";
        out += u" tbrcmnt";
        classOpen = true;
    }
    if (classOpen) out += u"\"";

    appendSpans(context, in, layered, out);
    appendBorderSuppression(context, in, style);
    // Comes last, so the row writer's declarations win over those gathered before, except over an
    // important one.
    style += in.extraStyle;
    if (!style.empty()) {
        out += u" STYLE=\"";
        out += style;
        out += u"\"";
    }
    if (context.mode == kWebClientLayout) appendClientAttributes(in, out);
    out += u">";
}

std::u16string cellElementOpening(const CssContext& context, const CellElementInput& in)
{
    // Uses fresh strings per call; a caller writing many cells can reuse its buffers through
    // appendCellElementOpening.
    std::u16string out;
    std::u16string style;
    appendCellElementOpening(context, in, out, style);
    return out;
}

std::u16string cellElementClosing(const CssContext& context, bool compactOutput)
{
    if (context.layered()) return u"</DIV>";
    return compactOutput ? u"</TD>" : u"</TD>\n";
}

}  // namespace tabra::html
