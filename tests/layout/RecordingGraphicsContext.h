/*
 * Wraps another graphics context and forwards to it, while the text calls that take a start point
 * and the single-line calls first leave an entry in one of two public lists. Entries keep call
 * order within their list, but nothing relates a text to the lines drawn around it. Clip,
 * transform, modes and pixels live in the wrapped context alone, so queries give its answers. A
 * test wraps a context, hands the recorder to the drawing code and then reads the lists.
 */
#pragma once
// A graphics context that draws into a raster context and records each text it is asked to draw
// (operation, characters, position, orientation) and each line, for tests that check where
// things go rather than what the pixels are.
#include <string>
#include <vector>

#include "core/Com.h"
#include "layout/graphics/IGraphicsContext.h"

namespace tabra::test {

// Position and orientation are the call's own values, before any transform: a text drawn at (10,
// 20) under a shift of (100, 0) is still recorded at (10, 20).
struct DrawnText {
    std::string operation;  // "drawTextStringFlagged", "drawTextCStringAt" or "drawText"
    std::u16string text;
    int32_t x = 0;
    int32_t y = 0;
    int32_t orientation = 0;
};

// The ends stay in drawing order, so a line drawn from right to left differs from its reverse.
struct DrawnLine {
    core::Point from;
    core::Point to;
    GraphicsPen pen;
};

// To observe a further operation, record it in its override before the forwarding call.
class RecordingGraphicsContext : public core::ObjectRoot, public IGraphicsContext {
public:
    // The overrides call through inner without a check, so it must not be null.
    explicit RecordingGraphicsContext(core::ComPtr<IGraphicsContext> inner) : inner_(std::move(inner)) {}

    // Nothing here empties the two lists, so after a second drawing they hold the entries of both.
    std::vector<DrawnText> texts;
    std::vector<DrawnLine> lines;

    void* findInterface(const IID& iid) noexcept override { return core::findIn<IGraphicsContext>(this, iid); }

    void getPictureInFormat(core::Y4Picture& out, int32_t format) override { inner_->getPictureInFormat(out, format); }
    void getPicture(core::Y4Picture& out) override { inner_->getPicture(out); }
    void resolveLogFont(const core::Font& font, core::Y4LogFont& out, int32_t resolution, IUnknown* styleSource,
                        const core::CompositeID& styleEntry, int32_t scalePercent, double pointSize, bool flag) override
    {
        // Fonts are resolved and measured by the wrapped context, so positions that a caller
        // derives from them can vary with its fonts.
        inner_->resolveLogFont(font, out, resolution, styleSource, styleEntry, scalePercent, pointSize, flag);
    }
    void getFontMetrics(const core::Y4LogFont& font, core::FontMetrics& out) override { inner_->getFontMetrics(font, out); }
    void setRenderMode(int32_t mode) override { inner_->setRenderMode(mode); }
    void setBackgroundMode(int32_t mode) override { inner_->setBackgroundMode(mode); }
    int32_t getBackgroundMode() override { return inner_->getBackgroundMode(); }
    void drawLine(const GraphicsPen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2) override
    {
        // drawLine(pen, 0, 5, 40, 5) is stored as from (0, 5) to (40, 5), with a copy of the pen.
        lines.push_back({{x1, y1}, {x2, y2}, pen});
        inner_->drawLine(pen, x1, y1, x2, y2);
    }
    void drawLinePoints(const GraphicsPen& pen, core::Point p1, core::Point p2) override
    {
        // Goes through this class's own drawLine, so the line is recorded once. Forwarding
        // straight to the wrapped drawLinePoints would leave it out of the list.
        drawLine(pen, p1.x, p1.y, p2.x, p2.y);
    }
    void drawPolyline(const GraphicsPen& pen, const core::Point* points, int32_t count) override
    {
        // The segments are not split into entries, so a polyline adds nothing to lines; the same
        // holds for the outlines of rectangles and polygons.
        inner_->drawPolyline(pen, points, count);
    }
    void drawRectangle(const GraphicsPen& pen, int32_t x, int32_t y, int32_t w, int32_t h) override
    {
        inner_->drawRectangle(pen, x, y, w, h);
    }
    void drawRectangleRect(const GraphicsPen& pen, const core::Rect& r) override { inner_->drawRectangleRect(pen, r); }
    void drawEllipse(const GraphicsPen& pen, int32_t x, int32_t y, int32_t w, int32_t h) override
    {
        inner_->drawEllipse(pen, x, y, w, h);
    }
    void drawEllipseRect(const GraphicsPen& pen, const core::Rect& r) override { inner_->drawEllipseRect(pen, r); }
    void drawArc(const GraphicsPen& pen, int32_t x, int32_t y, int32_t w, int32_t h, double s, double e) override
    {
        inner_->drawArc(pen, x, y, w, h, s, e);
    }
    void drawArcRect(const GraphicsPen& pen, const core::Rect& r, double s, double e) override
    {
        inner_->drawArcRect(pen, r, s, e);
    }
    void drawPie(const GraphicsPen& pen, int32_t x, int32_t y, int32_t w, int32_t h, double s, double e) override
    {
        inner_->drawPie(pen, x, y, w, h, s, e);
    }
    void drawPieRect(const GraphicsPen& pen, const core::Rect& r, double s, double e) override
    {
        inner_->drawPieRect(pen, r, s, e);
    }
    void drawPolygon(const GraphicsPen& pen, const core::Point* points, int32_t count) override
    {
        inner_->drawPolygon(pen, points, count);
    }
    void fillEllipse(IGraphicsBrush& b, int32_t x, int32_t y, int32_t w, int32_t h, const GraphicsPen* pen) override
    {
        // The pen is a pointer in the fill calls and is passed on unread, so null arrives as null.
        inner_->fillEllipse(b, x, y, w, h, pen);
    }
    void fillEllipseRect(IGraphicsBrush& b, const core::Rect& r, const GraphicsPen* pen) override
    {
        inner_->fillEllipseRect(b, r, pen);
    }
    void fillPie(IGraphicsBrush& b, int32_t x, int32_t y, int32_t w, int32_t h, double s, double e,
                 const GraphicsPen* pen) override
    {
        inner_->fillPie(b, x, y, w, h, s, e, pen);
    }
    void fillPieRect(IGraphicsBrush& b, const core::Rect& r, double s, double e, const GraphicsPen* pen) override
    {
        inner_->fillPieRect(b, r, s, e, pen);
    }
    void fillRectangle(IGraphicsBrush& b, int32_t x, int32_t y, int32_t w, int32_t h, const GraphicsPen* pen) override
    {
        inner_->fillRectangle(b, x, y, w, h, pen);
    }
    void fillRectangleRect(IGraphicsBrush& b, const core::Rect& r, const GraphicsPen* pen) override
    {
        inner_->fillRectangleRect(b, r, pen);
    }
    void fillPolygon(IGraphicsBrush& b, const core::Point* points, int32_t count, int32_t mode,
                     const GraphicsPen* pen) override
    {
        inner_->fillPolygon(b, points, count, mode, pen);
    }
    void drawTextInRect(const std::u16string& text, int32_t maxLength, const core::Rect& rect,
                        const core::Y4LogFont& font, IGraphicsBrush& brush, const GraphicsTextFormat& format) override
    {
        // Text laid out in a rectangle is not recorded; texts holds only calls that name a start
        // point.
        inner_->drawTextInRect(text, maxLength, rect, font, brush, format);
    }
    int32_t measureTextInRect(const char16_t* text, int32_t count, const core::Y4LogFont& font,
                              const GraphicsTextFormat& format, core::Rect& rect) override
    {
        // The result and any change to rect are the wrapped context's.
        return inner_->measureTextInRect(text, count, font, format, rect);
    }
    void drawText(const char16_t* text, int32_t length, int32_t x, int32_t y, const core::Y4LogFont& font,
                  IGraphicsBrush& brush, bool flag) override
    {
        // A negative length means that the text runs to its terminator, which the copy has to find
        // first: for u"abc", -1 records three characters and 2 records u"ab". The wrapped context
        // gets the length as it was passed.
        record("drawText", std::u16string(text, length < 0 ? std::char_traits<char16_t>::length(text) : size_t(length)),
               x, y, font);
        inner_->drawText(text, length, x, y, font, brush, flag);
    }
    void drawTextStringFlagged(const std::u16string& text, int32_t length, int32_t x, int32_t y,
                               const core::Y4LogFont& font, IGraphicsBrush& brush) override
    {
        // The whole string is recorded whatever the length: u"abcdef" with length 3 is stored with
        // six characters, while the 3 is only passed on.
        record("drawTextStringFlagged", text, x, y, font);
        inner_->drawTextStringFlagged(text, length, x, y, font, brush);
    }
    void drawTextCStringAt(const char16_t* text, int32_t length, int32_t x, int32_t y, const core::Y4LogFont& font,
                           IGraphicsBrush& brush) override
    {
        // Copies exactly length characters and looks for no terminator, so the length must be zero
        // or more here, unlike in drawText.
        record("drawTextCStringAt", std::u16string(text, size_t(length)), x, y, font);
        inner_->drawTextCStringAt(text, length, x, y, font, brush);
    }
    void measureTextExtent(const char16_t* text, int32_t count, int32_t x, int32_t y, const core::Y4LogFont& font,
                           bool kerning, core::Rect& out) override
    {
        // Measuring leaves no entry, so texts shows what was drawn and not what was tried during
        // layout.
        inner_->measureTextExtent(text, count, x, y, font, kerning, out);
    }
    // Paths come from the wrapped context, so it gets back its own objects when they are drawn,
    // filled or used as a clip.
    core::ComPtr<IGraphicsPath> createPath() override { return inner_->createPath(); }
    void drawPath(const GraphicsPen& pen, IGraphicsPath& path) override { inner_->drawPath(pen, path); }
    void fillPath(IGraphicsBrush& b, IGraphicsPath& path, const GraphicsPen* pen) override { inner_->fillPath(b, path, pen); }
    void resetClip() override { inner_->resetClip(); }
    void setClip(IGraphicsPath& path, int32_t mode) override { inner_->setClip(path, mode); }
    void setClipRect(const core::Rect& r, int32_t mode) override { inner_->setClipRect(r, mode); }
    void drawImage(image::IPictureImage& image, core::Point at, core::Size size) override
    {
        inner_->drawImage(image, at, size);
    }
    void drawPicture(const core::Y4Picture& picture, int32_t mode, core::Point at, core::Size size, float scale) override
    {
        inner_->drawPicture(picture, mode, at, size, scale);
    }
    void setTransform(const GraphicsTransform& t) override { inner_->setTransform(t); }
    void multiplyTransform(const GraphicsTransform& t) override { inner_->multiplyTransform(t); }
    GraphicsTransform getTransform() override { return inner_->getTransform(); }
    void fillGradient(IGraphicsPath& path, const GradientDesc& g, const GraphicsTransform& t) override
    {
        inner_->fillGradient(path, g, t);
    }
    void strokeGradient(IGraphicsPath& path, const GradientDesc& g, const GraphicsTransform& t,
                        const GraphicsPen& pen) override
    {
        inner_->strokeGradient(path, g, t, pen);
    }
    // Pixels written through this pointer reach the wrapped context's buffer without any entry.
    uint8_t* beginPixelAccess(core::Size& size) override { return inner_->beginPixelAccess(size); }
    void endPixelAccess() override { inner_->endPixelAccess(); }
    // The lists are not part of the saved state; restoring it takes back no entries.
    void saveState() override { inner_->saveState(); }
    void restoreState() override { inner_->restoreState(); }

private:
    // The text is taken by value and moved into the entry, which therefore owns its characters
    // after the caller's buffer is gone.
    void record(const char* operation, std::u16string text, int32_t x, int32_t y, const core::Y4LogFont& font)
    {
        // Of the font only the orientation is kept, so texts cannot show a wrong face or size.
        texts.push_back({operation, std::move(text), x, y, font.orientation});
    }

    core::ComPtr<IGraphicsContext> inner_;
};

// A recording context over a raster context of the size.
inline core::ComPtr<RecordingGraphicsContext> recordingContext(core::ComPtr<IGraphicsContext> inner)
{
    // The result has the concrete type because the lists cannot be reached through
    // IGraphicsContext.
    return core::ComPtr<RecordingGraphicsContext>(new core::Object<RecordingGraphicsContext>(std::move(inner)));
}

}  // namespace tabra::test
