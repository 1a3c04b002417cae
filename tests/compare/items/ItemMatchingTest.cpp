#include "compare/items/ItemMatching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "compare/ComparedDocuments.h"
#include "compare/align/FullTableAlignment.h"
#include "core/FormattedString.h"
#include "core/LocalWString.h"
#include "core/Utf.h"
#include "model/format/CellFormatRef.h"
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

// Rows paired place by place count as a common cell of every column, when they come in order in
// both documents and use the columns' sets; then no cell is compared.
TEST(ItemMatchingTest, PairedRowsCountAsCommonCellsOfEveryColumn)
{
    const auto a = test::gridDocument({{u"a1", u"a2"}, {u"b1", u"b2"}, {u"c1", u"c2"}, {u"d1", u"d2"}});
    const auto b = test::gridDocument({{u"w1", u"w2"}, {u"x1", u"x2"}, {u"y1", u"y2"}, {u"z1", u"z2"}});
    const std::vector<ColumnItem> columnsA = columnsOfColumnSet(a, *a->getDefaultColumnSet());
    const std::vector<ColumnItem> columnsB = columnsOfColumnSet(b, *b->getDefaultColumnSet());
    const struct {
        std::vector<std::pair<int32_t, int32_t>> pairs;
        bool similar;
    } cases[] = {
        {{}, false},                        // the cells differ throughout
        {{{0, 0}, {1, 1}, {2, 2}}, true},   // 3 of 4 on each side
        {{{0, 0}, {1, 1}}, true},           // half: over 49 percent
        {{{0, 0}}, false},                  // a quarter
        {{{0, 0}, {0, 1}, {1, 2}}, true},   // a pair out of order is left out
        {{{0, 0}, {9, 9}, {1, 1}}, false},  // rows past the columns' rows count for nothing
    };
    for (const auto& c : cases) {
        PairedRows paired;
        for (const auto& [rowA, rowB] : c.pairs) paired.add(rowA, rowB);
        EXPECT_EQ(columnsSimilarAtOnce(columnsA, columnsB, &paired), std::vector<bool>(2, c.similar)) << c.pairs.size();
    }
}

// One cell of a test column: a text (empty: no cell), how it is stored and the name of the named
// rectangle it starts (empty: none).
struct ColumnCell {
    std::u16string text;
    int form = 0;  // 0 plain, 1 one language, 2 markup
    std::u16string area;
};

bool sameColumnCell(const ColumnCell& a, const ColumnCell& b)
{
    return a.text == b.text || (!a.area.empty() && a.area == b.area);
}

// A document of one column of the cells, top to bottom.
core::ComPtr<ITabraDocument> columnDocument(const std::vector<ColumnCell>& cells)
{
    auto document = test::gridDocument({});
    for (size_t row = 0; row < cells.size(); ++row) {
        const ColumnCell& cell = cells[row];
        const auto at = static_cast<int32_t>(row);
        if (!cell.text.empty()) {
            CellFormatRef ref(nullptr, nullptr);
            document->getOrAddCell(ref, at, 0);
            switch (cell.form) {
            case 0: ref.owner()->setFormattedText(core::FormattedString(cell.text)); break;
            case 1: ref.owner()->setText(core::LocalWString(core::kNeutralLanguageKey, cell.text)); break;
            default:
                const core::LocalWString markup(core::kNeutralLanguageKey, core::encode_to_formatted_string(cell.text));
                ref.owner()->setFormattedText(core::FormattedString(markup, true));
                break;
            }
        }
        if (!cell.area.empty()) {
            EXPECT_TRUE(
                document->addNamedArea(cell.area, NamedAreaRef(AreaRef::makeRect(at, 0, at, 0, nullptr)), 0, nullptr));
        }
    }
    return document;
}

// Cells of texts that read differently as markup, stored in any form; with names, some start
// named rectangles (a name at most once).
std::vector<ColumnCell> randomColumn(std::mt19937& random, size_t length, bool names)
{
    std::vector<ColumnCell> cells(length);
    int named = 0;
    for (size_t row = 0; row < length; ++row) {
        // The last row holds a text so that the column has all the rows.
        const unsigned pick = static_cast<unsigned>(random() % (row + 1 == length ? 12 : 13));
        cells[row].text = pick == 12 ? u"" : u"<" + core::utf8_to_utf16(std::to_string(pick)) + u"&>";
        if (names && random() % 3 == 0) cells[row].area = u"Area" + core::utf8_to_utf16(std::to_string(named++));
    }
    return cells;
}

// The cells in another order: moved as one block (which a walk down both columns loses track of)
// or shuffled, a few given a text of their own and those that start named areas given other texts
// now and then; every cell stored in any form.
std::vector<ColumnCell> reorderedColumn(std::mt19937& random, std::vector<ColumnCell> cells)
{
    const auto end = cells.end() - 1;
    if (random() % 2) std::rotate(cells.begin(), cells.begin() + static_cast<ptrdiff_t>(random() % cells.size()), end);
    else std::shuffle(cells.begin(), end, random);
    for (int edits = static_cast<int>(random() % 4); edits > 0; --edits)
        cells[random() % (cells.size() - 1)].text = u"e";
    for (ColumnCell& cell : cells) {
        if (!cell.area.empty() && random() % 2) cell.text = u"other";
        cell.form = static_cast<int>(random() % 3);
    }
    return cells;
}

TEST(ItemMatchingTest, ColumnsOfTheSameTextsInOtherOrdersAndFormsAreSimilarByTheirLongestCommonSubsequence)
{
    std::mt19937 random(20261230);
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        std::vector<ColumnCell> first = randomColumn(random, 2 + random() % 40, round % 2 == 1);
        for (ColumnCell& cell : first) cell.form = static_cast<int>(random() % 3);
        const std::vector<ColumnCell> second = reorderedColumn(random, first);
        const auto a = columnDocument(first);
        const auto b = columnDocument(second);
        const std::vector<ColumnItem> columnsA = columnsOfColumnSet(a, *a->getDefaultColumnSet());
        const std::vector<ColumnItem> columnsB = columnsOfColumnSet(b, *b->getDefaultColumnSet());
        ASSERT_EQ(columnsA.at(0).size(), first.size());
        ASSERT_EQ(columnsB.at(0).size(), second.size());
        const uint64_t common = test::buildLcsTable(first, second, sameColumnCell)[first.size()][second.size()].length;
        EXPECT_EQ(similarColumns(columnsA[0], columnsB[0]), mostlyCommon(common, first.size(), second.size()));
    }
}

TEST(ItemMatchingTest, ColumnCellsThatStartNamedAreasOfOneNamePairWhateverTheirTexts)
{
    // Ten cells that start named areas; the other column has six cells more above them, which a
    // walk down both columns does not get past, and other texts in them.
    for (const bool sameNames : {true, false}) {
        std::vector<ColumnCell> first;
        std::vector<ColumnCell> second(6);
        for (int i = 0; i < 6; ++i)
            second[static_cast<size_t>(i)].text = u"above " + core::utf8_to_utf16(std::to_string(i));
        for (int i = 0; i < 10; ++i) {
            const std::u16string number = core::utf8_to_utf16(std::to_string(i));
            first.push_back({u"first " + number, 0, u"Area" + number});
            second.push_back({u"second " + number, 0, (sameNames ? u"Area" : u"Other") + number});
        }
        const auto a = columnDocument(first);
        const auto b = columnDocument(second);
        const std::vector<ColumnItem> columnsA = columnsOfColumnSet(a, *a->getDefaultColumnSet());
        const std::vector<ColumnItem> columnsB = columnsOfColumnSet(b, *b->getDefaultColumnSet());
        EXPECT_EQ(similarColumns(columnsA.at(0), columnsB.at(0)), sameNames);
    }
}

TEST(ItemMatchingTest, LongColumnsOfTextsThatDifferThroughoutAreNotSimilar)
{
    // The same numbers shown with and without their number format in 100,000 rows.
    constexpr int kRows = 100000;
    test::Grid formatted(kRows);
    test::Grid plain(kRows);
    for (int row = 0; row < kRows; ++row) {
        formatted[static_cast<size_t>(row)].push_back(core::utf8_to_utf16(std::to_string(row) + ".00"));
        plain[static_cast<size_t>(row)].push_back(core::utf8_to_utf16(std::to_string(row)));
    }
    const auto a = test::gridDocument(formatted);
    const auto b = test::gridDocument(plain);
    const std::vector<ColumnItem> columnsA = columnsOfColumnSet(a, *a->getDefaultColumnSet());
    const std::vector<ColumnItem> columnsB = columnsOfColumnSet(b, *b->getDefaultColumnSet());
    EXPECT_FALSE(similarColumns(columnsA.at(0), columnsB.at(0)));
    EXPECT_TRUE(similarColumns(columnsA.at(0), columnsA.at(0)));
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
