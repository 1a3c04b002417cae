#pragma once
// The two-dimensional drawing interface that drawings, pictures and charts paint through: pens,
// brushes, paths, texts, pictures, clipping and a world transform over integer coordinates. Every
// implementation holds a reference context, the platform's measuring context (core/Graphics.h),
// and hands it every operation on fonts and text metrics unchanged. Its identifier is its own, not
// the measuring context's, whose table of operations is another.
//
// Coordinates are device units with y growing downwards. Lines and outlines are centred on the
// pixel whose coordinates they pass through, so a 1-unit pen at (x, y) paints exactly the pixel
// (x, y) and an outline of (x, y, width, height) covers x to x + width; fills cover x to
// x + width - 1. Colours are 0xAARRGGBB (alpha 255 is opaque).
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Font.h"
#include "core/Geometry.h"
#include "core/Graphics.h"
#include "core/Picture.h"
#include "image/PictureImage.h"

namespace tabra {

// A point (x, y) maps to (x m11 + y m21 + dx, x m12 + y m22 + dy).
struct GraphicsTransform {
    float m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
    friend bool operator==(const GraphicsTransform&, const GraphicsTransform&) = default;
};

// Dash styles of pens: lengths in multiples of the pen width, gap after each dash.
enum GraphicsDashStyle : int32_t {
    kDashSolid = 0,
    kDashDash = 1,
    kDashDot = 2,
    kDashDashDot = 3,
    kDashDashDotDot = 4,
    kDashDrawingDashed = 5,
    kDashDrawingDotted = 6,
    kDashDrawingDashDotted = 7,
    kDashDrawingDashDotDotted = 8,
    kDashCustom = 9,  // the pen's own lengths and offset
};

struct GraphicsPen {
    uint32_t color = 0xFF000000;
    float width = 1;
    int32_t dashStyle = kDashSolid;
    int32_t lineCap = 0;   // 0 flat, 1 round, 2 square
    int32_t lineJoin = 0;  // 0 mitre, 1 bevel, 2 round
    std::vector<float> customDashes;
    float dashOffset = 0;
};

enum GraphicsBrushKind : int32_t { kSolidBrush = 0, kHatchBrush = 1 };

struct IGraphicsBrush : IUnknown {
    static constexpr GUID iid = core::guid("{2C4C1AE1-7D0F-4C35-9F4A-0B2E0D8C6B31}");
    virtual int32_t getKind() = 0;
    // The solid colour; for a hatch the colour of the cells the hatch leaves clear.
    virtual uint32_t getColor() = 0;
    // A hatch's pattern code (GraphicsHatch.h) and the colour of its set cells; 0 for a solid brush.
    virtual int32_t getHatchCode() = 0;
    virtual uint32_t getHatchColor() = 0;

protected:
    ~IGraphicsBrush() = default;
};

enum GraphicsSegmentKind : int32_t { kLineSegment = 0, kBezierSegment = 1 };

struct PathPoint {
    float x = 0;
    float y = 0;
    friend bool operator==(const PathPoint&, const PathPoint&) = default;
};

// A line from points[0] to points[1], or a cubic curve from points[0] through points[1] and
// points[2] to points[3].
struct PathSegment {
    PathPoint points[4];
    int32_t kind = kLineSegment;
};

struct PathFigure {
    bool closed = false;
    std::vector<PathSegment> segments;
};

enum GraphicsFillMode : int32_t { kFillEvenOdd = 0, kFillWinding = 1 };

struct IGraphicsPath : IUnknown {
    static constexpr GUID iid = core::guid("{5569B078-C2F6-4AB0-B602-527D71106CEB}");
    // 0 even-odd; any other value non-zero winding.
    virtual int32_t getFillMode() = 0;
    virtual void setFillMode(int32_t mode) = 0;
    virtual void addLine(core::Point from, core::Point to) = 0;
    virtual void addLine(PathPoint from, PathPoint to) = 0;
    virtual void addBezier(PathPoint from, PathPoint control1, PathPoint control2, PathPoint to) = 0;
    // The arc of the ellipse in the rectangle from start degrees through sweep degrees (clockwise
    // on the screen for positive angles).
    virtual void addArc(float x, float y, float width, float height, float start, float sweep) = 0;
    // Closes the current figure; the next segment starts a new one.
    virtual void closeFigure() = 0;
    virtual void transform(const GraphicsTransform& transform) = 0;
    // The smallest rectangle of whole units holding every point; empty for an empty path.
    virtual core::Rect getBounds() = 0;
    virtual core::ComPtr<IGraphicsPath> clone() = 0;
    virtual const std::vector<PathFigure>& getFigures() = 0;

protected:
    ~IGraphicsPath() = default;
};

struct GradientDesc {
    bool linear = true;      // else radial
    bool userSpace = false;  // geometry in user space, else relative to the filled path's bounds
    GraphicsTransform transform;
    std::vector<uint32_t> stopColors;
    std::vector<float> stopPositions;  // 0 to 1, one per colour
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // linear: the axis; radial: centre (x1, y1), focus (x2, y2)
    float radius = 0;  // radial only
    float opacity = 1;
};

// How drawTextInRect and measureTextInRect lay text out in a rectangle.
enum TextHorizontalCode : uint32_t { kTextLeft = 0, kTextCenter = 1, kTextRight = 2 };
enum TextVerticalCode : uint32_t { kTextTop = 0, kTextMiddle = 1, kTextBottom = 2 };
// Trimming of a line that does not fit the width (when the format does not wrap, or on the last
// line the height limit leaves room for): cut at a character or a word, or ended by "..." after a
// character or a word, or by "..." and the last three units of the text.
enum TextTrimming : int32_t {
    kTrimNone = 0,
    kTrimCharacter = 1,
    kTrimWord = 2,
    kTrimEllipsisCharacter = 3,
    kTrimEllipsisWord = 4,
    kTrimEllipsisKeepEnd = 5,
};
struct GraphicsTextFormat {
    uint32_t horizontal = kTextLeft;
    uint32_t vertical = kTextTop;
    bool wrap = false;
    int32_t trimming = kTrimNone;
};

// Render modes; contexts start in kRenderDefault (shapes not anti-aliased).
enum GraphicsRenderMode : int32_t { kRenderDefault = 0, kRenderAntiAliased = 2 };
// Background modes: kBackgroundTransparent marks a drawing that filled nothing.
enum GraphicsBackgroundMode : int32_t { kBackgroundOpaque = 0, kBackgroundTransparent = 3 };

// Clip combine modes of setClip; the raster context always intersects.
inline constexpr int32_t kClipIntersect = 1;

struct IGraphicsContext : IUnknown {
    static constexpr GUID iid = core::guid("{4080055C-1EAF-4670-9259-2590E2E19FAF}");

    // What was drawn, as a picture in a picture format (the raster context writes kPngPicture
    // and refuses others).
    virtual void getPictureInFormat(core::Y4Picture& out, int32_t format) = 0;
    virtual void getPicture(core::Y4Picture& out) = 0;
    // Reference: core::IGraphicsContext::resolveLogFont.
    virtual void resolveLogFont(const core::Font& font, core::Y4LogFont& out, int32_t resolution, IUnknown* styleSource,
                                const core::CompositeID& styleEntry, int32_t scalePercent, double pointSize, bool flag) = 0;
    // Reference: core::IGraphicsContext::getFontMetrics.
    virtual void getFontMetrics(const core::Y4LogFont& font, core::FontMetrics& out) = 0;
    virtual void setRenderMode(int32_t mode) = 0;
    virtual void setBackgroundMode(int32_t mode) = 0;
    virtual int32_t getBackgroundMode() = 0;

    virtual void drawLine(const GraphicsPen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    virtual void drawLinePoints(const GraphicsPen& pen, core::Point p1, core::Point p2) = 0;
    virtual void drawPolyline(const GraphicsPen& pen, const core::Point* points, int32_t count) = 0;
    virtual void drawRectangle(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height) = 0;
    virtual void drawRectangleRect(const GraphicsPen& pen, const core::Rect& rect) = 0;
    virtual void drawEllipse(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height) = 0;
    virtual void drawEllipseRect(const GraphicsPen& pen, const core::Rect& rect) = 0;
    virtual void drawArc(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height, double start,
                         double sweep) = 0;
    virtual void drawArcRect(const GraphicsPen& pen, const core::Rect& rect, double start, double sweep) = 0;
    virtual void drawPie(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height, double start,
                         double sweep) = 0;
    virtual void drawPieRect(const GraphicsPen& pen, const core::Rect& rect, double start, double sweep) = 0;
    virtual void drawPolygon(const GraphicsPen& pen, const core::Point* points, int32_t count) = 0;
    virtual void fillEllipse(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height,
                             const GraphicsPen* pen) = 0;
    virtual void fillEllipseRect(IGraphicsBrush& brush, const core::Rect& rect, const GraphicsPen* pen) = 0;
    virtual void fillPie(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height, double start,
                         double sweep, const GraphicsPen* pen) = 0;
    virtual void fillPieRect(IGraphicsBrush& brush, const core::Rect& rect, double start, double sweep,
                             const GraphicsPen* pen) = 0;
    virtual void fillRectangle(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height,
                               const GraphicsPen* pen) = 0;
    virtual void fillRectangleRect(IGraphicsBrush& brush, const core::Rect& rect, const GraphicsPen* pen) = 0;
    virtual void fillPolygon(IGraphicsBrush& brush, const core::Point* points, int32_t count, int32_t fillMode,
                             const GraphicsPen* pen) = 0;

    // The text laid out in the rectangle (layout/graphics/TextInRect.h) and aligned in it by the
    // format; a maximum length from 1 to below the text's length draws that many characters.
    virtual void drawTextInRect(const std::u16string& text, int32_t maxLength, const core::Rect& rect,
                                const core::Y4LogFont& font, IGraphicsBrush& brush, const GraphicsTextFormat& format) = 0;
    // A line of text whose line box has its top-left corner at (x, y); a negative length reads
    // up to the first NUL. The trailing flag is not read.
    virtual void drawText(const char16_t* text, int32_t length, int32_t x, int32_t y, const core::Y4LogFont& font,
                          IGraphicsBrush& brush, bool flag) = 0;
    // drawText of the whole string.
    virtual void drawTextStringFlagged(const std::u16string& text, int32_t length, int32_t x, int32_t y,
                                       const core::Y4LogFont& font, IGraphicsBrush& brush) = 0;
    // drawText with the trailing flag clear.
    virtual void drawTextCStringAt(const char16_t* text, int32_t length, int32_t x, int32_t y,
                                   const core::Y4LogFont& font, IGraphicsBrush& brush) = 0;
    // Lays count characters out in the rectangle's width with no height limit, sets its bottom
    // to its top plus their height and answers the number of lines; a negative count reads up to
    // the first NUL.
    virtual int32_t measureTextInRect(const char16_t* text, int32_t count, const core::Y4LogFont& font,
                                      const GraphicsTextFormat& format, core::Rect& rect) = 0;
    // Reference: core::IGraphicsContext::measureTextExtent.
    virtual void measureTextExtent(const char16_t* text, int32_t count, int32_t x, int32_t y,
                                   const core::Y4LogFont& font, bool kerning, core::Rect& out) = 0;

    virtual core::ComPtr<IGraphicsPath> createPath() = 0;
    virtual void drawPath(const GraphicsPen& pen, IGraphicsPath& path) = 0;
    virtual void fillPath(IGraphicsBrush& brush, IGraphicsPath& path, const GraphicsPen* pen) = 0;
    // Removes every clip setClip added.
    virtual void resetClip() = 0;
    // Intersects the clip with the path filled by its fill mode.
    virtual void setClip(IGraphicsPath& path, int32_t combineMode) = 0;
    virtual void setClipRect(const core::Rect& rect, int32_t combineMode) = 0;

    // The image's pixels stretched over the rectangle at position of size; an image kept as bytes
    // draws nothing.
    virtual void drawImage(image::IPictureImage& image, core::Point position, core::Size size) = 0;
    // drawImage of the picture's image (the error image for one that cannot be read); the
    // placement mode and scale are handed over for contexts that place pictures otherwise.
    virtual void drawPicture(const core::Y4Picture& picture, int32_t mode, core::Point position, core::Size size,
                             float scale) = 0;

    virtual void setTransform(const GraphicsTransform& transform) = 0;
    // Applies transform before the world transform.
    virtual void multiplyTransform(const GraphicsTransform& transform) = 0;
    virtual GraphicsTransform getTransform() = 0;
    // Fills the path with the gradient placed by transform and then the world transform.
    virtual void fillGradient(IGraphicsPath& path, const GradientDesc& gradient, const GraphicsTransform& transform) = 0;
    virtual void strokeGradient(IGraphicsPath& path, const GradientDesc& gradient, const GraphicsTransform& transform,
                                const GraphicsPen& pen) = 0;

    // The pixels of an off-screen context (four bytes blue, green, red, alpha, premultiplied,
    // rows from the top, stride 4 x width) for changing in place until endPixelAccess; null for a
    // context without pixels. size receives the bitmap's size.
    virtual uint8_t* beginPixelAccess(core::Size& size) = 0;
    virtual void endPixelAccess() = 0;

    // Pushes the world transform and the clip; restoreState returns to them.
    virtual void saveState() = 0;
    virtual void restoreState() = 0;

protected:
    ~IGraphicsContext() = default;
};

}  // namespace tabra
