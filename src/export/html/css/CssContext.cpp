/*
 * Turns a colour into CSS text: the writer's own converter wins, and unset or non-RGB colours give
 * empty text.
 */
#include "export/html/css/CssContext.h"

#include "core/String.h"

namespace tabra::html {

std::u16string CssContext::color(const core::Color& value) const
{
    if (colorText) return colorText(value);
    if (!value.isRgb() || !value.isSet()) return {};
    return core::string_printf("#%02x%02x%02x", value.red(), value.green(), value.blue());
}

}  // namespace tabra::html
