#pragma once
// Dates under the date settings of a value format string: a pattern of the platform's letters
// (kDateFormat) or a local form (kDateLocalFormat).
#include <optional>
#include <string>

#include "FormatSettings.h"
#include "core/Date.h"

namespace core {

// Nothing when the settings say nothing that applies to a date.
std::optional<std::u16string> formatDate(const Date& date, const FormatSettings& settings);

}  // namespace core
