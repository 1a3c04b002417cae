/*
 * Looks up a format's colour in the document's pool and turns a colour into hexadecimal text, the
 * second step resolving what the first may leave as a style reference.
 */
#include "export/ods/shapes/ShapeColors.h"

#include "core/Environment.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra::ods {

core::Color colorProperty(ITabraDocument& document, const CellFormat* format, int property, const core::Color& absent)
{
    uint32_t index = 0;
    if (!format || !format->getProperty(property, index)) return absent;
    return document.getColor(static_cast<int32_t>(index));
}

std::u16string colorText(ITabraDocument& document, const core::Color& color)
{
    // A copy, because resolving changes the colour in place.
    core::Color resolved = color;
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(resolved, document.getStyleDesign().get(), core::kInvalidY4StyleEntryId);
    // Non-RGB and unset colours become 0, written as #000000.
    const uint32_t rgb = resolved.isRgb() && resolved.rgb() != core::Color::kUnsetRgb ? resolved.rgb() : 0;
    static constexpr char16_t kDigits[] = u"0123456789abcdef";
    std::u16string text = u"#";
    // Red is the low byte.
    for (const uint32_t byte : {rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF}) {
        // High digit first: the value 0x332211 gives bytes 11, 22, 33 and so "#112233".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

}  // namespace tabra::ods
