/*
 * Checks the calculations on areas: their bounds within a sheet, moving them, union and
 * intersection, growing a single cell to a given size, and whether a shift would split another
 * area. Most tests run a table of named cases through one function and compare kind, bounds and
 * owner with expectSame. AreaRef bounds include their last line and may be reversed, while the
 * rectangles from getAreaBounds exclude their right and bottom edges. The fixture supplies
 * distinct owners, so the results also show whose owner an operation keeps.
 */
#include "model/area/AreaAlgebra.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/AreaTestSupport.h"

namespace tabra {
namespace {

using core::Rect;
using test::makeOwner;

constexpr int32_t kOpen = AreaRef::kOpenSide;
// Used where adding to a bound would overflow a 32-bit integer.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Kind, bounds and owner alike (AreaRef::equals ignores the owners of rows).
void expectSame(const AreaRef& actual, const AreaRef& expected, const char* name)
{
    // The normalized rectangle alone would let a reversed result pass: rows 4 to 2 and rows 2 to 4
    // normalize alike. The stored left and top below tell them apart.
    EXPECT_EQ(actual.kind(), expected.kind()) << name;
    EXPECT_EQ(actual.normalizedRect(), expected.normalizedRect()) << name;
    EXPECT_EQ(actual.left(), expected.left()) << name;
    EXPECT_EQ(actual.top(), expected.top()) << name;
    EXPECT_TRUE(actual.hasSameOwner(expected)) << name << ": " << testing::PrintToString(actual);
}

// The constructor for the whole table takes no owner, so it is set afterwards.
AreaRef table(const AreaOwner& owner)
{
    AreaRef area;
    area.setOwner(owner);
    return area;
}

// Three separate owners let a result show whether it kept the first operand's owner, took the
// second's, or changed to the default set. Each test gets a fresh fixture, so owners are not
// shared between tests.
class AreaAlgebraTest : public testing::Test {
protected:
    const AreaOwner defaultSet = makeOwner();
    const AreaOwner one = makeOwner();
    const AreaOwner other = makeOwner();
};

// ---- bounds ----------------------------------------------------------------------------------

TEST_F(AreaAlgebraTest, BoundsAreHalfOpenWithWhatFollows)
{
    const SheetExtent extent{10, 20, 15};  // used rows, widest column count, the owner's columns
    // The rectangles are in the order left, top, right, bottom. The second holds what follows the
    // area in the direction of the shift, and the third runs from the area's start to the end of
    // the table.
    struct Case {
        const char* name;
        AreaRef area;
        bool vertical;
        Rect area_, after, fromStart;
    };
    // Rows span the widest column count, 20, while columns and rectangles end at their owner's 15.
    // Columns 3 to 5 give an area up to 6, followed by 6 to 15. For a rectangle the flag decides
    // what follows: the rows below it when vertical, the columns to its right when horizontal. In
    // the last case kMax + 1 would overflow, so the bottom stays at kMax and nothing follows.
    const Case cases[] = {
        {"whole table", AreaRef(), true, {0, 0, 20, 10}, {}, {0, 0, 20, 10}},
        {"rows", AreaRef(2, 4, one), false, {0, 2, 20, 5}, {0, 5, 20, 10}, {0, 2, 20, 10}},
        {"rows in reverse order", AreaRef(4, 2, one), false, {0, 2, 20, 5}, {0, 5, 20, 10}, {0, 2, 20, 10}},
        {"rows up to the end", AreaRef(8, 9, one), true, {0, 8, 20, 10}, {}, {0, 8, 20, 10}},
        {"columns", AreaRef::makeColumns(3, 5, one), true, {3, 0, 6, 10}, {6, 0, 15, 10}, {3, 0, 15, 10}},
        {"columns up to the owner's end", AreaRef::makeColumns(10, 14, one), true, {10, 0, 15, 10}, {},
         {10, 0, 15, 10}},
        {"rectangle, vertical", AreaRef::makeRect(1, 2, 3, 4, one), true, {2, 1, 5, 4}, {2, 4, 5, 10}, {2, 1, 5, 10}},
        {"rectangle, horizontal", AreaRef::makeRect(1, 2, 3, 4, one), false, {2, 1, 5, 4}, {5, 1, 15, 4},
         {2, 1, 15, 4}},
        {"rectangle at the bottom", AreaRef::makeRect(7, 2, 9, 4, one), true, {2, 7, 5, 10}, {}, {2, 7, 5, 10}},
        {"last row does not wrap", AreaRef(5, kMax, one), true, {0, 5, 20, kMax}, {}, {0, 5, 20, 10}},
    };
    for (const auto& c : cases) {
        const AreaBounds bounds = getAreaBounds(c.area, c.vertical, extent);
        EXPECT_EQ(bounds.area, c.area_) << c.name;
        EXPECT_EQ(bounds.after, c.after) << c.name;
        EXPECT_EQ(bounds.fromStart, c.fromStart) << c.name;
    }
}

// Rows and columns have something after them while the next line lies inside the table, even
// when the table is empty across: the shift still knows where the following lines begin.
TEST_F(AreaAlgebraTest, TheAfterOfLinesDependsOnlyOnTheNextLine)
{
    const AreaBounds columns = getAreaBounds(AreaRef::makeColumns(3, 5, one), true, SheetExtent{0, 20, 15});
    // Column 6 lies before 15, so the result keeps its left edge even though no used rows make it
    // zero high. The rows case below does the same with row 5 and zero width.
    EXPECT_EQ(columns.after, (Rect{6, 0, 15, 0}));
    const AreaBounds rows = getAreaBounds(AreaRef(2, 4, one), true, SheetExtent{10, 0, 0});
    EXPECT_EQ(rows.after, (Rect{0, 5, 0, 10}));
}

// ---- offset ----------------------------------------------------------------------------------

TEST_F(AreaAlgebraTest, OffsetMovesByKindAndRowsTakeTheDefaultColumnSet)
{
    struct Case {
        const char* name;
        AreaRef area;
        AreaRef expected;
    };
    // The call below moves columns by 5 and rows by 10, so the rectangle at row 1, column 2 goes
    // to row 11, column 7. Columns ignore the row distance and rows the column distance. Only rows
    // change owner, and in the last case both bounds stop at kMax instead of wrapping.
    const Case cases[] = {
        {"rectangle", AreaRef::makeRect(1, 2, 3, 4, one), AreaRef::makeRect(11, 7, 13, 9, one)},
        {"columns", AreaRef::makeColumns(2, 4, one), AreaRef::makeColumns(7, 9, one)},
        {"rows", AreaRef(1, 3, one), AreaRef(11, 13, defaultSet)},
        {"whole table", table(one), table(one)},
        {"sums stop at the limit", AreaRef::makeColumns(kMax - 1, kMax, one), AreaRef::makeColumns(kMax, kMax, one)},
    };
    for (const auto& c : cases) {
        // offsetArea changes its argument in place, and the cases are const, so it works on a
        // copy.
        AreaRef area = c.area;
        offsetArea(area, 5, 10, defaultSet);
        expectSame(area, c.expected, c.name);
    }
}

// ---- union and intersection ------------------------------------------------------------------

struct PairCase {
    const char* name;
    AreaRef a, b;
    bool result;  // intersection only
    // Not compared when an intersection is expected to fail; such cases just hold a default area.
    AreaRef expected;
};

TEST_F(AreaAlgebraTest, UnionTakesTheSmallestFittingKind)
{
    // The result covers both operands with bounds sorted: rows 2 to 5 and 0 to 1 with columns 1 to
    // 3 and 7 to 8 give rows 0 to 5, columns 1 to 8. Rows joined with columns can only be covered
    // by the whole table. Rectangles and columns keep the first operand's owner, even when the
    // owners differ, while rows and the whole table take the default set.
    const PairCase cases[] = {
        {"with the whole table", table(one), AreaRef::makeRect(1, 1, 2, 2, one), true, table(defaultSet)},
        {"rows with columns", AreaRef(1, 2, one), AreaRef::makeColumns(3, 4, one), true, table(defaultSet)},
        {"columns with rows", AreaRef::makeColumns(3, 4, one), AreaRef(1, 2, one), true, table(defaultSet)},
        {"two rectangles", AreaRef::makeRect(5, 1, 2, 3, one), AreaRef::makeRect(0, 7, 1, 8, other), true,
         AreaRef::makeRect(0, 1, 5, 8, one)},
        {"columns with a rectangle", AreaRef::makeColumns(6, 4, one), AreaRef::makeRect(0, 1, 9, 2, other), true,
         AreaRef::makeColumns(1, 6, one)},
        {"a rectangle with columns", AreaRef::makeRect(0, 1, 9, 2, other), AreaRef::makeColumns(6, 4, one), true,
         AreaRef::makeColumns(1, 6, other)},
        {"rows with rows", AreaRef(9, 5, one), AreaRef(1, 2, other), true, AreaRef(1, 9, defaultSet)},
        {"a rectangle with rows", AreaRef::makeRect(3, 0, 4, 9, one), AreaRef(7, 8, one), true,
         AreaRef(3, 8, defaultSet)},
    };
    for (const auto& c : cases)
        expectSame(unionAreas(c.a, c.b, defaultSet), c.expected, c.name);
}

TEST_F(AreaAlgebraTest, IntersectionByKindAndOwner)
{
    // Rows meet any other kind whatever the owners, and where they cross columns or a rectangle
    // the result takes that operand's owner, in either order. Two operands that both have column
    // bounds need the same owner, or they do not intersect at all. Bounds are inclusive, so
    // rectangles sharing only cell (5, 5) still meet. Reversed rows 9 to 3 with rows 5 to 12 give
    // 5 to 9.
    const PairCase cases[] = {
        {"whole table first gives the other", table(one), AreaRef::makeRect(1, 2, 3, 4, other), true,
         AreaRef::makeRect(1, 2, 3, 4, other)},
        {"whole table second gives the first", AreaRef::makeColumns(4, 1, one), table(other), true,
         AreaRef::makeColumns(4, 1, one)},
        {"rows with rows", AreaRef(9, 3, one), AreaRef(5, 12, other), true, AreaRef(5, 9, defaultSet)},
        {"rows apart", AreaRef(0, 3, one), AreaRef(4, 12, one), false, AreaRef()},
        {"rows with columns cross", AreaRef(2, 4, one), AreaRef::makeColumns(6, 1, other), true,
         AreaRef::makeRect(2, 1, 4, 6, other)},
        {"columns with rows cross", AreaRef::makeColumns(6, 1, other), AreaRef(2, 4, one), true,
         AreaRef::makeRect(2, 1, 4, 6, other)},
        {"rows with a rectangle", AreaRef(5, 1, one), AreaRef::makeRect(3, 7, 9, 8, other), true,
         AreaRef::makeRect(3, 7, 5, 8, other)},
        {"rows apart from a rectangle", AreaRef(0, 1, one), AreaRef::makeRect(3, 7, 9, 8, other), false, AreaRef()},
        {"rectangles with different owners", AreaRef::makeRect(0, 0, 5, 5, one), AreaRef::makeRect(1, 1, 2, 2, other),
         false, AreaRef()},
        {"rectangles", AreaRef::makeRect(0, 0, 5, 5, one), AreaRef::makeRect(9, 8, 3, 2, one), true,
         AreaRef::makeRect(3, 2, 5, 5, one)},
        {"rectangles sharing a corner cell", AreaRef::makeRect(0, 0, 5, 5, one), AreaRef::makeRect(5, 5, 9, 9, one),
         true, AreaRef::makeRect(5, 5, 5, 5, one)},
        {"rectangles apart", AreaRef::makeRect(0, 0, 5, 5, one), AreaRef::makeRect(6, 0, 9, 9, one), false, AreaRef()},
        {"columns with columns", AreaRef::makeColumns(1, 5, one), AreaRef::makeColumns(7, 3, one), true,
         AreaRef::makeColumns(3, 5, one)},
        {"columns with different owners", AreaRef::makeColumns(1, 5, one), AreaRef::makeColumns(1, 5, other), false,
         AreaRef()},
        {"columns with a rectangle", AreaRef::makeColumns(1, 5, one), AreaRef::makeRect(2, 4, 3, 9, one), true,
         AreaRef::makeRect(2, 4, 3, 5, one)},
        {"columns apart", AreaRef::makeColumns(1, 2, one), AreaRef::makeColumns(3, 4, one), false, AreaRef()},
    };
    for (const auto& c : cases) {
        // Filled with bounds that no case produces, so that a failed intersection which still
        // writes to the output is noticed.
        AreaRef out = AreaRef::makeRect(-9, -9, -9, -9, nullptr);
        const AreaRef untouched = out;
        // A wrong return value would make the comparison below check against the wrong area, so
        // the test stops here.
        ASSERT_EQ(intersectAreas(out, c.a, c.b, defaultSet), c.result) << c.name;
        expectSame(out, c.result ? c.expected : untouched, c.name);
    }
}

// ---- extend to size --------------------------------------------------------------------------

TEST_F(AreaAlgebraTest, ExtendToSizeGrowsOneCellAreasOnly)
{
    const core::Size size{3, 2};  // three columns, two rows
    // Columns 4 to 5 and rows 4 to 6, with both ends included.
    const Rect merged{4, 4, 5, 6};
    // Matches only sorted bounds. The merged case passes its corners in reverse, so it succeeds
    // only if the area is normalized before this check is asked.
    const IsMergedCell isMerged = [&](const Rect& r) { return r == merged; };
    struct Case {
        const char* name;
        AreaRef area;
        GUID type;
        AreaRef expected;
    };
    // Growth starts at the top left cell and counts it: row 2, column 1 becomes rows 2 to 3,
    // columns 1 to 3. The merged cell counts as one cell and is replaced by the new size, so its
    // three rows shrink to two. An area that already covers several cells or lines stays as it is.
    // For the columns and rows types, a cell turns into whole columns or rows.
    const Case cases[] = {
        {"one cell to a rectangle", AreaRef::makeRect(2, 1, 2, 1, one), kAreaTypeRectangle,
         AreaRef::makeRect(2, 1, 3, 3, one)},
        {"one merged cell to a rectangle", AreaRef::makeRect(6, 5, 4, 4, one), kAreaTypeRectangle,
         AreaRef::makeRect(4, 4, 5, 6, one)},
        {"two cells that are not one merged cell", AreaRef::makeRect(2, 1, 2, 2, one), kAreaTypeRectangle,
         AreaRef::makeRect(2, 1, 2, 2, one)},
        {"rows are not a rectangle", AreaRef(2, 2, one), kAreaTypeRectangle, AreaRef(2, 2, one)},
        {"one cell to columns", AreaRef::makeRect(2, 1, 2, 1, one), kAreaTypeColumns, AreaRef::makeColumns(1, 3, one)},
        {"one column to columns", AreaRef::makeColumns(7, 7, one), kAreaTypeColumns, AreaRef::makeColumns(7, 9, one)},
        {"two columns stay", AreaRef::makeColumns(7, 8, one), kAreaTypeColumns, AreaRef::makeColumns(7, 8, one)},
        {"one cell to rows", AreaRef::makeRect(2, 1, 2, 1, one), kAreaTypeRows, AreaRef(2, 3, one)},
        {"one row to rows", AreaRef(6, 6, one), kAreaTypeRows, AreaRef(6, 7, one)},
        {"the whole table type changes nothing", AreaRef::makeRect(2, 1, 2, 1, one), kAreaTypeTable,
         AreaRef::makeRect(2, 1, 2, 1, one)},
        {"unknown type changes nothing", AreaRef::makeRect(2, 1, 2, 1, one), core::kUUIDNull,
         AreaRef::makeRect(2, 1, 2, 1, one)},
    };
    for (const auto& c : cases) {
        AreaRef area = c.area;
        extendAreaToSize(area, size, c.type, isMerged);
        expectSame(area, c.expected, c.name);
    }
}

TEST_F(AreaAlgebraTest, ExtendToSizeLikeTakesTheTypeFromThePatternsKind)
{
    struct Case {
        const char* name;
        AreaRef pattern;
        AreaRef expected;
    };
    // Only the pattern's kind counts: neither its bounds nor its owner reach the result. A whole
    // table as pattern leaves the cell unchanged.
    const Case cases[] = {
        {"rectangle", AreaRef::makeRect(0, 0, 9, 9, other), AreaRef::makeRect(2, 1, 3, 3, one)},
        {"columns", AreaRef::makeColumns(0, 0, other), AreaRef::makeColumns(1, 3, one)},
        {"rows", AreaRef(0, 0, other), AreaRef(2, 3, one)},
        {"whole table", AreaRef(), AreaRef::makeRect(2, 1, 2, 1, one)},
    };
    for (const auto& c : cases) {
        AreaRef area = AreaRef::makeRect(2, 1, 2, 1, one);
        // No merged-cell check is given here, and a single plain cell must still grow.
        extendAreaToSizeLike(area, {3, 2}, c.pattern, nullptr);
        expectSame(area, c.expected, c.name);
    }
}

TEST(AreaTypeTest, EachKindHasItsTypeIdentifier)
{
    // The identifiers are spelled out instead of using the kAreaType constants, so a change to the
    // mapping or to a constant's value fails here.
    EXPECT_EQ(areaTypeOf(AreaKind::Table), core::guid("{06EE1DE0-7CBF-11CF-9A5A-080000550713}"));
    EXPECT_EQ(areaTypeOf(AreaKind::Rows), core::guid("{5540A2C1-7CC3-11CF-9A5A-080000550713}"));
    EXPECT_EQ(areaTypeOf(AreaKind::Columns), core::guid("{5540A2C2-7CC3-11CF-9A5A-080000550713}"));
    EXPECT_EQ(areaTypeOf(AreaKind::Rectangle), core::guid("{5540A2C0-7CC3-11CF-9A5A-080000550713}"));
}

// ---- shift splits --------------------------------------------------------------------------

TEST(ShiftSplitsAreaTest, EdgesOfTheShiftedAreaCutOtherAreas)
{
    const Rect area{3, 3, 6, 6};
    struct Case {
        const char* name;
        Rect other;
        bool vertical;
        bool splits;
    };
    // A vertical shift moves what lies below the area within its columns. An area in columns 1 to
    // 4 below would be cut at the left edge 3, and one spanning 0 to 9 at both edges. Areas above
    // or beside it are not in the path, even when they cross an edge. A horizontal shift applies
    // the same rule to the rows of what lies to the right.
    const Case cases[] = {
        {"below, across the left edge", {1, 8, 4, 9}, true, true},
        {"below, across the right edge", {5, 8, 8, 9}, true, true},
        {"below, within the columns", {3, 8, 6, 9}, true, false},
        {"below, spanning both edges", {0, 8, 9, 9}, true, true},
        {"beside, left of the area", {0, 3, 2, 6}, true, false},
        {"above, across the left edge only", {1, 0, 4, 1}, true, false},
        {"right, across the top edge", {8, 1, 9, 4}, false, true},
        {"right, across the bottom edge", {8, 5, 9, 8}, false, true},
        {"right, within the rows", {8, 3, 9, 6}, false, false},
        {"below, horizontal shift", {3, 8, 6, 9}, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shiftSplitsArea(area, c.other, c.vertical), c.splits) << c.name;
}

}  // namespace
}  // namespace tabra
