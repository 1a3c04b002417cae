#pragma once
// The drawing renderer: one drawing of a document (line, rectangle, ellipse, text, comment,
// picture or group) painted through a graphics context, as a raster picture for exporters, and
// the tiles of fill patterns. Made by the process (kDrawingRendererClassId); setTarget comes
// before any painting. Used by one exporter on one thread.
#include <cstdint>

#include "core/Com.h"
#include "layout/render/DrawingStyle.h"
#include "layout/render/IDrawingPainter.h"
#include "layout/render/IDrawingRenderer.h"
#include "layout/render/WrappedText.h"
#include "model/drawing/GroupMemberPlace.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

class CellFormat;

// Compatibility versions the renderer's rules change at.
inline constexpr int32_t kInsideStrokeVersion = 80310;        // above: strokes kept inside, bounds with the line
inline constexpr int32_t kBoundsSizedPictureVersion = 80311;  // from: pictures sized by the bounds
inline constexpr int32_t kGreyPictureVersion = 80312;         // from: black-and-white pictures turned grey

// Lines are drawn at most this wide, in device units; wider ones (a huge width in a pool) are
// drawn at this width.
inline constexpr int32_t kMaxDeviceLineWidth = 1 << 16;

class DrawingRenderer : public core::ObjectRoot, public IDrawingRenderer, public IDrawingPainter {
public:
    static constexpr GUID kClassId = kDrawingRendererClassId;
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    void* findInterface(const IID& iid) noexcept override;

    void setTarget(ITabraDocument* document, const ZoomScale* metrics, IMeasureContext* measure,
                   IUnknown* layouter) override;
    void layoutCellText(IGraphicsContext& context, std::u16string_view text, const CellFormat& format, int32_t row,
                        const core::Rect& rect, const core::Y4LogFont& font,
                        std::vector<std::u16string>* lines) override;
    void setHideIncompleteMarks(bool hide) override { hideIncompleteMarks_ = hide; }
    void setBlackAndWhite(bool blackAndWhite) override { blackAndWhite_ = blackAndWhite; }

    void renderDrawing(std::u16string& svg, DrawingItem& drawing, const core::Rect& rect, bool outline,
                       const core::Rect& natural, bool xmlDeclaration, bool displayBlock, core::Rect* bounds,
                       bool rightToLeft) override;
    void renderDrawingToPicture(core::Y4Picture& out, DrawingItem& drawing, const core::Rect& rect, bool outline,
                                const core::Rect& natural, core::Rect* bounds, uint8_t option) override;
    void renderPatternTile(core::Y4Picture& out, uint32_t pattern, const core::Color& patternColor,
                           const core::Color& backColor) override;
    core::Rect getDrawingBounds(DrawingItem& drawing, const core::Rect& rect) override;
    bool fillDrawing(DrawingItem& drawing, IGraphicsContext& context, const core::Rect& rect) override;
    void drawOutline(IGraphicsContext& context, DrawingItem& drawing, const core::Rect& rect) override;

    // The drawing painted onto any context: its fill, its content (text, picture, or a group's
    // members in their shares of rect) and, when asked, its outline. natural is the drawing's own
    // size, against which texts are zoomed.
    void drawDrawing(IGraphicsContext& context, DrawingItem& drawing, core::Rect rect, bool outline,
                     const core::Rect& natural);

private:
    ITabraDocument& document(const char16_t* operation) const;
    const ZoomScale& metrics(const char16_t* operation) const;
    const CellFormat& formatOf(DrawingItem& drawing);
    DrawingStyle styleOf(DrawingItem& drawing);
    int32_t deviceLineWidth(const DrawingStyle& style) const;
    float pixelScale() const;

    void drawContent(IGraphicsContext& context, DrawingItem& drawing, const core::Rect& rect, int32_t textZoom);
    void drawLegacyOutline(IGraphicsContext& context, DrawingItem& drawing, const core::Rect& rect, int32_t textZoom);
    void drawDrawingText(IGraphicsContext& context, DrawingItem& drawing, const core::Rect& rect);
    core::Y4LogFont textFontOf(IGraphicsContext& context, const CellFormat& format);
    core::Rect placedVertically(IGraphicsContext& context, std::u16string_view text, const core::Y4LogFont& font,
                                const core::Rect& rect, const WrappedTextParams& params, uint32_t vertical,
                                IGraphicsBrush& brush);
    // An object, control or embedded object whose object draws itself, drawn by the platform's
    // embedded-object service over the drawing's fill, with the outline when asked; false when
    // the drawing has no such object or there is no service.
    bool drawSelfRenderingObject(IGraphicsContext& context, DrawingItem& drawing, const core::Rect& rect, bool outline,
                                 bool displayBlock);

    core::ComPtr<ITabraDocument> document_;
    const ZoomScale* metrics_ = nullptr;
    IMeasureContext* measure_ = nullptr;
    bool hideIncompleteMarks_ = false;
    bool blackAndWhite_ = false;
};

}  // namespace tabra
