#pragma once
// The surface the content painter paints on: a PDF page, or a host view's own target. The painter
// never draws by itself; it asks the target for the paginator, the layouter and the measuring
// context and hands it every fill, line, border, picture, text and clip in the device units of
// that measuring context. Colours are 0x00BBGGRR. The operations keep their table order.
#include <array>
#include <cstdint>
#include <string>

#include "core/Com.h"
#include "core/Font.h"
#include "core/Geometry.h"
#include "core/Graphics.h"
#include "core/Line.h"

namespace tabra {

class CellFormat;
struct IMeasureContext;
struct IPaginator;
struct ITabraLayouter;
// Records the targets that take them define: a fill gradient, a tiling pattern described by its
// caller, and a finished content stream of a page.
struct GradientDesc;
struct CustomPatternDesc;
struct PDFPageResources;

// The box of the current content stream, in points.
struct PageBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const PageBox&, const PageBox&) = default;
};

// The six numbers a b c d e f of an affine transformation.
using AffineMatrix = std::array<float, 6>;

// Sides of drawFrame.
inline constexpr uint32_t kFrameLeft = 1;
inline constexpr uint32_t kFrameTop = 2;
inline constexpr uint32_t kFrameRight = 4;
inline constexpr uint32_t kFrameBottom = 8;
inline constexpr uint32_t kFrameAllSides = 255;

struct IPaintTarget : IUnknown {
    static constexpr GUID iid = core::guid("{93D6915E-9851-4D96-970E-5752D202A855}");

    // Not counted; the painter asks for them at the start of every operation.
    virtual IPaginator* getPaginator() = 0;
    virtual ITabraLayouter* getLayouter() = 0;
    virtual IMeasureContext* getMeasureContext() = 0;

    // First call of every paint pass, with its rectangle and the pass's two further arguments.
    virtual void beginPaint(const core::Rect& rect, int32_t hint1, int32_t hint2) = 0;
    virtual void reservedA() = 0;
    // Kept for the next text output: extraWidth spread over breakCount break characters; (0, 0)
    // turns it off. A count of 0 means no justification.
    virtual void setTextJustification(int32_t extraWidth, int32_t breakCount) = 0;
    virtual void beginDrawing() = 0;
    // A one-unit strip of the screen grid.
    virtual void drawGridLine(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
    // backColor over the rectangle and, for a pattern other than 0, that fill pattern in
    // patternColor.
    virtual void fillRect(const core::Rect& rect, uint32_t patternColor, uint32_t backColor, uint32_t pattern) = 0;
    virtual void fillCellBackground(const CellFormat& format, const core::Rect& rect, bool skipPatternOnly) = 0;
    // The horizontal mark under a cell whose value is marked incomplete.
    virtual void drawMarkLine(int32_t x, int32_t y, int32_t length, uint32_t color, bool flag) = 0;
    // From (left, top) to (right, bottom).
    virtual void drawLine(const core::Rect& rect, const core::Y4Line& line, uint32_t color) = 0;
    // An open polyline, one pixel wide, in the current stroke colour.
    virtual void drawPolyline(const core::Point* points, uint32_t count) = 0;
    virtual void drawEllipse(const CellFormat& format, const core::Rect& rect, const core::Y4Line& line,
                             uint32_t lineColor, uint32_t fillColor) = 0;
    virtual void drawCellBorders(const CellFormat& format, const core::Rect& rect) = 0;
    // image: the platform image object. drawImage into the current page with both flags set.
    virtual void drawImageDefault(IUnknown* image, core::Point position, core::Size size, core::Point sourceOrigin,
                                  core::Size sourceSize) = 0;
    // holder: the drawing object, or the painter's cell-picture holder.
    virtual void drawPicture(IUnknown* holder, const CellFormat& format, const core::Rect& rect,
                             const core::Rect& clipRect, uint32_t backColor) = 0;
    // sides: a mask of kFrameLeft, kFrameTop, kFrameRight, kFrameBottom (kFrameAllSides for all).
    virtual void drawFrame(const core::Y4Line& line, const core::Rect& rect, uint32_t sides, uint32_t color) = 0;
    // The shape of a comment drawing.
    virtual void drawShape(const core::Rect& rect, uint32_t color) = 0;

    // Makes the font current and sets the text colour; false, changing nothing, when clip is given
    // and leaves no height inside the current clip.
    virtual bool selectFont(const core::Font& font, uint32_t color, bool keepSize, const core::Rect* clip) = 0;
    virtual core::Font& getCurrentFont(core::Font& out) = 0;
    // A line of length characters with the top-left corner of its line box at (x, y), clipped to
    // clip when one is given.
    virtual void drawText(const char16_t* text, uint32_t length, int32_t x, int32_t y, const core::Rect* clip) = 0;
    // Formatted-string markup inside the rectangle, aligned by the format.
    virtual void drawTextInRect(const std::u16string& text, const CellFormat& format, const core::Rect& rect) = 0;
    // Leaves out unchanged while no font is current.
    virtual void getCurrentFontMetrics(core::FontMetrics& out) = 0;
    virtual void getFontMetrics(const core::Font& font, core::FontMetrics& out) = 0;
    // Width and height of the text in the current font; writes nothing while no font is current.
    virtual void measureText(const char16_t* text, uint32_t length, core::Size& out) = 0;

    // Every setClipRect is followed by clearClipRect, every pushClip by popClip, in one pass.
    virtual void setClipRect(const core::Rect& rect) = 0;
    virtual void clearClipRect() = 0;
    // Saves the clip state, moves the origin when one is given and clips to rect when one is given.
    virtual void pushClip(const core::Point* origin, const core::Rect* rect) = 0;
    virtual void popClip() = 0;
    virtual void endCellText() = 0;
    // The colour a cell text is drawn in.
    virtual uint32_t mapTextColor(uint32_t color) = 0;

    // A printed sheet: beginPaintJob, beginPageState, its content, endPageState, endPaintJob.
    virtual void beginPaintJob() = 0;
    virtual void endPaintJob() = 0;
    // The arguments of the content painter's forwardToSource, unchanged.
    virtual int32_t hostExtras(const core::Rect& rect, int32_t flag) = 0;
    virtual void beginPageState() = 0;
    virtual void endPageState() = 0;
    // Put in front of the names of the resources the target creates.
    virtual void setResourceNamePrefix(const std::u16string& prefix) = 0;
    virtual bool isRightToLeft() = 0;

    // A tiling pattern described by the caller; answers its pattern number.
    virtual uint32_t registerCustomPattern(const CustomPatternDesc& pattern, bool addToCurrent) = 0;
    // A gradient fill for the content stream of the box; maskName stays empty for an opaque one.
    virtual void registerGradient(const GradientDesc& gradient, const PageBox& box, std::string& patternName,
                                  std::string& maskName) = 0;
    virtual void registerGradientForPage(const GradientDesc& gradient, std::string& patternName,
                                         std::string& maskName) = 0;
    // A finished content stream kept as a transparency group; name gets its resource name.
    virtual void registerGroup(const PDFPageResources& content, std::string& name) = 0;
    virtual PageBox getPageBox() = 0;
    // Append to content the operators that place a sub-rectangle of the image; answer its image
    // number, -1 when nothing was placed.
    virtual int32_t drawImageTransformed(IUnknown* image, core::Point sourceOrigin, core::Size sourceSize,
                                         const AffineMatrix& matrix, std::string& content, bool addToCurrent,
                                         bool deviceUnits) = 0;
    virtual int32_t drawImage(IUnknown* image, core::Point position, core::Size size, core::Point sourceOrigin,
                              core::Size sourceSize, std::string& content, bool addToCurrent, bool deviceUnits) = 0;

protected:
    ~IPaintTarget() = default;
};

}  // namespace tabra
