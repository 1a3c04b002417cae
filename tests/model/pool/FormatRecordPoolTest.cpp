#include "model/pool/FormatRecordPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Exception.h"
#include "model/TraceCapture.h"

namespace tabra {
namespace {

CellFormat recordOf(std::initializer_list<std::pair<int, uint32_t>> properties)
{
    CellFormat record;
    for (const auto& [n, value] : properties) record.setProperty(n, value);
    return record;
}

// Users of format indexes as a plain list, visited in list order.
class IndexList final : public FormatIndexUsers {
public:
    explicit IndexList(std::vector<int32_t> indexes) : indexes(std::move(indexes)) {}
    void forEachFormatIndex(const std::function<void(int32_t&)>& visit) override
    {
        for (int32_t& index : indexes) visit(index);
    }
    std::vector<int32_t> indexes;
};

class FormatRecordPoolTest : public test::TraceCaptureTest {
protected:
    // A pool holding the empty record, the default format (width 72) at 1 and records 2 to 7
    // (font n at index n).
    FormatRecordPool poolOfEight()
    {
        FormatRecordPool pool;
        EXPECT_EQ(pool.add(recordOf({{kPropWidth, 72}})).index, 1);
        for (uint32_t n = 2; n <= 7; ++n) EXPECT_EQ(pool.add(recordOf({{kPropFont, n}})).index, int32_t(n));
        return pool;
    }
};

TEST_F(FormatRecordPoolTest, StartsWithTheEmptyRecordAndFindsEqualRecords)
{
    FormatRecordPool pool;
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool.get(0), CellFormat());
    EXPECT_EQ(pool.add(CellFormat()), (PoolAddResult{0, false}));
    const CellFormat a = recordOf({{kPropFont, 3}, {kPropHidden, 1}});
    const CellFormat sameOtherOrder = recordOf({{kPropHidden, 1}, {kPropFont, 3}});
    EXPECT_EQ(pool.add(a), (PoolAddResult{1, true}));
    EXPECT_EQ(pool.add(sameOtherOrder), (PoolAddResult{1, false}));
    // Property 3 present with 0 is another record than property 3 absent.
    EXPECT_EQ(pool.add(recordOf({{kPropFont, 3}, {kPropHidden, 1}, {kPropRightBorder, 0}})), (PoolAddResult{2, true}));
    EXPECT_EQ(pool.get(1), a);
    EXPECT_TRUE(traceLines().empty());
}

TEST_F(FormatRecordPoolTest, ABadIndexReadsAsTheEmptyRecordWithoutATraceEvent)
{
    FormatRecordPool pool = poolOfEight();
    EXPECT_EQ(pool.get(8), CellFormat());
    EXPECT_EQ(pool.get(UINT64_MAX), CellFormat());
    EXPECT_TRUE(traceLines().empty());
}

TEST_F(FormatRecordPoolTest, CompactionRenumbersInOrderOfFirstUse)
{
    FormatRecordPool pool = poolOfEight();
    const CellFormat old1 = pool.get(1);
    const CellFormat old3 = pool.get(3);
    const CellFormat old7 = pool.get(7);
    const uint64_t epoch = pool.epoch();
    // The default format 1, then cells on 7, 3, 7, none, 3.
    IndexList users({1, 7, 3, 7, 0, 3});
    const FormatRenumbering renumbering = pool.compact(users);

    EXPECT_EQ(renumbering, (FormatRenumbering{{1, 1}, {3, 3}, {7, 2}}));
    EXPECT_EQ(users.indexes, (std::vector<int32_t>{1, 2, 3, 2, 0, 3}));
    ASSERT_EQ(pool.size(), 4u);
    EXPECT_EQ(pool.get(0), CellFormat());
    EXPECT_EQ(pool.get(1), old1);
    EXPECT_EQ(pool.get(2), old7);
    EXPECT_EQ(pool.get(3), old3);
    EXPECT_EQ(pool.add(old7), (PoolAddResult{2, false}));
    EXPECT_EQ(pool.add(pool.get(5)), (PoolAddResult{0, false}));  // beyond: the empty record
    EXPECT_NE(pool.epoch(), epoch);
}

TEST_F(FormatRecordPoolTest, CompactionGivesIndexesBeyondThePoolEmptyRecords)
{
    FormatRecordPool pool = poolOfEight();
    IndexList users({2, 99, -4, 99, 0, 2});
    pool.compact(users);
    EXPECT_EQ(users.indexes, (std::vector<int32_t>{1, 2, 3, 2, 0, 1}));
    ASSERT_EQ(pool.size(), 4u);
    EXPECT_EQ(pool.get(1), recordOf({{kPropFont, 2}}));
    EXPECT_EQ(pool.get(2), CellFormat());
    EXPECT_EQ(pool.get(3), CellFormat());
    // One event per distinct bad index.
    EXPECT_EQ(traceLinesWithError("FormatIndexOutOfBounds").size(), 2u);
    // The stand-ins are not in the lookup: the empty record is still found at 0.
    EXPECT_EQ(pool.add(CellFormat()).index, 0);
}

TEST_F(FormatRecordPoolTest, CompactionWithoutUsersKeepsOnlyTheEmptyRecord)
{
    FormatRecordPool pool = poolOfEight();
    IndexList users({0, 0});
    EXPECT_TRUE(pool.compact(users).empty());
    EXPECT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool.add(recordOf({{kPropFont, 2}})), (PoolAddResult{1, true}));
}

TEST_F(FormatRecordPoolTest, AmongEqualRecordsTheHighestOldIndexDecidesTheLookup)
{
    FormatRecordPool pool;
    const CellFormat a = recordOf({{kPropFont, 1}});
    pool.replaceItems({makeRef<CellFormatHolder>(CellFormat()), makeRef<CellFormatHolder>(a),
                       makeRef<CellFormatHolder>(a)});
    IndexList users({2, 1});
    pool.compact(users);
    EXPECT_EQ(users.indexes, (std::vector<int32_t>{1, 2}));
    // Old 2 became 1 and old 1 became 2: the lookup answers the new index of old 2.
    EXPECT_EQ(pool.add(a).index, 1);
}

TEST_F(FormatRecordPoolTest, ReplacementRefusesNullHoldersAndResetStartsAgain)
{
    FormatRecordPool pool = poolOfEight();
    EXPECT_THROW(pool.replaceItems({makeRef<CellFormatHolder>(CellFormat()), nullptr}), core::IllegalArgumentException);
    // Index 0 means "no format of its own" wherever it is stored: it stays the empty record.
    EXPECT_THROW(pool.replaceItems({}), core::IllegalArgumentException);
    EXPECT_THROW(pool.replaceItems({makeRef<CellFormatHolder>(recordOf({{kPropFont, 2}}))}),
                 core::IllegalArgumentException);
    EXPECT_EQ(pool.size(), 8u);
    EXPECT_THROW(pool.replaceLookup(FormatSet{{RefPtr<CellFormatHolder>(), 0}}), core::IllegalArgumentException);
    const uint64_t revision = pool.revision();
    pool.reset();
    EXPECT_EQ(pool.size(), 1u);
    EXPECT_NE(pool.revision(), revision);
    EXPECT_EQ(pool.add(recordOf({{kPropFont, 2}})).index, 1);
}

// Loaders set the records and the lookup apart; a lookup that does not fit the records must not
// hand out the index of another record or one beyond the pool.
TEST_F(FormatRecordPoolTest, ALookupThatDoesNotFitTheRecordsIsNotBelieved)
{
    FormatRecordPool pool = poolOfEight();
    const CellFormat font5 = recordOf({{kPropFont, 5}});
    const CellFormat font2 = recordOf({{kPropFont, 2}});
    pool.replaceItems({makeRef<CellFormatHolder>(CellFormat()), makeRef<CellFormatHolder>(font2)});
    // The old lookup still holds font 5 at 5 (beyond the pool) and font 2 at 2 (beyond as well).
    EXPECT_EQ(pool.add(font5), (PoolAddResult{2, true}));
    EXPECT_EQ(pool.get(2), font5);
    // Font 2's old entry named index 2, which now holds font 5.
    EXPECT_EQ(pool.add(font2), (PoolAddResult{3, true}));
    EXPECT_EQ(pool.add(font2), (PoolAddResult{3, false}));
    EXPECT_EQ(pool.add(font5), (PoolAddResult{2, false}));
}

}  // namespace
}  // namespace tabra
