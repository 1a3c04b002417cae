// Rows of a distributed document: fetched from the row source in batches the first time they are
// asked for.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/TypeIds.h"
#include "model/DocumentTestSupport.h"
#include "model/common/TabraException.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentChangeSource.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/interface/IDocumentText.h"

namespace tabra {
namespace {

using test::rowRange;

// Takes the first list by value, so the caller's vector stays as it was and calls can be nested to
// spell out an expected batch piece by piece, in the order the rows are requested.
std::vector<int32_t> concat(std::vector<int32_t> a, const std::vector<int32_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Both ends are included and first is the larger number: rowsDown(46, 40) gives 46, 45, ... 40.
// Batches take the rows before the asked one in this falling order, nearest first.
std::vector<int32_t> rowsDown(int32_t first, int32_t last)
{
    std::vector<int32_t> rows = rowRange(last, first);
    std::reverse(rows.begin(), rows.end());
    return rows;
}

class SheetDocumentRowSourceTest : public testing::Test {
protected:
    // rows 0 .. rowCount - 1 exist at the source, none fetched.
    void makeDistributed(int32_t rowCount)
    {
        // Rows made while everything counts as changed have no cells in memory.
        for (int32_t row = 0; row < rowCount; ++row) document->getOrAddRow(row);
        document->setDistributedKey({1, 2, 3});
        core::ComPtr<IRowSource> sourceObject;
        ASSERT_EQ(core::create_plain<test::FakeRowSource>(IRowSource::iid, sourceObject.putVoid()), S_OK);
        source = static_cast<test::FakeRowSource*>(sourceObject.get());
        core::query<IDocumentChangeSource>(document)->attachChangeSource(sourceObject.get());
        // Has to come after the loop above. Once tracking is reset, a row made with getOrAddRow
        // counts as being in memory and is not requested from the source.
        core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    }
    // Asking is what sets off a fetch. The cells are dropped, since the tests look at the source's
    // batches instead; false means the row's cells could not be given.
    bool ask(int32_t row)
    {
        CellVector* cells = nullptr;
        return document->getRowCells(row, cells);
    }
    std::u16string textAt(int32_t row, int32_t column)
    {
        FormatPairView cell;
        if (!document->findCell(row, column, cell)) return u"<none>";
        return cell.first()->getLocalString().getString(u"en");
    }

    core::ComPtr<ITabraDocument> document = test::newDocument();
    // Does not own the source. Null until makeDistributed has run.
    test::FakeRowSource* source = nullptr;
};

TEST_F(SheetDocumentRowSourceTest, FetchesTheRowsAfterTheAskedOneAndTheOneBefore)
{
    makeDistributed(200);
    EXPECT_TRUE(ask(50));
    EXPECT_TRUE(ask(48));
    ASSERT_EQ(source->batches.size(), 2u);
    // Without a view window a batch holds 30 rows from the asked one on, here 50 to 79, and one
    // row before it even though the batch is already full.
    EXPECT_EQ(source->batches[0], concat(rowRange(50, 79), {49}));
    // Rows 49 to 79 are in memory and are passed over, so 48 and the 29 rows from 80 to 108 make
    // up the 30, with 47 added as the row before.
    EXPECT_EQ(source->batches[1], concat(concat({48}, rowRange(80, 108)), {47}));
    // Fetched rows are answered from memory.
    EXPECT_TRUE(ask(60));
    EXPECT_EQ(source->batches.size(), 2u);
    EXPECT_EQ(textAt(49, 0), u"r49");
    EXPECT_EQ(textAt(49, 1), u"number");
}

TEST_F(SheetDocumentRowSourceTest, ABatchThatIsNotFullTakesPrecedingRows)
{
    makeDistributed(100);
    EXPECT_TRUE(ask(50));
    EXPECT_TRUE(ask(48));
    // Row 48 and rows 80 to 99 are only 21, because the document ends at 99. The nine places left
    // of the 30 go to the rows before, 47 down to 39.
    EXPECT_EQ(source->batches[1], concat(concat({48}, rowRange(80, 99)), {47, 46, 45, 44, 43, 42, 41, 40, 39}));
}

TEST_F(SheetDocumentRowSourceTest, TheViewWindowSetsTheBatchSize)
{
    test::CurrentProcess scope;
    test::registerTestExtension(scope.process());
    test::TestExtension::windowRows = 5;
    // The fixture's document was made before the extension was registered, so a new one is made
    // inside the process scope.
    document = test::newDocument();
    makeDistributed(20);
    test::viewCalls().clear();
    EXPECT_TRUE(ask(10));
    EXPECT_EQ(source->batches[0], concat(rowRange(10, 14), {9}));
    // The view is told once before and once after the whole batch, not for each row.
    EXPECT_EQ(test::viewCalls(), (std::vector<std::string>{"beginRowLoading", "endRowLoading"}));
    // The window size is static and would carry over into later tests. The document is a fixture
    // member that would outlive the local process scope, so it is released here first.
    test::TestExtension::windowRows = 0;
    document.reset();
}

TEST_F(SheetDocumentRowSourceTest, HiddenRowsAreSkippedUnlessTheAskedRowIsHidden)
{
    makeDistributed(10);
    CellFormat hidden;
    hidden.setProperty(kPropHidden, 1);
    const int32_t hiddenFormat = document->addFormat(hidden);
    // Writing the format index into an existing row hides it without fetching it, so all ten rows
    // are still at the source.
    for (int32_t row : {3, 4, 7}) *document->getOrAddRow(row) = hiddenFormat;
    EXPECT_TRUE(ask(2));
    // Rows 3, 4 and 7 are left out. The batch is short of 30, so both rows before the asked one
    // are taken as well.
    EXPECT_EQ(source->batches[0], (std::vector<int32_t>{2, 5, 6, 8, 9, 1, 0}));
    EXPECT_TRUE(ask(3));
    // With a hidden row asked for, hidden rows count too. The visible ones are already in memory,
    // which leaves just these three.
    EXPECT_EQ(source->batches[1], (std::vector<int32_t>{3, 4, 7}));
}

// A row the source answered without cells, and one whose cells were all removed, have their
// (empty) cells in memory: asking for them, and loading every row, fetches neither again.
TEST_F(SheetDocumentRowSourceTest, RowsInMemoryWithoutCellsAreNotFetchedAgain)
{
    makeDistributed(100);
    source->rowsWithoutCells = {52};
    EXPECT_TRUE(ask(50));
    ASSERT_TRUE(document->removeCell(60, 0));
    ASSERT_TRUE(document->removeCell(60, 1));
    for (int32_t row : {52, 60}) {
        CellVector* cells = nullptr;
        ASSERT_TRUE(document->getRowCells(row, cells)) << row;
        EXPECT_TRUE(cells->empty()) << row;
    }
    EXPECT_EQ(source->batches.size(), 1u);
    EXPECT_EQ(document->loadAllRows(), 100);
    ASSERT_EQ(source->batches.size(), 2u);
    // The first batch was 50 to 79 and 49. The remaining 69 rows come in one batch, as loading
    // everything is not held to the 30 rows of a single request.
    EXPECT_EQ(source->batches[1], concat(rowRange(0, 48), rowRange(80, 99)));
    EXPECT_EQ(textAt(60, 0), u"<none>");
    EXPECT_EQ(textAt(61, 0), u"r61");
}

// Hiding rows gives none of them cells: a batch passes over the hidden rows and those in memory,
// and a hidden row asked for is fetched with its hidden neighbours but without those in memory.
TEST_F(SheetDocumentRowSourceTest, HiddenRowsKeepWhetherTheirCellsAreInMemory)
{
    makeDistributed(100);
    source->rowsWithoutCells = {52};
    EXPECT_TRUE(ask(50));
    document->hideArea(AreaRef(40, 62, document->getDefaultColumnSet()));
    EXPECT_TRUE(ask(30));
    ASSERT_EQ(source->batches.size(), 2u);
    // Ten rows up to 39 and twenty from 80 on make 30. Between them, 40 to 48 are hidden and 49 to
    // 79 are in memory, whether hidden or not.
    EXPECT_EQ(source->batches[1], concat(concat(rowRange(30, 39), rowRange(80, 99)), {29}));
    EXPECT_TRUE(ask(52));
    EXPECT_EQ(source->batches.size(), 2u);
    EXPECT_TRUE(ask(47));
    ASSERT_EQ(source->batches.size(), 3u);
    // After 48 all rows are in memory, so the batch turns back: 46 to 40, past 29 to 39 in memory,
    // then 28 to 8. That is 2 + 7 + 21 = 30 rows.
    EXPECT_EQ(source->batches[2], concat(concat(rowRange(47, 48), rowsDown(46, 40)), rowsDown(28, 8)));
}

TEST_F(SheetDocumentRowSourceTest, LoadingAllRowsFetchesEveryMissingRowOnce)
{
    makeDistributed(100);
    EXPECT_TRUE(ask(40));
    EXPECT_EQ(document->loadAllRows(), 100);
    ASSERT_EQ(source->batches.size(), 2u);
    EXPECT_EQ(source->batches[1], concat(rowRange(0, 38), rowRange(70, 99)));
}

TEST_F(SheetDocumentRowSourceTest, LoadingAllRowsGoesFromRowToRowNotOverEveryNumber)
{
    // Rows 0, 1 and one far below, all at the source: one batch, without walking the numbers
    // between them.
    const int32_t far = 2000000000;
    // Made before makeDistributed, so that this row too is at the source and not in memory.
    document->getOrAddRow(far);
    makeDistributed(2);
    EXPECT_EQ(document->loadAllRows(), far + 1);
    EXPECT_EQ(source->batches, (std::vector<std::vector<int32_t>>{{0, 1, far}}));
    EXPECT_EQ(textAt(far, 0), u"r2000000000");
    EXPECT_EQ(document->loadAllRows(), far + 1);
    EXPECT_EQ(source->batches.size(), 1u);
}

TEST_F(SheetDocumentRowSourceTest, ASourceThatReadsTheDocumentWhileServingIsNotAskedAgain)
{
    makeDistributed(100);
    bool answered = true;
    // Row 90 lies outside the batch for row 0, so answering it would take a second fetch inside
    // the first. The document answers false instead. Starting from true shows that the callback
    // really ran.
    source->duringFetch = [&] { answered = ask(90); };
    EXPECT_TRUE(ask(0));
    EXPECT_FALSE(answered);
    EXPECT_EQ(source->batches.size(), 1u);
    // Outside the fetch row 90 is fetched as usual.
    source->duringFetch = nullptr;
    EXPECT_TRUE(ask(90));
    EXPECT_EQ(source->batches.size(), 2u);
}

TEST_F(SheetDocumentRowSourceTest, EverythingChangedFetchesAllAndDropsTheSource)
{
    makeDistributed(50);
    core::query<IDocumentChangeTracking>(document)->stopChangeTracking();
    // All rows are fetched before the distributed key goes, since their cells could not be had
    // from the source afterwards. Row 33 was never asked for, yet has its text below.
    EXPECT_EQ(source->batches, (std::vector<std::vector<int32_t>>{rowRange(0, 49)}));
    EXPECT_FALSE(document->hasDistributedKey());
    EXPECT_EQ(textAt(33, 0), u"r33");
}

TEST_F(SheetDocumentRowSourceTest, RowsMadeWhileTheSourceIsAttachedAreNeverFetched)
{
    makeDistributed(10);
    document->getOrAddRow(12);
    EXPECT_TRUE(ask(12));
    EXPECT_TRUE(source->batches.empty());
    EXPECT_TRUE(ask(2));
    // Row 12 is in memory and rows 10 and 11 do not exist, so the batch ends at 9 and goes on with
    // the rows before.
    EXPECT_EQ(source->batches[0], (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 1, 0}));
}

// A row at the source is fetched before records are moved in: a row the source gives cells
// refuses them, a row it gives none takes them, a new row takes them without a fetch.
TEST_F(SheetDocumentRowSourceTest, RecordsMovedInFetchTheRowFirst)
{
    makeDistributed(10);
    source->rowsWithoutCells = {5};
    const auto moveIn = [&](int32_t row) {
        std::vector<CellRecord> records(1);
        records[0].column = 2;
        records[0].properties.setText(core::LocalWString(u"en", u"moved"));
        document->adoptRowCells(row, std::move(records));
    };
    EXPECT_THROW(moveIn(3), core::IllegalArgumentException);
    EXPECT_EQ(textAt(3, 0), u"r3");
    EXPECT_EQ(textAt(3, 2), u"<none>");
    // Row 5 already came with the batch for row 3, without cells, so it can take the records.
    moveIn(5);
    EXPECT_EQ(textAt(5, 2), u"moved");
    const size_t batches = source->batches.size();
    moveIn(12);
    EXPECT_EQ(textAt(12, 2), u"moved");
    EXPECT_EQ(source->batches.size(), batches);
    EXPECT_EQ(document->getUsedRowCount(), 13);
}

TEST_F(SheetDocumentRowSourceTest, AValueOfAValueCellBecomesItsTypedValueWithItsText)
{
    makeDistributed(3);
    CellFormat rowFormat;
    // The format string sits on the row, not on the cell's own format. It is what turns 5 into
    // "5.00" below.
    rowFormat.setProperty(kPropFormat, static_cast<uint32_t>(document->addFormatString(core::LocalWString(u"#", u"NFD=2"))));
    *document->getOrAddRow(1) = document->addFormat(rowFormat);
    CellFormat valueCell;
    valueCell.setProperty(kPropContainsValue, 1);
    valueCell.setProperty(kPropValueType,
                          static_cast<uint32_t>(document->addTypePattern(core::TypeDomainPattern(core::kNumberTypeId))));
    // The fake source gives this format and value to the cell in column 1. The format marks it as
    // a value cell of number type, which is what makes the document set a typed value.
    source->numberFormat = document->addFormat(valueCell);
    source->numberValue = core::Value(core::Numeric(5));
    ASSERT_TRUE(ask(1));
    FormatPairView cell;
    ASSERT_TRUE(document->findCell(1, 1, cell));
    EXPECT_TRUE(cell.first()->getTypedValue().equals(core::Value(core::Numeric(5))));
    EXPECT_TRUE(cell.first()->getValue().equals(core::Value(core::Numeric(5))));
    // The text is the value's in the row's format string, not the source's.
    std::u16string text;
    EXPECT_EQ(core::query<IDocumentText>(document)->getText(text, *cell.first()), u"5.00");
}

TEST_F(SheetDocumentRowSourceTest, AValueOfAnotherCellIsKeptWithoutTypedValue)
{
    makeDistributed(1);
    source->numberValue = core::Value(u"v");
    ASSERT_TRUE(ask(0));
    FormatPairView cell;
    ASSERT_TRUE(document->findCell(0, 1, cell));
    // The cell's format does not mark it as a value cell, so the value is stored as it came and
    // the text stays the source's own.
    EXPECT_FALSE(cell.first()->hasProperty(ContentRecord::kTypedValue));
    EXPECT_TRUE(cell.first()->getValue().equals(core::Value(u"v")));
    EXPECT_EQ(textAt(0, 1), u"number");
}

TEST_F(SheetDocumentRowSourceTest, ASourceThatAnswersTooFewRowsIsAnError)
{
    makeDistributed(10);
    source->dropOneRow = true;
    try {
        ask(0);
        // Reached only when the short answer goes unnoticed and ask returns.
        FAIL() << "no exception";
    } catch (const TabraException& e) {
        EXPECT_EQ(e.code(), TabraException::kFailure);
        EXPECT_NE(e.detail().find(u"row source"), std::u16string::npos);
    }
}

}  // namespace
}  // namespace tabra
