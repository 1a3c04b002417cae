/*
 * Builds an SVG document as text from drawing calls. Shapes, texts and groups are appended to
 * body_ in call order, so later ones paint over earlier ones, while clip paths and the gray filter
 * collect in definitions_ and shared styles in classes_. SVG text cannot measure fonts, so
 * metrics, text extents and pictures come from a reference context that init must supply before
 * any text is laid out. The writers in the svg namespace receive this context along with the pen,
 * brush or font. finishDocument comes last and joins definitions, style sheet and body into one
 * document.
 */
#include "export/html/svg/SVGGraphicsContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/Narrow.h"
#include "export/html/svg/SvgElementStyle.h"
#include "export/html/svg/SvgNumbers.h"
#include "export/html/svg/SvgShapes.h"
#include "export/html/svg/SvgText.h"
#include "layout/graphics/GraphicsArguments.h"
#include "layout/graphics/GraphicsPath.h"
#include "layout/graphics/TextInRect.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

constexpr char16_t kComponent[] = u"SVG graphics";
constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr char16_t kGrayScaleId[] = u"grayScale";

std::u16string dec(int64_t value) { return svg::integerText(value); }
std::u16string seconds(double value) { return svg::fixedText(value, 2) + u"s"; }

// w - 1 for a width of at least 1: fills cover x to x + w - 1.
int32_t filledExtent(int32_t extent) { return extent >= 1 ? extent - 1 : extent; }

}  // namespace

HRESULT SVGGraphicsContext::creator(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<SVGGraphicsContext>(outer, iid, out);
}

// The compatibility version is read once here and handed to textOriginInRect for each line of
// text, so one context places all its text by the same rules.
SVGGraphicsContext::SVGGraphicsContext() : compatibilityVersion_(getCompatibilityVersion()) {}

// Gives the reference context or throws, with the name of the calling operation in the message.
// Plain shapes do not come through here, so a context without a reference can still draw lines and
// rectangles but fails at the first font or text measurement.
IGraphicsContext& SVGGraphicsContext::reference(const char16_t* operation)
{
    if (!reference_)
        throw core::Exception(std::u16string(operation) + u": the SVG context has no reference context yet");
    return *reference_;
}

// ---- Handed to the reference context ----------------------------------------------------------

void SVGGraphicsContext::getPictureInFormat(core::Y4Picture& out, int32_t format)
{
    reference(u"getPictureInFormat").getPictureInFormat(out, format);
}
void SVGGraphicsContext::getPicture(core::Y4Picture& out) { reference(u"getPicture").getPicture(out); }
void SVGGraphicsContext::resolveLogFont(const core::Font& font, core::Y4LogFont& out, int32_t resolution,
                                        IUnknown* styleSource, const core::CompositeID& styleEntry,
                                        int32_t scalePercent, double pointSize, bool flag)
{
    reference(u"resolveLogFont")
        .resolveLogFont(font, out, resolution, styleSource, styleEntry, scalePercent, pointSize, flag);
}
void SVGGraphicsContext::getFontMetrics(const core::Y4LogFont& font, core::FontMetrics& out)
{
    reference(u"getFontMetrics").getFontMetrics(font, out);
}
// The render mode and the background mode go to the reference context only; nothing is written to
// the SVG text for them.
void SVGGraphicsContext::setRenderMode(int32_t mode) { reference(u"setRenderMode").setRenderMode(mode); }
void SVGGraphicsContext::setBackgroundMode(int32_t mode) { reference(u"setBackgroundMode").setBackgroundMode(mode); }
int32_t SVGGraphicsContext::getBackgroundMode() { return reference(u"getBackgroundMode").getBackgroundMode(); }
// Text widths are those of the reference context, so line breaks and alignment are fixed when the
// document is written and not by the program that later displays it.
void SVGGraphicsContext::measureTextExtent(const char16_t* text, int32_t count, int32_t x, int32_t y,
                                           const core::Y4LogFont& font, bool kerning, core::Rect& out)
{
    reference(u"measureTextExtent").measureTextExtent(text, count, x, y, font, kerning, out);
}

// ---- Shapes -----------------------------------------------------------------------------------

void SVGGraphicsContext::drawLine(const GraphicsPen& pen, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    svg::writeLineElement(pen, x1, y1, x2, y2, *this, body_);
}
void SVGGraphicsContext::drawLinePoints(const GraphicsPen& pen, core::Point p1, core::Point p2)
{
    drawLine(pen, p1.x, p1.y, p2.x, p2.y);
}
void SVGGraphicsContext::drawPolyline(const GraphicsPen& pen, const core::Point* points, int32_t count)
{
    checkPointList(points, count, kComponent, u"drawPolyline");
    svg::writePolylineElement(pen, points, count, *this, body_);
}
// Draws the outline as a polyline moved right and down by half the pen width, keeping its size.
// With a pen of 3 at x 10 and width 20, d is 1 and the outline runs from 11 to 31.
void SVGGraphicsContext::drawRectangle(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height)
{
    // A pen width that is not finite counts as 0, and others are clamped first, because converting
    // a float outside the range of int32_t is undefined. d is 64 bits wide so that the sums below
    // cannot overflow before clampedInt narrows them.
    const int64_t d = (std::isfinite(pen.width) ? int32_t(std::clamp(pen.width, -1e9f, 1e9f)) : 0) / 2;
    const int32_t left = svg::clampedInt(x + d);
    const int32_t top = svg::clampedInt(y + d);
    const int32_t right = svg::clampedInt(x + d + width);
    const int32_t bottom = svg::clampedInt(y + d + height);
    // The first corner is repeated as the fifth point because a polyline does not close itself.
    const core::Point corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    drawPolyline(pen, corners, 5);
}
void SVGGraphicsContext::drawRectangleRect(const GraphicsPen& pen, const core::Rect& r)
{
    drawRectangle(pen, r.left, r.top, r.width(), r.height());
}
// Centre and radii use whole halves of the full extent: a width of 11 gives a radius of 5 and a
// centre at x + 5. fillEllipse works from the extent less one instead, so the two differ for even
// widths: 10 gives a radius of 5 here and 4.5 there.
void SVGGraphicsContext::drawEllipse(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height)
{
    svg::ElementStyle style(*this);
    svg::applyPenStyle(style, pen);
    body_ += svg::writeEllipseElement(svg::clampedInt(int64_t(x) + width / 2), svg::clampedInt(int64_t(y) + height / 2),
                                      double(width / 2), double(height / 2), style);
}
void SVGGraphicsContext::drawEllipseRect(const GraphicsPen& pen, const core::Rect& r)
{
    drawEllipse(pen, r.left, r.top, r.width(), r.height());
}
void SVGGraphicsContext::drawArc(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height,
                                 double start, double sweep)
{
    if (!hasFiniteAngles(start, sweep)) return;
    // A full circle starts and ends at the same point, and SVG omits an arc whose end points
    // coincide, so it is written as an ellipse. Only a sweep of exactly 360 takes this path.
    if (sweep == 360) {
        drawEllipse(pen, x, y, width, height);
        return;
    }
    body_ += svg::writeArcWithPen(pen, x, y, width, height, start, sweep, *this, false);
}
void SVGGraphicsContext::drawArcRect(const GraphicsPen& pen, const core::Rect& r, double start, double sweep)
{
    drawArc(pen, r.left, r.top, r.width(), r.height(), start, sweep);
}
// Takes the same route as drawArc except for the last argument, true for a pie and false for an
// open arc, and it has no special case for a sweep of 360. Angles rejected by hasFiniteAngles
// leave no element.
void SVGGraphicsContext::drawPie(const GraphicsPen& pen, int32_t x, int32_t y, int32_t width, int32_t height,
                                 double start, double sweep)
{
    if (!hasFiniteAngles(start, sweep)) return;
    body_ += svg::writeArcWithPen(pen, x, y, width, height, start, sweep, *this, true);
}
void SVGGraphicsContext::drawPieRect(const GraphicsPen& pen, const core::Rect& r, double start, double sweep)
{
    drawPie(pen, r.left, r.top, r.width(), r.height(), start, sweep);
}
void SVGGraphicsContext::drawPolygon(const GraphicsPen& pen, const core::Point* points, int32_t count)
{
    checkPointList(points, count, kComponent, u"drawPolygon");
    svg::ElementStyle style(*this);
    svg::applyPenStyle(style, pen);
    svg::writePolygonElement(points, count, style, body_);
}
// The optional pen is merged into the same style as the brush, so fill and outline become one
// element. A width of 11 covers an extent of 10, which gives a radius of 5 and a centre at x + 5.
void SVGGraphicsContext::fillEllipse(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height,
                                     const GraphicsPen* pen)
{
    const double rx = filledExtent(width) * 0.5;
    const double ry = filledExtent(height) * 0.5;
    svg::ElementStyle style(*this);
    svg::applyBrushStyle(style, brush, pen);
    body_ += svg::writeEllipseElement(svg::clampedInt(int64_t(x) + svg::roundedInt(rx)),
                                      svg::clampedInt(int64_t(y) + svg::roundedInt(ry)), rx, ry, style);
}
void SVGGraphicsContext::fillEllipseRect(IGraphicsBrush& brush, const core::Rect& r, const GraphicsPen* pen)
{
    fillEllipse(brush, r.left, r.top, r.width(), r.height(), pen);
}
void SVGGraphicsContext::fillPie(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height,
                                 double start, double sweep, const GraphicsPen* pen)
{
    if (!hasFiniteAngles(start, sweep)) return;
    svg::ElementStyle style(*this);
    svg::applyBrushStyle(style, brush, pen);
    body_ += svg::writeArcElement(x, y, width, height, start, sweep, style, true);
}
void SVGGraphicsContext::fillPieRect(IGraphicsBrush& brush, const core::Rect& r, double start, double sweep,
                                     const GraphicsPen* pen)
{
    fillPie(brush, r.left, r.top, r.width(), r.height(), start, sweep, pen);
}
void SVGGraphicsContext::fillRectangle(IGraphicsBrush& brush, int32_t x, int32_t y, int32_t width, int32_t height,
                                       const GraphicsPen* pen)
{
    const int32_t w = filledExtent(width);
    const int32_t h = filledExtent(height);
    // SVG does not render a rectangle whose width or height is zero, not even its stroke, and an
    // extent of 1 becomes 0 here. With a pen such a rectangle is therefore drawn as a line,
    // without the brush: at (5,5) with width 1 and height 20 it runs from (5,5) to (5,24).
    if (pen && (width == 0 || width == 1 || height == 0 || height == 1)) {
        drawLine(*pen, x, y, svg::clampedInt(int64_t(x) + w), svg::clampedInt(int64_t(y) + h));
        return;
    }
    svg::ElementStyle style(*this);
    svg::applyBrushStyle(style, brush, pen);
    svg::writeRectElement(x, y, w, h, style, body_);
}
void SVGGraphicsContext::fillRectangleRect(IGraphicsBrush& brush, const core::Rect& r, const GraphicsPen* pen)
{
    fillRectangle(brush, r.left, r.top, r.width(), r.height(), pen);
}
void SVGGraphicsContext::fillPolygon(IGraphicsBrush& brush, const core::Point* points, int32_t count,
                                     int32_t /*fillMode: SVG's default non-zero rule*/, const GraphicsPen* pen)
{
    checkPointList(points, count, kComponent, u"fillPolygon");
    svg::ElementStyle style(*this);
    svg::applyBrushStyle(style, brush, pen);
    svg::writePolygonElement(points, count, style, body_);
}

// ---- Texts ------------------------------------------------------------------------------------

void SVGGraphicsContext::drawTextInRect(const std::u16string& text, int32_t maxLength, const core::Rect& rect,
                                        const core::Y4LogFont& font, IGraphicsBrush& brush,
                                        const GraphicsTextFormat& format)
{
    // A maxLength below 1, or one not shorter than the text, means the whole text.
    const std::u16string_view shown = maxLength >= 1 && size_t(maxLength) < text.size()
                                          ? std::u16string_view(text).substr(0, size_t(maxLength))
                                          : std::u16string_view(text);
    std::vector<TextRectLine> lines;
    bool cut = false;
    // The layout gets this context as its measuring device. It and the metrics are fetched before
    // anything is appended, so an exception from either leaves no group open in body_.
    const uint32_t height = layoutTextInRect(lines, shown, rect.width(), *this, font, format, rect.height(), &cut);
    core::FontMetrics metrics;
    getFontMetrics(font, metrics);
    // When the layout reports a cut, the lines are wrapped in a group whose title carries the text
    // up to maxLength, which browsers show as a tooltip. The title has to be the first child of
    // the group and its text is escaped.
    if (cut) body_ += u"<g><title>" + svg::escapedText(shown) + u"</title>";
    for (size_t i = 0; i < lines.size(); ++i) {
        // Line i starts i line heights below the top: with a top of 10 and a height of 15, the
        // third line starts at 40. The sum is saturated because many lines could pass the 32-bit
        // range.
        const core::Point start{rect.left, core::saturate<int32_t>(int64_t(rect.top) + int64_t(i) * metrics.height)};
        // textOriginInRect turns the start of the line into its final position from the line
        // width, the height of the whole block and the format. The height is capped so that the
        // cast to a signed value cannot turn negative.
        const core::Point at = textOriginInRect(start, lines[i].width, rect, int32_t(std::min<uint32_t>(height, INT32_MAX)),
                                                font, format, compatibilityVersion_);
        drawText(lines[i].text.data(), int32_t(lines[i].text.size()), at.x, at.y, font, brush, false);
    }
    if (cut) body_ += u"</g>";
}

// Writes one run of text. A negative length means the text ends at its null character, and a null
// pointer is taken as empty text once checkCharacters has accepted the arguments.
void SVGGraphicsContext::drawText(const char16_t* text, int32_t length, int32_t x, int32_t y,
                                  const core::Y4LogFont& font, IGraphicsBrush& brush, bool /*flag*/)
{
    checkCharacters(text, length, u"length", kComponent, u"drawText");
    const std::u16string_view characters =
        !text ? std::u16string_view() : length < 0 ? std::u16string_view(text) : std::u16string_view(text, size_t(length));
    // The orientation is in tenths of a degree. The caller's point is moved by the font height,
    // along the rotated vertical, to the base point of the text: a height of -12 moves upright
    // text down by 12, and text with orientation 900 right by 12.
    const double angle = double(font.orientation / 10) * kDegrees;
    const double h = -double(font.height);
    const int32_t baseX = svg::roundedInt(double(x) + std::sin(angle) * h);
    const int32_t baseY = svg::roundedInt(double(y) + std::cos(angle) * h);
    body_ += svg::writeText(characters, -1, baseX, baseY, font, brush.getColor(), *this, rect_, mirrored_);
}
void SVGGraphicsContext::drawTextStringFlagged(const std::u16string& text, int32_t length, int32_t x, int32_t y,
                                               const core::Y4LogFont& font, IGraphicsBrush& brush)
{
    // A negative or too large length becomes the size of the string rather than being passed on,
    // so a null character inside the string does not end the text.
    drawText(text.data(), length >= 0 && size_t(length) < text.size() ? length : int32_t(text.size()), x, y, font,
             brush, true);
}
void SVGGraphicsContext::drawTextCStringAt(const char16_t* text, int32_t length, int32_t x, int32_t y,
                                           const core::Y4LogFont& font, IGraphicsBrush& brush)
{
    drawText(text, length, x, y, font, brush, false);
}
// Reads the count as drawText reads its length: negative means up to the null character, and null
// text is empty.
int32_t SVGGraphicsContext::measureTextInRect(const char16_t* text, int32_t count, const core::Y4LogFont& font,
                                              const GraphicsTextFormat& format, core::Rect& rect)
{
    checkCharacters(text, count, u"count", kComponent, u"measureTextInRect");
    const std::u16string_view characters =
        !text ? std::u16string_view() : count < 0 ? std::u16string_view(text) : std::u16string_view(text, size_t(count));
    return measureTextLinesInRect(*this, characters, font, format, rect);
}

// ---- Paths and clips --------------------------------------------------------------------------

core::ComPtr<IGraphicsPath> SVGGraphicsContext::createPath() { return createGraphicsPath(); }

void SVGGraphicsContext::drawPath(const GraphicsPen& pen, IGraphicsPath& path)
{
    svg::ElementStyle style(*this);
    svg::applyPenStyle(style, pen);
    body_ += svg::writePath(path, style);
}
void SVGGraphicsContext::fillPath(IGraphicsBrush& brush, IGraphicsPath& path, const GraphicsPen* pen)
{
    svg::ElementStyle style(*this);
    svg::applyBrushStyle(style, brush, pen);
    body_ += svg::writePath(path, style);
}

// The combine mode is ignored. Clips are nested groups, and SVG intersects the clip of an inner
// group with those around it, so each new clip can only narrow the area until restoreState closes
// its group.
void SVGGraphicsContext::setClip(IGraphicsPath& path, int32_t /*combineMode*/) { setClipPath(path); }

void SVGGraphicsContext::setClipRect(const core::Rect& rect, int32_t combineMode)
{
    const core::ComPtr<IGraphicsPath> path = createPath();
    const core::Point corners[] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom},
                                   {rect.left, rect.bottom}};
    // The modulo joins the last corner back to the first, giving four edges. Right and bottom are
    // taken as they are, without the reduction by one that fills apply.
    for (size_t i = 0; i < 4; ++i) path->addLine(corners[i], corners[(i + 1) % 4]);
    path->closeFigure();
    setClip(*path, combineMode);
}

// Writes the path as a clipPath definition and opens a group in the body that refers to it, so
// everything drawn from now on is clipped until the group is closed.
void SVGGraphicsContext::setClipPath(IGraphicsPath& path)
{
    std::u16string id;
    std::u16string reference;
    writeReferenceIds(id, reference, true);
    definitions_ += u"<clipPath id=" + id + u">\n<path d=\"";
    svg::writePathData(path, definitions_);
    definitions_ += u"\"/>\n</clipPath>\n";
    beginGroup(u"clip-path=" + reference);
    // The number pushed here marks the group for saveState and restoreState. 0 stands for no open
    // group there, so the counter must never hand out 0.
    openGroups_.push_back(++clipCounter_);
}

// Clips to a rectangle through a group that also carries the caller's attributes. Unlike
// setClipPath it does not record the group in openGroups_, so neither restoreState nor
// finishDocument closes it: the caller must end it, and before restoring a state saved earlier.
void SVGGraphicsContext::clipToRect(const core::Rect& rect, const std::u16string& attributes)
{
    const core::Rect r = core::normalized(rect);
    std::u16string id;
    std::u16string reference;
    writeReferenceIds(id, reference, true);
    definitions_ += u"<clipPath id=" + id + u">\n<rect x=\"" + dec(r.left) + u"\" y=\"" + dec(r.top) + u"\" width=\"" +
                    dec(r.width()) + u"\" height=\"" + dec(r.height()) + u"\"/>\n</clipPath>\n";
    beginGroup(u"clip-path=" + reference + u" " + attributes);
}

// The output is text and has no pixels, so the size is zero and the pointer null; callers must be
// ready for that.
uint8_t* SVGGraphicsContext::beginPixelAccess(core::Size& size)
{
    size = {0, 0};
    return nullptr;
}

// A saved state is just the number of the innermost clip group, or 0 when none is open. Pens,
// brushes and fonts are arguments of each call and need no saving.
void SVGGraphicsContext::saveState()
{
    checkStateDepth(savedStates_.size(), kComponent);
    savedStates_.push_back(openGroups_.empty() ? 0 : openGroups_.back());
}

// Closes the clip groups opened since the matching saveState. A call without a saved state does
// nothing.
void SVGGraphicsContext::restoreState()
{
    if (savedStates_.empty()) return;
    closeGroupsDownTo(savedStates_.back());
    savedStates_.pop_back();
}

// Ends groups from the innermost outwards until the kept one is on top: with 1, 2 and 3 open and 1
// kept, 3 and 2 are closed. With 0 every recorded group is closed.
void SVGGraphicsContext::closeGroupsDownTo(uint64_t kept)
{
    while (!openGroups_.empty() && openGroups_.back() != kept) {
        endGroup();
        openGroups_.pop_back();
    }
}

// ---- The SVG extension ------------------------------------------------------------------------

void SVGGraphicsContext::init(IGraphicsContext* reference, const std::u16string& idText, const core::Rect& rect,
                              bool mirrored)
{
    reference_ = core::ComPtr<IGraphicsContext>(reference);
    idText_ = idText;
    rect_ = rect;
    mirrored_ = mirrored;
}

// Assembles the document, returns it and also leaves it in body_. Anything drawn afterwards would
// land behind the closing svg tag, so this has to be the last call.
std::u16string SVGGraphicsContext::finishDocument(bool xmlDeclaration, bool displayBlock)
{
    // Widened before subtracting, because the distance between two 32-bit edges can exceed 32
    // bits.
    const int64_t width = int64_t(rect_.right) - rect_.left;
    const int64_t height = int64_t(rect_.bottom) - rect_.top;
    std::u16string document;
    if (xmlDeclaration) document += u"<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";
    document += u"<svg baseProfile=\"full\" xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                u"xmlns:xlink=\"http://www.w3.org/1999/xlink\" height = \"" +
                dec(height) + u"px\"  width = \"" + dec(width) + u"px\" text-rendering=\"geometricPrecision\"";
    if (displayBlock) document += u" display=\"block\"";
    if (mirrored_) document += u" dir=\"rtl\" transform=\"scale(-1,1)\"";
    document += u">\n";
    const std::u16string& sheet = classes_.styleSheet();
    // The defs element is left out when there is nothing to define. The style sheet stands in a
    // CDATA section so that characters such as ">" need no escaping in XML.
    if (!definitions_.empty() || !sheet.empty()) {
        document += u"<defs>\n" + definitions_;
        if (!sheet.empty())
            document += u"<style type=\"text/css\" media=\"screen\">\n<![CDATA[\n" + sheet + u"]]>\n</style>";
        document += u"</defs>\n";
    }
    // Clip groups still open are closed before the body is copied, since an unclosed group would
    // make the XML malformed.
    closeGroupsDownTo(0);
    openGroups_.clear();
    // The outer group moves the rectangle's corner to the origin; for a rectangle at (0,0) it
    // writes "translate(0.5,0.5)", which puts lines of odd width on whole pixels. The stroke of
    // "none" is inherited, so elements without a pen get no outline.
    document += u"<g transform=\"translate(" + dec(-int64_t(rect_.left)) + u".5," + dec(-int64_t(rect_.top)) +
                u".5) \" stroke-linejoin=\"bevel\" stroke=\"none\" font-family=\"Arial\">\n" + body_ + u"</g></svg>\n";
    body_ = document;
    return document;
}

// Makes a new id and the url text that refers to it. With idText_ "a" and the counter at 1, they
// are Ra_2 and url(#Ra_2). When quoted, the quotation marks are part of both texts, so callers
// write them straight after the equals sign. idText_ keeps the ids of several SVG documents in one
// page apart, provided each gets its own.
void SVGGraphicsContext::writeReferenceIds(std::u16string& id, std::u16string& reference, bool quoted)
{
    const std::u16string name = u"R" + idText_ + u"_" + dec(++referenceCounter_);
    id = quoted ? u"\"" + name + u"\"" : name;
    reference = quoted ? u"\"url(#" + name + u")\"" : u"url(#" + name + u")";
}

void SVGGraphicsContext::beginGroup(const std::u16string& attributes) { body_ += u"<g " + attributes + u">\n"; }

// Opens a group drawn in gray, which the caller must end, as it is not recorded in openGroups_.
// The filter is defined on first use only. Its matrix gives red, green and blue the same weighted
// sum, whose weights add up to 1, so white stays white, and it leaves alpha unchanged.
void SVGGraphicsContext::beginGrayScale()
{
    if (!grayScaleDefined_) {
        definitions_ += std::u16string(u"<filter id=\"") + kGrayScaleId +
                        u"\" x=\"0\" y=\"0\" height=\"100%\" width=\"100%\">\n<feColorMatrix type=\"matrix\" "
                        u"values=\"0.2125 0.7154 0.0721 0 0 0.2125 0.7154 0.0721 0 0 0.2125 0.7154 0.0721 0 0 0 0 0 1 "
                        u"0\"/>\n</filter>\n";
        grayScaleDefined_ = true;
    }
    beginGroup(std::u16string(u"filter=\"url(#") + kGrayScaleId + u")\"");
}

// Gives the colour as decimal red, green and blue: 0xFF336699 becomes "51,102,153". The top byte
// is not in the text but is part of the cache key.
std::u16string SVGGraphicsContext::colorText(uint32_t color)
{
    const auto found = colorTexts_.find(color);
    if (found != colorTexts_.end()) return found->second;
    std::u16string text = dec((color >> 16) & 0xFF) + u"," + dec((color >> 8) & 0xFF) + u"," + dec(color & 0xFF);
    colorTexts_.emplace(color, text);
    return text;
}

// The set element acts on its parent, so this must be called while the element to hide is still
// open. Without a freeze, the element shows again once the duration is over.
void SVGGraphicsContext::hideElement(double begin, double duration)
{
    body_ += u"<set attributeName=\"visibility\" to=\"hidden\" begin=\"" + seconds(begin) + u"\" dur=\"" +
             seconds(duration) + u"\"/>\n";
}

// Also acts on the element that is open around it. The freeze keeps the opacity at 1 after the
// animation; without it the element would fall back to its own value.
void SVGGraphicsContext::fadeElement(double begin, double duration)
{
    body_ += u"<animate attributeName=\"opacity\" from=\"0\" to=\"1\" begin=\"" + seconds(begin) + u"\" dur=\"" +
             seconds(duration) + u"\" fill = \"freeze\"/>\n";
}

void SVGGraphicsContext::animateTransform(int32_t kind, double fromX, double fromY, double toX, double toY,
                                          double begin, double duration, bool freeze)
{
    static constexpr const char16_t* kKinds[] = {u"translate", u"scale", u"skew"};
    // The kind is the index into kKinds, so the constants must keep the order of the table. A kind
    // outside the range writes nothing.
    if (kind < kAnimateTranslate || kind > kAnimateSkew) return;
    auto two = [](double v) { return svg::fixedText(v, 2); };
    body_ += std::u16string(u"<animateTransform attributeName=\"transform\" type=\"") + kKinds[kind] + u"\" from=\"" +
             two(fromX) + u", " + two(fromY) + u"\" to=\"" + two(toX) + u", " + two(toY) + u"\" begin=\"" +
             seconds(begin) + u"\" dur=\"" + seconds(duration) + u"\" " + (freeze ? u"fill = \"freeze\"" : u"") +
             u"/>\n";
}

// Writes a clip rectangle that grows from nothing to its full height or width, and returns the
// quoted reference for a clip-path attribute. The definition goes into the body, and no group is
// opened, so the caller applies the reference itself. A height of 40 with begin 0.5 and duration 1
// grows from 0.5 to 1.5 seconds and then stays.
std::u16string SVGGraphicsContext::clipAnimated(const core::Rect& rect, int32_t mode, double begin, double duration)
{
    std::u16string id;
    std::u16string reference;
    writeReferenceIds(id, reference, true);
    // This shared ending starts with the quotation mark that closes the "to" value written just
    // before it in both branches.
    const std::u16string timing = u"\" begin=\"" + seconds(begin) + u"\" dur=\"" + seconds(duration) +
                                  u"\" fill = \"freeze\"/>\n</rect>\n</clipPath>\n";
    if (mode == kClipGrowsDown)
        body_ += u"<clipPath id=" + id + u" >\n<rect x=\"" + dec(rect.left) + u"\" y=\"" + dec(rect.top) +
                 u"\" width=\"" + dec(rect.width()) + u"\">\n<animate attributeName=\"height\"  from=\"0\" to=\"" +
                 dec(rect.height()) + timing;
    else if (mode == kClipGrowsRight)
        body_ += u"<clipPath id=" + id + u">\n<rect x=\"" + dec(rect.left) + u"\" y=\"" + dec(rect.top) +
                 u"\" height=\"" + dec(rect.height()) + u"\">\n<animate attributeName=\"width\"  from=\"0\" to=\"" +
                 dec(rect.width()) + timing;
    return reference;
}

// Uses the full width and height, not the extent less one of fillRectangle. The attributes are
// inserted as they are, so the caller must have escaped their values.
void SVGGraphicsContext::writeRect(const core::Rect& rect, const std::u16string& attributes)
{
    body_ += u"<rect x=\"" + dec(rect.left) + u"\" y=\"" + dec(rect.top) + u"\" width=\"" + dec(rect.width()) +
             u"\" height=\"" + dec(rect.height()) + u"\" " + attributes + u" />\n";
}

void SVGGraphicsContext::writePolygon(const core::Point* points, int32_t count, const std::u16string& attributes)
{
    // The check comes before the first append, so that a rejected list leaves no half-written
    // element.
    checkPointList(points, count, kComponent, u"writePolygon");
    body_ += u"<polygon points=\"";
    svg::writePoints(points, count, body_);
    body_ += u"\" " + attributes + u" />\n";
}

void SVGGraphicsContext::writePiePath(const core::Rect& rect, double start, double sweep,
                                      const std::u16string& attributes)
{
    if (!hasFiniteAngles(start, sweep)) return;
    body_ += u"<path d=\"" + svg::writePieData(rect.left, rect.top, rect.width(), rect.height(), start, sweep) +
             u" \" " + attributes + u" />";
}

// ---- For the element writers ------------------------------------------------------------------

bool SVGGraphicsContext::findStyleClass(const GraphicsPen* pen, const svg::BrushKey* brush, std::u16string& out)
{
    if (!classMode_) return false;
    svg::StyleClassKey key;
    if (pen) key.pen = *pen;
    if (brush) key.brush = *brush;
    const std::optional<std::u16string> found = classes_.find(key);
    if (!found) return false;
    out = *found;
    return true;
}

// Builds its key exactly as findStyleClass does, with a missing pen or brush left at its default.
// The two must stay in step, or classes added here would not be found again.
std::u16string SVGGraphicsContext::addStyleClass(const GraphicsPen* pen, const svg::BrushKey* brush,
                                                 const std::u16string& declarations)
{
    svg::StyleClassKey key;
    if (pen) key.pen = *pen;
    if (brush) key.brush = *brush;
    return classes_.add(key, declarations);
}

// Returns the style declarations for a font and colour or, in class mode, what addUnkeyed gives
// for them. Either is cached under font and colour alone, so classMode_ must not change once
// entries exist, or text of the other kind would be returned.
std::u16string SVGGraphicsContext::fontStyleOrClass(const core::Y4LogFont& font, uint32_t color)
{
    auto& styles = classes_.fontStyles();
    const svg::FontStyleKey key{font, color};
    if (const auto found = styles.find(key); found != styles.end()) return found->second;
    std::u16string text;
    svg::fontStyle(*this, font, color, text, classMode_);
    if (classMode_) text = classes_.addUnkeyed(text);
    styles.emplace(key, text);
    return text;
}

}  // namespace tabra
