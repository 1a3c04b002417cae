#include "compare/items/ItemMatching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "compare/ComparedDocuments.h"
#include "compare/align/FullTableAlignment.h"
#include "core/LocalWString.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

core::LocalWString twoLanguages(std::u16string_view english, std::u16string_view russian)
{
    core::LocalWString text;
    text.setString(u"en", english);
    text.setString(u"ru", russian);
    return text;
}

void setText(ITabraDocument& document, int32_t row, int32_t column, const core::LocalWString& text)
{
    CellFormatRef cell(nullptr, nullptr);
    document.getOrAddCell(cell, row, column);
    cell.owner()->setText(text);
}

CellItem item(const core::ComPtr<ITabraDocument>& document, int32_t row, int32_t column)
{
    const std::vector<CellItem> cells = cellsOfRow(document, row);
    if (static_cast<size_t>(column) < cells.size()) return cells[static_cast<size_t>(column)];
    return {document, row, column, nullptr};
}

bool equal(const core::ComPtr<ITabraDocument>& a, int32_t rowA, int32_t columnA, const core::ComPtr<ITabraDocument>& b,
           int32_t rowB, int32_t columnB)
{
    return equalCells(item(a, rowA, columnA), item(b, rowB, columnB));
}

TEST(ItemMatchingTest, CellsWithTheSameTextInEveryLanguageAreEqual)
{
    auto a = test::gridDocument({{u"x", u"y", u""}});
    auto b = test::gridDocument({{u"x", u"z", u""}});
    setText(*a, 1, 0, twoLanguages(u"one", u"один"));
    setText(*b, 1, 0, twoLanguages(u"one", u"один"));
    setText(*b, 1, 1, twoLanguages(u"one", u"раз"));
    EXPECT_TRUE(equal(a, 0, 0, b, 0, 0));
    EXPECT_FALSE(equal(a, 0, 1, b, 0, 1));
    EXPECT_TRUE(equal(a, 0, 2, b, 0, 2)) << "two cells without text";
    EXPECT_FALSE(equal(a, 0, 0, b, 0, 2)) << "a text and no cell";
    EXPECT_TRUE(equal(a, 1, 0, b, 1, 0));
    EXPECT_FALSE(equal(a, 1, 0, b, 1, 1)) << "one language differs";
    EXPECT_FALSE(equal(a, 0, 0, b, 1, 0));
}

TEST(ItemMatchingTest, CellsThatStartNamedRectanglesOfOneNameAreEqual)
{
    auto a = test::gridDocument({{u"x"}});
    auto b = test::gridDocument({{u"y"}});
    ASSERT_TRUE(a->addNamedArea(u"Total", NamedAreaRef(AreaRef::makeRect(0, 0, 0, 1, nullptr)), 0, nullptr));
    ASSERT_TRUE(b->addNamedArea(u"Total", NamedAreaRef(AreaRef::makeRect(0, 0, 1, 0, nullptr)), 0, nullptr));
    EXPECT_TRUE(equal(a, 0, 0, b, 0, 0));
    ASSERT_TRUE(b->removeNamedArea(u"Total"));
    ASSERT_TRUE(b->addNamedArea(u"total2", NamedAreaRef(AreaRef::makeRect(0, 0, 1, 0, nullptr)), 0, nullptr));
    EXPECT_FALSE(equal(a, 0, 0, b, 0, 0));
}

// A row of n text cells, the first common of them "c0" ... and the rest unique to the side.
core::ComPtr<ITabraDocument> rowOf(int common, int total, const std::u16string& side)
{
    test::Grid grid(1);
    for (int i = 0; i < total; ++i)
        grid[0].push_back((i < common ? u"c" : side) + core::utf8_to_utf16(std::to_string(i)));
    return test::gridDocument(grid);
}

TEST(ItemMatchingTest, RowsAreSimilarWhenMoreThan49PercentOfTheirTextCellsAreCommon)
{
    EXPECT_TRUE(similarRows({rowOf(2, 4, u"a"), 0}, {rowOf(2, 4, u"b"), 0})) << "0.5";
    EXPECT_FALSE(similarRows({rowOf(49, 100, u"a"), 0}, {rowOf(49, 100, u"b"), 0})) << "exactly 0.49";
    EXPECT_TRUE(similarRows({rowOf(50, 100, u"a"), 0}, {rowOf(50, 100, u"b"), 0}));
    auto empty = test::gridDocument({{u""}});
    EXPECT_TRUE(similarRows({empty, 0}, {empty, 5})) << "two rows without text";
    EXPECT_FALSE(similarRows({empty, 0}, {rowOf(1, 1, u"a"), 0}));
}

TEST(ItemMatchingTest, TheLastColumnEntryCountsAsAColumn)
{
    auto set = ColumnSet::create();
    set->setColumnCount(3);
    set->insert(5, 0);
    EXPECT_EQ(columnCountOfSet(*set), 6);
    set->setColumnCount(8);
    EXPECT_EQ(columnCountOfSet(*set), 8);
}

// A grid of a few repeated texts (an empty one leaves the cell out), its first and last rows full.
test::Grid randomGrid(std::mt19937& random, size_t rows, size_t columns)
{
    const std::u16string texts[] = {u"a", u"b", u"c", u""};
    test::Grid grid(rows, std::vector<std::u16string>(columns));
    for (size_t row = 0; row < rows; ++row)
        for (std::u16string& text : grid[row]) text = texts[random() % (row == 0 || row + 1 == rows ? 3 : 4)];
    return grid;
}

// The grid with rows changed, dropped and added between its first and last rows.
test::Grid editedGrid(std::mt19937& random, test::Grid grid)
{
    const int edits = static_cast<int>(random() % 12);
    for (int e = 0; e < edits && grid.size() > 2; ++e) {
        const size_t at = 1 + random() % (grid.size() - 2);
        switch (random() % 3) {
        case 0: grid[at] = randomGrid(random, 1, grid[at].size())[0]; break;
        case 1: grid.erase(grid.begin() + static_cast<ptrdiff_t>(at)); break;
        default: grid.insert(grid.begin() + static_cast<ptrdiff_t>(at), randomGrid(random, 1, grid[at].size())[0]); break;
        }
    }
    return grid;
}

std::vector<std::u16string> columnOf(const test::Grid& grid, size_t column)
{
    std::vector<std::u16string> texts;
    for (const auto& row : grid) texts.push_back(row[column]);
    return texts;
}

TEST(ItemMatchingTest, ColumnsAreSimilarByTheirLongestCommonSubsequenceAndThoseFoundAtOnceAreSimilar)
{
    std::mt19937 random(20261229);
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        const test::Grid grid = randomGrid(random, 8 + random() % 40, 4);
        // A third of the rounds against a short grid of its own: columns that are not similar.
        const test::Grid edited = round % 3 == 0 ? randomGrid(random, 2 + random() % 6, 4) : editedGrid(random, grid);
        const auto a = test::gridDocument(grid);
        const auto b = test::gridDocument(edited);
        const std::vector<ColumnItem> columnsA = columnsOfColumnSet(a, *a->getDefaultColumnSet());
        const std::vector<ColumnItem> columnsB = columnsOfColumnSet(b, *b->getDefaultColumnSet());
        ASSERT_EQ(columnsA.size(), 4u);
        ASSERT_EQ(columnsB.size(), 4u);
        const std::vector<bool> atOnce = columnsSimilarAtOnce(columnsA, columnsB);
        ASSERT_EQ(atOnce.size(), 4u);
        for (size_t column = 0; column < 4; ++column) {
            const std::vector<std::u16string> first = columnOf(grid, column);
            const std::vector<std::u16string> second = columnOf(edited, column);
            const auto same = [](const std::u16string& x, const std::u16string& y) { return x == y; };
            const uint64_t common = test::buildLcsTable(first, second, same)[first.size()][second.size()].length;
            const bool expected = mostlyCommon(common, first.size(), second.size());
            EXPECT_EQ(similarColumns(columnsA[column], columnsB[column]), expected) << column;
            EXPECT_TRUE(!atOnce[column] || expected) << column;
        }
    }
}

TEST(ItemMatchingTest, NamedRowAreasThatShareARowHaveNoStructure)
{
    struct Case {
        const char* name;
        int32_t secondTop;
        bool builds;
        size_t items;
    };
    const Case cases[] = {
        {"one row between", 3, true, 3},
        {"next to each other", 2, true, 3},
        {"starting on the last row of the first", 1, false, 0},
    };
    for (const Case& c : cases) {
        auto document = test::gridDocument({{u"a"}, {u"b"}, {u"c"}, {u"d"}, {u"e"}});
        test::addNamedRows(*document, u"Second", c.secondTop, 4);
        test::addNamedRows(*document, u"First", 0, 1);
        std::vector<ComparisonItem> items;
        EXPECT_EQ(buildStructureSequence(*document, items), c.builds) << c.name;
        ASSERT_EQ(items.size(), c.items) << c.name;
        if (c.builds) {
            EXPECT_EQ(items[0].firstName, u"First") << "by top row, not by name";
            EXPECT_EQ(items[1].secondName, u"Second");
            const RowBand gap = bandBetweenNamedAreas(*document, items[1].firstName, items[1].secondName);
            EXPECT_EQ(gap, (RowBand{2, c.secondTop - 1})) << c.name;
        }
    }
}

}  // namespace
}  // namespace tabra
