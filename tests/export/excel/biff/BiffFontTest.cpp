// The FONT body of a logical font: size in twips, style bits, weight, underline, family, character
// set and a UTF-16 face name that keeps characters without an 8-bit form.
#include "export/excel/biff/BiffFont.h"

#include <gtest/gtest.h>

#include "export/excel/BiffTestSupport.h"

namespace tabra {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(BiffFontTest, TheBodyCarriesEveryFieldAndTheFaceNameInUtf16)
{
    core::Y4LogFont font;
    font.height = 12;
    font.weight = 700;
    font.italic = 1;
    font.strikeOut = 1;
    font.underline = 1;
    font.charSet = 204;
    font.pitchAndFamily = 0x22;
    font.setFaceName(u"Ari\u0431");
    const BiffBytesRecord record = makeFontRecord(font);
    EXPECT_EQ(record.id, 0x0031u);
    EXPECT_EQ(record.body, (Bytes{240, 0, 0x0A, 0, 0xFF, 0x7F, 0xBC, 0x02, 0, 0, 1, 2, 204, 0, 4, 1,  //
                                  'A', 0, 'r', 0, 'i', 0, 0x31, 0x04}));
}

TEST(BiffFontTest, AnUprightFontHasNoStyleBitsAndAnEmptyNameTakesTwoBytes)
{
    core::Y4LogFont font;
    font.height = 10;
    font.setFaceName(u"");
    const BiffBytesRecord record = makeFontRecord(font);
    ASSERT_EQ(record.body.size(), 16u);
    EXPECT_EQ(loadU16(record.body.data()), 200);
    EXPECT_EQ(loadU16(record.body.data() + 2), 0);
    EXPECT_EQ(loadU16(record.body.data() + 6), 400);
    EXPECT_EQ(record.body[14], 0);
    EXPECT_EQ(record.body[15], 1);
}

}  // namespace
}  // namespace tabra
