#pragma once
// The measuring context's interfaces: measuring and laying out text in device units
// (IMeasureContext) and binding a context to a style object and a resolution
// (IMeasureContextInit). Every measuring context of the component is an ImportMeasureContext
// (model/measure/ImportMeasureContext.h).
#include <cstdint>
#include <string_view>

#include "core/Com.h"
#include "core/Font.h"
#include "core/Geometry.h"
#include "core/Graphics.h"

namespace tabra {

struct ZoomScale;

// Dots per inch, horizontally and vertically.
struct DeviceResolution {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const DeviceResolution&, const DeviceResolution&) = default;
};

struct IMeasureContext : IUnknown {
    static constexpr GUID iid = core::guid("{7558B221-F711-4252-9062-E1FFE40AF5EE}");

    // The zoom and resolution record itself. Callers may change its zoom and effective scale in
    // place and restore them afterwards; such changes leave the font cache as it is.
    virtual ZoomScale& getZoomScale() = 0;
    // The flag given to initialize (true before the first one).
    virtual bool getInitFlag() const = 0;
    // Each of the three setters empties the font cache, also when the value does not change, and
    // recomputes the effective scale.
    virtual void setZoom(int32_t percent) = 0;
    virtual int32_t getZoom() const = 0;
    virtual void setScale(int32_t percent) = 0;
    virtual int32_t getScale() const = 0;
    virtual int32_t getEffectiveScale() const = 0;
    virtual void setEnlargedScale(bool enlarged) = 0;

    // The measuring operations below need a successful initialize; before it they raise
    // core::Exception.

    // MulDiv(m0 - m1, 4, 3) of the font's metrics: the height of a line, device units.
    virtual int32_t getFontHeight(const core::Font& font) = 0;
    // m2 of the font's metrics: its average character width.
    virtual int32_t getFontWidthMetric(const core::Font& font) = 0;
    // The font's metrics (m0 to m5) as the font cache holds them, device units.
    virtual core::FontMetrics getFontMetrics(const core::Font& font) = 0;
    // The rectangle text covers laid out in box (model/measure/TextLayout.h): alignment kAlignLeft,
    // kAlignRight, kAlignCenter or kAlignJustify, angle in tenths of a degree, indent in
    // characters.
    virtual core::Rect layoutText(std::u16string_view text, const core::Rect& box, const core::Font& font,
                                  int32_t alignment, int32_t angle, bool noWrap, int32_t indent) = 0;
    // (0, 0, width, height) of formatted-string markup in the font, wrapped in width device
    // units at the font resolution.
    virtual core::Rect measureFormattedText(std::u16string_view text, const core::Font& font, int32_t width) = 0;
    // The resolution fonts are resolved at: 96 x 96 after initialize, 0 x 0 before.
    virtual const DeviceResolution& getFontResolution() const = 0;
    virtual void clearFontCache() = 0;
    // Whether the context lays out for output (printing, export) rather than for a scrolled
    // screen view, whose owner clears it; true at first.
    virtual bool isPlainLayout() const = 0;
    virtual void setPlainLayout(bool plain) = 0;

protected:
    ~IMeasureContext() = default;
};

struct IMeasureContextInit : IUnknown {
    static constexpr GUID iid = core::guid("{736207E6-784F-405B-B507-AA0F6D50828E}");

    // Binds the context to styleSource (the document's style design or a measure source) and to
    // resolution, makes a new measuring graphics context and measures the default font at 100 %
    // (charWidth and fontHeight of the record). False when the platform gives no measuring
    // graphics context; the context is then not usable, as it is when measuring the default font
    // raises. May be called again: each call replaces the style source, the graphics context and
    // the companion, and empties the font cache.
    virtual bool initialize(IUnknown* styleSource, const DeviceResolution& resolution, bool flag) = 0;

protected:
    ~IMeasureContextInit() = default;
};

}  // namespace tabra
