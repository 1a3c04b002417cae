#pragma once
// The keys of value format strings (core/ValueFormat.h) as terms, and the letters of their date
// patterns and the names of their local date forms: each is written with core::term_string in the
// language of the process, and read in either language. Keys are upper case.
#include "core/Term.h"

namespace core {

inline constexpr Term kNumDigits{u"ND", u"ЧЦ"};                // all digits of a number
inline constexpr Term kNumFractDigits{u"NFD", u"ЧДЦ"};         // fraction digits
inline constexpr Term kNumGrouping{u"NG", u"ЧГ"};              // group sizes
inline constexpr Term kNumGroupSeparator{u"NGS", u"ЧРГ"};      // group separator
inline constexpr Term kNumDecSeparator{u"NDS", u"ЧРД"};        // decimal separator
inline constexpr Term kNumZero{u"NZ", u"ЧН"};                  // the text of zero
inline constexpr Term kNumLeadingZeroes{u"NLZ", u"ЧВН"};       // leading zeros shown
inline constexpr Term kNumShift{u"NS", u"ЧС"};                 // decimal shift
inline constexpr Term kDateFormat{u"DF", u"ДФ"};               // date pattern
inline constexpr Term kDateLocalFormat{u"DLF", u"ДЛФ"};        // the local date form ("D", "DD", "T", "DT")
inline constexpr Term kLocaleName{u"L", u"Л"};                 // locale name
inline constexpr Term kBoolTrue{u"BT", u"БИ"};                 // the text of true
inline constexpr Term kBoolFalse{u"BF", u"БЛ"};                // the text of false

// The letters of a date pattern (kDateFormat); a pattern takes the letters of its key's language.
inline constexpr Term kDateLetterDay{u"d", u"д"};
inline constexpr Term kDateLetterMonth{u"M", u"М"};
inline constexpr Term kDateLetterYear{u"y", u"г"};
inline constexpr Term kDateLetterHour{u"h", u"ч"};            // on the 12-hour clock beside an AM/PM marker
inline constexpr Term kDateLetterHour24{u"H", u"Ч"};          // always on the 24-hour clock
inline constexpr Term kDateLetterMinute{u"m", u"м"};
inline constexpr Term kDateLetterSecond{u"s", u"с"};
inline constexpr Term kDateLetterQuarter{u"q", u"к"};
inline constexpr Term kDateLetterAmPm{u"t", u"в"};

// The local date forms (kDateLocalFormat).
inline constexpr Term kDateFormShort{u"D", u"Д"};              // the short date
inline constexpr Term kDateFormLong{u"DD", u"ДД"};             // the long date
inline constexpr Term kDateFormTime{u"T", u"В"};               // the time
inline constexpr Term kDateFormDateTime{u"DT", u"ДВ"};         // the short date with the time

}  // namespace core
