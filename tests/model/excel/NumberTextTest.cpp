// Reading a cell's shown number back into its sign, groups, fraction digits, leading zeros,
// trailing word and value.
#include "model/excel/NumberText.h"

#include <gtest/gtest.h>

#include <string>

#include "core/NumericFormat.h"
#include "core/Utf.h"

namespace tabra::excel {
namespace {

// The decimal separator comes first and the group separator second: with u'.' and u',' the table
// reads 1,234.50 as 1234.5.
const NumberTextSeparators kCommaAndNoBreakSpace{u',', u'\u00A0'};
const NumberTextSeparators kCommaAndSpace{u',', u' '};

struct Case {
    const char16_t* text;
    bool allowSuffix;
    NumberTextSeparators separators;
    bool parses;
    double value = 0;
    bool grouped = false;
    uint32_t fractionDigits = 0;
    // Set for 007 but also for the single zero of 0,50, so it does not by itself mean that the
    // number is padded.
    bool leadingZero = false;
    // Counts leading zeros but not separators: 1 234,5 gives 4 and 007 gives 3.
    uint32_t integerDigits = 0;
    // Starts right after the last digit and keeps its spaces: "12 kg" gives a space and kg, "12kg"
    // just kg.
    const char16_t* suffix = u"";
};

TEST(NumberText, ReadsWhatTheShownTextRevealsOfItsNumber)
{
    // Integer and fraction digits count together: 15 are read, but 12345678901234,56 has 14 + 2 =
    // 16 and is refused. A decimal separator needs digits on both sides, so "5," and ",5" fail,
    // and a group needs three digits, so 1,5 fails where the comma groups. A suffix is one word
    // without digits: "12 m2" and "12 kg x" fail.
    const Case cases[] = {
        {u"1\u00A0234,5", false, kCommaAndNoBreakSpace, true, 1234.5, true, 1, false, 4},
        {u"1\u00A0234,5", false, kCommaAndSpace, true, 1234.5, true, 1, false, 4},
        {u"1 234,5", false, kCommaAndSpace, true, 1234.5, true, 1, false, 4},
        {u"12\u00A0345\u00A0678", false, kCommaAndNoBreakSpace, true, 12345678, true, 0, false, 8},
        // The first group takes 123; then the plain reading 1234 meets a space and a digit.
        {u"1234 567", true, kCommaAndNoBreakSpace, false},
        {u"1\u00A02345", true, kCommaAndNoBreakSpace, false},
        {u"007", false, kCommaAndNoBreakSpace, true, 7, false, 0, true, 3},
        {u"0,50", false, kCommaAndNoBreakSpace, true, 0.5, false, 2, true, 1},
        {u"5,", false, kCommaAndNoBreakSpace, false},
        {u",5", false, kCommaAndNoBreakSpace, false},
        {u"", true, kCommaAndNoBreakSpace, false},
        {u"  ", true, kCommaAndNoBreakSpace, false},
        {u"- 5", false, kCommaAndNoBreakSpace, true, -5, false, 0, false, 1},
        {u"-5,5", false, kCommaAndNoBreakSpace, true, -5.5, false, 1, false, 1},
        {u"+5", true, kCommaAndNoBreakSpace, false},
        {u"  42", false, kCommaAndNoBreakSpace, true, 42, false, 0, false, 2},
        {u"12 kg", false, kCommaAndNoBreakSpace, false},
        {u"12 kg", true, kCommaAndNoBreakSpace, true, 12, false, 0, false, 2, u" kg"},
        {u"12 kg.", true, kCommaAndNoBreakSpace, true, 12, false, 0, false, 2, u" kg."},
        {u"12 \u20BD", true, kCommaAndNoBreakSpace, true, 12, false, 0, false, 2, u" \u20BD"},
        {u"12 \u20BD ", true, kCommaAndNoBreakSpace, false},
        {u"12 m2", true, kCommaAndNoBreakSpace, false},
        {u"12 kg  ", true, kCommaAndNoBreakSpace, true, 12, false, 0, false, 2, u" kg  "},
        {u"12 kg x", true, kCommaAndNoBreakSpace, false},
        {u"12kg", true, kCommaAndNoBreakSpace, true, 12, false, 0, false, 2, u"kg"},
        {u"-7 \u0440\u0443\u0431.", true, kCommaAndNoBreakSpace, true, -7, false, 0, false, 1, u" \u0440\u0443\u0431."},
        {u"123456789012345", false, kCommaAndNoBreakSpace, true, 123456789012345.0, false, 0, false, 15},
        {u"1234567890123456", false, kCommaAndNoBreakSpace, false},
        {u"12345678901234,56", false, kCommaAndNoBreakSpace, false},
        {u"1,234.50", false, NumberTextSeparators{u'.', u','}, true, 1234.5, true, 2, false, 4},
        {u"1,5", false, NumberTextSeparators{u'.', u','}, false},
        {u"1 000", true, NumberTextSeparators{u'.', 0}, false},
    };
    for (const Case& c : cases) {
        const std::string name = core::utf16_to_utf8(c.text);
        const std::optional<NumberText> number = parseNumberText(c.text, c.allowSuffix, c.separators);
        ASSERT_EQ(number.has_value(), c.parses) << name;
        if (!number) continue;
        // The comparison can be exact because the fractions in the table are halves, which a
        // double holds without rounding.
        EXPECT_EQ(number->value, c.value) << name;
        EXPECT_EQ(number->negative, c.value < 0) << name;
        EXPECT_EQ(number->grouped, c.grouped) << name;
        EXPECT_EQ(number->hasFraction, c.fractionDigits > 0) << name;
        EXPECT_EQ(number->fractionDigits, c.fractionDigits) << name;
        EXPECT_EQ(number->leadingZero, c.leadingZero) << name;
        EXPECT_EQ(number->integerDigits, c.integerDigits) << name;
        EXPECT_EQ(core::utf16_to_utf8(number->suffix), core::utf16_to_utf8(c.suffix)) << name;
    }
}

TEST(NumberText, TakesTheSeparatorsOfTheCallingThreadAtEachCall)
{
    // Decimal separator first, then group separator. They belong to the thread, so each switch
    // changes what the next ofCallingThread returns.
    core::Thread::setNumericFormat(core::NumericFormat(u",", u"\u00A0"));
    EXPECT_TRUE(parseNumberText(u"1\u00A0234,5", false, NumberTextSeparators::ofCallingThread()));
    core::Thread::setNumericFormat(core::NumericFormat(u".", u","));
    const std::optional<NumberText> english = parseNumberText(u"1,234.5", false, NumberTextSeparators::ofCallingThread());
    ASSERT_TRUE(english);
    EXPECT_EQ(english->value, 1234.5);
    // The text accepted above now fails: the comma has become the group separator and the no-break
    // space separates nothing.
    EXPECT_FALSE(parseNumberText(u"1\u00A0234,5", false, NumberTextSeparators::ofCallingThread()));
    core::Thread::setNumericFormat(core::NumericFormat(u",", u""));
    // A group of 0 means that there is no group separator; the table's last row refuses "1 000"
    // for that reason.
    EXPECT_EQ(NumberTextSeparators::ofCallingThread().group, 0);
    // Without this the separators would stay set for whatever runs later on this thread.
    core::Thread::resetNumericFormat();
}

}  // namespace
}  // namespace tabra::excel
