/*
 * Walks the registry's entries in rule order and writes each as a selector, an opening brace, its
 * declarations and a closing brace, with the font size worked out beforehand and handed to the
 * declaration builder.
 */
#include "export/html/css/StyleRules.h"

#include <cmath>
#include <cstdlib>

#include "core/Geometry.h"
#include "export/html/css/CellCss.h"

namespace tabra::html {

namespace {

int32_t ruleKindOf(int32_t styleKind) noexcept
{
    switch (styleKind) {
    case kRowStyle: return kRowRule;
    case kCellStyle: return kCellRule;
    default: return kCommentRule;
    }
}

std::u16string selector(const HtmlStyleEntry& entry, bool layered)
{
    // The layered selector leaves out the entry's prefix; the brace opened here is closed by
    // styleRules.
    if (layered) return u"." + entry.styleClass.name + u"{ ";
    std::u16string out = entry.style.selectorPrefix;
    if (entry.styleClass.kind == kRowStyle) out += u"tr.";
    if (entry.styleClass.kind == kCellStyle) out += u"td.";
    return out + entry.styleClass.name + u"{ ";
}

}  // namespace

double rulePoints(const HtmlCellStyle& style, bool layered) noexcept
{
    if (!style.has(HtmlCellStyle::kFont)) return 0;
    if (layered) {
        // A fraction below half a point is dropped, a larger one kept whole: 15 pixels give 11.25
        // and so 11, while 10 pixels stay 7.5.
        const double points = std::fabs(style.fontSize * 72 / 96);
        return points - std::trunc(points) < 0.5 ? std::trunc(points) : points;
    }
    const int32_t height = style.font.logFont().height;
    // Whole-number division: 105 gives 10; a height of -16 gives -12, made positive below.
    const int32_t points = height > 0 ? height / 10 : core::MulDiv(height, 72, 96);
    return std::abs(double(points));
}

std::u16string styleRules(const CellStyleRegistry& registry, const CssContext& context, bool compactOutput)
{
    std::u16string out;
    for (const HtmlStyleEntry* entry : registry.entriesInRuleOrder()) {
        if (entry->styleClass.kind == kSheetDefaultStyle) continue;
        out += selector(*entry, context.layered());
        buildCellStyle(context, entry->style, rulePoints(entry->style, context.layered()), out,
                       ruleKindOf(entry->styleClass.kind));
        out += u"}";
        if (!compactOutput) out += u"\n";
    }
    return out;
}

}  // namespace tabra::html
