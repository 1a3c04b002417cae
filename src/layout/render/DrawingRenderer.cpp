/*
 * Paints single drawings and groups of them into a graphics context and delivers the result as SVG
 * text or as a PNG picture. The document and metrics given to setTarget are used by nearly every
 * step, so it must be called first; without them the accessors throw. An output method works out
 * the covered area, moves the drawing into it, creates a context and lets drawDrawing paint the
 * fill, then the content, then the outline. Groups recurse into their members. The compatibility
 * version chooses between two ways of sizing the output and placing the outline.
 */
#include "layout/render/DrawingRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "core/Environment.h"
#include "core/Exception.h"
#include "core/String.h"
#include "layout/graphics/GraphicsBrush.h"
#include "layout/graphics/GreyPixels.h"
#include "layout/graphics/ISVGGraphicsContext.h"
#include "layout/graphics/RasterGraphicsContext.h"
#include "layout/render/IEmbeddedObjectService.h"
#include "layout/render/WrappedText.h"
#include "model/common/TabraException.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/ISelfRenderingObject.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/TextLayout.h"
#include "model/measure/ZoomScale.h"
#include "model/pool/PictureHolder.h"

namespace tabra {

namespace {

constexpr int32_t kBaseResolution = 96;
constexpr int32_t kFullZoom = 100;
constexpr int32_t kDocumentUnitsPerPoint = 4;
// 72 points per inch * 4 units per point * 100 percent = 28800.
constexpr int32_t kDocumentUnitsPerInch = 28800;  // in hundredths of the zoom
constexpr uint32_t kWhiteArgb = 0xFFFFFFFF;
constexpr int32_t kTileSize = kHatchCellSize;

// Fill patterns of formats.
constexpr uint32_t kSolidPattern = 0;
constexpr uint32_t kLastHatchPattern = 17;
constexpr uint32_t kWithoutPattern = 255;

// Vertical alignment codes.
constexpr uint32_t kVerticalTop = 0;
constexpr uint32_t kVerticalMiddle = 6;
constexpr uint32_t kVerticalBottom = 8;
// Text placements.
constexpr uint32_t kPlacementAuto = 0;
constexpr uint32_t kPlacementBlock = 2;
constexpr uint32_t kPlacementWrap = 3;

// The incomplete-value mark.
constexpr int32_t kMarkInset = 2;
constexpr int32_t kMarkRise = 3;

// The hatch code of fill patterns 1 to 17: 50, 25 and 5 percent, then the diagonals and lines.
int32_t hatchOfPattern(uint32_t pattern)
{
    // The callers pass 1 to 17 only. Patterns 1 to 3 run against the order of the hatch codes, so
    // they need their own cases; from 4 on the code is the pattern plus 14.
    switch (pattern) {
    case 1: return 12;
    case 2: return 9;
    case 3: return 6;
    case 4: return 18;
    default: return int32_t(pattern) + 14;  // 5 to 17 give 19 to 31
    }
}

// The brush of the pattern; null for patterns that fill nothing.
core::ComPtr<IGraphicsBrush> brushOfPattern(uint32_t pattern, uint32_t backColor, uint32_t patternColor)
{
    // Pattern 0 is taken out first, so that the hatch branch sees 1 to 17. Anything above 17 gives
    // null, which fillDrawing checks before it paints.
    if (pattern == kSolidPattern) return createSolidBrush(backColor);
    if (pattern <= kLastHatchPattern) return createHatchBrush(hatchOfPattern(pattern), backColor, patternColor);
    return nullptr;
}

// The range test relies on the numeric order of the drawing types from line to ellipse; a type
// inserted between them becomes a shape here, and its bounds grow by the outline.
bool isShape(uint32_t type) { return (type >= kLineDrawing && type <= kEllipseDrawing) || type == kEmbeddedObjectDrawing; }

// The types filled and outlined as a rectangle. A control is missing here, so fillDrawing names it
// separately and drawOutline draws nothing for it.
bool isBoxed(uint32_t type)
{
    return type == kRectangleDrawing || type == kTextDrawing || type == kObjectDrawing || type == kPictureDrawing ||
           type == kCommentDrawing || type == kEmbeddedObjectDrawing;
}

// Grows the rectangle by d on every side, outward whichever way it runs.
core::Rect grownOutward(core::Rect r, int32_t d)
{
    (r.left <= r.right ? r.left : r.right) -= d;
    (r.left <= r.right ? r.right : r.left) += d;
    (r.top <= r.bottom ? r.top : r.bottom) -= d;
    (r.top <= r.bottom ? r.bottom : r.top) += d;
    // The direction of the rectangle is kept: one that runs from x 10 to 0, grown by 2, runs from
    // 12 to -2. A negative d moves the sides inward, which drawDrawing uses to make room for the
    // stroke.
    return r;
}

// Expects both rectangles normalized, since it takes the smaller left and top and the larger right
// and bottom.
core::Rect unite(const core::Rect& a, const core::Rect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

GraphicsPen penOf(uint32_t color, float width, int32_t dashStyle)
{
    GraphicsPen pen;
    pen.color = color;
    pen.width = width;
    pen.dashStyle = dashStyle;
    return pen;
}

}  // namespace

HRESULT DrawingRenderer::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<DrawingRenderer>(outer, iid, out);
}

void* DrawingRenderer::findInterface(const IID& iid) noexcept
{
    if (void* found = core::findIn<IDrawingRenderer>(this, iid)) return found;
    return core::findIn<IDrawingPainter>(this, iid);
}

// The metrics record is kept by pointer and not copied, so it must stay alive as long as drawings
// are painted. A null document or record is accepted here and shows up as an exception at the
// first use. A null measure context is allowed: pixelScale then takes the resolution from the
// metrics.
void DrawingRenderer::setTarget(ITabraDocument* document, const ZoomScale* metrics, IMeasureContext* measure,
                                IUnknown* /*layouter: measures nothing for the drawings painted here*/)
{
    document_ = document;
    metrics_ = metrics;
    measure_ = measure;
}

// Every access to the target goes through this check, so a missing setTarget ends in an exception
// that names the operation instead of a null access. The metrics accessor below works the same
// way.
ITabraDocument& DrawingRenderer::document(const char16_t* operation) const
{
    if (!document_) throw core::Exception(std::u16string(operation) + u": the drawing renderer has no target document");
    return *document_;
}

const ZoomScale& DrawingRenderer::metrics(const char16_t* operation) const
{
    if (!metrics_) throw core::Exception(std::u16string(operation) + u": the drawing renderer has no metrics record");
    return *metrics_;
}

const CellFormat& DrawingRenderer::formatOf(DrawingItem& drawing)
{
    return *document(u"formatOf").getFormat(drawing.getContent().getFormatIndex());
}

// The style is built anew on each call, so it follows the current format and black and white
// setting.
DrawingStyle DrawingRenderer::styleOf(DrawingItem& drawing)
{
    return buildDrawingStyle(document(u"styleOf"), formatOf(drawing), blackAndWhite_);
}

// The outline width in device pixels, from a width in points. At 96 dpi and zoom 100 a width of 3
// gives 3 * 4 * 9600 / 28800 = 4 pixels. At zoom 25 a width of 1 gives 4 * 2400 / 28800, which
// comes to 0, and drawOutline then draws nothing.
int32_t DrawingRenderer::deviceLineWidth(const DrawingStyle& style) const
{
    if (style.lineType == kNoDrawingLine || style.lineWidth == 0) return 0;
    const ZoomScale& z = metrics(u"deviceLineWidth");
    // Resolution times zoom is formed in 64 bits and cut to the 32-bit range below, because MulDiv
    // takes 32-bit factors. The line width is limited for the same reason before it is multiplied
    // by 4.
    const int64_t scale = int64_t(z.horizontalResolution) * z.effectiveScale;
    const int32_t width = core::MulDiv(int32_t(std::min<uint32_t>(style.lineWidth, INT32_MAX / kDocumentUnitsPerPoint)) *
                                           kDocumentUnitsPerPoint,
                                       int32_t(std::min<int64_t>(scale, INT32_MAX)), kDocumentUnitsPerInch);
    if (width < 0) return kMaxDeviceLineWidth;  // beyond 32 bits
    return std::min(width, kMaxDeviceLineWidth);
}

// The factor from pixels at 96 dpi and full zoom to device pixels: 144 dpi at zoom 200 gives 144 *
// 200 / 9600 = 3. The resolution of the measure context, if there is one, wins over that of the
// metrics.
float DrawingRenderer::pixelScale() const
{
    const ZoomScale& z = metrics(u"pixelScale");
    const int32_t resolution = measure_ ? measure_->getZoomScale().horizontalResolution : z.horizontalResolution;
    return float(double(resolution) * z.effectiveScale / (double(kBaseResolution) * kFullZoom));
}

// ---- Bounds and fills ----------------------------------------------------------------------

core::Rect DrawingRenderer::getDrawingBounds(DrawingItem& drawing, const core::Rect& rect)
{
    // Up to this version the rectangle comes back as it was passed, neither normalized nor widened
    // for the outline.
    if (getCompatibilityVersion() <= kInsideStrokeVersion) return rect;
    const core::Rect r = core::normalized(rect);
    const uint32_t type = drawing.getDrawingType();
    // A group covers the union of its members' bounds, which may reach beyond its own rectangle
    // through their outlines. Its own rectangle counts only when it has no members.
    if (type == kGroupDrawing) {
        std::optional<core::Rect> all;
        for (const auto& member : drawing.getChildren()) {
            const core::Rect bounds = getDrawingBounds(*member, groupMemberRect(r, *member));
            all = all ? unite(*all, bounds) : bounds;
        }
        return all.value_or(r);
    }
    if (!isShape(type)) return r;
    // Half the line width, rounded up, lies outside the rectangle: a width of 3 adds 2 on each
    // side. drawOutline uses the same formula; if the two differ, the outline is cut off at the
    // edge of the output.
    return grownOutward(r, (deviceLineWidth(styleOf(drawing)) + 1) / 2);
}

// Returns true when the drawing has no fill, so that drawDrawing makes the background transparent
// for the text on it. False does not prove that something was painted: a line comes back with
// false as well.
bool DrawingRenderer::fillDrawing(DrawingItem& drawing, IGraphicsContext& context, const core::Rect& rect)
{
    const CellFormat& format = formatOf(drawing);
    const uint32_t type = drawing.getDrawingType();
    const uint32_t pattern = format.propertyOr(kPropPattern, kSolidPattern);
    const bool picture = type == kPictureDrawing || type == kEmbeddedObjectDrawing;
    // A picture or embedded object is filled only if its format states a back colour or a pattern.
    // The other types are filled by default, with the solid pattern, unless the format states
    // pattern 255.
    const bool wanted = picture ? (format.hasProperty(kPropBackColor) || format.hasProperty(kPropPattern)) &&
                                      pattern < kWithoutPattern
                                : !(format.hasProperty(kPropPattern) && pattern == kWithoutPattern);
    if (!wanted) return true;
    const DrawingStyle style = styleOf(drawing);
    core::ComPtr<IGraphicsBrush> brush = brushOfPattern(pattern, style.backColor, style.patternColor);
    // Patterns between the last hatch and 255 have no brush: nothing is painted, and the caller
    // leaves the background mode as it is.
    if (!brush) return false;
    if (type == kEllipseDrawing)
        context.fillEllipseRect(*brush, core::normalized(rect), nullptr);
    else if (isBoxed(type) || type == kControlDrawing)
        context.fillRectangleRect(*brush, core::normalized(rect), nullptr);
    return false;
}

// ---- Outlines ------------------------------------------------------------------------------

void DrawingRenderer::drawOutline(IGraphicsContext& context, DrawingItem& drawing, const core::Rect& rect)
{
    // Lines and ellipses are drawn with one pen of the full width. Boxes are built from w lines of
    // one pixel, from the outer edge inward, so that single sides can be left out and the corners
    // stay square.
    const DrawingStyle style = styleOf(drawing);
    const int32_t w = deviceLineWidth(style);
    if (w == 0) return;
    const int32_t dash = dashStyleOfLineType(style.lineType);
    const uint32_t type = drawing.getDrawingType();
    if (type == kLineDrawing) {
        // The end points are used as stored: normalizing them would turn a line that rises to the
        // right into one that falls.
        context.drawLinePoints(penOf(style.lineColor, float(w), dash), {rect.left, rect.top}, {rect.right, rect.bottom});
        return;
    }
    if (type == kEllipseDrawing) {
        context.drawEllipseRect(penOf(style.lineColor, float(w), dash), core::normalized(rect));
        return;
    }
    if (!isBoxed(type)) return;
    // The outermost line lies half the width outside, rounded up. For w = 3 and a box from x 10 to
    // 50, r runs from 8 to 52; after the step back by one pixel the left lines are at 8, 9 and 10
    // and the right ones at 51, 50 and 49.
    core::Rect r = grownOutward(core::normalized(rect), (w + 1) / 2);
    r.right -= 1;
    r.bottom -= 1;
    const uint8_t sides = style.outlineSides & kAllOutlineSides;
    if (sides == 0) return;
    const GraphicsPen pen = penOf(style.lineColor, 1, dash);
    // Nested rectangles serve only a solid outline on four sides. A dashed one goes side by side
    // below, where the w lines of a side start at the same end, so that their dashes lie next to
    // each other.
    if (sides == kAllOutlineSides && style.lineType == kSolidDrawingLine) {
        for (int32_t i = 0; i < w; ++i) context.drawRectangleRect(pen, {r.left + i, r.top + i, r.right - i, r.bottom - i});
        return;
    }
    for (int32_t i = 0; i < w; ++i) {
        if (sides & kOutlineTop) context.drawLinePoints(pen, {r.left, r.top + i}, {r.right, r.top + i});
    }
    for (int32_t i = 0; i < w; ++i) {
        if (sides & kOutlineBottom) context.drawLinePoints(pen, {r.left, r.bottom - i}, {r.right, r.bottom - i});
    }
    for (int32_t i = 0; i < w; ++i) {
        if (sides & kOutlineLeft) context.drawLinePoints(pen, {r.left + i, r.top}, {r.left + i, r.bottom});
    }
    for (int32_t i = 0; i < w; ++i) {
        if (sides & kOutlineRight) context.drawLinePoints(pen, {r.right - i, r.top}, {r.right - i, r.bottom});
    }
}

void DrawingRenderer::drawLegacyOutline(IGraphicsContext& context, DrawingItem& drawing, const core::Rect& rect,
                                        int32_t textZoom)
{
    const DrawingStyle style = styleOf(drawing);
    if (style.lineType == kNoDrawingLine || style.lineWidth == 0) return;
    // The width follows the zoom of the text but does not shrink below full zoom: a width of 2 is
    // 3 at zoom 150 and stays 2 at zoom 50. The resolution of the device plays no part here.
    const int32_t width =
        core::MulDiv(int32_t(std::min<uint32_t>(style.lineWidth, INT32_MAX / kFullZoom)), std::max(textZoom, kFullZoom),
                     kFullZoom);
    const GraphicsPen pen = penOf(style.lineColor, float(width), dashStyleOfLineType(style.lineType));
    const uint32_t type = drawing.getDrawingType();
    if (type == kLineDrawing) {
        context.drawLinePoints(pen, {rect.left, rect.top}, {rect.right, rect.bottom});
    } else if (type == kEllipseDrawing) {
        context.drawEllipseRect(pen, rect);
    } else if (isBoxed(type)) {
        const uint8_t sides = style.outlineSides & kAllOutlineSides;
        // Here a dashed outline on four sides is one rectangle too, unlike in drawOutline.
        if (sides == kAllOutlineSides) {
            context.drawRectangleRect(pen, rect);
            return;
        }
        if (sides & kOutlineTop) context.drawLinePoints(pen, {rect.left, rect.top}, {rect.right, rect.top});
        if (sides & kOutlineBottom) context.drawLinePoints(pen, {rect.left, rect.bottom}, {rect.right, rect.bottom});
        if (sides & kOutlineLeft) context.drawLinePoints(pen, {rect.left, rect.top}, {rect.left, rect.bottom});
        if (sides & kOutlineRight) context.drawLinePoints(pen, {rect.right, rect.top}, {rect.right, rect.bottom});
    }
}

// ---- One drawing ---------------------------------------------------------------------------

void DrawingRenderer::drawDrawing(IGraphicsContext& context, DrawingItem& drawing, core::Rect rect, bool outline,
                                  const core::Rect& natural)
{
    // The members are painted in their stored order, so later ones cover earlier ones, and without
    // an outline, whatever was asked for the group. The natural rectangle is divided in the same
    // way as the real one, so that each member gets its own text zoom.
    if (drawing.getDrawingType() == kGroupDrawing) {
        for (const auto& member : drawing.getChildren())
            drawDrawing(context, *member, groupMemberRect(rect, *member), false, groupMemberRect(natural, *member));
        return;
    }
    const bool unfilled = fillDrawing(drawing, context, rect);
    // The mode is read before it is changed and set back at the end, because the context is shared
    // with the drawings painted after this one.
    const int32_t savedMode = context.getBackgroundMode();
    if (unfilled) context.setBackgroundMode(kBackgroundTransparent);

    // Starts from the zoom of the page; if the drawing is stretched, the ratio to its natural size
    // along the longer natural side replaces it. A natural size of 100 by 200 drawn at 150 by 300
    // gives 300 * 100 / 200 = 150. A natural side of zero keeps the page zoom.
    int32_t textZoom = metrics(u"drawDrawing").effectiveScale;
    if (rect.size() != natural.size()) {
        const bool byHeight = natural.width() <= natural.height();
        const int32_t side = byHeight ? rect.height() : rect.width();
        const int32_t naturalSide = byHeight ? natural.height() : natural.width();
        if (naturalSide != 0) textZoom = core::MulDiv(side, kFullZoom, naturalSide);
    }
    const bool inside = getCompatibilityVersion() > kInsideStrokeVersion;
    core::Rect content = rect;
    // The content leaves out the inner half of the stroke, rounded down, where drawOutline rounds
    // the outer half up: a width of 5 takes 2 pixels inside and 3 outside.
    if (inside) content = grownOutward(rect, -(deviceLineWidth(styleOf(drawing)) / 2));
    // The content comes before the outline, so that a picture or text cannot cover the stroke.
    drawContent(context, drawing, content, textZoom);
    if (outline) {
        if (inside)
            drawOutline(context, drawing, rect);
        else
            drawLegacyOutline(context, drawing, rect, textZoom);
    }
    if (unfilled) context.setBackgroundMode(savedMode);
}

// Paints what lies inside the outline. The text zoom scales pictures only; the text of a drawing
// takes its font size from pixelScale.
void DrawingRenderer::drawContent(IGraphicsContext& context, DrawingItem& drawing, const core::Rect& rect,
                                  int32_t textZoom)
{
    const core::Rect r = core::normalized(rect);
    if (r.width() < 1 || r.height() < 1) return;
    const uint32_t type = drawing.getDrawingType();
    if (type == kTextDrawing || type == kCommentDrawing) {
        drawDrawingText(context, drawing, r);
        return;
    }
    if (type != kPictureDrawing) return;  // embedded objects and controls draw themselves in their host
    core::ComPtr<PictureHolder> holder = document(u"drawContent").getPicture(drawing.getPictureId());
    // A missing or empty picture is no error: the fill and the outline are still painted.
    if (!holder || !holder->picture() || holder->picture()->isEmpty()) return;
    context.drawPicture(*holder->picture(), int32_t(drawing.getPictureSizeMode()), {r.left, r.top}, r.size(),
                        float(textZoom) / kFullZoom);
}

// The font of a drawing's text: the format's font through the document, completed against its
// style design, at the pixel scale.
core::Y4LogFont DrawingRenderer::textFontOf(IGraphicsContext& context, const CellFormat& format)
{
    ITabraDocument& doc = document(u"textFontOf");
    core::Font font;
    doc.resolveCellFont(format, font);
    const core::ComPtr<IUnknown> design = doc.getStyleDesign();
    if (core::IPlatformEnvironment* environment = getPlatformEnvironment())
        environment->resolveStyleFont(font, design.get(), core::kInvalidY4StyleEntryId);
    core::Y4LogFont logFont;
    // The font is asked for at 96 dpi with the whole pixel scale as its zoom, so 144 dpi at zoom
    // 100 passes 150. The device resolution is already in that factor and would count twice if it
    // were passed as well.
    context.resolveLogFont(font, logFont, kBaseResolution, design.get(), core::kInvalidY4StyleEntryId,
                           int32_t(std::lround(pixelScale() * kFullZoom)), 0, false);
    return logFont;
}

// The box the text is drawn in: rect with its top moved for the vertical alignment (the height
// of the laid-out text measured first) and, for text turned below the baseline, by its side
// margin along the turn.
core::Rect DrawingRenderer::placedVertically(IGraphicsContext& context, std::u16string_view text,
                                             const core::Y4LogFont& font, const core::Rect& rect,
                                             const WrappedTextParams& params, uint32_t vertical, IGraphicsBrush& brush)
{
    // Stays zero for level text and text turned above the baseline. The angle is in tenths of a
    // degree: at -900 the sine is -1, so an average character width of 8 gives a lift of -4 and
    // the box starts 4 pixels lower.
    int32_t lift = 0;
    if (params.angle < 0) {
        core::FontMetrics m;
        context.getFontMetrics(font, m);
        lift = int32_t(std::lround(std::sin(params.angle * kTextTurnPi / 1800) * (m.averageCharWidth / 2)));
    }
    core::Rect box = rect;
    box.top = rect.top - lift;
    // Text at the top needs no height, which saves the measuring pass.
    if (vertical == kVerticalTop) return box;
    WrappedTextParams measuring = params;
    // Measuring works on copies of the parameters and the rectangle, so that the real drawing
    // afterwards starts from unchanged values.
    measuring.measureOnly = true;
    core::Rect probe = rect;
    const int32_t height =
        drawWrappedRotatedText(context, text, font, probe, measuring, metrics(u"placedVertically"), brush, nullptr)
            .height();
    // Every code other than top and bottom is centred. With a rectangle from 10 to 110 and a text
    // 40 high, bottom gives 110 - 40 + 1 = 71 and middle gives 10 + 61 / 2 = 40. A text higher
    // than the rectangle starts above it when centred.
    const bool bottom = vertical == kVerticalBottom;
    if (params.angle >= 0)
        box.top = bottom ? rect.bottom - height + 1 : rect.top + (rect.bottom - rect.top - height + 1) / 2;
    else
        box.top = bottom ? rect.bottom - height - lift + 1 : (rect.bottom - box.top - height + 1) / 2 - lift / 2 + box.top;
    return box;
}

void DrawingRenderer::drawDrawingText(IGraphicsContext& context, DrawingItem& drawing, const core::Rect& rect)
{
    ITabraDocument& doc = document(u"drawDrawingText");
    const CellFormat& stored = formatOf(drawing);
    const ContentRecord& content = drawing.getContent();
    std::u16string text;
    // A document without the text interface leaves the text empty; the method still goes on to the
    // incomplete mark.
    if (core::ComPtr<IDocumentText> texts = core::query<IDocumentText>(&doc)) texts->getText(text, content);

    // The changes go into a copy. The stored format stays as it is and is used again for the
    // incomplete mark.
    CellFormat format = stored;
    format.setProperty(kPropHorizontalAlignment,
                       doc.getEffectiveHorizontalAlignment(FormatPairView(&content, &stored), false));
    uint32_t alignment = format.propertyOr(kPropHorizontalAlignment, kAlignLeft);
    if (alignment == kAlignAutomatic) alignment = kAlignLeft;
    uint32_t vertical = format.propertyOr(kPropVerticalAlignment, kVerticalBottom);
    const uint32_t fillType = format.propertyOr(kPropFillType, kFillText);
    const uint32_t placement = format.propertyOr(kPropTextPlacement, kPlacementAuto);
    // The property is read as an unsigned number, and the cast brings back the sign: 4294966396
    // becomes -900.
    const int32_t angle = int32_t(format.propertyOr(kPropTextOrientation, 0));
    // Text wraps unless the format states a placement other than auto or wrap.
    const bool asked = !format.hasProperty(kPropTextPlacement) || placement == kPlacementAuto ||
                       placement == kPlacementWrap;
    const bool wrap = (fillType == kFillText && placement == kPlacementWrap) || asked;

    const core::ComPtr<IUnknown> design = doc.getStyleDesign();
    const core::Y4LogFont logFont = textFontOf(context, format);

    const DrawingStyle style = styleOf(drawing);
    uint32_t color = style.textColor;
    // The text itself decides, not a number: the first character after leading blanks must be a
    // minus, with something other than a blank behind it. " -5" takes the mark colour, a lone "-"
    // does not.
    if (fillType == kFillText && format.hasProperty(kPropMarkNegatives) && format.propertyOr(kPropMarkNegatives, 0)) {
        const size_t first = text.find_first_not_of(u' ');
        if (first != text.npos && text[first] == u'-' && text.find_first_not_of(u' ', first + 1) != text.npos)
            color = resolveDrawingColor(core::Color(core::CompositeID(core::kStyleColorMarks)), design.get(),
                                        core::kStyleColorMarks);
    }
    // Contents other than plain text show their text in angle brackets, so Name appears as <Name>.
    if (fillType != kFillText) text = u"<" + text + u">";
    const int32_t indent = int32_t(doc.getEffectiveIndent(format, 0));
    const core::ComPtr<IGraphicsBrush> brush = createSolidBrush(color);
    const ZoomScale& z = metrics(u"drawDrawingText");

    WrappedTextParams params;
    params.alignment = int32_t(alignment);
    params.angle = angle;
    params.noWrap = !wrap;
    params.indent = indent;
    // Block placement does not cut a text that is too long but replaces it, so that a shortened
    // number cannot be read as a whole one.
    if (fillType == kFillText && placement == kPlacementBlock && !wrap) {
        core::Rect one;
        // Leading blanks do not count for right-aligned text. For a text of blanks alone the
        // search gives npos, and the min turns that into the text length, so that substr gets a
        // valid start and yields an empty view.
        const std::u16string_view shown = std::u16string_view(text).substr(
            alignment == kAlignRight ? std::min(text.find_first_not_of(u' '), text.size()) : 0);
        context.measureTextExtent(shown.data(), int32_t(shown.size()), 0, 0, logFont, false, one);
        if (one.width() > rect.width() || (angle != 0 && one.height() > rect.height() + 1)) {
            // The number of characters stays the same: 12345 becomes #####. Turned text is also
            // centred both ways.
            text.assign(text.size(), u'#');
            if (angle != 0) {
                params.alignment = kAlignCenter;
                vertical = kVerticalMiddle;
            }
        }
    }

    // Must come after the replacement above, because the height is measured from the final text,
    // alignment and vertical code.
    core::Rect box = placedVertically(context, text, logFont, rect, params, vertical, *brush);
    drawWrappedRotatedText(context, text, logFont, box, params, z, *brush, nullptr);

    // The mark is placed by the rectangle of the drawing and not by the text box, so it does not
    // move with the vertical alignment. For a rectangle from x 0 to 100 with its bottom at 50 it
    // runs from 2 to 98 at y 47.
    if (!hideIncompleteMarks_ && doc.isCellMarkedIncomplete(FormatPairView(&content, &stored))) {
        const uint32_t markColor = resolveDrawingColor(core::Color(core::CompositeID(core::kStyleColorText)),
                                                       design.get(), core::kStyleColorText);
        context.drawLinePoints(penOf(markColor, 1, kDashDot), {rect.left + kMarkInset, rect.bottom - kMarkRise},
                               {rect.right - kMarkInset, rect.bottom - kMarkRise});
    }
}

// ---- Outputs -------------------------------------------------------------------------------

void DrawingRenderer::renderDrawing(std::u16string& svg, DrawingItem& drawing, const core::Rect& rect, bool outline,
                                    const core::Rect& natural, bool xmlDeclaration, bool displayBlock,
                                    core::Rect* bounds, bool rightToLeft)
{
    core::Rect frame;
    core::Rect placed = rect;
    core::Rect covered;
    // Older versions leave the drawing at its position on the page and lay a frame around it that
    // is one pixel larger at the left and top. Newer ones start the frame at 0, 0 and move the
    // drawing there by its bounds, so that the whole outline fits in.
    if (getCompatibilityVersion() < kBoundsSizedPictureVersion) {
        const core::Rect r = core::normalized(rect);
        frame = {r.left - 1, r.top - 1, r.right, r.bottom};
        covered = frame;
    } else {
        covered = getDrawingBounds(drawing, rect);
        // The frame is taken before covered grows by its extra pixel; the other way round it would
        // count that pixel twice. Afterwards both have the same size, the frame at the origin and
        // covered at the place on the page.
        frame = {0, 0, covered.width() + 1, covered.height() + 1};
        placed.offset(-covered.left, -covered.top);
        covered.right += 1;
        covered.bottom += 1;
    }
    // The reference context only measures and resolves fonts: one pixel serves whatever the
    // drawing's size.
    core::ComPtr<IGraphicsContext> reference = createRasterGraphicsContext({1, 1});
    reference->setRenderMode(kRenderAntiAliased);
    const core::ComPtr<ISVGGraphicsContext> writer =
        createByIds<ISVGGraphicsContext>(kSvgGraphicsContextClassId, ISVGGraphicsContext::iid);
    const core::ComPtr<IGraphicsContext> context = core::query<IGraphicsContext>(writer);
    if (!writer || !context)
        throw TabraException(TabraException::kFailure, u"the process makes no SVG graphics context");
    // Pictures are not mirrored, even in a right-to-left sheet.
    const bool mirrored = rightToLeft && drawing.getDrawingType() != kPictureDrawing;
    writer->init(reference.get(), core::string_ito(int64_t(drawing.getId())), frame, mirrored);
    // Objects that draw themselves get the first try; when that reports false, the drawing takes
    // the ordinary way.
    if (!drawSelfRenderingObject(*context, drawing, placed, outline, displayBlock))
        drawDrawing(*context, drawing, placed, outline, natural);
    // The document is appended, so text already in svg is kept.
    svg += writer->finishDocument(xmlDeclaration, displayBlock);
    if (bounds) *bounds = covered;
}

// Returns false before anything is painted if the type, the object or the service does not allow
// it, so that the caller can still draw the whole drawing itself.
bool DrawingRenderer::drawSelfRenderingObject(IGraphicsContext& context, DrawingItem& drawing, const core::Rect& rect,
                                              bool outline, bool displayBlock)
{
    const uint32_t type = drawing.getDrawingType();
    if (type != kObjectDrawing && type != kControlDrawing && type != kEmbeddedObjectDrawing) return false;
    const core::ComPtr<IUnknown> object = drawing.getDataSource();
    const core::ComPtr<ISelfRenderingObject> self = core::query<ISelfRenderingObject>(object);
    IEmbeddedObjectService* service = embeddedObjectService();
    if (!self || !service) return false;
    fillDrawing(drawing, context, rect);
    const int32_t version = getCompatibilityVersion();
    const ZoomScale& z = metrics(u"drawSelfRenderingObject");
    const bool legacy = version < kBoundsSizedPictureVersion;
    // Older versions scale by the zoom alone, newer ones by resolution and zoom: 144 dpi at zoom
    // 100 gives 1 and 1.5.
    const float scale = legacy ? float(z.effectiveScale) / kFullZoom : pixelScale();
    // The object is drawn at the zoom of the page; its own zoom comes back afterwards.
    const int32_t ownZoom = self->getZoom();
    self->setZoom(legacy ? z.effectiveScale : int32_t(std::lround(pixelScale() * kFullZoom)));
    try {
        service->drawObject(*object, context, core::normalized(rect), scale,
                            blackAndWhite_ && version >= kGreyPictureVersion, displayBlock);
    } catch (...) {
        self->setZoom(ownZoom);
        throw;
    }
    self->setZoom(ownZoom);
    const DrawingStyle style = styleOf(drawing);
    // The outline is a full rectangle here; the sides chosen in the style are not looked at.
    if (outline && style.lineType != kNoDrawingLine)
        context.drawRectangleRect(
            penOf(style.lineColor, float(deviceLineWidth(style)), dashStyleOfLineType(style.lineType)),
            core::normalized(rect));
    return true;
}

void DrawingRenderer::renderDrawingToPicture(core::Y4Picture& out, DrawingItem& drawing, const core::Rect& rect,
                                             bool outline, const core::Rect& natural, core::Rect* bounds,
                                             uint8_t /*option: for embedded content, which is drawn by its host*/)
{
    core::Rect covered = rect;
    core::Size size;
    core::Rect placed = rect;
    // The older size is the rectangle plus one pixel, without room for a wide outline. The newer
    // size is that of the bounds, which already include the outer half of the stroke.
    if (getCompatibilityVersion() < kBoundsSizedPictureVersion) {
        const core::Rect r = core::normalized(rect);
        size = {r.width() + 1, r.height() + 1};
        placed.offset(-r.left, -r.top);
    } else {
        covered = getDrawingBounds(drawing, rect);
        size = covered.size();
        placed.offset(-covered.left, -covered.top);
    }
    core::ComPtr<IGraphicsContext> context = createRasterGraphicsContext(size);
    context->setRenderMode(kRenderAntiAliased);
    drawDrawing(*context, drawing, placed, outline, natural);
    // Greying changes finished pixels, so it has to follow the last drawing step and precede the
    // encoding as PNG.
    if (blackAndWhite_ && getCompatibilityVersion() >= kGreyPictureVersion) turnPixelsGrey(*context);
    context->getPictureInFormat(out, image::kPngPicture);
    if (bounds) *bounds = covered;
}

void DrawingRenderer::renderPatternTile(core::Y4Picture& out, uint32_t pattern, const core::Color& patternColor,
                                        const core::Color& backColor)
{
    const core::ComPtr<IUnknown> design = document(u"renderPatternTile").getStyleDesign();
    const uint32_t back = resolveDrawingColor(backColor, design.get(), core::kStyleColorBack);
    const uint32_t fore = resolveDrawingColor(patternColor, design.get(), core::kStyleColorText);
    core::ComPtr<IGraphicsContext> tile = createRasterGraphicsContext({kTileSize, kTileSize});
    // A hatch is laid over white, so that a colour with transparency in it shows white behind.
    // Pattern 0 and those above 17 give a plain tile in the back colour.
    if (pattern >= 1 && pattern <= kLastHatchPattern) {
        tile->fillRectangle(*createSolidBrush(kWhiteArgb), 0, 0, kTileSize, kTileSize, nullptr);
        tile->fillRectangle(*createHatchBrush(hatchOfPattern(pattern), back, fore), 0, 0, kTileSize, kTileSize, nullptr);
    } else {
        tile->fillRectangle(*createSolidBrush(back), 0, 0, kTileSize, kTileSize, nullptr);
    }
    tile->getPictureInFormat(out, image::kPngPicture);
}

// Runs the cell's text through the same layout that paints drawing texts, but in measuring mode,
// to collect its lines. Nothing is painted, so the white brush has no effect, and the box is a
// local copy whose size does not reach the caller.
void DrawingRenderer::layoutCellText(IGraphicsContext& context, std::u16string_view text, const CellFormat& format,
                                     int32_t row, const core::Rect& rect, const core::Y4LogFont& font,
                                     std::vector<std::u16string>* lines)
{
    WrappedTextParams params;
    params.alignment = int32_t(format.propertyOr(kPropHorizontalAlignment, kAlignLeft));
    params.angle = int32_t(format.propertyOr(kPropTextOrientation, 0));
    params.measureOnly = true;
    params.indent = int32_t(document(u"layoutCellText").getEffectiveIndent(format, row));
    core::Rect box = rect;
    drawWrappedRotatedText(context, text, font, box, params, metrics(u"layoutCellText"), *createSolidBrush(kWhiteArgb),
                           lines);
}

}  // namespace tabra
