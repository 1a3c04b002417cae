/*
 * Checks the plain display of numbers, where the format code only decides whether a value is a
 * date, a time or a number, and the result has one fixed form for each. The code "d/m/yy h:mm"
 * therefore still gives 2024-01-01 12:00:00 for 45292.5.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Utf.h"
#include "import/xlsx/NumberDisplay.h"

namespace tabra::xlsx {
namespace {

TEST(XlsxNumberDisplay, NumbersShowInGeneralFormAndDatesAndTimesInIsoForm)
{
    // Letters in colour tags, quoted text or after a backslash must not make a code a date format,
    // as in [Red], "days" and \d. Values outside the range of dates, -1 and 4e6, show as numbers
    // even under a date code.
    const struct {
        double value;
        std::u16string_view code;
        bool date1904;
        const char* text;
    } cases[] = {
        {42, u"General", false, "42"},          {0.1, u"0.00", false, "0.1"},           {-7.25, u"#,##0.00", false, "-7.25"},
        {1e300, u"General", false, "1e+300"},   {0, u"0%", false, "0"},
        {45292, u"yyyy-mm-dd", false, "2024-01-01"}, {45292.5, u"d/m/yy h:mm", false, "2024-01-01 12:00:00"},
        {0.75, u"h:mm", false, "18:00:00"},     {1.5, u"[h]:mm:ss", false, "36:00:00"}, {0.5, u"[mm]:ss", false, "12:00:00"},
        {5, u"[Red]0.00", false, "5"},          {5, u"[Magenta]0", false, "5"},         {5, u"\"days\" 0", false, "5"},
        {5, u"0\\d", false, "5"},               {61, u"dd.mm.yyyy", false, "1900-03-01"}, {0, u"yyyy-mm-dd", true, "1904-01-01"},
        {-1, u"yyyy-mm-dd", false, "-1"},       {4e6, u"yyyy-mm-dd", false, "4000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::utf16_to_utf8(numberDisplayText(c.value, c.code, c.date1904)), c.text)
            << c.value << " " << core::utf16_to_utf8(c.code);
}

TEST(XlsxNumberDisplay, IsoCellDatesKeepTheirDayAndTime)
{
    const struct {
        std::u16string_view text;
        const char* shown;
    } cases[] = {
        {u"2024-03-01", "2024-03-01"}, {u"2024-03-01T00:00:00", "2024-03-01"}, {u"2024-03-01T12:30:05Z", "2024-03-01 12:30:05"},
        {u"not a date", "not a date"}, {u"2024-13-01", "2024-13-01"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::utf16_to_utf8(isoDateCellText(c.text)), c.shown);
}

}  // namespace
}  // namespace tabra::xlsx
