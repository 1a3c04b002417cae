// Drawings placed through the layouter: a rectangle of a view turned into a drawing's cells and
// offsets, a text drawing fitted to its text, drawings copied into another document by their view
// rectangles, and a drawing's rectangle in document units. The grid has rows of 45 quarter points
// (15 pixels at 96 dpi) and columns of width 80 (10 characters of 21 document units: 210 units,
// 70 pixels), so a pixel is 3 document units and cell (column c, row r) covers x 70c to 70c + 69
// and y 15r to 15r + 14.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Line.h"
#include "layout/layouter/LayouterFixture.h"
#include "model/RecordingAttachedView.h"
#include "model/area/AreaRef.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/AlignmentCodes.h"
#include "model/interface/ITabraLayouter.h"
#include "model/interface/IDocumentExtensionView.h"

namespace tabra {
namespace {

constexpr int32_t kCellWidth = 70;
constexpr int32_t kCellHeight = 15;
constexpr int32_t kUnitsPerPixel = 3;
constexpr const char16_t* kWideText = u"A text wider than its two cells";

// The cell and offset under a view point of the grid.
CellCorner cornerAt(int32_t x, int32_t y)
{
    return {x / kCellWidth, y / kCellHeight, x % kCellWidth * kUnitsPerPixel, y % kCellHeight * kUnitsPerPixel};
}

// The area the grid gives a view rectangle: the second corner's column from one pixel above its
// bottom edge.
CellArea areaAt(const core::Rect& rect)
{
    CellArea area{cornerAt(rect.left, rect.top), cornerAt(rect.right, rect.bottom)};
    const CellCorner above = cornerAt(rect.right, rect.bottom - 1);
    area.second.column = above.column;
    area.second.columnOffset = above.columnOffset;
    return area;
}

class DrawingPlacementTest : public test::LayouterFixture {
protected:
    // The grid, in a document made with the layouter class registered (its own layouter comes
    // from it); with a host view when asked.
    void bindGrid(bool withView = false)
    {
        process_.process().registerClass(
            {.clsid = TabraLayouter::kClassId, .creator = &TabraLayouter::creator, .sharingKind = 0});
        if (withView)
            process_.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                              .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                              .categories = {kDocumentExtensionCategory}});
        bind();
        for (int32_t row = 0; row < 40; ++row) setRowHeight(row, 45);
        for (int32_t column = 0; column < 20; ++column) setColumnFormat(defaultSet(), column, {{kPropWidth, 80}});
        layouter->invalidateRows(0, 0, false);
        layouter->clearColumnCaches();
    }

    core::ComPtr<DrawingItem> addDrawing(ITabraDocument& owner, uint32_t type, const CellArea& area)
    {
        core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        drawing->initialize(&owner, type);
        drawing->setAnchor(area);
        owner.insertDrawing(drawing.get(), nullptr, true);
        return drawing;
    }

    // The drawing's format given a line of that type and width as its line.
    void giveLine(DrawingItem& drawing, uint32_t type, uint32_t width)
    {
        const int32_t line = document->addLine(core::Y4Line(type, width, core::kDrawingLineStyleClass));
        CellFormat format = *document->getFormat(drawing.getContent().getFormatIndex());
        format.setProperty(kPropLeftBorder, static_cast<uint32_t>(line));
        drawing.getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
    }

    static bool viewWasTold(const char* call)
    {
        const std::vector<std::string>& calls = test::RecordingAttachedView::last->calls;
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

TEST_F(DrawingPlacementTest, TheGridIsAsTheTestAssumes)
{
    bindGrid();
    EXPECT_EQ(layouter->getCellRectInView(2, 3), (core::Rect{210, 30, 279, 44}));
}

TEST_F(DrawingPlacementTest, AViewRectangleBecomesCellsAndOffsetsOnTheAxesThatApply)
{
    const CellArea before{{5, 6, 3, 3}, {7, 8, 6, 6}};
    // From (35, 5) to (175, 40): cell (0, 0) with 35 and 5 pixels; row 2 with 10 pixels, and
    // above the bottom edge column 2 with 35 pixels.
    const CellArea fromView{{0, 0, 105, 15}, {2, 2, 105, 30}};
    const struct {
        bool horizontal;
        bool vertical;
        CellArea expected;
    } cases[] = {
        {true, true, fromView},
        {true, false, {{0, 6, 105, 3}, {2, 8, 105, 6}}},
        {false, true, {{5, 0, 3, 15}, {7, 2, 6, 30}}},
        {false, false, before},
    };
    for (const auto& c : cases) {
        bindGrid(true);
        const core::ComPtr<DrawingItem> drawing = addDrawing(*document, kRectangleDrawing, before);
        test::RecordingAttachedView::last->drawingRects.clear();
        document->setDrawingRectFromView(drawing.get(), measure.get(), layouter.get(), {35, 5, 175, 40}, c.horizontal,
                                         c.vertical);
        EXPECT_EQ(drawing->getAnchor(), c.expected) << c.horizontal << c.vertical;
        // The view gets the placed rectangle at the origin, right and bottom inclusive.
        EXPECT_EQ(test::RecordingAttachedView::last->drawingRects, (std::vector<core::Rect>{{0, 0, 139, 34}}));
    }
}

TEST_F(DrawingPlacementTest, AReversedRectangleGivesTheSameCells)
{
    bindGrid();
    const core::ComPtr<DrawingItem> drawing = addDrawing(*document, kRectangleDrawing, {{5, 6, 0, 0}, {7, 8, 0, 0}});
    document->setDrawingRectFromView(drawing.get(), measure.get(), layouter.get(), {175, 40, 35, 5}, true, true);
    CellArea area = drawing->getAnchor();
    CellArea::normalize(area);
    EXPECT_EQ(area.first, (CellCorner{0, 0, 105, 15}));
    EXPECT_EQ(area.second, (CellCorner{2, 2, 105, 30}));
}

TEST_F(DrawingPlacementTest, ACommentKeepsItsAnchorAndTakesItsDistanceAndSizeInQuarterPoints)
{
    const struct {
        bool merged;  // cell (1, 1) in the merged area of rows 0 to 1 and columns 1 to 2
        CellArea expected;
    } cases[] = {
        // Off cell (1, 1), right edge 139 and top edge 15: 61 and 15 pixels from them, 90 by 60
        // pixels; three quarter points a pixel.
        {false, {{0, 0, 183, 45}, {1, 1, 270, 180}}},
        // Off the merged area's top row and right column, cell (2, 0): right edge 209, top edge 0.
        {true, {{0, 0, -27, 90}, {1, 1, 270, 180}}},
    };
    for (const auto& c : cases) {
        bindGrid(true);
        if (c.merged) document->mergeCells(AreaRef::makeRect(0, 1, 1, 2, document->getDefaultColumnSet()));
        const core::ComPtr<DrawingItem> comment = addDrawing(*document, kCommentDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}});
        test::RecordingAttachedView::last->calls.clear();
        document->setDrawingRectFromView(comment.get(), measure.get(), layouter.get(), {200, 30, 290, 90}, false, false);
        EXPECT_EQ(comment->getAnchor(), c.expected) << c.merged;
        EXPECT_FALSE(viewWasTold("drawingRectChanged"));
    }
}

TEST_F(DrawingPlacementTest, WithoutALayouterTheDocumentsOwnPlacesTheDrawing)
{
    bindGrid();
    const core::ComPtr<DrawingItem> drawing = addDrawing(*document, kRectangleDrawing, {{5, 6, 0, 0}, {7, 8, 0, 0}});
    document->setDrawingRectFromView(drawing.get(), nullptr, nullptr, {35, 5, 175, 40}, true, true);
    EXPECT_EQ(drawing->getAnchor(), (CellArea{{0, 0, 105, 15}, {2, 2, 105, 30}}));
}

TEST_F(DrawingPlacementTest, DrawingsOfAnotherDocumentAreRefusedAndNoDrawingChangesNothing)
{
    bindGrid();
    const core::ComPtr<ITabraDocument> other = test::newDocument();
    const core::ComPtr<DrawingItem> foreign = addDrawing(*other, kTextDrawing, {{1, 1, 0, 0}, {2, 2, 0, 0}});
    foreign->setAutoSize(true);
    EXPECT_THROW(document->setDrawingRectFromView(foreign.get(), measure.get(), layouter.get(), {0, 0, 10, 10}, true, true),
                 core::IllegalArgumentException);
    EXPECT_THROW(document->autoSizeDrawing(foreign.get()), core::IllegalArgumentException);
    core::Rect rect;
    EXPECT_THROW(document->getObjectViewRect(rect, static_cast<IDrawingItem*>(foreign.get())), core::IllegalArgumentException);
    EXPECT_EQ(foreign->getAnchor(), (CellArea{{1, 1, 0, 0}, {2, 2, 0, 0}}));

    const uint32_t state = document->getChangeState();
    document->setDrawingRectFromView(nullptr, measure.get(), layouter.get(), {0, 0, 10, 10}, true, true);
    document->autoSizeDrawing(nullptr);
    EXPECT_EQ(document->getChangeState(), state);
}

TEST_F(DrawingPlacementTest, ATextDrawingWithAutomaticSizeFitsItsTextOnOneLine)
{
    const struct {
        uint32_t alignment;  // stored; 5 (automatic) is laid out as 0
        uint32_t lineType;   // 0: the line draws nothing; no line at all when lineWidth is 0
        uint32_t lineWidth;
        int32_t grow;        // twice MulDiv(4 * thickness, 96 * 100, 28800): the line on both sides
    } cases[] = {
        {kAlignLeft, 1, 0, 2},  // without a line of its own the drawing has one pixel: 2 * 1
        {static_cast<uint32_t>(kAlignAutomatic), 1, 0, 2},
        {kAlignLeft, 1, 3, 8},  // 2 * MulDiv(12, 9600, 28800) = 2 * 4
        {kAlignLeft, 0, 3, 0},  // a line that draws nothing leaves no room
    };
    for (const auto& c : cases) {
        bindGrid();
        // Cells (1, 1) to (2, 2): (70, 15) to (210, 45).
        const core::ComPtr<DrawingItem> drawing = addDrawing(*document, kTextDrawing, {{1, 1, 0, 0}, {3, 3, 0, 0}});
        drawing->setText(core::LocalWString(core::kNeutralLanguageKey, kWideText));
        drawing->setAutoSize(true);
        CellFormat format;
        format.setProperty(kPropHorizontalAlignment, c.alignment);
        drawing->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        if (c.lineWidth) giveLine(*drawing, c.lineType, c.lineWidth);

        // The text laid out in the drawing's rectangle by a measuring context of the screen.
        core::Font font;
        document->resolveCellFont(*document->getFormat(drawing->getContent().getFormatIndex()), font);
        core::Rect expected = measure->layoutText(kWideText, {70, 15, 210, 45}, font, kAlignLeft, 0,
                                                  true, 0);
        const core::FontMetrics m = measure->getFontMetrics(font);
        expected.bottom += (core::MulDiv(m.height - m.internalLeading, 4, 3) - m.height) / 2 + c.grow;
        expected.right += c.grow;
        ASSERT_GT(expected.right, 210);

        document->autoSizeDrawing(drawing.get());
        EXPECT_EQ(drawing->getAnchor(), areaAt(expected)) << c.alignment << " " << c.lineType << " " << c.lineWidth;
    }
}

TEST_F(DrawingPlacementTest, ADrawingWithoutAutomaticSizeKeepsItsPlace)
{
    bindGrid();
    const core::ComPtr<DrawingItem> drawing = addDrawing(*document, kTextDrawing, {{1, 1, 0, 0}, {3, 3, 0, 0}});
    drawing->setText(core::LocalWString(core::kNeutralLanguageKey, kWideText));
    document->autoSizeDrawing(drawing.get());
    EXPECT_EQ(drawing->getAnchor(), (CellArea{{1, 1, 0, 0}, {3, 3, 0, 0}}));
}

class DrawingCopyTest : public DrawingPlacementTest {
protected:
    void SetUp() override
    {
        // The copies are drawing items made through the process.
        process_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        bindGrid(true);
        // (80, 20) to (150, 40) and (210, 5) to (300, 70).
        first = addDrawing(*document, kRectangleDrawing, {{1, 1, 30, 15}, {2, 2, 30, 30}});
        second = addDrawing(*document, kEllipseDrawing, {{3, 0, 0, 15}, {4, 4, 60, 30}});
        control = addDrawing(*document, kControlDrawing, {{1, 5, 0, 3}, {2, 6, 0, 3}});
        document->addNamedArea(u"Oval", NamedAreaRef(*second), 0, nullptr);
        sourceView = test::RecordingAttachedView::last;
        selection = {first, second, control};
        target = test::newDocument();
        // The view at 200 %: cells of 140 by 30 pixels, 1.5 document units a pixel.
        ASSERT_EQ(TabraLayouter::creator(nullptr, ITabraLayouter::iid, zoomed.putVoid()), S_OK);
        zoomedMeasure = createInitializedMeasureContext(nullptr, {96, 96});
        zoomed->setDocument(document.get());
        zoomed->setMeasureContext(zoomedMeasure.get());
        zoomed->setZoom(200);
    }

    test::RecordingAttachedView* sourceView = nullptr;
    core::ComPtr<ITabraDocument> target;
    core::ComPtr<DrawingItem> first;
    core::ComPtr<DrawingItem> second;
    core::ComPtr<DrawingItem> control;
    DrawingList selection;
    core::ComPtr<IMeasureContext> zoomedMeasure;
    core::ComPtr<ITabraLayouter> zoomed;
};

TEST_F(DrawingCopyTest, CopiesTakeTheirViewRectanglesFromTheBoundingRectanglesCorner)
{
    core::Size size;
    core::Point offset;
    document->copyDrawingsToDocument(target.get(), measure.get(), layouter.get(), zoomed.get(), selection, {200, 80}, size,
                                     offset);
    // The control, (70, 76) to (140, 91), widens the bounding rectangle but is not copied.
    const core::Rect bounds{70, 5, 300, 91};
    EXPECT_EQ(size, (core::Size{230, 86}));
    // (200, 80) at 200 % is cell (1, 2) with 60 and 20 pixels: 90 and 30 document units, which are
    // (100, 40) at 100 %.
    EXPECT_EQ(offset, (core::Point{100 - bounds.left, 40 - bounds.top}));

    const DrawingList& copies = target->getDrawings();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0]->getDrawingType(), kRectangleDrawing);
    EXPECT_EQ(copies[0]->getOffsetRect(), (core::Rect{10, 15, 80, 35}));
    EXPECT_EQ(copies[1]->getDrawingType(), kEllipseDrawing);
    EXPECT_EQ(copies[1]->getOffsetRect(), (core::Rect{140, 0, 230, 65}));
    EXPECT_EQ(copies[0]->getId(), 1u);
    EXPECT_EQ(copies[1]->getId(), 2u);
    EXPECT_EQ(target->findDrawingByName(u"Oval").get(), copies[1].get());
    EXPECT_EQ(sourceView->copyTarget, target.get());
    EXPECT_EQ(sourceView->copiedDrawingCount, 3u);
    EXPECT_EQ(sourceView->copiedBounds, bounds);
}

TEST_F(DrawingCopyTest, WithoutAPointTheOffsetLeadsToTheViewPointOfTheFirstCell)
{
    core::Size size;
    core::Point offset;
    document->copyDrawingsToDocument(target.get(), measure.get(), layouter.get(), zoomed.get(), selection, {-1, -1}, size,
                                     offset);
    // The drawings' first cell is column 1 with 0 units and row 0 with 15 units: at 200 % the
    // point (140, 10); the bounding rectangle begins at (70, 5) at 100 %.
    EXPECT_EQ(offset, (core::Point{140 - 70, 10 - 5}));
    EXPECT_EQ(size, (core::Size{230, 86}));
}

TEST_F(DrawingCopyTest, ASingleCommentKeepsItsAreaAndReportsItsBorderedRectangle)
{
    // Off cell (1, 1): 61 and 15 pixels from its right and top edges, 90 by 60 pixels; its line of
    // 2 pixels adds (4 * 2 * 96 * 100 / 28800) / 2 = 1 on each side.
    const core::ComPtr<DrawingItem> comment = addDrawing(*document, kCommentDrawing, {{0, 0, 183, 45}, {1, 1, 270, 180}});
    giveLine(*comment, 1, 2);
    core::Size size;
    core::Point offset;
    document->copyDrawingsToDocument(target.get(), measure.get(), layouter.get(), zoomed.get(), {comment}, {-1, -1}, size,
                                     offset);
    EXPECT_EQ(size, (core::Size{92, 62}));
    EXPECT_EQ(offset, (core::Point{0, 0}));
    ASSERT_EQ(target->getDrawings().size(), 1u);
    EXPECT_EQ(target->getDrawings()[0]->getAnchor(), comment->getAnchor());
    EXPECT_EQ(sourceView->copyTarget, nullptr);
}

TEST_F(DrawingCopyTest, TheTargetIsEmptiedFirst)
{
    addDrawing(*target, kLineDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}});
    core::Size size;
    core::Point offset;
    document->copyDrawingsToDocument(target.get(), nullptr, nullptr, nullptr, {first}, {-1, -1}, size, offset);
    ASSERT_EQ(target->getDrawings().size(), 1u);
    EXPECT_EQ(target->getDrawings()[0]->getDrawingType(), kRectangleDrawing);
    // The document's own layouter at 100 % for both: the offset is 0 from the drawing's own corner.
    EXPECT_EQ(size, (core::Size{70, 20}));
    EXPECT_EQ(offset, (core::Point{0, 0}));
}

TEST_F(DrawingCopyTest, BadArgumentsAreRefusedBeforeTheTargetChanges)
{
    addDrawing(*target, kLineDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}});
    const core::ComPtr<DrawingItem> foreign = addDrawing(*target, kLineDrawing, {{0, 0, 0, 0}, {1, 1, 0, 0}});
    core::Size size;
    core::Point offset;
    const struct {
        const char* name;
        ITabraDocument* into;
        DrawingList drawings;
    } cases[] = {
        {"no target", nullptr, selection},
        {"itself", document.get(), selection},
        {"a null drawing", target.get(), {first, nullptr}},
        {"a drawing of another document", target.get(), {first, foreign}},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(document->copyDrawingsToDocument(c.into, measure.get(), layouter.get(), zoomed.get(), c.drawings, {-1, -1},
                                                      size, offset),
                     core::IllegalArgumentException)
            << c.name;
        EXPECT_EQ(target->getDrawings().size(), 2u) << c.name;
        EXPECT_EQ(document->getDrawings().size(), 3u) << c.name;
    }
}

TEST_F(DrawingPlacementTest, ACommentsRectangleInDocumentUnitsHangsOffItsCell)
{
    bindGrid();
    const core::ComPtr<DrawingItem> comment = addDrawing(*document, kCommentDrawing, {{0, 0, 30, 12}, {1, 1, 150, 90}});
    const core::ComPtr<DrawingItem> box = addDrawing(*document, kRectangleDrawing, {{1, 2, 30, 12}, {3, 4, 6, 9}});
    core::Rect rect;
    // Cell (1, 1) in document units: columns of 210 units, rows of 45.
    core::Rect cell;
    {
        layouter->setUnscaled(true);
        layouter->cellRectInDocument(1, 1, cell);
        layouter->setUnscaled(false);
    }
    EXPECT_EQ(cell.left, 210);
    EXPECT_EQ(cell.top, 45);
    EXPECT_EQ(document->getObjectViewRect(rect, static_cast<IDrawingItem*>(comment.get())),
              (core::Rect{cell.right + 30, 45 + 12, cell.right + 30 + 150, 45 + 12 + 90}));
    // Any other drawing: each corner its cell's corner and offsets.
    EXPECT_EQ(document->getObjectViewRect(rect, static_cast<IDrawingItem*>(box.get())),
              (core::Rect{210 + 30, 90 + 12, 630 + 6, 180 + 9}));
    // Anything but a drawing has no rectangle.
    rect = {1, 2, 3, 4};
    EXPECT_EQ(document->getObjectViewRect(rect, nullptr), core::Rect{});
    EXPECT_EQ(document->getObjectViewRect(rect, static_cast<ITabraDocument*>(document.get())), core::Rect{});
}

TEST_F(DrawingPlacementTest, TheHostsViewGivesTheOffsetOfADrawing)
{
    bindGrid(true);
    // The comment's place is taken from the offset's right and top values.
    test::RecordingAttachedView::last->objectOffset = {1, 2, 300, 40};
    const core::ComPtr<DrawingItem> comment = addDrawing(*document, kCommentDrawing, {{0, 0, 30, 12}, {1, 1, 150, 90}});
    core::Rect rect;
    EXPECT_EQ(document->getObjectViewRect(rect, static_cast<IDrawingItem*>(comment.get())),
              (core::Rect{30 + 300, 12 + 2, 30 + 300 + 150, 12 + 2 + 90}));
}

}  // namespace
}  // namespace tabra
