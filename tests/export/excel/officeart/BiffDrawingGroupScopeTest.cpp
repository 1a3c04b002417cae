// The drawing group: OfficeArt data cut into the MSODRAWINGGROUP record and CONTINUE records of
// at most 8223 bytes, a small record kept whole after a split point, the container's length
// fixed at the end without counting the rewrite.
#include "export/excel/officeart/BiffDrawingGroupScope.h"

#include <gtest/gtest.h>

#include "export/excel/BiffTestSupport.h"
#include "export/excel/biff/BiffRecordScopes.h"

namespace tabra {
namespace {

using Bytes = std::vector<uint8_t>;

struct WrittenGroup {
    std::vector<test::FramedRecord> records;
    Bytes officeArt;  // the bodies joined
    uint32_t total = 0;
    uint32_t continueCount = 0;
};

// Writes the drawing group of the given OfficeArt atoms (header and body each), every body a
// split point, as the workbook writer does.
WrittenGroup writeGroup(const std::vector<size_t>& atomSizes)
{
    test::MemoryBiff out;
    BiffScope root(out.stream);
    BiffRecordScope<BiffEmptyRecord> record(BiffEmptyRecord(biff::kMsoDrawingGroup, 8223));
    root.open(record);
    BiffDrawingGroupScope group;
    record.open(group);
    uint8_t fill = 1;
    for (const size_t size : atomSizes) {
        OfficeArtBytesRecord atom(officeArtHeaderWord(0xF00B, 0, 3), Bytes(size, fill++));
        group.writeChild(atom);
    }
    record.close();
    record.record.lengthOverride = static_cast<int32_t>(group.drawingGroupRecordLength());
    root.close();
    WrittenGroup written;
    written.records = test::framedRecords(out.bytes());
    for (const auto& r : written.records) written.officeArt.insert(written.officeArt.end(), r.body.begin(), r.body.end());
    written.total = group.total();
    written.continueCount = group.continueCount();
    return written;
}

std::vector<uint16_t> lengthsOf(const WrittenGroup& group)
{
    std::vector<uint16_t> lengths;
    for (const auto& r : group.records) lengths.push_back(r.length);
    return lengths;
}

TEST(BiffDrawingGroupScopeTest, DataIsCutWhereARecordIsFullOrASmallRecordWouldStraddle)
{
    // After the container header 8215 bytes of room are left in the first record.
    struct Case {
        const char* what;
        std::vector<size_t> atoms;
        std::vector<uint16_t> lengths;
    } cases[] = {
        {"data that fits needs no CONTINUE", {100}, {116}},
        {"43 bytes left after a split point start a CONTINUE", {8215 - 8 - 43, 10}, {8180, 18}},
        // and as the second leaves less than 44, an empty CONTINUE is started after it
        {"44 bytes left keep the next record in the same one", {8215 - 8 - 44, 10}, {8197, 0}},
        {"a record larger than the room is cut at the end of the room", {9000}, {8223, 8 + 9000 - 8215}},
        {"several CONTINUE records", {20000, 30}, {8223, 8223, 8 + 20008 + 38 - 2 * 8223}},
    };
    for (const Case& c : cases) {
        const WrittenGroup group = writeGroup(c.atoms);
        EXPECT_EQ(lengthsOf(group), c.lengths) << c.what;
        for (size_t i = 0; i < group.records.size(); ++i) {
            EXPECT_EQ(group.records[i].id, i == 0 ? biff::kMsoDrawingGroup : biff::kContinue) << c.what;
        }
        EXPECT_EQ(group.continueCount + 1, group.records.size()) << c.what;
        ASSERT_GE(group.officeArt.size(), 8u);
        EXPECT_EQ(group.total, group.officeArt.size()) << c.what;
        EXPECT_EQ(loadU32(group.officeArt.data()), kOfficeArtDggContainer);
        EXPECT_EQ(loadU32(group.officeArt.data() + 4), group.officeArt.size() - 8) << c.what;
        // The atoms follow one another whole in the joined data.
        size_t at = 8;
        for (size_t a = 0; a < c.atoms.size(); ++a) {
            ASSERT_LE(at + 8 + c.atoms[a], group.officeArt.size());
            EXPECT_EQ(loadU32(group.officeArt.data() + at + 4), c.atoms[a]);
            EXPECT_EQ(group.officeArt[at + 8 + c.atoms[a] - 1], a + 1) << c.what;
            at += 8 + c.atoms[a];
        }
        EXPECT_EQ(at, group.officeArt.size()) << c.what;
    }
}

TEST(BiffDrawingGroupScopeTest, TheStreamReturnsToTheOuterScopeAtTheEnd)
{
    test::MemoryBiff out;
    BiffScope root(out.stream);
    BiffRecordScope<BiffEmptyRecord> record(BiffEmptyRecord(biff::kMsoDrawingGroup, 8223));
    root.open(record);
    BiffDrawingGroupScope group;
    record.open(group);
    EXPECT_NE(&group.stream(), &out.stream);
    OfficeArtBytesRecord atom(officeArtHeaderWord(0xF006, 0, 0), Bytes(9000, 0));
    group.writeChild(atom);
    record.close();
    EXPECT_EQ(&record.stream(), &out.stream);
    EXPECT_EQ(out.stream.position(), 4u + 8223u + 4u + (9016u - 8223u));
}

}  // namespace
}  // namespace tabra
