// Column sets of the document: which set a row uses, the summary and the table width, column
// counts, the default, row and column formats, finding, copying, assigning, removing and trimming
// sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <tuple>
#include <vector>

#include "core/CoreServices.h"
#include "core/Exception.h"
#include "core/Settings.h"
#include "model/ColumnSetTestDocument.h"
#include "model/sheet/GroupTree.h"
#include "model/sheet/TableDimensions.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {
namespace {

using test::formatWith;

// All bits set, which findRowOfColumnSet gives for a set that no row entry names.
// getFirstRowOfColumnSet gives 0 in that case instead, so only the find variant tells "no row"
// apart from row 0.
constexpr uint32_t kNoRow = 0xFFFFFFFF;

class SheetDocumentColumnsTest : public test::ColumnSetFixture {
protected:
    // The temporary ComPtr lets go at the end of the statement, so the raw pointer is good only
    // while the document itself holds its default set. It serves for comparing and for passing
    // straight on.
    ColumnSet* defaultSet() { return document->getDefaultColumnSet().get(); }
    // Keeps just the column numbers of the entries, in the order the set iterates them. The tests
    // compare the result with ascending lists, so they also rely on that order. Columns without an
    // entry do not show up, even when the set's column count covers them.
    std::vector<int32_t> entryColumns(const ColumnSet& set)
    {
        std::vector<int32_t> columns;
        for (const auto& [column, index] : set.columns()) columns.push_back(column);
        return columns;
    }
};

TEST_F(SheetDocumentColumnsTest, NewDocumentHasOnlyTheDefaultSet)
{
    // A row without an entry in the column set map falls back to the default set. That holds for
    // any row number, including negative ones and the largest one.
    for (int32_t row : {0, 5, 1000, -1, INT32_MAX}) EXPECT_EQ(document->getColumnSetOfRow(row).get(), defaultSet()) << row;
    EXPECT_EQ(document->getColumnCountOfRow(0), 0u);
    EXPECT_EQ(document->getFirstRowOfColumnSet(defaultSet()), 0u);
    // The default set covers rows by the absence of an entry, so a search for a row that names it
    // finds nothing, while its first row above is 0.
    EXPECT_EQ(document->findRowOfColumnSet(defaultSet()), kNoRow);
    EXPECT_EQ(defaultSet()->getUuid(), core::kUUIDNull);
    const ColumnSetSummary& summary = document->getColumnSetSummary();
    EXPECT_EQ(summary.sets, std::set<ColumnSet*>{defaultSet()});
    EXPECT_EQ(summary.tableWidth, 0u);
    EXPECT_EQ(document->getTableSize(), (std::pair<uint32_t, int32_t>{0, 0}));
}

TEST_F(SheetDocumentColumnsTest, RowsUseTheirOwnSetsUntilGivenTheDefaultOneBack)
{
    core::ComPtr<ColumnSet> first = setOfRows(0, 2);
    core::ComPtr<ColumnSet> other = setOfRows(7, 7);
    EXPECT_EQ(document->getColumnSetOfRow(1), first);
    // The map is keyed by row, not by set: rows 0, 1 and 2 give three entries and row 7 the
    // fourth.
    EXPECT_EQ(document->getColumnSetMap().size(), 4u);
    // Rows 0 to 2 have entries, so row 3 is the first one left to the default set.
    EXPECT_EQ(document->getFirstRowOfColumnSet(defaultSet()), 3u);
    EXPECT_EQ(document->findRowOfColumnSet(other.get()), 7u);
    EXPECT_EQ(document->getFirstRowOfColumnSet(other.get()), 7u);
    core::ComPtr<ColumnSet> unused = ColumnSet::create();
    EXPECT_EQ(document->findRowOfColumnSet(unused.get()), kNoRow);
    // 0 is also what a set used by row 0 would give, so a caller that has to know whether the set
    // is used must ask findRowOfColumnSet.
    EXPECT_EQ(document->getFirstRowOfColumnSet(unused.get()), 0u);

    // Giving a row the default set erases its map entry instead of storing the default set in it,
    // which keeps "no entry" the one sign of a default row.
    document->setColumnSetOfRow(0, document->getDefaultColumnSet());
    EXPECT_EQ(document->getColumnSetMap().count(0), 0u);
    EXPECT_EQ(document->getFirstRowOfColumnSet(defaultSet()), 0u);
    // Rows 1 and 2 still use the set, so it is not marked. The mark appears once a set has lost
    // its last row, as the test on removing sets shows.
    EXPECT_FALSE(first->getMark());
}

TEST_F(SheetDocumentColumnsTest, SummaryListsEachSetInUseOnceWithTheWidestCount)
{
    core::ComPtr<ColumnSet> wide = setOfRows(0, 1);
    core::ComPtr<ColumnSet> narrow = setOfRows(4, 4);
    wide->setColumnCount(9);
    narrow->setColumnCount(3);
    // Row 10 has no set of its own, so this widens the default set to 5. The three widths are now
    // 9, 3 and 5.
    document->ensureColumnCountOfRow(10, 5);
    const ColumnSetSummary& summary = document->getColumnSetSummary();
    EXPECT_EQ(summary.sets, (std::set<ColumnSet*>{defaultSet(), wide.get(), narrow.get()}));
    EXPECT_EQ(summary.tableWidth, 9u);
    EXPECT_EQ(self->getMaxColumnCount(), 9);

    // Growth keeps the valid summary current; shrinking makes it be rebuilt.
    document->ensureColumnCountOfRow(4, 12);
    EXPECT_EQ(document->getTableSize().first, 12u);
    // The narrow set was the widest with 12. Once it has 2 columns, the table width must come from
    // the other sets again, which gives 9; keeping the old maximum would leave it at 12.
    self->resizeColumnSet(*narrow, 2);
    EXPECT_EQ(document->getColumnSetSummary().tableWidth, 9u);
    // Setting a row's count either way keeps the table width true.
    document->setColumnCountOfRow(4, 20);
    EXPECT_EQ(document->getTableSize().first, 20u);
    // Drops the widest set from 20 to 1, so the width falls back to the 9 of the wide set.
    document->setColumnCountOfRow(4, 1);
    EXPECT_EQ(document->getTableSize().first, 9u);
}

TEST_F(SheetDocumentColumnsTest, ASetThatLeftEveryRowStaysAliveWhileTheSummaryListsIt)
{
    {
        // The local reference ends with this block, so from then on the row's entry and the
        // summary are what can keep the set alive.
        core::ComPtr<ColumnSet> set = setOfRows(3, 3);
        // Builds the summary while row 3 still uses the set, so that the set is listed before it
        // loses its row.
        document->getColumnSetSummary();
    }
    // Row 3 goes back to the default set, which the summary lists: the summary stays valid.
    document->setColumnSetOfRow(3, document->getDefaultColumnSet());
    // The summary holds plain pointers. Reading the count through each of them touches the set
    // that left its row, which must therefore still exist.
    for (ColumnSet* set : document->getColumnSetSummary().sets) EXPECT_GE(set->getColumnCount(), 0);
    // The default set and the set that row 3 gave up: a summary that stays valid may list a set no
    // row uses any more.
    EXPECT_EQ(document->getColumnSetSummary().sets.size(), 2u);
}

TEST_F(SheetDocumentColumnsTest, SettingAColumnFormatRaisesTheCountAndRemovingDoesNotLowerIt)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    set->setColumnCount(4);
    // Makes the summary valid before the change. Without this call the later one would build it
    // afresh and show nothing about whether setting a format keeps it current.
    document->getColumnSetSummary();
    document->setColumnFormat(10, set.get(), formatWith(kPropBackColor, 3));
    // Columns count from 0, so an entry for column 10 needs 11 columns.
    EXPECT_EQ(set->getColumnCount(), 11);
    EXPECT_GE(document->getColumnSetSummary().tableWidth, 11u);

    resetChanges();
    EXPECT_TRUE(document->removeColumnEntry(set.get(), 10));
    EXPECT_EQ(set->getColumnCount(), 11);
    EXPECT_EQ(document->getChangeState(), 1u);
    resetChanges();
    // No entry is left, so the result is false, yet the call still counts as a change to the
    // document.
    EXPECT_FALSE(document->removeColumnEntry(set.get(), 10));
    EXPECT_EQ(document->getChangeState(), 1u);
}

TEST_F(SheetDocumentColumnsTest, ColumnEntriesAreFoundAndAddedInTheRowsSet)
{
    core::ComPtr<ColumnSet> set = setOfRows(2, 2);
    int64_t* entry = nullptr;
    // A plain find adds nothing, so the column has no entry until the next call makes one.
    EXPECT_FALSE(document->findColumnEntryOfRow(2, 5, entry));
    int64_t* added = document->getOrAddColumnEntryOfRow(2, 5);
    // A new entry starts with format index 0, and adding it raises the column count to 6 so that
    // column 5 is covered.
    EXPECT_EQ(*added, 0);
    EXPECT_EQ(set->getColumnCount(), 6);
    *added = document->addFormat(formatWith(kPropBackColor, 9));
    ASSERT_TRUE(document->findColumnEntry(set.get(), 5, entry));
    // Both calls give the address of the entry inside the set, not of a copy. That is why writing
    // a pool index through the pointer is enough to change the column's format.
    EXPECT_EQ(entry, added);
    const CellFormat* format = nullptr;
    ASSERT_TRUE(document->findColumnFormatOfRow(2, 5, format));
    EXPECT_EQ(*format, formatWith(kPropBackColor, 9));
    // Row 3 uses the default set, which has no entry for column 5; the entry belongs to the set of
    // row 2.
    EXPECT_FALSE(document->findColumnFormatOfRow(3, 5, format));
    EXPECT_EQ(document->getOrAddColumnEntry(set.get(), 5), added);
    EXPECT_TRUE(document->removeColumnEntryOfRow(2, 5));
    EXPECT_FALSE(document->findColumnEntry(set.get(), 5, entry));
}

TEST_F(SheetDocumentColumnsTest, ColumnsBeyondTheLastIndexAndCountsBeyond31BitsAreRefused)
{
    // Covering column INT32_MAX would take a count of INT32_MAX + 1, which a signed 32-bit count
    // cannot hold. The last usable column is therefore INT32_MAX - 1.
    EXPECT_THROW(document->getOrAddColumnEntry(defaultSet(), INT32_MAX), core::IllegalArgumentException);
    EXPECT_THROW(document->setColumnFormat(INT32_MAX, defaultSet(), CellFormat()), core::IllegalArgumentException);
    // 0x80000000 is one more than INT32_MAX. The parameter is unsigned but the set keeps a signed
    // count, so the value is refused rather than turned negative.
    EXPECT_THROW(document->setColumnCountOfRow(0, 0x80000000u), core::IllegalArgumentException);
    // The three refusals come before any change: no count was raised on the way.
    EXPECT_EQ(defaultSet()->getColumnCount(), 0);
    document->setColumnCountOfRow(0, 0x7FFFFFFFu);
    EXPECT_EQ(document->getColumnCountOfRow(0), 0x7FFFFFFFu);
}

TEST_F(SheetDocumentColumnsTest, DefaultRowAndColumnFormatsBecomePoolIndexes)
{
    CellFormat out;
    // The format is both returned and written to the out parameter. A new document's default
    // format sets the width to 72, which the tests on total widths build on.
    EXPECT_EQ(document->getDefaultFormat(out), formatWith(kPropWidth, 72));
    EXPECT_EQ(out, formatWith(kPropWidth, 72));
    // The result is the format's index in the document's pool, and getFormat turns it back into
    // the format.
    const int32_t index = document->setDefaultFormat(formatWith(kPropBackColor, 4));
    EXPECT_EQ(*document->getFormat(static_cast<uint64_t>(index)), formatWith(kPropBackColor, 4));
    EXPECT_EQ(document->getDefaultFormatRecord(), formatWith(kPropBackColor, 4));

    // A row that does not exist reads the default format; setting one creates it.
    EXPECT_EQ(document->getRowFormat(9, out), formatWith(kPropBackColor, 4));
    document->setRowFormat(9, formatWith(kPropTextColor, 2));
    EXPECT_EQ(document->getRowFormat(9, out), formatWith(kPropTextColor, 2));
    // Creating row 9 makes the used row count 10, as rows count from 0.
    EXPECT_EQ(document->getUsedRowCount(), 10);

    // A column without an entry reads its set's default format, not the document's.
    core::ComPtr<ColumnSet> set = setOfRows(1, 1);
    // A set stores its default format as a pool index, so the format has to be added to this
    // document's pool first.
    set->setDefaultFormat(static_cast<uint64_t>(document->addFormat(formatWith(kPropPattern, 3))));
    EXPECT_EQ(document->getColumnFormat(4, set.get(), out), formatWith(kPropPattern, 3));
    document->getColumnFormatOfRow(1, 4, out);
    EXPECT_EQ(out, formatWith(kPropPattern, 3));
    document->setColumnFormatOfRow(1, 4, formatWith(kPropTextColor, 8));
    document->getColumnFormatOfRow(1, 4, out);
    EXPECT_EQ(out, formatWith(kPropTextColor, 8));
    EXPECT_EQ(set->getColumnCount(), 5);
    // Setting the format of an existing entry replaces it.
    document->setColumnFormat(4, set.get(), formatWith(kPropTextColor, 9));
    EXPECT_EQ(document->getColumnFormat(4, set.get(), out), formatWith(kPropTextColor, 9));
}

TEST_F(SheetDocumentColumnsTest, SettersMarkTheDocumentChanged)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    // The cases run in this order on one document, and what each changes stays for the next. The
    // text names the setter in the failure message.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"setDefaultFormat", [&] { document->setDefaultFormat(CellFormat()); }},
        {"setRowFormat", [&] { document->setRowFormat(0, CellFormat()); }},
        {"setColumnFormat", [&] { document->setColumnFormat(0, set.get(), CellFormat()); }},
        {"setColumnFormatOfRow", [&] { document->setColumnFormatOfRow(0, 1, CellFormat()); }},
        {"setColumnSetOfRow", [&] { document->setColumnSetOfRow(3, set); }},
        {"setColumnCountOfRow", [&] { document->setColumnCountOfRow(0, 2); }},
        {"assignColumnSetToRows", [&] { document->assignColumnSetToRows(set.get(), rows(4, 4)); }},
        {"removeColumnSetsInArea", [&] { document->removeColumnSetsInArea(rows(9, 9)); }},
        {"setRepeatColumnsColumnSet", [&] { document->setRepeatColumnsColumnSet(set); }},
    };
    for (const auto& c : cases) {
        // Each setter starts from an unchanged document, so the 1 below is its own doing. Some
        // cases alter nothing: column 1 has already raised row 0's count to 2 when the count is
        // set to 2, and row 9 has no set to remove. They count as changes all the same.
        resetChanges();
        c.change();
        EXPECT_EQ(document->getChangeState(), 1u) << c.what;
    }
}

TEST_F(SheetDocumentColumnsTest, ResizingASetChangesTheLayoutButNotTheChangeState)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    resetChanges();
    // Setting up the rows may already have moved this counter, so the test compares with its value
    // here instead of a fixed number.
    const uint32_t layout = document->getLayoutChangeCount();
    self->resizeColumnSet(*set, 5);
    EXPECT_EQ(document->getLayoutChangeCount(), layout + 1);
    // The set already has 5 columns, so the second call must not count as another layout change.
    self->resizeColumnSet(*set, 5);
    EXPECT_EQ(document->getLayoutChangeCount(), layout + 1);
    EXPECT_EQ(document->getChangeState(), 0u);
    EXPECT_THROW(self->resizeColumnSet(*set, -1), core::IllegalArgumentException);
}

TEST_F(SheetDocumentColumnsTest, SetsAreFoundByIdentifier)
{
    core::ComPtr<ColumnSet> set = setOfRows(5, 5);
    EXPECT_EQ(document->findColumnSetById(set->getUuid()), set);
    // The default set carries the null identifier, so looking that up finds it.
    EXPECT_EQ(document->findColumnSetById(core::kUUIDNull).get(), defaultSet());
    const GUID unknown = core::create_UUID();
    // An unknown identifier gives null here, while getColumnSetByIdOrDefault answers with the
    // default set. Callers choose between them by whether they must notice the miss.
    EXPECT_FALSE(document->findColumnSetById(unknown));
    EXPECT_EQ(self->getColumnSetByIdOrDefault(unknown).get(), defaultSet());

    // A copy elsewhere with the same identifier stands for the document's set.
    core::ComPtr<ColumnSet> foreign = ColumnSet::create();
    foreign->setUuid(set->getUuid());
    core::ComPtr<ColumnSet> resolved = foreign;
    // Replaces the caller's pointer in place: the set is looked up by its identifier, not by its
    // address. A null pointer becomes the default set.
    document->resolveColumnSet(resolved);
    EXPECT_EQ(resolved, set);
    core::ComPtr<ColumnSet> none;
    document->resolveColumnSet(none);
    EXPECT_EQ(none.get(), defaultSet());

    AreaRef area = columns(1, 2, foreign.get());
    // Swaps the area's owner for the document's set with the same identifier and leaves its
    // columns alone. An owner whose identifier the document does not know becomes the default set,
    // as the stranger below shows.
    document->bindAreaToDocument(area);
    EXPECT_EQ(ColumnSet::from(area.getOwner().get()), set);
    EXPECT_EQ(area.left(), 1);
    AreaRef stranger = columns(1, 2, ColumnSet::create().get());
    document->bindAreaToDocument(stranger);
    EXPECT_EQ(ColumnSet::from(stranger.getOwner().get()).get(), defaultSet());
}

TEST_F(SheetDocumentColumnsTest, TheWidestSetHasTheLargestTotalWidthAndTiesGoToTheSetWhoseRowsComeFirst)
{
    // b is made after a but holds the earlier row: the choice follows the rows, not the sets' addresses.
    core::ComPtr<ColumnSet> a = setOfRows(3, 3);
    core::ComPtr<ColumnSet> b = setOfRows(1, 1);
    a->setColumnCount(2);
    b->setColumnCount(2);
    // Every set sums 2 x 72 = 144, the default set 0.
    EXPECT_EQ(document->getWidestColumnSet(), b);
    core::ComPtr<ColumnSet> c = setOfRows(0, 0);
    c->setColumnCount(2);
    EXPECT_EQ(document->getWidestColumnSet(), c);
    // Column 1 now has its own width, so b sums 72 + 80 = 152 and beats the 144 of a and c in
    // spite of its later row.
    setColumnWidth(b.get(), 1, 80);
    EXPECT_EQ(document->getWidestColumnSet(), b);

    // With every width 0 the default set is the widest.
    document->setDefaultFormat(formatWith(kPropWidth, 0));
    // The entry would still give b a width of 80. Without it every set sums to 0, and the default
    // set wins although its first row is 2 and c holds row 0.
    document->removeColumnEntry(b.get(), 1);
    EXPECT_EQ(document->getWidestColumnSet().get(), defaultSet());
}

TEST_F(SheetDocumentColumnsTest, TotalWidthsOfHugeSetsAreSummedWithoutWalkingEveryColumn)
{
    core::ComPtr<ColumnSet> huge = setOfRows(0, 0);
    // All columns but one use the default width, so the total is 2147483646 x 72 = 154618822512.
    // That is beyond 32 bits, and a loop over every column would take far too long.
    huge->setColumnCount(INT32_MAX);
    setColumnWidth(huge.get(), 5, 0);
    EXPECT_EQ(document->getWidestColumnSet(), huge);
}

TEST_F(SheetDocumentColumnsTest, CopiesInTheSameDocumentKeepEntriesCountAndIdentifier)
{
    core::ComPtr<ColumnSet> source = setOfRows(0, 0);
    setColumnWidth(source.get(), 3, 40);
    source->setDefaultFormat(5);
    // The null source document stands for the same document, so the pool indexes can be taken over
    // as they are. The copy also keeps the identifier, which leaves two sets that a lookup by
    // identifier cannot tell apart.
    core::ComPtr<ColumnSet> copy = document->createColumnSetCopy(source.get(), nullptr, 0, false);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->columns(), source->columns());
    EXPECT_EQ(copy->getDefaultFormat(), 5u);
    EXPECT_EQ(copy->getColumnCount(), 4);
    EXPECT_EQ(copy->getUuid(), source->getUuid());
}

TEST_F(SheetDocumentColumnsTest, CopiesFromAnotherDocumentWithMaskZeroGetEmptyFormats)
{
    core::ComPtr<ITabraDocument> other = test::newDocument();
    core::ComPtr<ColumnSet> source = ColumnSet::create();
    other->setColumnFormat(2, source.get(), formatWith(kPropBackColor, 7));
    other->setColumnFormat(6, source.get(), formatWith(kPropWidth, 30));
    source->setColumnCount(9);
    core::ComPtr<ColumnSet> destination = ColumnSet::create();
    document->setColumnFormat(1, destination.get(), formatWith(kPropWidth, 10));
    // The copy replaces what the destination had: its entry for column 1 is gone afterwards. The
    // indexes of the source belong to the other document's pool, so the copied entries need
    // indexes of this one.
    document->copyColumnSetFromDocument(destination.get(), source.get(), other.get(), 0, false);
    EXPECT_EQ(entryColumns(*destination), (std::vector<int32_t>{2, 6}));
    // With mask 0 no property is taken over. The entries keep their columns, but each points to a
    // format that sets nothing.
    for (const auto& [column, index] : destination->columns()) EXPECT_EQ(document->getFormat(index)->mask(), 0u) << column;
    EXPECT_EQ(document->getFormat(destination->getDefaultFormat())->mask(), 0u);
    // The count comes from the source's own count of 9, not from its last entry, which would give
    // 7.
    EXPECT_EQ(destination->getColumnCount(), 9);
    EXPECT_EQ(destination->getUuid(), source->getUuid());
}

TEST_F(SheetDocumentColumnsTest, CopyingASetOfAnotherDocumentOntoItselfKeepsItsColumns)
{
    core::ComPtr<ITabraDocument> other = test::newDocument();
    core::ComPtr<ColumnSet> set = ColumnSet::create();
    other->setColumnFormat(2, set.get(), formatWith(kPropBackColor, 7));
    other->setColumnFormat(6, set.get(), formatWith(kPropWidth, 30));
    const GUID id = set->getUuid();
    // Source and destination are the same object, so emptying the destination before the source
    // has been read would lose both entries.
    document->copyColumnSetFromDocument(set.get(), set.get(), other.get(), 0, false);
    EXPECT_EQ(entryColumns(*set), (std::vector<int32_t>{2, 6}));
    EXPECT_EQ(set->getColumnCount(), 7);
    EXPECT_EQ(set->getUuid(), id);
}

TEST_F(SheetDocumentColumnsTest, AssigningToTheWholeDocumentOfNoRowsCoversRowZero)
{
    core::ComPtr<ColumnSet> set = ColumnSet::create();
    // An empty AreaRef stands for the whole document. With no used rows that would cover nothing,
    // so row 0 is taken and the used row count becomes 1.
    document->assignColumnSetToRows(set.get(), AreaRef());
    EXPECT_EQ(document->getColumnSetOfRow(0), set);
    EXPECT_EQ(document->getUsedRowCount(), 1);
}

TEST_F(SheetDocumentColumnsTest, AssignedSetsCoverTheCellsAndDrawingsOfTheirRows)
{
    // The cell in column 7 alone would need 8 columns. The drawing runs from column 2, row 5 to
    // column 9, row 6 and asks for more.
    addCell(4, 7);
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->setAnchor(CellArea{{2, 5, 0, 0}, {9, 6, 0, 0}});
    document->getDrawings().push_back(drawing);
    core::ComPtr<ColumnSet> set = ColumnSet::create();
    document->assignColumnSetToRows(set.get(), rows(3, 5));
    for (int32_t row = 3; row <= 5; ++row) EXPECT_EQ(document->getColumnSetOfRow(row), set) << row;
    EXPECT_EQ(document->getColumnSetOfRow(6).get(), defaultSet());
    // Without a platform environment a drawing ending at offset 0 still reaches into its column.
    EXPECT_EQ(set->getColumnCount(), 10);
    // Assigning up to row 5 raises the used row count to 6, although only three rows got the set.
    EXPECT_EQ(document->getUsedRowCount(), 6);

    // A range whose top is below its bottom changes no row.
    core::ComPtr<ColumnSet> other = ColumnSet::create();
    document->assignColumnSetToRows(other.get(), rows(5, 3));
    EXPECT_EQ(document->getColumnSetOfRow(4), set);

    // Giving the rows back to the default set (null) removes their entries.
    document->assignColumnSetToRows(nullptr, rows(0, 10));
    EXPECT_TRUE(document->getColumnSetMap().empty());
    // Row 4 is back with the default set, which must now cover the cell in column 7 and so needs
    // at least 8 columns.
    EXPECT_GE(defaultSet()->getColumnCount(), 8);
}

TEST_F(SheetDocumentColumnsTest, OnNewerPlatformsADrawingEndingAtOffsetZeroDoesNotReachIntoItsColumn)
{
    // From here on the compatibility version decides whether an end at offset 0 counts its column;
    // the test before this one runs without these services.
    core::register_core_services(process_.process());
    // The setting outlives the test, so its value is kept and put back at the end.
    const int32_t saved = core::settings().compatibilityVersion();
    // The drawing ends at column 9, offset 0. Up to 80312 that column counts and the set gets 10
    // columns; from 80313 on it does not and the set gets 9.
    for (const auto& [version, count] : {std::pair{80312, 10}, std::pair{80313, 9}}) {
        core::settings().setCompatibilityVersion(version);
        core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        drawing->setAnchor(CellArea{{2, 5, 0, 0}, {9, 6, 0, 0}});
        document->getDrawings() = {drawing};
        // A fresh set for each version, so the 10 columns of the first pass cannot hide the 9 of
        // the second.
        core::ComPtr<ColumnSet> set = ColumnSet::create();
        document->assignColumnSetToRows(set.get(), rows(5, 5));
        EXPECT_EQ(set->getColumnCount(), count) << version;
    }
    // A failed EXPECT in the loop does not leave the test, so the setting is restored in that case
    // too.
    core::settings().setCompatibilityVersion(saved);
}

TEST_F(SheetDocumentColumnsTest, AssigningMoreRowsThanOneEditMayTakeIsRefused)
{
    core::ComPtr<ColumnSet> set = ColumnSet::create();
    resetChanges();
    EXPECT_THROW(document->assignColumnSetToRows(set.get(), rows(0, INT32_MAX - 1)), core::IllegalArgumentException);
    // The limit is checked before the first row is touched: no entry was made and the document
    // does not count as changed.
    EXPECT_TRUE(document->getColumnSetMap().empty());
    EXPECT_EQ(document->getChangeState(), 0u);
    // Setting widths of so many rows is refused before the rows' new set is made.
    EXPECT_THROW(document->setAreaColumnWidth(rows(0, INT32_MAX - 1), false, 40), core::IllegalArgumentException);
    EXPECT_TRUE(document->getColumnSetMap().empty());
    EXPECT_EQ(document->getChangeState(), 0u);
    // A span that ends at the last row number is given the set; the used row count stops at the
    // largest count.
    document->assignColumnSetToRows(set.get(), rows(INT32_MAX - 1, INT32_MAX));
    EXPECT_EQ(document->getColumnSetOfRow(INT32_MAX), set);
    // Row INT32_MAX would call for a count of INT32_MAX + 1, so the count stays at INT32_MAX while
    // the row has its set nevertheless.
    EXPECT_EQ(document->getUsedRowCount(), INT32_MAX);
}

TEST_F(SheetDocumentColumnsTest, RemovingSetsFromRowsLetsTheDefaultSetCoverTheirCells)
{
    core::ComPtr<ColumnSet> set = setOfRows(2, 4);
    addCell(3, 12);
    ASSERT_EQ(document->getColumnSetOfRow(3), set);
    // The cell in column 12 lies in a row of the other set, so the default set does not have to
    // cover it yet.
    EXPECT_LT(defaultSet()->getColumnCount(), 13);
    // The bounds are given bottom first and the rows still lose their set. Assigning differs here:
    // it changes no row when the top is below the bottom.
    document->removeColumnSetsInArea(rows(4, 2));
    EXPECT_GE(defaultSet()->getColumnCount(), 13);
    EXPECT_EQ(document->getColumnSetOfRow(3).get(), defaultSet());
    EXPECT_TRUE(document->getColumnSetMap().empty());

    // The whole document: every row goes back, the default set as wide as the widest.
    core::ComPtr<ColumnSet> wide = setOfRows(0, 0);
    wide->setColumnCount(30);
    document->removeColumnSetsInArea(AreaRef());
    EXPECT_TRUE(document->getColumnSetMap().empty());
    EXPECT_EQ(defaultSet()->getColumnCount(), 30);
    // Its only row went back to the default set, so the set is now marked.
    EXPECT_TRUE(wide->getMark());
}

TEST_F(SheetDocumentColumnsTest, ASetNoRowUsesAnyMoreTakesItsColumnGroupsAlongAndUndoGivesThemBack)
{
    const core::ComPtr<ColumnSet> kept = setOfRows(0, 1);
    const core::ComPtr<ColumnSet> left = setOfRows(2, 4);
    document->setUsedRowCount(5);
    document->groupArea(columns(1, 2, defaultSet()), true, 0);
    document->groupArea(columns(2, 5, left.get()), true, 0);
    document->groupArea(columns(3, 4, left.get()), true, 0);
    document->groupArea(columns(0, 1, kept.get()), true, 0);
    using Groups = std::vector<std::tuple<ColumnSet*, int32_t, int32_t>>;
    // Sorting makes the lists comparable whatever order the nodes are kept in. The order by set
    // follows the addresses, which is arbitrary but the same for every list in this test.
    const auto groups = [&] {
        Groups out;
        for (const RefPtr<GroupNode>& node : document->getColumnGroups().nodes())
            out.emplace_back(node->columnSet.get(), node->begin, node->end);
        std::sort(out.begin(), out.end());
        return out;
    };
    const Groups before = groups();
    ASSERT_EQ(before.size(), 4u);
    const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    // As the callers that record the assignment do: the column sets first.
    step->recordObjectChange(kChangeColumnSets, nullptr);
    // Row 0 leaves kept, which row 1 still uses; no row uses left any more.
    document->assignColumnSetToRows(nullptr, rows(0, 0));
    // These were the last rows of the set, so both of its groups, 2 to 5 and 3 to 4, go with it.
    document->assignColumnSetToRows(nullptr, rows(2, 4));
    step->endRecording();
    Groups expected{{defaultSet(), 1, 2}, {kept.get(), 0, 1}};
    // Which of the two sets has the lower address is not known beforehand, so the expected list
    // needs the same sorting.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(groups(), expected);
    document->undo(nullptr);
    // The lists hold set addresses, so this also shows that undo brings back the same set objects
    // and not copies of them.
    EXPECT_EQ(groups(), before);
    EXPECT_EQ(document->getColumnSetOfRow(3), left);
}

TEST_F(SheetDocumentColumnsTest, TrimmingShrinksASetToWhatItCovers)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 1);
    document->setColumnFormat(1, set.get(), formatWith(kPropBackColor, 3));
    setColumnWidth(set.get(), 6, 50);
    setColumnWidth(set.get(), 9, 60);
    addCell(1, 2);
    ASSERT_EQ(set->getColumnCount(), 10);
    self->trimColumnSet(*set);
    // The entries of columns 6 and 9 only set a width and do not hold the count up. The background
    // in column 1 needs 2 columns and the cell in column 2 needs 3, so 3 remain.
    EXPECT_EQ(set->getColumnCount(), 3);

    // Drawings that start or end in the set's rows count; an end at offset 0 does not reach in.
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->setAnchor(CellArea{{4, 0, 0, 0}, {7, 1, 0, 0}});
    document->getDrawings().push_back(drawing);
    self->trimColumnSet(*set);
    // The drawing ends at column 7, offset 0, so columns 0 to 6 are enough. Assigning a set
    // without the platform services would count column 7 as well.
    EXPECT_EQ(set->getColumnCount(), 7);

    // Named column areas of the set count.
    NamedAreaRef named(columns(11, 14, set.get()));
    document->getNamedAreas().set(u"Block", named, NamePolicy::Replace, nullptr);
    self->trimColumnSet(*set);
    // The named area ends at column 14, which takes 15 columns, so trimming can also raise the
    // count.
    EXPECT_EQ(set->getColumnCount(), 15);
}

TEST_F(SheetDocumentColumnsTest, ThingsAtTheLastColumnNumberGiveTheLargestCount)
{
    // Drawings and entries read from files may name the last column number; the count that
    // covers them stops at the largest a set can hold.
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    // The end offset of 5 makes the drawing reach into column INT32_MAX, where adding 1 for the
    // count would overflow.
    drawing->setAnchor(CellArea{{1, 2, 0, 0}, {INT32_MAX, 2, 5, 0}});
    document->getDrawings().push_back(drawing);
    core::ComPtr<ColumnSet> set = ColumnSet::create();
    document->assignColumnSetToRows(set.get(), rows(2, 2));
    EXPECT_EQ(set->getColumnCount(), INT32_MAX);
    self->trimColumnSet(*set);
    EXPECT_EQ(set->getColumnCount(), INT32_MAX);

    // Removes the drawing so that only the entry inserted next can hold the count up.
    document->getDrawings().clear();
    // Inserts straight into the set, since the document's own calls refuse this column number.
    set->insert(INT32_MAX, static_cast<uint64_t>(document->addFormat(formatWith(kPropBackColor, 3))));
    self->trimColumnSet(*set);
    EXPECT_EQ(set->getColumnCount(), INT32_MAX);
}

TEST_F(SheetDocumentColumnsTest, TableDimensionsListTheSetsAndRows)
{
    core::ComPtr<ColumnSet> set = setOfRows(3, 3);
    set->setColumnCount(6);
    defaultSet()->setColumnCount(2);
    TableDimensions dimensions;
    document->getTableDimensions(dimensions);
    // Row 3 has its own set, but that alone has not raised the used row count.
    EXPECT_EQ(dimensions.rows, 0);
    ASSERT_EQ(dimensions.sets.size(), 2u);

    // The set goes from 6 to 7 and the default set from 2 to 3.
    for (TableDimensions::ColumnSetWidth& width : dimensions.sets) width.columnCount += 1;
    dimensions.rows = 12;
    dimensions.sets.push_back({core::create_UUID(), 7});
    document->setTableDimensions(dimensions);
    EXPECT_EQ(set->getColumnCount(), 7);
    // An identifier the document does not know names the default set.
    EXPECT_EQ(defaultSet()->getColumnCount(), 7);
    EXPECT_EQ(document->getUsedRowCount(), 12);

    dimensions.sets.front().columnCount = -1;
    EXPECT_THROW(document->setTableDimensions(dimensions), core::IllegalArgumentException);
    EXPECT_EQ(set->getColumnCount(), 7);
}

TEST_F(SheetDocumentColumnsTest, RepeatedColumnsCountInTheDefaultSetUntilGivenOne)
{
    // With no set given for the repeated columns, the getter answers with the default set rather
    // than null.
    EXPECT_EQ(document->getRepeatColumnsColumnSet().get(), defaultSet());
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    document->setRepeatColumnsColumnSet(set);
    EXPECT_EQ(document->getRepeatColumnsColumnSet(), set);
}

}  // namespace
}  // namespace tabra
