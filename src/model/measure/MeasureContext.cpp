/*
 * Measures fonts and text on a graphics context that initialize creates and binds along with the
 * style source and resolutions. Font queries and layoutText go through cachedFont, which resolves
 * a font at the current effective scale and keeps its log font and metrics, while
 * measureFormattedText resolves its font afresh at 100 %. Cached entries depend on the zoom
 * record, so each setter that changes the scale empties the cache. Measuring before initialize has
 * succeeded throws from graphics().
 */
#include "model/measure/MeasureContext.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/Exception.h"
#include "core/Geometry.h"
#include "core/Narrow.h"
#include "core/Process.h"
#include "model/format/FontMarkup.h"
#include "model/measure/TextLayout.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// The style entry under which formatted text is resolved.
constexpr core::CompositeID kFormattedTextStyleEntry{-31, core::kUUIDNull, true};
constexpr int32_t kFullScale = 100;

// The font the context's character width and font height are measured in.
core::Font defaultMeasureFont() { return core::Font(); }

}  // namespace

core::ComPtr<IUnknown> createMeasureCompanion()
{
    core::ComPtr<IUnknown> companion;
    if (core::ZOKA_Process* process = core::current_process())
        process->createObject(kMeasureCompanionClassId, kMeasureCompanionIid, companion.putVoid());
    return companion;
}

// The cache is keyed by font alone, not by scale, so entries resolved at the old zoom would still
// be found after the change and have to go.
void MeasureContext::setZoom(int32_t percent)
{
    clearFontCache();
    zoomScale_.zoom = percent;
    zoomScale_.updateEffectiveScale();
}

void MeasureContext::setScale(int32_t percent)
{
    clearFontCache();
    zoomScale_.scale = percent;
    zoomScale_.updateEffectiveScale();
}

void MeasureContext::setEnlargedScale(bool enlarged)
{
    clearFontCache();
    zoomScale_.enlarged = enlarged;
    zoomScale_.updateEffectiveScale();
}

core::IGraphicsContext& MeasureContext::graphics(const char16_t* operation) const
{
    if (!graphics_)
        throw core::Exception(u"measuring context: " + std::u16string(operation) +
                              u" before the context was initialized with a graphics context");
    return *graphics_;
}

// Returns false when no graphics context is created and throws when the default font cannot be
// measured; isInitialized() is false after either. A repeated call replaces the earlier binding.
bool MeasureContext::initialize(IUnknown* styleSource, const DeviceResolution& resolution, bool flag)
{
    initFlag_ = flag;
    styleSource_ = styleSource;
    fontCache_.clear();  // entries belong to the graphics context and resolution being replaced
    graphics_.reset();
    graphics_ = createMeasureGraphics();
    if (!graphics_) return false;
    // Saved because the default font is measured below at 100 %; the normal and the failing path
    // both put it back, so a zoom set earlier survives.
    const int32_t effectiveScale = zoomScale_.effectiveScale;
    try {
        companion_ = createMeasureCompanion();
        graphics_->setCompanionObject(companion_.get());
        fontResolution_ = {kFontResolutionDpi, kFontResolutionDpi};
        // cachedFont scales by the vertical resolution and divides by the font resolution, so both
        // must be set before the default font is measured.
        zoomScale_.horizontalResolution = resolution.x;
        zoomScale_.verticalResolution = resolution.y;
        zoomScale_.charWidth = 0;
        zoomScale_.fontHeight = 0;
        zoomScale_.fixedCharWidth = kFixedCharWidth;
        zoomScale_.fixedCharHeight = kFixedCharHeight;
        // The default font is measured at 100 %: the conversions scale charWidth by the effective
        // scale themselves.
        zoomScale_.effectiveScale = kFullScale;
        const core::Font font = defaultMeasureFont();
        const int32_t height = getFontHeight(font);
        core::Rect extent;
        graphics_->measureTextExtent(u"X", 1, 0, 0, cachedLogFont(font), true, extent);
        zoomScale_.charWidth = extent.right - extent.left;
        zoomScale_.fontHeight = height;
    } catch (...) {
        // A context whose default font cannot be measured stays unbound, as without graphics.
        zoomScale_.effectiveScale = effectiveScale;
        // The default font may already have an entry when a later step throws, and that entry
        // belongs to the graphics context dropped next.
        fontCache_.clear();
        graphics_.reset();
        throw;
    }
    zoomScale_.effectiveScale = effectiveScale;
    // A context zoomed before it was initialized drops the entry made at 100 %.
    if (effectiveScale != kFullScale) fontCache_.clear();
    return true;
}

RefPtr<MeasureFontEntry> MeasureContext::cachedFont(const core::Font& font)
{
    core::IGraphicsContext& context = graphics(u"resolving a font");
    if (RefPtr<MeasureFontEntry> found = fontCache_.find(font)) return found;
    // Fonts are resolved at 96 dpi, so the percentage also carries the ratio of the resolutions:
    // 120 dpi at 75 % gives 120 * 75 / 96 = 93, truncated. The product is formed in 64 bits to
    // keep it from overflowing.
    const int64_t factor = int64_t{zoomScale_.verticalResolution} * zoomScale_.effectiveScale / fontResolution_.y;
    // At least 1 %: the graphics context reads a scale of 0 or below as full size, while a tiny
    // zoom or resolution (or a zoom of 0) asks for the smallest font.
    const int32_t scalePercent =
        static_cast<int32_t>(std::clamp<int64_t>(factor, 1, std::numeric_limits<int32_t>::max()));
    const double points = font.size() / 10;  // whole points: the size word is in tenths
    core::Y4LogFont logFont;
    context.resolveLogFont(font, logFont, kFontResolutionDpi, styleSource_.get(), core::kInvalidY4StyleEntryId,
                           scalePercent, points, false);
    FontMetrics metrics;
    context.getFontMetrics(logFont, metrics);
    RefPtr<MeasureFontEntry> entry = makeRef<MeasureFontEntry>(font, logFont, metrics);
    // Inserted only once resolving and measuring have both gone through, so an exception leaves no
    // partial entry behind.
    fontCache_.insert(entry);
    return entry;
}

// The pointer from cachedFont is gone when this returns; the cache's own reference keeps the log
// font alive, so the result must not be held across a change of zoom or scale.
const core::Y4LogFont& MeasureContext::cachedLogFont(const core::Font& font) { return cachedFont(font)->logFont(); }

int32_t MeasureContext::getFontHeight(const core::Font& font)
{
    const FontMetrics& m = cachedFont(font)->metrics();
    // With a height of 20 and an internal leading of 2 this gives 18 * 4 / 3 = 24.
    return core::MulDiv(m.height - m.internalLeading, 4, 3);
}

int32_t MeasureContext::getFontWidthMetric(const core::Font& font) { return cachedFont(font)->metrics().averageCharWidth; }

core::Rect MeasureContext::layoutText(std::u16string_view text, const core::Rect& box, const core::Font& font,
                                      int32_t alignment, int32_t angle, bool noWrap, int32_t indent)
{
    core::IGraphicsContext& context = graphics(u"laying out text");
    // Holding the entry keeps logFont, which the measurer captures by reference, valid for the
    // whole layout.
    const RefPtr<MeasureFontEntry> entry = cachedFont(font);
    const core::Y4LogFont& logFont = entry->logFont();
    const RunMeasurer measure = [&context, &logFont](std::u16string_view run) {
        core::Rect extent;
        context.measureTextExtent(run.data(), core::narrow<int32_t>(run.size()), 0, 0, logFont, true, extent);
        return TextExtent{extent.width(), extent.height()};
    };
    const TextLayoutParams params{box, alignment, angle, noWrap, indent};
    return layoutTextInBox(text, params, entry->metrics(), zoomScale_.charWidth, measure);
}

core::Rect MeasureContext::measureFormattedText(std::u16string_view text, const core::Font& font, int32_t width)
{
    core::IGraphicsContext& context = graphics(u"measuring formatted text");
    core::Y4LogFont logFont;
    // Resolved at 100 % and outside the cache, so the size returned does not follow the context's
    // zoom.
    context.resolveLogFont(font, logFont, fontResolution_.x, styleSource_.get(), kFormattedTextStyleEntry, kFullScale, 0,
                           false);
    std::u16string markup(text);
    wrapTextInFontMarkup(markup, logFont);
    core::Size size;
    context.measureFormattedText(size, markup, logFont, fontResolution_.x, width, styleSource_.get(),
                                 core::FormattedTextOptions{}, kFullScale);
    return {0, 0, size.cx, size.cy};
}

}  // namespace tabra
