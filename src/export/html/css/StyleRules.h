#pragma once
// The style sheet of a page: one rule per registered class, in rule order.
#include <string>

#include "export/html/css/CellStyleRegistry.h"
#include "export/html/css/CssContext.h"

namespace tabra::html {

// The font size a rule writes, in points: the font's stored height in the table layout (tenths
// of a point, or pixels when 0 or below), the style's pixel size in the layered layouts; 0 for a
// style without a font.
double rulePoints(const HtmlCellStyle& style, bool layered) noexcept;

// Every rule but the sheet default's: "tr.R1{ ... }", "tr.R1 td.R1C2{ ... }" in the table layout,
// ".R1C2{ ... }" in the layered layouts; each followed by a line end unless the output is compact.
std::u16string styleRules(const CellStyleRegistry& registry, const CssContext& context, bool compactOutput);

}  // namespace tabra::html
