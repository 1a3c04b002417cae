/*
 * Checks that isoDateCellText and isoCellDate agree on which cell texts are dates: the first gives
 * the text to show, the second an optional date that is empty for the rest. A table runs both over
 * the same texts, and two single cases then look at the date itself and its timeOnly flag.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Utf.h"
#include "import/xlsx/IsoCellDates.h"

namespace tabra::xlsx {
namespace {

TEST(XlsxIsoCellDates, IsoCellDatesKeepTheirDayAndTime)
{
    // Where isDate is false, the text must come back unchanged. Fractions of a second are dropped
    // and not rounded: 23:59:59.7 shows as 23:59:59, so the day cannot move on.
    const struct {
        std::u16string_view text;
        const char* shown;
        bool isDate;
    } cases[] = {
        {u"2024-03-01", "2024-03-01", true},
        {u"2024-03-01T00:00:00", "2024-03-01", true},
        {u"2024-03-01T12:30:05Z", "2024-03-01 12:30:05", true},
        {u"2024-02-29T23:59:59.7", "2024-02-29 23:59:59", true},
        {u"not a date", "not a date", false},
        {u"2024-13-01", "2024-13-01", false},
        {u"2023-02-29", "2023-02-29", false},
        {u"2024-03-01T25:00:00", "2024-03-01T25:00:00", false},
        {u"0000-01-01", "0000-01-01", false},
        {u"", "", false},
        {u"10:10:10", "10:10:10", true},
        {u"10:61:00", "10:61:00", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::utf16_to_utf8(isoDateCellText(c.text)), c.shown) << core::utf16_to_utf8(c.text);
        EXPECT_EQ(isoCellDate(c.text, core::Date(1900, 1, 1)).has_value(), c.isDate) << core::utf16_to_utf8(c.text);
    }
    const std::optional<IsoCellDate> date = isoCellDate(u"2024-03-01T12:30:05Z", core::Date(1900, 1, 1));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->date, core::Date(2024, 3, 1, 12, 30, 5));
    EXPECT_FALSE(date->timeOnly);
    // A time of day alone lies on the day given.
    const std::optional<IsoCellDate> time = isoCellDate(u"10:10:10.4", core::Date(1904, 1, 1));
    ASSERT_TRUE(time);
    EXPECT_EQ(time->date, core::Date(1904, 1, 1, 10, 10, 10));
    EXPECT_TRUE(time->timeOnly);
}

}  // namespace
}  // namespace tabra::xlsx
