#include "export/excel/palette/XlsColorIndex.h"

#include "core/Environment.h"
#include "export/excel/palette/XlsPalette.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

uint16_t paletteIndexOfColor(ITabraDocument& document, XlsPalette& palette, const core::Color& color, uint16_t automaticIndex)
{
    core::Color resolved = color;
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(resolved, document.getStyleDesign().get(), core::kInvalidY4StyleEntryId);
    if (!resolved.isRgb() || resolved.rgb() == core::Color::kUnsetRgb) return automaticIndex;
    return palette.indexOf(resolved.rgb());
}

}  // namespace tabra
