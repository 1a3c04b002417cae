#pragma once
// The SVG extension of a graphics context: a context that writes what is drawn into it as an SVG
// 1.1 document instead of painting. The class lives with the HTML export; whatever draws (the
// drawing renderer above all) makes it by class identifier and reaches it through this interface
// and IGraphicsContext, which the same object answers.
#include <cstdint>
#include <string>

#include "core/Com.h"
#include "core/Geometry.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra {

inline constexpr GUID kSvgGraphicsContextClassId = core::guid("{0AEB444F-30C9-48E9-9AA6-C4F4065B923A}");

// Kinds of animateTransform.
enum SvgTransformAnimation : int32_t { kAnimateTranslate = 0, kAnimateScale = 1, kAnimateSkew = 2 };
// Modes of clipAnimated: a clip growing downwards or rightwards.
enum SvgClipAnimation : int32_t { kClipGrowsDown = 0, kClipGrowsRight = 1 };

struct ISVGGraphicsContext : IUnknown {
    static constexpr GUID iid = core::guid("{F7063545-237B-464B-ADBE-4A6AFAE41231}");

    // Binds the reference context (it measures, resolves fonts and makes pictures; the context
    // keeps a reference on it until it is destroyed), the id text that every class name and id of
    // this document carries, the drawing's rectangle and the right-to-left flag.
    virtual void init(IGraphicsContext* reference, const std::u16string& idText, const core::Rect& rect,
                      bool mirrored) = 0;
    // Closes the open clip groups and wraps definitions, style sheet and body into the document,
    // which replaces the body and is returned.
    virtual std::u16string finishDocument(bool xmlDeclaration, bool displayBlock) = 0;
    // A new id "R<id text>_<n>" and its reference "url(#...)", each in quotation marks when quoted.
    virtual void writeReferenceIds(std::u16string& id, std::u16string& reference, bool quoted) = 0;
    virtual void beginGroup(const std::u16string& attributes) = 0;
    // A group clipped to the rectangle; the caller closes it with endGroup.
    virtual void clipToRect(const core::Rect& rect, const std::u16string& attributes) = 0;
    // A group drawn in grey; the caller closes it with endGroup.
    virtual void beginGrayScale() = 0;
    virtual void endGroup() = 0;
    // Markup appended to the body as it is: the caller answers for it being well formed.
    virtual void writeRaw(const std::u16string& text) = 0;
    // "r,g,b" of the colour (0xAARRGGBB).
    virtual std::u16string colorText(uint32_t color) = 0;
    // On (the start): pens and brushes become shared style classes; off: inline attributes.
    virtual void setStyleClassMode(bool on) = 0;
    virtual bool getStyleClassMode() = 0;
    // Animation elements (times in seconds) for the element written last.
    virtual void hideElement(double begin, double duration) = 0;
    virtual void fadeElement(double begin, double duration) = 0;
    virtual void animateTransform(int32_t kind, double fromX, double fromY, double toX, double toY, double begin,
                                  double duration, bool freeze) = 0;
    // A clip path that grows over the rectangle; answers its quoted reference for a clip-path.
    virtual std::u16string clipAnimated(const core::Rect& rect, int32_t mode, double begin, double duration) = 0;
    // Raw shapes with the caller's attributes.
    virtual void writeRect(const core::Rect& rect, const std::u16string& attributes) = 0;
    virtual void writePolygon(const core::Point* points, int32_t count, const std::u16string& attributes) = 0;
    virtual void writePiePath(const core::Rect& rect, double start, double sweep, const std::u16string& attributes) = 0;

protected:
    ~ISVGGraphicsContext() = default;
};

}  // namespace tabra
