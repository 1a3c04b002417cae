// The distinct strings in the order of first use, found again by their text; the limit of the
// number-format table; the string hash.
#include "export/excel/ExcelStringTable.h"

#include <gtest/gtest.h>

#include <string>

namespace tabra {
namespace {

TEST(ExcelStringTableTest, ARepeatedTextGetsItsFirstPositionAndCaseMatters)
{
    ExcelStringTable table;
    EXPECT_EQ(table.add(u"a"), 0);
    EXPECT_EQ(table.add(u"b"), 1);
    EXPECT_EQ(table.add(u"a"), 0);
    EXPECT_EQ(table.add(u"A"), 2);
    EXPECT_EQ(table.add(u""), 3);
    EXPECT_EQ(table.add(u""), 3);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table.at(0), u"a");
    EXPECT_EQ(table.at(1), u"b");
    EXPECT_EQ(table.at(2), u"A");
    EXPECT_EQ(table.at(3), u"");
}

TEST(ExcelStringTableTest, ATableLimitedTo206HoldsAtMost205Strings)
{
    ExcelStringTable table(206);
    for (int i = 0; i < 205; ++i) EXPECT_EQ(table.add(u"code" + std::u16string(1, char16_t(u'A' + i))), i);
    EXPECT_EQ(table.add(u"one more"), -1);
    EXPECT_EQ(table.size(), 205u);
    EXPECT_EQ(table.add(u"codeA"), 0);
    EXPECT_EQ(table.add(u"codeB"), 1);
}

TEST(ExcelStringTableTest, TheHashMultipliesByFiveAndAddsEachUnit)
{
    EXPECT_EQ(hashString(u"abc"), 3014u);
    EXPECT_EQ(hashString(u""), 0u);
    EXPECT_EQ(hashString(u"\uFFFF"), 0xFFFFu);
    // 32-bit wrap-around: 14 units of 0xFFFF.
    uint32_t expected = 0;
    for (int i = 0; i < 14; ++i) expected = expected * 5 + 0xFFFF;
    EXPECT_EQ(hashString(std::u16string(14, u'\uFFFF')), expected);
}

TEST(ExcelStringTableTest, CodesThatDifferInDigitsStayApart)
{
    ExcelStringTable table;
    // Texts that a hash of h * 5 + unit cannot tell apart: '1' * 5 + '2' == '0' * 5 + '7'.
    EXPECT_EQ(table.add(u"C12"), 0);
    EXPECT_EQ(table.add(u"C07"), 1);
    EXPECT_EQ(table.add(u"C12"), 0);
    EXPECT_EQ(table.add(u"C07"), 1);
}

}  // namespace
}  // namespace tabra
