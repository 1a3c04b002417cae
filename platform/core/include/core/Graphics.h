#pragma once
// The platform's graphics contexts and the factory that makes them. IGraphicsContext is the platform
// side of the component's graphics-context interface (tabra::IGraphicsContext): the same
// identifier, with the operations whose meaning the platform gives. Only the measuring operations
// are here so far; the factory makes the measuring context, a context without a surface that
// resolves fonts and measures text.
//
// Log fonts as the measuring operations read them: a negative height is the em height in device
// pixels (the form resolveLogFont gives), a positive height tenths of a point at 96 dots per inch,
// 0 the default 10 pt. Faces come from core/FontResolver.h; text is shaped with HarfBuzz, with
// advances rounded to whole pixels glyph by glyph as a raster device measures them.
#include <cstdint>
#include <string_view>

#include "core/Com.h"
#include "core/Font.h"
#include "core/Geometry.h"

namespace core {

inline constexpr GUID kGraphicsFactoryClassId = core::guid("{6D22CAD8-950A-4568-AB53-9B7EEE3B5D7E}");

// Fonts are measured at em heights from 1 to this many pixels; larger sizes are measured at it.
inline constexpr int32_t kMaxFontPixelSize = 1 << 18;

// The six metrics of a resolved font, in device pixels (m0 to m5 in that order). The text height of
// a line is MulDiv(height - internalLeading, 4, 3), that is 4/3 of the em height.
struct FontMetrics {
    int32_t height = 0;              // m0: ascent plus descent (the face's Windows ascent and descent)
    int32_t internalLeading = 0;     // m1: height minus the em height
    int32_t averageCharWidth = 0;    // m2: the classic weighted average of the lowercase letters and the space
    int32_t externalLeading = 0;     // m3: the line gap the face asks for beyond its height
    int32_t underlineOffset = 0;     // m4: distance of the underline below the baseline
    int32_t underlineThickness = 0;  // m5
    friend bool operator==(const FontMetrics&, const FontMetrics&) = default;
};

// How formatted text is laid out for measuring.
struct FormattedTextOptions {
    bool wrap = true;  // break lines at spaces to fit the width (a width of 0 or below never breaks)
};

struct IGraphicsContext : IUnknown {
    static constexpr GUID iid = core::guid("{FCE082B9-663C-4164-8411-38F7EBEB2F83}");

    // The log font that shows font at resolution (dots per inch; 0 or below: 96) and scalePercent
    // (0 or below: 100), with the font's own scale applied as well: the height becomes the negative
    // em height in pixels, rounded, from 1 to kMaxFontPixelSize; the width becomes 0. pointSize
    // above 0 replaces the font's size. A font that leaves attributes unset (non-zero kind) takes
    // them from the default font. The style source and the style entry are not read (this platform
    // keeps no style designs), nor is the last flag.
    virtual void resolveLogFont(const Font& font, Y4LogFont& out, int32_t resolution, IUnknown* styleSource,
                                const CompositeID& styleEntry, int32_t scalePercent, double pointSize, bool flag) = 0;

    // The metrics of the log font's face at its size.
    virtual void getFontMetrics(const Y4LogFont& font, FontMetrics& out) = 0;

    // The rectangle a line of count characters covers when drawn at (x, y): from (x, y) to
    // (x + width, y + FontMetrics::height). A negative count reads up to the first NUL. Characters
    // the face lacks are measured in a face that has them. kerning: whether kerning pairs apply.
    virtual void measureTextExtent(const char16_t* text, int32_t count, int32_t x, int32_t y, const Y4LogFont& font,
                                   bool kerning, Rect& out) = 0;

    // The object that goes with the context; kept (counted) until replaced or the context ends.
    virtual void setCompanionObject(IUnknown* companion) = 0;

    // The size of formatted-string markup (core/FormattedString.h) laid out in width pixels at
    // resolution dots per inch (0 or below: 96) and zoomPercent (0 or below: 100): lines end at line
    // feeds and, when wrapping, at the last space that fits (a word wider than the width is broken
    // between characters). The markup's faces and sizes replace those of font; "<fontsize N>" is in
    // points, or in pixels at 96 dots per inch when negative, and so is a negative height of font.
    // Width: the widest line; height: the sum of the lines' heights (FontMetrics::height of the
    // tallest font on each line). The style source is not read.
    virtual void measureFormattedText(Size& out, std::u16string_view markup, const Y4LogFont& font, int32_t resolution,
                                      int32_t width, IUnknown* styleSource, const FormattedTextOptions& options,
                                      int32_t zoomPercent) = 0;

protected:
    ~IGraphicsContext() = default;
};

struct IGraphicsFactory : IUnknown {
    static constexpr GUID iid = core::guid("{FD876888-3155-4C7B-A33D-5367376A8082}");

    // A new measuring context (no surface).
    virtual ComPtr<IGraphicsContext> createMeasuringContext() = 0;

protected:
    ~IGraphicsFactory() = default;
};

// A new graphics factory, the object the process makes for kGraphicsFactoryClassId.
ComPtr<IGraphicsFactory> create_graphics_factory();

}  // namespace core
