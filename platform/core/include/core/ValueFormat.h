#pragma once
// The presentation of values under a format string, as cells show their values.
//
// A format string is a list of settings "KEY=value" separated by ";"; a value may be put in single
// or double quotes (to hold ";" or spaces), where the quote doubled stands for itself. Every key
// is read in English and in Russian (core/FormatTerms.h), without regard to case; a later setting
// of a key replaces an earlier one. Unknown keys and malformed settings are passed over, so that
// any format string presents a value. Keys (English / Russian):
//   L    / Л     an ICU locale ("ru_RU"): the separators of numbers and the names in dates
//   ND   / ЧЦ    all digits of a number: without NFD, the integer digits leave the rest of them
//                to the fraction (the integer part is never cut)
//   NFD  / ЧДЦ   fraction digits (rounded, halves away from zero)
//   NDS  / ЧРД   the decimal separator;  NGS / ЧРГ  the group separator
//   NG   / ЧГ    group sizes, "3,0": groups of three; 0 first: no groups
//   NLZ  / ЧВН   (any value) leading zeros: ND - NFD integer digits at least; without NG the
//                digits are not grouped
//   NS   / ЧС    a decimal shift: the number shown times ten to the power of minus the shift; a
//                shift of -2 shows a percentage, followed by "%"
//   NZ   / ЧН    the text of the number 0
//   DF   / ДФ    a date pattern, in the letters of its key's language (English / Russian):
//                  d д     day; dd дд two digits; ddd ддд, dddd дддд the weekday's short and full name
//                  M М     month; MM ММ two digits; MMM МММ, MMMM ММММ the short and full name
//                          (the name as inside a date beside a day number, else as it stands alone)
//                  y г     year in the century; yy гг two digits; yyy ггг, yyyy гггг the full year
//                  h ч     hour, on the 12-hour clock beside the AM/PM marker; hh чч two digits
//                  H Ч     hour on the 24-hour clock; HH ЧЧ two digits
//                  m м     minute; mm мм two digits;  s с  second; ss сс two digits
//                  q к     quarter; qq кк its full name;  t в  the AM/PM marker (in English
//                          also a, as stored patterns have it)
//                text in single quotes is literal ('' a quote); other characters stand as they are
//   DLF  / ДЛФ   a local date form: D / Д the short date, DD / ДД the long date, T / В the time,
//                DT / ДВ the short date with the time; the locale's forms with L, otherwise
//                "2024-03-01", "1 March 2024", "12:30:05", "2024-03-01 12:30:05"
//   BT   / БИ,  BF / БЛ    the texts of true and false
// Names in dates come from L, or from the process language's locale. Without a setting that
// applies, a number is written with all its digits in the calling thread's numeric format (or
// the locale's), and every other value as Value::getString gives it.
#include <string>
#include <string_view>

#include "core/TypedValue.h"
#include "core/Value.h"

namespace core {

std::u16string format(const Value& value, std::u16string_view formatString);
// The value in its domain's own presentation (no format string).
std::u16string format(const TypedValue& value);

}  // namespace core
