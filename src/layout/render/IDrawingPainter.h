#pragma once
// The drawing renderer's painting interface: one drawing as a raster picture or onto a graphics
// context, its bounds, and the tiles of fill patterns.
#include <cstdint>
#include <string>

#include "core/Color.h"
#include "core/Com.h"
#include "core/Geometry.h"
#include "core/Picture.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra {

class DrawingItem;

struct IDrawingPainter : IUnknown {
    static constexpr GUID iid = core::guid("{114F84D7-2552-4FAA-954E-C58A131668B7}");

    // The drawing as a complete SVG document appended to svg.
    virtual void renderDrawing(std::u16string& svg, DrawingItem& drawing, const core::Rect& rect, bool outline,
                               const core::Rect& natural, bool xmlDeclaration, bool displayBlock, core::Rect* bounds,
                               bool rightToLeft) = 0;
    // The drawing in rect (natural: its own size) as a PNG picture; bounds receives the area the
    // picture covers. option is handed to what draws embedded content.
    virtual void renderDrawingToPicture(core::Y4Picture& out, DrawingItem& drawing, const core::Rect& rect,
                                        bool outline, const core::Rect& natural, core::Rect* bounds,
                                        uint8_t option) = 0;
    // An 8 x 8 PNG picture of the fill pattern in the two colours.
    virtual void renderPatternTile(core::Y4Picture& out, uint32_t pattern, const core::Color& patternColor,
                                   const core::Color& backColor) = 0;
    // The rectangle the drawing covers when painted in rect, its line included.
    virtual core::Rect getDrawingBounds(DrawingItem& drawing, const core::Rect& rect) = 0;
    // Paints the drawing's fill; true when its format asks for none.
    virtual bool fillDrawing(DrawingItem& drawing, IGraphicsContext& context, const core::Rect& rect) = 0;
    // Strokes the drawing's line.
    virtual void drawOutline(IGraphicsContext& context, DrawingItem& drawing, const core::Rect& rect) = 0;

protected:
    ~IDrawingPainter() = default;
};

}  // namespace tabra
