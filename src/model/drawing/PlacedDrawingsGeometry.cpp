// Drawings in view units: a drawing's rectangle in a layouter, a drawing placed at a rectangle of
// a view, a drawing with automatic size fitted to its text, and a drawing's rectangle in document
// units as the document reports it to scripts.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Exception.h"
#include "core/Geometry.h"
#include "core/LineWidth.h"
#include "core/Narrow.h"
#include "model/common/Saturate.h"
#include "model/common/TabraException.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/PlacedDrawings.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/AttachedView.h"
#include "model/interface/DocumentUnitsScope.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ZoomScale.h"

namespace tabra {

namespace {

// Document units (1/288 inch) times percent: a length becomes device units as
// length * resolution * scale / kUnitsPerInchPercent.
constexpr int32_t kUnitsPerInchPercent = 28800;
// A line of width w pixels is 4 * w document units thick.
constexpr int32_t kUnitsPerPixel = 4;

bool isComment(const DrawingItem& drawing) noexcept { return drawing.getDrawingType() == kCommentDrawing; }

// Resolution times effective scale, held within 32 bits.
int32_t deviceFactor(int32_t resolution, int32_t scale) noexcept
{
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{resolution} * scale, 0, INT32_MAX));
}

int32_t toDevice(int32_t length, int32_t factor) noexcept { return core::MulDiv(length, factor, kUnitsPerInchPercent); }
int32_t toDocument(int64_t length, int32_t factor) noexcept
{
    return core::MulDiv(core::saturate<int32_t>(length), kUnitsPerInchPercent, factor);
}

// The thickness in pixels of a drawing's line, or none when the line draws nothing.
std::optional<int32_t> lineThickness(const core::Y4Line& line) noexcept
{
    if (line.type == 0) return std::nullopt;
    return core::boundedLineWidth(line.width);
}

// The cell a comment hangs off: the cell of its second corner, widened to its merged area, as
// that area's top row and right column.
core::Rect commentAnchorCell(ITabraDocument& document, ITabraLayouter& layouter, const CellArea& area)
{
    core::Rect cells;
    document.getCellArea(cells, area.second.row, area.second.column);
    return layouter.getCellRectInView(cells.top, cells.right);
}

}  // namespace

void PlacedDrawings::requireOwn(const DrawingItem& drawing, const char16_t* operation)
{
    const ITabraDocument* owner = drawing.getDocument();
    if (owner && owner != &host_.drawingDocument())
        throw core::IllegalArgumentException(u"drawing", u"tabra", operation,
                                             u"the drawing belongs to another document");
}

core::ComPtr<ITabraLayouter> PlacedDrawings::layouterOrOwn(ITabraLayouter* given)
{
    core::ComPtr<ITabraLayouter> layouter = given ? core::ComPtr<ITabraLayouter>(given) : host_.documentLayouter();
    if (!layouter || !layouter->getMeasureContext())
        throw TabraException(TabraException::kFailure, u"no layouter with a measuring context can be made");
    return layouter;
}

IMeasureContext& PlacedDrawings::measureContextOf(IMeasureContext* given, ITabraLayouter& layouter)
{
    return given ? *given : *layouter.getMeasureContext();
}

core::Rect PlacedDrawings::viewRect(IMeasureContext& measureContext, ITabraLayouter& layouter,
                                    const DrawingItem& drawing, bool withBorder)
{
    ITabraDocument& document = host_.drawingDocument();
    const CellArea area = drawing.getAnchor();
    const ZoomScale& metrics = measureContext.getZoomScale();
    const int32_t horizontal = deviceFactor(metrics.horizontalResolution, metrics.effectiveScale);
    const int32_t vertical = deviceFactor(metrics.verticalResolution, metrics.effectiveScale);
    core::Rect rect;
    if (isComment(drawing)) {
        // The box lies off the anchor cell's top-right corner; offsets and size in document units.
        const core::Rect cell = commentAnchorCell(document, layouter, area);
        rect.left = saturatingAdd(cell.right, toDevice(area.first.columnOffset, horizontal));
        rect.top = saturatingAdd(cell.top, toDevice(area.first.rowOffset, vertical));
        rect.right = saturatingAdd(rect.left, toDevice(area.second.columnOffset, horizontal));
        rect.bottom = saturatingAdd(rect.top, toDevice(area.second.rowOffset, vertical));
    } else {
        rect = layouter.anchorRectToViewRect(anchorsOf(area), false);
    }
    uint32_t lineIndex = 0;
    if (!withBorder ||
        !document.getFormat(drawing.getContent().getFormatIndex())->getProperty(kPropLeftBorder, lineIndex))
        return rect;
    const std::optional<int32_t> thickness = lineThickness(document.getLine(static_cast<int32_t>(lineIndex)));
    if (!thickness) return rect;
    // Half the line lies outside the drawing's edges.
    const int64_t units = int64_t{kUnitsPerPixel} * *thickness;
    const int64_t dx = units * horizontal / kUnitsPerInchPercent / 2;
    const int64_t dy = units * vertical / kUnitsPerInchPercent / 2;
    return {saturatingAdd(rect.left, -dx), saturatingAdd(rect.top, -dy), saturatingAdd(rect.right, dx),
            saturatingAdd(rect.bottom, dy)};
}

void PlacedDrawings::autoSize(DrawingItem* drawing)
{
    if (!drawing) return;
    requireOwn(*drawing, u"SheetDocument::autoSizeDrawing");
    if (!drawing->getAutoSize()) return;
    ITabraDocument& document = host_.drawingDocument();
    const CellFormat& format = *document.getFormat(drawing->getContent().getFormatIndex());
    // A layouter of its own: the drawing is measured at screen resolution and 100 %.
    const core::ComPtr<ITabraLayouter> layouter = layouterOrOwn(host_.newDrawingLayouter().get());
    IMeasureContext& context = *layouter->getMeasureContext();

    uint32_t angle = 0;
    format.getProperty(kPropTextOrientation, angle);
    const core::Rect box = viewRect(context, *layouter, *drawing, false);
    std::u16string text;
    host_.drawingTexts().getCellText(text, drawing->getContent());
    core::Font font;
    document.resolveCellFont(format, font);
    uint32_t alignment = kAlignLeft;
    format.getProperty(kPropHorizontalAlignment, alignment);
    // The automatic alignment follows the value, and a drawing's text is laid out from the left.
    if (alignment == static_cast<uint32_t>(kAlignAutomatic)) alignment = kAlignLeft;
    CellArea area = drawing->getAnchor();
    CellArea::normalize(area);
    const uint32_t indent = document.getEffectiveIndent(format, area.first.row);
    core::Rect rect = context.layoutText(text, box, font, static_cast<int32_t>(alignment), static_cast<int32_t>(angle),
                                         true, static_cast<int32_t>(indent));

    // The laid-out lines leave half the font's leading below the last one.
    const core::FontMetrics metrics = context.getFontMetrics(font);
    const int32_t lineHeight = core::MulDiv(metrics.height - metrics.internalLeading, 4, 3);
    rect.bottom = saturatingAdd(rect.bottom, (int64_t{lineHeight} - metrics.height) / 2);

    // Room for the line on both sides; a drawing without a line of its own has one pixel.
    std::optional<int32_t> thickness = 1;
    uint32_t lineIndex = 0;
    if (format.getProperty(kPropLeftBorder, lineIndex))
        thickness = lineThickness(document.getLine(static_cast<int32_t>(lineIndex)));
    if (thickness) {
        const ZoomScale& scale = context.getZoomScale();
        const int32_t units = kUnitsPerPixel * *thickness;
        const int32_t dx = toDevice(units, deviceFactor(scale.horizontalResolution, scale.effectiveScale));
        const int32_t dy = toDevice(units, deviceFactor(scale.verticalResolution, scale.effectiveScale));
        rect.right = saturatingAdd(rect.right, 2 * int64_t{dx});
        rect.bottom = saturatingAdd(rect.bottom, 2 * int64_t{dy});
    }
    placeAtViewRect(drawing, &context, layouter.get(), rect, true, true);
}

void PlacedDrawings::placeAtViewRect(DrawingItem* drawing, IMeasureContext* measureContext, ITabraLayouter* layouter,
                                     const core::Rect& rect, bool applyHorizontal, bool applyVertical)
{
    if (!drawing) return;
    requireOwn(*drawing, u"SheetDocument::setDrawingRectFromView");
    const core::ComPtr<ITabraLayouter> view = layouterOrOwn(layouter);
    IMeasureContext& context = measureContextOf(measureContext, *view);

    // The rectangle the cells under it give back, with the given width and height: the far edge
    // moves (the near one for a reversed rectangle).
    core::Rect placed = view->anchorRectToViewRect(view->viewRectToAnchorRect(rect), false);
    const int64_t width = int64_t{rect.right} - rect.left;
    if (int64_t{placed.right} - placed.left != width) {
        if (rect.right < rect.left) placed.left = saturatingAdd(placed.right, -width);
        else placed.right = saturatingAdd(placed.left, width);
    }
    const int64_t height = int64_t{rect.bottom} - rect.top;
    if (int64_t{placed.bottom} - placed.top != height) {
        if (rect.bottom < rect.top) placed.top = saturatingAdd(placed.bottom, -height);
        else placed.bottom = saturatingAdd(placed.top, height);
    }

    CellArea area = drawing->getAnchor();
    core::Rect normalized = placed;
    normalized.normalize();
    if (isComment(*drawing)) {
        // The anchor stays; the box's distance from the anchor cell and its size change.
        const core::Rect cell = commentAnchorCell(host_.drawingDocument(), *view, area);
        const ZoomScale& metrics = context.getZoomScale();
        const int32_t horizontal = deviceFactor(metrics.horizontalResolution, metrics.effectiveScale);
        const int32_t vertical = deviceFactor(metrics.verticalResolution, metrics.effectiveScale);
        area.first.columnOffset = toDocument(int64_t{normalized.left} - cell.right, horizontal);
        area.first.rowOffset = toDocument(int64_t{normalized.top} - cell.top, vertical);
        area.second.columnOffset = toDocument(int64_t{normalized.right} - normalized.left, horizontal);
        area.second.rowOffset = toDocument(int64_t{normalized.bottom} - normalized.top, vertical);
        setArea(drawing, area);
        return;
    }
    const CellArea fromView = cellAreaOf(view->viewRectToAnchorRect(placed));
    if (applyHorizontal) {
        area.first.column = fromView.first.column;
        area.first.columnOffset = fromView.first.columnOffset;
        area.second.column = fromView.second.column;
        area.second.columnOffset = fromView.second.columnOffset;
    }
    if (applyVertical) {
        area.first.row = fromView.first.row;
        area.first.rowOffset = fromView.first.rowOffset;
        area.second.row = fromView.second.row;
        area.second.rowOffset = fromView.second.rowOffset;
    }
    setArea(drawing, area);
    if (IAttachedView* host = host_.drawingView())
        host->drawingRectChanged(drawing,
                                 {0, 0, saturatingAdd(normalized.width(), -1), saturatingAdd(normalized.height(), -1)});
}

core::Rect PlacedDrawings::objectRect(IUnknown* object)
{
    core::Rect out{};
    const core::ComPtr<DrawingItem> drawing = DrawingItem::from(object);
    if (!drawing) return out;
    requireOwn(*drawing, u"SheetDocument::getObjectViewRect");
    const CellArea area = drawing->getAnchor();
    core::Rect offset;
    if (IAttachedView* view = host_.drawingView()) {
        offset = view->getOffsetRect(object);
    } else if (const DocumentUnitsScope layouter{host_.documentLayouter()}) {
        if (!isComment(*drawing)) {
            // Each corner is its cell's top-left corner moved by the corner's offsets.
            core::Rect first;
            core::Rect second;
            layouter->cellRectInDocument(area.first.row, area.first.column, first);
            layouter->cellRectInDocument(area.second.row, area.second.column, second);
            out = {saturatingAdd(first.left, area.first.columnOffset), saturatingAdd(first.top, area.first.rowOffset),
                   saturatingAdd(second.left, area.second.columnOffset),
                   saturatingAdd(second.top, area.second.rowOffset)};
            return out;
        }
        core::Rect cells;
        host_.drawingDocument().getCellArea(cells, area.second.row, area.second.column);
        layouter->cellRectInDocument(cells.top, cells.right, offset);
    }
    // The drawing's own place: its distance from the offset's right and top edges, and its size.
    const core::Rect place = drawing->getOffsetRect();
    out.left = saturatingAdd(place.left, offset.right);
    out.top = saturatingAdd(place.top, offset.top);
    out.right = saturatingAdd(out.left, place.right);
    out.bottom = saturatingAdd(out.top, place.bottom);
    return out;
}

}  // namespace tabra
