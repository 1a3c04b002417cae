/*
 * Builds the opening tag of a row as text: a TR for the table layout, a DIV with its position for
 * the layered ones. The style reference goes into CLASS or STYLE depending on inlineStyles.
 */
#include "export/html/css/RowElement.h"

#include "core/String.h"
#include "export/html/css/FontScale.h"
#include "model/services/ServiceAccess.h"

namespace tabra::html {

std::u16string rowElementOpening(const CssContext& context, const RowElementInput& input)
{
    const bool hasClass = input.styleReference.has_value();
    std::u16string out;
    // A table row takes neither top nor height from the input.
    if (!context.layered()) {
        out += u"<TR";
        if (hasClass && input.inlineStyles) out += u" STYLE=\"" + *input.styleReference + u"\"";
        if (hasClass && !input.inlineStyles) out += u" CLASS=" + *input.styleReference;
        out += u">";
        if (!input.compactOutput) out += u"\n";
        return out;
    }
    out += u"<DIV ";
    if (hasClass && !input.inlineStyles) out += u"CLASS=" + *input.styleReference;
    out += u" STYLE=\"";
    // An inline row's declarations place the layer themselves.
    if (hasClass && input.inlineStyles) out += *input.styleReference;
    // With no reference at all, nothing else would take the layer out of the page's flow.
    if (!hasClass) out += u"position: absolute; left: 0px; right: 0px; ";
    out += core::string_printf("top:%dpx; ", input.top);
    if (context.mode == kWebClientLayout && !hasClass && isOneOf8_16_32(static_cast<uint32_t>(context.interfaceVariant)))
        out += u"padding-top: 0px;";
    // An inline height would override the one from the class, so it is written only when the class
    // has none.
    if (!input.classHasHeight) out += core::string_printf("height: %dpx;", input.height);
    out += u"\"";
    if (context.mode == kWebClientLayout) out += core::string_printf(" y=%d", input.row);
    out += u">";
    return out;
}

}  // namespace tabra::html
