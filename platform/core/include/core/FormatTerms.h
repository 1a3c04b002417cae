#pragma once
// The keys of value format strings (core/ValueFormat.h) as terms: a key is written with
// core::term_string in the language of the process.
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

}  // namespace core
