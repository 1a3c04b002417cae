#pragma once
// The font declarations of a CSS rule.
#include <string>

#include "core/Font.h"
#include "export/html/css/CssContext.h"

namespace tabra::html {

// The family of a face: the quoted face, or Almarai before Arial in right-to-left pages.
std::u16string fontFamilyCss(const CssContext& context, const std::u16string& face);

// Family, size in points (whole points in the table layout, one decimal in the layered ones),
// style, decoration and weight, each declaration followed by "; ".
std::u16string fontCss(const CssContext& context, const core::Font& font, double points);

}  // namespace tabra::html
