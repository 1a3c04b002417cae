#pragma once
// The tokens of an Excel number-format code ("#,##0.00;[Red]-0", "dd.mm.yyyy hh:mm") and the
// statistics of a run of them.
#include <cstdint>
#include <string>
#include <vector>

namespace tabra {

enum class ExcelFormatTokenKind : int32_t {
    Character = 0,  // one special character: "#", "0", "?", "E", "+", "-", "/", "*", "(", ")", ",", ".", ";", "%", "@", "]"
    Color = 1,      // a bracket holding a colour name, or an empty bracket
    Literal = 2,    // quoted text, a run of other characters, an escaped character, the space of "_"
    Day = 3,
    Month = 4,
    Year = 5,
    Hour = 6,
    Minute = 7,
    Second = 8,
    AmPm = 9,
    General = 10,   // a code that is "General" as a whole
    LocaleTag = 11, // a bracket that begins with "$"; its currency text ("[$€-407]") follows as a Literal
};

struct ExcelFormatToken {
    ExcelFormatTokenKind kind = ExcelFormatTokenKind::Character;
    char16_t character = 0;  // the character of a Character token; the locale identifier of a LocaleTag
    std::u16string text;     // colour name, literal text, or the run of date and time letters
    bool elapsed = false;    // an hour, minute or second in brackets ("[h]", "[mm]")

    bool isCharacter(char16_t c) const noexcept { return kind == ExcelFormatTokenKind::Character && character == c; }
    bool isDigitPlaceholder() const noexcept { return isCharacter(u'#') || isCharacter(u'0') || isCharacter(u'?'); }
    // Day, Month, Year, Hour, Minute, Second or AmPm.
    bool isDateOrTime() const noexcept
    {
        return kind >= ExcelFormatTokenKind::Day && kind <= ExcelFormatTokenKind::AmPm;
    }
    friend bool operator==(const ExcelFormatToken&, const ExcelFormatToken&) = default;
};

using ExcelFormatTokens = std::vector<ExcelFormatToken>;

// The statistics of a range of tokens.
struct ExcelSectionStats {
    uint32_t digitCount = 0;    // "#", "0", "?"
    uint32_t literalCount = 0;
    uint32_t colorCount = 0;
    bool grouping = false;      // a "," between two digit placeholders, not at either end of the range
    bool percent = false;
    bool exponent = false;
    bool text = false;          // "@"
};

}  // namespace tabra
