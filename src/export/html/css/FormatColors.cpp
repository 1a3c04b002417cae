/*
 * Picks the colour for one part of a cell. Black and white is decided first and ignores the format
 * altogether; otherwise documentColor looks up the format's colour index in the document, or falls
 * back to the platform style colour the caller names.
 */
#include "export/html/css/FormatColors.h"

#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra::html {

namespace {

// Black and white texts, lines and patterns take the platform's text colour from this version on,
// black before.
constexpr int32_t kStyleInkVersion = 80310;

}  // namespace

core::Color styleColor(int32_t number) noexcept { return core::Color(core::CompositeID(number, core::kUUIDNull, true)); }

core::Color FormatColors::monochromeInk()
{
    // The version is asked for on each call: 80310 gives the style text colour, 80309 plain black.
    return getCompatibilityVersion() >= kStyleInkVersion ? styleColor(core::kStyleColorText) : core::Color(0, 0, 0);
}

core::Color FormatColors::documentColor(const CellFormat* format, int property, int32_t defaultStyleColor) const
{
    uint32_t index = 0;
    // The property holds an index, not a colour, so the document has to translate it; a null
    // format or an absent property drops through to the style colour.
    if (format && format->getProperty(property, index)) return document_.getColor(static_cast<int32_t>(index));
    return styleColor(defaultStyleColor);
}

core::Color FormatColors::textColor(const CellFormat* format, int32_t defaultStyleColor) const
{
    if (blackAndWhite_) return monochromeInk();
    return documentColor(format, kPropTextColor, defaultStyleColor);
}

core::Color FormatColors::backColor(const CellFormat* format, int32_t defaultStyleColor) const
{
    // Backgrounds take the platform's background colour rather than the ink, so that text and
    // lines stay visible on them.
    if (blackAndWhite_) return styleColor(core::kStyleColorBack);
    return documentColor(format, kPropBackColor, defaultStyleColor);
}

core::Color FormatColors::borderColor(const CellFormat* format, int32_t defaultStyleColor) const
{
    if (blackAndWhite_) return monochromeInk();
    return documentColor(format, kPropBorderColor, defaultStyleColor);
}

core::Color FormatColors::patternColor(const CellFormat* format) const
{
    if (blackAndWhite_) return monochromeInk();
    return documentColor(format, kPropPatternColor, core::kStyleColorText);
}

}  // namespace tabra::html
