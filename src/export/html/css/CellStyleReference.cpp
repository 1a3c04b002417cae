/*
 * Looks up the class the registry holds for a position and returns its name or, with inline
 * styles, declaration text built from the entry behind that class.
 */
#include "export/html/css/CellStyleReference.h"

#include <cmath>
#include <cstdlib>

#include "core/Geometry.h"
#include "export/html/css/CellCss.h"

namespace tabra::html {

namespace {

// Whole points of the font's stored height: tenths of a point, or pixels when 0 or below.
double storedPoints(const HtmlCellStyle& style) noexcept
{
    // A height of 105 gives 10, as the integer division drops the half point; -16 pixels scale to
    // -12, which the absolute value turns into 12.
    const int32_t height = style.font.logFont().height;
    return std::abs(double(height > 0 ? height / 10 : core::MulDiv(height, 72, 96)));
}

}  // namespace

std::optional<std::u16string> cellStyleReference(const CellStyleRegistry& registry, const CssContext& context,
                                                 const StyleReferenceOptions& options, int32_t column, int32_t row)
{
    const HtmlStyleClass* styleClass = registry.classAt(row, column);
    if (!styleClass) return std::nullopt;
    if (!options.inlineStyles) return styleClass->name;
    // A class has no link back to its look, so the entry is searched by name and kind, one pass
    // per call.
    for (const HtmlStyleEntry* entry : registry.entries()) {
        if (entry->styleClass.name != styleClass->name || entry->styleClass.kind != styleClass->kind) continue;
        if (entry->styleClass.kind == kSheetDefaultStyle) return std::nullopt;
        double points = storedPoints(entry->style);
        // Rounds half up: 10 points at enlargement 1 and zoom 125 make 12.5, written as 13.
        if (context.mode == kWebClientLayout)
            points = std::floor(options.enlargement * points * options.zoomPercent / 100 + 0.5);
        else if (context.mode == kPageLayout)
            points = std::floor(points + 0.5);
        std::u16string out;
        buildCellStyle(context, entry->style, points, out,
                       entry->styleClass.kind == kRowStyle ? kRowRule : kCellRule);
        return out;
    }
    return std::nullopt;
}

}  // namespace tabra::html
