/*
 * Checks two readers of stored format values: one turns a legacy border index into a line's type
 * and width, the other turns hexadecimal ARGB text into a colour integer with red in the lowest
 * byte.
 */
#include "model/format/FormatCodes.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Exception.h"

namespace tabra {
namespace {

TEST(FormatCodesTest, MapsLegacyBorderIndexesToLines)
{
    struct Case {
        uint32_t index;
        uint32_t type;
        uint32_t width;
    };
    // Indexes 10 and 0xFFFFFFFF lie past the styled ones and give type 0 with width 1, whereas
    // index 0 has width 0.
    const Case cases[] = {{0, 0, 0}, {1, 2, 1}, {2, 1, 1}, {3, 1, 2}, {4, 1, 3}, {5, 3, 1}, {6, 4, 1},
                          {7, 5, 1}, {8, 2, 1}, {9, 6, 2}, {10, 0, 1}, {0xFFFFFFFF, 0, 1}};
    for (const Case& c : cases) {
        const core::Y4Line line = lineFromLegacyIndex(c.index);
        EXPECT_EQ(line, core::Y4Line(c.type, c.width, core::kDefaultLineStyleClass, 0)) << c.index;
    }
}

TEST(FormatCodesTest, ParsesArgbTextsOfEitherCase)
{
    struct Case {
        const char16_t* text;
        int32_t colour;
    };
    // Six digits are RRGGBB; with eight, two alpha digits come first and are dropped. The byte
    // order turns round, so 112233 becomes 0x332211.
    const Case cases[] = {
        {u"FF112233", 0x332211}, {u"112233", 0x332211},     {u"00112233", 0x332211},
        {u"ff1a2b3c", 0x3C2B1A}, {u"1a2B3c", 0x3C2B1A},     {u"FFFFFFFF", 0xFFFFFF},
        {u"000000", 0},          {u"80FF000099", 0x0000FF},  // characters after the eighth are ignored
    };
    for (const Case& c : cases) EXPECT_EQ(parseArgbHexColor(c.text), c.colour) << std::u16string(c.text).size();
}

TEST(FormatCodesTest, RefusesShortOrNonHexadecimalTexts)
{
    // Seven digits are too many for RRGGBB and too few for AARRGGBB, so that length is refused as
    // well.
    const char16_t* bad[] = {u"", u"F", u"12345", u"1234567", u"FF11223G", u"FF11G233", u"11 233"};
    for (const char16_t* text : bad) EXPECT_THROW(parseArgbHexColor(text), core::IllegalArgumentException);
    // The alpha digits are not read.
    EXPECT_EQ(parseArgbHexColor(u"zz112233"), 0x332211);
}

}  // namespace
}  // namespace tabra
