// Row lookups after changes: the storage remembers the row each thread found last, so every kind
// of change, another storage and a storage made where a destroyed one was must each be seen by
// the next lookup.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "model/sheet/RowStorage.h"

namespace tabra {
namespace {

// Row 4 with format index 9 and cells.
void addRowFour(RowStorage& rows)
{
    bool created = false;
    *rows.getOrAddRow(4, created) = 9;
    rows.addCells(4);
}

TEST(RowStorageLookupTest, EachKindOfChangeIsSeenByTheNextLookup)
{
    struct Case {
        const char* what;
        std::function<void(RowStorage&)> change;
        bool rowAfter;
        bool cellsAfter;
    };
    const Case cases[] = {
        {"row erased", [](RowStorage& rows) { rows.eraseRow(4); }, false, false},
        {"cleared", [](RowStorage& rows) { rows.clear(); }, false, false},
        {"row map entry erased", [](RowStorage& rows) { rows.rowMap().erase(4); }, false, false},
        {"cells dropped from the entry", [](RowStorage& rows) { rows.rowMap()[4].cells.reset(); }, true, false},
        {"cells of the entry replaced",
         [](RowStorage& rows) { rows.rowMap()[4].cells = CellVector(); }, true, true},
        {"row map replaced", [](RowStorage& rows) { rows.rowMap() = RowMap{}; }, false, false},
        {"format index changed", [](RowStorage& rows) { rows.rowMap()[4].formatIndex = 3; }, true, true},
        {"moved away", [](RowStorage& rows) { RowStorage taken = std::move(rows); }, false, false},
        {"swapped with an empty one",
         [](RowStorage& rows) {
             RowStorage empty;
             std::swap(rows, empty);
         },
         false, false},
    };
    for (const Case& c : cases) {
        RowStorage rows;
        addRowFour(rows);
        ASSERT_NE(rows.findRow(4), nullptr) << c.what;
        ASSERT_NE(rows.findCells(4), nullptr) << c.what;
        c.change(rows);
        EXPECT_EQ(rows.findRow(4) != nullptr, c.rowAfter) << c.what;
        EXPECT_EQ(rows.findCells(4) != nullptr, c.cellsAfter) << c.what;
    }
}

TEST(RowStorageLookupTest, ARowMadeAfterALookupMissedIsFound)
{
    RowStorage rows;
    EXPECT_EQ(rows.findRow(4), nullptr);
    EXPECT_EQ(rows.findCells(4), nullptr);
    bool created = false;
    *rows.getOrAddRow(4, created) = 9;
    ASSERT_NE(rows.findRow(4), nullptr);
    EXPECT_EQ(*rows.findRow(4), 9);
    EXPECT_EQ(rows.findCells(4), nullptr);
    CellVector& cells = rows.addCells(4);
    EXPECT_EQ(rows.findCells(4), &cells);
    rows.rowMap()[4].formatIndex = 11;
    EXPECT_EQ(*rows.findRow(4), 11);
}

TEST(RowStorageLookupTest, RowsFarApartAndWalkedInTurnAreEachFoundAsTheyAre)
{
    // Rows whose numbers differ by powers of two, walked in turn several times, each one changed
    // through the index found for it between the walks.
    RowStorage rows;
    const int32_t numbers[] = {0, 1, 63, 64, 65, 127, 128, 4096, 4160, 1 << 20, (1 << 20) + 64, INT32_MAX};
    for (const int32_t row : numbers) {
        bool created = false;
        *rows.getOrAddRow(row, created) = row / 2;
    }
    for (int walk = 0; walk < 3; ++walk) {
        for (const int32_t row : numbers) {
            const int64_t* index = rows.findRow(row);
            ASSERT_NE(index, nullptr) << row;
            EXPECT_EQ(*index, row / 2 + walk) << row;
        }
        for (const int32_t absent : {2, 62, 66, 129, 4097, (1 << 20) + 1, INT32_MAX - 64})
            EXPECT_EQ(rows.findRow(absent), nullptr) << absent;
        for (const int32_t row : numbers) *rows.findRow(row) += 1;
    }
}

TEST(RowStorageLookupTest, StoragesAnswerTheirOwnRows)
{
    RowStorage first;
    RowStorage second;
    addRowFour(first);
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_NE(first.findRow(4), nullptr);
        EXPECT_EQ(second.findRow(4), nullptr);
    }
    // A storage made where a destroyed one lived knows nothing of its rows.
    for (int round = 0; round < 8; ++round) {
        auto gone = std::make_unique<RowStorage>();
        addRowFour(*gone);
        ASSERT_NE(gone->findRow(4), nullptr);
        gone.reset();
        auto fresh = std::make_unique<RowStorage>();
        EXPECT_EQ(fresh->findRow(4), nullptr);
        EXPECT_EQ(fresh->findCells(4), nullptr);
    }
}

TEST(RowStorageLookupTest, ThreadsLookingUpRowsInTurnEachFindTheirOwn)
{
    RowStorage rows;
    constexpr int32_t kRows = 500;
    for (int32_t row = 0; row < kRows; row += 2) {
        bool created = false;
        *rows.getOrAddRow(row, created) = row * 3;
    }
    bool right[2] = {false, false};
    const auto lookUp = [&rows](int32_t start, bool& ok) {
        ok = true;
        for (int pass = 0; pass < 20; ++pass)
            for (int32_t row = start; row < kRows; ++row) {
                const int64_t* index = rows.findRow(row);
                ok = ok && (row % 2 == 0 ? index && *index == row * 3 : index == nullptr);
            }
    };
    std::thread first(lookUp, 0, std::ref(right[0]));
    std::thread second(lookUp, 1, std::ref(right[1]));
    first.join();
    second.join();
    EXPECT_TRUE(right[0]);
    EXPECT_TRUE(right[1]);
}

TEST(RowStorageLookupTest, RowsAskedInOrderAreFoundAcrossGapsAndChangesOnTheWay)
{
    // Rows 0 to 29 asked in order: rows with a multiple of 3 exist (format index = row); on the
    // way row 10 is added, row 12 erased and a second storage asked in between.
    RowStorage rows;
    RowStorage other;
    for (int32_t row = 0; row < 30; row += 3) {
        bool created = false;
        *rows.getOrAddRow(row, created) = row;
    }
    bool created = false;
    *other.getOrAddRow(5, created) = 50;
    for (int32_t row = 0; row < 30; ++row) {
        if (row == 8) *rows.getOrAddRow(10, created) = 10;
        if (row == 11) rows.eraseRow(12);
        if (row == 20) {
            EXPECT_EQ(*other.findRow(5), 50);
        }
        const bool exists = (row % 3 == 0 && row != 12) || row == 10;
        const int64_t* index = rows.findRow(row);
        ASSERT_EQ(index != nullptr, exists) << row;
        if (exists) {
            EXPECT_EQ(*index, row) << row;
        }
        EXPECT_EQ(rows.findCells(row), nullptr) << row;
    }
    // Past the last row, and back to the first.
    EXPECT_EQ(rows.findRow(30), nullptr);
    EXPECT_EQ(*rows.findRow(0), 0);
}

}  // namespace
}  // namespace tabra
