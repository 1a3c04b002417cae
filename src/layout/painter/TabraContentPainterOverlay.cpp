// The overlay of the host's views: one drawing shown over the cells, in every pane it reaches or
// beside its cell, and shown again when a repainted rectangle meets it.
#include <algorithm>

#include "layout/painter/TabraContentPainter.h"
#include "model/common/TabraException.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraLayouter.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

namespace {

// View mode bits of the frozen panes: bit 0 the frozen rows, bit 1 the frozen columns.
constexpr int32_t kFrozenRowsBit = 1;
constexpr int32_t kFrozenColumnsBit = 2;
// Modes 0 to 3 are the four combinations of the two bits, one for each pane.
constexpr int32_t kPaneCount = 4;
// The space kept around an overlay, and its distance from its cell, in document units.
constexpr int32_t kOverlayMargin = 16;
constexpr int32_t kOverlayGap = 20;
constexpr uint32_t kVerticalBottom = 8;

// Sets the layouter's view mode bits for a scope and restores them after it.
class ViewModeScope {
public:
    // The old bits are read in the initializer list, before the body replaces them. The scope
    // keeps a reference, so the layouter has to outlive it.
    ViewModeScope(ITabraLayouter& layouter, int32_t bits) : layouter_(layouter), saved_(layouter.getViewModeBits())
    {
        layouter_.setViewModeBits(bits);
    }
    ~ViewModeScope() { layouter_.setViewModeBits(saved_); }
    ViewModeScope(const ViewModeScope&) = delete;
    ViewModeScope& operator=(const ViewModeScope&) = delete;

private:
    ITabraLayouter& layouter_;
    int32_t saved_;
};

// Only a may be empty, as it is before the first pane is added. An empty b would stretch the
// result toward its coordinates, so the caller passes non-empty parts only.
core::Rect joined(const core::Rect& a, const core::Rect& b)
{
    if (a.isEmpty()) return b;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

core::ComPtr<DrawingItem> requireDrawing(IDrawingObject* object)
{
    // A null object and an object that is no drawing end in the same exception.
    core::ComPtr<DrawingItem> drawing = object ? object->getModelDrawing() : nullptr;
    if (!drawing) throw TabraException(TabraException::kFailure, u"content painter: the overlay is not a drawing");
    return drawing;
}

}  // namespace

void TabraContentPainter::updateRegion(IDrawingObject* object, int32_t viewMode, bool pinned)
{
    // For an object that is already the overlay this returns at once, even if viewMode or pinned
    // differ from before.
    if (isOverlay(object)) return;
    const core::ComPtr<DrawingItem> drawing = requireDrawing(object);
    // The old overlay is dropped before painting and the new one recorded only afterwards. If
    // showOverlay throws, no overlay is registered and later repaints do not try it again.
    overlay_.reset();
    overlayPinned_ = pinned;
    viewRect_ = showOverlay(*drawing, viewMode, pinned);
    overlay_ = object;
}

void TabraContentPainter::updateVisibleRegion(const core::Rect& rect, int32_t viewMode)
{
    core::Rect met;
    // An overlay that covered nothing left an empty viewRect_, which meets no rectangle, so it is
    // not painted again here.
    if (!overlay_ || !IntersectRect(&met, &rect, &viewRect_)) return;
    viewRect_ = showOverlay(*requireDrawing(overlay_.get()), viewMode, overlayPinned_);
}

// With origin 30, 20, frozen offset 100, 40 and extent 800, 600, mode 0 gives 130, 60 to 800, 600
// and mode 3 gives 30, 20 to 130, 60. With a zero offset the frozen panes are empty and get
// skipped.
core::Rect TabraContentPainter::paneRect(ITabraLayouter& layouter, int32_t viewMode) const
{
    const core::Point origin = layouter.getDataAreaOrigin();
    const core::Point scrolled{origin.x + options_.frozenOffset.x, origin.y + options_.frozenOffset.y};
    const bool frozenColumns = (viewMode & kFrozenColumnsBit) != 0;
    const bool frozenRows = (viewMode & kFrozenRowsBit) != 0;
    return {frozenColumns ? origin.x : scrolled.x, frozenRows ? origin.y : scrolled.y,
            frozenColumns ? scrolled.x : options_.viewExtent.x, frozenRows ? scrolled.y : options_.viewExtent.y};
}

core::Rect TabraContentPainter::showOverlay(DrawingItem& drawing, int32_t viewMode, bool pinned)
{
    ITabraLayouter* layouter = target_ ? target_->getLayouter() : nullptr;
    if (!document_ || !layouter)
        throw TabraException(TabraException::kFailure, u"content painter: an overlay needs an attached document and target");
    core::Rect covered = options_.paintCellObjects ? showOverlayInPanes(drawing, *layouter)
                                                   : showOverlayBesideCell(drawing, *layouter, viewMode, pinned);
    // Returned without the margin, which would otherwise turn nothing into a small region that
    // repaints could meet.
    if (covered.isEmpty()) return {};
    const int32_t mx = MulDiv(kOverlayMargin, metrics_.horizontalResolution * metrics_.effectiveScale, 28800);
    const int32_t my = MulDiv(kOverlayMargin, metrics_.verticalResolution * metrics_.effectiveScale, 28800);
    return {covered.left - mx, covered.top - my, covered.right + mx, covered.bottom + my};
}

core::Rect TabraContentPainter::showOverlayInPanes(DrawingItem& drawing, ITabraLayouter& layouter)
{
    core::Rect covered;
    for (int32_t mode = 0; mode < kPaneCount; ++mode) {
        // Has to be in place before the rectangles below are asked for, since the drawing's place
        // in the view is worked out under the layouter's current mode.
        const ViewModeScope scope(layouter, mode);
        const core::Rect pane = paneRect(layouter, mode);
        if (pane.isEmpty()) continue;
        const core::Rect view = drawingViewRect(drawing, false);
        const core::Rect viewNormalized = core::normalized(view);
        core::Rect inPane;
        if (!IntersectRect(&inPane, &viewNormalized, &pane)) continue;
        covered = joined(covered, inPane);
        target_->pushClip(nullptr, &pane);
        try {
            paintDrawing(drawing, view, pane, false);
        } catch (...) {
            // The clip is taken off on the failing path too, so the target's clip stack stays
            // balanced; the scope restores the view mode.
            target_->popClip();
            throw;
        }
        target_->popClip();
    }
    return covered;
}

// Paints a temporary comment built from the drawing and returns the extent it covers, pointer line
// and outline included. The drawing itself keeps its type, cell and offset.
core::Rect TabraContentPainter::showOverlayBesideCell(DrawingItem& drawing, ITabraLayouter& layouter, int32_t viewMode,
                                                     bool pinned)
{
    const ViewModeScope scope(layouter, viewMode);
    const core::ComPtr<DrawingItem> item = DrawingItem::from(createEmbeddedTableItem().get());
    if (!item) throw TabraException(TabraException::kFailure, u"no drawing item can be made");
    const bool comment = drawing.getDrawingType() == kCommentDrawing;
    const int32_t sx = metrics_.horizontalResolution * metrics_.effectiveScale;
    const int32_t sy = metrics_.verticalResolution * metrics_.effectiveScale;
    // The item shows the drawing's content as a note of the drawing's anchor cell, at its size.
    int32_t width = 0;
    int32_t height = 0;
    if (comment) {
        width = drawing.getOffsetRect().right;
        height = drawing.getOffsetRect().bottom;
    } else {
        const core::Rect view = core::normalized(drawingViewRect(drawing, false));
        // Device pixels go back to document units because the item stores its size in those: 100
        // pixels at resolution 96 and effective scale 100 become 300 units.
        width = MulDiv(view.width(), 28800, sx);
        height = MulDiv(view.height(), 28800, sy);
    }
    int32_t column = drawing.getAnchor().first.column;
    int32_t row = drawing.getAnchor().first.row;
    if (comment) drawing.getCell(column, row);
    item->assignFrom(drawing);
    item->initialize(document_.get(), kCommentDrawing);
    item->setCell(column, row);

    const core::Rect cell = commentCellRect(*item);
    // The room between the top of the pane and the cell, in document units; 0 when the cell starts
    // above the pane.
    const int32_t d = std::max(0, MulDiv(cell.top - paneRect(layouter, viewMode).top, 28800, sy));
    // The item starts 20 units above the cell's top, or less if the pane has less room: with d at
    // 12 it is -12. In row 0 it starts 20 units below instead.
    int32_t offsetY = row == 0 ? kOverlayGap : std::max(-d, -kOverlayGap);
    if (pinned) {
        CellFormat format;
        core::Rect area;
        document_->getCellArea(area, row, column);
        document_->getEffectiveCellFormat(area.top, area.left, format, false, false);
        uint32_t vertical = 0;
        // A pinned item keeps clear of the cell's text. If the text sits at the bottom, or no
        // alignment is set, the item goes below the cell; otherwise it is raised by its height,
        // but not past the pane's top. With offsetY -20, height 150 and d 100 the result is -100,
        // not -170.
        if (!format.getProperty(kPropVerticalAlignment, vertical) || vertical == kVerticalBottom)
            offsetY = MulDiv(cell.height(), 28800, sy) + kOverlayGap;
        else
            offsetY = std::max(offsetY - height, -d);
    }
    item->setOffsetRect({kOverlayGap, offsetY, width, height});
    const core::Rect r = drawingViewRect(*item, false);
    paintDrawing(*item, r, r, false);
    return drawingExtent(*item);
}

}  // namespace tabra
