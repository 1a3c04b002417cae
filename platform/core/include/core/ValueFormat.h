#pragma once
// The presentation of values under a format string, as cells show their values.
//
// A format string is a list of settings "KEY=value" separated by ";"; a value may be put in single
// or double quotes (to hold ";" or spaces), where the quote doubled stands for itself. Keys compare
// without regard to case; unknown keys and malformed settings are passed over, so that any format
// string presents a value. Keys:
//   L        an ICU locale ("ru_RU"): the separators of numbers and the names in dates
//   NFD      the number of fraction digits of numbers (rounded, halves away from zero)
//   NDS      the decimal separator; NGS the group separator; NG the group size (0: no groups)
//   NZ       the text of the number 0
//   DF       a date pattern (ICU's: d dd M MM MMM MMMM yy yyyy H HH m mm s ss, 'literal')
//   DLF      a date form of the locale: D the short date, DD the long date, T the time, DT the
//            short date with the time (without L: "2024-03-01", "1 March 2024", "12:30:05",
//            "2024-03-01 12:30:05")
//   BF, BT   the texts of false and true
// Without a setting that applies, a number is written with all its digits in the calling
// thread's numeric format (or the locale's), and every other value as Value::getString gives it.
#include <string>
#include <string_view>

#include "core/TypedValue.h"
#include "core/Value.h"

namespace core {

std::u16string format(const Value& value, std::u16string_view formatString);
// The value in its domain's own presentation (no format string).
std::u16string format(const TypedValue& value);

}  // namespace core
