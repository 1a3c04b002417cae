// The measuring graphics context: a context without a surface that resolves fonts and measures
// text with the installed faces.
#include <algorithm>
#include <limits>

#include "FormattedTextLayout.h"
#include "GraphicsObjects.h"
#include "TextMeasure.h"
#include "core/Exception.h"
#include "core/Narrow.h"
#include "core/Settings.h"
#include "core/String.h"

namespace core::detail {

namespace {

constexpr int32_t kDefaultResolution = 96;
constexpr int32_t kDefaultPercent = 100;

// Zero and negative values count as not given.
int32_t orDefault(int32_t value, int32_t fallback) { return value > 0 ? value : fallback; }

int32_t clampedSum(int32_t a, int32_t b)
{
    // Added in 64 bits, so the sum cannot overflow before it is clamped: 2147483000 + 1000 gives
    // 2147483647.
    int64_t sum = int64_t(a) + b;
    return core::saturate<int32_t>(sum);
}

// Turns a possibly partial font into a complete one with its height in pixels. The size comes from
// pointSize if that is positive, else from the font's own size, else from the height of the log
// font.
Y4LogFont resolveFont(const Font& font, int32_t resolution, int32_t scalePercent, double pointSize)
{
    Font absolute;  // the default font, overlaid with what the font sets
    Font::copyAttributes(absolute, font, font.presentAttributes());
    Y4LogFont logFont = absolute.logFont();
    if (logFont.faceName().empty()) logFont.setFaceName(settings().defaultFontFace());
    double points =
        pointSize > 0 ? pointSize : points_of_height(absolute.size() != 0 ? absolute.size() : logFont.height);
    // The caller's scale and the font's scale multiply: 150 and 200 percent give 300. The product
    // is taken in 64 bits, since two large scales overflow 32.
    int64_t percent = int64_t(orDefault(scalePercent, kDefaultPercent)) * orDefault(absolute.scale(), kDefaultPercent) /
                      kDefaultPercent;
    // Even after the division the result may exceed 32 bits, so it is capped before the cast
    // below.
    percent = std::min<int64_t>(percent, std::numeric_limits<int32_t>::max());
    logFont.height =
        -pixels_of_points(points, orDefault(resolution, kDefaultResolution), static_cast<int32_t>(percent));
    // The height has just been recomputed, so a width kept from the font would no longer match it.
    logFont.width = 0;
    return logFont;
}

// Each measurement depends only on its arguments and the installed faces; no font or resolution is
// remembered between calls. Style sources, style entries and the flag are accepted for the
// interface but have no effect on the result.
class MeasuringGraphicsContext : public ObjectRoot, public IGraphicsContext {
public:
    void* findInterface(const IID& iid) noexcept override { return findIn<IGraphicsContext>(this, iid); }

    void resolveLogFont(const Font& font, Y4LogFont& out, int32_t resolution, IUnknown* /*styleSource*/,
                        const CompositeID& /*styleEntry*/, int32_t scalePercent, double pointSize,
                        bool /*flag*/) override
    {
        out = resolveFont(font, resolution, scalePercent, pointSize);
    }

    void getFontMetrics(const Y4LogFont& font, FontMetrics& out) override { out = measure_font_metrics(font); }

    void measureTextExtent(const char16_t* text, int32_t count, int32_t x, int32_t y, const Y4LogFont& font,
                           bool kerning, Rect& out) override
    {
        // Null text is an error only with a positive count. With a count of zero or below it
        // measures as empty text, which still gets the height of a line.
        if (!text && count > 0)
            throw IllegalArgumentException(u"text", u"graphics", u"measureTextExtent",
                                           u"no characters given for a count of " + string_ito(count));
        std::u16string_view characters;
        // A negative count means that the text ends at its null character. Otherwise exactly count
        // characters are read, so the caller must supply at least that many.
        if (text) characters = count < 0 ? std::u16string_view(text) : std::u16string_view(text, size_t(count));
        int32_t width = measure_text_width(characters, font, kerning);
        int32_t height = measure_font_metrics(font).height;
        out = {x, y, clampedSum(x, width), clampedSum(y, height)};
    }

    void setCompanionObject(IUnknown* companion) override { companion_ = companion; }

    void measureFormattedText(Size& out, std::u16string_view markup, const Y4LogFont& font, int32_t resolution,
                              int32_t width, IUnknown* /*styleSource*/, const FormattedTextOptions& options,
                              int32_t zoomPercent) override
    {
        out = measure_formatted_text(markup, font, resolution, width, options, zoomPercent);
    }

private:
    // Only stored here: no measuring method reads it.
    ComPtr<IUnknown> companion_;
};

}  // namespace

ComPtr<IGraphicsContext> create_measuring_context()
{
    ComPtr<IGraphicsContext> context;
    HRESULT hr = create_plain<MeasuringGraphicsContext>(IGraphicsContext::iid, context.putVoid());
    if (failed(hr)) throw Exception(u"cannot create a measuring graphics context");
    return context;
}

}  // namespace core::detail
