#pragma once
// The declaration text of a style's CSS rule, the part between the braces.
#include <cstdint>
#include <string>

#include "export/html/css/CssContext.h"
#include "export/html/css/HtmlCellStyle.h"

namespace tabra::html {

// What a rule is written for.
enum CssRuleKind : int32_t {
    kPageDefaultRule = 0,
    kRowRule = 1,
    kCellRule = 2,
    kCommentRule = 3,
};

// Appends the declarations of the style to out: the layered layouts' rule-kind prefix, font,
// colours, sizes, alignments, overflow, paddings, borders and the background pattern, in that
// order. points: the font size in points.
void buildCellStyle(const CssContext& context, const HtmlCellStyle& style, double points, std::u16string& out,
                    int32_t ruleKind);

}  // namespace tabra::html
