/*
 * Reads a date from left to right with one shared position, which digits moves past each field it
 * accepts. The first missing field ends the date part, and an offset is looked for right there.
 */
#include "pdfread/PDFDate.h"

#include "core/Exception.h"

namespace tabra::pdf {

namespace {

// The next count digits as a number; false when they are not all there.
bool digits(std::string_view text, size_t& at, size_t count, int& out)
{
    if (at + count > text.size())
        return false;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    // Moved on success only: in "2024031" the month is 03, the lone "1" is no day, and the day
    // stays 1.
    at += count;
    out = value;
    return true;
}

}  // namespace

core::Date parseDate(std::string_view text)
{
    if (text.substr(0, 2) == "D:")
        text.remove_prefix(2);
    size_t at = 0;
    int year = 0;
    if (!digits(text, at, 4, year))
        return {};
    int fields[5] = {1, 1, 0, 0, 0};  // month, day, hour, minute, second
    for (int& field : fields) {
        if (!digits(text, at, 2, field))
            break;
    }
    int64_t offsetMinutes = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at] == '+' ? 1 : -1;
        ++at;
        int hours = 0;
        int minutes = 0;
        if (digits(text, at, 2, hours)) {
            if (at < text.size() && text[at] == '\'')
                ++at;
            digits(text, at, 2, minutes);
        }
        if (hours > 23 || minutes > 59)
            return {};
        offsetMinutes = sign * (int64_t{hours} * 60 + minutes);
    }
    try {
        const core::Date local(year, fields[0], fields[1], fields[2], fields[3], fields[4]);
        // 12:00 with +01'30' has an offset of 90 minutes and gives 10:30 UTC; a result at or below
        // tick 0 becomes the empty date.
        const int64_t ticks = local.getTicks() - offsetMinutes * 60 * core::Date::kTicksPerSecond;
        return ticks > 0 ? core::Date::fromTicks(ticks) : core::Date();
    } catch (const core::Exception&) {
        return {};
    }
}

}  // namespace tabra::pdf
