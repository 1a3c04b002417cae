#pragma once
// Reading the text a cell shows for a number ("1 234,50", "007", "-5,5", "12 kg") back into what
// it reveals: sign, digit groups, fraction digits, leading zeros, a trailing word and the value.
// The spreadsheet writers build from it a number format that shows the value as the text does.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabra::excel {

// The separators a shown number was written with.
struct NumberTextSeparators {
    char16_t decimal = u',';
    // 0: the text has no digit groups. A space (U+0020) also accepts a no-break space.
    char16_t group = u'\u00A0';

    // The calling thread's number format, read at each call so that every export follows the
    // format of the thread that runs it; a separator longer than one unit counts by its first.
    static NumberTextSeparators ofCallingThread();
};

struct NumberText {
    bool negative = false;
    bool leadingZero = false;  // the integer part starts with "0"
    bool grouped = false;      // digit groups were met
    bool hasFraction = false;  // a decimal separator and fraction digits were met
    uint32_t integerDigits = 0;
    uint32_t fractionDigits = 0;
    double value = 0;
    // The whole rest of the text after the number, spaces included; empty when there is none.
    std::u16string suffix;
};

// The number the whole text shows: spaces, an optional "-" (and spaces), the integer part, plainly
// or in groups of three after the first one to three digits, and an optional fraction; with
// allowSuffix a trailing word may follow (one word, not starting with a digit, of one character or
// with a second that is neither a digit nor a space, with spaces around it). None for any other
// text, for 16 or more digits, and for digits that a double does not reproduce.
std::optional<NumberText> parseNumberText(std::u16string_view text, bool allowSuffix, const NumberTextSeparators& separators);

}  // namespace tabra::excel
