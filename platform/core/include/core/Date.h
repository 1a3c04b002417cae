#pragma once
// A date and time of day without a time zone, from 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999,
// counted in ticks of 1/10,000 second. The default value, 0001-01-01 00:00:00, is the empty date.
//
// Spreadsheet serial numbers count days since 1899-12-30 00:00 with the time of day as the
// fraction: 1.5 is 1899-12-31 12:00, -0.25 is 1899-12-29 18:00 (linear on both sides of day 0).
// Excel's 1900 date system differs before 1900-03-01 because it counts a 29 February 1900 that
// never was: its serial 1 is 1900-01-01 and 61 is 1900-03-01. toExcel1900Serial/fromExcel1900Serial
// convert in that system for importers and exporters; serial 60 (the missing day) reads as
// 1900-02-28, like serial 59.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// A length of time in ticks of 1/10,000 second (one hour is 36,000,000).
class DateSpan {
public:
    constexpr DateSpan() = default;
    constexpr explicit DateSpan(int64_t ticks) : ticks_(ticks) {}
    constexpr int64_t ticks() const { return ticks_; }
    friend constexpr auto operator<=>(const DateSpan&, const DateSpan&) = default;

private:
    int64_t ticks_ = 0;
};

class Date {
public:
    static constexpr int64_t kTicksPerSecond = 10'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr int kMinYear = 1;
    static constexpr int kMaxYear = 9999;

    Date() = default;  // the empty date
    // Fields out of their ranges (month 1-12, the month's days, hour 0-23, minute and second
    // 0-59, millisecond 0-999, year kMinYear-kMaxYear) raise IllegalArgumentException.
    Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);
    // Ticks since the empty date; out of range: IllegalArgumentException.
    static Date fromTicks(int64_t ticks);

    // The local date and time now, to the millisecond, or the fixed date while one is set.
    static Date getCurrentDate();
    // Makes getCurrentDate answer this date (for tests and reproducible output); nullopt restores
    // the clock.
    static void setFixedCurrentDate(std::optional<Date> date);

    int64_t getTicks() const { return ticks_; }
    bool isEmpty() const { return ticks_ == 0; }
    int getYear() const;
    int getMonth() const;     // 1-12
    int getMonthDay() const;  // 1-31
    int getHour() const;
    int getMinute() const;
    int getSecond() const;
    int getMillisecond() const;
    int getWeekDay() const;  // 1 Monday ... 7 Sunday
    int getYearDay() const;  // 1-366

    // Results outside the range raise core::Exception.
    Date addSeconds(int64_t seconds) const;
    friend Date operator+(const Date& date, DateSpan span);
    friend Date operator-(const Date& date, DateSpan span);
    friend DateSpan operator-(const Date& a, const Date& b) { return DateSpan(a.ticks_ - b.ticks_); }

    // Whole days since 1899-12-30 (the day of serial 0), rounded down.
    int64_t getSerialDay() const;
    // Midnight of that day; out of range: IllegalArgumentException.
    static Date fromSerialDay(int64_t day);
    double toSerial() const;
    // Rounded to the nearest tick; NaN, infinities and out of range: IllegalArgumentException.
    static Date fromSerial(double serial);
    // Dates before 1899-12-31 (Excel's serial 0) raise IllegalArgumentException.
    double toExcel1900Serial() const;
    // Negative serials raise IllegalArgumentException.
    static Date fromExcel1900Serial(double serial);

    // "YYYY-MM-DDTHH:MM:SS", followed by ".fff" (or ".ffff" for a tick fraction) when the second
    // has a fraction.
    std::u16string toIsoString() const;
    // Reads "YYYY-MM-DD", optionally followed by "THH:MM:SS" and a fraction of 1 to 4 digits; the
    // whole text must be the date. False (and out the empty date) otherwise.
    static bool parseIso(std::u16string_view text, Date& out) noexcept;
    // parseIso, raising IllegalArgumentException for a text that is not such a date.
    static Date fromIsoString(std::u16string_view text);

    friend auto operator<=>(const Date&, const Date&) = default;

private:
    static Date ofTicks(int64_t ticks);  // ticks known to be in range
    Date moved(int64_t ticks) const;

    int64_t ticks_ = 0;
};

}  // namespace core
