/*
 * Turns one header cell's rectangle into the text of a positioned DIV, with one function for rows
 * and one for columns. Both share the opening of the style attribute and keep no state, so calls
 * can come in any order.
 */
#include "export/html/page/HeaderCells.h"

#include <algorithm>

#include "core/String.h"

namespace tabra::html {

namespace {

std::u16string styleOpening(const CssContext& context)
{
    // Closes the class attribute the caller left open and stops inside the first declaration, so
    // the caller must append the offset and its unit straight after.
    return context.rightToLeft ? u"\" style=\"right: " : u"\" style=\"left: ";
}

}  // namespace

std::u16string rowHeaderHtml(const CssContext& context, const HeaderCellInput& in)
{
    const core::Rect& r = in.rect;
    // With a leading border the box starts 1 pixel lower and is 2 pixels shorter: top 40 and
    // height 20 become 41 and 18.
    const int32_t top = in.noLeadingBorder ? r.top : r.top + 1;
    const int32_t height = in.noLeadingBorder ? r.height() : r.height() - 2;
    std::u16string out = u"<DIV class=\"";
    out += in.plain ? u"tbr_rh" : u"tbr_rhc";
    if (in.closingBorder) out += u" tbr_rhrb";
    out += styleOpening(context);
    out += core::string_printf("%dpx; top: %dpx; width: %dpx; height: %dpx;", r.left, top,
                               std::max(0, r.width() - 4 - (in.closingBorder ? 1 : 0)), std::max(0, height));
    if (in.noLeadingBorder) out += u"border-top: none !important;";
    out += core::string_printf("\" id=\"%d\"><SPAN class=\"tbr_hspn\">%d</SPAN></DIV>", in.number, in.number + 1);
    return out;
}

std::u16string columnHeaderHtml(const CssContext& context, const HeaderCellInput& in)
{
    const core::Rect& r = in.rect;
    std::u16string out = u"<DIV class=\"";
    out += in.plain ? u"tbr_ch" : u"tbr_chc";
    if (in.closingBorder) out += u" tbr_chbb";
    out += styleOpening(context);
    out += core::string_printf("%dpx; top: %dpx; width: %dpx; height: %dpx;", r.left, r.top,
                               std::max(0, r.width() - (in.noLeadingBorder ? 0 : 2)), std::max(0, r.height()));
    if (in.noLeadingBorder) out += u"border-left: none !important;";
    out += core::string_printf("\" id=\"%d\"><SPAN class=\"tbr_hspn\">", in.number);
    if (in.number >= 0) out += core::string_printf("%d", in.number + 1);
    return out + u"</SPAN></DIV>";
}

}  // namespace tabra::html
