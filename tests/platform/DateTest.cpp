/*
 * Checks a date type that counts ticks of 0.1 ms from 0001-01-01 through the end of year 9999. A
 * table of dates computed elsewhere is run through the fields, serial numbers, ISO text and ticks,
 * and each form is also read back into the same date. Further tests cover refused fields,
 * arithmetic at both ends of the range, whole serial days and the Excel 1900 numbering. The last
 * test changes a fixed clock shared by the process and has to release it again.
 */
#include "core/Date.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/Exception.h"
#include "core/Utf.h"

namespace {

using core::Date;
using core::DateSpan;

std::string narrow(std::u16string_view text) { return core::utf16_to_utf8(text); }

// One moment in its different forms. The seven leading fields are the constructor arguments in
// order, and the rest are the results expected from them.
struct DateCase {
    int year, month, day, hour, minute, second, millisecond;
    int weekDay;     // Python's isoweekday()
    int yearDay;     // Python's timetuple().tm_yday
    // Days before 1899-12-30 are negative and the time still counts forward: 18:00 on 29 December
    // is -1 + 0.75 = -0.25.
    double serial;   // Python: (date - datetime(1899, 12, 30)) in days
    const char16_t* iso;
};

// Expected values from Python's datetime module.
const DateCase kDates[] = {
    {1, 1, 1, 0, 0, 0, 0, 1, 1, -693593.0, u"0001-01-01T00:00:00"},
    {1899, 12, 30, 0, 0, 0, 0, 6, 364, 0.0, u"1899-12-30T00:00:00"},
    {1899, 12, 29, 18, 0, 0, 0, 5, 363, -0.25, u"1899-12-29T18:00:00"},
    {1900, 2, 28, 23, 59, 59, 0, 3, 59, 60.99998842592593, u"1900-02-28T23:59:59"},
    {1900, 3, 1, 0, 0, 0, 0, 4, 60, 61.0, u"1900-03-01T00:00:00"},
    {1970, 1, 1, 0, 0, 0, 0, 4, 1, 25569.0, u"1970-01-01T00:00:00"},
    {2000, 2, 29, 12, 30, 15, 250, 2, 60, 36585.52100983796, u"2000-02-29T12:30:15.250"},
    {2024, 3, 5, 9, 5, 7, 0, 2, 65, 45356.37855324074, u"2024-03-05T09:05:07"},
    {2024, 12, 31, 23, 59, 59, 999, 2, 366, 45657.999999988424, u"2024-12-31T23:59:59.999"},
    {9999, 12, 31, 23, 59, 59, 999, 5, 365, 2958465.9999999884, u"9999-12-31T23:59:59.999"},
    {1600, 3, 1, 0, 0, 0, 0, 3, 61, -109511.0, u"1600-03-01T00:00:00"},
    {2023, 1, 1, 0, 0, 0, 0, 7, 1, 44927.0, u"2023-01-01T00:00:00"},
};

TEST(DateTest, FieldsSerialsAndTextMatchPython)
{
    for (const DateCase& c : kDates) {
        const Date date(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        // The ISO text labels each check, so a failure inside the loop tells which row it came
        // from.
        const std::string what = narrow(c.iso);
        EXPECT_EQ(date.getYear(), c.year) << what;
        EXPECT_EQ(date.getMonth(), c.month) << what;
        EXPECT_EQ(date.getMonthDay(), c.day) << what;
        EXPECT_EQ(date.getHour(), c.hour) << what;
        EXPECT_EQ(date.getMinute(), c.minute) << what;
        EXPECT_EQ(date.getSecond(), c.second) << what;
        EXPECT_EQ(date.getMillisecond(), c.millisecond) << what;
        EXPECT_EQ(date.getWeekDay(), c.weekDay) << what;
        EXPECT_EQ(date.getYearDay(), c.yearDay) << what;
        // The comparison is exact, so toSerial has to produce the very double that the table
        // holds, with no tolerance.
        EXPECT_EQ(date.toSerial(), c.serial) << what;
        // The way back works because fromSerial rounds to a tick. Near 2958465 neighbouring
        // doubles lie about 0.00004 s apart, less than the tick of 0.0001 s, so even the last row
        // returns to its own millisecond.
        EXPECT_EQ(Date::fromSerial(c.serial), date) << what;
        EXPECT_EQ(date.toIsoString(), c.iso) << what;
        EXPECT_EQ(Date::fromIsoString(c.iso), date) << what;
        EXPECT_EQ(Date::fromTicks(date.getTicks()), date) << what;
    }
}

TEST(DateTest, EmptyDate)
{
    // Empty is not a separate state: it is tick 0, the same value as midnight on 0001-01-01. A
    // caller therefore can't tell that date from an unset one, while a single millisecond later
    // already counts as set.
    const Date empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty, Date(1, 1, 1));
    EXPECT_EQ(empty.getTicks(), 0);
    EXPECT_EQ(empty.toIsoString(), u"0001-01-01T00:00:00");
    EXPECT_FALSE(Date(1, 1, 1, 0, 0, 0, 1).isEmpty());
}

TEST(DateTest, InvalidFieldsAreRefused)
{
    // Each row breaks one field and names it. The day depends on month and year: 29 February is
    // refused in 2023 and also in 1900, a century year not divisible by 400, while 2000 and 2024
    // accept it below.
    struct Fields {
        int year, month, day, hour, minute, second, millisecond;
        const char16_t* field;
    } cases[] = {
        {2023, 2, 29, 0, 0, 0, 0, u"day"},     {1900, 2, 29, 0, 0, 0, 0, u"day"},    {2024, 4, 31, 0, 0, 0, 0, u"day"},
        {2024, 1, 0, 0, 0, 0, 0, u"day"},      {2024, 13, 1, 0, 0, 0, 0, u"month"},  {2024, 0, 1, 0, 0, 0, 0, u"month"},
        {0, 1, 1, 0, 0, 0, 0, u"year"},        {10000, 1, 1, 0, 0, 0, 0, u"year"},   {2024, 1, 1, 24, 0, 0, 0, u"hour"},
        {2024, 1, 1, -1, 0, 0, 0, u"hour"},    {2024, 1, 1, 0, 60, 0, 0, u"minute"}, {2024, 1, 1, 0, 0, 60, 0, u"second"},
        {2024, 1, 1, 0, 0, 0, 1000, u"millisecond"},
    };
    for (const Fields& f : cases) {
        try {
            // The temporary is built only for its exception. Reaching the next line means that the
            // fields were accepted, which is reported without stopping the other rows.
            Date(f.year, f.month, f.day, f.hour, f.minute, f.second, f.millisecond);
            ADD_FAILURE() << "accepted " << narrow(f.field);
        } catch (const core::IllegalArgumentException& e) {
            EXPECT_EQ(e.argument(), f.field);
        }
    }
    EXPECT_NO_THROW(Date(2024, 2, 29));
    EXPECT_NO_THROW(Date(2000, 2, 29));
    EXPECT_THROW(Date::fromTicks(-1), core::IllegalArgumentException);
    // Ten ticks are one millisecond, so this asks for 10000-01-01T00:00:00, just beyond the range.
    EXPECT_THROW(Date::fromTicks(Date(9999, 12, 31, 23, 59, 59, 999).getTicks() + 10), core::IllegalArgumentException);
}

TEST(DateTest, Arithmetic)
{
    const Date start(2024, 2, 28, 23, 0, 0);
    EXPECT_EQ(start.addSeconds(3600), Date(2024, 2, 29));
    // 28 February is day 59 of the year, so going back 59 days lands on 31 December of the year
    // before, with the hour unchanged.
    EXPECT_EQ(start.addSeconds(-86400 * 59), Date(2023, 12, 31, 23, 0, 0));
    EXPECT_LT(Date(2024, 1, 1), Date(2024, 1, 1, 0, 0, 0, 1));
    EXPECT_GT(Date(2024, 1, 2), Date(2023, 12, 31, 23, 59, 59, 999));

    // A span counts ticks, 10,000 to the second: 3,600 s * 10,000 = 36,000,000 for one hour.
    const DateSpan hour(36'000'000);
    EXPECT_EQ(Date(2024, 3, 5, 9) + hour, Date(2024, 3, 5, 10));
    EXPECT_EQ(Date(2024, 3, 5, 9) - hour, Date(2024, 3, 5, 8));
    EXPECT_EQ(Date(2024, 3, 6) - Date(2024, 3, 5), DateSpan(Date::kTicksPerDay));
    EXPECT_EQ(Date(1899, 12, 30) + DateSpan(45'000'000), Date(1899, 12, 30, 1, 15));  // 4,500 s

    const Date last(9999, 12, 31, 23, 59, 59);
    EXPECT_THROW(last.addSeconds(1), core::Exception);
    EXPECT_THROW(Date().addSeconds(-1), core::Exception);
    // The smallest int64 has no positive counterpart, so subtraction can't simply negate the span
    // and add it. It has to notice the overflow and throw.
    EXPECT_THROW(last - DateSpan(std::numeric_limits<int64_t>::min()), core::Exception);
    // Adding to tick 0 does not overflow an int64, but the result lies far beyond year 9999, so
    // the range check has to catch this one.
    EXPECT_THROW(Date() + DateSpan(std::numeric_limits<int64_t>::max()), core::Exception);
}

TEST(DateTest, SerialDays)
{
    EXPECT_EQ(Date(1899, 12, 30, 23, 59).getSerialDay(), 0);
    // The day is rounded down and not toward zero: noon on 29 December has the serial -0.5 and
    // belongs to day -1. Cutting off the fraction would put it on day 0 together with the 30th.
    EXPECT_EQ(Date(1899, 12, 29, 12).getSerialDay(), -1);
    EXPECT_EQ(Date(2024, 3, 5, 9).getSerialDay(), 45356);
    EXPECT_EQ(Date::fromSerialDay(45356), Date(2024, 3, 5));
    EXPECT_EQ(Date::fromSerialDay(-693593), Date());
    // The limits are one day outside the range at either end: -693593 is 0001-01-01 and 2958465 is
    // 9999-12-31.
    EXPECT_THROW(Date::fromSerialDay(-693594), core::IllegalArgumentException);
    EXPECT_THROW(Date::fromSerialDay(2958466), core::IllegalArgumentException);
    EXPECT_EQ(Date::fromSerial(45356.5), Date(2024, 3, 5, 12));
    // The double lies just under 13/24 of a day. Cutting off the fraction of a tick could give a
    // moment before 13:00.
    EXPECT_EQ(Date::fromSerial(0.5416666666666666), Date(1899, 12, 30, 13));  // rounded to the tick
    // NaN makes ordered comparisons false, so a range test that only asks whether the value is too
    // small or too large would let it through. It must be refused like the numbers out of range.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -693594.0,
                       2958466.0})
        EXPECT_THROW(Date::fromSerial(bad), core::IllegalArgumentException) << bad;
}

TEST(DateTest, Excel1900SystemCountsTheMissingLeapDay)
{
    // Both directions are checked with the same rows. Below 60 these serials are one less than
    // those of toSerial, as 1900-01-01 is 1 here and 2 there; from 61 on the two agree, because
    // the extra day has then been counted.
    struct ExcelCase {
        double serial;
        Date date;
    } cases[] = {
        {0, Date(1899, 12, 31)},   {1, Date(1900, 1, 1)},     {59, Date(1900, 2, 28)},
        {61, Date(1900, 3, 1)},    {45356.5, Date(2024, 3, 5, 12)}, {2958465, Date(9999, 12, 31)},
    };
    for (const ExcelCase& c : cases) {
        EXPECT_EQ(Date::fromExcel1900Serial(c.serial), c.date) << c.serial;
        EXPECT_EQ(c.date.toExcel1900Serial(), c.serial) << c.serial;
    }
    // Serial 60 is 29 February 1900, which never was: it reads as the 28th, like 59.
    EXPECT_EQ(Date::fromExcel1900Serial(60), Date(1900, 2, 28));
    // The time of day is kept when the day is moved back, so 60.5 becomes noon on the 28th. That
    // date is written as 59.5, so serials from 60 up to 61 do not survive a round trip.
    EXPECT_EQ(Date::fromExcel1900Serial(60.5), Date(1900, 2, 28, 12));
    EXPECT_EQ(Date(1900, 2, 28, 12).toExcel1900Serial(), 59.5);
    EXPECT_THROW(Date::fromExcel1900Serial(-0.5), core::IllegalArgumentException);
    EXPECT_THROW(Date::fromExcel1900Serial(std::numeric_limits<double>::quiet_NaN()), core::IllegalArgumentException);
    // The serial 0 stands for 1899-12-31, so an hour before its midnight has no number in this
    // system.
    EXPECT_THROW(Date(1899, 12, 30, 23).toExcel1900Serial(), core::IllegalArgumentException);
}

TEST(DateTest, IsoText)
{
    // The written form can differ from the text read. A missing time becomes midnight, and a
    // fraction gets three digits, or four when it does not fall on a whole millisecond: 7.0123 s
    // is 12 ms and 3 ticks.
    struct IsoCase {
        const char16_t* text;
        Date date;
        const char16_t* written;
    } cases[] = {
        {u"2024-03-05", Date(2024, 3, 5), u"2024-03-05T00:00:00"},
        {u"2024-03-05T09:05:07", Date(2024, 3, 5, 9, 5, 7), u"2024-03-05T09:05:07"},
        {u"2024-03-05T09:05:07.5", Date(2024, 3, 5, 9, 5, 7, 500), u"2024-03-05T09:05:07.500"},
        {u"2024-03-05T09:05:07.012", Date(2024, 3, 5, 9, 5, 7, 12), u"2024-03-05T09:05:07.012"},
        {u"2024-03-05T09:05:07.0123", Date(2024, 3, 5, 9, 5, 7, 12) + DateSpan(3), u"2024-03-05T09:05:07.0123"},
    };
    for (const IsoCase& c : cases) {
        Date date;
        ASSERT_TRUE(Date::parseIso(c.text, date)) << narrow(c.text);
        EXPECT_EQ(date, c.date) << narrow(c.text);
        EXPECT_EQ(date.toIsoString(), c.written) << narrow(c.text);
    }
    // The parser takes one strict layout. Short fields, a sign, a space in place of the T, a zone,
    // a time without seconds, a bare dot and more than four fraction digits are refused, as are
    // well-formed texts that name no real date or hour.
    for (const char16_t* text : {u"", u"2024-3-05", u"24-03-05", u"2024-03-05T", u"2024-03-05 09:05:07", u"2024-02-30",
                                 u"2024-03-05T24:00:00", u"2024-03-05T09:05:07Z", u"2024-03-05T09:05:07.",
                                 u"2024-03-05T09:05:07.12345", u"2024-03-05T09:05", u"0000-01-01", u"+2024-03-05",
                                 u"2024-03-05T09:05:07+03:00"}) {
        // Starting from a real date shows that a failed parse empties the result and does not
        // leave the old value behind.
        Date date = Date(2024, 1, 1);
        EXPECT_FALSE(Date::parseIso(text, date)) << narrow(text);
        EXPECT_TRUE(date.isEmpty()) << narrow(text);
        EXPECT_THROW(Date::fromIsoString(text), core::IllegalArgumentException) << narrow(text);
    }
}

TEST(DateTest, CurrentDateCanBeFixed)
{
    const Date fixed(2024, 3, 5, 9, 5, 7);
    // The fixed date is static state seen by other tests in the process. Passing nullopt returns
    // to the real clock, and the checks after it confirm that the clock is running again.
    Date::setFixedCurrentDate(fixed);
    EXPECT_EQ(Date::getCurrentDate(), fixed);
    Date::setFixedCurrentDate(std::nullopt);
    const Date now = Date::getCurrentDate();
    EXPECT_NE(now, fixed);
    EXPECT_GE(now.getYear(), 2024);
}

}  // namespace
