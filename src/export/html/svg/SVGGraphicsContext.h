#pragma once
// The SVG graphics context: a graphics context that writes what is drawn into it as an SVG 1.1
// document. Shapes, texts, pictures, clips and gradients become elements of its body; clip paths,
// patterns, gradients and filters its definitions; pens and brushes shared style classes. Whatever
// it cannot do itself (measuring, fonts, pictures of what was drawn) it hands to its reference
// context. Made by the process under kSvgGraphicsContextClassId.
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "core/Com.h"
#include "export/html/svg/SvgStyleClasses.h"
#include "layout/graphics/ISVGGraphicsContext.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra {

class SVGGraphicsContext : public core::ObjectRoot, public IGraphicsContext, public ISVGGraphicsContext {
public:
    static constexpr GUID kClassId = kSvgGraphicsContextClassId;
    static HRESULT creator(IUnknown* outer, const IID& iid, void** out) noexcept;

    SVGGraphicsContext();
    void* findInterface(const IID& iid) noexcept override
    {
        return core::findIn<IGraphicsContext, ISVGGraphicsContext>(this, iid);
    }

    // ---- Handed to the reference context ------------------------------------------------------
    void getPictureInFormat(core::Y4Picture& out, int32_t format) override;
    void getPicture(core::Y4Picture& out) override;
    void resolveLogFont(const core::Font& font, core::Y4LogFont& out, int32_t resolution, IUnknown* styleSource,
                        const core::CompositeID& styleEntry, int32_t scalePercent, double pointSize, bool flag) override;
    void getFontMetrics(const core::Y4LogFont& font, core::FontMetrics& out) override;
    void setRenderMode(int32_t mode) override;
    void setBackgroundMode(int32_t mode) override;
    int32_t getBackgroundMode() override;
    void measureTextExtent(const char16_t* text, int32_t count, int32_t x, int32_t y, const core::Y4LogFont& font,
                           bool kerning, core::Rect& out) override;

    // ---- Shapes -------------------------------------------------------------------------------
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
    void fillPie(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height, double start, double sweep,
                 const GraphicsPen* pen) override;
    void fillPieRect(IGraphicsBrush& brush, const core::Rect& rect, double start, double sweep,
                     const GraphicsPen* pen) override;
    void fillRectangle(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height,
                       const GraphicsPen* pen) override;
    void fillRectangleRect(IGraphicsBrush& brush, const core::Rect& rect, const GraphicsPen* pen) override;
    void fillPolygon(IGraphicsBrush& brush, const core::Point* points, int32_t count, int32_t fillMode,
                     const GraphicsPen* pen) override;

    // ---- Texts --------------------------------------------------------------------------------
    // A text cut to the rectangle stands in a group whose title holds the whole text.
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

    // ---- Paths and clips ----------------------------------------------------------------------
    core::ComPtr<IGraphicsPath> createPath() override;
    void drawPath(const GraphicsPen& pen, IGraphicsPath& path) override;
    void fillPath(IGraphicsBrush& brush, IGraphicsPath& path, const GraphicsPen* pen) override;
    // Clips are groups; they end with restoreState or the document, not here.
    void resetClip() override {}
    // A group clipped to the path (the combine mode is not read: groups always intersect).
    void setClip(IGraphicsPath& path, int32_t combineMode) override;
    void setClipRect(const core::Rect& rect, int32_t combineMode) override;

    // ---- Pictures and gradients ---------------------------------------------------------------
    void drawImage(image::IPictureImage& image, core::Point position, core::Size size) override;
    void drawPicture(const core::Y4Picture& picture, int32_t mode, core::Point position, core::Size size,
                     float scale) override;
    // Transforms are not kept: what draws into an SVG context draws in its own coordinates.
    void setTransform(const GraphicsTransform&) override {}
    void multiplyTransform(const GraphicsTransform&) override {}
    GraphicsTransform getTransform() override { return {}; }
    void fillGradient(IGraphicsPath& path, const GradientDesc& gradient, const GraphicsTransform& transform) override;
    void strokeGradient(IGraphicsPath& path, const GradientDesc& gradient, const GraphicsTransform& transform,
                        const GraphicsPen& pen) override;
    // An SVG document has no pixels.
    uint8_t* beginPixelAccess(core::Size& size) override;
    void endPixelAccess() override {}
    // Saves and restores the open clip groups.
    void saveState() override;
    void restoreState() override;

    // ---- The SVG extension --------------------------------------------------------------------
    void init(IGraphicsContext* reference, const std::u16string& idText, const core::Rect& rect,
              bool mirrored) override;
    std::u16string finishDocument(bool xmlDeclaration, bool displayBlock) override;
    void writeReferenceIds(std::u16string& id, std::u16string& reference, bool quoted) override;
    void beginGroup(const std::u16string& attributes) override;
    void clipToRect(const core::Rect& rect, const std::u16string& attributes) override;
    void beginGrayScale() override;
    void endGroup() override { body_ += u"</g>\n"; }
    void writeRaw(const std::u16string& text) override { body_ += text; }
    std::u16string colorText(uint32_t color) override;
    void setStyleClassMode(bool on) override { classMode_ = on; }
    bool getStyleClassMode() override { return classMode_; }
    void hideElement(double begin, double duration) override;
    void fadeElement(double begin, double duration) override;
    void animateTransform(int32_t kind, double fromX, double fromY, double toX, double toY, double begin,
                          double duration, bool freeze) override;
    std::u16string clipAnimated(const core::Rect& rect, int32_t mode, double begin, double duration) override;
    void writeRect(const core::Rect& rect, const std::u16string& attributes) override;
    void writePolygon(const core::Point* points, int32_t count, const std::u16string& attributes) override;
    void writePiePath(const core::Rect& rect, double start, double sweep, const std::u16string& attributes) override;

    // ---- For the element writers --------------------------------------------------------------
    // False in inline mode; else whether the pen and brush have a class, whose text goes to out.
    bool findStyleClass(const GraphicsPen* pen, const svg::BrushKey* brush, std::u16string& out);
    std::u16string addStyleClass(const GraphicsPen* pen, const svg::BrushKey* brush, const std::u16string& declarations);
    // The font style (or its class text in class mode) of texts in the font and colour.
    std::u16string fontStyleOrClass(const core::Y4LogFont& font, uint32_t color);

    // Bevel fill: the rectangle dark at two edges and light in the middle, across its width when
    // horizontal; the pen outlines it.
    void fillSolidRect(const core::Rect& rect, uint32_t color, bool horizontal, const GraphicsPen* pen);
    // Where a picture of pictureSize lands in rect by placement mode and scale; cropOffset
    // receives the part cut off a centred picture larger than rect.
    static bool computeImagePlacement(const core::Rect& rect, int32_t mode, core::Size& pictureSize,
                                      core::Rect& placed, core::Point& cropOffset, float scale, int32_t fixedHeight);

    // The drawing's rectangle given to init.
    const core::Rect& frame() const noexcept { return rect_; }
    const std::u16string& body() const noexcept { return body_; }
    const std::u16string& definitions() const noexcept { return definitions_; }
    const std::u16string& styleSheet() const noexcept { return classes_.styleSheet(); }

private:
    IGraphicsContext& reference(const char16_t* operation);
    void setClipPath(IGraphicsPath& path);
    void writeEmbeddedImage(image::IPictureImage& image, core::Point position, core::Size size, core::Size source,
                            std::u16string& out);
    void writePattern(image::IPictureImage& image, const core::Rect& area, float scale);
    std::u16string writeGradient(const GradientDesc& gradient);
    std::u16string bevelGradient(uint32_t color, bool horizontal);
    void closeGroupsDownTo(uint64_t kept);

    core::ComPtr<IGraphicsContext> reference_;
    std::u16string body_;
    std::u16string definitions_;
    core::Rect rect_{};
    bool mirrored_ = false;
    std::unordered_map<uint32_t, std::u16string> horizontalBevels_;
    std::unordered_map<uint32_t, std::u16string> verticalBevels_;
    std::unordered_map<uint32_t, std::u16string> colorTexts_;
    bool classMode_ = true;
    std::u16string idText_;
    svg::StyleClasses classes_{idText_};
    uint64_t clipCounter_ = 0;
    bool grayScaleDefined_ = false;
    int32_t compatibilityVersion_ = 0;
    int32_t referenceCounter_ = 0;
    std::deque<uint64_t> openGroups_;
    std::deque<uint64_t> savedStates_;
};

}  // namespace tabra
