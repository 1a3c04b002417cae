// Cell objects and controls: the note objects of cells registered under their cell, the controls
// the view makes for cells and drawings, kept under their keys until released, and the state of
// an old control the view writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ListStream.h"
#include "core/LocalWString.h"
#include "core/Stream.h"
#include "model/DrawingDocumentFixture.h"
#include "model/area/AreaRef.h"
#include "model/content/FormatPairView.h"
#include "model/content/NoteObject.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

using test::RecordingControl;

// Note objects and view controls are requested through the document, and the tests check when they
// are made, found again and dropped. Both are kept by position, and CellPosition takes the column
// first, while the document's methods and the helpers here take the row first. Writing a cell's
// content is what drives most changes: a note brings an object, and replacing or removing the cell
// takes the object or the control away. Tests that need controls call makeDocument(true) before
// they put in content, since controls come from the view, and read RecordingControl::log to see
// which were made or detached.
class SheetDocumentCellObjectsTest : public test::DrawingDocumentFixture {
protected:
    // The record carries a note and nothing else, so the cell has no text afterwards. The note is
    // stored under the key "#", and the tests read it back under the same key.
    void setNote(int32_t row, int32_t column, const char16_t* text)
    {
        ContentRecord noted;
        noted.setNote(core::LocalWString(u"#", text));
        document->setCellContent(row, column, noted);
    }
    // The record has no note, so writing it over a noted cell also drops that cell's note object.
    void setText(int32_t row, int32_t column)
    {
        ContentRecord plain;
        plain.setTextString(u"text");
        document->setCellContent(row, column, plain);
    }
    // Looks into the map without making anything. getCellObject would not do for such a check,
    // because it makes a missing object on request.
    bool hasObject(int32_t row, int32_t column) { return document->getCellObjectMap().contains(CellPosition{column, row}); }
    size_t objectCount() { return document->getCellObjectMap().size(); }
};

TEST_F(SheetDocumentCellObjectsTest, ACellsObjectIsMadeOnceAndPlacedAtTheCell)
{
    core::ComPtr<IUnknown> first = document->getCellObject(4, 2);
    core::ComPtr<IUnknown> second = document->getCellObject(4, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(objectCount(), 1u);
    core::ComPtr<DrawingItem> note = DrawingItem::from(first.get());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->getDrawingType(), kCommentDrawing);
    // The note's look is pooled in this document.
    const CellFormat* look = document->getFormat(note->getContent().getFormatIndex());
    EXPECT_TRUE(look->hasProperty(kPropBackColor));
    EXPECT_TRUE(look->hasProperty(kPropTextColor));
    // Both start at -1, a value no cell has, so the checks fail if getCell leaves them untouched.
    // It fills in the column before the row.
    int32_t column = -1;
    int32_t row = -1;
    note->getCell(column, row);
    EXPECT_EQ(column, 2);
    EXPECT_EQ(row, 4);
}

TEST_F(SheetDocumentCellObjectsTest, ABadCellPositionIsRefused)
{
    EXPECT_ANY_THROW(document->getCellObject(-1, 0));
    EXPECT_ANY_THROW(document->getCellObject(0, -5));
    // Throwing is not enough: a refused request must not leave an entry behind in the map.
    EXPECT_EQ(objectCount(), 0u);
}

TEST_F(SheetDocumentCellObjectsTest, ANotedCellGetsItsObjectAndLosesItWithTheCell)
{
    setNote(1, 1, u"look");
    ASSERT_TRUE(hasObject(1, 1));
    // No call of getCellObject comes before this; writing the note has registered the object by
    // itself.
    core::ComPtr<INoteObject> note = core::query<INoteObject>(document->getCellObjectMap().at(CellPosition{1, 1}));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->getText().getString(u"#"), u"look");
    setText(1, 1);
    EXPECT_FALSE(hasObject(1, 1));
    // The second way to lose an object: the first cell got new content without a note, this one is
    // removed altogether.
    setNote(2, 0, u"again");
    EXPECT_TRUE(document->removeCell(2, 0));
    EXPECT_FALSE(hasObject(2, 0));
}

TEST_F(SheetDocumentCellObjectsTest, IndexingMakesTheObjectsOfNotedCellsInTheArea)
{
    setNote(1, 1, u"a");
    setNote(3, 1, u"b");
    setNote(3, 4, u"c");
    setText(3, 2);
    // Writing the notes has already registered their objects. The map is emptied so that what is
    // found below can come from indexing alone.
    document->getCellObjectMap().clear();
    // Row 3, columns 0 to 2. It holds the note at column 1 and a plain text at column 2, and the
    // text gets no object, hence a count of 1.
    document->indexCellObjects(AreaRef::makeRect(3, 0, 3, 2, nullptr));
    EXPECT_EQ(objectCount(), 1u);
    EXPECT_TRUE(hasObject(3, 1));
    // Rows 5 to 2, given upwards. The area covers (3, 1) again, which is not entered twice, and
    // (3, 4), so the count goes from 1 to 2.
    document->indexCellObjects(AreaRef(5, 2, nullptr));
    EXPECT_EQ(objectCount(), 2u);
    EXPECT_TRUE(hasObject(3, 4));
    document->indexCellObjects(AreaRef());
    EXPECT_EQ(objectCount(), 3u);
    EXPECT_TRUE(hasObject(1, 1));
}

TEST_F(SheetDocumentCellObjectsTest, RemovingTheObjectsOfAnAreaTakesBothBounds)
{
    // The kept positions are written as column, row: {0, 6} is row 6 of column 0, and {9, 2} is
    // row 2 of column 9.
    struct Case {
        const char* what;
        AreaRef area;
        std::vector<CellPosition> kept;
    };
    const std::vector<Case> cases{
        {"rows 3 to 5", AreaRef(5, 3, nullptr), {{0, 2}, {0, 6}, {9, 2}}},
        {"columns 0 to 1", AreaRef::makeColumns(0, 1, nullptr), {{9, 2}}},
        {"rectangle", AreaRef::makeRect(2, 0, 4, 0, nullptr), {{0, 5}, {0, 6}, {9, 2}}},
        {"table", AreaRef(), {}},
    };
    for (const Case& c : cases) {
        // The cells have no content; asking for an object is enough to make one. The five lie in
        // rows 2, 3, 5 and 6 of column 0 and row 2 of column 9. Rows 3 to 5 thus take two of them,
        // and rows 2 to 4 of column 0 take those in rows 2 and 3.
        for (const CellPosition& p : std::vector<CellPosition>{{0, 2}, {0, 3}, {0, 5}, {0, 6}, {9, 2}})
            document->getCellObject(p.row, p.column);
        self->removeCellObjectsInArea(c.area);
        EXPECT_EQ(objectCount(), c.kept.size()) << c.what;
        for (const CellPosition& p : c.kept) EXPECT_TRUE(hasObject(p.row, p.column)) << c.what;
        // What a case kept must not carry over into the next, which counts from the same five
        // objects.
        document->getCellObjectMap().clear();
    }
}

TEST_F(SheetDocumentCellObjectsTest, TheNoteTakesTheTextOfTheObject)
{
    setNote(2, 3, u"old");
    core::ComPtr<IUnknown> object = document->getCellObject(2, 3);
    // Changing the object's text does not count as changing the cell here; the note follows with
    // updateCellTextFromObject. That call gets no position, so the cell is found from the object.
    core::query<INoteObject>(object)->setText(core::LocalWString(u"#", u"new"));
    document->updateCellTextFromObject(object.get(), false);
    FormatPairView cell;
    ASSERT_TRUE(document->findCell(2, 3, cell));
    EXPECT_EQ(cell.first()->getNote().getString(u"#"), u"new");
    // With skipEmpty an empty text removes the note.
    core::query<INoteObject>(object)->setText(core::LocalWString());
    document->updateCellTextFromObject(object.get(), true);
    // The cell itself is still there after its note has gone.
    ASSERT_TRUE(document->findCell(2, 3, cell));
    EXPECT_FALSE(cell.first()->hasProperty(ContentRecord::kNote));
    // Something that is no note object changes nothing.
    document->updateCellTextFromObject(nullptr, true);
}

TEST_F(SheetDocumentCellObjectsTest, ControlCellsAreThoseWithAControlTypeInTheirOwnFormat)
{
    CellFormat control;
    control.setProperty(kPropControlType, 1);
    ContentRecord withType;
    // A format index belongs to the document that pooled the format, so the record can be used for
    // both cells of this document but not for another one.
    withType.setFormatIndex(static_cast<uint64_t>(document->addFormat(control)));
    document->setCellContent(7, 1, withType);
    document->setCellContent(2, 5, withType);
    setText(2, 4);
    // A column format with a control type does not make the cell a control cell.
    document->setColumnFormat(4, document->getDefaultColumnSet().get(), control);
    std::vector<CellPosition> cells;
    document->collectControlCells(cells);
    // Row 2 comes before row 7 although it was written later, so the order is that of the cells.
    // Cell (2, 4) is missing: its control type comes from the column format.
    EXPECT_EQ(cells, (std::vector<CellPosition>{{5, 2}, {1, 7}}));
}

TEST_F(SheetDocumentCellObjectsTest, WithoutAViewNoControlIsMade)
{
    core::ComPtr<DrawingItem> item = drawing(kControlDrawing);
    document->insertDrawing(item.get(), nullptr, false);
    // The text matters: a cell without content gets no control even with a view, and the check
    // below would then pass for the wrong reason.
    setText(0, 0);
    EXPECT_EQ(document->getDrawingControl(static_cast<int32_t>(item->getId())), nullptr);
    EXPECT_EQ(document->getCellControl(CellPosition{0, 0}, false), nullptr);
}

TEST_F(SheetDocumentCellObjectsTest, ADrawingsControlIsMadeOnceAndBoundToItsId)
{
    makeDocument(true);
    core::ComPtr<DrawingItem> item = drawing(kControlDrawing);
    document->insertDrawing(item.get(), nullptr, false);
    const auto id = static_cast<int32_t>(item->getId());
    core::ComPtr<IUnknown> control = document->getDrawingControl(id);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(document->getDrawingControl(id).get(), control.get());
    // One entry after two requests shows that the second was answered with the kept control and
    // did not go to the view.
    EXPECT_EQ(RecordingControl::log, std::vector<std::string>{"drawing 1"});
    EXPECT_EQ(view->registeredControls.size(), 1u);
    // An id without a drawing and a negative id both give null instead of a control or an
    // exception.
    EXPECT_EQ(document->getDrawingControl(id + 1), nullptr);
    EXPECT_EQ(document->getDrawingControl(-3), nullptr);
}

TEST_F(SheetDocumentCellObjectsTest, AMergedAreaHasOneControlUnderItsTopLeftCell)
{
    makeDocument(true);
    // Columns 2 to 3 and rows 4 to 6. The content goes into (4, 2), the top left cell, because
    // that is where the control of the area belongs.
    self->merged = core::Rect{2, 4, 3, 6};
    setText(4, 2);
    // A request for column 3, row 5 inside the area is led to column 2, row 4. The single log
    // entry "cell 2,4" names that cell, column first, and the later requests for other corners
    // find the same control.
    core::ComPtr<IUnknown> control = document->getCellControl(CellPosition{3, 5}, false);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(document->getCellControl(CellPosition{2, 4}, true).get(), control.get());
    EXPECT_EQ(document->getCellControl(CellPosition{3, 6}, false).get(), control.get());
    EXPECT_EQ(RecordingControl::log, std::vector<std::string>{"cell 2,4"});
    // A cell without content gets no control.
    EXPECT_EQ(document->getCellControl(CellPosition{0, 0}, false), nullptr);
}

TEST_F(SheetDocumentCellObjectsTest, ADrawingsControlAndACellsControlNeverCollide)
{
    makeDocument(true);
    core::ComPtr<DrawingItem> item = drawing(kControlDrawing);
    document->insertDrawing(item.get(), nullptr, false);
    // The drawing's id as a row, with the column -1 of drawings next to it.
    setText(1, 0);
    // The keys are column 0, row 1 for the cell and column -1, row 1 for the drawing. They share
    // the row, so the column alone keeps them apart.
    core::ComPtr<IUnknown> cellControl = document->getCellControl(CellPosition{0, 1}, false);
    core::ComPtr<IUnknown> drawingControl = document->getDrawingControl(1);
    ASSERT_NE(cellControl, nullptr);
    ASSERT_NE(drawingControl, nullptr);
    EXPECT_NE(cellControl.get(), drawingControl.get());
}

TEST_F(SheetDocumentCellObjectsTest, ReleasingDetachesEveryControlInKeyOrder)
{
    makeDocument(true);
    setText(5, 0);
    setText(2, 7);
    core::ComPtr<DrawingItem> item = drawing(kControlDrawing);
    document->insertDrawing(item.get(), nullptr, false);
    document->getCellControl(CellPosition{0, 5}, false);  // 1
    document->getCellControl(CellPosition{7, 2}, false);  // 2
    document->getDrawingControl(1);                       // 3: (-1, 1) comes first
    // Forgets the entries for making the three controls, so that the log holds the detaching
    // alone.
    RecordingControl::log.clear();
    document->releaseControls();
    // Keys are ordered by row before column: (-1, 1), (7, 2), (0, 5). Ordered by column first,
    // control 1 in column 0 would have gone before control 2 in column 7.
    EXPECT_EQ(RecordingControl::log, (std::vector<std::string>{"detach 3", "detach 2", "detach 1"}));
    // A later request makes a new control.
    RecordingControl::log.clear();
    document->getDrawingControl(1);
    EXPECT_EQ(RecordingControl::log, std::vector<std::string>{"drawing 1"});
}

TEST_F(SheetDocumentCellObjectsTest, ReplacingOrRemovingACellDetachesItsControl)
{
    makeDocument(true);
    setText(1, 1);
    setText(2, 2);
    // Holding this pointer keeps the old control alive to the end of the test. Otherwise a new
    // control might be placed at the same address, and the comparison at the end would mean
    // nothing.
    core::ComPtr<IUnknown> first = document->getCellControl(CellPosition{1, 1}, false);
    document->getCellControl(CellPosition{2, 2}, false);
    RecordingControl::log.clear();
    // The text is the same as before, yet the control is detached: replacing content counts,
    // whether or not it differs.
    setText(1, 1);
    EXPECT_TRUE(document->removeCell(2, 2));
    EXPECT_EQ(RecordingControl::log, (std::vector<std::string>{"detach 1", "detach 2"}));
    EXPECT_NE(document->getCellControl(CellPosition{1, 1}, false).get(), first.get());
}

// The view writes the object's state as a list stream into the target; without a view the target
// stays empty.
TEST_F(SheetDocumentCellObjectsTest, TheViewWritesTheStateOfAnOldControl)
{
    // The object comes from a document without a view and is held here, so it can be passed on
    // after makeDocument has put another document in its place.
    core::ComPtr<IUnknown> state = document->getCellObject(1, 1);
    core::ComPtr<core::IByteStream> alone = core::create_memory_stream();
    self->saveObjectForView(*state, *alone);
    // Seeking to the end returns the position reached, which is the length of the stream.
    EXPECT_EQ(alone->seek(0, core::SeekOrigin::End), 0u);

    makeDocument(true);
    IUnknown* written = nullptr;
    view->objectWriter = [&written](IUnknown* object, core::ListOutStream& out) {
        written = object;
        out.putBeginOfList();
        out.putString(u"state");
        out.putInt(7);
        out.putEndOfList();
    };
    core::ComPtr<core::IByteStream> target = core::create_memory_stream();
    self->saveObjectForView(*state, *target);
    EXPECT_EQ(written, state.get());
    // Writing leaves the position behind the last byte; without going back, the reader would find
    // nothing.
    target->seek(0, core::SeekOrigin::Begin);
    core::ListInStream in(core::read_all(*target, 1 << 16));
    in.getBeginOfList();
    EXPECT_EQ(in.getString(), u"state");
    EXPECT_EQ(in.getInt(), 7);
    in.getEndOfList();
    // Nothing follows the list, so the target holds just what the view's writer put out.
    EXPECT_TRUE(in.atEnd());
}

}  // namespace
}  // namespace tabra
