// Area references kept in step with inserted and deleted areas, and the merges that a shift inside
// a rectangle would cut apart.
#include <gtest/gtest.h>

#include "model/area/AreaAlgebra.h"
#include "model/area/AreaShift.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

using core::Rect;

// Two separate column sets, created afresh for each test, so a case can give block and area the
// same owner or different ones.
struct Sets {
    core::ComPtr<ColumnSet> a = ColumnSet::create();
    core::ComPtr<ColumnSet> b = ColumnSet::create();
};

// One shift: the block is inserted or deleted, and the area is adjusted to match. The direction
// matters for rectangular blocks; the row block 2..2 with vertical false still moves a rectangle
// down, from rows 4..5 to 5..6. The applies flag says whether this kind of block can shift the
// area, not whether the bounds changed: an area before the block gives true and keeps its bounds.
struct ShiftCase {
    const char* name;
    AreaRef block;
    bool vertical;
    AreaRef area;
    bool applies;
    // Rect lists left, top, right, bottom, while makeRect takes top, left, bottom, right. A bound
    // of -1 marks the axis that whole rows or whole columns leave open.
    Rect expected;  // the area's ordered bounds afterwards
};

// Each bound is compared with the block's first line by itself and moves by the block's length if
// it is at or after it. With block 5..6, rows 3..6 keep 3 and move 6 to 8, so the area grows,
// while rows 5..9 move as a whole to 7..11. A rectangular block must also cover the area across
// the shift and share its column set. The last case adds 10 to 0x7FFFFFF8, which would pass the
// largest int32_t, so the bound stops at 0x7FFFFFFF.
TEST(AreaShiftTest, InsertionMovesTheBoundsAtOrAfterTheBlock)
{
    const Sets s;
    const ShiftCase cases[] = {
        {"rows after the block", AreaRef(5, 6, nullptr), true, AreaRef(5, 9, nullptr), true, {-1, 7, -1, 11}},
        {"rows before the block", AreaRef(5, 6, nullptr), true, AreaRef(1, 4, nullptr), true, {-1, 1, -1, 4}},
        {"rows over the block's first row grow", AreaRef(5, 6, nullptr), true, AreaRef(3, 6, nullptr), true, {-1, 3, -1, 8}},
        {"rectangle by rows, any column set", AreaRef(2, 2, nullptr), false, AreaRef::makeRect(4, 1, 5, 3, s.a), true,
         {1, 5, 3, 6}},
        {"rectangle above a covering block", AreaRef::makeRect(8, 0, 9, 9, s.a), true, AreaRef::makeRect(1, 2, 3, 4, s.a),
         true, {2, 1, 4, 3}},
        {"rectangle whose columns the block does not cover", AreaRef::makeRect(2, 3, 2, 9, s.a), true,
         AreaRef::makeRect(4, 1, 5, 4, s.a), false, {1, 4, 4, 5}},
        {"rectangle shifted right", AreaRef::makeRect(0, 2, 9, 3, s.a), false, AreaRef::makeRect(1, 4, 2, 5, s.a), true,
         {6, 1, 7, 2}},
        {"rectangle of another column set", AreaRef::makeRect(0, 0, 9, 9, s.b), true, AreaRef::makeRect(4, 1, 5, 4, s.a),
         false, {1, 4, 4, 5}},
        {"columns by columns of their set", AreaRef::makeColumns(1, 2, s.a), true, AreaRef::makeColumns(3, 4, s.a), true,
         {5, -1, 6, -1}},
        {"columns by columns of another set", AreaRef::makeColumns(1, 2, s.b), true, AreaRef::makeColumns(3, 4, s.a),
         false, {3, -1, 4, -1}},
        {"columns by rows", AreaRef(0, 0, nullptr), true, AreaRef::makeColumns(3, 4, s.a), false, {3, -1, 4, -1}},
        {"rows by columns", AreaRef::makeColumns(0, 0, s.a), false, AreaRef(3, 4, nullptr), false, {-1, 3, -1, 4}},
        {"rows by a rectangle", AreaRef::makeRect(0, 0, 9, 9, s.a), true, AreaRef(3, 4, nullptr), false, {-1, 3, -1, 4}},
        {"whole table", AreaRef(), true, AreaRef(3, 4, nullptr), false, {-1, 3, -1, 4}},
        {"bounds stop at the last index", AreaRef(0, 9, nullptr), true, AreaRef(5, 0x7FFFFFF8, nullptr), true,
         {-1, 15, -1, 0x7FFFFFFF}},
    };
    for (const ShiftCase& c : cases) {
        // The shift changes its argument in place, so it works on a copy and the case keeps the
        // original for the kind and owner checks below.
        AreaRef area = c.area;
        EXPECT_EQ(shiftAreaOnInsert(c.block, c.vertical, area), c.applies) << c.name;
        EXPECT_EQ(area.normalizedRect(), c.expected) << c.name;
        EXPECT_EQ(area.kind(), c.area.kind()) << c.name;
        EXPECT_TRUE(area.hasSameOwner(c.area)) << c.name;
    }
}

// The result spans the lines that survive, renumbered. Deleting 5..6 from 4..8 leaves 4, 7 and 8,
// which become 4..6; from 6..9 it leaves 7..9, which become 5..7. An area that is deleted
// completely does not turn empty: 5..6 shrinks to 5..5 and the call still returns true, so the
// return value doesn't reveal that nothing survived.
TEST(AreaShiftTest, DeletionTakesOutJustTheDeletedLines)
{
    const Sets s;
    const AreaRef rows56(5, 6, nullptr);
    const ShiftCase cases[] = {
        {"over the block's end", rows56, true, AreaRef(4, 8, nullptr), true, {-1, 4, -1, 6}},
        {"from inside the block", rows56, true, AreaRef(6, 9, nullptr), true, {-1, 5, -1, 7}},
        // The rows above the block stay whole: 3..5 loses row 5 only.
        {"into the block", rows56, true, AreaRef(3, 5, nullptr), true, {-1, 3, -1, 4}},
        {"inside the block shrinks to its first row", rows56, true, AreaRef(5, 6, nullptr), true, {-1, 5, -1, 5}},
        {"after the block", rows56, true, AreaRef(8, 9, nullptr), true, {-1, 6, -1, 7}},
        {"before the block", rows56, true, AreaRef(1, 4, nullptr), true, {-1, 1, -1, 4}},
        {"columns of a rectangle", AreaRef::makeRect(0, 1, 9, 2, s.a), false, AreaRef::makeRect(3, 2, 4, 6, s.a), true,
         {1, 3, 4, 4}},
        {"rectangle not covered across", AreaRef::makeRect(3, 0, 3, 9, s.a), false, AreaRef::makeRect(3, 2, 4, 6, s.a),
         false, {2, 3, 6, 4}},
    };
    for (const ShiftCase& c : cases) {
        AreaRef area = c.area;
        EXPECT_EQ(shiftAreaOnDelete(c.block, c.vertical, area), c.applies) << c.name;
        EXPECT_EQ(area.normalizedRect(), c.expected) << c.name;
    }
}

// Deleting the block just inserted must undo the insertion: 3..6 grows to 3..8, then loses 5 and 6
// and is 3..6 again. The opposite order gives no such promise, since deleting 5..6 from an area
// 5..6 leaves 5..5.
TEST(AreaShiftTest, InsertionThenDeletionGivesTheAreaBack)
{
    const AreaRef block(5, 6, nullptr);
    for (const AreaRef& original : {AreaRef(1, 4, nullptr), AreaRef(3, 6, nullptr), AreaRef(5, 9, nullptr), AreaRef(7, 7, nullptr)}) {
        AreaRef area = original;
        ASSERT_TRUE(shiftAreaOnInsert(block, true, area));
        ASSERT_TRUE(shiftAreaOnDelete(block, true, area));
        EXPECT_EQ(area.normalizedRect(), original.normalizedRect()) << original.top() << ".." << original.bottom();
    }
}

TEST(AreaShiftTest, ContainsTheCellOnlyInItsColumnSetWhenOneIsGiven)
{
    const Sets s;
    const AreaRef rect = AreaRef::makeRect(2, 1, 3, 4, s.a);
    EXPECT_TRUE(areaContainsCell(rect, 2, 4, s.a.get()));
    EXPECT_FALSE(areaContainsCell(rect, 2, 4, s.b.get()));
    EXPECT_TRUE(areaContainsCell(rect, 2, 4));
    EXPECT_FALSE(areaContainsCell(rect, 2, 5, s.a.get()));
    // Column 1 matches and a column area has no row limits, so it is the other column set alone
    // that rules the cell out.
    EXPECT_FALSE(areaContainsCell(AreaRef::makeColumns(1, 1, s.a), 9, 1, s.b.get()));
    // Rows and the whole table hold their cells whatever the cell's column set.
    EXPECT_TRUE(areaContainsCell(AreaRef(2, 2, s.a), 2, 9, s.b.get()));
    EXPECT_TRUE(areaContainsCell(AreaRef(), 7, 9, s.b.get()));
}

// With vertical true the block's left and right edges are tested, with false its top and bottom
// edges. The merges have inclusive bounds, unlike the block: {4, 4, 5, 4} holds columns 4 and 5
// and so crosses the right edge, which lies between them.
TEST(AreaShiftTest, StraddlingMergesAreThoseTheBlockEdgesCut)
{
    const Rect block{2, 3, 5, 6};  // half-open: columns 2..4, rows 3..5
    struct Case {
        const char* name;
        Rect merge;
        bool vertical;
        bool straddles;
    } cases[] = {
        {"over the left edge below the top", {1, 4, 2, 4}, true, true},
        {"left of the block", {0, 4, 1, 4}, true, false},
        {"above the block's top", {1, 2, 2, 4}, true, false},
        {"inside the columns", {2, 4, 4, 4}, true, false},
        {"over the right edge", {4, 4, 5, 4}, true, true},
        {"right of the block", {5, 4, 6, 4}, true, false},
        {"over the top edge, reaching the right edge", {5, 2, 6, 3}, false, true},
        {"left of the right edge", {1, 2, 4, 3}, false, false},
        {"over the bottom edge", {5, 5, 6, 6}, false, true},
        {"below the block", {5, 6, 6, 7}, false, false},
        {"within the rows", {5, 3, 6, 5}, false, false},
    };
    for (const Case& c : cases) EXPECT_EQ(straddlesShiftBand(c.merge, block, c.vertical), c.straddles) << c.name;
}

}  // namespace
}  // namespace tabra
