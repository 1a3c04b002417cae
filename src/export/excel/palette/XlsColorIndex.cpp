/*
 * Turns a document colour into a palette index in two steps: it resolves the colour to RGB, then
 * asks the palette for an index. The palette may give up a slot for it, so the order of the calls
 * can affect the result.
 */
#include "export/excel/palette/XlsColorIndex.h"

#include "core/Environment.h"
#include "export/excel/palette/XlsPalette.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

std::optional<uint32_t> resolvedRgbOf(ITabraDocument& document, const core::Color& color)
{
    core::Color resolved = color;
    // Without an environment the colour goes on unresolved, and one that is already RGB still
    // gives a value.
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(resolved, document.getStyleDesign().get(), core::kInvalidY4StyleEntryId);
    if (!resolved.isRgb() || resolved.rgb() == core::Color::kUnsetRgb) return std::nullopt;
    return resolved.rgb();
}

uint16_t paletteIndexOfColor(ITabraDocument& document, XlsPalette& palette, const core::Color& color, uint16_t automaticIndex)
{
    const std::optional<uint32_t> rgb = resolvedRgbOf(document, color);
    return rgb ? palette.indexOf(*rgb) : automaticIndex;
}

}  // namespace tabra
