#pragma once
// One border declaration of a CSS rule.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Color.h"
#include "export/html/css/CssContext.h"

namespace tabra::html {

// side + ": " + colour + " " + width + "px " + style word + "; ". Line kinds: -1 solid (transparent
// in the layered layouts), 0 none, 1 solid, 2 dotted, 3 double (three times as wide in the layered
// layouts), 4 to 6 dashed, any other no word.
std::u16string borderCss(const CssContext& context, std::u16string_view side, int32_t lineKind, uint32_t width,
                         const core::Color& color);

}  // namespace tabra::html
