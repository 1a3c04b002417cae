// The writer's own record classes: fixed records, capped bodies, TXO with its continuations,
// BOUNDSHEET, the OfficeArt FDGG, FOPT and FSP, and the tokens of defined names.
#include <gtest/gtest.h>

#include "export/excel/BiffTestSupport.h"
#include "export/excel/records/BiffCappedRecord.h"
#include "export/excel/records/BiffTxoRecord.h"
#include "export/excel/records/BoundSheetRecord.h"
#include "export/excel/records/FormulaTokens.h"
#include "export/excel/records/OfficeArtDggRecord.h"
#include "export/excel/records/OfficeArtFoptRecord.h"
#include "export/excel/records/OfficeArtShapeRecord.h"
#include "export/excel/records/XlsFixedRecords.h"

namespace tabra {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes written(BiffRecord& record)
{
    test::MemoryBiff out;
    record.write(out.stream);
    return out.bytes();
}

TEST(XlsWriterRecords, TheNormalStyleAndTheSplitMenuColoursHaveTheirFixedBodies)
{
    BiffFixed4Record style = makeNormalStyleRecord();
    EXPECT_EQ(written(style), (Bytes{0x93, 0x02, 4, 0, 0x00, 0x80, 0x00, 0xFF}));
    OfficeArtFixed16Record colors = makeSplitMenuColorsRecord();
    EXPECT_EQ(written(colors), (Bytes{0x40, 0, 0x1E, 0xF1, 16, 0, 0, 0, 0x0D, 0, 0, 0x08, 0x0C, 0, 0, 0x08, 0x17, 0, 0, 0x08, 0xF7, 0, 0, 0x10}));
    OfficeArtFbseRecord fbse = makeFbseRecord();
    const Bytes bse = written(fbse);
    ASSERT_EQ(bse.size(), 44u);
    EXPECT_EQ(Bytes(bse.begin(), bse.begin() + 8), (Bytes{0x02, 0, 0x07, 0xF0, 36, 0, 0, 0}));
}

TEST(XlsWriterRecords, ACappedBodyStopsAtOneRecord)
{
    BiffCappedRecord small(0x01AE, {4, 0, 1, 4});
    EXPECT_EQ(written(small), (Bytes{0xAE, 0x01, 4, 0, 4, 0, 1, 4}));
    BiffCappedRecord large(0x0017, Bytes(9000, 7));
    const Bytes bytes = written(large);
    EXPECT_EQ(bytes.size(), 4u + 8224);
    EXPECT_EQ(loadU16(bytes.data() + 2), 8224);
}

TEST(XlsWriterRecords, ATxoWithTextContinuesWithTheTextAndTwoRuns)
{
    BiffTxoRecord empty;
    EXPECT_EQ(written(empty).size(), 4u + 18);

    BiffTxoRecord note;
    note.fontIndex = 6;
    note.setText(u"Hi\u0416");
    const std::vector<test::FramedRecord> records = test::framedRecords(written(note));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].id, 0x01B6);
    EXPECT_EQ(records[0].length, 18);
    EXPECT_EQ(loadU16(records[0].body.data() + 10), 3);
    EXPECT_EQ(loadU16(records[0].body.data() + 12), 16);
    EXPECT_EQ(records[1].id, 0x003C);
    EXPECT_EQ(records[1].body, (Bytes{1, 'H', 0, 'i', 0, 0x16, 0x04}));
    EXPECT_EQ(records[2].id, 0x003C);
    EXPECT_EQ(records[2].body, (Bytes{0, 0, 6, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(XlsWriterRecords, ALongTxoTextGoesOnInContinueRecordsEachWithItsFlag)
{
    BiffTxoRecord box;
    std::u16string text(10000, u'a');
    text[4111] = u'b';  // the first character of the second piece
    box.setText(text);
    const std::vector<test::FramedRecord> records = test::framedRecords(written(box));
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(loadU16(records[0].body.data() + 10), 10000);
    const size_t lengths[] = {4111, 4111, 1778};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(records[1 + i].id, 0x003C);
        ASSERT_EQ(records[1 + i].body.size(), 1 + 2 * lengths[i]);
        EXPECT_EQ(records[1 + i].body[0], 1);
    }
    EXPECT_EQ(records[2].body[1], 'b');
    EXPECT_EQ(loadU16(records[4].body.data() + 8), 10000);

    BiffTxoRecord capped;
    capped.setText(std::u16string(70000, u'x'));
    EXPECT_EQ(loadU16(capped.body.data() + 10), 0xFFFF);
}

TEST(XlsWriterRecords, SettingAShapePropertyAgainReplacesItsValue)
{
    OfficeArtFoptRecord fopt;
    fopt.setProperty(459, 9525);
    fopt.setProperty(16644, 2);  // pib with its blip flag
    fopt.setProperty(459, 19050);
    fopt.setProperty(260, 3);  // the same number without the flag keeps the flagged id
    ASSERT_EQ(fopt.properties.size(), 2u);
    EXPECT_EQ(fopt.properties[0].id, 459);
    EXPECT_EQ(fopt.properties[0].value, 19050u);
    EXPECT_EQ(fopt.properties[1].id, 16644);
    EXPECT_EQ(*fopt.findProperty(260), 3u);
    EXPECT_EQ(fopt.findProperty(385), nullptr);
}

TEST(XlsWriterRecords, ABoundSheetHoldsItsPositionVisibilityTypeAndName)
{
    BiffBytesRecord sheet = makeBoundSheetRecord(u"Abc");
    EXPECT_EQ(written(sheet), (Bytes{0x85, 0, 14, 0, 0, 0, 0, 0, 0, 0, 3, 1, 'A', 0, 'b', 0, 'c', 0}));
    EXPECT_EQ(makeBoundSheetRecord(std::u16string(300, u'x')).body.size(), 6u + 2 + 2 * 255);
}

TEST(XlsWriterRecords, TheDrawingGroupCountsTheClustersOfItsDrawings)
{
    OfficeArtDggRecord dgg;
    EXPECT_EQ(dgg.id, 0xF0060000u);
    for (uint32_t drawing = 1; drawing <= 3; ++drawing) dgg.addCluster(drawing, drawing + 1);
    ASSERT_EQ(dgg.body.size(), 40u);
    EXPECT_EQ(loadU32(dgg.body.data()), 3072u);
    EXPECT_EQ(loadU32(dgg.body.data() + 4), 4u);
    EXPECT_EQ(loadU32(dgg.body.data() + 8), 2u + 3 + 4);
    EXPECT_EQ(loadU32(dgg.body.data() + 12), 3u);
    for (uint32_t drawing = 1; drawing <= 3; ++drawing) {
        EXPECT_EQ(loadU32(dgg.body.data() + 8 + 8 * drawing), drawing);
        EXPECT_EQ(loadU32(dgg.body.data() + 12 + 8 * drawing), drawing + 1);
    }
}

TEST(XlsWriterRecords, ShapePropertiesAreWrittenInTheOrderOfTheirIds)
{
    OfficeArtFoptRecord fopt;
    fopt.add(0x0181, 0x00FFFFFF);
    fopt.add(0x4104, 1);  // 0x0104 with the blip flag
    fopt.add(0x0080, 7);
    EXPECT_EQ(written(fopt), (Bytes{0x33, 0, 0x0B, 0xF0, 18, 0, 0, 0, 0x80, 0, 7, 0, 0, 0, 0x04, 0x41, 1, 0, 0, 0,
                                    0x81, 0x01, 0xFF, 0xFF, 0xFF, 0}));
    OfficeArtBytesRecord fsp = makeOfficeArtFsp(1025, 202);
    EXPECT_EQ(loadU32(fsp.body.data() + kFspFlagsOffset), 0u);
    EXPECT_EQ(written(fsp), (Bytes{0xA2, 0x0C, 0x0A, 0xF0, 8, 0, 0, 0, 0x01, 0x04, 0, 0, 0, 0, 0, 0}));
}

TEST(XlsWriterRecords, DefinedNameTokensHaveTheirSizes)
{
    uint8_t bytes[PtgMemFunc::size() + PtgArea3d::size()];
    PtgMemFunc{22}.write(bytes);
    PtgArea3d{0x3B, 1, 0, 65535, 2, 255}.write(bytes + PtgMemFunc::size());
    EXPECT_EQ(Bytes(std::begin(bytes), std::end(bytes)), (Bytes{0x29, 22, 0, 0x3B, 1, 0, 0, 0, 0xFF, 0xFF, 2, 0, 0xFF, 0}));
}

}  // namespace
}  // namespace tabra
