#pragma once
// PDF dates ("D:YYYYMMDDHHmmSSOHH'mm'").
#include <string_view>

#include "core/Date.h"

namespace tabra::pdf {

// The date in UTC: the stated time less its offset from UTC (+HH'mm' east, -HH'mm' west, Z or
// none for UTC). Fields after the year may be left out (month and day then 1, the time 0). The
// empty date when the text is no date: no "D:" prefix is needed, but four year digits are, and
// every field given must be in its range.
core::Date parseDate(std::string_view text);

}  // namespace tabra::pdf
