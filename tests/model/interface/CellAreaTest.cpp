/*
 * Checks the CellArea operations on areas given as two corners, where a corner is a column and a
 * row, each with an offset that decides between equal positions. Most tests walk a table: the loop
 * hands a case to the operation, then compares both the return value, if there is one, and the
 * area left behind, naming the case on a mismatch. Both are compared because the operations differ
 * in what they write when they answer false. Intersection is checked a second time against a
 * point-by-point model, and the order of rectangles against a list sorted by hand.
 */
#include "model/interface/CellArea.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "model/AreaTestSupport.h"

namespace tabra {
namespace {

using core::Rect;

// Serves in two roles below: a position with this value is an open side that offsets and shifts
// leave alone, and it is the upper limit at which sums stop.
constexpr int32_t kOpen = CellArea::kOpenSide;
// The lower limit for sums. Adding -5 to kMin + 1 would leave the range of int32_t, so the result
// has to be clamped before the addition can overflow.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// An area of whole-cell corners (column, row) to (column, row).
CellArea cells(int32_t c1, int32_t r1, int32_t c2, int32_t r2)
{
    // The fields of a corner are column, row, column offset, row offset. The corners are stored as
    // given, so cells(6, 6, 3, 3) is a swapped area and can serve as input that is not normalized.
    return {{c1, r1, 0, 0}, {c2, r2, 0, 0}};
}

// ---- normalize, fromRect, offset -------------------------------------------------------------

struct NormalizeCase {
    const char* name;
    CellArea input;
    CellArea expected;
};

// Columns and rows are ordered independently, so a normalized corner may be one that the input
// never had: corners (5, 7) and (2, 9) become (2, 7) and (5, 9). An offset travels with its own
// position, and it alone decides when the positions are equal, as with column 3 at offsets 5 and
// 2.
const NormalizeCase kNormalize[] = {
    // The column pairs exchange with their offsets; the row pairs stay.
    {"columns swapped", {{5, 7, 3, 1}, {2, 9, 4, 0}}, {{2, 7, 4, 1}, {5, 9, 3, 0}}},
    {"rows swapped", {{1, 9, 0, 2}, {4, 3, 0, 7}}, {{1, 3, 0, 7}, {4, 9, 0, 2}}},
    {"both swapped", cells(6, 6, 3, 3), cells(3, 3, 6, 6)},
    {"already normal", cells(1, 2, 3, 4), cells(1, 2, 3, 4)},
    {"same column, offsets decide", {{3, 0, 5, 0}, {3, 0, 2, 0}}, {{3, 0, 2, 0}, {3, 0, 5, 0}}},
};

TEST(CellAreaTest, NormalizeOrdersEachDimensionByPositionThenSubPosition)
{
    for (const auto& c : kNormalize) {
        CellArea area = c.input;
        CellArea::normalize(area);
        EXPECT_EQ(area, c.expected) << c.name;
    }
}

TEST(CellAreaTest, FromRectTakesCornersWithZeroSubPositions)
{
    // Four different values, so an exchange of any two edges would show.
    EXPECT_EQ(CellArea::fromRect(Rect{1, 2, 3, 4}), cells(1, 2, 3, 4));
}

struct OffsetCase {
    const char* name;
    CellCorner corner;
    // A distance rather than a place, so its fields may be negative.
    CellCorner delta;
    CellCorner expected;
};

// Each field saturates on its own. An open position differs from one that is merely large: kOpen
// plus -3 stays kOpen, since a side without an end cannot come closer.
const OffsetCase kOffset[] = {
    {"field by field", {1, 2, 3, 4}, {10, -1, 5, -4}, {11, 1, 8, 0}},
    {"position stops at the limit", {kOpen - 1, 0, 0, 0}, {5, 0, 0, 0}, {kOpen, 0, 0, 0}},
    {"open side stays open", {kOpen, kOpen, 0, 0}, {-3, 7, 0, 0}, {kOpen, kOpen, 0, 0}},
    {"negative sum stops at the limit", {0, kMin + 1, 0, 0}, {0, -5, 0, 0}, {0, kMin, 0, 0}},
    {"sub-positions saturate too", {0, 0, kOpen, kMin}, {0, 0, 1, -1}, {0, 0, kOpen, kMin}},
};

TEST(CellAreaTest, OffsetAddsDeltaWithoutWrapping)
{
    for (const auto& c : kOffset) {
        CellCorner corner = c.corner;
        CellArea::offset(corner, c.delta);
        EXPECT_EQ(corner, c.expected) << c.name;
    }
}

// ---- intersect and unite ---------------------------------------------------------------------

struct IntersectCase {
    const char* name;
    CellArea a;
    CellArea b;
    // The expected return value. False goes with the null area in expected.
    bool meets;
    CellArea expected;
};

// Boundaries belong to the area, so 0 to 5 and 5 to 9 meet in 5. Each dimension takes the later
// start and the earlier end, offsets included: in the last case the columns start at 1 offset 4
// rather than 1 offset 2, while the rows start at 1 offset 3 rather than 1 offset 0.
const IntersectCase kIntersect[] = {
    {"overlap", cells(0, 0, 5, 5), cells(3, 2, 8, 9), true, cells(3, 2, 5, 5)},
    {"touching in one point", cells(0, 0, 5, 5), cells(5, 5, 9, 9), true, cells(5, 5, 5, 5)},
    {"containment", cells(0, 0, 9, 9), cells(2, 3, 4, 5), true, cells(2, 3, 4, 5)},
    {"swapped inputs give a normalized result", cells(5, 5, 0, 0), cells(8, 9, 3, 2), true, cells(3, 2, 5, 5)},
    {"disjoint columns", cells(0, 0, 2, 9), cells(3, 0, 5, 9), false, CellArea{}},
    {"disjoint rows", cells(0, 0, 9, 2), cells(0, 4, 9, 5), false, CellArea{}},
    // Column ranges that meet only as positions: up to column 5 offset 3, from column 5 offset 4.
    {"apart by sub-positions", {{0, 0, 0, 0}, {5, 5, 3, 0}}, {{5, 0, 4, 0}, {9, 5, 0, 0}}, false, CellArea{}},
    {"sub-positions kept", {{1, 1, 2, 3}, {5, 5, 6, 7}}, {{1, 1, 4, 0}, {9, 5, 1, 9}}, true,
     {{1, 1, 4, 3}, {5, 5, 6, 7}}},
};

TEST(CellAreaTest, IntersectGivesTheCommonPartOrTheNullArea)
{
    for (const auto& c : kIntersect) {
        // Starts as an area that no case expects, so a call that returns false without writing the
        // null area fails the comparison.
        CellArea out = cells(7, 7, 7, 7);
        EXPECT_EQ(CellArea::intersect(c.a, c.b, out), c.meets) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

// Every pair of areas from a small grid, against point membership: the intersection holds exactly
// the points that both areas hold.
TEST(CellAreaTest, IntersectAgreesWithPointMembership)
{
    struct Coord {
        int32_t position, sub;
    };
    // Four places for each of four coordinates give 256 areas in every orientation, some of them
    // without extent, and 65,536 ordered pairs.
    const Coord corners[] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}};
    // The corner places plus one just after some of them, such as (1, 2) after (1, 1), so that a
    // boundary wrong by a single sub-position changes the membership of some point.
    const Coord points[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}};
    const auto less = [](Coord x, Coord y) { return x.position < y.position || (x.position == y.position && x.sub < y.sub); };
    const auto within = [&](Coord p, Coord a, Coord b) {
        // Accepts the two ends in either order, because the areas are not normalized before they
        // are passed to intersect.
        const Coord lo = less(b, a) ? b : a, hi = less(b, a) ? a : b;
        // Closed at both ends, the same rule by which touching areas meet.
        return !less(p, lo) && !less(hi, p);
    };
    const auto contains = [&](const CellArea& area, Coord column, Coord row) {
        return within(column, {area.first.column, area.first.columnOffset}, {area.second.column, area.second.columnOffset})
               && within(row, {area.first.row, area.first.rowOffset}, {area.second.row, area.second.rowOffset});
    };
    std::vector<CellArea> areas;
    for (Coord c1 : corners)
        for (Coord c2 : corners)
            for (Coord r1 : corners)
                for (Coord r2 : corners)
                    areas.push_back({{c1.position, r1.position, c1.sub, r1.sub}, {c2.position, r2.position, c2.sub, r2.sub}});
    // Counted and compared once at the end, so a broken intersect gives one failure instead of up
    // to three million.
    int mismatches = 0;
    for (const CellArea& a : areas) {
        for (const CellArea& b : areas) {
            CellArea out;
            const bool meets = CellArea::intersect(a, b, out);
            for (Coord column : points)
                for (Coord row : points) {
                    const bool inBoth = contains(a, column, row) && contains(b, column, row);
                    // The null area still reaches back to 0 and could hold a point there, so out
                    // counts only when intersect reported a common part.
                    const bool inOut = meets && contains(out, column, row);
                    mismatches += inBoth != inOut;
                }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

struct UniteCase {
    const char* name;
    CellArea a;
    CellArea b;
    // False as soon as either input is the null area, although out is written in that case too.
    bool result;
    CellArea expected;
};

// Each dimension runs from the smallest to the largest of its four coordinates, whatever the
// orientation: columns 1, 2, 5, 4 give 1 to 5 and rows 1, 2, 0, 3 give 0 to 3.
const UniteCase kUnite[] = {
    {"two areas", cells(1, 1, 2, 2), cells(5, 0, 4, 3), true, cells(1, 0, 5, 3)},
    {"sub-positions decide the extremes", {{1, 1, 5, 0}, {3, 3, 0, 0}}, {{1, 2, 2, 0}, {3, 2, 9, 0}}, true,
     {{1, 1, 2, 0}, {3, 3, 9, 0}}},
    // The null area counts as no area, yet the covering area (reaching back to 0) is written.
    {"with the null area", cells(3, 4, 5, 6), CellArea{}, false, cells(0, 0, 5, 6)},
    {"null area first", CellArea{}, cells(6, 5, 4, 3), false, cells(0, 0, 6, 5)},
};

TEST(CellAreaTest, UniteCoversBothAndRejectsTheNullArea)
{
    for (const auto& c : kUnite) {
        CellArea out;
        EXPECT_EQ(CellArea::unite(c.a, c.b, out), c.result) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

// ---- trim ------------------------------------------------------------------------------------

struct TrimCase {
    const char* name;
    CellArea a;
    CellArea b;
    bool result;
    CellArea expected;  // out when result is true
};

// A cut succeeds when what remains of a is a single area. The band in rows 0 to 3 spans all
// columns of a and covers its top, so a's row 1 becomes 3. A middle band would leave two pieces, a
// corner cut an L shape and full cover nothing, hence false. Areas that lie apart count as success
// with a unchanged.
const TrimCase kTrim[] = {
    // The remainder shares its boundary with the cut.
    {"band at the top", cells(1, 1, 5, 10), cells(0, 0, 9, 3), true, cells(1, 3, 5, 10)},
    {"band at the bottom", cells(1, 1, 5, 10), cells(0, 8, 9, 12), true, cells(1, 1, 5, 8)},
    {"band at the left", cells(1, 1, 5, 10), cells(0, 0, 2, 10), true, cells(2, 1, 5, 10)},
    {"band at the right", cells(1, 1, 5, 10), cells(4, 0, 9, 20), true, cells(1, 1, 4, 10)},
    {"orientation of a kept", cells(5, 10, 1, 1), cells(0, 0, 9, 3), true, cells(5, 10, 1, 3)},
    {"apart: a unchanged", cells(5, 10, 1, 1), cells(6, 0, 9, 3), true, cells(5, 10, 1, 1)},
    {"middle band", cells(1, 1, 5, 10), cells(0, 4, 9, 6), false, {}},
    {"block inside", cells(1, 1, 5, 10), cells(2, 2, 3, 3), false, {}},
    {"b covers a", cells(1, 1, 5, 10), cells(0, 0, 9, 19), false, {}},
    {"corner cut", cells(1, 1, 5, 10), cells(4, 8, 9, 19), false, {}},
};

TEST(CellAreaTest, TrimCutsAnEdgeBandOnly)
{
    // On false, trim must not write out at all, unlike intersect, which then writes the null area.
    // No case expects -7, so any write shows.
    const CellArea untouched = cells(-7, -7, -7, -7);
    for (const auto& c : kTrim) {
        CellArea out = untouched;
        EXPECT_EQ(CellArea::trim(c.a, c.b, out), c.result) << c.name;
        EXPECT_EQ(out, c.result ? c.expected : untouched) << c.name;
    }
}

// ---- shifts ----------------------------------------------------------------------------------

struct ShiftCase {
    const char* name;
    Rect block;
    ShiftDirection direction;
    CellArea area;
    // The expected return value. Where it is false, the area must come back as it was.
    bool changed;
    CellArea expected;
};

// The shift distance is the block's extent in the direction, so columns 0 to 2 move a corner from
// 3 to 5. A corner moves when its position is at or past the block's start; its offset is not
// consulted and is kept. Across the direction the block must hold the whole area, offsets
// included: a block down to row 6 holds row 6 offset 0 but not row 6 offset 1.
const ShiftCase kInsert[] = {
    {"columns before the area", {0, 0, 2, 9}, ShiftDirection::Columns, cells(3, 3, 6, 6), true, cells(5, 3, 8, 6)},
    {"block rows do not hold the area's rows", {0, 0, 2, 5}, ShiftDirection::Columns, cells(3, 3, 6, 6), false,
     cells(3, 3, 6, 6)},
    {"area reaches past the block's last row by an offset", {0, 0, 2, 6}, ShiftDirection::Columns,
     {{3, 3, 0, 0}, {6, 6, 0, 1}}, false, {{3, 3, 0, 0}, {6, 6, 0, 1}}},
    {"block after the area", {7, 0, 9, 9}, ShiftDirection::Columns, cells(3, 3, 6, 6), false, cells(3, 3, 6, 6)},
    {"block at the area's first column", {3, 0, 5, 9}, ShiftDirection::Columns, cells(3, 3, 6, 6), true,
     cells(5, 3, 8, 6)},
    {"block inside the area widens it", {4, 0, 6, 9}, ShiftDirection::Columns, cells(3, 3, 6, 6), true,
     cells(3, 3, 8, 6)},
    {"corner inside the block's start column moves", {2, 0, 4, 9}, ShiftDirection::Columns,
     {{1, 3, 7, 0}, {2, 6, 5, 0}}, true, {{1, 3, 7, 0}, {4, 6, 5, 0}}},
    {"rows", {0, 2, 9, 4}, ShiftDirection::Rows, cells(1, 3, 4, 5), true, cells(1, 5, 4, 7)},
    {"orientation kept", {0, 0, 2, 9}, ShiftDirection::Columns, cells(6, 6, 3, 3), true, cells(8, 6, 5, 3)},
    {"open side stays open", {0, 0, 2, 9}, ShiftDirection::Columns, cells(3, 3, kOpen, 6), true,
     cells(5, 3, kOpen, 6)},
    {"position stops at the limit", {0, 0, 10, 9}, ShiftDirection::Columns, cells(3, 3, kOpen - 4, 6), true,
     cells(13, 3, kOpen, 6)},
};

TEST(CellAreaTest, ShiftForInsertMovesCornersAtOrAfterTheBlock)
{
    for (const auto& c : kInsert) {
        CellArea area = c.area;
        EXPECT_EQ(CellArea::shiftForInsert(c.block, area, c.direction), c.changed) << c.name;
        EXPECT_EQ(area, c.expected) << c.name;
    }
}

struct DeleteCase {
    const char* name;
    Rect block;
    ShiftDirection direction;
    CellArea area;
    ShiftOutcome outcome;
    CellArea expected;
};

constexpr ShiftOutcome kMoved = ShiftOutcome::Moved;
constexpr ShiftOutcome kUnchanged = ShiftOutcome::Unchanged;
constexpr ShiftOutcome kDeleted = ShiftOutcome::Deleted;

// A corner past the block moves back by the block's extent, one inside it falls to the block's
// start: deleting columns 2 to 4 takes corner 3 to 2 and corner 6 to 4.
const DeleteCase kDelete[] = {
    {"block over the area's left part", {2, 0, 4, 9}, ShiftDirection::Columns, cells(3, 3, 6, 6), kMoved,
     cells(2, 3, 4, 6)},
    {"block inside the area narrows it", {4, 0, 5, 9}, ShiftDirection::Columns, cells(3, 3, 6, 6), kMoved,
     cells(3, 3, 5, 6)},
    {"block over the area's right part", {5, 0, 9, 9}, ShiftDirection::Columns, cells(3, 3, 7, 6), kMoved,
     cells(3, 3, 5, 6)},
    {"block swallows the area", {0, 0, 9, 9}, ShiftDirection::Columns, cells(3, 3, 6, 6), kDeleted, cells(3, 3, 6, 6)},
    // The area ends on the block's end: covered, boundary included, so it is reported deleted and
    // left as it was instead of coming back inverted.
    {"block ends where the area ends", {0, 0, 6, 9}, ShiftDirection::Columns, cells(3, 3, 6, 6), kDeleted,
     cells(3, 3, 6, 6)},
    {"corner keeps its offset", {0, 0, 3, 9}, ShiftDirection::Columns, {{3, 3, 10, 0}, {6, 6, 0, 0}}, kMoved,
     {{0, 3, 10, 0}, {3, 6, 0, 0}}},
    {"block before the area", {0, 0, 1, 9}, ShiftDirection::Columns, cells(3, 3, 6, 6), kMoved, cells(2, 3, 5, 6)},
    {"block after the area", {7, 0, 9, 9}, ShiftDirection::Columns, cells(3, 3, 6, 6), kUnchanged, cells(3, 3, 6, 6)},
    {"rows", {0, 2, 9, 4}, ShiftDirection::Rows, cells(1, 5, 4, 8), kMoved, cells(1, 3, 4, 6)},
    {"block columns do not hold the area's columns", {0, 2, 3, 4}, ShiftDirection::Rows, cells(1, 5, 4, 8), kUnchanged,
     cells(1, 5, 4, 8)},
    {"orientation kept", {2, 0, 4, 9}, ShiftDirection::Columns, cells(6, 6, 3, 3), kMoved, cells(4, 6, 2, 3)},
    {"open side stays open", {0, 0, 2, 9}, ShiftDirection::Columns, cells(3, 3, kOpen, 6), kMoved,
     cells(1, 3, kOpen, 6)},
};

TEST(CellAreaTest, ShiftForDeleteTrimsThenMovesCornersAfterTheBlock)
{
    for (const auto& c : kDelete) {
        CellArea area = c.area;
        // Both Unchanged and Deleted leave the area as it was, so only the outcome tells a caller
        // which of the two happened.
        EXPECT_EQ(CellArea::shiftForDelete(c.block, area, c.direction), c.outcome) << c.name;
        EXPECT_EQ(area, c.expected) << c.name;
    }
}

// ---- rectangle order -------------------------------------------------------------------------

TEST(CellAreaTest, RectLessOrdersByTopLeftBottomRight)
{
    // Neighbours differ so that a later key would contradict the order: row 0 comes first despite
    // its column 5, and {1, 1, 9, 2} precedes {1, 1, 0, 3} because the bottom is compared before
    // the right edge.
    const Rect ordered[] = {{5, 0, 9, 9}, {0, 1, 9, 9}, {1, 1, 0, 2}, {1, 1, 9, 2}, {1, 1, 0, 3}};
    for (size_t i = 0; i < std::size(ordered); ++i) {
        // A strict order never puts an element before itself; sorted containers and std::sort rely
        // on this.
        EXPECT_FALSE(rectLess(ordered[i], ordered[i])) << i;
        // Every pair is compared in both directions, not just neighbours, which also covers
        // transitivity over the list.
        for (size_t j = i + 1; j < std::size(ordered); ++j) {
            EXPECT_TRUE(rectLess(ordered[i], ordered[j])) << i << " < " << j;
            EXPECT_FALSE(rectLess(ordered[j], ordered[i])) << j << " < " << i;
        }
    }
}

}  // namespace
}  // namespace tabra
