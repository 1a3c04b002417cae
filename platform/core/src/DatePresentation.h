#pragma once
// Dates under the date settings of a value format string: a pattern of the platform's letters
// (kDateFormat) or a local form (kDateLocalFormat).
#include <optional>
#include <string>
#include <string_view>

#include "FormatSettings.h"
#include "core/Date.h"
#include "core/DateFormat.h"

namespace core {

// Nothing when the settings say nothing that applies to a date.
std::optional<std::u16string> formatDate(const Date& date, const FormatSettings& settings);

// The date by a pattern of the letters of the language (core/FormatTerms.h), with the names of
// the locale.
std::u16string formatDatePattern(const Date& date, std::u16string_view pattern, int language, const DateFormat& names);

}  // namespace core
