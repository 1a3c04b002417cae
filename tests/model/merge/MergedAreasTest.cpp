/*
 * Checks the store of a document's merged rectangles, whole-row merges and whole-column merges,
 * and the lookups over it. The fixture supplies column sets, a second set and short builders for
 * entries, and each test fills an empty store. Lookups depend on cached extents, the greatest
 * height or width among the stored entries, which tell how far back from a cell a merge may start.
 * Hence many tests look at when these values are valid, grow or go stale. The last ones cover the
 * collecting of merges for an area or a band of rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exception.h"
#include "model/merge/MergedAreas.h"

namespace tabra {
namespace {

constexpr int32_t kAll = MergeEntry::kAllLines;

class MergedAreasTest : public testing::Test {
protected:
    MergedAreasTest()
    {
        other = ColumnSet::create();
        // Whole-row merges are split by column in some results, so the number of columns limits
        // how many strips they give.
        sets.defaultSet()->setColumnCount(6);
    }

    // Takes left, top, right, bottom, while findAt and cellArea take the row first and then the
    // column. Both bounds are inclusive, so rect(3, 4, 3, 4) is the single cell in row 4, column
    // 3.
    MergeEntry rect(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t kind = MergeEntry::kMerge)
    {
        return MergeEntry(core::Rect{left, top, right, bottom}, kind, sets.defaultSet());
    }
    // The kind is given as 0 here, and the left and right bounds are both kAll.
    MergeEntry rows(int32_t top, int32_t bottom) { return MergeEntry(core::Rect{kAll, top, kAll, bottom}, 0, sets.defaultSet()); }
    MergeEntry columns(int32_t left, int32_t right, core::ComPtr<ColumnSet> set)
    {
        return MergeEntry(core::Rect{left, kAll, right, kAll}, 0, std::move(set));
    }
    std::vector<core::Rect> rectsOf(const MergeList& list)
    {
        std::vector<core::Rect> out;
        for (const MergeEntry& entry : list) out.push_back(entry.rect);
        return out;
    }

    SheetColumnSets sets;
    core::ComPtr<ColumnSet> other;
    MergedAreas merges;
};

// The cell lookup over a whole-row merge (rows 3..5), a whole-column merge of the default set
// (columns 2..4), and the unmerge entries of each case over the cell (4, 3).
struct LookupCase {
    const char* name;
    std::vector<int32_t> unmergeKinds;
    bool found;
    core::Rect area;
};

// The fixture is built anew for each case, so the unmerge entries of one case do not reach the
// next.
class MergeLookupTest : public MergedAreasTest, public testing::WithParamInterface<LookupCase> {};

TEST_P(MergeLookupTest, CellInWholeRowAndWholeColumnMerges)
{
    merges.add(rows(3, 5));
    merges.add(columns(2, 4, sets.defaultSet()));
    for (int32_t kind : GetParam().unmergeKinds) merges.add(rect(3, 4, 3, 4, kind));
    // Starts from values that no case expects, so an area that findAt leaves unwritten cannot pass
    // as a match.
    core::Rect out{-7, -7, -7, -7};
    EXPECT_EQ(merges.findAt(4, 3, sets, out), GetParam().found);
    // The area is compared only on success; the case without a merge leaves its expected area
    // empty.
    if (GetParam().found) {
        EXPECT_EQ(out, GetParam().area);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeLookupTest,
    testing::Values(LookupCase{"BothBandsGiveTheCrossing", {}, true, {2, 3, 4, 5}},
                    LookupCase{"HorizontalUnmergeLeavesTheColumnMerge", {MergeEntry::kHorizontalUnmerge}, true, {2, 4, 4, 4}},
                    LookupCase{"VerticalUnmergeLeavesTheRowMerge", {MergeEntry::kVerticalUnmerge}, true, {3, 3, 3, 5}},
                    LookupCase{"BothUnmergesLeaveNothing",
                               {MergeEntry::kHorizontalUnmerge, MergeEntry::kVerticalUnmerge}, false, {}},
                    LookupCase{"AMergedRectangleWinsOverUnmerges",
                               {MergeEntry::kHorizontalUnmerge, MergeEntry::kVerticalUnmerge, MergeEntry::kMerge}, true,
                               {3, 4, 3, 4}}),
    [](const testing::TestParamInfo<LookupCase>& c) { return std::string(c.param.name); });

TEST_F(MergedAreasTest, AWholeColumnMergeOfAnotherSetDoesNotReachTheRow)
{
    // Row 7 now uses the other set, so a column merge of the default set no longer applies there.
    // Row 6 still uses the default set, and the area found is cut down to that one row.
    sets.assign(7, other);
    merges.add(columns(1, 3, sets.defaultSet()));
    core::Rect out;
    EXPECT_FALSE(merges.findAt(7, 2, sets, out));
    ASSERT_TRUE(merges.findAt(6, 2, sets, out));
    EXPECT_EQ(out, (core::Rect{1, 6, 3, 6}));
}

TEST_F(MergedAreasTest, AnEntryWithoutColumnSetCountsInTheDefaultSet)
{
    merges.add(MergeEntry(core::Rect{1, kAll, 3, kAll}, 0, nullptr));
    core::Rect out;
    ASSERT_TRUE(merges.findAt(0, 3, sets, out));
    EXPECT_EQ(out, (core::Rect{1, 0, 3, 0}));
}

TEST_F(MergedAreasTest, LookupsFindWideAndTallRectanglesThroughTheExtents)
{
    merges.add(rect(0, 0, 0, 0));
    // Its extents are 88 rows and 39 columns. From the cell in row 90, column 40 the lookup must
    // reach back to row 2, column 1, which the single-cell entry alone would not allow.
    merges.add(rect(1, 2, 40, 90));
    core::Rect out;
    ASSERT_TRUE(merges.findAt(90, 40, sets, out));
    EXPECT_EQ(out, (core::Rect{1, 2, 40, 90}));
    EXPECT_FALSE(merges.findAt(91, 40, sets, out));
    EXPECT_FALSE(merges.findAt(50, 41, sets, out));
    // Where no merge is found, cellArea answers with the cell itself as a one-cell area.
    EXPECT_EQ(merges.cellArea(50, 41, sets), (core::Rect{41, 50, 41, 50}));
}

TEST_F(MergedAreasTest, ExtentsStartStaleAndAreRecomputedAfterARemoval)
{
    // cachedExtents() only shows the stored values, while extents() recomputes the stale ones
    // first. The order of the two calls therefore matters in this test.
    EXPECT_EQ(merges.cachedExtents().rectangleHeight, MergedAreas::kStale);
    merges.add(rect(0, 0, 2, 9));
    merges.add(rect(5, 20, 8, 23));
    merges.add(rows(30, 36));
    merges.add(columns(1, 5, sets.defaultSet()));
    // Storing leaves stale values stale.
    EXPECT_EQ(merges.cachedExtents().rectangleWidth, MergedAreas::kStale);
    // The rectangles measure 9 by 2 and 3 by 3 as last minus first, so the greatest height and the
    // greatest width come from different entries.
    EXPECT_EQ(merges.extents().rectangleHeight, 9);
    EXPECT_EQ(merges.extents().rectangleWidth, 3);
    EXPECT_EQ(merges.extents().rowMergeHeight, 6);
    EXPECT_EQ(merges.extents().columnMergeWidth, 4);

    // A valid value only grows with new entries.
    merges.add(rect(0, 40, 4, 41));
    EXPECT_EQ(merges.cachedExtents().rectangleWidth, 4);
    // The removed entry had the greatest height, 9, so that value goes stale. Its width of 2 is
    // below the cached 4, which therefore stays valid. The next greatest height is 23 - 20 = 3.
    EXPECT_TRUE(merges.remove(rect(0, 0, 2, 9)));
    EXPECT_EQ(merges.cachedExtents().rectangleHeight, MergedAreas::kStale);
    EXPECT_EQ(merges.cachedExtents().rectangleWidth, 4);
    EXPECT_EQ(merges.extents().rectangleHeight, 3);

    merges.markExtentsStale();
    EXPECT_EQ(merges.cachedExtents().rowMergeHeight, MergedAreas::kStale);
    EXPECT_EQ(merges.extents().rowMergeHeight, 6);
}

TEST_F(MergedAreasTest, FilledStoresAreFoundOnceTheExtentsAreMarkedStale)
{
    merges.clear();
    // A reader fills the store directly: the valid extent of 0 would hide the tall entry.
    merges.rectangles()[10].emplace(2, rect(2, 10, 2, 19));
    core::Rect out;
    // The entry starts at row 10. With an extent of 0 the search from row 15 does not look back at
    // all; once recomputed, the extent is 9 and reaches row 6.
    EXPECT_FALSE(merges.findAt(15, 2, sets, out));
    merges.markExtentsStale();
    ASSERT_TRUE(merges.findAt(15, 2, sets, out));
    EXPECT_EQ(out, (core::Rect{2, 10, 2, 19}));
}

TEST_F(MergedAreasTest, DuplicatesAreKeptAndRemovedOneByOne)
{
    merges.add(rect(1, 1, 2, 2));
    merges.add(rect(1, 1, 2, 2));
    ASSERT_EQ(merges.rectangles().at(1).size(), 2u);
    // An entry is removed only if rectangle, kind and column set all match; these two calls differ
    // in one of them each and change nothing.
    EXPECT_FALSE(merges.remove(rect(1, 1, 2, 2, MergeEntry::kHorizontalUnmerge)));
    EXPECT_FALSE(merges.remove(MergeEntry(core::Rect{1, 1, 2, 2}, 0, other)));
    EXPECT_TRUE(merges.remove(rect(1, 1, 2, 2)));
    EXPECT_EQ(merges.rectangles().at(1).size(), 1u);
    EXPECT_TRUE(merges.remove(rect(1, 1, 2, 2)));
    // No empty row node stays behind.
    EXPECT_TRUE(merges.rectangles().empty());
    EXPECT_TRUE(merges.empty());
}

TEST_F(MergedAreasTest, ClearMakesTheExtentsValidZero)
{
    merges.add(rect(0, 0, 3, 3));
    merges.clear();
    EXPECT_TRUE(merges.empty());
    // Zero is the correct extent of an empty store, so clear() can leave the cache valid. After
    // clearStale() it has to be recomputed before use.
    EXPECT_EQ(merges.cachedExtents().rectangleHeight, 0);
    EXPECT_EQ(merges.cachedExtents().rowMergeHeight, 0);
    merges.add(rect(0, 0, 3, 3));
    merges.clearStale();
    EXPECT_EQ(merges.cachedExtents().columnMergeWidth, MergedAreas::kStale);
}

TEST_F(MergedAreasTest, CopyAllWalksTheStoresInOrder)
{
    // Added in the reverse of the expected order, so the result cannot be mere insertion order:
    // rectangles come first, by row and then by left column, then row merges, then column merges.
    merges.add(columns(4, 5, sets.defaultSet()));
    merges.add(rows(8, 9));
    merges.add(rect(3, 2, 3, 3));
    merges.add(rect(1, 2, 1, 2));
    merges.add(rect(0, 1, 0, 1));
    MergeList all;
    merges.copyAll(all);
    EXPECT_EQ(rectsOf(all), (std::vector<core::Rect>{{0, 1, 0, 1}, {1, 2, 1, 2}, {3, 2, 3, 3}, {kAll, 8, kAll, 9}, {4, kAll, 5, kAll}}));
}

TEST_F(MergedAreasTest, RowMergeLookups)
{
    merges.add(rows(0, 1));
    merges.add(rows(2, 10));
    core::Rect out;
    // The stored heights are 1 and 8. Row 4 lies in the merge that starts at row 2, so the lookup
    // must reach back past its own row.
    ASSERT_TRUE(merges.findRowMerge(4, out));
    EXPECT_EQ(out, (core::Rect{kAll, 2, kAll, 10}));
    EXPECT_FALSE(merges.findRowMerge(11, out));
    // Filled with values that match no stored entry, to show that a hit replaces the rectangle and
    // the column set. The miss further down leaves the earlier result as it was.
    MergeEntry found(core::Rect{9, 9, 9, 9}, 2, other);
    ASSERT_TRUE(merges.findRowMergeByWalk(1, found));
    EXPECT_EQ(found.rect, (core::Rect{kAll, 0, kAll, 1}));
    EXPECT_EQ(found.columnSet, sets.defaultSet());
    EXPECT_FALSE(merges.findRowMergeByWalk(11, found));
    EXPECT_EQ(found.rect, (core::Rect{kAll, 0, kAll, 1}));
}

TEST_F(MergedAreasTest, HugeEntriesKeepTheExtentsAndLookupsInRange)
{
    merges.add(rect(0, 0, INT32_MAX, INT32_MAX));
    EXPECT_EQ(merges.extents().rectangleHeight, INT32_MAX);
    core::Rect out;
    // The row minus the extent is 0 here, and for the cell (0, 0) below it is -2147483647, which
    // still fits 32 bits.
    EXPECT_TRUE(merges.findAt(INT32_MAX, INT32_MAX, sets, out));
    EXPECT_TRUE(merges.findAt(0, 0, sets, out));
    // Sizes beyond 32 bits, from a hostile stream, are cached as the largest extent.
    merges.add(rect(-3, INT32_MIN, INT32_MAX, INT32_MAX));
    merges.markExtentsStale();
    EXPECT_EQ(merges.extents().rectangleWidth, INT32_MAX);
    EXPECT_TRUE(merges.findAt(INT32_MAX, 0, sets, out));
}

// ---- The merges of an area -----------------------------------------------------------------

TEST_F(MergedAreasTest, ARectangleTouchingTheAreasLastRowMeetsItUnlessInsideOnly)
{
    merges.add(rect(1, 4, 2, 6));
    merges.add(rect(0, 0, 0, 0));
    const core::Rect bounds{0, 0, 4, 5};  // half-open: rows 0..4
    MergeList out;
    merges.collectInArea(out, AreaKind::Rectangle, bounds, *sets.defaultSet(), false, false, sets);
    EXPECT_EQ(rectsOf(out), (std::vector<core::Rect>{{0, 0, 0, 0}, {1, 4, 2, 6}}));
    // The rectangle was stored with the default set but is collected without one.
    EXPECT_EQ(out[1].columnSet, nullptr);
    out.clear();
    // The fifth argument now asks for merges wholly inside. The rectangle over rows 4..6 goes
    // beyond the last row, 4, and drops out.
    merges.collectInArea(out, AreaKind::Rectangle, bounds, *sets.defaultSet(), true, false, sets);
    EXPECT_EQ(rectsOf(out), (std::vector<core::Rect>{{0, 0, 0, 0}}));
}

TEST_F(MergedAreasTest, ARowAreaReportsRowMergesEndingAmongItsRows)
{
    merges.add(rows(0, 3));   // ends among the rows
    merges.add(rows(5, 9));   // starts among them
    merges.add(rows(1, 12));  // holds them: not reported
    MergeList out;
    // The bounds are half-open, so the area covers rows 3..6. The merge over rows 0..3 shares just
    // row 3 with it and still counts.
    merges.collectInArea(out, AreaKind::Rows, core::Rect{0, 3, 6, 7}, *sets.defaultSet(), false, false, sets);
    EXPECT_EQ(rectsOf(out), (std::vector<core::Rect>{{kAll, 0, kAll, 3}, {kAll, 5, kAll, 9}}));
    out.clear();
    merges.collectInArea(out, AreaKind::Rows, core::Rect{0, 3, 6, 7}, *sets.defaultSet(), true, false, sets);
    EXPECT_TRUE(out.empty());
}

TEST_F(MergedAreasTest, WholeRowMergesResolveIntoStripsOfTheRectangle)
{
    merges.add(rows(2, 4));
    merges.add(rect(1, 3, 1, 3, MergeEntry::kHorizontalUnmerge));
    MergeList out;
    // The area is row 3 of columns 0..2, and the last flag asks for row merges to be split by
    // column. Each strip keeps the merge's full height, rows 2..4, although the area holds a
    // single row.
    merges.collectInArea(out, AreaKind::Rectangle, core::Rect{0, 3, 3, 4}, *sets.defaultSet(), false, true, sets);
    // Column 1 is unmerged; the others are one cell over rows 2..4.
    EXPECT_EQ(rectsOf(out), (std::vector<core::Rect>{{0, 2, 0, 4}, {2, 2, 2, 4}}));
}

TEST_F(MergedAreasTest, AColumnAreaReportsTheColumnMergesOfItsSet)
{
    merges.add(columns(1, 2, sets.defaultSet()));
    // Same columns but another set: it is left out because the call asks for the default set, not
    // because it repeats the first entry.
    merges.add(columns(1, 2, other));
    merges.add(columns(1, 2, sets.defaultSet()));
    MergeList out;
    merges.collectInArea(out, AreaKind::Columns, core::Rect{0, 0, 3, 10}, *sets.defaultSet(), false, false, sets);
    // The repetition of the first entry goes.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].columnSet, sets.defaultSet());
}

// ---- Merged rectangles of a band of rows ---------------------------------------------------

TEST_F(MergedAreasTest, TheBandWidensOverRectanglesAndRowMerges)
{
    merges.add(rect(1, 2, 2, 4));
    merges.add(rows(4, 7));
    merges.add(rect(0, 9, 1, 9));
    sets.defaultSet()->setColumnCount(3);
    merges.add(rect(2, 5, 2, 5, MergeEntry::kHorizontalUnmerge));
    merges.add(rect(2, 4, 2, 7, MergeEntry::kHorizontalUnmerge));
    RectSet out;
    // The band starts as row 3. The rectangle widens it to rows 2..4, row 4 then meets the row
    // merge and widens it to 2..7, and row 9 stays outside. With three columns, the row merge
    // gives strips for columns 0 and 1, while column 2 is unmerged.
    merges.collectRowBand(out, 3, sets);
    EXPECT_EQ(std::vector<core::Rect>(out.begin(), out.end()),
              (std::vector<core::Rect>{{1, 2, 2, 4}, {0, 4, 0, 7}, {1, 4, 1, 7}}));
}

TEST_F(MergedAreasTest, ARowMergeOverTooManyColumnsIsRefused)
{
    // A row merge yields a strip for each column, so this count would ask for about two thousand
    // million rectangles. The call must throw instead of starting to fill the set.
    sets.defaultSet()->setColumnCount(INT32_MAX);
    merges.add(rows(0, 1));
    RectSet out;
    EXPECT_THROW(merges.collectRowBand(out, 0, sets), core::IllegalArgumentException);
}

}  // namespace
}  // namespace tabra
