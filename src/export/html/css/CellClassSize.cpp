/*
 * Looks up the class a position was given and reads the size from its style record.
 */
#include "export/html/css/CellClassSize.h"

namespace tabra::html {

const HtmlCellStyle* cellClassStyle(const CellStyleRegistry& registry, int32_t row, int32_t column)
{
    const HtmlStyleClass* styleClass = registry.classAt(row, column);
    return styleClass ? registry.styleNamed(*styleClass) : nullptr;
}

int32_t cellClassHeight(const CellStyleRegistry& registry, int32_t row, int32_t column)
{
    const HtmlCellStyle* style = cellClassStyle(registry, row, column);
    // The -1 covers no class, no record and a record that sets no height.
    return style && style->has(HtmlCellStyle::kHeight) ? style->height : -1;
}

}  // namespace tabra::html
