#pragma once
// The measuring context: binds a platform graphics context used only for measuring to a style
// object, keeps the zoom and resolution record on which all unit conversions rest, caches
// resolved fonts and lays text out. A context serves one thread at a time. The concrete class is
// ImportMeasureContext (model/measure/ImportMeasureContext.h).
#include <cstdint>
#include <string_view>

#include "core/Com.h"
#include "core/Font.h"
#include "core/Graphics.h"
#include "model/common/RefCounted.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/MeasureFontCache.h"
#include "model/measure/ZoomScale.h"

namespace tabra {

// The graphics companion object handed to the measuring graphics context.
inline constexpr GUID kMeasureCompanionClassId = core::guid("{6B312AE8-D2B3-4F7E-AC37-0EA0F9E4B529}");
inline constexpr GUID kMeasureCompanionIid = core::guid("{F5CAC267-6EDC-4763-8051-64D01778E5B7}");

// Fonts are resolved at this resolution, scaled to the context's.
inline constexpr int32_t kFontResolutionDpi = 96;
// The character width and height of the device-independent mode, quarter points.
inline constexpr int32_t kFixedCharWidth = 21;
inline constexpr int32_t kFixedCharHeight = 44;

// A new companion object of the current process (answering kMeasureCompanionIid); null without a
// process or when the class is not registered.
core::ComPtr<IUnknown> createMeasureCompanion();

class MeasureContext : public core::ObjectRoot, public IMeasureContext, public IMeasureContextInit {
public:
    ZoomScale& getZoomScale() override { return zoomScale_; }
    bool getInitFlag() const override { return initFlag_; }
    void setZoom(int32_t percent) override;
    int32_t getZoom() const override { return zoomScale_.zoom; }
    void setScale(int32_t percent) override;
    int32_t getScale() const override { return zoomScale_.scale; }
    int32_t getEffectiveScale() const override { return zoomScale_.effectiveScale; }
    void setEnlargedScale(bool enlarged) override;
    int32_t getFontHeight(const core::Font& font) override;
    int32_t getFontWidthMetric(const core::Font& font) override;
    core::FontMetrics getFontMetrics(const core::Font& font) override { return cachedFont(font)->metrics(); }
    core::Rect layoutText(std::u16string_view text, const core::Rect& box, const core::Font& font, int32_t alignment,
                          int32_t angle, bool noWrap, int32_t indent) override;
    core::Rect measureFormattedText(std::u16string_view text, const core::Font& font, int32_t width) override;
    const DeviceResolution& getFontResolution() const override { return fontResolution_; }
    void clearFontCache() override { fontCache_.clear(); }
    bool isPlainLayout() const override { return plainLayout_; }
    void setPlainLayout(bool plain) override { plainLayout_ = plain; }

    bool initialize(IUnknown* styleSource, const DeviceResolution& resolution, bool flag) override;

    // The cache entry of the font, resolved and measured when missing.
    RefPtr<MeasureFontEntry> cachedFont(const core::Font& font);
    // The log font of the font's entry; valid while the entry stays in the cache.
    const core::Y4LogFont& cachedLogFont(const core::Font& font);
    // Whether initialize has bound a graphics context.
    bool isInitialized() const noexcept { return graphics_ != nullptr; }

private:
    // The graphics context, or core::Exception naming the operation before initialize.
    core::IGraphicsContext& graphics(const char16_t* operation) const;

    ZoomScale zoomScale_;
    core::ComPtr<IUnknown> styleSource_;
    core::ComPtr<core::IGraphicsContext> graphics_;
    MeasureFontCache fontCache_;
    DeviceResolution fontResolution_;
    bool initFlag_ = true;
    bool plainLayout_ = true;
    core::ComPtr<IUnknown> companion_;
};

}  // namespace tabra
