#pragma once
// How numbers are written for people: the decimal separator, the group separator and the group
// size. Each thread has a current format (core::Thread::getNumericFormat); a thread that never set
// one uses the process default, which starts as the en-US one ("." and "," in groups of 3).
#include <string>
#include <string_view>

#include "core/Numeric.h"

namespace core {

class NumericFormat {
public:
    // Digit counts beyond this in format() are refused.
    static constexpr int kMaxFormatDigits = 2100;
    // Group sizes above this are refused.
    static constexpr int kMaxGroupingSize = 9;

    NumericFormat();  // "." and "," in groups of 3
    // An empty group separator or a group size of 0 turns grouping off. The decimal separator
    // must be non-empty, hold no digit and differ from the group separator; otherwise
    // IllegalArgumentException.
    NumericFormat(std::u16string decimalSeparator, std::u16string groupingSeparator, int groupingSize = 3);

    // The separators of an ICU locale ("ru_RU", "de_DE", ...). An unknown locale gets ICU's
    // fallback (the root locale: "." and ",").
    static NumericFormat fromLocale(const char* icuLocale);

    const std::u16string& getDecimalSeparator() const { return decimalSeparator_; }
    const std::u16string& getGroupingSeparator() const { return groupingSeparator_; }
    int getGroupingSize() const { return groupingSize_; }

    // The number rounded to maxFrac fraction digits (halves away from zero), with at least minFrac
    // of them and at least minInt integer digits (zero-padded), grouped. maxInt > 0 keeps only the
    // maxInt lowest integer digits (as ICU's DecimalFormat does); 0 or less means no limit. An integer
    // part of 0 is written only when minInt > 0 or nothing else would be written (0.5 with minInt 0
    // gives ".5"). The point is written only before fraction digits. The sign is that of the
    // value, so -0.004 with no fraction digits gives "-0". maxFrac below minFrac counts as minFrac,
    // minInt above a limiting maxInt as maxInt; negative counts are 0. Counts above
    // kMaxFormatDigits raise IllegalArgumentException.
    std::u16string format(const Numeric& number, int minInt, int maxInt, int minFrac, int maxFrac) const;

    // Reads a number written in this format: an optional sign, integer digits in groups separated
    // by the group separator or a space (U+0020, U+00A0, U+202F), an optional decimal separator and
    // fraction digits. No exponent, no leading or trailing spaces. False when the text is not such
    // a number (out is then 0).
    bool parse(std::u16string_view text, Numeric& out) const;

    friend bool operator==(const NumericFormat&, const NumericFormat&) = default;

    // The process default, used by threads that set no format of their own.
    static NumericFormat getProcessDefault();
    static void setProcessDefault(const NumericFormat& format);

private:
    std::u16string decimalSeparator_;
    std::u16string groupingSeparator_;
    int groupingSize_;
};

// The calling thread's settings.
namespace Thread {
// The thread's own format when it set one, else the process default. The reference stays valid
// for the thread's life; what it shows may change when the thread's format or the default does.
const NumericFormat& getNumericFormat();
void setNumericFormat(const NumericFormat& format);
// Back to following the process default.
void resetNumericFormat();
}  // namespace Thread

}  // namespace core
