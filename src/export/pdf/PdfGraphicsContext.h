#pragma once
// The PDF graphics context: pictures and charts draw through IGraphicsContext, and the context
// writes what they draw as content-stream operators into the page the page painter paints, or, for
// a nested context, into a content record of its own that its parent draws as a transparency group
// or a tiling pattern. Fonts and text metrics go to the reference context; texts, gradients,
// images, groups and patterns are named and kept by the page painter.
//
// A context is made, attached (to a page or as nested), drawn into and finished once: finishing
// closes its clips and moves its content to where it belongs.
#include <cstdint>

#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Graphics.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra {

class PDFPagePainter;
struct PDFPageResources;

namespace pdf {

// Clips nest at most this deep in one context.
inline constexpr int32_t kMaxGraphicsClips = 256;
// A sized nested context is at most this many points wide and high.
inline constexpr int32_t kMaxSubContextSize = 14400;

// The PDF side of a PDF graphics context, on the same object as its IGraphicsContext.
struct IPdfGraphicsContext : IUnknown {
    static constexpr GUID iid = core::guid("{5F6D7FC2-0F3D-4DBC-BBD1-697FC6128FD1}");

    // A nested context of width x height points whose world transform maps its points (y growing
    // upwards) to page device units, so that its paths are drawn in its own points
    // (core::IllegalArgumentException for a size outside 1 to kMaxSubContextSize).
    virtual core::ComPtr<IGraphicsContext> createSubContextSized(int32_t width, int32_t height) = 0;
    // The size createSubContextSized gave; (0, 0) for a context that is not sized.
    virtual core::Size getSize() = 0;
    virtual bool isSized() = 0;
    // From page device units to the points of the content stream the context writes into; the
    // identity for a nested context.
    virtual GraphicsTransform getBaseTransform() = 0;
    // A nested context whose box is this context's size or the page's box.
    virtual core::ComPtr<IPdfGraphicsContext> createSubContext() = 0;
    // Draws a nested context of this one as a transparency group at an opacity from 0 to 1 and
    // finishes it. A context that is not nested under the same page painter draws nothing.
    virtual void drawSubContextWithOpacity(IPdfGraphicsContext& context, float opacity) = 0;
    // Fills or strokes the path, placed by transform and the world transform, with the drawing of
    // a nested context as a tiling pattern, and finishes that context. A context that is not a
    // nested PDF graphics context of the same page painter is ignored.
    virtual void fillWithSubContext(IGraphicsContext& context, IGraphicsPath& path,
                                    const GraphicsTransform& transform) = 0;
    virtual void strokeWithSubContext(IGraphicsContext& context, IGraphicsPath& path,
                                      const GraphicsTransform& transform, const GraphicsPen& pen) = 0;
    // kDeviceUnitsPerPoint: device units in one point.
    virtual double unitsPerPoint() = 0;

    // The page painter's side: draw into the painter's current page; or into a content record of
    // the context's own, drawn later by its parent.
    virtual void attachToPage(PDFPagePainter& painter) = 0;
    virtual void attachAsNested(PDFPagePainter& painter) = 0;
    // Closes the clips and the context's own bracket and appends the content, then the texts drawn
    // through the context, to the content it belongs to. False for a context never attached; a
    // second call does nothing and answers false.
    virtual bool finishInto() = 0;

protected:
    ~IPdfGraphicsContext() = default;
};

// A new context over the reference context (core::IllegalArgumentException when none is given).
core::ComPtr<IPdfGraphicsContext> createPdfGraphicsContext(core::ComPtr<core::IGraphicsContext> reference);

}  // namespace pdf
}  // namespace tabra
