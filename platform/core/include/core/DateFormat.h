#pragma once
// The date names of a locale (months, weekdays, quarters, the halves of the day), its own forms
// of dates and times, and dates written by ICU date patterns ("MMM", "LLLL", "EEE", "EEEE").
#include <memory>
#include <string>
#include <string_view>

#include "core/Date.h"

namespace core {

class DateFormat {
public:
    // An ICU locale name ("ru_RU", "de_DE"). An empty name, and a locale ICU has no date names
    // for, take the locale of the process language (processLocaleName).
    explicit DateFormat(std::string_view localeName = {});

    // The locale of the process language (core::settings().language()): "en_US" or "ru_RU".
    static std::string_view processLocaleName();

    // The locale the names come from.
    const std::string& localeName() const { return locale_; }

    enum class Width { Short, Full };
    // month 1-12. A name that stands alone ("март") or one inside a date ("5 марта").
    const std::u16string& monthName(int month, Width width, bool standAlone) const;
    // weekDay 1 Monday ... 7 Sunday.
    const std::u16string& weekdayName(int weekDay, Width width) const;
    // quarter 1-4, the full name ("1st quarter").
    const std::u16string& quarterName(int quarter) const;
    // "AM" or "PM" in the locale's words.
    const std::u16string& dayHalfName(bool afternoon) const;

    enum class Style { None, Short, Medium, Long };
    // The locale's own form of the date, the time or both (at least one style not None).
    std::u16string formatInStyle(const Date& date, Style dateStyle, Style timeStyle) const;
    // The date by an ICU pattern; a pattern ICU refuses gives "".
    std::u16string format(const Date& date, std::u16string_view icuPattern) const;

    struct Names;

private:
    std::string locale_;
    std::shared_ptr<const Names> names_;
};

}  // namespace core
