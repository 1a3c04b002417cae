/*
 * Writes the drawing layer: a positioned DIV per drawing, holding either a chart's SVG as its
 * background or an IMG tag, and then the image maps. writeDrawings runs the loop, and
 * writeDrawingImage picks the kind of image and, in the web-client form, records the drawing's id
 * in the context. writeImageMaps has to come last because it works through those recorded ids. Map
 * names and the images' USEMAP attributes are built from the same id and must stay alike. Link
 * values that have no reference are collected in the detail values, and the markup carries their
 * index.
 */
#include "export/html/drawings/DrawingMarkup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/Geometry.h"
#include "core/String.h"
#include "export/html/svg/SvgDataUrl.h"
#include "export/html/writer/HtmlEscaping.h"
#include "layout/render/DrawingRenderer.h"
#include "layout/render/IDrawingPainter.h"
#include "layout/render/IEmbeddedObjectService.h"
#include "model/drawing/GroupMemberPlace.h"
#include "model/drawing/ISelfRenderingObject.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IListStreamPersist.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/sheet/RowSource.h"

namespace tabra::html {

namespace {

constexpr int32_t kCssDpi = 96;
// Lines are hit within this many pixels on either side.
constexpr int32_t kLineHitWidth = 4;
constexpr int32_t kEllipseSegments = 36;
constexpr int32_t kEllipseSegmentGrowth = 100;
constexpr int32_t kEllipseFineSize = 200;

std::u16string dec(int64_t value) { return core::string_ito(value); }

// Device units to CSS pixels: 200 units at 192 per inch become 100.
int32_t cssX(const DrawingMarkupContext& c, int32_t v) { return core::MulDiv(v, kCssDpi, c.horizontalResolution); }
int32_t cssY(const DrawingMarkupContext& c, int32_t v) { return core::MulDiv(v, kCssDpi, c.verticalResolution); }

core::Rect anchorRect(DrawingMarkupContext& c, const CellArea& anchor)
{
    // The result is not normalised here; callers that need ordered edges normalise the anchor, the
    // rectangle or both.
    return c.layouter->anchorRectToViewRect(anchorsOf(anchor), false);
}

bool hasHyperlink(DrawingMarkupContext& c, DrawingItem& drawing)
{
    // The link is a property of the format that the drawing's content refers to; a drawing without
    // a format has none.
    const CellFormat* format = c.document->getFormat(drawing.getContent().getFormatIndex());
    return format && format->propertyOr(kPropHyperLink, 0) != 0;
}

bool offersChartInterface(const DrawingItem& drawing)
{
    // Judged by an interface of the data source and not by the drawing's kind.
    return bool(core::query<ISelfRenderingObject>(drawing.getDataSource()));
}

// Whether the host lets the web client open the details of the chart, by its link factory.
bool chartHasDetails(const DrawingMarkupContext& c, const DrawingItem& drawing)
{
    const int32_t index = drawing.getChartIndex();
    // An index of -1, no document or no link factory all mean that there are no details to open.
    if (index == -1 || !c.document) return false;
    const core::ComPtr<ILinkFactory> links = c.document->getLinkFactory();
    if (!links) return false;
    const ChartDetails details = links->chartDetails(drawing.getId(), index);
    return details.available && !details.withheld;
}

// The web-client form shows a chart inline, as its SVG in the layer's background, unless the
// platform knows the object's kind and shows it by itself.
bool isInlineChart(const DrawingMarkupContext& c, const DrawingItem& drawing)
{
    if (c.mode != kWebClientLayout || !offersChartInterface(drawing)) return false;
    const core::ComPtr<IUnknown> object = drawing.getDataSource();
    const core::ComPtr<IListStreamPersist> persist = core::query<IListStreamPersist>(object);
    // The interface alone is not enough: the object must also be persistent and carry the chart
    // class id.
    if (!persist || persist->getPersistClassId() != kChartClassId) return false;
    IEmbeddedObjectService* service = embeddedObjectService();
    // Without an object service no kind is known to the platform, so the chart is shown inline.
    return !service || !service->isKnownKind(*object);
}

// Pictures and charts take their rendered size; other drawings size themselves.
bool takesSize(uint32_t kind) { return kind == kPictureDrawing || kind == kEmbeddedObjectDrawing; }

void writeImageAttributes(DrawingMarkupContext& c, DrawingItem& drawing, const core::Rect& rect,
                          const CellArea& anchor, core::Point margin, bool withMargin, std::u16string& out)
{
    // Completes an IMG tag that the caller has opened and given its SRC, including the closing
    // bracket.
    const uint32_t kind = drawing.getDrawingType();
    const bool layered = c.mode == kPageLayout || c.mode == kWebClientLayout;
    if (layered) out += u" class=\"chartImage\"";
    out += u" ALT = \"\"";
    // The rectangle may be inverted, as a drawing's anchor can run backwards, so the sizes are
    // made positive.
    const int32_t width = std::abs(cssX(c, rect.width()));
    const int32_t height = std::abs(cssY(c, rect.height()));
    if (takesSize(kind) || layered) out += u" width = " + dec(width) + u" height = " + dec(height);
    // The margins and the layered declarations are independent but share one style attribute. The
    // flag makes sure that it is opened once and closed if it was opened.
    bool styleOpen = false;
    if (withMargin) {
        // The anchor offset is scaled by the zoom and divided by 4 before the margin is added: an
        // offset of 40 at 200 percent gives 40 * 200 / 400 = 20.
        const int32_t left = cssX(c, core::MulDiv(anchor.first.columnOffset, c.effectiveZoomPercent, 400) + margin.x);
        const int32_t top = cssY(c, core::MulDiv(anchor.first.rowOffset, c.effectiveZoomPercent, 400) + margin.y);
        out += u" style = \"margin-left:" + dec(left) + u"pt;margin-top:" + dec(top) + u"pt;";
        styleOpen = true;
    }
    if (layered) {
        if (!styleOpen) out += u" style = \"";
        styleOpen = true;
        out += u"cursor: inherit; float: left;border: 0px none;";
        if (takesSize(kind)) out += u" width: " + dec(width) + u"px; height: " + dec(height) + u"px;";
    }
    if (styleOpen) out += u"\"";
    if (c.mode == kWebClientLayout) {
        const bool object = kind == kObjectDrawing || kind == kControlDrawing || kind == kEmbeddedObjectDrawing;
        // The map name has to match the one that writeImageMaps writes for the same id.
        out += u" dr=" + dec(object ? 1 : 2) + u" USEMAP=\"#chart" + dec(drawing.getId()) + u"\" hidefocus=\"true\"";
    }
    out += u">";
}

// The drawing's AREA tags: one, or a group's members from the last to the first, placed in the
// group's box (member places are ten-thousandths of it).
void writeImageMapAreas(DrawingMarkupContext& c, DrawingItem& drawing, const core::Rect* groupBox,
                        const DrawingItem* topGroup, IValueReferences* references, std::vector<core::Value>& values,
                        std::u16string& out)
{
    const uint32_t kind = drawing.getDrawingType();
    if (kind == kGroupDrawing) {
        CellArea anchor = drawing.getAnchor();
        CellArea::normalize(anchor);
        // The outermost group works out the box once. A nested group passes it on unchanged, and
        // topGroup too, so pdid names the outermost group.
        const core::Rect box = groupBox ? *groupBox : core::normalized(anchorRect(c, anchor));
        const auto& members = drawing.getChildren();
        // Where areas overlap, the first one in the document receives the click, so going
        // backwards lets later members win over earlier ones.
        for (auto it = members.rbegin(); it != members.rend(); ++it)
            writeImageMapAreas(c, **it, &box, topGroup ? topGroup : &drawing, references, values, out);
        return;
    }
    core::Rect r;
    core::Point p1;
    core::Point p2;
    if (groupBox) {
        // Members are placed in a box that starts at (0, 0), which makes their coordinates
        // relative to the group's image.
        const core::Rect place = groupMemberRect({0, 0, groupBox->width(), groupBox->height()}, drawing);
        r = core::normalized(place);
        p1 = {r.left, r.top};
        p2 = {r.right, r.bottom};
        if (kind == kLineDrawing) {
            // A line runs from its first place to its second, whichever way round.
            p1 = {place.left, place.top};
            p2 = {place.right, place.bottom};
            // The ends are already relative to the group's box. An empty rectangle makes areaShape
            // subtract nothing from them.
            r = {};
        }
    } else {
        const CellArea stored = drawing.getAnchor();
        const auto pair = anchorsOf(stored);
        // The ends come from the anchor as stored, since normalising it would lose which way a
        // line slopes.
        p1 = c.layouter->anchorToViewPoint(pair.first, false);
        p2 = c.layouter->anchorToViewPoint(pair.second, false);
        CellArea anchor = stored;
        CellArea::normalize(anchor);
        const core::Rect view = core::normalized(anchorRect(c, anchor));
        // A line keeps its view position, and areaShape subtracts the corner later: a line from
        // (300, 80) to (200, 120) becomes (100, 0) to (0, 40). Other shapes start at (0, 0)
        // straight away.
        r = kind == kLineDrawing ? view : core::Rect{0, 0, view.width(), view.height()};
        if (kind != kLineDrawing) {
            p1 = {0, 0};
            p2 = {view.width(), view.height()};
        }
    }
    out += u"<area shape=\"" + areaShape(kind, r, p1, p2) + u"\"";
    if (drawing.getContent().hasProperty(ContentRecord::kValue))
        out += areaLink(drawing.getContent().getValue(), references, values);
    else
        out += u" nohref";
    out += u" did=" + dec(drawing.getId());
    if (topGroup) out += u" pdid=" + dec(topGroup->getId());
    out += u">";
}

}  // namespace

// Returns the shape's name, the quote that ends it and the start of the coords attribute. The
// caller supplies the opening quote before it and the closing quote after it.
std::u16string areaShape(uint32_t kind, const core::Rect& r, core::Point p1, core::Point p2)
{
    const int64_t x1 = int64_t(p1.x) - r.left;
    const int64_t y1 = int64_t(p1.y) - r.top;
    const int64_t x2 = int64_t(p2.x) - r.left;
    const int64_t y2 = int64_t(p2.y) - r.top;
    // With trailing set, a comma follows each number, so 1 and 2 give "1,2,"; otherwise commas
    // stand between the numbers alone.
    auto list = [](std::initializer_list<int64_t> values, bool trailing) {
        std::u16string text;
        for (const int64_t v : values) {
            if (!text.empty() && !trailing) text += u",";
            text += dec(v);
            if (trailing) text += u",";
        }
        return text;
    };
    constexpr int64_t d = kLineHitWidth;
    if (kind == kLineDrawing) {
        std::u16string coords;
        // A line has no area to hit, so it becomes a four-cornered band. A vertical one at x 10
        // from y 0 to 50 gives 6,0 14,0 14,50 6,50.
        if (p1.x == p2.x)
            coords = list({x1 - d, y1, x1 + d, y1, x1 + d, y2, x1 - d, y2}, true);
        else if (p1.y == p2.y)
            coords = list({x1, y1 - d, x2, y1 - d, x2, y2 + d, x1, y2 + d}, true);
        else if (std::llabs(y2 - y1) < std::llabs(x2 - x1))
            coords = list({x1, y1 - d, x2, y2 - d, x2, y2 + d, x1, y1 + d}, true);
        else
            coords = list({x1 - d, y1, x1 + d, y1, x2 + d, y2, x2 - d, y2}, true);
        return u"poly\" coords=\"" + coords;
    }
    if (kind == kEllipseDrawing) {
        const int32_t width = r.width();
        const int32_t height = r.height();
        const int32_t m = std::min(width, height);
        // Larger ellipses get more segments: a smaller side of 200 still has 36, 201 has 36 + 1 =
        // 37, and 350 has 36 + 2 = 38.
        const int32_t n = m > kEllipseFineSize ? kEllipseSegments + (m - kEllipseSegmentGrowth) / kEllipseSegmentGrowth
                                               : kEllipseSegments;
        // The halves are integer divisions made before the conversion to double, so a width of 101
        // has a radius of 50.
        const double cx = r.left + width / 2;
        const double cy = r.top + height / 2;
        const double rx = width / 2;
        const double ry = height / 2;
        std::u16string coords;
        // The loop includes n, so the last point repeats the first and closes the polygon.
        for (int32_t i = 0; i <= n; ++i) {
            const double a = i * 2 * std::numbers::pi / n;
            if (i > 0) coords += u",";
            coords += dec(std::llround(std::cos(a) * rx + cx)) + u"," + dec(std::llround(std::sin(a) * ry + cy));
        }
        return u"poly\" coords=\"" + coords;
    }
    return u"rect\" coords=\"" + list({r.left, r.top, r.right, r.bottom}, false);
}

std::u16string areaLink(const core::Value& value, IValueReferences* references,
                        std::vector<core::Value>& detailValues)
{
    // An undefined value makes no link and takes no index.
    if (value.isUndefined()) return u" nohref";
    // The client reads the extension's reference from the r attribute, or the value's index in
    // the detail values from the d attribute; the link itself does nothing.
    std::u16string text = u" href=\"javascript:'&lt;html&gt;&lt;/html&gt;'\"";
    int64_t reference = 0;
    // A value that the references know is written by its reference and is not added to the detail
    // values.
    if (references && references->referenceOf(value, reference)) return text + u" r=" + dec(reference);
    // The index is the size before the value is added, so the order matters: with 3 values present
    // the link gets d=3, and the new value is stored at index 3.
    text += u" d=" + dec(int64_t(detailValues.size()));
    detailValues.push_back(value);
    return text;
}

std::u16string renderDrawingSvg(DrawingMarkupContext& c, DrawingItem& drawing, core::Rect& bounds)
{
    std::u16string svg;
    // Without a painter the result is empty and bounds keeps what the caller put in it.
    if (!c.painter) return svg;
    CellArea anchor = drawing.getAnchor();
    CellArea::normalize(anchor);
    const core::Rect rect = anchorRect(c, anchor);
    c.painter->renderDrawing(svg, drawing, rect, true, rect, false, true, &bounds, c.rightToLeft);
    return svg;
}

void writeDrawingPicture(DrawingMarkupContext& c, const core::Y4Picture& picture, DrawingItem& drawing,
                         const core::Rect& rect, const CellArea& anchor, core::Point margin, bool withMargin,
                         std::u16string& out)
{
    out += u"<IMG SRC = \"";
    // A reference needs the image store, the picture files and the counters. If one is absent, or
    // the store returns nothing, the tag is still written, with an empty SRC.
    if (c.images && c.pictureFiles && c.counters)
        if (const std::optional<std::u16string> reference = c.images->reference(picture, *c.pictureFiles, *c.counters))
            appendEscapedAttribute(out, *reference);
    out += u"\"";
    writeImageAttributes(c, drawing, rect, anchor, margin, withMargin, out);
}

void writeDrawingImage(DrawingMarkupContext& c, DrawingItem& drawing, const core::Rect& rect, const CellArea& anchor,
                       core::Point marginHint, std::u16string& out)
{
    const bool tableLayout = c.mode == kTableLayout;
    // Charts kept as SVG take this path; other drawings are rendered to a picture below. A chart
    // without a painter reaches neither.
    if (c.keepSvgPictures && drawing.isSvgChart() && c.painter) {
        std::u16string svg;
        core::Rect svgRect = rect;
        c.painter->renderDrawing(svg, drawing, rect, true, rect, false, true, &svgRect, c.rightToLeft);
        if (c.mode == kWebClientLayout) {
            // The web-client form writes no tag for such a chart. Its SVG, data source and details
            // flag are stored under the drawing's id, and an existing entry is left as it is.
            if (c.chartSvgs && !c.chartSvgs->contains(drawing.getId()))
                c.chartSvgs->emplace(drawing.getId(), HtmlChartSvg{svg, drawing.getDataSource(), chartHasDetails(c, drawing)});
        } else {
            // The host serves the chart's SVG under a URL of its own.
            out += u"<IMG SRC = \"";
            if (c.images)
                if (const std::optional<std::u16string> url = c.images->svgDocumentUrl(svg))
                    appendEscapedAttribute(out, *url);
            out += u"\"";
            writeImageAttributes(c, drawing, svgRect, anchor, {}, tableLayout, out);
        }
    } else if (c.painter && rect.width() != 0 && rect.height() != 0) {
        core::Y4Picture picture;
        core::Rect pictureRect = rect;
        c.painter->renderDrawingToPicture(picture, drawing, rect, true, rect, &pictureRect, tableLayout ? 1 : 0);
        if (!picture.isEmpty()) {
            core::Point margin = marginHint;
            // The rendered picture may start elsewhere than the anchor rectangle, and in the table
            // layout the margin makes up for it. The factor 288 / (4 * resolution) turns device
            // units into points: 8 units to the left at 96 per inch give -6.
            if (tableLayout && (pictureRect.left != rect.left || pictureRect.top != rect.top)) {
                margin.x += core::MulDiv(pictureRect.left - rect.left, 288, 4 * c.horizontalResolution);
                margin.y += core::MulDiv(pictureRect.top - rect.top, 288, 4 * c.verticalResolution);
            }
            writeDrawingPicture(c, picture, drawing, pictureRect, anchor, margin, tableLayout, out);
        }
    }
    // The id is recorded even when no picture was produced, so the drawing still gets its map.
    if (c.mode == kWebClientLayout && c.imageMapIds) c.imageMapIds->push_back(drawing.getId());
}

void writeDrawings(DrawingMarkupContext& c, const std::vector<core::ComPtr<DrawingItem>>& drawings,
                   const DrawingLayerPlacement& placement, std::u16string& out)
{
    for (const core::ComPtr<DrawingItem>& item : drawings) {
        if (!item) continue;
        DrawingItem& drawing = *item;
        CellArea anchor = drawing.getAnchor();
        const core::Rect rect = anchorRect(c, anchor);
        // The DIV's position comes from the bounds that the painter reports, but its size comes
        // from the anchor rectangle further down.
        core::Rect bounds = c.painter ? core::normalized(c.painter->getDrawingBounds(drawing, rect)) : core::normalized(rect);
        if (placement.clipCells) {
            // These rectangles hold cell numbers, not lengths: columns as left and right, rows as
            // top and bottom.
            const core::Rect cells = core::normalized(
                {anchor.first.column, anchor.first.row, anchor.second.column, anchor.second.row});
            const core::Rect& clip = *placement.clipCells;
            // Both ends are inclusive: with clip columns 0 to 5, a drawing over columns 5 to 7 is
            // kept and one over 6 to 7 is skipped.
            if (!(clip.left <= cells.right && cells.left <= clip.right && clip.top <= cells.bottom &&
                  cells.top <= clip.bottom))
                continue;
            // The shift applies just when cells are clipped; otherwise horizontalShift has no
            // effect.
            bounds.offset(-placement.horizontalShift, 0);
        }
        const core::Rect shown = core::normalized(rect);
        out += u"<div style=\"position:absolute;padding:0px;";
        out += c.rightToLeft ? u"right:" : u"left:";
        // The page position is already in CSS pixels, so only the distance from the origin is
        // converted: page x 10, origin 100 and bounds at 300 give 10 + 200 * 96 / 192 = 110 at 192
        // per inch.
        out += dec(int64_t(placement.pageX) + cssX(c, bounds.left - placement.originX)) + u"px; top:" +
               dec(int64_t(placement.pageY) + cssY(c, bounds.top - placement.originY)) + u"px;width:" +
               dec(shown.width()) + u"px;height:" + dec(shown.height()) + u"px;";
        const bool chart = offersChartInterface(drawing);
        const bool inlined = isInlineChart(c, drawing);
        if (inlined) {
            core::Rect svgBounds;
            const std::u16string svg = renderDrawingSvg(c, drawing, svgBounds);
            // Leaves an empty entry for the id, without replacing one that is already there.
            if (c.chartSvgs) c.chartSvgs->try_emplace(drawing.getId(), HtmlChartSvg{});
            // The SVG's UTF-8 bytes, never narrowed to a code page.
            out += u"background-image:url('" + svg::svgDataUrl(svg) + u"');";
        }
        out += u"\"";
        if (c.mode == kWebClientLayout) {
            out += u" did=\"" + dec(drawing.getId()) + u"\"";
            if (hasHyperlink(c, drawing)) out += u" h=t";
        }
        if (chart) out += u" class=\"tbr_chrt\"";
        out += u">";
        // An inlined chart skips this call, so its id is not recorded for an image map here.
        if (!inlined) writeDrawingImage(c, drawing, rect, anchor, {}, out);
        out += u"</div>";
    }
    // The loop above has recorded the ids by now; an earlier call would miss them.
    writeImageMaps(c, drawings, out);
}

void writeImageMaps(DrawingMarkupContext& c, const std::vector<core::ComPtr<DrawingItem>>& drawings,
                    std::u16string& out)
{
    if (!c.imageMapIds || c.imageMapIds->empty()) return;
    std::vector<core::Value> scratch;
    // Without a list from the caller the indexes are still counted, but the values are dropped at
    // the end.
    std::vector<core::Value>& values = c.detailValues ? *c.detailValues : scratch;
    // Indexes start again at 0 with each call that gets this far, so values from an earlier call
    // are gone.
    values.clear();
    const core::ComPtr<IValueReferences> references = createValueReferences();
    for (const uint32_t id : *c.imageMapIds) {
        if (c.chartHotAreas) {
            // Hot areas supplied for a chart replace the areas derived from the drawing. An entry
            // with an empty list still counts and gives an empty map.
            if (const auto hot = c.chartHotAreas->find(id); hot != c.chartHotAreas->end()) {
                out += u"<map name=chart" + dec(id) + u" did=" + dec(id) + u">";
                for (const HtmlChartHotArea& area : hot->second) {
                    out += u"<area shape=\"poly\" coords=\"";
                    for (size_t i = 0; i < area.polygon.size(); ++i) {
                        if (i > 0) out += u",";
                        out += dec(area.polygon[i].x) + u"," + dec(area.polygon[i].y);
                    }
                    out += u"\"" + areaLink(area.value, references.get(), values);
                    if (!area.tooltip.empty()) {
                        out += u" title=\"";
                        appendEscapedAttribute(out, area.tooltip);
                        out += u"\"";
                    }
                    out += u">";
                }
                out += u"</map>";
                continue;
            }
        }
        // The document is asked first and the layer's own list second. An id found in neither gets
        // no map.
        DrawingItem* drawing = c.document ? c.document->findDrawingById(id) : nullptr;
        if (!drawing)
            for (const core::ComPtr<DrawingItem>& item : drawings)
                if (item && item->getId() == id) drawing = item.get();
        if (!drawing) continue;
        out += u"<map name=chart" + dec(id) + u">";
        // The two null arguments mark the top level: the drawing is not placed in a group's box
        // and its areas name no parent, unless it is a group itself.
        writeImageMapAreas(c, *drawing, nullptr, nullptr, references.get(), values, out);
        out += u"</map>";
    }
}

}  // namespace tabra::html
