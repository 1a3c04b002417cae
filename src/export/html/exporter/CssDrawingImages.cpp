// Drawings on the CSS writers' pages through the drawing markup: the writer's side of its context,
// an IMG of one drawing (the table layout's drawing cells, the HTML 5 page), and the positioned
// layers of the page and web-client layouts with their image maps and comments.
#include <algorithm>

#include "core/Geometry.h"
#include "export/html/css/DrawingSpans.h"
#include "export/html/drawings/CommentMarkup.h"
#include "export/html/drawings/DrawingMarkup.h"
#include "export/html/exporter/CssPage.h"
#include "export/html/exporter/HtmlCssExporter.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/CellArea.h"

namespace tabra {

namespace {

// The factor four cancels against the resolution times four in the divisor. At a resolution of 96,
// a width of 96 gives 96 * 288 / 384 = 72 points.
constexpr int32_t kPointsPerInchTimesFour = 288;

}  // namespace

// Fills a fresh context on each call with pointers into the writer, its state and the page. It
// owns none of them, so it has to be used up before the page goes and must not be stored.
html::DrawingMarkupContext HtmlCssExporter::drawingMarkupContext(CssPage& page)
{
    html::DrawingMarkupContext c;
    c.document = document_.get();
    c.layouter = layouter_.get();
    c.painter = drawingPainter_.get();
    c.mode = page.context.mode;
    c.rightToLeft = rightToLeft_;
    c.keepSvgPictures = state_.keepSvgPictures;
    c.horizontalResolution = page.context.horizontalResolution;
    c.verticalResolution = page.context.verticalResolution;
    c.effectiveZoomPercent = page.context.effectiveZoomPercent;
    // The optional is dereferenced without a test, so the page's image files have to be set up
    // before a drawing is written.
    c.images = &*page.images;
    c.pictureFiles = &page.pictureFiles;
    c.counters = &state_.images;
    // The lists for chart hot areas, chart SVGs, image maps and detail values are handed over only
    // in the web-client layout. The other layouts leave these members as the context initialises
    // them.
    if (page.context.mode == html::kWebClientLayout) {
        c.chartHotAreas = &state_.webView.chartHotAreas;
        c.chartSvgs = &state_.chartSvgs;
        c.imageMapIds = &page.imageMapIds;
        c.detailValues = &state_.detailValues;
    }
    return c;
}

void HtmlCssExporter::appendDrawingImage(CssPage& page, DrawingItem& drawing, core::Point margin, std::u16string& out)
{
    // Normalizing works on this local anchor, which then serves both the rectangle and the markup.
    CellArea anchor = drawing.getAnchor();
    CellArea::normalize(anchor);
    const core::Rect rect = layouter_->anchorRectToViewRect(anchorsOf(anchor), false);
    html::DrawingMarkupContext context = drawingMarkupContext(page);
    html::writeDrawingImage(context, drawing, rect, anchor, margin, out);
}

// Measures how far the drawing's anchor starts inside its span, from the extents of the columns
// and rows that lie before it.
core::Point HtmlCssExporter::drawingCellMargin(CssPage& page, DrawingItem& drawing, const core::Rect& span)
{
    CellArea anchor = drawing.getAnchor();
    CellArea::normalize(anchor);
    const core::ComPtr<ColumnSet> set = document_->getColumnSetOfRow(span.top);
    int32_t left = 0, right = 0, top = 0, bottom = 0;
    if (anchor.first.column > span.left)
        layouter_->columnRangeExtentInView(set.get(), span.left, anchor.first.column - 1, &left, &right);
    if (anchor.first.row > span.top) layouter_->rowRangeExtentInView(span.top, anchor.first.row - 1, &top, &bottom);
    // Both ends of an extent belong to it, hence the added one: 0 to 63 is a width of 64, which at
    // a resolution of 96 becomes 48 points. With no column before the anchor the width must be a
    // plain 0, as the untouched zeros would otherwise count as 1.
    const int32_t width = anchor.first.column > span.left ? right - left + 1 : 0;
    const int32_t height = anchor.first.row > span.top ? bottom - top + 1 : 0;
    return {core::MulDiv(width, kPointsPerInchTimesFour, page.context.horizontalResolution * 4),
            core::MulDiv(height, kPointsPerInchTimesFour, page.context.horizontalResolution * 4)};
}

void HtmlCssExporter::writeDrawingLayers(CssPage& page, const core::Rect& cells, core::Point origin, core::Point pageAt,
                                         bool clip, int32_t horizontalShift)
{
    html::DrawingMarkupContext context = drawingMarkupContext(page);
    html::DrawingLayerPlacement placement;
    placement.originX = origin.x;
    placement.originY = origin.y;
    placement.pageX = pageAt.x;
    placement.pageY = pageAt.y;
    // The cells serve twice: they choose which drawings are collected, and only with the flag set
    // do they also bound what is shown of them.
    if (clip) placement.clipCells = cells;
    placement.horizontalShift = horizontalShift;
    std::u16string out;
    html::writeDrawings(context, html::collectVisibleDrawings(*document_, cells), placement, out);
    writeText(out);
}

void HtmlCssExporter::writeCommentLayers(CssPage& page, const core::Rect& cells, core::Point origin, int32_t pageX)
{
    html::CommentMarkupContext context;
    context.document = document_.get();
    context.layouter = layouter_.get();
    context.rightToLeft = rightToLeft_;
    context.showComments = state_.webView.comments;
    context.horizontalResolution = page.context.horizontalResolution;
    context.verticalResolution = page.context.verticalResolution;
    context.effectiveZoomPercent = page.context.effectiveZoomPercent;
    // The class name comes from the registry by the comment's address. A comment without a
    // registered class gives no name, which the markup has to accept.
    context.commentClass = [this](const DrawingItem& comment) -> std::optional<std::u16string> {
        if (const html::HtmlStyleClass* styleClass = registry_.commentClass(&comment)) return styleClass->name;
        return std::nullopt;
    };
    std::u16string out;
    html::writeComments(context, html::collectCellObjects(*document_, cells), {origin.x, origin.y, pageX}, out);
    writeText(out);
}

}  // namespace tabra
