// Reading fields of tab-separated text and writing them back.
#include "model/text/TabSeparatedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Utf.h"

namespace tabra {
namespace {

struct FieldCase {
    std::u16string text;
    std::u16string field;
    size_t next;  // where the next field starts
};

TEST(TabSeparatedTextTest, ReadsOneFieldAndTellsWhereTheNextStarts)
{
    const FieldCase cases[] = {
        {u"a\tb", u"a", 2},
        {u"a\r\nb", u"a", 1},
        {u"a\nb", u"a", 1},
        {u"", u"", 0},
        {u"\tb", u"", 1},
        // Quoted: doubled quotes, and TAB, CR, LF and CR LF inside stay part of the field.
        {u"\"a\"\"b\"\tc", u"a\"b", 7},
        {u"\"a\tb\"\tc", u"a\tb", 6},
        {u"\"a\r\nb\"\r\n", u"a\r\nb", 6},
        {u"\"a\rb\nc\"", u"a\rb\nc", 7},
        {u"\"\"\t", u"", 3},
        // A quote followed by other text ends the quoting; the rest is read unquoted.
        {u"\"a\"b\"c\td", u"ab\"c", 7},
        // An unquoted field keeps its quotes; an unclosed quote runs to the end.
        {u"a\"b\tc", u"a\"b", 4},
        {u"\"a\tb", u"a\tb", 4},
    };
    for (const FieldCase& c : cases) {
        std::u16string field = u"stale";
        const char16_t* next = readTabSeparatedField(c.text.c_str(), field);
        EXPECT_EQ(field, c.field) << core::utf16_to_utf8(c.text);
        EXPECT_EQ(static_cast<size_t>(next - c.text.c_str()), c.next) << core::utf16_to_utf8(c.text);
    }
}

TEST(TabSeparatedTextTest, ParsesRowsAndColumnsOfNonEmptyFields)
{
    const std::vector<TabSeparatedField> fields = parseTabSeparatedText(u"a\tb\r\nc\n\r\t\td\r", 100, 100);
    ASSERT_EQ(fields.size(), 4u);
    const std::vector<std::tuple<int32_t, int32_t, std::u16string>> expected = {
        {0, 0, u"a"}, {0, 1, u"b"}, {1, 0, u"c"}, {3, 2, u"d"}};
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(std::tuple(fields[i].row, fields[i].column, fields[i].text), expected[i]) << i;
}

TEST(TabSeparatedTextTest, RefusesTextBeyondTheLimits)
{
    EXPECT_NO_THROW(parseTabSeparatedText(u"a\tb\nc", 1, 1));
    EXPECT_THROW(parseTabSeparatedText(u"a\tb\tc", 1, 1), core::IllegalArgumentException);
    EXPECT_THROW(parseTabSeparatedText(u"a\nb\nc", 1, 1), core::IllegalArgumentException);
    // Empty fields make no cells, so they count against no limit.
    EXPECT_NO_THROW(parseTabSeparatedText(u"a\t\t\t\n\n\n", 1, 1));
}

TEST(TabSeparatedTextTest, QuotesFieldsThatWouldNotReadBackOtherwise)
{
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"plain", u"plain"},
        {u"", u""},
        {u"a\tb", u"\"a\tb\""},
        {u"a\rb", u"\"a\rb\""},
        {u"a\nb", u"\"a\nb\""},
        {u"say \"hi\"", u"\"say \"\"hi\"\"\""},
        {u"\"lead", u"\"\"\"lead\""},
    };
    for (const auto& [field, written] : cases) {
        std::u16string out = u"x\t";
        appendTabSeparatedField(out, field);
        EXPECT_EQ(out, u"x\t" + written) << core::utf16_to_utf8(field);
        std::u16string back;
        readTabSeparatedField(out.c_str() + 2, back);
        EXPECT_EQ(back, field) << core::utf16_to_utf8(field);
    }
}

}  // namespace
}  // namespace tabra
