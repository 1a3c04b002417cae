// The drawings of the sheet in the paint pass: which drawings a rectangle paints and in which
// order, and how one drawing is painted (its pointer line, fill, content and outline).
#include <algorithm>
#include <climits>
#include <vector>

#include "core/Line.h"
#include "core/LineWidth.h"
#include "core/Narrow.h"
#include "layout/painter/TabraContentPainter.h"
#include "model/common/TabraException.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/drawing/DrawingIndex.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/CellArea.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"

namespace tabra {

namespace {

// From this compatibility version on the fill and the outline keep inside the outline's width.
constexpr int32_t kInnerOutlineVersion = 80311;
constexpr uint32_t kSolidLine = 1;
// A line width in pixels is four document units each.
constexpr int32_t kDocumentUnitsPerPixel = 4;
constexpr int32_t kGroupShares = 10000;
// The limit keeps the product in memberRect within 64 bits: an extent below 2^32 times at most
// 10,000,000 stays near 4.3e16.
constexpr int64_t kMaxGroupShare = int64_t{kGroupShares} * 1000;
// Text placements after which a drawing's text wraps: none, automatic or wrap.
constexpr uint32_t kPlacementAutomatic = 0;
constexpr uint32_t kPlacementWrap = 3;
// View mode bit: the frozen pane scrolls.
constexpr int32_t kFrozenScrollBit = 1;

// Shrinks by d on every side, inward whichever way the rectangle runs.
core::Rect shrunk(core::Rect r, int32_t d)
{
    (r.left <= r.right ? r.left : r.right) += d;
    (r.left <= r.right ? r.right : r.left) -= d;
    (r.top <= r.bottom ? r.top : r.bottom) += d;
    (r.top <= r.bottom ? r.bottom : r.top) -= d;
    // The direction survives: left 50 and right 10 shrunk by 2 give 48 and 12, so a mirrored
    // rectangle stays mirrored.
    return r;
}

// Expects ordered edges; on a reversed rectangle it would move them toward each other. Callers in
// the paint code therefore normalize first.
core::Rect grown(core::Rect r, int32_t d) { return {r.left - d, r.top - d, r.right + d, r.bottom + d}; }

bool overlaps(const core::Rect& a, const core::Rect& b)
{
    // Edges count as inside, so a drawing of zero width or height, such as a straight line, can
    // still be found. This is the coarse choice; paintIfMet tests again before painting.
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool filled(uint32_t type)
{
    // Ellipses are left out because drawEllipse receives the background itself. Lines, plain
    // objects and controls get no cell-style fill.
    return type == kRectangleDrawing || type == kTextDrawing || type == kPictureDrawing || type == kCommentDrawing ||
           type == kEmbeddedObjectDrawing;
}

bool framed(uint32_t type)
{
    // Lines and ellipses are missing here because paintDrawing draws their outline in branches of
    // their own and returns before it asks this.
    return filled(type) || type == kObjectDrawing || type == kControlDrawing;
}

// A member's rectangle from its place in ten-thousandths of the group's rectangle. Places far
// outside the group (from a damaged file) are held to a thousand times its size.
core::Rect memberRect(const core::Rect& group, const DrawingItem& member)
{
    const CellArea place = member.getStoredAnchor();
    const int64_t w = int64_t{group.right} - group.left;
    const int64_t h = int64_t{group.bottom} - group.top;
    auto along = [](int64_t origin, int64_t extent, int32_t share) {
        const int64_t held = std::clamp<int64_t>(share, -kMaxGroupShare, kMaxGroupShare);
        // With a group from 100 to 500, a share of 2500 gives 100 + 400 * 2500 / 10000 = 200. In a
        // group that runs from 500 to 100 the extent is -400 and the same share gives 400, so
        // members mirror with their group.
        return core::saturate<int32_t>(origin + extent * held / kGroupShares);
    };
    return {along(group.left, w, place.first.column), along(group.top, h, place.first.row),
            along(group.left, w, place.second.column), along(group.top, h, place.second.row)};
}

}  // namespace

int32_t TabraContentPainter::deviceLineWidth(const core::Y4Line& line) const
{
    // Type 0 means no line, and its width of 0 makes the callers' half-width shifts vanish.
    if (line.type == 0) return 0;
    // With resolution 96 and effective scale 100, a bounded width of 3 gives 12 * 9600 / 28800 = 4
    // device pixels. The horizontal resolution serves both directions, so an outline is equally
    // thick on all sides.
    return MulDiv(kDocumentUnitsPerPixel * core::boundedLineWidth(line.width),
                  metrics_.horizontalResolution * metrics_.effectiveScale, 28800);
}

core::Y4Line TabraContentPainter::outlineOf(const CellFormat& format)
{
    uint32_t index = 0;
    // For a drawing the left border property holds the index of its outline in the document's
    // lines.
    if (format.getProperty(kPropLeftBorder, index)) return document_->getLine(static_cast<int32_t>(index));
    // A format without the property still gets an outline, one wide and solid. Only a stored line
    // of type 0 leaves the drawing without one.
    return core::Y4Line(kSolidLine, 1, core::kDrawingLineStyleClass);
}

// Falls back to the document's default record when the drawing's format index finds nothing, so
// callers can use the reference without a null test.
const CellFormat& TabraContentPainter::formatOfDrawing(const DrawingItem& drawing)
{
    const CellFormat* format = document_->getFormat(drawing.getContent().getFormatIndex());
    return format ? *format : document_->getDefaultFormatRecord();
}

core::Rect TabraContentPainter::commentCellRect(const DrawingItem& comment)
{
    int32_t column = 0;
    int32_t row = 0;
    comment.getCell(column, row);
    ITabraLayouter* layouter = target_->getLayouter();
    core::Rect area;
    document_->getCellArea(area, row, column);
    // The cell's area may span several cells, so the rectangle is joined from its first and its
    // last cell.
    const core::Rect topLeft = layouter->getCellRectInView(area.top, area.left);
    const core::Rect bottomRight = layouter->getCellRectInView(area.bottom, area.right);
    return {topLeft.left, topLeft.top, bottomRight.right, bottomRight.bottom};
}

// The result may have reversed edges when the anchor runs backwards. Lines need that direction, so
// it is kept here and callers that need ordered edges normalize it. The outline is added only for
// extents, not for the rectangle handed to paintDrawing.
core::Rect TabraContentPainter::drawingViewRect(const DrawingItem& drawing, bool withOutline)
{
    core::Rect r;
    if (drawing.getDrawingType() == kCommentDrawing) {
        // A comment keeps its offset from its cell's top-right corner and its size as the offsets
        // of its two corners, in document units.
        const core::Rect cell = commentCellRect(drawing);
        const core::Rect place = drawing.getOffsetRect();
        const int32_t sx = metrics_.effectiveScale * metrics_.horizontalResolution;
        const int32_t sy = metrics_.effectiveScale * metrics_.verticalResolution;
        r.left = cell.right + MulDiv(place.left, sx, 28800);
        r.top = cell.top + MulDiv(place.top, sy, 28800);
        // The stored right and bottom are a width and a height, added to the edge just found
        // rather than to the cell. At resolution 96 and effective scale 100, a cell ending at 200
        // with stored left 20 and right 300 gives left 207 and right 307.
        r.right = r.left + MulDiv(place.right, sx, 28800);
        r.bottom = r.top + MulDiv(place.bottom, sy, 28800);
    } else {
        r = target_->getLayouter()->anchorRectToViewRect(anchorsOf(drawing.getAnchor()), false);
    }
    if (withOutline) {
        const CellFormat& format = formatOfDrawing(drawing);
        if (format.hasProperty(kPropLeftBorder)) r = grown(core::normalized(r), deviceLineWidth(outlineOf(format)) / 2);
    }
    return r;
}

core::Rect TabraContentPainter::drawingExtent(const DrawingItem& drawing)
{
    core::Rect extent = core::normalized(drawingViewRect(drawing, true));
    if (drawing.getDrawingType() == kCommentDrawing) {
        // A comment reaches its cell with its pointer line.
        const core::Rect cell = commentCellRect(drawing);
        extent = {std::min(extent.left, cell.right), std::min(extent.top, cell.top), std::max(extent.right, cell.right),
                  std::max(extent.bottom, cell.top)};
    }
    return extent;
}

// Paints the drawings that meet rect from the lowest to the highest and returns true as soon as it
// reaches stopObject, which is itself not painted. It returns false when the pass runs to its end,
// which is also the outcome when there is no stop object or when it is hidden or outside rect.
bool TabraContentPainter::paintDrawingsUpTo(const core::Rect& rect, IDrawingObject* stopObject)
{
    if (!target_ || !document_) return false;
    ITabraLayouter* layouter = target_->getLayouter();
    IMeasureContext* measure = target_->getMeasureContext();
    if (!layouter || !measure) return false;
    const bool outputMode = measure->isPlainLayout();
    int32_t firstRow = 0;
    int32_t lastRow = document_->getUsedRowCount();
    if (!outputMode) {
        const bool frozen = (layouter->getViewModeBits() & kFrozenScrollBit) != 0;
        const int32_t scrolled = frozen ? layouter->getFrozenScrollRow() : layouter->getScrollRow();
        // A drawing that starts above the first scrolled row can still reach into view, so the
        // search begins earlier by the largest row span: scroll row 50 and span 12 start it at row
        // 38.
        firstRow = std::max(0, scrolled - document_->getMaxDrawingRowSpan());
        // In the frozen view mode the rows end where the frozen area ends, otherwise at the bottom
        // of the view.
        const int32_t bottom = frozen ? layouter->getDataAreaOrigin().y + options_.frozenOffset.y : options_.viewExtent.y;
        lastRow = layouter->rowAtViewY(bottom) + 1;
    }

    std::vector<DrawingItem*> drawings;
    for (const DrawingIndex::Entry& entry : document_->getDrawingIndex()) {
        // An anchor may run upwards, so the smaller of its two rows is the starting row.
        const int32_t row = std::min(entry.area.first.row, entry.area.second.row);
        if (row < firstRow || row > lastRow || !entry.drawing) continue;
        // The vector borrows the pointers of the index entries, so the index has to stay unchanged
        // until the loop over the drawings is done.
        if (overlaps(drawingExtent(*entry.drawing), rect)) drawings.push_back(entry.drawing.get());
    }
    // The sort is stable so that drawings with equal z-order keep their order in the index;
    // otherwise overlapping ones could change places between two paints.
    std::stable_sort(drawings.begin(), drawings.end(),
                     [](const DrawingItem* a, const DrawingItem* b) { return a->getZOrder() < b->getZOrder(); });

    const core::ComPtr<DrawingItem> stop = stopObject ? stopObject->getModelDrawing() : nullptr;
    auto paintIfMet = [&](DrawingItem& drawing) {
        const core::Rect view = drawingViewRect(drawing, false);
        // One pixel is added on each side because the test below wants a positive width and
        // height. A vertical line with left and right at 40 becomes 39 to 41 and is still met.
        core::Rect met = grown(core::normalized(view), 1);
        met.intersect(rect);
        if (met.width() <= 0 || met.height() <= 0) return false;
        // Tested only after the intersection, so a stop object outside rect does not end the pass.
        if (&drawing == stop.get()) return true;
        paintDrawing(drawing, view, rect, false);
        return false;
    };
    for (DrawingItem* drawing : drawings)
        if (!document_->isDrawingHidden(drawing) && paintIfMet(*drawing)) return true;
    // Cell objects come after the sorted drawings, in the order of their map and without regard to
    // z-order.
    if (options_.paintCellObjects) {
        for (const auto& [cell, object] : document_->getCellObjectMap()) {
            if (!document_->isCellVisible(cell.column, cell.row)) continue;
            // The map entry alone is not enough: the cell's own record must exist and carry the
            // note property, or the note is skipped.
            FormatPairView record;
            if (!document_->findCell(cell.row, cell.column, record) || !record.first() ||
                !record.first()->hasProperty(ContentRecord::kNote))
                continue;
            const core::ComPtr<DrawingItem> note = DrawingItem::from(object.get());
            if (note && !document_->isDrawingHidden(note.get()) && paintIfMet(*note)) return true;
        }
    }
    // The extra object is painted last and so lies on top. It is neither tested against rect nor
    // compared with the stop object.
    if (options_.extraObject) {
        const core::ComPtr<DrawingItem> extra = options_.extraObject->getModelDrawing();
        if (extra && !document_->isDrawingHidden(extra.get())) {
            const core::Rect view = drawingViewRect(*extra, false);
            paintDrawing(*extra, view, rect, false);
        }
    }
    return false;
}

// Paints one object into a rectangle chosen by the caller, whatever its anchor says and even if
// the document hides it. With force, controls are painted too.
void TabraContentPainter::paintPart(IDrawingObject* object, const core::Rect& rect, const core::Rect& clip, bool force)
{
    if (!target_ || !document_ || !object) return;
    if (const core::ComPtr<DrawingItem> drawing = object->getModelDrawing()) paintDrawing(*drawing, rect, clip, force);
}

uint32_t TabraContentPainter::formatColor(const CellFormat& format, int property, uint32_t absent)
{
    uint32_t index = 0;
    // In black and white the format's colour is ignored and the caller's default is used, just as
    // when the property is absent.
    if (options_.blackAndWhite || !format.getProperty(property, index)) return absent;
    return rgbOfColor(document_->getColor(static_cast<int32_t>(index)), absent);
}

// Paints in layers: pointer line, fill, content, outline. rect may have reversed edges, which
// gives a line its direction; steps that need ordered edges normalize it themselves. depth counts
// the groups around the drawing.
void TabraContentPainter::paintDrawing(DrawingItem& drawing, const core::Rect& rect, const core::Rect& clip, bool force,
                                       int depth)
{
    // Stops the recursion with an exception before a very deep or circular nesting can exhaust the
    // stack.
    if (depth > DrawingItem::kMaxGroupDepth)
        throw TabraException(TabraException::kFailure, u"content painter: drawing groups are nested too deep");
    const uint32_t type = drawing.getDrawingType();
    if (type == kControlDrawing && !force) return;
    IMeasureContext* measure = target_->getMeasureContext();
    const bool outputMode = measure && measure->isPlainLayout();
    const CellFormat& format = formatOfDrawing(drawing);
    uint32_t notPrinted = 0;
    // For a drawing the bottom border property is a flag that keeps it out of plain layout output.
    // The test precedes the group branch, so a flagged group takes its members with it.
    if (outputMode && format.getProperty(kPropBottomBorder, notPrinted) && notPrinted != 0) return;
    if (type == kGroupDrawing) {
        // A group has no fill or outline of its own. Members are painted in stored order, later
        // ones over earlier ones, all with the group's clip.
        for (const auto& member : drawing.getChildren())
            if (member) paintDrawing(*member, memberRect(rect, *member), clip, force, depth + 1);
        return;
    }
    const uint32_t lineColor = formatColor(format, kPropBorderColor, options_.textColor);
    // Painted before the fill, so that the comment's own area covers whatever part of the line
    // falls inside it.
    if (type == kCommentDrawing) paintPointerLine(drawing, rect, lineColor);

    const core::Y4Line line = outlineOf(format);
    const int32_t lineWidth = deviceLineWidth(line);
    const core::Rect inner = line.type ? shrunk(rect, lineWidth / 2) : rect;
    // An outline 4 wide on a rectangle from 10 to 110 leaves an inner box from 12 to 108. Older
    // compatibility versions fill and set text in the whole rectangle instead.
    const core::Rect box = compatibilityVersion_ >= kInnerOutlineVersion ? inner : rect;
    if (filled(type)) target_->fillCellBackground(format, core::normalized(box), true);

    target_->beginDrawing();
    const uint32_t background = formatColor(format, kPropBackColor, options_.backgroundColor);
    if (type == kTextDrawing || type == kCommentDrawing) {
        paintDrawingText(drawing, format, core::normalized(box));
    } else if (type == kPictureDrawing) {
        core::Rect pictureClip = rect;
        pictureClip.intersect(clip);
        // Negative coordinates are cut from the clip only; the picture is still laid out over the
        // whole of rect, so its scale does not change.
        pictureClip.left = std::max(pictureClip.left, 0);
        pictureClip.top = std::max(pictureClip.top, 0);
        if (pictureClip.width() > 0 && pictureClip.height() > 0)
            target_->drawPicture(static_cast<IDrawingItem*>(&drawing), format, rect, pictureClip, background);
    } else if (type == kObjectDrawing || type == kControlDrawing || type == kEmbeddedObjectDrawing) {
        const ITabraLayouter* layouter = target_->getLayouter();
        const bool active = layouter && options_.activeObject &&
                            target_->getLayouter()->getViewModeBits() == options_.activeViewMode &&
                            options_.activeObject->getModelDrawing().get() == &drawing;
        // The active object is skipped in the view mode it is active in, and an embedded object is
        // painted only in plain layout output.
        if (!active && !(type == kEmbeddedObjectDrawing && !outputMode)) {
            core::Rect r = core::normalized(clip);
            --r.right;
            --r.bottom;
            target_->drawPicture(static_cast<IDrawingItem*>(&drawing), format, r, r, background);
        }
    }

    // Fill and outline go out in one call, which is why this comes before the test for a missing
    // line: an ellipse with line type 0 still reaches the target.
    if (type == kEllipseDrawing) {
        target_->drawEllipse(format, {rect.left - 1, rect.top - 1, rect.right - 1, rect.bottom - 1}, line, lineColor,
                             background);
        return;
    }
    if (!line.type) return;
    if (type == kLineDrawing) {
        const bool moved = compatibilityVersion_ < kInnerOutlineVersion || lineWidth % 2 != 0;
        const int32_t d = moved ? 1 : 0;
        target_->drawLine({rect.left - d, rect.top - d, rect.right - d, rect.bottom - d}, line, lineColor);
        return;
    }
    if (!framed(type)) return;
    // Growing by the half width taken off above returns to the outer rectangle, 10 to 110 in the
    // case of width 4. The last pixel then comes off, leaving 109.
    core::Rect frame = grown(core::normalized(inner), lineWidth / 2);
    --frame.right;
    --frame.bottom;
    // Starts with all sides for formats that do not store a choice; the result of the lookup is
    // not tested.
    uint32_t sides = kFrameAllSides;
    format.getProperty(kPropRightBorder, sides);
    if (type == kCommentDrawing) target_->drawShape(frame, lineColor);
    target_->drawFrame(line, frame, sides, lineColor);
}

void TabraContentPainter::paintPointerLine(const DrawingItem& comment, const core::Rect& rect, uint32_t color)
{
    // From the comment's corner nearest its cell to the cell's top-right corner.
    int32_t column = 0;
    int32_t row = 0;
    comment.getCell(column, row);
    core::Rect area;
    document_->getCellArea(area, row, column);
    const core::Rect cell = target_->getLayouter()->getCellRectInView(area.top, area.right);
    const core::Point corner{cell.right, cell.top};
    // A corner left of the comment picks its left edge, otherwise the right one; a corner above
    // its bottom picks the top edge. For a corner at 200, 40 and a comment from 207, 33 to 307, 83
    // the line starts at 207, 33.
    const core::Point start{corner.x < rect.left ? rect.left : rect.right, corner.y < rect.bottom ? rect.top : rect.bottom};
    target_->drawLine({start.x, start.y, corner.x, corner.y}, core::Y4Line(kSolidLine, 1, core::kDefaultLineStyleClass), color);
}

void TabraContentPainter::paintDrawingText(DrawingItem& drawing, const CellFormat& format, const core::Rect& rect)
{
    const ContentRecord& content = drawing.getContent();
    // The text is fetched only if the record holds text, the format says it contains a value, or
    // the fill is a parameter.
    const bool occupied = content.hasProperty(ContentRecord::kText) ||
                          (format.hasProperty(kPropContainsValue) && format.storedValue(kPropContainsValue) != 0) ||
                          format.storedValue(kPropFillType) == kFillParameter;
    const std::u16string text = occupied ? getCellText(content, format) : std::u16string();
    if (text.empty()) return;
    // The format may be shared with other content, so the resolved alignment is set on a copy.
    CellFormat shown = format;
    shown.setProperty(kPropHorizontalAlignment,
                      document_->getEffectiveHorizontalAlignment(FormatPairView(&content, &format), target_->isRightToLeft()));
    uint32_t placement = kPlacementAutomatic;
    format.getProperty(kPropTextPlacement, placement);
    const bool wrap = placement == kPlacementAutomatic || placement == kPlacementWrap;
    const int32_t row = std::min(drawing.getAnchor().first.row, drawing.getAnchor().second.row);
    paintCellText(text, shown, rect, wrap, &rect, core::narrow<int32_t>(document_->getEffectiveIndent(format, row)),
                  resolveTextColor(format));
    // Reached only when there is text, so an empty drawing gets no mark.
    if (document_->isCellMarkedIncomplete(FormatPairView(&content, &format)))
        target_->drawMarkLine(rect.left + 2, rect.bottom - 3, rect.width() - 3, options_.markColor, false);
}

}  // namespace tabra
