// Spans of cells written as one, and the index from each covered cell to its span.
#include "model/area/CellSpanMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabra {
namespace {

// The span numbers of rows 0 to 4, columns 0 to 5, one text line per row ("." for none).
std::vector<std::string> picture(const CellSpanMap& map)
{
    std::vector<std::string> rows;
    for (int32_t row = 0; row < 5; ++row) {
        std::string line;
        for (int32_t column = 0; column < 6; ++column) {
            const int32_t span = map.lookup(row, column);
            line += span == CellSpanMap::kNoSpan ? '.' : char('0' + span);
        }
        rows.push_back(line);
    }
    return rows;
}

TEST(CellSpanMapTest, MapsEveryCellOfASpanToIt)
{
    CellSpanMap map;
    // B2:D3, owned by B2.
    EXPECT_EQ(map.registerAreaCells({.left = 1, .top = 1, .right = 3, .bottom = 2, .ownerColumn = 1, .ownerRow = 1}),
              0);
    EXPECT_EQ(picture(map), (std::vector<std::string>{"......", ".000..", ".000..", "......", "......"}));
    EXPECT_EQ(map.spans()[0].ownerColumn, 1);
    EXPECT_EQ(map.lookup(-1, 2), CellSpanMap::kNoSpan);
    EXPECT_TRUE(map.coversRow(2));
    EXPECT_FALSE(map.coversRow(3));
}

TEST(CellSpanMapTest, ALaterSpanTakesOverTheCellsItCoversAndTheListKeepsBoth)
{
    CellSpanMap map;
    map.registerAreaCells({.left = 0, .top = 0, .right = 5, .bottom = 2});
    map.registerAreaCells({.left = 2, .top = 1, .right = 3, .bottom = 3, .ownerColumn = 2, .ownerRow = 1});
    map.registerAreaCells({.left = 5, .top = 2, .right = 4, .bottom = 2});  // given right to left
    EXPECT_EQ(picture(map), (std::vector<std::string>{"000000", "001100", "001122", "..11..", "......"}));
    ASSERT_EQ(map.spans().size(), 3u);
    EXPECT_EQ(map.spans()[2], (CellSpan{.left = 4, .top = 2, .right = 5, .bottom = 2}));
    map.clear();
    EXPECT_EQ(map.lookup(0, 0), CellSpanMap::kNoSpan);
    EXPECT_TRUE(map.spans().empty());
}

TEST(CellSpanMapTest, AWholeRowSpanCostsOneEntry)
{
    CellSpanMap map;
    map.registerAreaCells({.left = 0, .top = 7, .right = INT32_MAX, .bottom = 7});
    map.registerAreaCells({.left = INT32_MAX, .top = 7, .right = INT32_MAX, .bottom = 7});
    EXPECT_EQ(map.lookup(7, 1'000'000'000), 0);
    EXPECT_EQ(map.lookup(7, INT32_MAX), 1);
}

}  // namespace
}  // namespace tabra
