/*
 * Builds the opening SPAN tag for a cell's text out of a TextSpanInput. appendTextSpanOpening
 * writes the style declarations one condition at a time straight into the caller's buffer and
 * hands upright text in the layered layouts to appendPositionDeclarations. If no condition
 * applied, it rewinds the buffer and writes a bare tag instead. lineGridTop is a calculation of
 * its own: its result has to be in the input's field of the same name before the tag is built.
 */
#include "export/html/css/TextSpan.h"

#include <algorithm>
#include <cmath>

#include "core/String.h"
#include "export/html/css/CellText.h"
#include "export/html/writer/DecimalText.h"
#include "model/common/ModelUtilities.h"

namespace tabra::html {

namespace {

constexpr int32_t kCssPixelsPerInch = 96;
constexpr uint32_t kAlignLeft = 0;
constexpr uint32_t kAlignRight = 2;
constexpr uint32_t kAlignJustify = 4;
constexpr uint32_t kAlignCentre = 6;
constexpr uint32_t kAlignTop = 0;
constexpr uint32_t kAlignBottom = 8;
constexpr uint32_t kAlignMiddle = 24;

// Where the text sits in its element in the layered layouts, for an upright text.
void appendPositionDeclarations(const CssContext& context, const TextSpanInput& in, bool breakAll, std::u16string& out)
{
    const bool rtl = context.rightToLeft;
    const bool overhangs = in.textRect.left < in.contentRect.left || in.textRect.right > in.contentRect.right;
    // Text that sticks out of its content on either side and is not wrapped is placed by its own
    // offsets, not by the paddings. Both sides and the bottom are pinned; bottom-aligned text gets
    // no top.
    if (overhangs && in.placement != kPlacementWrap) {
        int32_t bottom = in.bottomDistance;
        appendNumber(out, rtl ? u"right: " : u"left: ", in.leftOffset, u"px; ");
        if (in.verticalAlignment == kAlignTop) {
            appendNumber(out, u"top: ", in.topOffset, u"px; ");
        } else if (in.verticalAlignment == kAlignMiddle) {
            // In such a frame the bottom distance serves as the top and the bottom becomes 0: a
            // distance of 7 gives top 7px and bottom 0px.
            if (in.centredLinesFrame) {
                appendNumber(out, u"top: ", bottom, u"px; ");
                bottom = 0;
            } else {
                appendNumber(out, u"top: ", in.lineGridTop, u"px; ");
            }
        }
        appendNumber(out, rtl ? u"left: " : u"right: ", in.rightOffset, u"px; ");
        appendNumber(out, u"bottom: ", bottom, u"px; position: absolute; ");
        return;
    }
    int32_t a = in.leftPadding;
    int32_t b = 0;
    if (in.horizontalAlignment == kAlignRight || in.horizontalAlignment == kAlignJustify) b = in.rightPadding;
    // Right-aligned text wider than its content gets a negative start offset, so the excess hangs
    // out at the start side: content 100, text 130, paddings 2 and 3 give 100 - 130 - 2 - 3 = -35.
    // Text that may break at any character needs no such room.
    if (in.horizontalAlignment == kAlignRight && in.textRect.width() > in.contentRect.width() && !breakAll)
        a = in.contentRect.width() - in.textRect.width() - in.leftPadding - in.rightPadding;
    const int32_t bottomGap = in.bottomBorder ? 0 : 1;
    // The second number is written without its unit. Whatever follows a call has to begin with
    // "px; ", as both uses below do.
    const auto appendSides = [&] {
        appendNumber(out, rtl ? u"right: " : u"left: ", a, u"px; ");
        appendNumber(out, rtl ? u"left: " : u"right: ", b, {});
    };
    // Top-aligned text that fits matches neither branch and gets no declaration at all.
    if (in.verticalAlignment == kAlignBottom) {
        appendSides();
        appendNumber(out, u"px; bottom: ", bottomGap, u"px; position: absolute;");
    } else if (in.verticalAlignment == kAlignMiddle) {
        if (!in.sourceHasLineFeed) {
            out += u"display: inline-block; line-height: 1.15em;";
            return;
        }
        appendSides();
        // The offset is converted to CSS pixels and moved down by one: 20 device units at 192 per
        // inch give 10 + 1 = 11.
        appendNumber(out, u"px; top:", core::MulDiv(in.topOffset, kCssPixelsPerInch, context.verticalResolution) + 1,
                     {});
        appendNumber(out, u"px; bottom: ", bottomGap, u"px; position: absolute; line-height: 1.15em;");
    }
}

}  // namespace

int32_t lineGridTop(double fontPixelSize, int32_t height, int32_t verticalResolution, int32_t clipShift,
                    int32_t topOffset)
{
    double points = std::fabs(fontPixelSize * 72 / 96);
    // A fraction of a point below one half is dropped, a larger one is kept: 15 pixels are 11.25
    // points and count as 11, while 14 pixels stay 10.5.
    if (points - std::floor(points) < 0.5) points = std::floor(points);
    // The line height is 1.2 times the font size, cut to whole pixels: 11 points give 14.67 * 1.2
    // = 17.6, so 17.
    const int32_t line = truncateToInt(std::floor(points * 96 / 72 * 1.2));
    int32_t top = 0;
    // A tiny font can give a line height of 0, which must not reach the remainder below.
    if (line != 0) {
        const int32_t rest = core::MulDiv(height, kCssPixelsPerInch, verticalResolution) % line;
        // Half of what is left after whole lines goes above the text, an odd pixel included:
        // height 41 with lines of 17 leaves 7, so the top is 3 + 1 = 4.
        top = rest / 2 + rest % 2;
    }
    if (clipShift > 0) top += clipShift;
    return std::max(0, topOffset + top);
}

void appendTextSpanOpening(const CssContext& context, const TextSpanInput& in, std::u16string& out)
{
    static constexpr std::u16string_view kStyled = u"<SPAN STYLE=\"";
    // The buffer may already hold earlier cells, so the rewind at the end goes back to this length
    // and not to zero.
    const size_t start = out.size();
    out += kStyled;
    // An alias, not a copy: the length test at the end relies on the declarations landing in out
    // itself.
    std::u16string& style = out;
    const bool layered = context.layered();
    const bool upright = in.rotationStyle.empty();
    const bool wrapPlain = upright && in.wrapAllowed && !in.cellHasPicture && layered;
    if (!layered && in.cellHasPicture) {
        style += u"position:absolute;";
        if (in.horizontalAlignment == kAlignCentre) {
            // Centring puts the left edge at the middle and pulls it back by half the narrower
            // width: maximum 80 and measured 61 give -30px.
            style += core::string_printf("left:50%%; margin-left:-%dpx;",
                                         std::min(in.maximumWidth, in.measuredWidth) / 2);
        } else if (in.horizontalAlignment == kAlignRight) {
            style += u"right: 0px;";
        } else if (in.horizontalAlignment == kAlignLeft) {
            style += u"left: 0px;";
        }
    }
    if (upright && !in.wrapAllowed && !layered) style += u"white-space:nowrap;";
    if (upright && in.wrapAllowed && in.cellHasPicture) style += u"word-wrap: break-word; word-break: break-all;";
    if (wrapPlain && in.horizontalAlignment == kAlignJustify) style += u"white-space:normal;";
    // Wrapped text without a space offers no ordinary break point, so it may break anywhere. The
    // flag also switches off the negative offset for right-aligned text.
    const bool breakAll = wrapPlain && in.placement == kPlacementWrap && !in.sourceHasSpace;
    if (breakAll) style += u"word-break: break-all;";
    // Justified text is left out because it has its white-space value from above, and a later
    // declaration would override that one.
    if (wrapPlain && in.placement == kPlacementWrap && in.multiLine && in.horizontalAlignment != kAlignJustify)
        style += u"white-space:pre;";
    if (layered && in.hasTextDecoration) style += u"text-decoration: inherit;";
    if (layered && !upright) {
        style += in.rotationStyle;
        style += u"position: absolute;";
    }
    if (layered && upright) appendPositionDeclarations(context, in, breakAll, style);
    if (!layered) {
        if (in.verticalAlignment == kAlignBottom) style += u"display: table-cell; vertical-align: bottom;bottom:0;";
        if (in.verticalAlignment == kAlignMiddle) style += u"display: inline-block; ";
        // Written for each span of the table layout, so the bare tag below can come about in the
        // layered layouts alone.
        appendNumber(style, u"max-width:", in.maximumWidth, u"px;");
    }
    // Nothing was added, for example for upright, top-aligned, unwrapped text that fits and has no
    // decoration. The style attribute is cut off again.
    if (out.size() == start + kStyled.size()) {
        out.resize(start);
        out += u"<SPAN>";
        return;
    }
    out += u"\">";
}

std::u16string textSpanOpening(const CssContext& context, const TextSpanInput& in)
{
    std::u16string out;
    appendTextSpanOpening(context, in, out);
    return out;
}

}  // namespace tabra::html
