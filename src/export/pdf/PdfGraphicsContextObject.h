#pragma once
// The PDF graphics context object, shared by the files that build its operations: state and
// output (PdfGraphicsContext.cpp), shapes and paths (PdfGraphicsContextShapes.cpp), gradients,
// images and nested contexts (PdfGraphicsContextNested.cpp).
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Graphics.h"
#include "export/pdf/PdfGraphicsContext.h"
#include "export/pdf/PdfGraphicsContextStyle.h"
#include "export/pdf/PdfPagePainter.h"
#include "export/pdf/PdfPageRecord.h"
#include "layout/painter/IPaintTarget.h"
#include "layout/graphics/GraphicsArguments.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra::pdf {

// t applied first, then u.
GraphicsTransform thenTransform(const GraphicsTransform& t, const GraphicsTransform& u);
// sqrt(|m11 m22 - m21 m12|).
float transformScale(const GraphicsTransform& t);

// The PDF/A level that allows no transparency.
inline constexpr int32_t kOpaquePdfaLevel = 1;

class PdfGraphicsContext : public core::ObjectRoot, public IGraphicsContext, public IPdfGraphicsContext {
public:
    explicit PdfGraphicsContext(core::ComPtr<core::IGraphicsContext> reference);

    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IGraphicsContext, IPdfGraphicsContext>(this, iid);
    }

    // ---- Reference operations and what the PDF context keeps no surface for ------------------
    void getPictureInFormat(core::Y4Picture& out, int32_t format) override;
    void getPicture(core::Y4Picture& out) override;
    void resolveLogFont(const core::Font& font, core::Y4LogFont& out, int32_t resolution, IUnknown* styleSource,
                        const core::CompositeID& styleEntry, int32_t scalePercent, double pointSize, bool flag) override;
    void getFontMetrics(const core::Y4LogFont& font, core::FontMetrics& out) override;
    void setRenderMode(int32_t mode) override;
    void setBackgroundMode(int32_t mode) override;
    int32_t getBackgroundMode() override;
    uint8_t* beginPixelAccess(core::Size& size) override;
    void endPixelAccess() override;

    // ---- Shapes (device units, no world transform) ---------------------------------------------
    void drawLine(const GraphicsPen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void drawLinePoints(const GraphicsPen& pen, core::Point p1, core::Point p2) override;
    void drawPolyline(const GraphicsPen& pen, const core::Point* points, int32_t count) override;
    void drawRectangle(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height) override;
    void drawRectangleRect(const GraphicsPen& pen, const core::Rect& rect) override;
    void drawEllipse(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height) override;
    void drawEllipseRect(const GraphicsPen& pen, const core::Rect& rect) override;
    void drawArc(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height, double start,
                 double sweep) override;
    void drawArcRect(const GraphicsPen& pen, const core::Rect& rect, double start, double sweep) override;
    void drawPie(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height, double start,
                 double sweep) override;
    void drawPieRect(const GraphicsPen& pen, const core::Rect& rect, double start, double sweep) override;
    void drawPolygon(const GraphicsPen& pen, const core::Point* points, int32_t count) override;
    void fillEllipse(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height,
                     const GraphicsPen* pen) override;
    void fillEllipseRect(IGraphicsBrush& brush, const core::Rect& rect, const GraphicsPen* pen) override;
    void fillPie(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height, double start,
                 double sweep, const GraphicsPen* pen) override;
    void fillPieRect(IGraphicsBrush& brush, const core::Rect& rect, double start, double sweep,
                     const GraphicsPen* pen) override;
    void fillRectangle(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height,
                       const GraphicsPen* pen) override;
    void fillRectangleRect(IGraphicsBrush& brush, const core::Rect& rect, const GraphicsPen* pen) override;
    void fillPolygon(IGraphicsBrush& brush, const core::Point* points, int32_t count, int32_t fillMode,
                     const GraphicsPen* pen) override;

    // ---- Text ----------------------------------------------------------------------------------
    void drawTextInRect(const std::u16string& text, int32_t maxLength, const core::Rect& rect,
                        const core::Y4LogFont& font, IGraphicsBrush& brush, const GraphicsTextFormat& format) override;
    void drawText(const char16_t* text, int32_t length, int32_t x, int32_t y, const core::Y4LogFont& font,
                  IGraphicsBrush& brush, bool flag) override;
    void drawTextStringFlagged(const std::u16string& text, int32_t length, int32_t x, int32_t y,
                               const core::Y4LogFont& font, IGraphicsBrush& brush) override;
    void drawTextCStringAt(const char16_t* text, int32_t length, int32_t x, int32_t y, const core::Y4LogFont& font,
                           IGraphicsBrush& brush) override;
    int32_t measureTextInRect(const char16_t* text, int32_t count, const core::Y4LogFont& font,
                              const GraphicsTextFormat& format, core::Rect& rect) override;
    void measureTextExtent(const char16_t* text, int32_t count, int32_t x, int32_t y, const core::Y4LogFont& font,
                           bool kerning, core::Rect& out) override;

    // ---- Paths and clipping (world transform applies) -----------------------------------------
    core::ComPtr<IGraphicsPath> createPath() override;
    void drawPath(const GraphicsPen& pen, IGraphicsPath& path) override;
    void fillPath(IGraphicsBrush& brush, IGraphicsPath& path, const GraphicsPen* pen) override;
    void resetClip() override;
    void setClip(IGraphicsPath& path, int32_t combineMode) override;
    void setClipRect(const core::Rect& rect, int32_t combineMode) override;

    // ---- Images --------------------------------------------------------------------------------
    void drawImage(image::IPictureImage& image, core::Point position, core::Size size) override;
    void drawPicture(const core::Y4Picture& picture, int32_t mode, core::Point position, core::Size size,
                     float scale) override;

    // ---- Transforms, gradients and state -------------------------------------------------------
    void setTransform(const GraphicsTransform& transform) override;
    void multiplyTransform(const GraphicsTransform& transform) override;
    GraphicsTransform getTransform() override;
    void fillGradient(IGraphicsPath& path, const GradientDesc& gradient, const GraphicsTransform& transform) override;
    void strokeGradient(IGraphicsPath& path, const GradientDesc& gradient, const GraphicsTransform& transform,
                        const GraphicsPen& pen) override;
    void saveState() override;
    void restoreState() override;

    // ---- IPdfGraphicsContext -------------------------------------------------------------------
    core::ComPtr<IGraphicsContext> createSubContextSized(int32_t width, int32_t height) override;
    core::Size getSize() override;
    bool isSized() override;
    GraphicsTransform getBaseTransform() override;
    core::ComPtr<IPdfGraphicsContext> createSubContext() override;
    void drawSubContextWithOpacity(IPdfGraphicsContext& context, float opacity) override;
    void fillWithSubContext(IGraphicsContext& context, IGraphicsPath& path, const GraphicsTransform& transform) override;
    void strokeWithSubContext(IGraphicsContext& context, IGraphicsPath& path, const GraphicsTransform& transform,
                              const GraphicsPen& pen) override;
    double unitsPerPoint() override;
    void attachToPage(PDFPagePainter& painter) override;
    void attachAsNested(PDFPagePainter& painter) override;
    bool finishInto() override;

private:
    struct ClipEntry {
        uint64_t number = 0;
        std::string text;
    };
    struct SavedState {
        GraphicsTransform world;
        float worldScale = 1;
        uint64_t clipNumber = 0;
        std::vector<ClipEntry> clips;
    };

    // The record the context's content goes to: the painter's current page, or its own.
    PDFPageResources* targetRecord();
    // PDF/A-1 allows no transparency: translucent colours, gradients and groups are drawn opaque.
    bool transparencyAllowed();
    // The alpha namer of the target's record.
    AlphaNamer alphaNamer();
    PdfPaintStyle penStyle(const GraphicsPen& pen);
    PdfPaintStyle fillStyle(IGraphicsBrush& brush);
    // Page points of device coordinates, by the painter's transform of its current page.
    double pageX(double x);
    double pageY(double y);
    std::string point(double x, double y);
    // Appends to the content; a finished context writes nothing.
    void write(const std::string& text);
    // [0.12 0 0 -0.12 e f]: page device units to page points.
    GraphicsTransform deviceToPoints();

    void writePolyline(const core::Point* points, int32_t count, const PdfPaintStyle& style, bool closed, bool fill,
                       int32_t fillMode);
    void writeFilledRect(int32_t x, int32_t y, int32_t width, int32_t height, const PdfPaintStyle& style);
    void writeArc(int32_t x, int32_t y, int32_t width, int32_t height, double start, double sweep,
                  const PdfPaintStyle& style, bool pie, bool fill);
    std::string buildPath(IGraphicsPath& path);
    // A copy of the path placed by the transform.
    core::ComPtr<IGraphicsPath> placedPath(IGraphicsPath& path, const GraphicsTransform& transform);
    void paintPath(IGraphicsPath& path, const PdfPaintStyle& style, bool fill);
    // The painting operator of a path: " S " with a pen, else the fill by the path's fill mode.
    static std::string paintOperator(IGraphicsPath& path, bool stroke);

    void paintGradient(IGraphicsPath& path, const GradientDesc& gradient, const GraphicsTransform& transform,
                       const GraphicsPen* pen);
    void paintWithSubContext(IGraphicsContext& context, IGraphicsPath& path, const GraphicsTransform& transform,
                             const GraphicsPen* pen);
    // "/mask gs " of a soft mask of the opacity, registered for the record.
    std::string opacityState(PDFPageResources& record, float opacity);
    // The nested context of this context's painter behind context, or null.
    PdfGraphicsContext* nestedOfSamePainter(IUnknown& context);
    void placeImage(image::IPictureImage& image, core::Point position, core::Size size);
    core::ComPtr<IPdfGraphicsContext> makeNested();

    // Runs a page painter text call with its output kept in the captured text.
    template <class Call>
    void captureText(Call&& call);

    core::ComPtr<core::IGraphicsContext> reference_;
    core::ComPtr<PDFPagePainter> painter_;  // held: a context may outlive the painting of its page
    std::string content_ = " q q ";
    std::string captured_;
    bool nested_ = false;
    bool finished_ = false;
    PDFPageResources own_;
    GraphicsTransform world_;
    GraphicsTransform base_;
    float worldScale_ = 1;
    uint64_t clipNumber_ = 0;
    uint64_t lastClipNumber_ = 0;  // numbers are never given twice, also after resetClip
    std::vector<ClipEntry> clips_;
    std::deque<SavedState> states_;
    bool sized_ = false;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t backgroundMode_ = kBackgroundOpaque;
};

}  // namespace tabra::pdf
