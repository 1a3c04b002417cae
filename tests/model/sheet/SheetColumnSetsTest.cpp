// The column sets of the sheet as a part of the document: the default set, the rows' own sets and
// the summary of the sets in use, and the sets of a part read.
#include "model/sheet/SheetColumnSets.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <utility>

namespace tabra {
namespace {

core::ComPtr<ColumnSet> setWithColumns(int32_t count)
{
    core::ComPtr<ColumnSet> set = ColumnSet::create();
    set->setColumnCount(count);
    return set;
}

TEST(SheetColumnSetsTest, TheDefaultSetHasTheNullIdentifierAndStandsForRowsWithoutASet)
{
    SheetColumnSets sets;
    EXPECT_EQ(sets.defaultSet()->getUuid(), core::kUUIDNull);
    EXPECT_EQ(sets.ofRow(7), sets.defaultSet());
    // orDefault gives a reference, so the object's address is compared with the pointer held for
    // the default set.
    EXPECT_EQ(&sets.orDefault(nullptr), sets.defaultSet().get());
    EXPECT_EQ(sets.findById(core::kUUIDNull), sets.defaultSet());
}

TEST(SheetColumnSetsTest, AssigningTheDefaultSetOrNullRemovesTheRowsOwnSet)
{
    SheetColumnSets sets;
    const core::ComPtr<ColumnSet> own = setWithColumns(3);
    sets.assign(2, own);
    EXPECT_EQ(sets.ofRow(2), own);
    // The local pointer keeps the set alive after the row lets go of it, so it can still be
    // searched for below.
    EXPECT_EQ(sets.findRowOf(own.get()), 2u);
    sets.assign(2, nullptr);
    EXPECT_TRUE(sets.rowMap().empty());
    EXPECT_EQ(sets.findRowOf(own.get()), SheetColumnSets::kNoRow);
}

TEST(SheetColumnSetsTest, TheSummaryListsTheSetsInUseAndKeepsTheWidestCount)
{
    SheetColumnSets sets;
    sets.defaultSet()->setColumnCount(4);
    const core::ComPtr<ColumnSet> wide = setWithColumns(9);
    sets.assign(1, wide);
    // The default set counts along with the one of row 1, and the width is the larger of 4 and 9.
    EXPECT_EQ(sets.summary().sets.size(), 2u);
    EXPECT_EQ(sets.summary().tableWidth, 9u);
    EXPECT_EQ(sets.findById(wide->getUuid()), wide);

    // No set has 12 columns. The number lives only in the summary, which is why it is gone once
    // the summary is rebuilt from the sets.
    sets.noteColumnCount(12);
    EXPECT_EQ(sets.summary().tableWidth, 12u) << "a valid summary keeps up with growth";
    sets.invalidateSummary();
    EXPECT_EQ(sets.summary().tableWidth, 9u) << "a rebuilt summary counts the sets again";
}

TEST(SheetColumnSetsTest, TheFirstRowOfTheDefaultSetIsTheFirstWithoutASetOfItsOwn)
{
    SheetColumnSets sets;
    sets.assign(0, setWithColumns(1));
    sets.assign(1, setWithColumns(1));
    // Null stands for the default set here. Rows 0 and 1 have sets of their own, so row 2 is the
    // first to use it.
    EXPECT_EQ(sets.firstRowOf(nullptr), 2u);
    EXPECT_EQ(sets.firstRowOf(setWithColumns(1).get()), 0u) << "a set no row uses";
}

TEST(SheetColumnSetsTest, TheFirstRowNotOfASetEndsItsRunAndTheDefaultSetPassesRowsWithoutASet)
{
    SheetColumnSets sets;
    const core::ComPtr<ColumnSet> own = setWithColumns(2);
    const core::ComPtr<ColumnSet> other = setWithColumns(3);
    // Rows 4 to 6 share one set and row 9 has another; all other rows use the default set.
    for (int32_t row : {4, 5, 6}) sets.assign(row, own);
    sets.assign(9, other);
    const ColumnSet& defaults = *sets.defaultSet();
    const struct {
        // From row 7 the default set also covers row 8, and row 9 ends the run. From row 10 no row
        // has a set of its own, so the run has no end and INT64_MAX is given.
        const ColumnSet& set;
        int64_t from;
        int64_t expected;
    } cases[] = {
        {*own, 4, 7},                                 // the run of the set ends at the first row without it
        {*own, 6, 7},     {*own, 3, 3},               // a row of another set is the answer itself
        {*own, 10, 10},   {defaults, 0, 4},           // rows without a set of their own use the default set
        {defaults, 7, 9}, {defaults, 10, INT64_MAX},  // none after the last row with a set of its own
    };
    for (const auto& c : cases) EXPECT_EQ(sets.firstRowNotOf(c.set, c.from), c.expected) << c.from;
}

TEST(SheetColumnSetsTest, ReleasedRowsFallBackToTheDefaultSet)
{
    SheetColumnSets sets;
    for (int32_t row = 0; row < 5; ++row) sets.assign(row, setWithColumns(2));
    // Both ends are included: rows 1, 2 and 3 lose their sets, and rows 0 and 4 keep theirs.
    sets.releaseRowSets(1, 3);
    EXPECT_EQ(sets.rowMap().size(), 2u);
    // Holds the set beyond its release, so that its mark can still be read afterwards.
    const core::ComPtr<ColumnSet> kept = sets.ofRow(4);
    EXPECT_FALSE(kept->getMark());
    sets.releaseRowSets();
    EXPECT_TRUE(sets.rowMap().empty());
    EXPECT_TRUE(kept->getMark()) << "a set let go keeps the detached mark";
}

TEST(SheetColumnSetsTest, TheRepeatedColumnsCountInTheDefaultSetUnlessGivenOne)
{
    SheetColumnSets sets;
    EXPECT_EQ(sets.repeatColumnsSet(), sets.defaultSet());
    const core::ComPtr<ColumnSet> own = setWithColumns(2);
    sets.setRepeatColumnsSet(own);
    EXPECT_EQ(sets.repeatColumnsSet(), own);
}

TEST(SheetColumnSetsTest, OnceAPartIsReadTheSheetFindsAndWritesOnlyItsSets)
{
    SheetColumnSets sheet;
    const core::ComPtr<ColumnSet> a = setWithColumns(2);
    const core::ComPtr<ColumnSet> b = setWithColumns(3);
    // The assignments are out of row order on purpose of the next check: b is first used in row 1
    // and a in row 4, so b comes first, and a is listed once though row 6 uses it too.
    for (const auto& [row, set] : {std::pair{4, a}, std::pair{1, b}, std::pair{6, a}}) sheet.assign(row, set);
    EXPECT_EQ(sheet.setsForPart(), (PartColumnSets::Sets{b, a})) << "the rows' sets in the order of their first rows";
    EXPECT_EQ(sheet.findById(a->getUuid()), a);
    // Until a part is read there is no set at position 0, even though rows have sets of their own.
    EXPECT_EQ(sheet.partSetOrDefault(0), sheet.defaultSet());

    const core::ComPtr<ColumnSet> read = ColumnSet::create();
    {
        PartColumnSets::Reading reading(sheet.part());
        reading.add(read);
        reading.keep();
    }
    // The rows are still assigned to a and b, but the set that was read now takes the place of
    // theirs in the part.
    EXPECT_EQ(sheet.setsForPart(), (PartColumnSets::Sets{read}));
    EXPECT_EQ(sheet.findById(read->getUuid()), read);
    EXPECT_EQ(sheet.findById(a->getUuid()), nullptr) << "a row's set is not the part's";
    EXPECT_EQ(sheet.findById(core::kUUIDNull), nullptr);
    EXPECT_EQ(sheet.partSetOrDefault(0), read);
    // Only one set was read, so position 1 is past the end and falls back to the default set.
    EXPECT_EQ(sheet.partSetOrDefault(1), sheet.defaultSet());
}

TEST(SheetColumnSetsTest, ASetOfAnotherSheetStandsForTheSetHereWithItsIdentifierElseTheDefaultSet)
{
    SheetColumnSets sheet;
    const core::ComPtr<ColumnSet> own = setWithColumns(2);
    own->newUuid();
    sheet.assign(3, own);
    const core::ComPtr<ColumnSet> elsewhere = setWithColumns(5);
    // Same identifier but 5 columns instead of 2, so the match can rest on the identifier alone.
    elsewhere->setUuid(own->getUuid());
    const core::ComPtr<ColumnSet> unknown = setWithColumns(1);
    unknown->newUuid();
    EXPECT_EQ(sheet.namedLike(elsewhere.get()), own);
    EXPECT_EQ(sheet.namedLike(unknown.get()), sheet.defaultSet());
    EXPECT_EQ(sheet.namedLike(nullptr), sheet.defaultSet());
}

TEST(SheetColumnSetsTest, ACountRaisedStopsAtTheLargestOneASetHoldsAndTheSummaryKeepsUp)
{
    SheetColumnSets sets;
    const core::ComPtr<ColumnSet> own = setWithColumns(3);
    sets.assign(2, own);
    // Asking for the summary builds it before the counts change, so the later checks see whether
    // it is kept up to date.
    EXPECT_EQ(sets.summary().tableWidth, 3u);
    sets.raiseColumnCount(*own, 2);
    EXPECT_EQ(own->getColumnCount(), 3) << "raising never lowers";
    // The sum is formed in 64 bits, as it would overflow in 32. The set then stops at INT32_MAX.
    sets.raiseColumnCount(*own, int64_t{INT32_MAX} + 5);
    EXPECT_EQ(own->getColumnCount(), INT32_MAX);
    EXPECT_EQ(sets.summary().tableWidth, static_cast<uint32_t>(INT32_MAX));
    EXPECT_EQ(sets.widestColumnCount(), INT32_MAX);
}

TEST(SheetColumnSetsTest, ResizingKeepsTheSummaryTrueWhicheverWayTheCountGoes)
{
    SheetColumnSets sets;
    sets.defaultSet()->setColumnCount(4);
    const core::ComPtr<ColumnSet> own = setWithColumns(9);
    sets.assign(1, own);
    EXPECT_EQ(sets.summary().tableWidth, 9u);
    EXPECT_FALSE(sets.resize(*own, 9)) << "the same count changes nothing";
    // The widest set shrinks from 9 to 2, so the table's width must drop to the default set's 4
    // and not to 2.
    EXPECT_TRUE(sets.resize(*own, 2));
    EXPECT_EQ(sets.summary().tableWidth, 4u) << "a lower count is counted again";
    EXPECT_TRUE(sets.resize(*own, 11));
    EXPECT_EQ(sets.summary().tableWidth, 11u);
    EXPECT_EQ(sets.widestColumnCount(), 11);
}

TEST(SheetColumnSetsTest, TheWidestSetIsTheWidestTogetherAndOfEquallyWideSetsTheOneOfTheFirstRows)
{
    SheetColumnSets sets;
    const core::ComPtr<ColumnSet> late = setWithColumns(2);
    const core::ComPtr<ColumnSet> early = setWithColumns(2);
    sets.assign(7, late);
    sets.assign(3, early);
    // Builds the function that gives the width of a set, with 0 for a set not listed. The totals
    // are copied into the inner lambda because it outlives the parameter.
    const auto widths = [&](std::map<ColumnSet*, int64_t> totals) {
        return [totals](ColumnSet& set) { return totals.contains(&set) ? totals.at(&set) : 0; };
    };
    // Both total 50. Row 3 comes before row 7, so early wins although late was assigned first;
    // with 51 below, late wins by width.
    EXPECT_EQ(sets.widest(widths({{late.get(), 50}, {early.get(), 50}})), early);
    EXPECT_EQ(sets.widest(widths({{late.get(), 51}, {early.get(), 50}})), late);
    EXPECT_EQ(sets.widest(widths({})), sets.defaultSet()) << "nothing is wider than no width";
    EXPECT_EQ(sets.widest(widths({{sets.defaultSet().get(), 50}, {early.get(), 50}})), sets.defaultSet())
        << "the default set's first row, 0, comes first";
}

}  // namespace
}  // namespace tabra
