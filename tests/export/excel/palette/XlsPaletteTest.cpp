// The workbook's palette: equal entries, replaceable slots, the nearest entry, the record.
#include "export/excel/palette/XlsPalette.h"

#include <gtest/gtest.h>

#include "export/excel/BiffTestSupport.h"

namespace tabra {
namespace {

constexpr uint32_t kRed = 0x0000FF;  // 0x00BBGGRR

TEST(XlsPalette, AColourOfTheDefaultPaletteIsItsFirstEqualEntry)
{
    XlsPalette palette;
    EXPECT_EQ(palette.indexOf(0x000000), 8);
    EXPECT_EQ(palette.indexOf(kRed), 10);
    EXPECT_EQ(palette.indexOf(0xFF0000), 12);      // blue
    EXPECT_EQ(palette.indexOf(0x808080), 23);      // grey 50 %
    EXPECT_EQ(palette.indexOf(0x333333), 63);
}

TEST(XlsPalette, MissingColoursTakeTheReplaceableSlotsThenTheNearestEntry)
{
    XlsPalette palette;
    palette.allowReplacingSlots();
    const uint32_t missing[] = {0x010203, 0x112233, 0x223344, 0x334455, 0x445566, 0x556677, 0x667788, 0x0000FE};
    const uint16_t expected[] = {24, 26, 28, 29, 30, 31, 55};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(palette.indexOf(missing[i]), expected[i]) << i;
        EXPECT_EQ(palette.colorAt(expected[i] - 8u), missing[i]);
    }
    EXPECT_EQ(palette.indexOf(missing[7]), 10);  // nearly red
    EXPECT_EQ(palette.indexOf(missing[2]), 28);  // a colour that took a slot keeps it
    EXPECT_TRUE(palette.replaceableSlots().empty());
}

TEST(XlsPalette, AColourFoundInAReplaceableSlotKeepsItsDefault)
{
    XlsPalette palette;
    palette.allowReplacingSlots();
    const uint32_t slot24 = palette.colorAt(16);
    EXPECT_EQ(palette.indexOf(slot24), 24);
    EXPECT_EQ(palette.indexOf(0x010203), 26);
}

TEST(XlsPalette, WithoutReplaceableSlotsNoEntryChanges)
{
    XlsPalette palette;
    const XlsPalette defaults;
    EXPECT_EQ(palette.indexOf(0x0000FE), 10);
    EXPECT_EQ(palette.indexOf(0x7F7F7F), 23);
    for (size_t i = 0; i < XlsPalette::kColorCount; ++i) EXPECT_EQ(palette.colorAt(i), defaults.colorAt(i));
}

TEST(XlsPalette, TheRecordHoldsTheCountAndTheColoursAsRedGreenBlue)
{
    XlsPalette palette;
    palette.allowReplacingSlots();
    palette.indexOf(0x332211);
    test::MemoryBiff out;
    auto record = palette.record();
    record.write(out.stream);
    const std::vector<test::FramedRecord> records = test::framedRecords(out.bytes());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, 0x0092);
    ASSERT_EQ(records[0].length, 226);
    EXPECT_EQ(loadU16(records[0].body.data()), 56);
    EXPECT_EQ(std::vector<uint8_t>(records[0].body.begin() + 2, records[0].body.begin() + 14),
              (std::vector<uint8_t>{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0xFF, 0, 0, 0}));
    const size_t slot24 = 2 + 4 * 16;
    EXPECT_EQ(std::vector<uint8_t>(records[0].body.begin() + slot24, records[0].body.begin() + slot24 + 4),
              (std::vector<uint8_t>{0x11, 0x22, 0x33, 0}));
}

}  // namespace
}  // namespace tabra
