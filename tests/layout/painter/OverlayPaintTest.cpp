// The overlay of the host's views on the recording target: a note shown beside its cell (above
// it, below it when pinned, kept inside its pane), in every frozen pane it reaches, shown again
// when a repainted rectangle meets it, and refused without a drawing or a target.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "layout/painter/PaintPassFixture.h"
#include "model/common/TabraException.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra::test {
namespace {

class DrawingObject : public core::ObjectRoot, public IDrawingObject {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDrawingObject>(this, iid); }
    core::ComPtr<DrawingItem> getModelDrawing() override { return drawing; }
    core::ComPtr<DrawingItem> drawing;
};

core::ComPtr<IDrawingObject> objectOf(DrawingItem* drawing)
{
    auto* object = new core::Object<DrawingObject>();
    object->drawing = core::ComPtr<DrawingItem>(drawing);
    return core::ComPtr<IDrawingObject>(static_cast<IDrawingObject*>(object));
}

// At 96 dots per inch and 100 % a device unit is three document units.
int32_t device(int32_t units) { return MulDiv(units, 96 * 100, 28800); }
constexpr int32_t kMargin = 5;  // 16 document units
constexpr int32_t kNoteWidth = 96;
constexpr int32_t kNoteHeight = 48;

class OverlayPaintTest : public PaintPassFixture {
public:
    void SetUp() override
    {
        PaintPassFixture::SetUp();
        screenMode();
        options.viewExtent = {kPaintRect.right, kPaintRect.bottom};
        for (int32_t row = 0; row < 4; ++row) setRowHeight(row, 60);
    }
    void attach() { painter->attach(document.get(), *layouter->getMetrics(), holder.get(), options); }
    // A note of the cell, not in the document: the view shows it while the pointer is over the cell.
    core::ComPtr<IDrawingObject> note(int32_t row, int32_t column)
    {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(nullptr, kCommentDrawing);
        item->setCell(column, row);
        item->setOffsetRect({0, 0, kNoteWidth, kNoteHeight});
        item->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(CellFormat())));
        return objectOf(item.get());
    }
    // A rectangle over the cells from (row, column), rows by columns large, in the document.
    core::ComPtr<IDrawingObject> rectangle(int32_t row, int32_t column, int32_t rows, int32_t columns)
    {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(nullptr, kRectangleDrawing);
        item->setAnchor({{column, row, 0, 0}, {column + columns, row + rows, 0, 0}});
        item->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(CellFormat())));
        document->insertDrawing(item.get(), nullptr, false);
        return objectOf(item.get());
    }
    static std::string lineFrom(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        return R"({"op":"drawLine","rect":)" + jsonRect({x1, y1, x2, y2}) + "}";
    }
};

struct PlacementCase {
    const char* name;
    int32_t row;
    bool pinned;
    std::optional<uint32_t> verticalAlignment;
    // The note's top from the cell's top, in document units, given the cell's height and its
    // distance from the pane's top (both in document units).
    int32_t (*offset)(int32_t cellHeight, int32_t fromPaneTop);
};

TEST_F(OverlayPaintTest, ANoteIsShownBesideItsCellInsideItsPane)
{
    const PlacementCase cases[] = {
        {"above the cell", 1, false, std::nullopt, [](int32_t, int32_t) { return -20; }},
        {"first row: below its top", 0, false, std::nullopt, [](int32_t, int32_t) { return 20; }},
        {"pinned without alignment: below the cell", 1, true, std::nullopt, [](int32_t h, int32_t) { return h + 20; }},
        {"pinned bottom-aligned: below the cell", 1, true, 8u, [](int32_t h, int32_t) { return h + 20; }},
        {"pinned top-aligned: above, held in the pane", 1, true, 0u,
         [](int32_t, int32_t d) { return std::max(-20 - kNoteHeight, -d); }},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.verticalAlignment) setCellFormat(c.row, 1, {{kPropVerticalAlignment, *c.verticalAlignment}});
        attach();
        target->lines.clear();
        const core::ComPtr<IDrawingObject> object = note(c.row, 1);
        painter->updateRegion(object.get(), 0, c.pinned);

        const core::Rect cell = cellRect(c.row, 1);
        const int32_t fromPaneTop = 3 * (cell.top - layouter->getDataAreaOrigin().y);
        const int32_t offset = c.offset(3 * cell.height(), fromPaneTop);
        const core::Rect placed{cell.right + device(20), cell.top + device(offset),
                                cell.right + device(20) + device(kNoteWidth), cell.top + device(offset) + device(kNoteHeight)};
        // Its pointer line runs from its corner nearest the cell to the cell's top-right corner.
        const int32_t startY = cell.top < placed.bottom ? placed.top : placed.bottom;
        EXPECT_EQ(target->linesOf("drawLine"), std::vector<std::string>{lineFrom(placed.left, startY, cell.right, cell.top)});
        EXPECT_EQ(target->linesOf("drawShape").size(), 1u);
        const core::Rect extent{cell.right, std::min(placed.top, cell.top), placed.right, std::max(placed.bottom, cell.top)};
        EXPECT_EQ(painter->getViewRect(),
                  (core::Rect{extent.left - kMargin, extent.top - kMargin, extent.right + kMargin, extent.bottom + kMargin}));
        EXPECT_TRUE(painter->isOverlay(object.get()));
        painter->finishOverlay();
    }
}

TEST_F(OverlayPaintTest, TheShownOverlayIsPaintedAgainOnlyWhereARepaintMeetsIt)
{
    attach();
    const core::ComPtr<IDrawingObject> object = note(1, 1);
    painter->updateRegion(object.get(), 0, false);
    const core::Rect shown = painter->getViewRect();
    const std::vector<std::string> first = target->lines;
    ASSERT_FALSE(first.empty());

    // The same object again: nothing to do.
    target->lines.clear();
    painter->updateRegion(object.get(), 0, false);
    EXPECT_TRUE(target->lines.empty());
    // A repaint beside it leaves it; one that meets it shows it again, as it was.
    painter->updateVisibleRegion({shown.right + 1, shown.top, shown.right + 50, shown.bottom}, 0);
    EXPECT_TRUE(target->lines.empty());
    painter->updateVisibleRegion({shown.right - 1, shown.bottom - 1, shown.right + 50, shown.bottom + 50}, 0);
    EXPECT_EQ(target->lines, first);
    EXPECT_EQ(painter->getViewRect(), shown);
    EXPECT_TRUE(painter->isOverlay(object.get()));

    // Another object takes its place; once finished, nothing is shown again.
    const core::ComPtr<IDrawingObject> other = note(2, 2);
    painter->updateRegion(other.get(), 0, false);
    EXPECT_FALSE(painter->isOverlay(object.get()));
    EXPECT_TRUE(painter->isOverlay(other.get()));
    painter->finishOverlay();
    EXPECT_FALSE(painter->hasOverlay());
    target->lines.clear();
    painter->updateVisibleRegion(kPaintRect, 0);
    EXPECT_TRUE(target->lines.empty());
}

TEST_F(OverlayPaintTest, WithCellObjectsTheOverlayIsPaintedInEachFrozenPaneItReaches)
{
    options.paintCellObjects = true;
    options.frozenOffset = {100, 50};
    attach();
    layouter->setViewModeBits(2);
    const core::ComPtr<IDrawingObject> object = rectangle(0, 0, 3, 3);
    target->lines.clear();
    painter->updateRegion(object.get(), 0, false);

    const core::Point o = layouter->getDataAreaOrigin();
    const core::Point s{o.x + 100, o.y + 50};
    const core::Point e = options.viewExtent;
    // The panes in view mode order: scrolled, frozen rows, frozen columns, both frozen.
    const core::Rect panes[] = {{s.x, s.y, e.x, e.y}, {s.x, o.y, e.x, s.y}, {o.x, s.y, s.x, e.y}, {o.x, o.y, s.x, s.y}};
    std::vector<std::string> clips;
    for (const core::Rect& pane : panes) clips.push_back(R"({"op":"pushClip","origin":null,"rect":)" + jsonRect(pane) + "}");
    EXPECT_EQ(target->linesOf("pushClip"), clips);
    EXPECT_EQ(target->linesOf("popClip").size(), 4u);
    // The union of the drawing's parts in the panes, with the margin.
    const core::Rect drawn{cellRect(0, 0).left, cellRect(0, 0).top, cellRect(3, 3).left, cellRect(3, 3).top};
    EXPECT_EQ(painter->getViewRect(), (core::Rect{std::max(drawn.left, o.x) - kMargin, std::max(drawn.top, o.y) - kMargin,
                                                  std::min(drawn.right, e.x) + kMargin, std::min(drawn.bottom, e.y) + kMargin}));
    EXPECT_EQ(layouter->getViewModeBits(), 2);
}

TEST_F(OverlayPaintTest, AnOverlayNeedsADrawingAndATarget)
{
    attach();
    EXPECT_THROW(painter->updateRegion(nullptr, 0, false), TabraException);
    EXPECT_THROW(painter->updateRegion(objectOf(nullptr).get(), 0, false), TabraException);
    painter->detach();
    const core::ComPtr<IDrawingObject> object = note(1, 1);
    EXPECT_THROW(painter->updateRegion(object.get(), 0, false), TabraException);
    EXPECT_FALSE(painter->hasOverlay());
}

}  // namespace
}  // namespace tabra::test
