// Row heights, column widths, hidden rows and columns, width weight factors and automatic widths
// of single rows and columns and of areas, and their setters.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "core/CoreServices.h"
#include "core/Exception.h"
#include "core/GraphicsServices.h"
#include "model/ColumnSetTestDocument.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/measure/UnitScale.h"
#include "model/measure/ZoomScale.h"

namespace tabra {
namespace {

using test::formatWith;

class SheetDocumentSizesTest : public test::ColumnSetFixture {
protected:
    // The raw pointer holds no reference and stays good only as long as the document keeps the
    // set. It must be fetched again once a test has replaced the document.
    ColumnSet* defaultSet() { return document->getDefaultColumnSet().get(); }
    // The format is built from nothing, so properties that are not listed are absent and the
    // column reads them from the defaults.
    void setColumnFormat(ColumnSet* set, int32_t column, std::initializer_list<std::pair<int, uint32_t>> properties)
    {
        CellFormat format;
        for (const auto& [property, value] : properties) format.setProperty(property, value);
        document->setColumnFormat(column, set, format);
    }
    void hideRow(int32_t row) { document->setRowFormat(row, formatWith(kPropHidden, 1)); }
    // The row's own height, or -1 when its format has none.
    int64_t ownHeight(int32_t row)
    {
        int64_t* index = nullptr;
        // The index is read only when findRow succeeds. A row without a record also gives -1, so
        // an automatic height of size 1 could not be told apart here.
        return document->findRow(row, index) ? propertyOf(static_cast<uint64_t>(*index), kPropHeight) : -1;
    }
    // Holds the returned value and both output flags of an area getter, so that one comparison
    // checks the whole answer.
    struct Common {
        int32_t value;
        bool isDefault;
        bool mixed;
        friend bool operator==(const Common&, const Common&) = default;
    };
    Common rowHeightOf(const AreaRef& area)
    {
        Common c{};
        c.value = document->getAreaRowHeight(area, c.isDefault, c.mixed);
        return c;
    }
    Common columnWidthOf(const AreaRef& area)
    {
        Common c{};
        c.value = document->getAreaColumnWidth(area, c.isDefault, c.mixed);
        return c;
    }
};

TEST_F(SheetDocumentSizesTest, NewDocumentHasTheDefaultSizes)
{
    EXPECT_EQ(document->getRowHeight(0), 0);
    // The getters take any column index, even INT32_MAX, which lies beyond the columns that the
    // setters accept.
    for (int32_t column : {0, 1, 100, INT32_MAX}) {
        EXPECT_EQ(document->getColumnWidth(column, defaultSet()), 72) << column;
        EXPECT_EQ(document->getColumnWidthWeightFactor(column, defaultSet()), 1u) << column;
    }
    EXPECT_FALSE(document->isRowHidden(0));
    EXPECT_FALSE(document->isColumnHidden(0, defaultSet()));
    EXPECT_FALSE(document->isColumnAutoWidth(0, defaultSet()));
}

TEST_F(SheetDocumentSizesTest, WidthsAndFactorsComeFromTheFirstLevelThatHasThem)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    set->setDefaultFormat(static_cast<uint64_t>(document->addFormat(formatWith(kPropWidth, 50))));
    setColumnFormat(set.get(), 1, {{kPropWidth, 30}, {kPropWidthWeightFactor, 4}});
    // This entry exists but has no width, which separates a missing property from a missing entry.
    setColumnFormat(set.get(), 2, {{kPropBackColor, 1}});
    EXPECT_EQ(document->getColumnWidth(1, set.get()), 30);
    EXPECT_EQ(document->getColumnWidthWeightFactor(1, set.get()), 4u);
    // An entry without a width, and a column without an entry, take the set's default.
    EXPECT_EQ(document->getColumnWidth(2, set.get()), 50);
    EXPECT_EQ(document->getColumnWidthOfRow(0, 3), 50);
    // Without the set's default: the document's, then the built-in 72.
    set->setDefaultFormat(0);
    // The levels are searched for each property on its own: this default format has a factor but
    // no width, so the factor reads 2 while the width still falls through to 72.
    document->setDefaultFormat(formatWith(kPropWidthWeightFactor, 2));
    EXPECT_EQ(document->getColumnWidth(3, set.get()), 72);
    EXPECT_EQ(document->getColumnWidthWeightFactorOfRow(0, 3), 2u);
    document->setDefaultFormat(formatWith(kPropWidth, 64));
    EXPECT_EQ(document->getColumnWidth(3, set.get()), 64);
}

TEST_F(SheetDocumentSizesTest, OnlyAColumnsOwnFormatHidesIt)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    setColumnFormat(set.get(), 1, {{kPropWidth, 30}, {kPropWidthWeightFactor, 4}, {kPropHidden, 1}});
    // Hiding wins over the stored values: the format holds width 30 and factor 4, yet both read 0.
    EXPECT_EQ(document->getColumnWidth(1, set.get()), 0);
    EXPECT_EQ(document->getColumnWidthWeightFactor(1, set.get()), 0u);
    EXPECT_TRUE(document->isColumnHidden(1, set.get()));
    // Here the set's default format is hidden. Column 2 has no entry of its own and still reads
    // 72, so this property is not inherited the way widths are.
    set->setDefaultFormat(static_cast<uint64_t>(document->addFormat(formatWith(kPropHidden, 1))));
    EXPECT_EQ(document->getColumnWidth(2, set.get()), 72);
    EXPECT_FALSE(document->isColumnHidden(2, set.get()));
    setColumnFormat(set.get(), 3, {{kPropAutoWidthCalculation, 1}});
    EXPECT_TRUE(document->isColumnAutoWidth(3, set.get()));
}

TEST_F(SheetDocumentSizesTest, DefaultWidthIs63DeviceUnitsAt96DpiInBothWidthModes)
{
    ZoomScale z;
    z.horizontalResolution = 96;
    z.verticalResolution = 96;
    z.charWidth = 7;
    z.fixedCharWidth = 21;
    const int32_t width = document->getColumnWidth(0, defaultSet());
    // The stored width of 72 has to come out as 63 device units whichever width mode is chosen.
    for (bool deviceIndependent : {false, true}) {
        z.deviceIndependent = deviceIndependent;
        EXPECT_EQ(UnitScale::toDevice(z, width), 63) << deviceIndependent;
    }
    // A hidden column is 0 wide in device units too.
    setColumnFormat(defaultSet(), 4, {{kPropHidden, 1}});
    EXPECT_EQ(UnitScale::toDevice(z, document->getColumnWidth(4, defaultSet())), 0);
}

TEST_F(SheetDocumentSizesTest, RowHeightsKeepTheirSignForAutomaticHeights)
{
    // A positive height is fixed and a negative one automatic, with the size as its magnitude: -60
    // is an automatic height of 60. The getter hands the sign on to its callers.
    setRowHeight(1, 80);
    setRowHeight(2, -60);
    EXPECT_EQ(document->getRowHeight(1), 80);
    EXPECT_EQ(document->getRowHeight(2), -60);
    EXPECT_EQ(document->getRowHeight(3), 0);
    document->setDefaultFormat(formatWith(kPropHeight, 50));
    EXPECT_EQ(document->getRowHeight(3), 50);
    // A row of its own without a height reads the default height too.
    document->setRowFormat(4, formatWith(kPropBackColor, 2));
    EXPECT_EQ(document->getRowHeight(4), 50);
}

TEST_F(SheetDocumentSizesTest, VisibleRowIndexSkipsTheHiddenRowsAbove)
{
    hideRow(3);
    hideRow(10);
    // A hidden row counts itself as well: row 10 loses rows 3 and 10 and gives 8, while row 5
    // loses only row 3 and gives 4. Row 2 has no hidden row before it.
    EXPECT_EQ(document->getVisibleRowIndex(10), 8);
    EXPECT_EQ(document->getVisibleRowIndex(5), 4);
    EXPECT_EQ(document->getVisibleRowIndex(2), 2);
    EXPECT_TRUE(document->isRowHidden(3));
    EXPECT_FALSE(document->isRowHidden(4));
}

TEST_F(SheetDocumentSizesTest, CommonHeightOfAnArea)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int32_t, int32_t>> heights;
        int32_t first;
        int32_t last;
        Common expected;
    };
    // Rows before the first height are passed over. After it, a row with no height or another size
    // makes the area mixed with value 0, so heights at rows 5 and 1000000 are mixed because of the
    // gap. The same size once fixed and once automatic, 80 and -80, counts as default and not as
    // mixed. Areas may be given backwards, as 3 to 2 shows.
    const Case cases[] = {
        {"no heights", {}, 0, 4, {0, true, false}},
        {"a row without height after one with a height", {{1, 80}}, 0, 2, {0, false, true}},
        {"rows without height before the first height", {{1, 80}}, 0, 1, {80, false, false}},
        {"a fixed and an automatic height of one size", {{0, 80}, {1, -80}}, 0, 1, {0, true, false}},
        {"two sizes", {{0, 80}, {1, 60}}, 0, 1, {0, false, true}},
        {"automatic heights", {{2, -60}, {3, -60}}, 3, 2, {-60, false, false}},
        {"a height of 0 is no height", {{2, 0}}, 2, 2, {0, true, false}},
        {"whole rows far apart", {{5, 40}, {1000000, 40}}, 5, 1000000, {0, false, true}},
    };
    for (const Case& c : cases) {
        // A new document for each case keeps the heights of earlier cases out of later ones.
        document = test::newDocument();
        for (const auto& [row, height] : c.heights) setRowHeight(row, height);
        EXPECT_EQ(rowHeightOf(rows(c.first, c.last)), c.expected) << c.what;
    }
}

TEST_F(SheetDocumentSizesTest, CommonHeightOfColumnsCountsTheRowsOfTheirSet)
{
    // Rows 2 and 3 use this set; rows 1 and 5 stay with the default set although they get heights
    // too.
    core::ComPtr<ColumnSet> set = setOfRows(2, 3);
    setRowHeight(1, 90);
    setRowHeight(2, 40);
    setRowHeight(3, 40);
    setRowHeight(5, 70);
    // Only rows 2 and 3 count, both 40. The rectangle below spans rows 0 to 9 but belongs to the
    // same set, so heights 90 and 70 do not disturb the answer.
    EXPECT_EQ(rowHeightOf(columns(0, 1, set.get())), (Common{40, false, false}));
    EXPECT_EQ(rowHeightOf(AreaRef::makeRect(0, 0, 9, 1, AreaOwner(set.get()))), (Common{40, false, false}));
    // The default set's rows 0 to 5 without 2 and 3: row 4 has no height after row 1's.
    EXPECT_EQ(rowHeightOf(columns(0, 1, defaultSet())), (Common{0, false, true}));
    // An empty range reads the default height.
    document->setUsedRowCount(0);
    document->setDefaultFormat(formatWith(kPropHeight, 33));
    // With no used rows there is nothing to walk, and the default height of 33 is returned and
    // marked as default.
    EXPECT_EQ(rowHeightOf(AreaRef()), (Common{33, true, false}));
}

TEST_F(SheetDocumentSizesTest, CommonWidthOfAnArea)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 1);
    set->setColumnCount(6);
    setColumnFormat(set.get(), 2, {{kPropWidth, 40}});
    setColumnFormat(set.get(), 3, {{kPropWidth, 40}});
    setColumnFormat(set.get(), 5, {{kPropWidth, 20}});
    EXPECT_EQ(columnWidthOf(columns(2, 3, set.get())), (Common{40, false, false}));
    // Columns 0 and 1 have no width and come before the first one that has, so they are passed
    // over and 40 remains common.
    EXPECT_EQ(columnWidthOf(columns(0, 3, set.get())), (Common{40, false, false}));
    // Column 4 has no width but follows one that has, which makes the range mixed, as it does for
    // rows.
    EXPECT_EQ(columnWidthOf(columns(2, 4, set.get())), (Common{0, false, true}));
    EXPECT_EQ(columnWidthOf(columns(3, 5, set.get())), (Common{0, false, true}));
    // The range is cut at the set's count.
    EXPECT_EQ(columnWidthOf(columns(5, 50, set.get())), (Common{20, false, false}));
    // No column with a width of its own: the document's default width.
    EXPECT_EQ(columnWidthOf(columns(0, 1, set.get())), (Common{72, true, false}));
    // Rows: every set of the rows over its own columns.
    EXPECT_EQ(columnWidthOf(rows(0, 0)), (Common{0, false, true}));
    // Rows 5 to 7 use the default set, in which no column has a width of its own, so the answer is
    // the default width.
    EXPECT_EQ(columnWidthOf(rows(5, 7)), (Common{72, true, false}));
}

TEST_F(SheetDocumentSizesTest, CommonWeightFactorOverTheWholeDocument)
{
    core::ComPtr<ColumnSet> a = setOfRows(0, 0);
    core::ComPtr<ColumnSet> b = setOfRows(1, 1);
    for (ColumnSet* set : {a.get(), b.get()}) {
        set->setColumnCount(3);
        for (int32_t column = 0; column < 3; ++column) setColumnFormat(set, column, {{kPropWidthWeightFactor, 3}});
    }
    // The default set takes part in the whole document too. With no columns it adds nothing;
    // otherwise its columns would read factor 1 and break the common 3.
    defaultSet()->setColumnCount(0);
    // The flag starts as true, so that false afterwards shows the getter wrote it.
    bool mixed = true;
    EXPECT_EQ(document->getAreaWidthWeightFactor(AreaRef(), mixed), 3u);
    EXPECT_FALSE(mixed);
    core::ComPtr<ColumnSet> c = setOfRows(2, 2);
    // The two columns of this set have no factor and read 1 against the 3 of the others: the
    // result is mixed and the value 0.
    c->setColumnCount(2);
    EXPECT_EQ(document->getAreaWidthWeightFactor(AreaRef(), mixed), 0u);
    EXPECT_TRUE(mixed);
    // Columns of one set are not cut at its count: the columns beyond take the fallback.
    EXPECT_EQ(document->getAreaWidthWeightFactor(columns(0, 2, a.get()), mixed), 3u);
    // Column 3 lies beyond the count of 3 but is still visited and reads 1, while column 2 reads
    // 3. Width ranges are cut at the count; factor ranges are not.
    EXPECT_EQ(document->getAreaWidthWeightFactor(columns(2, 3, a.get()), mixed), 0u);
    EXPECT_TRUE(mixed);
}

TEST_F(SheetDocumentSizesTest, HorizontalStretchNeedsEveryColumnAutomatic)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    set->setColumnCount(2);
    EXPECT_FALSE(document->getAreaHorizontalStretch(columns(0, 1, set.get())));
    EXPECT_TRUE(document->setAreaHorizontalStretch(columns(0, 1, set.get()), true));
    EXPECT_TRUE(document->getAreaHorizontalStretch(columns(0, 1, set.get())));
    EXPECT_TRUE(document->getAreaHorizontalStretch(rows(0, 0)));
    // Column 2 was not made automatic, and one such column is enough for the answer to be false.
    EXPECT_FALSE(document->getAreaHorizontalStretch(columns(0, 2, set.get())));
    // A set without columns visits none.
    EXPECT_FALSE(document->getAreaHorizontalStretch(rows(5, 5)));
    // Switching off column 1 must leave column 0 automatic.
    EXPECT_TRUE(document->setAreaHorizontalStretch(columns(1, 1, set.get()), false));
    EXPECT_FALSE(document->isColumnAutoWidth(1, set.get()));
    EXPECT_TRUE(document->isColumnAutoWidth(0, set.get()));
}

TEST_F(SheetDocumentSizesTest, AreaGettersOfHugeRangesWalkRecordsNotIndexes)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    // The set claims INT32_MAX columns but has a single entry, so a getter that stepped through
    // the indexes would need about two billion steps. Walking the entries keeps this test short.
    set->setColumnCount(INT32_MAX);
    setColumnFormat(set.get(), INT32_MAX - 2, {{kPropWidth, 10}});
    document->setUsedRowCount(INT32_MAX);
    setRowHeight(INT32_MAX - 2, 40);
    bool mixed = false;
    // The only width is at column INT32_MAX - 2, and the last column, INT32_MAX - 1, follows it
    // without one, so the result is mixed. The next range ends at the column with the width and
    // therefore gives 10.
    EXPECT_EQ(columnWidthOf(AreaRef()), (Common{0, false, true}));
    EXPECT_EQ(columnWidthOf(columns(100, INT32_MAX - 2, set.get())), (Common{10, false, false}));
    // The same pair for rows: ending at the row with a height gives 40, and one row further makes
    // it mixed.
    EXPECT_EQ(rowHeightOf(rows(1, INT32_MAX - 2)), (Common{40, false, false}));
    EXPECT_EQ(rowHeightOf(rows(1, INT32_MAX - 1)), (Common{0, false, true}));
    EXPECT_EQ(document->getAreaWidthWeightFactor(columns(0, INT32_MAX - 1, set.get()), mixed), 1u);
    EXPECT_FALSE(document->getAreaHorizontalStretch(AreaRef()));
}

TEST_F(SheetDocumentSizesTest, SettingHeightsOfRows)
{
    setRowHeight(2, 60);
    // The rows are given backwards and both are reached. An automatic height of 0 is stored as 0,
    // also in row 3, which had no height before.
    document->setAreaRowHeight(rows(3, 2), true, 0, false);
    EXPECT_EQ(ownHeight(2), 0);
    EXPECT_EQ(ownHeight(3), 0);
    document->setAreaRowHeight(rows(2, 3), false, 90, false);
    EXPECT_EQ(ownHeight(2), 90);
    // A given automatic size is stored with a minus sign, so 45 becomes -45.
    document->setAreaRowHeight(rows(2, 2), true, 45, false);
    EXPECT_EQ(ownHeight(2), -45);
    // keepHeights keeps the magnitude and takes the sign.
    setRowHeight(4, 60);
    // With keepHeights the passed size of 0 is not used: row 4 turns from 60 to -60, and row 5,
    // which had no height, gets 0. The last call below turns row 4 back to 60.
    document->setAreaRowHeight(rows(4, 5), true, 0, true);
    EXPECT_EQ(ownHeight(4), -60);
    EXPECT_EQ(ownHeight(5), 0);
    document->setAreaRowHeight(rows(4, 4), false, 0, true);
    EXPECT_EQ(ownHeight(4), 60);
}

TEST_F(SheetDocumentSizesTest, SettingHeightsOfAnotherSetsColumnsReachesItsRows)
{
    core::ComPtr<ColumnSet> set = setOfRows(1, 2);
    setRowHeight(1, 30);
    setRowHeight(0, 30);
    document->setUsedRowCount(10);
    // The area names only a column, but a height belongs to rows, so it goes to the rows that use
    // the set: 1 and 2. Row 2 had no height and gets one; row 0 uses the default set and keeps 30.
    document->setAreaRowHeight(columns(0, 0, set.get()), false, 70, false);
    EXPECT_EQ(ownHeight(1), 70);
    EXPECT_EQ(ownHeight(2), 70);
    EXPECT_EQ(ownHeight(0), 30);
    // An automatic height of 0 only reaches rows that exist.
    core::ComPtr<ColumnSet> other = setOfRows(5, 6);
    setRowHeight(5, 20);
    document->setAreaRowHeight(columns(0, 0, other.get()), true, 0, false);
    EXPECT_EQ(ownHeight(5), 0);
    int64_t* index = nullptr;
    // Row 6 uses the set too but has no record, and none is created for it. The call for rows 3 to
    // 2 in SettingHeightsOfRows did give such a row a height of 0.
    EXPECT_FALSE(document->findRow(6, index));
}

TEST_F(SheetDocumentSizesTest, SettingTheHeightOfTheWholeDocumentGoesToTheDefaultFormat)
{
    setRowHeight(1, 30);
    setRowHeight(2, -50);
    // The size moves to the default format and the rows lose their own heights, or rows 1 and 2
    // would go on hiding the new 80.
    document->setAreaRowHeight(AreaRef(), false, 80, false);
    EXPECT_EQ(document->getRowHeight(7), 80);
    EXPECT_EQ(ownHeight(1), -1);
    EXPECT_EQ(ownHeight(2), -1);
    setRowHeight(2, -50);
    // Keeping heights leaves the default at 80 despite the size of 0 passed in, and row 2 only
    // changes its sign from -50 to 50.
    document->setAreaRowHeight(columns(0, 3, defaultSet()), false, 0, true);
    EXPECT_EQ(document->getRowHeight(7), 80);
    EXPECT_EQ(ownHeight(2), 50);
    // An automatic height of 0 takes the height out of the default format.
    document->setAreaRowHeight(AreaRef(), true, 0, false);
    // The record is examined itself, since getRowHeight returns 0 both for a stored 0 and for no
    // height at all.
    EXPECT_FALSE(document->getDefaultFormatRecord().hasProperty(kPropHeight));
}

TEST_F(SheetDocumentSizesTest, SizesThatTheFormatCannotHoldAreRefused)
{
    // Clearing the change state first lets the check after the four refusals show that none of
    // them left a trace.
    resetChanges();
    EXPECT_THROW(document->setAreaRowHeight(rows(0, 0), false, 40000, false), core::IllegalArgumentException);
    EXPECT_THROW(document->setAreaColumnWidth(columns(0, 0, defaultSet()), false, 70000), core::IllegalArgumentException);
    // 0x8000 is 32768, one more than the largest fixed size; 32767 is accepted further down.
    EXPECT_THROW(document->setAreaColumnWidth(columns(0, 0, defaultSet()), false, 0x8000), core::IllegalArgumentException);
    // The width of 10 is fine here. The number of columns is the reason for the refusal, as each
    // would need an entry of its own.
    EXPECT_THROW(document->setAreaColumnWidth(columns(0, INT32_MAX - 1, defaultSet()), false, 10),
                 core::IllegalArgumentException);
    EXPECT_EQ(document->getChangeState(), 0u);
    EXPECT_EQ(document->getRowHeight(0), 0);
    EXPECT_EQ(document->getColumnWidth(0, defaultSet()), 72);
    document->setAreaRowHeight(rows(0, 0), true, 32767, false);
    EXPECT_EQ(document->getRowHeight(0), -32767);
    document->setAreaColumnWidth(columns(0, 0, defaultSet()), false, 32767);
    EXPECT_EQ(document->getColumnWidth(0, defaultSet()), 32767);
    // The largest automatic magnitude (32768) made fixed with keepHeights becomes the largest
    // fixed height instead of failing half-way.
    setRowHeight(1, -32768);
    setRowHeight(2, 100);
    document->setAreaRowHeight(rows(1, 2), false, 0, true);
    EXPECT_EQ(document->getRowHeight(1), 32767);
    // Row 2 comes after the row whose height had to be limited, so its 100 shows that the edit ran
    // through to the end.
    EXPECT_EQ(document->getRowHeight(2), 100);
}

TEST_F(SheetDocumentSizesTest, LinesBeyondTheLastRowOrColumnAreRefusedBeforeAnythingChanges)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    // INT32_MAX - 1 is the last usable line. A line INT32_MAX would need a count one higher, which
    // int32_t cannot hold.
    const AreaRef lastRows = rows(INT32_MAX - 1, INT32_MAX);
    const AreaRef lastColumns = columns(INT32_MAX - 1, INT32_MAX, set.get());
    const AreaRef negativeColumns = columns(-2, 1, set.get());
    // Each edit is wrapped in a function, so that one loop checks the same state after each
    // refusal: no changes recorded, no rows or column entries created, no counts raised.
    const struct {
        const char* what;
        std::function<void()> edit;
    } cases[] = {
        {"heights of the last rows", [&] { document->setAreaRowHeight(lastRows, false, 40, false); }},
        {"widths of the last columns", [&] { document->setAreaColumnWidth(lastColumns, false, 40); }},
        {"widths of negative columns", [&] { document->setAreaColumnWidth(negativeColumns, false, 40); }},
        {"factors of the last columns", [&] { document->setAreaWidthWeightFactor(lastColumns, 3); }},
        {"stretch of the last columns", [&] { document->setAreaHorizontalStretch(lastColumns, true); }},
    };
    for (const auto& c : cases) {
        resetChanges();
        EXPECT_THROW(c.edit(), core::IllegalArgumentException) << c.what;
        EXPECT_EQ(document->getChangeState(), 0u) << c.what;
        EXPECT_EQ(document->getRowMap().size(), 0u) << c.what;
        // The one entry comes from setOfRows above; a refused edit must not add another.
        EXPECT_EQ(document->getColumnSetMap().size(), 1u) << c.what;
        EXPECT_EQ(set->size(), 0u) << c.what;
        EXPECT_EQ(set->getColumnCount(), 0) << c.what;
        EXPECT_EQ(document->getUsedRowCount(), 0) << c.what;
    }
}

TEST_F(SheetDocumentSizesTest, SettingWidthsOfColumns)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    // The columns are given backwards, 3 to 1. The set's count becomes 4, one more than the
    // highest column reached.
    EXPECT_TRUE(document->setAreaColumnWidth(columns(3, 1, set.get()), false, 24));
    for (int32_t column = 1; column <= 3; ++column) EXPECT_EQ(document->getColumnWidth(column, set.get()), 24) << column;
    EXPECT_EQ(set->getColumnCount(), 4);
    // An automatic width of 0 takes the width away in columns 2 to 7, so column 2 reads the
    // built-in 72 again and column 1 keeps 24.
    EXPECT_TRUE(document->setAreaColumnWidth(AreaRef::makeRect(0, 2, 5, 7, AreaOwner(set.get())), true, 0));
    EXPECT_EQ(document->getColumnWidth(2, set.get()), 72);
    EXPECT_EQ(document->getColumnWidth(1, set.get()), 24);
    // Columns 1 to 3 still have entries, while 4 to 7, which had no width to lose, were given
    // none.
    EXPECT_EQ(set->size(), 3u);
}

TEST_F(SheetDocumentSizesTest, SettingWidthsOfRowsGivesThemOneNewSet)
{
    core::ComPtr<ColumnSet> old = setOfRows(4, 6);
    setColumnFormat(old.get(), 1, {{kPropWidth, 30}, {kPropBackColor, 2}});
    // The cell in column 8 decides the column count of the new set, which is checked as 9 at the
    // end.
    addCell(5, 8);
    EXPECT_TRUE(document->setAreaColumnWidth(rows(4, 6), false, 55));
    core::ComPtr<ColumnSet> set = document->getColumnSetOfRow(4);
    // The rows get a new set with its own identifier, and all three rows share it. The old set is
    // not changed in place, since other rows could be using it.
    EXPECT_NE(set, old);
    EXPECT_NE(set->getUuid(), old->getUuid());
    for (int32_t row = 5; row <= 6; ++row) EXPECT_EQ(document->getColumnSetOfRow(row), set) << row;
    // No column keeps a width of its own; the new width is the set's default.
    EXPECT_EQ(document->getColumnWidth(1, set.get()), 55);
    // Only the width is removed from the copied entry; its other properties, such as the back
    // color, are carried over.
    EXPECT_EQ(propertyOf(set->find(1)->second, kPropBackColor), 2);
    EXPECT_EQ(document->getColumnWidth(20, set.get()), 55);
    EXPECT_EQ(set->getColumnCount(), 9);
}

TEST_F(SheetDocumentSizesTest, RowsThatWouldCutAnEmbeddedTableAreRefused)
{
    // The area is entered twice for a reason: the document's own list decides whether a search is
    // made at all, and the list in the test document is what that search finds.
    document->getNamedAreas().set(u"Table", NamedAreaRef(rows(5, 9)), NamePolicy::Replace, nullptr);
    self->namedAreas.push_back(NamedAreaRef(rows(5, 9)));
    core::ComPtr<ColumnSet> old = setOfRows(4, 6);
    resetChanges();
    // Rows 4 to 6 cover only part of the table in rows 5 to 9. The setters report this by
    // returning false and do not throw.
    EXPECT_FALSE(document->setAreaColumnWidth(rows(4, 6), false, 55));
    EXPECT_FALSE(document->setAreaWidthWeightFactor(rows(6, 4), 2));
    EXPECT_FALSE(document->setAreaHorizontalStretch(rows(4, 6), true));
    // The filter has one bit for each kind of area. The three refused edits each searched once,
    // for embedded tables only.
    const uint32_t embeddedTables = 1u << NamedAreaRef::kEmbeddedTableArea;
    EXPECT_EQ(self->searchedFilters, std::vector<uint32_t>(3, embeddedTables));
    for (int32_t row = 4; row <= 6; ++row) EXPECT_EQ(document->getColumnSetOfRow(row), old) << row;
    EXPECT_EQ(document->getChangeState(), 0u);
    // Rows that hold the whole named area are not refused.
    EXPECT_TRUE(document->setAreaColumnWidth(rows(4, 9), false, 55));

    // While the document has no named areas the search is not asked.
    document->getNamedAreas().clear();
    // The test document could still find the table in rows 5 to 9, yet rows 5 to 6 are accepted
    // because no search takes place.
    self->searchedFilters.clear();
    EXPECT_TRUE(document->setAreaColumnWidth(rows(5, 6), false, 50));
    EXPECT_TRUE(self->searchedFilters.empty());
}

TEST_F(SheetDocumentSizesTest, SettingWeightFactors)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    EXPECT_TRUE(document->setAreaWidthWeightFactor(columns(0, 2, set.get()), 4));
    EXPECT_EQ(document->getColumnWidthWeightFactor(2, set.get()), 4u);
    // A column whose factor is the given one already gets no entry.
    EXPECT_TRUE(document->setAreaWidthWeightFactor(columns(5, 5, set.get()), 1));
    EXPECT_EQ(set->find(5), set->end());
    // Factor 0 removes the factor: the columns read the fallback, finally 1.
    EXPECT_TRUE(document->setAreaWidthWeightFactor(columns(0, 1, set.get()), 0));
    EXPECT_EQ(document->getColumnWidthWeightFactor(1, set.get()), 1u);
    EXPECT_EQ(document->getColumnWidthWeightFactor(2, set.get()), 4u);

    // Columns whose factor reads 0 already keep their entries: a hidden column keeps the factor
    // it shows again when unhidden, an entry holding factor 0 keeps it.
    setColumnFormat(set.get(), 8, {{kPropWidthWeightFactor, 5}, {kPropHidden, 1}});
    setColumnFormat(set.get(), 9, {{kPropWidthWeightFactor, 0}});
    EXPECT_TRUE(document->setAreaWidthWeightFactor(columns(8, 9, set.get()), 0));
    // Column 8 reads factor 0 only because it is hidden. Writing the 0 would have lost the stored
    // 5.
    EXPECT_EQ(propertyOf(set->find(8)->second, kPropWidthWeightFactor), 5);
    EXPECT_EQ(document->getColumnWidthWeightFactor(9, set.get()), 0u);

    // Rows get copies whose default carries the factor.
    EXPECT_TRUE(document->setAreaWidthWeightFactor(rows(0, 1), 6));
    core::ComPtr<ColumnSet> copy = document->getColumnSetOfRow(0);
    EXPECT_NE(copy, set);
    // Column 2 had a factor of 4 of its own. It reads 6 now, so the copy has dropped the factors
    // of single columns in favour of its default.
    EXPECT_EQ(document->getColumnWidthWeightFactor(2, copy.get()), 6u);
    EXPECT_NE(document->getColumnSetOfRow(1), copy);
    EXPECT_EQ(document->getColumnWidthWeightFactorOfRow(1, 7), 6u);
    EXPECT_EQ(document->getColumnSetOfRow(2).get(), defaultSet());

    // The whole document: the default format, and no entry keeps a factor.
    document->setColumnFormat(3, copy.get(), formatWith(kPropWidthWeightFactor, 9));
    EXPECT_TRUE(document->setAreaWidthWeightFactor(AreaRef(), 0));
    EXPECT_EQ(document->getColumnWidthWeightFactor(2, defaultSet()), 1u);
    // The copy's own default format keeps its factor.
    EXPECT_EQ(document->getColumnWidthWeightFactor(3, copy.get()), 6u);
}

TEST_F(SheetDocumentSizesTest, SettingTheWidthOfTheWholeDocument)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    setColumnFormat(set.get(), 1, {{kPropWidth, 30}});
    EXPECT_TRUE(document->setAreaColumnWidth(AreaRef(), false, 40));
    // The column's own width of 30 is removed; otherwise it would hide the new default of 40.
    EXPECT_EQ(document->getColumnWidth(1, set.get()), 40);
    EXPECT_EQ(document->getColumnWidth(9, defaultSet()), 40);
    // Automatic with size 0 takes the width out of the default format again, so the built-in 72 is
    // read.
    EXPECT_TRUE(document->setAreaColumnWidth(AreaRef(), true, 0));
    EXPECT_EQ(document->getColumnWidth(9, defaultSet()), 72);
}

TEST_F(SheetDocumentSizesTest, StretchOfTheWholeDocumentAndOfRows)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    // Both sets need a column count, because the setter creates entries only for columns that
    // exist and a set without columns would answer false.
    set->setColumnCount(3);
    defaultSet()->setColumnCount(2);
    EXPECT_TRUE(document->setAreaHorizontalStretch(AreaRef(), true));
    EXPECT_TRUE(document->getAreaHorizontalStretch(AreaRef()));
    // Row 0 changes alone; row 1 uses the default set, whose two columns remain automatic.
    EXPECT_TRUE(document->setAreaHorizontalStretch(rows(0, 0), false));
    EXPECT_FALSE(document->getAreaHorizontalStretch(rows(0, 0)));
    EXPECT_TRUE(document->getAreaHorizontalStretch(rows(1, 1)));
    // Creating an entry for each of more columns than one edit may take is refused.
    defaultSet()->setColumnCount(INT32_MAX);
    EXPECT_THROW(document->setAreaHorizontalStretch(AreaRef(), true), core::IllegalArgumentException);
}

TEST_F(SheetDocumentSizesTest, ContentWidthLeavesCellsWithoutTextOut)
{
    // Measuring relies on the core and graphics services, so they are registered in the process
    // before the first width is measured.
    core::register_core_services(process_.process());
    core::register_graphics_services(process_.process());
    addCell(0, 0);
    addCell(3, 0);
    EXPECT_EQ(document->measureColumnContentWidth(0, 0), 0);
    core::ComPtr<IMeasureContext> context = createInitializedMeasureContext(nullptr, {96, 96});
    // The cell exists but has no text, and -1 marks it as not measured, which differs from a
    // measured width of 0. A position without a cell, below, gives the same -1. The column itself
    // still reports 0.
    EXPECT_EQ(self->measureCellContentWidth(0, 0, *context), -1);
    EXPECT_EQ(self->measureCellContentWidth(1, 0, *context), -1);
}

TEST_F(SheetDocumentSizesTest, SizeChangesAreUndone)
{
    core::ComPtr<ColumnSet> set = setOfRows(0, 0);
    setRowHeight(1, 30);
    setColumnFormat(set.get(), 2, {{kPropWidth, 20}});
    // The edits between begin and endRecording form one step, so the single undo below has to take
    // back all three.
    core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    document->setAreaRowHeight(rows(1, 2), false, 90, false);
    document->setAreaColumnWidth(columns(1, 3, set.get()), false, 44);
    // This edit overrides the first: it removes the 90 from rows 1 and 2 and puts -50 in the
    // default format. Undoing therefore has to restore the default and the rows in the right order
    // to get back to 30.
    document->setAreaRowHeight(AreaRef(), true, 50, false);
    step->endRecording();
    EXPECT_EQ(document->getRowHeight(1), -50);
    EXPECT_EQ(document->getColumnWidth(2, set.get()), 44);
    document->undo(nullptr);
    EXPECT_EQ(document->getRowHeight(1), 30);
    // Row 2 had no height before the step, so it must have none afterwards, not merely one of 0.
    // It then reads 0 because the default format is restored as well.
    EXPECT_EQ(ownHeight(2), -1);
    EXPECT_EQ(document->getRowHeight(2), 0);
    EXPECT_EQ(document->getColumnWidth(2, set.get()), 20);
    // Column 1 had no width before the step and falls back to 72, while column 2 has its own 20
    // again.
    EXPECT_EQ(document->getColumnWidth(1, set.get()), 72);
}

}  // namespace
}  // namespace tabra
