// Rows and cells of the document: adding, finding, changing and removing cells with their
// property records and format indexes, the used row count, and the change marking they do.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "core/Exception.h"
#include "model/DocumentTestSupport.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/undo/ChangeLog.h"

namespace tabra {
namespace {

class SheetDocumentRowsTest : public testing::Test {
protected:
    // A content record with a language-neutral text and a format index.
    static ContentRecord textRecord(std::u16string_view text, uint64_t formatIndex)
    {
        ContentRecord record;
        record.setText(core::LocalWString(core::kNeutralLanguageKey, text));
        record.setFormatIndex(formatIndex);
        return record;
    }
    std::u16string textAt(int32_t row, int32_t column)
    {
        FormatPairView cell;
        if (!document->findCell(row, column, cell)) return u"<none>";
        return cell.first()->getLocalString().getString(core::kNeutralLanguageKey);
    }
    // Gives the columns in stored order without sorting, so a comparison also checks the order. A
    // missing row and a row without cells both give an empty list.
    std::vector<int32_t> columnsOf(int32_t row)
    {
        std::vector<int32_t> columns;
        CellVector* cells = nullptr;
        if (document->getRowCells(row, cells))
            for (const CellRecord& record : cells->records()) columns.push_back(record.column);
        return columns;
    }
    // Change tracking starts over: nothing changed.
    void resetChanges() { core::query<IDocumentChangeTracking>(document)->resetChangeTracking(); }

    core::ComPtr<ITabraDocument> document = test::newDocument();
};

TEST_F(SheetDocumentRowsTest, AddingACellCreatesItsRowOnly)
{
    const uint32_t layoutBefore = document->getLayoutChangeCount();
    // An empty handle; getOrAddCell binds it to the cell it found or made, which the owner check
    // below confirms.
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 5, 3);
    ASSERT_NE(cell.owner(), nullptr);
    EXPECT_EQ(cell.owner()->getFormatIndex(), 0u);
    int64_t* rowFormat = nullptr;
    ASSERT_TRUE(document->findRow(5, rowFormat));
    EXPECT_EQ(*rowFormat, 0);
    // The used row count is the highest row plus one, not the number of rows held: it becomes 6
    // while rows 0 to 4 still do not exist.
    for (int32_t row = 0; row < 5; ++row) EXPECT_FALSE(document->findRow(row, rowFormat)) << row;
    EXPECT_EQ(document->getUsedRowCount(), 6);
    // One layout change for the used rows, one for the row's columns.
    EXPECT_EQ(document->getDefaultColumnSet()->getColumnCount(), 4);
    EXPECT_EQ(document->getLayoutChangeCount(), layoutBefore + 2);
    // Within the columns there are, a new row is one layout change.
    document->getOrAddCell(cell, 8, 1);
    EXPECT_EQ(document->getLayoutChangeCount(), layoutBefore + 3);
}

TEST_F(SheetDocumentRowsTest, CellsAreKeptInColumnOrder)
{
    // Falling, rising and mixed orders. The last one names column 5 twice, where the second call
    // has to find the existing cell and not add another.
    const std::vector<std::vector<int32_t>> orders = {{7, 2, 5}, {2, 5, 7}, {5, 7, 2, 5}};
    for (const auto& order : orders) {
        // Empties the row left by the previous order; on the first pass there is no such row,
        // which clearRow accepts.
        document->clearRow(1);
        for (int32_t column : order) {
            CellFormatRef cell(nullptr, nullptr);
            document->getOrAddCell(cell, 1, column);
        }
        EXPECT_EQ(columnsOf(1), (std::vector<int32_t>{2, 5, 7}));
    }
}

TEST_F(SheetDocumentRowsTest, CellsAreAddedFoundChangedAndRemoved)
{
    const int32_t bold = [&] {
        CellFormat format;
        format.setProperty(kPropFont, 3);
        return document->addFormat(format);
    }();
    document->setCellContent(2, 4, textRecord(u"first", 0));
    document->setCellContent(2, 1, textRecord(u"second", static_cast<uint64_t>(bold)));
    EXPECT_EQ(textAt(2, 4), u"first");
    EXPECT_EQ(textAt(2, 1), u"second");
    FormatPairView view;
    ASSERT_TRUE(document->findCell(2, 1, view));
    // Compares pointers: the view's second half is the pooled format itself, found through the
    // index in the record, not a copy.
    EXPECT_EQ(view.second(), document->getFormat(static_cast<uint64_t>(bold)));
    EXPECT_EQ(document->getUsedRowCount(), 3);

    // Setting content on an existing cell replaces text and format index together; the cell had
    // index 0 before.
    document->setCellContent(2, 4, textRecord(u"changed", static_cast<uint64_t>(bold)));
    ASSERT_TRUE(document->findCell(2, 4, view));
    EXPECT_EQ(view.first()->getFormatIndex(), static_cast<uint64_t>(bold));
    EXPECT_EQ(textAt(2, 4), u"changed");

    EXPECT_TRUE(document->removeCell(2, 4));
    EXPECT_EQ(textAt(2, 4), u"<none>");
    // Removing again, or from a row that was never made, answers false and does not throw.
    EXPECT_FALSE(document->removeCell(2, 4));
    EXPECT_FALSE(document->removeCell(40, 0));
    EXPECT_EQ(textAt(2, 1), u"second");
    // The used row count only grows.
    EXPECT_EQ(document->getUsedRowCount(), 3);
}

// A whole row of records moved in, into rows that stand anywhere and have no cells: each becomes
// the row's cells as they were given, the row keeps its format, and the used rows and the
// columns grow to take them in.
TEST_F(SheetDocumentRowsTest, RecordsMovedInBecomeTheRowsCells)
{
    // rowFormat is the format the row must still have after the move: 2 and 3 are written to rows
    // 4 and 6 below, the other rows have 0.
    const struct {
        const char* name;
        int32_t row;
        int64_t rowFormat;
    } cases[] = {
        {"a new row after the last", 9, 0},
        {"the last row, made without cells", 6, 3},
        {"a row between, made without cells", 4, 2},
        {"a row between whose cells were removed", 2, 0},
        {"a new row between", 3, 0},
        {"a new first row", 0, 0},
    };
    for (const auto& c : cases) {
        // Each case starts from the same four rows: 1 with a cell, 2 with its cell removed, and 4
        // and 6 made without cells. The used row count is then 7.
        document->clearContent();
        document->setCellContent(2, 1, textRecord(u"gone", 0));
        ASSERT_TRUE(document->removeCell(2, 1));
        document->setCellContent(1, 0, textRecord(u"kept", 0));
        *document->getOrAddRow(4) = 2;
        *document->getOrAddRow(6) = 3;
        std::vector<CellRecord> records;
        records.push_back({1, textRecord(u"one", 0)});
        records.push_back({7, textRecord(u"seven", 0)});
        // Taken before the move, since a moved vector hands over its buffer. The same address in
        // the row later shows that the records were taken over whole and not copied one by one.
        const CellRecord* given = records.data();
        document->adoptRowCells(c.row, std::move(records));
        EXPECT_EQ(columnsOf(c.row), (std::vector<int32_t>{1, 7})) << c.name;
        CellVector* cells = nullptr;
        ASSERT_TRUE(document->getRowCells(c.row, cells)) << c.name;
        EXPECT_EQ(cells->records().data(), given) << c.name;
        EXPECT_EQ(textAt(c.row, 7), u"seven") << c.name;
        int64_t* rowFormat = nullptr;
        ASSERT_TRUE(document->findRow(c.row, rowFormat)) << c.name;
        EXPECT_EQ(*rowFormat, c.rowFormat) << c.name;
        EXPECT_EQ(textAt(1, 0), u"kept") << c.name;
        // Row 9 raises the count to 10; the other rows lie within the 7 used already. The columns
        // grow to 8 because the last record is in column 7.
        EXPECT_EQ(document->getUsedRowCount(), std::max(7, c.row + 1)) << c.name;
        EXPECT_EQ(document->getDefaultColumnSet()->getColumnCount(), 8) << c.name;
    }
}

// Records out of column order, a column twice, a place outside the sheet or a row that has cells
// are refused, and nothing changes.
TEST_F(SheetDocumentRowsTest, RecordsThatCannotBeMovedInAreRefused)
{
    // The columns must rise strictly, so {2, 2} is refused just like {4, 2}. In the last case the
    // column is free, but the row has a cell in another one, and that is enough.
    const struct {
        const char* name;
        int32_t row;
        std::vector<int32_t> columns;
    } cases[] = {
        {"out of order", 3, {4, 2}}, {"a column twice", 3, {2, 2}}, {"a negative column", 3, {-1, 2}},
        {"a negative row", -1, {0}}, {"a row with cells", 1, {3}},
    };
    for (const auto& c : cases) {
        document->clearContent();
        document->setCellContent(1, 0, textRecord(u"kept", 0));
        std::vector<CellRecord> records;
        for (int32_t column : c.columns) records.push_back({column, textRecord(u"x", 0)});
        EXPECT_THROW(document->adoptRowCells(c.row, std::move(records)), core::IllegalArgumentException) << c.name;
        // Still only row 1: a refused call must not leave behind an empty row 3 that it made on
        // the way.
        EXPECT_EQ(document->getRowMap().size(), 1u) << c.name;
        EXPECT_EQ(columnsOf(1), std::vector<int32_t>{0}) << c.name;
        EXPECT_EQ(document->getUsedRowCount(), 2) << c.name;
    }
}

TEST_F(SheetDocumentRowsTest, AFormatHandleStoresItsPooledIndex)
{
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 0, 0);
    cell.format().setProperty(kPropHorizontalAlignment, 6);
    // Puts the handle's format into the pool, stores the resulting index in the cell's record and
    // returns it. Looking the cell up again then finds an equal format.
    const int32_t index = document->applyRecordFormat(cell);
    FormatPairView view;
    ASSERT_TRUE(document->findCell(0, 0, view));
    EXPECT_EQ(view.first()->getFormatIndex(), static_cast<uint64_t>(index));
    EXPECT_EQ(*view.second(), cell.format());
    // A handle without a cell has no record to store the index in, so it is refused.
    CellFormatRef orphan(nullptr, nullptr);
    EXPECT_THROW(document->applyRecordFormat(orphan), core::IllegalArgumentException);
}

TEST_F(SheetDocumentRowsTest, AnExistingCellRaisesALoweredUsedRowCount)
{
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 9, 0);
    // Lowering the count does not remove row 9. Reaching its cell again through getOrAddCell puts
    // the count back to 10, although nothing new is made.
    document->setUsedRowCount(2);
    EXPECT_EQ(document->getUsedRowCount(), 2);
    document->getOrAddCell(cell, 9, 0);
    EXPECT_EQ(document->getUsedRowCount(), 10);
}

TEST_F(SheetDocumentRowsTest, SettingTheUsedRowCount)
{
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 3, 0);
    resetChanges();
    const uint32_t layout = document->getLayoutChangeCount();
    // A negative count is ignored altogether: not even the change state moves.
    document->setUsedRowCount(-1);
    EXPECT_EQ(document->getChangeState(), 0u);
    // Row 3 already made the count 4. Setting the same number marks the document as changed but is
    // no layout change; only a different count, such as the 7 below, is one.
    document->setUsedRowCount(4);
    EXPECT_EQ(document->getChangeState(), 1u);
    EXPECT_EQ(document->getLayoutChangeCount(), layout);
    document->setUsedRowCount(7);
    EXPECT_EQ(document->getUsedRowCount(), 7);
    EXPECT_EQ(document->getLayoutChangeCount(), layout + 1);
}

TEST_F(SheetDocumentRowsTest, ClearingARowThatDoesNotExistStillMarksTheDocument)
{
    resetChanges();
    document->clearRow(12);
    EXPECT_EQ(document->getChangeState(), 1u);
}

TEST_F(SheetDocumentRowsTest, ClearingARowRecordsItsCellsAsChanged)
{
    document->setCellContent(4, 2, textRecord(u"a", 0));
    document->setCellContent(4, 6, textRecord(u"b", 0));
    resetChanges();
    document->clearRow(4);
    // Both columns are recorded although the row itself is gone afterwards. State 3 joins the two
    // kinds: 1 for the document and 2 for its cells.
    EXPECT_EQ(document->getChangedCells(), (ChangedCells{{4, {2, 6}}}));
    EXPECT_EQ(document->getChangeState(), 3u);
    int64_t* rowFormat = nullptr;
    EXPECT_FALSE(document->findRow(4, rowFormat));
}

TEST_F(SheetDocumentRowsTest, RowsAndColumnsOutsideTheirRangeAreRefused)
{
    CellFormatRef cell(nullptr, nullptr);
    // INT32_MAX is refused because the counts are one more than the highest index and would
    // overflow. Each side is tried alone, so that a good row does not let a bad column through or
    // the reverse.
    const std::pair<int32_t, int32_t> bad[] = {{-1, 0}, {0, -1}, {INT32_MAX, 0}, {0, INT32_MAX}, {INT32_MIN, INT32_MIN}};
    for (auto [row, column] : bad) {
        EXPECT_THROW(document->getOrAddCell(cell, row, column), core::IllegalArgumentException) << row << "," << column;
        EXPECT_THROW(document->setCellContent(row, column, ContentRecord()), core::IllegalArgumentException);
    }
    EXPECT_THROW(document->getOrAddRow(-3), core::IllegalArgumentException);
    // The refusal comes before anything is made: a good row with a bad column must not leave the
    // row behind.
    EXPECT_EQ(document->getUsedRowCount(), 0);
    EXPECT_TRUE(document->getRowMap().empty());
    // Lookups of rows and cells that cannot exist answer no.
    FormatPairView view;
    // Unlike the calls that add, lookups and removal take positions outside the sheet without
    // throwing.
    EXPECT_FALSE(document->findCell(-1, -1, view));
    EXPECT_FALSE(document->removeCell(INT32_MAX, 0));
}

TEST_F(SheetDocumentRowsTest, RefusedPositionsAreNotRecordedForUndo)
{
    core::ComPtr<IChangeLog> log = document->beginUndoRecord();
    log->begin(1, nullptr);
    // -1 in a recorded area would stand for a whole side of the sheet.
    for (auto [row, column] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{INT32_MAX, 0}}) {
        // Setting throws while removing answers false, but neither may write to the log before the
        // position is checked.
        EXPECT_THROW(document->setCellContent(row, column, textRecord(u"x", 0)), core::IllegalArgumentException);
        EXPECT_FALSE(document->removeCell(row, column));
    }
    EXPECT_TRUE(static_cast<const ChangeLog&>(*log).records().empty());
    // A missing cell inside the sheet is still recorded.
    EXPECT_FALSE(document->removeCell(3, 3));
    // The removal is recorded even though it answered false, so the number of records does not
    // tell how many cells were really removed.
    EXPECT_EQ(static_cast<const ChangeLog&>(*log).records().size(), 1u);
}

TEST_F(SheetDocumentRowsTest, ClearingTheContentStartsAgainFromTheDefaults)
{
    document->setCellContent(0, 0, textRecord(u"x", 0));
    CellFormat format;
    format.setProperty(kPropPattern, 2);
    document->addFormat(format);
    resetChanges();
    document->clearContent();
    EXPECT_EQ(document->getUsedRowCount(), 0);
    EXPECT_TRUE(document->getRowMap().empty());
    // The pool starts again with two formats: an empty one at 0 and the default one at 1, which
    // sets just the width. The pattern format added above has left nothing at index 2.
    EXPECT_EQ(document->getFormat(0)->mask(), 0u);
    EXPECT_EQ(document->getFormat(1)->mask(), propertyBit(kPropWidth));
    EXPECT_EQ(&document->getDefaultFormatRecord(), document->getFormat(1));
    EXPECT_EQ(document->getFormat(2)->mask(), 0u);
    // State 4 means that everything changed, so clearing undoes the reset above and single cells
    // are no longer listed.
    EXPECT_EQ(document->getChangeState(), 4u);
    EXPECT_EQ(document->getDefaultColumnSet()->getColumnCount(), 0);
}

TEST_F(SheetDocumentRowsTest, LoadingAllRowsWithoutARowSourceLoadsNothing)
{
    document->setCellContent(6, 0, textRecord(u"x", 0));
    // The result is the used row count, 7, not the number of rows loaded. Rows 0 to 5 are not made
    // by the call.
    EXPECT_EQ(document->loadAllRows(), 7);
    EXPECT_EQ(document->getRowMap().size(), 1u);
}

TEST_F(SheetDocumentRowsTest, CellChangesAreRecordedUntilEverythingChanged)
{
    resetChanges();
    document->markCellChanged(3, 4);
    EXPECT_EQ(document->getChangeState(), 2u);
    EXPECT_EQ(document->getChangedCells(), (ChangedCells{{3, {4}}}));
    document->recordChangeKind(1);
    EXPECT_EQ(document->getChangeState(), 3u);
    // Marking the same cell twice keeps one entry, and state 3 still takes cell changes.
    document->markCellChanged(3, 4);
    EXPECT_EQ(document->getChangedCells(), (ChangedCells{{3, {4}}}));
    core::query<IDocumentChangeTracking>(document)->stopChangeTracking();
    // Once everything counts as changed, the list of cells is emptied and later marks add nothing
    // to it.
    EXPECT_EQ(document->getChangeState(), 4u);
    EXPECT_TRUE(document->getChangedCells().empty());
    document->markCellChanged(1, 1);
    EXPECT_TRUE(document->getChangedCells().empty());
}

// Kinds 1 and 2 add up to state 3 in either order. Kind 3 is not the sum of both: it leads from 0
// to 3 but leaves 1 and 2 as they are. Kind 4 moves to 4, while 0 and 9 change nothing.
TEST_F(SheetDocumentRowsTest, ChangeKindsMoveTheStateAsTheTableSays)
{
    // (state before, kind, state after)
    const uint32_t table[][3] = {{0, 1, 1}, {1, 1, 1}, {2, 1, 3}, {3, 1, 3}, {0, 2, 2}, {1, 2, 3}, {2, 2, 2}, {3, 2, 3},
                                 {0, 3, 3}, {1, 3, 1}, {2, 3, 2}, {3, 3, 3}, {0, 9, 0}, {2, 0, 2}, {1, 4, 4}};
    for (const auto& [before, kind, after] : table) {
        resetChanges();
        // State 1 comes from a kind, state 2 from a marked cell, and state 3 needs both steps. The
        // check below makes sure that the row of the table starts from the state it names.
        if (before == 1 || before == 3) document->recordChangeKind(1);
        if (before == 2 || before == 3) document->markCellChanged(0, 0);
        ASSERT_EQ(document->getChangeState(), before);
        document->recordChangeKind(kind);
        EXPECT_EQ(document->getChangeState(), after) << before << " kind " << kind;
    }
}

}  // namespace
}  // namespace tabra
