/*
 * Reduces a markup string to a single run: the parser splits the markup into elements, and the
 * first one supplies the colours, the font and the text. Later elements are ignored, so markup of
 * mixed style has to be cut into pieces before it comes here. Colours may need the platform
 * environment and the style design, while the font is built from the style alone.
 */
#include "model/format/FormattedTextRun.h"

#include <vector>

#include "core/Environment.h"
#include "core/FormattedString.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

uint32_t resolvedColor(const core::FmtColor& color, uint32_t unset, IUnknown* styleDesign)
{
    if (color.kind == core::FmtColor::kNone) return unset;
    core::Color resolved(static_cast<core::Color::ColorKind>(color.kind), core::CompositeID(static_cast<int32_t>(color.value)));
    // Without an environment a style colour stays unresolved, and the RGB test below then yields
    // the unset colour.
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleColor(resolved, styleDesign, core::kInvalidY4StyleEntryId);
    return resolved.isRgb() ? resolved.rgb() : unset;
}

// A relative font with the attributes the style sets; sizes in points (pixels when negative)
// become the log font's tenths of a point.
core::Font fontOf(const core::FmtStyle& style)
{
    core::Font font;
    font.setKind(core::kRelativeFont);
    // The mask tells an attribute set to off from one left alone: bold given as false writes the
    // normal weight and its bit, bold not given leaves both untouched.
    uint32_t mask = 0;
    core::Y4LogFont& logFont = font.logFont();
    if (style.faceName) {
        font.setFaceName(*style.faceName);
        mask |= core::kFontFaceName;
    }
    if (style.size) {
        // 12 points become 120; -16 pixels stay -16, and 0 stays 0.
        const int32_t height = *style.size > 0 ? *style.size * 10 : *style.size;
        logFont.height = height;
        font.setSize(height);
        mask |= core::kFontHeight;
    }
    if (style.bold) {
        logFont.weight = *style.bold ? core::kBoldFontWeight : core::kNormalFontWeight;
        mask |= core::kFontWeight;
    }
    if (style.italic) {
        logFont.italic = *style.italic ? 1 : 0;
        mask |= core::kFontItalic;
    }
    if (style.underline) {
        logFont.underline = *style.underline ? 1 : 0;
        mask |= core::kFontUnderline;
    }
    if (style.strikeout) {
        logFont.strikeOut = *style.strikeout ? 1 : 0;
        mask |= core::kFontStrikeOut;
    }
    font.setAttributeMask(mask);
    return font;
}

}  // namespace

void FormattedTextRun::assignFromMarkup(FormattedTextRun& run, std::u16string_view markup, IUnknown* styleDesign,
                                        core::IPictureContext* pictureContext)
{
    const std::vector<core::FmtElement> elements = core::create_fmt_string(markup, core::kFmtMarkup);
    // front() relies on the parser returning at least one element, whatever the markup.
    const core::FmtElement& first = elements.front();
    run.textColor = resolvedColor(first.style.textColor, kUnsetTextColor, styleDesign);
    run.backColor = resolvedColor(first.style.backColor, kUnsetBackColor, styleDesign);
    run.pictureRun = 0;
    run.font = fontOf(first.style);
    run.styleDesign = core::ComPtr<IUnknown>(styleDesign);
    run.pictureContext = core::ComPtr<core::IPictureContext>(pictureContext);
    // A first element of another kind still gives its font and colours, but no text.
    run.text = first.kind == core::FmtElement::Text ? first.text : std::u16string();
}

}  // namespace tabra
