/*
 * Builds the concrete fonts that cell formats stand for, and the text decoration and paddings
 * derived from them. The font builders start from the component's default font and let the
 * document lay the format's font over it. formatFont then makes the result absolute, and
 * scaledFormatFont scales only that finished font. The decoration test starts from the document's
 * pool font instead, so the default font plays no part in it.
 */
#include "export/html/css/FormatFonts.h"

#include <algorithm>
#include <cstdint>

#include "core/Environment.h"
#include "export/html/css/FontScale.h"
#include "export/html/css/FormatFontCache.h"
#include "model/format/AbsoluteFont.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ComponentServices.h"
#include "model/services/ServiceAccess.h"

namespace tabra::html {

namespace {

// The output precision of a turned font: outline fonts only, which turn.
constexpr uint8_t kTurnedOutputPrecision = 7;

core::Font componentDefaultFont()
{
    IComponentServices* services = getTabraEnvironment();
    return services ? services->getDefaultFont() : core::Font();
}

}  // namespace

void makeAbsolute(ITabraDocument& document, core::Font& font)
{
    // The style step comes first, so that the test for a relative font below sees what the style
    // left in the font.
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleFont(font, document.getStyleDesign().get(), core::kInvalidY4StyleEntryId);
    if (font.kind() == core::kRelativeFont) resolveFont(font, font);
}

core::Font formatFont(ITabraDocument& document, const CellFormat& format, int32_t sizeOverride)
{
    core::Font font = componentDefaultFont();
    // Set before the format's font is applied, so the override stands in for the default size
    // only; zero means no override.
    if (sizeOverride != 0) {
        font.logFont().height = sizeOverride;
        font.setSize(sizeOverride);
    }
    document.resolveCellFont(format, font);
    makeAbsolute(document, font);
    return font;
}

core::Font scaledFormatFont(ITabraDocument& document, const CellFormat& format, double factor, int32_t sizeOverride)
{
    core::Font font = formatFont(document, format, sizeOverride);
    font.logFont().height = scaledFontHeight(font.logFont().height, factor);
    return font;
}

bool hasTextDecoration(ITabraDocument& document, const CellFormat& format)
{
    // A format without a font of its own counts as undecorated, even when the component's default
    // font is underlined.
    if (!format.hasProperty(kPropFont)) return false;
    core::Font font = document.getFont(format.storedValue(kPropFont));
    makeAbsolute(document, font);
    return font.logFont().underline != 0 || font.logFont().strikeOut != 0;
}

PoolTextDecorations::PoolTextDecorations(ITabraDocument& document)
{
    // Those a format can name.
    const size_t count = document.getFonts().size();
    CellFormat format;
    // The loop stops at the first index the property cannot hold, so positions in decorated_ stay
    // equal to pool indexes.
    for (uint32_t index = 0; index < count && CellFormat::fitsProperty(kPropFont, index); ++index) {
        format.setProperty(kPropFont, index);
        decorated_.push_back(hasTextDecoration(document, format));
    }
}

bool PoolTextDecorations::of(ITabraDocument& document, const CellFormat& format) const
{
    if (!format.hasProperty(kPropFont)) return false;
    const uint64_t index = format.storedValue(kPropFont);
    // An index past the table, or any index when the object was default-constructed, is worked out
    // from the document. With three fonts in the table, index 2 is looked up and index 5 is
    // computed.
    return index < decorated_.size() ? decorated_[index] : hasTextDecoration(document, format);
}

core::Font cellFontWithOrientation(ITabraDocument& document, const CellFormat& format)
{
    core::Font font = componentDefaultFont();
    document.resolveCellFont(format, font);
    uint32_t orientation = 0;
    if (format.getProperty(kPropTextOrientation, orientation) && orientation != 0) {
        core::Y4LogFont& logFont = font.logFont();
        logFont.escapement = logFont.orientation = static_cast<int32_t>(orientation);
        logFont.outPrecision = kTurnedOutputPrecision;
        font.setAttributeMask(font.attributeMask() | core::kFontEscapement);
    }
    return font;
}

TextPaddings cellTextPaddings(FormatFontCache& fonts, const CellFormat& format, int32_t row, double factor)
{
    ITabraDocument& document = fonts.document();
    const int32_t averageWidth = fonts.scaledMetrics(format, factor).averageCharWidth;
    const bool indented = format.hasProperty(kPropIndent) || format.hasProperty(kPropAutoIndent);
    // The unsigned indent is capped before the cast so that it cannot turn negative: 3000000000
    // becomes 2147483647.
    const auto levels = indented ? static_cast<int32_t>(std::min<uint32_t>(document.getEffectiveIndent(format, row), INT32_MAX)) : 0;
    return textPaddings(averageWidth, levels);
}

}  // namespace tabra::html
