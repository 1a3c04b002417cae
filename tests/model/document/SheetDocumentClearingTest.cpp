// Clearing areas of every kind with the full mask, with format and content masks and with none;
// the named areas, cell objects and drawings that go with them; merging and unmerging, which
// clear the cells they gather.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/DrawingDocumentFixture.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"

namespace tabra {
namespace {

// Areas of a filled 4 x 4 grid are cleared under a 64-bit mask, and the tests compare what is left
// in cells, rows, columns, default format, names and drawings. The mask selects format properties
// and, from kContentMaskShift upwards, content properties; this value selects everything and
// removes whole cells instead of properties. The helpers turn the document's state into lists of
// cell numbers, row * 4 + column, which are compared with the expected lists. Loops over several
// cases make and fill a new document for each, because clearing uses the grid up.
constexpr uint64_t kEverything = ~uint64_t{0};
constexpr uint64_t kBackColorBit = propertyBit(kPropBackColor);
// Content properties share the mask with the format properties, so their number is moved up by
// kContentMaskShift before it becomes a bit.
constexpr uint64_t kNoteBit = uint64_t{1} << (kContentMaskShift + ContentRecord::kNote);
constexpr uint64_t kTextBit = uint64_t{1} << (kContentMaskShift + ContentRecord::kText);

class ClearingTest : public test::DrawingDocumentFixture {
protected:
    // The text colour is there as a witness: a mask for the back colour has to leave it alone.
    // Colour 3 gives back colour 3 and text colour 4.
    static CellFormat backColor(uint32_t color)
    {
        CellFormat format;
        format.setProperty(kPropBackColor, color);
        format.setProperty(kPropTextColor, color + 1);
        return format;
    }
    // A cell with a text, a note and the back and text colours of color.
    void setCell(int32_t row, int32_t column, uint32_t color = 3)
    {
        ContentRecord content;
        content.setTextString(u"text");
        content.setNote(core::LocalWString(u"#", u"note"));
        content.setFormatIndex(static_cast<uint64_t>(document->addFormat(backColor(color))));
        document->setCellContent(row, column, content);
    }
    // Cells at every (row, column) of rows 0 to 3 and columns 0 to 3, a row format on every row,
    // a column entry on every column of the default set and a back colour in the default format.
    void fillGrid()
    {
        // Cells, rows, columns and the default format each get a back colour of their own, 3, 10,
        // 20 and 30, so there is something to lose at every level.
        for (int32_t row = 0; row < 4; ++row) {
            document->setRowFormat(row, backColor(10));
            for (int32_t column = 0; column < 4; ++column) setCell(row, column);
        }
        // A null column set stands for the document's default set, which is also the one
        // columnEntries reads.
        for (int32_t column = 0; column < 4; ++column) document->setColumnFormat(column, nullptr, backColor(20));
        // Works on a copy of the current record and adds to it, so that the properties the default
        // format already has stay in it.
        CellFormat defaults = document->getDefaultFormatRecord();
        defaults.setProperty(kPropBackColor, 30);
        document->setDefaultFormat(defaults);
    }
    // The cells of the 4 x 4 grid (row * 4 + column) that exist.
    std::vector<int> existingCells()
    {
        std::vector<int> out;
        for (int cell = 0; cell < 16; ++cell) {
            FormatPairView view;
            // Cell 6 is row 6 / 4 = 1 and column 6 % 4 = 2.
            if (document->findCell(cell / 4, cell % 4, view)) out.push_back(cell);
        }
        return out;
    }
    // The grid cells whose own format still has its back colour.
    std::vector<int> cellsWithBackColor()
    {
        std::vector<int> out;
        for (int cell = 0; cell < 16; ++cell) {
            FormatPairView view;
            // In the view, second() is the cell's format and first() its content.
            if (document->findCell(cell / 4, cell % 4, view) && view.second()->hasProperty(kPropBackColor)) out.push_back(cell);
        }
        return out;
    }
    // The grid cells that still have their note, and those whose note object is registered.
    std::vector<int> cellsWithNote()
    {
        std::vector<int> out;
        for (int cell = 0; cell < 16; ++cell) {
            FormatPairView view;
            if (document->findCell(cell / 4, cell % 4, view) && view.first()->hasProperty(ContentRecord::kNote))
                out.push_back(cell);
        }
        return out;
    }
    std::vector<int> cellsWithObject()
    {
        std::vector<int> out;
        for (const auto& [position, object] : document->getCellObjectMap()) out.push_back(position.row * 4 + position.column);
        // The map need not give the objects in the order of the cell numbers, and the comparison
        // with the expected list depends on that order.
        std::sort(out.begin(), out.end());
        return out;
    }
    std::vector<int> cellsWithText()
    {
        std::vector<int> out;
        for (int cell = 0; cell < 16; ++cell) {
            FormatPairView view;
            if (document->findCell(cell / 4, cell % 4, view) && view.first()->hasProperty(ContentRecord::kText))
                out.push_back(cell);
        }
        return out;
    }
    // The rows of 0 to 3 that exist, and those whose format has the back colour.
    std::vector<int> rowsWithBackColor()
    {
        std::vector<int> out;
        for (const auto& [row, entry] : document->getRowMap())
            if (document->getFormat(static_cast<uint64_t>(entry.formatIndex))->hasProperty(kPropBackColor)) out.push_back(row);
        return out;
    }
    std::vector<int> existingRows()
    {
        std::vector<int> out;
        // Not sorted here: the expected lists rely on the row map going through the rows upwards.
        for (const auto& [row, index] : document->getRowMap()) out.push_back(row);
        return out;
    }
    // The columns of the default set that have an entry, and those whose entry has the back colour.
    std::vector<int> columnEntries(bool withBackColor)
    {
        std::vector<int> out;
        // A column set maps a column to its format index. With withBackColor false, having an
        // entry is enough and the format is not looked at.
        for (const auto& [column, index] : *document->getDefaultColumnSet())
            if (!withBackColor || document->getFormat(index)->hasProperty(kPropBackColor)) out.push_back(column);
        return out;
    }
    bool defaultHasBackColor() { return document->getDefaultFormatRecord().hasProperty(kPropBackColor); }
    // Areas without an owner: the default set of whichever document they are given to.
    static AreaRef rectangle(int32_t top, int32_t left, int32_t bottom, int32_t right)
    {
        return AreaRef::makeRect(top, left, bottom, right, nullptr);
    }
    static AreaRef columns(int32_t first, int32_t last) { return AreaRef::makeColumns(first, last, nullptr); }
    // Uses the same numbering as the other lists, so cell (2, 3) is 11. The list is meaningful
    // after resetChanges, since filling the grid changes cells too.
    std::vector<int> changedCells()
    {
        std::vector<int> out;
        for (const auto& [row, cells] : document->getChangedCells())
            for (int32_t column : cells) out.push_back(row * 4 + column);
        return out;
    }
};

using Cells = std::vector<int>;

// ---- The full mask -------------------------------------------------------------------------------

TEST_F(ClearingTest, TheFullMaskOnTheWholeDocumentLeavesItEmpty)
{
    fillGrid();
    // A second column set with a format of its own, used by row 6 outside the grid. Clearing the
    // whole document has to reach it as well.
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    document->setColumnSetOfRow(6, other);
    document->setColumnFormat(0, other.get(), backColor(40));
    resetChanges();
    document->clearArea(AreaRef(), kEverything, false);
    EXPECT_TRUE(document->getRowMap().empty());
    CellVector* cells = nullptr;
    // Goes up to row 7 to take in row 6, the one with the other column set.
    for (int32_t row = 0; row < 8; ++row) EXPECT_FALSE(document->getRowCells(row, cells)) << row;
    EXPECT_TRUE(columnEntries(false).empty());
    // Row 6 has lost its own set and answers with the default one, like a row that was never given
    // any.
    EXPECT_EQ(document->getColumnSetOfRow(6), document->getDefaultColumnSet());
    const CellFormat& defaults = document->getDefaultFormatRecord();
    // The default format is not left empty: it keeps a width of 72 as its one property, and the
    // back colour 30 is gone.
    EXPECT_EQ(defaults.mask(), propertyBit(kPropWidth));
    EXPECT_EQ(defaults.storedValue(kPropWidth), 72u);
    EXPECT_NE(document->getChangeState(), 0u);
}

// What the area is made of decides what goes besides the cells. Rows take their row entries with
// them, columns take their column entries, and a rectangle takes cells alone. The rectangle from
// (1, 1) to (2, 2) removes cells 5, 6, 9 and 10 and leaves all rows and columns.
TEST_F(ClearingTest, TheFullMaskRemovesTheLinesAndCellsOfTheArea)
{
    struct Case {
        const char* what;
        AreaRef area;
        Cells cells;
        std::vector<int> rows;
        std::vector<int> columns;
    };
    const Case cases[] = {
        {"rows", AreaRef(1, 2, nullptr), {0, 1, 2, 3, 12, 13, 14, 15}, {0, 3}, {0, 1, 2, 3}},
        {"rows given upwards", AreaRef(2, 1, nullptr), {0, 1, 2, 3, 12, 13, 14, 15}, {0, 3}, {0, 1, 2, 3}},
        {"columns", columns(1, 2), {0, 3, 4, 7, 8, 11, 12, 15}, {0, 1, 2, 3}, {0, 3}},
        {"rectangle", rectangle(1, 1, 2, 2), {0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 14, 15}, {0, 1, 2, 3}, {0, 1, 2, 3}},
        {"rectangle bounds in either order", rectangle(2, 2, 1, 1), {0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 14, 15},
         {0, 1, 2, 3}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before has removed part of the grid, so the next one starts with a new
        // document.
        makeDocument();
        fillGrid();
        document->clearArea(c.area, kEverything, false);
        EXPECT_EQ(existingCells(), c.cells);
        EXPECT_EQ(existingRows(), c.rows);
        EXPECT_EQ(columnEntries(false), c.columns);
        // None of these areas is the whole document, so the default format is left as it was.
        EXPECT_TRUE(defaultHasBackColor());
        // The cell objects of the cleared cells went with them.
        EXPECT_EQ(cellsWithObject(), c.cells);
    }
}

TEST_F(ClearingTest, ColumnsAndRectanglesLeaveRowsOfAnotherColumnSetAlone)
{
    // Row 2 is moved to another set, and the areas below have no owner, which means the default
    // set. Cells 8 to 11 are row 2 and must come through, even though the numbers of the areas
    // cover them.
    fillGrid();
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    // The new set gets the four columns of the grid, so that the cells of row 2 lie within it.
    other->setColumnCount(4);
    document->setColumnSetOfRow(2, other);
    for (const AreaRef& area : {columns(0, 3), rectangle(0, 0, 3, 3)}) {
        document->clearArea(area, kBackColorBit, false);
        EXPECT_EQ(cellsWithBackColor(), (Cells{8, 9, 10, 11}));
    }
    // The same holds for the full mask: the other twelve cells are removed and row 2 stays.
    document->clearArea(rectangle(0, 0, 3, 3), kEverything, false);
    EXPECT_EQ(existingCells(), (Cells{8, 9, 10, 11}));
}

// ---- Selective masks -----------------------------------------------------------------------------

TEST_F(ClearingTest, AFormatMaskRemovesOnlyItsPropertiesFromWhatTheAreaCovers)
{
    // The three lists say where the back colour is still found afterwards. Clearing rows changes
    // cells and row formats, clearing columns changes cells and column entries, and the default
    // format loses its colour just when the whole document is cleared.
    struct Case {
        const char* what;
        AreaRef area;
        Cells cellsKeepingColor;
        std::vector<int> rowsKeepingColor;
        std::vector<int> columnsKeepingColor;
        bool defaultKeepsColor;
    };
    const Cells all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const Case cases[] = {
        {"whole document", AreaRef(), {}, {}, {}, false},
        {"rows", AreaRef(1, 2, nullptr), {0, 1, 2, 3, 12, 13, 14, 15}, {0, 3}, {0, 1, 2, 3}, true},
        {"columns", columns(1, 2), {0, 3, 4, 7, 8, 11, 12, 15}, {0, 1, 2, 3}, {0, 3}, true},
        // A rectangle touches no row or column format.
        {"rectangle", rectangle(1, 1, 2, 2), {0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 14, 15}, {0, 1, 2, 3}, {0, 1, 2, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeDocument();
        fillGrid();
        document->clearArea(c.area, kBackColorBit, false);
        EXPECT_EQ(cellsWithBackColor(), c.cellsKeepingColor);
        EXPECT_EQ(rowsWithBackColor(), c.rowsKeepingColor);
        EXPECT_EQ(columnEntries(true), c.columnsKeepingColor);
        EXPECT_EQ(defaultHasBackColor(), c.defaultKeepsColor);
        // Nothing else goes: every cell, row and entry is there with its text, note and text colour.
        EXPECT_EQ(existingCells(), all);
        EXPECT_EQ(cellsWithText(), all);
        EXPECT_EQ(cellsWithNote(), all);
        EXPECT_EQ(cellsWithObject(), all);
        EXPECT_EQ(existingRows(), (std::vector<int>{0, 1, 2, 3}));
        FormatPairView cell;
        // Cell (1, 1) lies in all four areas, so its format has been changed in each case, and its
        // text colour must still be there.
        ASSERT_TRUE(document->findCell(1, 1, cell));
        EXPECT_TRUE(cell.second()->hasProperty(kPropTextColor));
    }
}

TEST_F(ClearingTest, AContentMaskRemovesOnlyItsPropertiesAndNotesTakeTheirObjects)
{
    struct Case {
        const char* what;
        uint64_t mask;
        Cells withText;
        Cells withNote;
    };
    const Cells all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // The grid without cells 5, 6, 9 and 10, which are the cells of the rectangle cleared below.
    const Cells outside{0, 1, 2, 3, 4, 7, 8, 11, 12, 13, 14, 15};
    const Case cases[] = {
        {"notes", kNoteBit, all, outside},
        {"texts", kTextBit, outside, all},
        {"notes and texts", kNoteBit | kTextBit, outside, outside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeDocument();
        fillGrid();
        document->clearArea(rectangle(1, 1, 2, 2), c.mask, false);
        EXPECT_EQ(existingCells(), all);
        EXPECT_EQ(cellsWithText(), c.withText);
        EXPECT_EQ(cellsWithNote(), c.withNote);
        // The registered objects are compared with the list of notes on purpose: an object goes
        // exactly where its note goes, and clearing texts leaves it in place.
        EXPECT_EQ(cellsWithObject(), c.withNote);
        EXPECT_EQ(cellsWithBackColor(), all);
    }
}

TEST_F(ClearingTest, AMaskOfNothingOnlyMarksTheCellsChanged)
{
    fillGrid();
    // Without this, the cells changed while filling the grid would be in the list too.
    resetChanges();
    document->clearArea(rectangle(1, 1, 2, 3), 0, false);
    const Cells all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(cellsWithText(), all);
    EXPECT_EQ(cellsWithNote(), all);
    EXPECT_EQ(cellsWithObject(), all);
    EXPECT_EQ(cellsWithBackColor(), all);
    // Rows 1 to 2 and columns 1 to 3 give 5, 6, 7 and 9, 10, 11. They are listed although no
    // property was removed.
    EXPECT_EQ(changedCells(), (Cells{5, 6, 7, 9, 10, 11}));
}

TEST_F(ClearingTest, ClearingWhereNothingIsChangesNothing)
{
    document->clearArea(rectangle(5, 5, 9, 9), kEverything, false);
    // The area reaches to the last possible row. Clearing must not make rows on the way, so the
    // row map has to be empty afterwards; the next call asks the same of the columns.
    document->clearArea(AreaRef(0, SheetDocument::kMaxRowIndex, nullptr), kBackColorBit, false);
    document->clearArea(columns(0, SheetDocument::kMaxColumnIndex), kEverything, false);
    EXPECT_TRUE(document->getRowMap().empty());
    EXPECT_TRUE(columnEntries(false).empty());
}

// ---- Named areas, drawings and merged areas ------------------------------------------------------

TEST_F(ClearingTest, NamedAreasInsideTheAreaGoOnlyWhenAsked)
{
    fillGrid();
    NamedAreas& names = document->getNamedAreas();
    names.set(u"Inside", NamedAreaRef(rectangle(1, 1, 1, 2)), NamePolicy::Replace, nullptr);
    // Covers (0, 0) to (1, 1) and shares just cell (1, 1) with the cleared area. Overlapping is
    // not enough: it stays even when named areas are to be removed, while "Inside" lies wholly
    // within the area and goes.
    names.set(u"Across", NamedAreaRef(rectangle(0, 0, 1, 1)), NamePolicy::Replace, nullptr);
    document->clearArea(rectangle(1, 1, 2, 2), kEverything, false);
    EXPECT_EQ(names.size(), 2u);
    document->clearArea(rectangle(1, 1, 2, 2), kEverything, true);
    EXPECT_EQ(names.find(u"Inside"), names.end());
    EXPECT_NE(names.find(u"Across"), names.end());
}

TEST_F(ClearingTest, ClearingWithOptionsRemovesTheDrawingsInTheAreaButNoControls)
{
    fillGrid();
    // Drawings get their ids in the order they are inserted, so inside, across, control and
    // picture are 1, 2, 3 and 4 in the lists below.
    const auto insert = [&](uint32_t type, CellArea area) {
        core::ComPtr<DrawingItem> item = drawing(type, area);
        document->insertDrawing(item.get(), nullptr, false);
        return item;
    };
    // Ends at cell 3, 3 with zero offsets and still counts as lying in the area of cells 1 to 2.
    const core::ComPtr<DrawingItem> inside = insert(kRectangleDrawing, {{1, 1, 0, 0}, {3, 3, 0, 0}});
    const core::ComPtr<DrawingItem> across = insert(kRectangleDrawing, {{0, 0, 0, 0}, {2, 2, 0, 0}});
    const core::ComPtr<DrawingItem> control = insert(kControlDrawing, {{1, 1, 0, 0}, {2, 2, 0, 0}});
    const core::ComPtr<DrawingItem> picture = insert(kPictureDrawing, {{2, 2, 0, 0}, {2, 2, 5, 5}});
    NamedAreas& names = document->getNamedAreas();
    // This name refers to the drawing and not to cells, and it goes when the drawing is removed.
    names.set(u"Inside", NamedAreaRef(*inside), NamePolicy::Replace, nullptr);

    PutAreaOptions options;
    options.drawings = false;
    document->clearAreaWithOptions(rectangle(1, 1, 2, 2), options);
    EXPECT_EQ(listIds(), (std::vector<uint32_t>{1, 2, 3, 4}));
    options.drawings = true;
    // A mask of 0 takes nothing from the cells, so the removal of the drawings does not depend on
    // the mask.
    options.mask = 0;
    document->clearAreaWithOptions(rectangle(1, 1, 2, 2), options);
    // Drawings 1 and 4 are gone. Drawing 2 begins outside the area at cell 0, 0, and drawing 3
    // lies inside but is a control.
    EXPECT_EQ(listIds(), (std::vector<uint32_t>{2, 3}));
    EXPECT_EQ(names.find(u"Inside"), names.end());
}

TEST_F(ClearingTest, AControlInTheAreaHearsOfTheClearingOnlyWhileAStepRecords)
{
    registerExtension();
    const core::ComPtr<DrawingItem> control = drawing(kControlDrawing);
    document->insertDrawing(control.get(), nullptr, false);
    const AreaRef area = rectangle(0, 0, 1, 1);
    DrawingList inArea;
    // Makes sure that the control is found in the area. Otherwise the count of 0 notices below
    // could simply mean that it was missed.
    document->getDrawingsInArea(area, inArea);
    ASSERT_EQ(inArea.size(), 1u);
    document->clearAreaWithOptions(area, PutAreaOptions{});
    EXPECT_EQ(noticesOf(*control), 0);
    core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    // Recording starts with begin on the step; the same clearing now reaches the control with one
    // notice. The control itself remains in the list.
    step->begin(1, nullptr);
    document->clearAreaWithOptions(area, PutAreaOptions{});
    EXPECT_EQ(noticesOf(*control), 1);
    EXPECT_EQ(listIds(), (std::vector<uint32_t>{1}));
}

TEST_F(ClearingTest, ClearingWithOptionsTakesTheMaskAndTheNamedAreaFlag)
{
    fillGrid();
    NamedAreas& names = document->getNamedAreas();
    names.set(u"Inside", NamedAreaRef(rectangle(1, 1, 1, 1)), NamePolicy::Replace, nullptr);
    PutAreaOptions options;
    options.mask = kBackColorBit;
    options.namedAreas = false;
    document->clearAreaWithOptions(rectangle(1, 1, 1, 1), options);
    EXPECT_EQ(existingCells().size(), 16u);
    // One of the 16 cells, (1, 1), has lost its back colour, and no cell has been removed.
    EXPECT_EQ(cellsWithBackColor().size(), 15u);
    EXPECT_EQ(names.size(), 1u);
    // The other options stay as set, so the flag alone makes the difference between keeping and
    // removing the name.
    options.namedAreas = true;
    document->clearAreaWithOptions(rectangle(1, 1, 1, 1), options);
    EXPECT_TRUE(names.empty());
}

TEST_F(ClearingTest, MergedAreasInTheAreaStayMerged)
{
    fillGrid();
    document->mergeArea(MergeEntry({1, 1, 2, 2}, MergeEntry::kMerge, document->getDefaultColumnSet()));
    // The cells of the merge are removed under the full mask, but the merge is kept apart from
    // them and is still found from its last cell.
    document->clearArea(rectangle(0, 0, 3, 3), kEverything, false);
    core::Rect out;
    EXPECT_TRUE(document->findMergedAreaAtCell(2, 2, out));
    EXPECT_EQ(out, (core::Rect{1, 1, 2, 2}));
}

// ---- Merging and unmerging through the document's own clearing ------------------------------------

TEST_F(ClearingTest, MergingClearsTheGatheredCellsAndUnmergingGivesThemTheFirstCellsLook)
{
    const core::ComPtr<ITabraDocument> plain = test::newDocument();
    plain->getDefaultColumnSet()->setColumnCount(4);
    // The four cells have different back colours, 5 to 8, so that the look a cell has later tells
    // which cell it came from. Cell (2, 1) is left without content.
    const auto put = [&](int32_t row, int32_t column, const char16_t* text, uint32_t color) {
        ContentRecord content;
        content.setTextString(text);
        content.setFormatIndex(static_cast<uint64_t>(plain->addFormat(backColor(color))));
        plain->setCellContent(row, column, content);
    };
    put(1, 1, u"first", 5);
    put(1, 2, u"second", 6);
    put(2, 2, u"last", 7);
    put(3, 3, u"outside", 8);
    // Unlike the areas from the helpers above, this one names its column set, the default set of
    // this document, as owner.
    const AreaRef area = AreaRef::makeRect(1, 1, 2, 2, core::query<IUnknown>(plain->getDefaultColumnSet().get()));
    plain->mergeCells(area);

    const auto text = [&](int32_t row, int32_t column) -> std::optional<std::u16string> {
        FormatPairView cell;
        // A missing cell gives nullopt, which keeps it apart from a cell that exists with an empty
        // text.
        if (!plain->findCell(row, column, cell)) return std::nullopt;
        return cell.first()->getTextString();
    };
    EXPECT_EQ(text(1, 1), u"first");
    // The gathered cells are removed, not just emptied. Cell (3, 3) lies outside the area and
    // keeps its text.
    EXPECT_EQ(text(1, 2), std::nullopt);
    EXPECT_EQ(text(2, 2), std::nullopt);
    EXPECT_EQ(text(3, 3), u"outside");
    core::Rect out;
    EXPECT_EQ(plain->getCellArea(out, 2, 2), (core::Rect{1, 1, 2, 2}));

    plain->unmergeCells(area, false);
    // With the merge gone, cell (2, 2) is an area of its own again.
    EXPECT_EQ(plain->getCellArea(out, 2, 2), (core::Rect{2, 2, 2, 2}));
    // All three take back colour 5 from (1, 1). Cells (1, 2) and (2, 2) do not get their old 6 and
    // 7 back, and (2, 1), which had no content before the merge, gets the colour as well.
    for (const auto& [row, column] : {std::pair{1, 2}, std::pair{2, 1}, std::pair{2, 2}}) {
        CellFormat effective;
        plain->getEffectiveCellFormat(row, column, effective, false, false);
        EXPECT_EQ(effective.storedValue(kPropBackColor), 5u);
    }
    EXPECT_EQ(text(1, 1), u"first");
}

}  // namespace
}  // namespace tabra
