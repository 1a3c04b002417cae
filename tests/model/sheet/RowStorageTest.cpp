/*
 * Checks the storage of a sheet's rows from the bottom up: first a vector of cells that keeps one
 * record per column, then the holder that tells an empty vector from none, then the row storage
 * that uses them. Each test changes an object of its own, through its methods or straight through
 * rowMap(), and reads it back with lookups such as findRow and findCells. Some checks compare
 * addresses as well as values, to show that cells were moved or left in place rather than copied.
 * The last test replays thousands of mixed changes on a storage and on a std::map and compares the
 * two after each step.
 */
#include "model/sheet/RowStorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tabra {
namespace {

// Both ends are included, so range(50, 79) has 30 rows. A last below first gives an empty vector;
// last must stay below INT32_MAX because the loop counts one past it.
std::vector<int32_t> range(int32_t first, int32_t last)
{
    std::vector<int32_t> rows;
    for (int32_t r = first; r <= last; ++r) rows.push_back(r);
    return rows;
}

// A set drops order and repeats, so this only tells which columns are present. Tests that care
// about order or duplicates read records() themselves.
std::set<int32_t> columnsOf(const CellVector& cells)
{
    std::set<int32_t> columns;
    for (const CellRecord& record : cells.records()) columns.insert(record.column);
    return columns;
}

TEST(SharedCellVectorTest, KeepsOneRecordPerColumnInOrder)
{
    CellVector cells;
    // The second 2 finds the record made by the first, so five calls leave four records.
    for (int32_t column : {7, 2, 5, 2, 0}) cells.getOrAdd(column);
    std::vector<int32_t> columns;
    for (const CellRecord& record : cells.records()) columns.push_back(record.column);
    EXPECT_EQ(columns, (std::vector<int32_t>{0, 2, 5, 7}));
    ASSERT_NE(cells.find(5), nullptr);
    EXPECT_EQ(cells.find(5)->column, 5);
    EXPECT_EQ(cells.find(6), nullptr);
    EXPECT_TRUE(cells.erase(2));
    EXPECT_FALSE(cells.erase(2));
    EXPECT_EQ(cells.records().size(), 3u);
}

// Columns appended in order, an existing one asked again and earlier ones inserted between.
TEST(SharedCellVectorTest, AppendedAndInsertedColumnsKeepTheirOrder)
{
    // In the second case 3 and 1 are asked again and add nothing, 10 goes to the end, and 5 has to
    // be put between 3 and 10.
    const struct {
        std::vector<int32_t> added;
        std::vector<int32_t> expected;
    } cases[] = {
        {{0, 1, 2, 3}, {0, 1, 2, 3}},
        {{0, 1, 2, 3, 3, 1, 10, 5}, {0, 1, 2, 3, 5, 10}},
        {{4, 4, 4}, {4}},
        {{9, 8, 7, 10, 0}, {0, 7, 8, 9, 10}},
    };
    for (const auto& c : cases) {
        CellVector cells;
        for (int32_t column : c.added) EXPECT_EQ(cells.getOrAdd(column).column, column);
        std::vector<int32_t> columns;
        for (const CellRecord& record : cells.records()) columns.push_back(record.column);
        EXPECT_EQ(columns, c.expected);
    }
}

// A vector held, maybe empty, against none, through each way of making, copying, moving and
// emptying one.
TEST(OptionalCellVectorTest, TellsAnEmptyVectorFromNone)
{
    const auto withCell = [] {
        CellVector cells;
        cells.getOrAdd(4);
        return cells;
    };
    using Columns = std::optional<std::set<int32_t>>;
    // An optional without a value means that no vector is held, one with an empty set that a
    // vector without cells is held. Comparing only the columns could not tell these two apart.
    const Columns none;
    const Columns empty = std::set<int32_t>{};
    const struct {
        const char* name;
        std::function<OptionalCellVector()> make;
        Columns expected;
    } cases[] = {
        {"made", [] { return OptionalCellVector(); }, none},
        {"given an empty vector", [] { return OptionalCellVector(CellVector()); }, empty},
        {"given a vector", [&] { return OptionalCellVector(withCell()); }, std::set<int32_t>{4}},
        {"assigned an empty vector",
         [] {
             OptionalCellVector cells;
             cells = CellVector();
             return cells;
         },
         empty},
        {"a copy of an empty vector",
         [] {
             const OptionalCellVector held{CellVector()};
             return OptionalCellVector(held);
         },
         empty},
        {"a copy of none",
         [] {
             const OptionalCellVector nothing;
             return OptionalCellVector(nothing);
         },
         none},
        {"none copied over a vector",
         [&] {
             OptionalCellVector cells(withCell());
             const OptionalCellVector nothing;
             cells = nothing;
             return cells;
         },
         none},
        {"an empty vector copied over none",
         [] {
             OptionalCellVector cells;
             const OptionalCellVector held{CellVector()};
             cells = held;
             return cells;
         },
         empty},
        {"moved from",
         [&] {
             OptionalCellVector cells(withCell());
             // A moved-from holder must hold none. A plain std::optional would not do here: it
             // still has a value after a move, and this case would then report an empty vector.
             const OptionalCellVector taken(std::move(cells));
             return cells;
         },
         none},
        {"moved over none",
         [&] {
             OptionalCellVector cells;
             OptionalCellVector given(withCell());
             cells = std::move(given);
             return cells;
         },
         std::set<int32_t>{4}},
        {"emplaced over a vector",
         [&] {
             OptionalCellVector cells(withCell());
             // The new vector replaces the one with column 4, so the holder stays filled but has
             // no columns.
             cells.emplace();
             return cells;
         },
         empty},
        {"reset",
         [&] {
             OptionalCellVector cells(withCell());
             cells.reset();
             return cells;
         },
         none},
        {"its last cell erased",
         [&] {
             OptionalCellVector cells(withCell());
             // The erase works on the vector inside the holder. Losing its last cell must not turn
             // the holder into none, since only reset, a move or an assignment of none does that
             // here.
             cells->erase(4);
             return cells;
         },
         empty},
        {"emptied and shrunk",
         [&] {
             OptionalCellVector cells(withCell());
             cells->getOrAdd(5);
             // Even with its records cleared and its memory shrunk the vector still counts as
             // held, so "held" cannot be read off the number of records.
             cells->records().clear();
             cells->shrinkToFit();
             return cells;
         },
         empty},
    };
    for (const auto& c : cases) {
        const OptionalCellVector cells = c.make();
        // A mismatch ends the test here, before the dereference below could touch a vector that is
        // not there.
        ASSERT_EQ(static_cast<bool>(cells), c.expected.has_value()) << c.name;
        EXPECT_EQ(cells.get() != nullptr, c.expected.has_value()) << c.name;
        if (c.expected) {
            EXPECT_EQ(columnsOf(*cells), *c.expected) << c.name;
        }
    }
}

// Which rows one fetch takes: rows 0..rowCount-1 exist; fetched rows have cells in memory;
// hidden rows have the row format 1.
struct BatchCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique and made of
    // letters, digits and underscores only.
    const char* name;
    int32_t rowCount;
    std::vector<int32_t> fetched;
    std::vector<int32_t> hidden;
    // Comes first in the batch. It may be a row that does not exist, as row 7 of 3 rows, and then
    // the batch is empty.
    int32_t requested;
    // Limits the requested and following rows, and the preceding ones when those fill up a short
    // batch. If the following rows fill it alone, one preceding row may still come on top: size 30
    // from row 50 gives rows 50 to 79 and then 49, 31 in all.
    size_t batchSize;
    // Takes the rows from the requested one to the end, hidden ones included, and no preceding
    // row. Rows already fetched are still left out.
    bool loadAll;
    // The order counts: the requested row, the following rows upwards, then the preceding rows
    // downwards.
    std::vector<int32_t> expected;
};

class FetchBatchTest : public testing::TestWithParam<BatchCase> {};

TEST_P(FetchBatchTest, TakesTheRowsAsTheOrderOfFetchingSays)
{
    const BatchCase& c = GetParam();
    RowStorage storage;
    bool created = false;
    for (int32_t row = 0; row < c.rowCount; ++row) storage.getOrAddRow(row, created);
    // addCells would make a missing row, so the fetched rows must lie below rowCount or the
    // storage would have more rows than the case says.
    for (int32_t row : c.fetched) storage.addCells(row);
    // The hidden rows must exist already, as the pointer from findRow is written through without a
    // check.
    for (int32_t row : c.hidden) *storage.findRow(row) = 1;
    auto isHidden = [](int64_t format) { return format == 1; };
    EXPECT_EQ(storage.collectFetchBatch(c.requested, c.batchSize, c.loadAll, isHidden), c.expected);
}

// Takes the first list by value and appends to that copy, so calls can be nested and the caller's
// lists stay as they are.
std::vector<int32_t> join(std::vector<int32_t> a, const std::vector<int32_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// With rows 49 to 79 fetched, asking for 48 takes 48 and 80 to 108, which is 1 + 29 = 30, and then
// 47 as the extra row. From row 5 with size 3, rows 5 to 7 fill the batch and the row before, 4,
// is already fetched, so no extra row is looked for further back. A hidden row 4 is passed over
// instead, and 3 is taken. If the asked row is itself hidden, other hidden rows are taken too:
// asking for 3 also brings 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, FetchBatchTest,
    testing::Values(BatchCase{"FullBatchTakesTheNearestPrecedingRow", 100, {}, {}, 50, 30, false, join(range(50, 79), {49})},
                    BatchCase{"FetchedRowsAreLeftOut", 200, join(range(49, 79), {}), {}, 48, 30, false,
                              join(join({48}, range(80, 108)), {47})},
                    BatchCase{"AShortBatchFillsUpBackwards", 10, {}, {}, 6, 30, false, {6, 7, 8, 9, 5, 4, 3, 2, 1, 0}},
                    BatchCase{"BackwardsStopsWhenFull", 10, {}, {}, 8, 4, false, {8, 9, 7, 6}},
                    BatchCase{"TheNearestPrecedingRowMayBeFetchedAlready", 10, {4}, {}, 5, 3, false, {5, 6, 7}},
                    BatchCase{"HiddenRowsAreSkipped", 10, {}, {1, 3, 4}, 2, 30, false, {2, 5, 6, 7, 8, 9, 0}},
                    BatchCase{"HiddenNearestPrecedingRowIsPassedOver", 10, {}, {4}, 5, 2, false, {5, 6, 3}},
                    BatchCase{"AHiddenAskedRowSkipsNothing", 6, {}, {1, 3}, 3, 30, false, {3, 4, 5, 2, 1, 0}},
                    BatchCase{"LoadAllTakesEveryFollowingRowOnly", 10, {6}, {2, 8}, 1, 2147483647, true, {1, 2, 3, 4, 5, 7, 8, 9}},
                    BatchCase{"AMissingRowTakesNothing", 3, {}, {}, 7, 30, false, {}}),
    [](const testing::TestParamInfo<BatchCase>& p) { return std::string(p.param.name); });

TEST(RowStorageTest, ErasingARowGivesBackItsCells)
{
    RowStorage storage;
    bool created = false;
    *storage.getOrAddRow(3, created) = 5;
    EXPECT_TRUE(created);
    // The flag is written on both outcomes: it still holds true from the call above and must be
    // set back to false for a row that exists.
    storage.getOrAddRow(3, created);
    EXPECT_FALSE(created);
    storage.addCells(3).getOrAdd(1);
    const OptionalCellVector removed = storage.eraseRow(3);
    ASSERT_TRUE(removed);
    ASSERT_EQ(removed->records().size(), 1u);
    EXPECT_EQ(removed->records().front().column, 1);
    EXPECT_EQ(storage.findRow(3), nullptr);
    EXPECT_EQ(storage.findCells(3), nullptr);
    // Erasing a row that is already gone is allowed and gives back none.
    EXPECT_FALSE(storage.eraseRow(3));
}

// Erasing a row gives back the very records a caller was given for it: moved, not copied.
TEST(RowStorageTest, ErasingARowGivesBackTheRecordsACallerWasGiven)
{
    RowStorage storage;
    storage.addCells(2).getOrAdd(3);
    // The row has one record, so its address is also the start of the vector's records. The
    // pointer is only compared after the erase, and it matches if the records were handed over
    // without a copy.
    const CellRecord* given = storage.findCells(2)->find(3);
    const OptionalCellVector removed = storage.eraseRow(2);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->records().data(), given);
    EXPECT_EQ(storage.findCells(2), nullptr);
}

// A row with an empty vector has its cells in memory, a row without has none: lookups, fetch
// batches, a copy of the row map, an entry moved to another row and erasing keep them apart.
TEST(RowStorageTest, AnEmptyVectorIsNotNone)
{
    RowStorage storage;
    bool created = false;
    for (int32_t row = 0; row < 6; ++row) storage.getOrAddRow(row, created);
    storage.addCells(2);
    storage.addCells(4).getOrAdd(1);
    // Row 4 had a cell and lost it, row 2 never had one. Both must count as having their cells in
    // memory.
    ASSERT_TRUE(storage.findCells(4)->erase(1));
    for (int32_t row : {2, 4}) {
        ASSERT_NE(storage.findCells(row), nullptr) << row;
        EXPECT_TRUE(storage.findCells(row)->empty()) << row;
    }
    EXPECT_EQ(storage.findCells(3), nullptr);
    // Stands in the place of the "is hidden" question of the fetch batch, so false means that no
    // row is skipped.
    const auto visible = [](int64_t) { return false; };
    // Rows 2 and 4 are left out though their vectors are empty. Nothing precedes row 0, so the
    // batch stays short at four rows.
    EXPECT_EQ(storage.collectFetchBatch(0, 30, false, visible), (std::vector<int32_t>{0, 1, 3, 5}));

    const RowMap copy = std::as_const(storage).rowMap();
    for (const auto& [row, entry] : copy) EXPECT_EQ(static_cast<bool>(entry.cells), row == 2 || row == 4) << row;

    // Taking the node out of the map is what makes its key changeable; the entry then goes back in
    // as row 9 without being copied.
    auto node = storage.rowMap().extract(2);
    node.key() = 9;
    storage.rowMap().insert(std::move(node));
    ASSERT_NE(storage.findCells(9), nullptr);
    EXPECT_TRUE(storage.findCells(9)->empty());
    // Converts to true because an empty vector was held; row 3 below existed as well but gives
    // none.
    EXPECT_TRUE(storage.eraseRow(4));
    // A row without cells goes all the same.
    EXPECT_FALSE(storage.eraseRow(3));
    EXPECT_EQ(storage.findRow(3), nullptr);
}

// Rows written in order are added after the last row; any other order must find the same rows.
TEST(RowStorageTest, FindsRowsAddedInAnyOrder)
{
    // Each rowAt has to map 0 to 999 onto the same numbers with none repeated, or the checks on
    // created would fail. The scattered order does so because 7919 shares no factor with 1000: i =
    // 1 gives row 919 and i = 2 gives row 838.
    constexpr int32_t kRows = 1000;
    struct Order {
        const char* name;
        int32_t (*rowAt)(int32_t i);
    };
    const Order orders[] = {
        {"ascending", [](int32_t i) { return i; }},
        {"descending", [](int32_t i) { return kRows - 1 - i; }},
        {"evens then odds", [](int32_t i) { return i < kRows / 2 ? 2 * i : 2 * (i - kRows / 2) + 1; }},
        {"scattered", [](int32_t i) { return int32_t(int64_t(i) * 7919 % kRows); }},
    };
    for (const Order& order : orders) {
        RowStorage storage;
        // These addresses are kept while up to 999 more rows are added and one is erased. They
        // must still match at the end, so adding or erasing a row may not relocate the vectors of
        // other rows.
        std::vector<CellVector*> vectors(kRows);
        for (int32_t i = 0; i < kRows; ++i) {
            const int32_t row = order.rowAt(i);
            bool created = false;
            *storage.getOrAddRow(row, created) = row + 1;
            EXPECT_TRUE(created) << order.name << " " << row;
            storage.getOrAddRow(row, created);
            EXPECT_FALSE(created) << order.name << " " << row;
            vectors[size_t(row)] = &storage.addCells(row);
            vectors[size_t(row)]->getOrAdd(row % 5);
        }
        std::vector<int32_t> keys;
        // The map is walked by rising row number, so equality with range also shows that the order
        // of adding leaves no trace.
        for (const auto& [row, format] : storage.rowMap()) keys.push_back(row);
        EXPECT_EQ(keys, range(0, kRows - 1)) << order.name;
        for (int32_t row = 0; row < kRows; ++row) {
            ASSERT_NE(storage.findRow(row), nullptr) << order.name << " " << row;
            EXPECT_EQ(*storage.findRow(row), row + 1) << order.name;
            EXPECT_EQ(storage.findCells(row), vectors[size_t(row)]) << order.name << " " << row;
        }
        // Misses before the first row, directly after the last one and at the largest row number.
        for (int32_t missing : {-1, kRows, INT32_MAX}) {
            EXPECT_EQ(storage.findRow(missing), nullptr) << order.name;
            EXPECT_EQ(storage.findCells(missing), nullptr) << order.name;
        }
        // With the last row gone, the one before it is the last.
        storage.eraseRow(kRows - 1);
        EXPECT_EQ(storage.findRow(kRows - 1), nullptr) << order.name;
        EXPECT_EQ(storage.findCells(kRows - 1), nullptr) << order.name;
        ASSERT_NE(storage.findRow(kRows - 2), nullptr) << order.name;
        EXPECT_EQ(storage.findCells(kRows - 2), vectors[size_t(kRows - 2)]) << order.name;
    }
}

TEST(RowStorageTest, AddingCellsToAMissingRowMakesTheRow)
{
    RowStorage storage;
    EXPECT_EQ(storage.findRow(7), nullptr);
    CellVector& cells = storage.addCells(7);
    ASSERT_NE(storage.findRow(7), nullptr);
    // A row made only to carry cells starts with format index 0.
    EXPECT_EQ(*storage.findRow(7), 0);
    EXPECT_EQ(storage.findCells(7), &cells);
    // A row that has cells keeps them.
    EXPECT_EQ(&storage.addCells(7), &cells);
}

// Records moved into a row become its vector, whether the row is missing (after the last row,
// between rows, before the first), is the last one or has an empty vector or none.
TEST(RowStorageTest, AdoptedRecordsBecomeTheRowsCells)
{
    const struct {
        const char* name;
        int32_t row;
        // The format index expected afterwards: 0 for a row made by the call, and the old one, row
        // times 10, for a row that was there.
        int64_t format;
    } cases[] = {
        {"missing, after the last", 9, 0},        {"the last, without cells", 6, 60},
        {"between, with an empty vector", 4, 40}, {"missing, between", 3, 0},
        {"missing, before the first", 0, 0},
    };
    for (const auto& c : cases) {
        RowStorage storage;
        bool created = false;
        for (int32_t row : {2, 4, 6}) *storage.getOrAddRow(row, created) = row * 10;
        storage.addCells(2).getOrAdd(1);
        storage.addCells(4);
        CellVector::Records records(2);
        records[0].column = 3;
        records[1].column = 5;
        // Read before the records are moved away. The same address afterwards shows that the
        // buffer itself was taken over.
        const CellRecord* given = records.data();
        storage.adoptCells(c.row, std::move(records));
        ASSERT_NE(storage.findCells(c.row), nullptr) << c.name;
        EXPECT_EQ(storage.findCells(c.row)->records().data(), given) << c.name;
        EXPECT_EQ(columnsOf(*storage.findCells(c.row)), (std::set<int32_t>{3, 5})) << c.name;
        EXPECT_EQ(*storage.findRow(c.row), c.format) << c.name;
        EXPECT_EQ(columnsOf(*storage.findCells(2)), std::set<int32_t>{1}) << c.name;
        // A set, so that a row already among 2, 4 and 6 is not counted twice: four rows are
        // expected for row 9 and three for row 4.
        std::set<int32_t> rows{2, 4, 6, c.row};
        std::set<int32_t> stored;
        for (const auto& [row, entry] : std::as_const(storage).rowMap()) stored.insert(row);
        EXPECT_EQ(stored, rows) << c.name;
    }
}

TEST(RowStorageTest, TheUsedRowCountCoversRowsAndGoesWithTheRows)
{
    RowStorage storage;
    EXPECT_EQ(storage.usedRowCount(), 0);
    // The result tells whether the count grew. Row 9 needs a count of 10; row 3 is then covered
    // already and changes nothing.
    EXPECT_TRUE(storage.coverRow(9));
    EXPECT_EQ(storage.usedRowCount(), 10);
    EXPECT_FALSE(storage.coverRow(3));
    EXPECT_EQ(storage.usedRowCount(), 10);
    // The last row number has no count after it.
    EXPECT_TRUE(storage.coverRow(INT32_MAX));
    EXPECT_EQ(storage.usedRowCount(), INT32_MAX);
    EXPECT_FALSE(storage.coverRow(INT32_MAX));
    // Removing the rows leaves the count; a move takes it with the rows.
    storage.addCells(4);
    storage.clear();
    EXPECT_EQ(storage.usedRowCount(), INT32_MAX);
    storage.addCells(5);
    RowStorage moved(std::move(storage));
    EXPECT_EQ(moved.usedRowCount(), INT32_MAX);
    ASSERT_NE(moved.findCells(5), nullptr);
    RowStorage other;
    other.setUsedRowCount(3);
    // Both the rows and the counts must change sides, so each object ends up with the other's
    // pair.
    std::swap(moved, other);
    EXPECT_EQ(moved.usedRowCount(), 3);
    EXPECT_EQ(moved.findRow(5), nullptr);
    EXPECT_EQ(other.usedRowCount(), INT32_MAX);
    EXPECT_NE(other.findCells(5), nullptr);
}

// Every kind of change, at the ends and in the middle, in one long run checked after each step
// against a plain model of the rows: whether each row exists, its format index and which cells
// it holds (none, or the columns of its vector, which may be empty). The rows looked up are
// looked up again and again, so remembered rows are tried after every change.
TEST(RowStorageTest, RowsAgreeWithAPlainModelAcrossEveryKindOfChange)
{
    struct ModelRow {
        int64_t format = 0;
        std::optional<std::set<int32_t>> cells;
    };
    std::map<int32_t, ModelRow> model;
    RowStorage storage;
    // Row numbers are drawn as next(320) - 10, which gives -10 to 309, so negative rows take part
    // too.
    constexpr int32_t kSpan = 300;
    // A fixed seed makes each run the same, so the step printed by a failure can be reached again.
    uint32_t seed = 12345;
    // The multiplication wraps, which is well defined for unsigned numbers. The low 8 bits are
    // dropped because in a generator of this kind they repeat after short periods. The result lies
    // between 0 and bound - 1, so bound must not be 0.
    const auto next = [&seed](uint32_t bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % bound;
    };
    for (int step = 0; step < 6000; ++step) {
        // Rows near the ends and in the middle, and rows past the last one.
        const int32_t row = static_cast<int32_t>(next(kSpan + 20)) - 10;
        bool created = false;
        // Seven equally weighted draws: two of them set a format index, so rows are added often
        // enough to outweigh the erasing.
        switch (next(7)) {
        case 0:
        case 1: {
            int64_t* format = storage.getOrAddRow(row, created);
            // Has to come before the model is written below, since model[row] would add the row
            // and hide whether it was new.
            EXPECT_EQ(created, !model.contains(row)) << step;
            *format = step;
            model[row].format = step;
            break;
        }
        case 2: {
            // A row that has cells keeps them; every other step leaves a new vector empty.
            CellVector& cells = storage.addCells(row);
            // Adds the row with format index 0 if the model lacks it, just as addCells does in the
            // storage.
            ModelRow& expected = model[row];
            if (expected.cells) {
                EXPECT_EQ(columnsOf(cells), *expected.cells) << step;
            } else {
                expected.cells.emplace();
            }
            if (step % 2 == 0) {
                cells.getOrAdd(step % 40);
                expected.cells->insert(step % 40);
            }
            break;
        }
        case 3: {
            const OptionalCellVector removed = storage.eraseRow(row);
            const auto found = model.find(row);
            const bool hadCells = found != model.end() && found->second.cells;
            // None comes back both for a missing row and for a row without cells. Stopping on a
            // mismatch also keeps the check below from using an iterator at the end.
            ASSERT_EQ(static_cast<bool>(removed), hadCells) << step;
            if (removed) {
                EXPECT_EQ(columnsOf(*removed), *found->second.cells) << step;
            }
            if (found != model.end()) model.erase(found);
            break;
        }
        case 4:
            // Cells dropped through the map, as a row source's rows are before they are fetched.
            if (const auto found = storage.rowMap().find(row); found != storage.rowMap().end()) {
                found->second.cells.reset();
                model[row].cells.reset();
            }
            break;
        case 5:
            // A row moved, as inserting and deleting lines moves them.
            if (const auto found = model.find(row); found != model.end() && !model.contains(row + 7)) {
                const int64_t format = *storage.findRow(row);
                OptionalCellVector cells = storage.eraseRow(row);
                storage.rowMap()[row + 7] = RowEntry{format, std::move(cells)};
                model[row + 7] = found->second;
                model.erase(row);
            }
            break;
        default:
            if (int64_t* format = storage.findRow(row)) {
                *format += 1;
                model[row].format += 1;
            }
            break;
        }
        // The changed row, its neighbours, the target of a move by 7 and three fixed rows. The
        // fixed ones are asked at each step, whatever row was changed.
        for (int32_t probe : {row, row - 1, row + 1, row + 7, 0, kSpan / 2, kSpan}) {
            const auto found = model.find(probe);
            const int64_t* format = storage.findRow(probe);
            ASSERT_EQ(format != nullptr, found != model.end()) << step << " row " << probe;
            if (format) {
                EXPECT_EQ(*format, found->second.format) << step << " row " << probe;
            }
            const CellVector* cells = storage.findCells(probe);
            ASSERT_EQ(cells != nullptr, found != model.end() && found->second.cells) << step << " row " << probe;
            if (cells) {
                EXPECT_EQ(columnsOf(*cells), *found->second.cells) << step << " row " << probe;
            }
        }
    }
    // The probes see only a few rows per step. Comparing the whole list of keys at the end also
    // finds rows left over or lost elsewhere.
    std::vector<int32_t> keys;
    for (const auto& [row, entry] : storage.rowMap()) keys.push_back(row);
    std::vector<int32_t> expectedKeys;
    for (const auto& [row, entry] : model) expectedKeys.push_back(row);
    EXPECT_EQ(keys, expectedKeys);
}

}  // namespace
}  // namespace tabra
