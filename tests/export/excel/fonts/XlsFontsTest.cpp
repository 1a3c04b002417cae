// FONT records of fonts and formats, and the BIFF numbering of the font table.
#include "export/excel/fonts/XlsFonts.h"

#include <gtest/gtest.h>

#include "export/excel/biff/BiffBytes.h"
#include "export/excel/palette/XlsPalette.h"
#include "export/excel/records/XlsRecordPool.h"
#include "model/DocumentTestSupport.h"
#include "model/format/CellFormat.h"

namespace tabra {
namespace {

// Checks how a format's font becomes a FONT record and then a font index. Heights are converted to
// twips first, the record is built from the document's fonts and colours and the palette, and the
// pool then finds or adds that record. Its position in the pool becomes the index, with 4 left
// out.
TEST(XlsFonts, HeightsInTenthsOfAPointAndInPixelsBecomeTwips)
{
    struct Case {
        int32_t height;
        uint16_t twips;
    };
    // Positive heights are tenths of a point, so 105 gives 105 * 2 = 210; negative ones are pixels
    // of 15 twips, so -15 gives 225. Results are held within 20 to 8191: a height of 5 would give
    // 10 and becomes 20.
    const Case cases[] = {
        {120, 240}, {-16, 240},  // both 12 points
        {105, 210}, {100, 200},  {-15, 225}, {0, 200},  // 0: the default size
        {1, 20},    {5, 20},     {100000, 8191},        // the format's range
    };
    for (const Case& c : cases) EXPECT_EQ(fontHeightInTwips(c.height), c.twips) << c.height;
}

TEST(XlsFonts, TheFontTableHasNoBiffFontFour)
{
    // Positions from 4 on move up by one, so 3 stays 3 while 4 becomes 5.
    const uint32_t positions[] = {0, 1, 3, 4, 5, 100};
    const uint16_t indexes[] = {0, 1, 3, 5, 6, 101};
    for (size_t i = 0; i < std::size(positions); ++i) EXPECT_EQ(biffFontIndex(positions[i]), indexes[i]);
}

class XlsFormatFonts : public testing::Test {
protected:
    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> document = test::newDocument();
    XlsPalette palette;
    XlsRecordPool fonts{kMaxXlsFonts};
};

TEST_F(XlsFormatFonts, AFormatsFontKeepsItsSizeAttributesAndFaceAndItsColourIndex)
{
    core::Y4LogFont log;
    log.height = 145;
    log.weight = core::kBoldFontWeight;
    log.italic = 1;
    log.underline = 1;
    log.setFaceName(u"Courier New");
    const auto font = static_cast<uint32_t>(document->addFont(core::Font(log)));
    const auto red = static_cast<uint32_t>(document->addColor(core::Color(0xFF, 0, 0)));
    const BiffBytesRecord record = fontRecordOfFormat(*document, test::formatWith({{kPropFont, font}, {kPropTextColor, red}}), palette);
    // Stops the test before the fixed offsets below read past a short body.
    ASSERT_GE(record.body.size(), 16u);
    EXPECT_EQ(record.id, 0x0031);
    EXPECT_EQ(loadU16(record.body.data()), 290);      // 14.5 points
    EXPECT_EQ(loadU16(record.body.data() + 2), 0x02);  // italic
    EXPECT_EQ(loadU16(record.body.data() + 4), 10);    // red
    EXPECT_EQ(loadU16(record.body.data() + 6), 700);
    EXPECT_EQ(record.body[10], 1);
    EXPECT_EQ(record.body[14], 11);
    // 16 fixed bytes, then 11 characters of two bytes each: 38 in all.
    EXPECT_EQ(record.body.size(), 16u + 2 * 11);

    // Without a text colour the colour stays automatic.
    const BiffBytesRecord plain = fontRecordOfFormat(*document, test::formatWith(kPropFont, font), palette);
    EXPECT_EQ(loadU16(plain.body.data() + 4), 0x7FFF);
}

TEST_F(XlsFormatFonts, EqualFontsShareTheirIndexAndNewOnesSkipFour)
{
    // Appending keeps equal records apart, so these fill positions 0 to 3 and the next new font
    // lands at position 4, index 5.
    for (int i = 0; i < 4; ++i) fonts.append(fontRecordOfFormat(*document, CellFormat(), palette));
    core::Y4LogFont log;
    log.height = 200;
    const auto big = static_cast<uint32_t>(document->addFont(core::Font(log)));
    // The first of the four equal records is the one found.
    EXPECT_EQ(fontIndexOfFormat(*document, CellFormat(), palette, fonts), 0);
    EXPECT_EQ(fontIndexOfFormat(*document, test::formatWith(kPropFont, big), palette, fonts), 5);
    EXPECT_EQ(fontIndexOfFormat(*document, test::formatWith(kPropFont, big), palette, fonts), 5);
    EXPECT_EQ(fonts.size(), 5u);
}

}  // namespace
}  // namespace tabra
