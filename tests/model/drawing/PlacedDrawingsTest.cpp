/*
 * Checks the bounding area computed over a list of drawings and the bookkeeping done when one is
 * removed. The area tests call a static function and need no document. The removal test gives
 * PlacedDrawings a RecordingHost, which counts change marks and keeps the ids it is told about, so
 * the effects can be read from the host afterwards.
 */
#include "model/drawing/PlacedDrawings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraLayouter.h"

namespace tabra {
namespace {

// A document that only keeps what the drawings tell it; the operations tested here never reach
// its main interface, its texts or its layouters.
class RecordingHost : public DrawingHost {
public:
    virtual ~RecordingHost() = default;
    // A reference cannot be null, so there is no neutral value to return; throwing makes a test
    // fail as soon as an operation starts to depend on the document.
    ITabraDocument& drawingDocument() override
    {
        throw std::logic_error("the document's interface is not needed here");
    }
    IDocumentText& drawingTexts() override { throw std::logic_error("the document's texts are not needed here"); }
    void markDrawingsChanged() override { ++changeMarks; }
    IAttachedView* drawingView() override { return nullptr; }
    // Reports undo as being recorded, so an empty removedRecords cannot be explained by the host
    // having recording switched off.
    bool isRecordingUndo() override { return true; }
    // Keeps the id and not the item, so the record stays readable whatever happens to the drawing.
    void recordDrawingRemoved(DrawingItem& drawing) override { removedRecords.push_back(drawing.getId()); }
    void recordNamedAreaChange(int32_t, const std::u16string&, const NamedAreaRef&) override {}
    void releaseDrawingBinding(uint32_t drawingId) override { releasedBindings.push_back(drawingId); }
    void coverRow(int32_t) override {}
    void ensureColumnCount(ColumnSet&, int32_t) override {}
    core::ComPtr<ITabraLayouter> newDrawingLayouter() override { return nullptr; }
    core::ComPtr<ITabraLayouter> documentLayouter() override { return nullptr; }

    int changeMarks = 0;
    std::vector<uint32_t> removedRecords;
    std::vector<uint32_t> releasedBindings;
};

// The type is set before the anchor because setAnchor corrects an area according to the type.
core::ComPtr<DrawingItem> drawing(uint32_t type, uint32_t id, const CellArea& anchor)
{
    core::ComPtr<DrawingItem> item = DrawingItem::create();
    item->initialize(nullptr, type);
    item->setId(id);
    item->setAnchor(anchor);
    return item;
}

TEST(PlacedDrawingsTest, TheBoundingAreaTakesTheOuterCornersAndTheirOffsetsAndLeavesPicturesOut)
{
    // Once put in order, the text drawing runs from 2 to 7 and from 1 to 8 and so encloses the
    // rectangle. The picture would pull the area out to 0 and 50 if it were counted.
    const DrawingList drawings{
        drawing(kRectangleDrawing, 1, {{2, 3, 40, 10}, {5, 6, 0, 20}}),
        // Reversed corners count as their normalized area.
        drawing(kTextDrawing, 2, {{7, 8, 0, 30}, {2, 1, 10, 0}}),
        drawing(kPictureDrawing, 3, {{0, 0, 0, 0}, {50, 50, 0, 0}}),
    };
    const CellArea area = PlacedDrawings::boundingArea(drawings);
    // The expected values are taken from the normalized area, so they also hold for any correction
    // setAnchor made to the reversed corners.
    const CellArea drawn = SheetDrawings::normalizedArea(*drawings[1]);
    EXPECT_EQ(area.first.row, std::min(2, drawn.first.row));
    EXPECT_EQ(area.second.row, std::max(5, drawn.second.row));
    EXPECT_EQ(area.first.column, std::min(3, drawn.first.column));
    EXPECT_EQ(area.second.column, std::max(6, drawn.second.column));
    // A list with nothing but pictures gives the same empty area as a list with no drawings.
    EXPECT_EQ(PlacedDrawings::boundingArea({drawings[2]}), CellArea{});
    EXPECT_EQ(PlacedDrawings::boundingArea({}), CellArea{});
}

TEST(PlacedDrawingsTest, TheBoundingAreaOfDrawingsOnOneLineKeepsTheSmallerStartAndTheLargerEndOffset)
{
    // Both drawings start in one cell and end in another, so only the offsets differ. The given
    // starts 40, 40 and 20, 60 combine to 20, 40, and the ends 10, 10 and 30, 5 to 30, 10. Each
    // result mixes the two drawings, which taking one drawing's whole corner would get wrong.
    const DrawingList drawings{
        drawing(kRectangleDrawing, 1, {{2, 2, 40, 40}, {4, 4, 10, 10}}),
        drawing(kRectangleDrawing, 2, {{2, 2, 20, 60}, {4, 4, 30, 5}}),
    };
    const CellArea area = PlacedDrawings::boundingArea(drawings);
    const CellArea a = SheetDrawings::normalizedArea(*drawings[0]);
    const CellArea b = SheetDrawings::normalizedArea(*drawings[1]);
    EXPECT_EQ(area.first.rowOffset, std::min(a.first.rowOffset, b.first.rowOffset));
    EXPECT_EQ(area.first.columnOffset, std::min(a.first.columnOffset, b.first.columnOffset));
    EXPECT_EQ(area.second.rowOffset, std::max(a.second.rowOffset, b.second.rowOffset));
    EXPECT_EQ(area.second.columnOffset, std::max(a.second.columnOffset, b.second.columnOffset));
}

TEST(PlacedDrawingsTest, RemovingADrawingMarksTheChangeAndReleasesItsBinding)
{
    // The host is declared first and so outlives the PlacedDrawings that reports to it.
    RecordingHost host;
    PlacedDrawings drawings(host);
    const core::ComPtr<DrawingItem> kept = drawing(kRectangleDrawing, 4, {{1, 1, 0, 0}, {2, 2, 0, 0}});
    // This reference keeps the drawing alive after it leaves the list, so the same pointer can be
    // passed to remove a second time.
    const core::ComPtr<DrawingItem> removed = drawing(kTextDrawing, 7, {{3, 3, 0, 0}, {4, 4, 0, 0}});
    drawings.list().push_back(kept);
    drawings.list().push_back(removed);

    drawings.remove(removed.get(), false);
    ASSERT_EQ(drawings.list().size(), 1u);
    EXPECT_EQ(drawings.list().front(), kept);
    EXPECT_EQ(host.changeMarks, 1);
    EXPECT_EQ(host.releasedBindings, std::vector<uint32_t>{7});
    // The lookup by id must follow the list: the removed id is no longer found, while the kept
    // drawing still is.
    EXPECT_EQ(drawings.items().findById(7), nullptr);
    EXPECT_EQ(drawings.items().findById(4), kept.get());

    // A drawing that is not in the list leaves it as it is.
    drawings.remove(removed.get(), false);
    EXPECT_EQ(drawings.list().size(), 1u);
    // The binding of 7 was released by the first call; a repeated call must not release it again.
    EXPECT_EQ(host.releasedBindings, std::vector<uint32_t>{7});
    EXPECT_TRUE(host.removedRecords.empty());
}

}  // namespace
}  // namespace tabra
