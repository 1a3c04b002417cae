#include "core/Date.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <mutex>

#include "core/Exception.h"
#include "core/Utf.h"

namespace core {

namespace {

namespace chr = std::chrono;

constexpr int64_t kTicksPerMillisecond = Date::kTicksPerSecond / 1000;
constexpr int64_t kTicksPerMinute = 60 * Date::kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;

// Days since 1970-01-01 of a valid civil date.
constexpr int64_t unixDay(int year, int month, int day)
{
    const chr::year_month_day date{chr::year(year), chr::month(static_cast<unsigned>(month)),
                                   chr::day(static_cast<unsigned>(day))};
    return chr::sys_days(date).time_since_epoch().count();
}

constexpr int64_t kFirstUnixDay = unixDay(Date::kMinYear, 1, 1);
constexpr int64_t kSerialZeroDay = unixDay(1899, 12, 30) - kFirstUnixDay;  // in days since the empty date
constexpr int64_t kSerialZeroTicks = kSerialZeroDay * Date::kTicksPerDay;
constexpr int64_t kMaxTicks = (unixDay(Date::kMaxYear + 1, 1, 1) - kFirstUnixDay) * Date::kTicksPerDay - 1;
// Excel's 1900 system counts a 29 February 1900 as its serial 60: serials below it lie one above
// the linear serial of their date, serial 0 being 1899-12-31 (linear day 1).
constexpr int64_t kExcelMissingLeapDay = 60;
constexpr int64_t kExcelSerialZeroLinearDay = 1;

chr::year_month_day civil(int64_t ticks)
{
    return chr::year_month_day(chr::sys_days(chr::days(ticks / Date::kTicksPerDay + kFirstUnixDay)));
}

// The name of the first field out of range, or nullptr when all are valid.
const char16_t* invalidField(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    if (year < Date::kMinYear || year > Date::kMaxYear) return u"year";
    if (month < 1 || month > 12) return u"month";
    if (day < 1 || !chr::year_month_day(chr::year(year), chr::month(static_cast<unsigned>(month)),
                                        chr::day(static_cast<unsigned>(day)))
                        .ok())
        return u"day";
    if (hour < 0 || hour > 23) return u"hour";
    if (minute < 0 || minute > 59) return u"minute";
    if (second < 0 || second > 59) return u"second";
    if (millisecond < 0 || millisecond > 999) return u"millisecond";
    return nullptr;
}

int64_t ticksOf(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks)
{
    return (unixDay(year, month, day) - kFirstUnixDay) * Date::kTicksPerDay + hour * kTicksPerHour +
           minute * kTicksPerMinute + second * Date::kTicksPerSecond + fractionTicks;
}

[[noreturn]] void throwOutOfRange()
{
    throw Exception(u"Date out of range: dates lie between 0001-01-01 00:00:00 and 9999-12-31 23:59:59");
}

[[noreturn]] void throwBadArgument(const char16_t* argument, const char16_t* source, std::u16string message)
{
    throw IllegalArgumentException(argument, u"core", source, std::move(message));
}

// Reads exactly count digits at pos.
bool readDigits(std::u16string_view text, size_t& pos, size_t count, int& value)
{
    if (text.size() - pos < count) return false;
    value = 0;
    for (size_t end = pos + count; pos < end; ++pos) {
        if (text[pos] < u'0' || text[pos] > u'9') return false;
        value = value * 10 + (text[pos] - u'0');
    }
    return true;
}

bool readChar(std::u16string_view text, size_t& pos, char16_t c)
{
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

struct FixedClock {
    std::mutex mutex;
    std::optional<Date> date;
};

FixedClock& fixedClock()
{
    static FixedClock clock;
    return clock;
}

}  // namespace

Date::Date(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    if (const char16_t* field = invalidField(year, month, day, hour, minute, second, millisecond)) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", year, month, day, hour, minute, second,
                      millisecond);
        throwBadArgument(field, u"Date", u"invalid date field \"" + std::u16string(field) + u"\" in " +
                                            utf8_to_utf16(buf));
    }
    ticks_ = ticksOf(year, month, day, hour, minute, second, millisecond * kTicksPerMillisecond);
}

Date Date::ofTicks(int64_t ticks)
{
    Date date;
    date.ticks_ = ticks;
    return date;
}

Date Date::fromTicks(int64_t ticks)
{
    if (ticks < 0 || ticks > kMaxTicks) throwBadArgument(u"ticks", u"Date::fromTicks", u"ticks out of the date range");
    return ofTicks(ticks);
}

Date Date::getCurrentDate()
{
    {
        FixedClock& clock = fixedClock();
        std::lock_guard lock(clock.mutex);
        if (clock.date) return *clock.date;
    }
    const auto now = chr::system_clock::now();
    const std::time_t seconds = chr::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = chr::duration_cast<chr::milliseconds>(now.time_since_epoch()).count();
    const int millisecond = static_cast<int>(((sinceEpoch % 1000) + 1000) % 1000);
    // A leap second (tm_sec 60) counts as the last second of its minute.
    return Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                std::min(local.tm_sec, 59), millisecond);
}

void Date::setFixedCurrentDate(std::optional<Date> date)
{
    FixedClock& clock = fixedClock();
    std::lock_guard lock(clock.mutex);
    clock.date = date;
}

int Date::getYear() const { return static_cast<int>(civil(ticks_).year()); }
int Date::getMonth() const { return static_cast<int>(static_cast<unsigned>(civil(ticks_).month())); }
int Date::getMonthDay() const { return static_cast<int>(static_cast<unsigned>(civil(ticks_).day())); }
int Date::getHour() const { return static_cast<int>(ticks_ % kTicksPerDay / kTicksPerHour); }
int Date::getMinute() const { return static_cast<int>(ticks_ % kTicksPerHour / kTicksPerMinute); }
int Date::getSecond() const { return static_cast<int>(ticks_ % kTicksPerMinute / kTicksPerSecond); }
int Date::getMillisecond() const { return static_cast<int>(ticks_ % kTicksPerSecond / kTicksPerMillisecond); }

int Date::getWeekDay() const
{
    return static_cast<int>(chr::weekday(chr::sys_days(chr::days(ticks_ / kTicksPerDay + kFirstUnixDay))).iso_encoding());
}

int Date::getYearDay() const
{
    const int64_t firstOfYear = unixDay(getYear(), 1, 1) - kFirstUnixDay;
    return static_cast<int>(ticks_ / kTicksPerDay - firstOfYear + 1);
}

Date Date::moved(int64_t ticks) const
{
    int64_t result = 0;
    if (__builtin_add_overflow(ticks_, ticks, &result) || result < 0 || result > kMaxTicks) throwOutOfRange();
    return ofTicks(result);
}

Date Date::addSeconds(int64_t seconds) const
{
    int64_t ticks = 0;
    if (__builtin_mul_overflow(seconds, kTicksPerSecond, &ticks)) throwOutOfRange();
    return moved(ticks);
}

Date operator+(const Date& date, DateSpan span) { return date.moved(span.ticks()); }

Date operator-(const Date& date, DateSpan span)
{
    if (span.ticks() == std::numeric_limits<int64_t>::min()) throwOutOfRange();
    return date.moved(-span.ticks());
}

int64_t Date::getSerialDay() const { return ticks_ / kTicksPerDay - kSerialZeroDay; }

Date Date::fromSerialDay(int64_t day)
{
    if (day < -kSerialZeroDay || day > kMaxTicks / kTicksPerDay - kSerialZeroDay)
        throwBadArgument(u"day", u"Date::fromSerialDay", u"serial day out of the date range");
    return ofTicks((day + kSerialZeroDay) * kTicksPerDay);
}

double Date::toSerial() const
{
    return static_cast<double>(ticks_ - kSerialZeroTicks) / static_cast<double>(kTicksPerDay);
}

Date Date::fromSerial(double serial)
{
    const double ticks = serial * static_cast<double>(kTicksPerDay) + static_cast<double>(kSerialZeroTicks);
    if (!std::isfinite(ticks) || ticks < -0.5 || ticks >= static_cast<double>(kMaxTicks) + 0.5)
        throwBadArgument(u"serial", u"Date::fromSerial", u"serial date out of the date range");
    return ofTicks(std::llround(ticks));
}

double Date::toExcel1900Serial() const
{
    int64_t linear = ticks_ - kSerialZeroTicks;
    if (linear < kExcelSerialZeroLinearDay * kTicksPerDay)
        throwBadArgument(u"date", u"Date::toExcel1900Serial", u"Excel's 1900 date system starts at 1899-12-31");
    if (linear < (kExcelMissingLeapDay + 1) * kTicksPerDay) linear -= kTicksPerDay;  // before 1900-03-01
    return static_cast<double>(linear) / static_cast<double>(kTicksPerDay);
}

Date Date::fromExcel1900Serial(double serial)
{
    if (!(serial >= 0))
        throwBadArgument(u"serial", u"Date::fromExcel1900Serial", u"Excel 1900 serial dates cannot be negative");
    // Serial 60 itself, the missing day, is read as the linear 60: 1900-02-28.
    return fromSerial(serial < kExcelMissingLeapDay ? serial + 1 : serial);
}

std::u16string Date::toIsoString() const
{
    const chr::year_month_day date = civil(ticks_);
    char buf[40];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                          static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), getHour(),
                          getMinute(), getSecond());
    const int64_t fraction = ticks_ % kTicksPerSecond;
    if (fraction % kTicksPerMillisecond != 0)
        std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), ".%04d", static_cast<int>(fraction));
    else if (fraction != 0)
        std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), ".%03d",
                      static_cast<int>(fraction / kTicksPerMillisecond));
    return utf8_to_utf16(buf);
}

bool Date::parseIso(std::u16string_view text, Date& out) noexcept
{
    out = Date();
    size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (!readDigits(text, pos, 4, year) || !readChar(text, pos, u'-') || !readDigits(text, pos, 2, month) ||
        !readChar(text, pos, u'-') || !readDigits(text, pos, 2, day))
        return false;
    if (readChar(text, pos, u'T')) {
        if (!readDigits(text, pos, 2, hour) || !readChar(text, pos, u':') || !readDigits(text, pos, 2, minute) ||
            !readChar(text, pos, u':') || !readDigits(text, pos, 2, second))
            return false;
        if (readChar(text, pos, u'.')) {
            int64_t scale = kTicksPerSecond;
            const size_t start = pos;
            for (; pos < text.size() && pos - start < 4 && text[pos] >= u'0' && text[pos] <= u'9'; ++pos) {
                scale /= 10;
                fraction += (text[pos] - u'0') * scale;
            }
            if (pos == start) return false;
        }
    }
    if (pos != text.size() || invalidField(year, month, day, hour, minute, second, 0)) return false;
    out = ofTicks(ticksOf(year, month, day, hour, minute, second, fraction));
    return true;
}

Date Date::fromIsoString(std::u16string_view text)
{
    Date date;
    if (!parseIso(text, date))
        throwBadArgument(u"text", u"Date::fromIsoString",
                         u"not a date of the form YYYY-MM-DDTHH:MM:SS: \"" +
                             std::u16string(text.substr(0, 64)) + u"\"");
    return date;
}

}  // namespace core
