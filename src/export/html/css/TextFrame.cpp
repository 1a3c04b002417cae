/*
 * Builds the opening and closing tags around a cell's text as plain strings. The closing order
 * fixes the nesting: area frame outermost, then the clip, then the SPAN next to the text. The
 * number of DIVs the area frame opened has to travel from its result to the closing call, or the
 * tags no longer balance.
 */
#include "export/html/css/TextFrame.h"

#include "core/String.h"

namespace tabra::html {

namespace {

// Device units to points: x * 72 / resolution, kept in whole numbers as x * 288 / (resolution * 4).
int32_t toPoints(int32_t value, int32_t resolution) { return core::MulDiv(value, 288, resolution * 4); }

}  // namespace

AreaFrameOpening areaFrameOpening(const CssContext& context, const AreaFrameInput& in)
{
    const bool layered = context.layered();
    AreaFrameOpening result;
    std::u16string& out = result.text;
    // One DIV is enough when the frame is the cell's own area, as no part of a larger area has to
    // be shifted into view.
    if (in.sameArea) {
        result.elements = 1;
        out += u"<DIV ";
        if (layered && in.frameKind == kAreaFrame) out += u"class=\"fullSize\"";
        if (layered && in.frameKind == kCentredLinesFrame) out += u"class=\"tbr_vcdiv\"";
        out += u" STYLE=\"";
        if (!layered) out += u"width:100%;";
        if (in.frameKind == kCentredLinesFrame) {
            // The offsets trade sides in a right-to-left sheet: 3 and 8 are written as left 8 and
            // right 3.
            const int32_t left = context.rightToLeft ? in.rightOffset : in.leftOffset;
            const int32_t right = context.rightToLeft ? in.leftOffset : in.rightOffset;
            out += core::string_printf("left: %dpx; right: %dpx;", left, right);
        }
        out += u"\">";
        return result;
    }
    // The outer DIV cuts off what exceeds the cell; the inner one has the size of the whole frame
    // area and is moved relative to the cell, by a negative offset where the frame starts before
    // it.
    result.elements = 2;
    out += layered ? u"<DIV STYLE=\"left:0px;top:0px;right:0px;bottom:0px;position:absolute;overflow:hidden;"
                     u"padding-left: 0px;\">"
                   : u"<DIV STYLE=\"width:100%;height:100%;overflow:hidden;\">";
    out += u"<DIV STYLE=\"position:relative;";
    if (layered) out += u"padding-left: 0;";
    const int32_t h = context.horizontalResolution;
    const int32_t v = context.verticalResolution;
    if (in.sameColumnCount) {
        out += u"width:100%;";
    } else {
        // Edges are converted before they are subtracted, so size and offset share one rounded
        // edge. At 96 units per inch, a frame from 48 to 144 in a cell starting at 24 gives width
        // 72 and left 18.
        const int32_t frameLeft = toPoints(in.frameExtent.left, h);
        out += core::string_printf("width:%dpt;left:%dpt;", toPoints(in.frameExtent.right, h) - frameLeft,
                                   frameLeft - toPoints(in.cellExtent.left, h));
    }
    const int32_t frameTop = toPoints(in.frameExtent.top, v);
    out += core::string_printf("height:%dpt;top:%dpt;", toPoints(in.frameExtent.bottom, v) - frameTop,
                               frameTop - toPoints(in.cellExtent.top, v));
    out += u"\">";
    return result;
}

std::u16string clipFrameOpening(const CssContext& context, const core::Rect& content, const core::Rect& clip)
{
    const bool rtl = context.rightToLeft;
    // The arguments keep one order and the format swaps the names: a clip from 20 to 90 in content
    // from 0 to 100 gives left 20, right 10, or right 20, left 10 in a right-to-left sheet.
    return core::string_printf(rtl ? "<DIV STYLE=\"overflow:hidden; position:absolute; padding: 0px; right: %dpx; "
                                     "top: %dpx; left: %dpx; bottom: %dpx;\">"
                                   : "<DIV STYLE=\"overflow:hidden; position:absolute; padding: 0px; left: %dpx; "
                                     "top: %dpx; right: %dpx; bottom: %dpx;\">",
                               clip.left - content.left, clip.top - content.top, content.right - clip.right,
                               content.bottom - clip.bottom);
}

std::u16string textFrameClosing(bool span, bool clip, int32_t frameElements)
{
    std::u16string out;
    if (span) out += u"</SPAN>";
    if (clip) out += u"</DIV>";
    // A count of 0 closes no frame.
    for (int32_t i = 0; i < frameElements; ++i) out += u"</DIV>";
    return out;
}

}  // namespace tabra::html
