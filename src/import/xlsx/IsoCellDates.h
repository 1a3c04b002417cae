#pragma once
// The ISO 8601 dates and times of cells of type "d" ("2024-03-01T12:30:00", "12:30:00").
#include <optional>
#include <string>
#include <string_view>

#include "core/Date.h"

namespace tabra::xlsx {

struct IsoCellDate {
    core::Date date;
    bool timeOnly = false;  // a time of day on timeDay
};

// The date and time of the text, to the whole second ("2024-03-01", "2024-03-01T12:30:05Z"), or
// the time of day on timeDay ("12:30:05"); none when it is no such date or time.
std::optional<IsoCellDate> isoCellDate(std::u16string_view text, const core::Date& timeDay);
// The text as "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS"; the text as written when it is no such date.
std::u16string isoDateCellText(std::u16string_view text);

}  // namespace tabra::xlsx
