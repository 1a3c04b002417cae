/*
 * Checks how the format records of one document are mapped to indexes in another and when a cached
 * map may be used again. The fixture fills a source pool, and its helper asks the cache for the
 * map to a test target, which imports records by fixed offsets and notes each import. Tests then
 * change one input, such as a pool, the drawings, the flag or an id, and ask again. A grown import
 * list shows a rebuild, an unchanged one shows that the cached map was answered.
 */
#include "model/pool/FormatTranslation.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "model/TraceCapture.h"

namespace tabra {
namespace {

constexpr GUID kSourceId = core::guid("{A0000000-0000-0000-0000-000000000001}");
constexpr GUID kTargetId = core::guid("{B0000000-0000-0000-0000-000000000002}");

// A left border of 0 is left out instead of stored, because a property present with 0 makes a
// different record from an absent one.
CellFormat fontRecord(uint32_t font, uint32_t leftBorder = 0)
{
    CellFormat record;
    record.setProperty(kPropFont, font);
    if (leftBorder) record.setProperty(kPropLeftBorder, leftBorder);
    return record;
}

// A target document whose "pools" translate a font index f into f + 100 and a border line index
// b into b + 50, and which records each import.
class TestTarget final : public FormatTranslationTarget {
public:
    GUID id = kTargetId;
    FormatRecordPool pool;
    // One entry for each import that succeeded, in order; the tests take its growth as the number
    // of records translated.
    std::vector<uint64_t> importMasks;
    bool failImports = false;

    // When false the target gives no epoch, so the cache cannot tell whether the indexes in an old
    // map still mean the same.
    bool epochKnown = true;

    GUID instanceId() override { return id; }
    std::optional<uint64_t> formatPoolEpoch() override
    {
        return epochKnown ? std::optional<uint64_t>(pool.epoch()) : std::nullopt;
    }
    void importFormat(CellFormat& out, const CellFormat& sourceRecord, uint8_t rekeyFlag, uint64_t mask) override
    {
        if (failImports) throw std::runtime_error("import failed");
        // The shift binds tighter than the bitwise or, so the flag lands in bit 63 above the mask:
        // flag 1 shows up as the top bit of the entry.
        importMasks.push_back(mask | uint64_t{rekeyFlag} << 63);
        uint32_t value = 0;
        // Writes only what the mask names. A property outside it must already stand in the output
        // record, which is how a drawing's border line keeps its value.
        if (mask & propertyBit(kPropFont) && sourceRecord.getProperty(kPropFont, value))
            out.setProperty(kPropFont, value + 100);
        if (mask & propertyBit(kPropLeftBorder) && sourceRecord.getProperty(kPropLeftBorder, value))
            out.setProperty(kPropLeftBorder, value + 50);
    }
    int32_t addFormat(const CellFormat& record) override { return pool.add(record).index; }
};

class FormatTranslationTest : public test::TraceCaptureTest {
protected:
    void SetUp() override
    {
        TraceCaptureTest::SetUp();
        source.add(fontRecord(1));     // 1
        source.add(fontRecord(2, 5));  // 2, the drawing's format
        source.add(fontRecord(3));     // 3
        // Shifts the imports to 2, 3 and 4, so a map that wrongly repeated the source's indexes
        // would name other records.
        target.pool.add(fontRecord(7));  // the target has a record of its own at 1
    }
    // Returns a reference to the map held by the cache, not a copy, so tests can compare addresses
    // to see whether the same map was answered.
    const std::vector<int32_t>& translate(std::vector<int32_t> drawingFormats = {2}, uint8_t rekey = 0)
    {
        drawings = std::move(drawingFormats);
        return cache.mapTo({source, kSourceId, drawings, sourceValues}, target, rekey);
    }
    const CellFormat& targetRecordOf(int32_t sourceIndex, const std::vector<int32_t>& map)
    {
        return target.pool.get(static_cast<uint64_t>(map.at(static_cast<size_t>(sourceIndex))));
    }

    FormatRecordPool source;
    TestTarget target;
    FormatMapCache cache;
    std::vector<int32_t> drawings;
    // Stands for the state of the source's other pools; raising it tells the cache that the values
    // behind the records may have changed.
    uint64_t sourceValues = 0;
};

TEST_F(FormatTranslationTest, ImportsEveryRecordIntoTheTargetsPool)
{
    const std::vector<int32_t>& map = translate();
    ASSERT_EQ(map.size(), 4u);
    EXPECT_EQ(map[0], 0);
    EXPECT_EQ(targetRecordOf(1, map), fontRecord(101));
    // The drawing's border line passes unchanged; its font is translated.
    EXPECT_EQ(targetRecordOf(2, map), fontRecord(102, 5));
    EXPECT_EQ(targetRecordOf(3, map), fontRecord(103));
    EXPECT_EQ(target.importMasks,
              (std::vector<uint64_t>{kTranslateAllProperties, kTranslateDrawingProperties, kTranslateAllProperties}));
    // Bits 1 to 4 are clear. The left border is among them, so its 5 is not raised to 55 for a
    // drawing's format.
    EXPECT_EQ(kTranslateDrawingProperties, 0xFFFFFFFFFFE1ull);
}

TEST_F(FormatTranslationTest, TheDocumentItselfGetsTheIdentity)
{
    target.id = kSourceId;
    EXPECT_EQ(translate(), (std::vector<int32_t>{0, 1, 2, 3}));
    // With equal ids no record is imported. The identity still has to follow the source's growth,
    // hence the fifth entry after the next add.
    EXPECT_TRUE(target.importMasks.empty());
    source.add(fontRecord(4));
    EXPECT_EQ(translate(), (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

TEST_F(FormatTranslationTest, ACachedMapIsAnsweredWhileNothingChanged)
{
    const std::vector<int32_t>* first = &translate();
    const size_t imports = target.importMasks.size();
    EXPECT_EQ(&translate(), first);
    EXPECT_EQ(target.importMasks.size(), imports);
    // The target growing does not change what its indexes mean.
    target.pool.add(fontRecord(50));
    EXPECT_EQ(&translate(), first);
    EXPECT_EQ(target.importMasks.size(), imports);
    EXPECT_EQ(cache.size(), 1u);
}

// A compaction that keeps the pool's length used to leave the translation computed before it.
TEST_F(FormatTranslationTest, ACompactionOfTheSourceThatKeepsItsLengthRebuildsTheMap)
{
    translate();
    class Users final : public FormatIndexUsers {
    public:
        void forEachFormatIndex(const std::function<void(int32_t&)>& visit) override
        {
            // The loop variable is a copy, so the new numbers are thrown away; only the order of
            // the visits matters, since it decides the renumbering.
            for (int32_t index : {3, 2, 1}) visit(index);
        }
    } users;
    source.compact(users);  // 3 -> 1, 2 -> 2, 1 -> 3: four records as before
    ASSERT_EQ(source.size(), 4u);
    const std::vector<int32_t>& map = translate({1});
    EXPECT_EQ(targetRecordOf(1, map), fontRecord(103));
    // This record is no longer the drawing's format, which is now index 1, so its border goes
    // through the full translation: 5 + 50.
    EXPECT_EQ(targetRecordOf(2, map), fontRecord(102, 55));  // no drawing's format any more
    EXPECT_EQ(targetRecordOf(3, map), fontRecord(101));
}

TEST_F(FormatTranslationTest, ACompactionOfTheTargetRebuildsTheMap)
{
    translate();
    class Users final : public FormatIndexUsers {
    public:
        // The imports stand at 2, 3 and 4. First use turns 3 into 1, 2 into 2 and 4 into 3, so the
        // entry 4 in the old map now lies beyond the pool.
        std::vector<int32_t> indexes{3, 2, 4};  // drops the target's own record at 1
        void forEachFormatIndex(const std::function<void(int32_t&)>& visit) override
        {
            for (int32_t& index : indexes) visit(index);
        }
    } users;
    target.pool.compact(users);
    ASSERT_EQ(target.pool.size(), 4u);  // the same length as before the compaction
    const std::vector<int32_t>& map = translate();
    EXPECT_EQ(targetRecordOf(1, map), fontRecord(101));
    EXPECT_EQ(targetRecordOf(2, map), fontRecord(102, 5));
    EXPECT_EQ(targetRecordOf(3, map), fontRecord(103));
}

TEST_F(FormatTranslationTest, OtherDrawingsOrAnotherFlagRebuildTheMap)
{
    translate();
    size_t imports = target.importMasks.size();
    translate({2}, 1);
    // Three imports are one full rebuild: one for each source record except the empty one at 0.
    EXPECT_EQ(target.importMasks.size(), imports + 3);
    EXPECT_EQ(target.importMasks.back(), kTranslateAllProperties | uint64_t{1} << 63);
    imports = target.importMasks.size();
    const std::vector<int32_t>& map = translate({3, 99, -1}, 1);  // indexes beyond the pool are ignored
    EXPECT_EQ(target.importMasks.size(), imports + 3);
    EXPECT_EQ(targetRecordOf(2, map), fontRecord(102, 55));
}

// The records hold indexes into the source's other pools: when one of them changes, so may the
// imported records, though the format pool is the same.
TEST_F(FormatTranslationTest, AChangeOfTheSourcesValuePoolsOrAnUnknownTargetRebuildsTheMap)
{
    translate();
    size_t imports = target.importMasks.size();
    ++sourceValues;
    translate();
    EXPECT_EQ(target.importMasks.size(), imports + 3);
    imports = target.importMasks.size();
    target.epochKnown = false;
    translate();
    translate();
    // Two calls with an unknown epoch cost two rebuilds of three records, although nothing changed
    // between them.
    EXPECT_EQ(target.importMasks.size(), imports + 6);
}

TEST_F(FormatTranslationTest, AResetOfTheSourceDropsTheMapsOfEveryTarget)
{
    translate();
    // Taking the source's id adds an identity map under a second target, so the reset has two maps
    // to drop.
    target.id = kSourceId;
    translate();
    ASSERT_EQ(cache.size(), 2u);
    source.reset();
    source.add(fontRecord(9));
    target.id = kTargetId;
    const std::vector<int32_t>& map = translate();
    EXPECT_EQ(cache.size(), 1u);
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(targetRecordOf(1, map), fontRecord(109));
}

TEST_F(FormatTranslationTest, AFailedTranslationLeavesNoMapBehind)
{
    translate();
    // The added record makes the cached map out of date, which forces the next call to import and
    // so to reach the failure.
    source.add(fontRecord(4));
    target.failImports = true;
    EXPECT_THROW(translate(), std::runtime_error);
    target.failImports = false;
    const std::vector<int32_t>& map = translate();
    ASSERT_EQ(map.size(), 5u);
    EXPECT_EQ(targetRecordOf(4, map), fontRecord(104));
}

}  // namespace
}  // namespace tabra
