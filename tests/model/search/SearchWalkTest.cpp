// The walk of the searches: the order of the cells in all four orders, wrapping around, the end
// where the walk started, and the drawings of a cell before or after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/search/SearchCursor.h"
#include "model/search/SearchFlags.h"
#include "model/search/SearchWalk.h"

namespace tabra {
namespace {

// The column comes first: "2,0" is column 2 in row 0.
std::string name(const core::Point& cell) { return std::to_string(cell.x) + "," + std::to_string(cell.y); }

// The cells visited (Normal and Final visits) from a start cell until the walk ends.
std::vector<std::string> visits(const core::Rect& area, uint32_t flags, const core::Point& start)
{
    const SearchCursor cursor(area, flags);
    const SearchWalk walk(cursor, nullptr, (flags & kSearchNoWrap) == 0);
    std::vector<std::string> seen;
    SearchWalk::Start from;
    // The walk starts from a place number and not from a cell. A start outside the area has the
    // place -1, which the walk takes as no start at all.
    from.cell = cursor.placeOf(start);
    walk.run(
        from,
        [&](const core::Point& cell, SearchWalk::Visit visit) {
            seen.push_back((visit == SearchWalk::Visit::Final ? "final " : "") + name(cell));
            // False lets the walk go on, so the list holds its full course.
            return false;
        },
        [](DrawingItem&, SearchWalk::Visit) { return false; });
    return seen;
}

struct WalkCase {
    // Becomes the last part of the test's name, so it may hold only letters and digits.
    const char* name;
    uint32_t flags;
    core::Point start;
    std::vector<std::string> expected;
};

class SearchWalkOrderTest : public testing::TestWithParam<WalkCase> {};

TEST_P(SearchWalkOrderTest, VisitsTheCellsInOrder)
{
    // Columns 0 to 2, rows 0 to 1.
    EXPECT_EQ(visits({0, 0, 2, 1}, GetParam().flags, GetParam().start), GetParam().expected);
}

// From 1,1 backwards by rows the walk takes 0,1, then row 0 from right to left, wraps to 2,1 and
// ends on 1,1 as the Final visit. Without wrapping it stops at 0,0, so neither 2,1 nor the start
// is seen. With no start there is no Final visit, and each of the six cells comes once as a normal
// one.
INSTANTIATE_TEST_SUITE_P(
    Orders, SearchWalkOrderTest,
    testing::Values(
        WalkCase{"BackwardsByRows", kSearchByRows | kSearchBackwards, {1, 1}, {"0,1", "2,0", "1,0", "0,0", "2,1", "final 1,1"}},
        WalkCase{"BackwardsByRowsNoWrap", kSearchByRows | kSearchBackwards | kSearchNoWrap, {1, 1}, {"0,1", "2,0", "1,0", "0,0"}},
        WalkCase{"ForwardsByRows", kSearchByRows, {1, 0}, {"2,0", "0,1", "1,1", "2,1", "0,0", "final 1,0"}},
        WalkCase{"ForwardsByColumns", 0, {1, 0}, {"1,1", "2,0", "2,1", "0,0", "0,1", "final 1,0"}},
        WalkCase{"BackwardsByColumns", kSearchBackwards, {1, 0}, {"0,1", "0,0", "2,1", "2,0", "1,1", "final 1,0"}},
        WalkCase{"NoStartForwards", kSearchByRows, {-1, -1}, {"0,0", "1,0", "2,0", "0,1", "1,1", "2,1"}},
        WalkCase{"NoStartBackwards", kSearchByRows | kSearchBackwards, {-1, -1}, {"2,1", "1,1", "0,1", "2,0", "1,0", "0,0"}},
        WalkCase{"OutsideCountsAsNone", 0, {5, 0}, {"0,0", "0,1", "1,0", "1,1", "2,0", "2,1"}},
        WalkCase{"ForwardsByColumnsFromTheFirstCell", 0, {0, 0}, {"0,1", "1,0", "1,1", "2,0", "2,1", "final 0,0"}}),
    [](const testing::TestParamInfo<WalkCase>& p) { return std::string(p.param.name); });

TEST(SearchWalkTest, OneCellAreaEndsAtItsStartWithTheLastTest)
{
    // The start is the only cell, so the walk wraps straight back to it. Without wrapping there is
    // nothing left to visit.
    EXPECT_EQ(visits({4, 4, 4, 4}, 0, {4, 4}), std::vector<std::string>{"final 4,4"});
    EXPECT_EQ(visits({4, 4, 4, 4}, kSearchNoWrap, {4, 4}), std::vector<std::string>{});
}

TEST(SearchWalkTest, TheCursorMapsPlacesBothWays)
{
    for (uint32_t flags : {0u, kSearchByRows, kSearchBackwards, kSearchByRows | kSearchBackwards}) {
        const SearchCursor cursor({3, 5, 6, 9}, flags);
        // Columns 3 to 6 and rows 5 to 9 make 4 times 5 cells.
        ASSERT_EQ(cursor.cellCount(), 20);
        for (int64_t place = 0; place < cursor.cellCount(); ++place) EXPECT_EQ(cursor.placeOf(cursor.cellAt(place)), place);
        // One column too far left and one row too far down give -1; places are not clamped to the
        // nearest cell.
        EXPECT_EQ(cursor.placeOf({2, 5}), -1);
        EXPECT_EQ(cursor.placeOf({3, 10}), -1);
    }
    // The right and bottom edges lie before the left and top ones, which must give 0 and not a
    // negative count or a product of two negatives.
    EXPECT_EQ(SearchCursor({1, 1, 0, 0}, 0).cellCount(), 0) << "an empty area";
}

}  // namespace
}  // namespace tabra
