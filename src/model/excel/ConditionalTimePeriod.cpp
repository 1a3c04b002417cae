/*
 * Reduces two dates to differences in running day, week and month numbers and tests one of them
 * against the named period.
 */
#include "model/excel/ConditionalTimePeriod.h"

#include "core/Exception.h"

namespace tabra::excel {

namespace {

// The remainder makes a weekday number of 7 count as 0, so such a day begins its own week.
int64_t weekStart(const core::Date& date) { return date.getSerialDay() - date.getWeekDay() % 7; }  // the Sunday before
// December 2023 gives 24287 and January 2024 gives 24288, so the two are one apart.
int64_t monthNumber(const core::Date& date) { return int64_t{date.getYear()} * 12 + date.getMonth() - 1; }

}  // namespace

bool matchTimePeriod(std::u16string_view period, const core::Numeric& serial, const core::Date& now, ExcelDateSystem system)
{
    if (serial.sign() < 0) return false;
    core::Date date;
    try {
        date = serialToDate(serial.toString(), system);
    } catch (const core::Exception&) {
        return false;
    }
    const int64_t days = date.getSerialDay() - now.getSerialDay();
    // Both week starts fall on the same weekday, so the division is exact for negative differences
    // too.
    const int64_t weeks = (weekStart(date) - weekStart(now)) / 7;
    const int64_t months = monthNumber(date) - monthNumber(now);
    if (period == u"today") return days == 0;
    if (period == u"tomorrow") return days == 1;
    if (period == u"yesterday") return days == -1;
    if (period == u"last7Days") return days <= 0 && days > -7;
    if (period == u"lastWeek") return weeks == -1;
    if (period == u"thisWeek") return weeks == 0;
    if (period == u"nextWeek") return weeks == 1;
    if (period == u"lastMonth") return months == -1;
    if (period == u"thisMonth") return months == 0;
    if (period == u"nextMonth") return months == 1;
    return false;
}

}  // namespace tabra::excel
