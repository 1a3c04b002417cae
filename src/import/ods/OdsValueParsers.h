#pragma once
// The texts of OpenDocument attributes as values: numbers with exponents, colours, lengths, ISO
// dates and durations, cell addresses and the operands of style-map conditions. Free functions
// that keep no state and never touch the document.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Date.h"
#include "core/Numeric.h"
#include "model/interface/ITabraDocumentTypes.h"

namespace tabra {

// A number text cut at its exponent: the mantissa and the exponent texts, the exponent "0"
// until a text with one is split.
struct NumberPair {
    std::u16string mantissa = u"0";
    std::u16string exponent = u"0";
};

// Cuts the text at its first capital "E"; without one the mantissa is the whole text and the
// exponent stays as it was.
void splitNumberExponent(NumberPair& pair, std::u16string_view text);
// The mantissa times 10 to the exponent (truncated to a whole number); none when either is no
// number or the result is out of the decimal range.
std::optional<core::Numeric> scaleNumericByExponent(const NumberPair& pair);

// "#RRGGBB" (its last six characters) as 0x00BBGGRR; a character that is no hexadecimal digit
// adds 0. None for a text of fewer than seven characters.
std::optional<uint32_t> parseHexColor(std::u16string_view text);

// A length as millimetres: the number before the last two characters in the unit they name
// ("mm", "cm", "in", "pt", "pc", "px", compared with case); -1 for another unit. None for a text
// of fewer than two characters or a number that cannot be read.
std::optional<core::Numeric> parseLength(std::u16string_view text);

// "YYYY-MM-DD[THH:MM:SS[.fff][zone]]": fractions and zones are dropped; fields beyond their
// ranges carry into the next (month 13 is January of the next year). None where the fields give
// no date of years 1 to 9999.
std::optional<core::Date> parseIsoDateTime(std::u16string_view text);
// An ISO duration ("PnYnMnDTnHnMnS", with "-" before "P" for a negative one) as the moment that
// long after (or before) day 0 of serial dates, 1899-12-30 00:00. None where that is no date.
std::optional<core::Date> parseIsoDuration(std::u16string_view text);

// Base-26 value of "A" to "Z" letters (A is 1, AA 27); other characters count 0 and keep their
// place. Saturates at the largest 32-bit value.
uint32_t columnLettersToNumber(std::u16string_view text);
// The cell, column and row counted from 0: "B12" is (1, 11); a text without a digit is (0, 0); a text without letters has column -1.
CellPosition parseA1Cell(std::u16string_view text);
// "Table.B12": the address after the first "."; the whole text without one.
CellPosition parseTableCellAddress(std::u16string_view text);

// Only "0123456789E." and no "E" first or last; the empty text is accepted.
bool isPlainNumberText(std::u16string_view text);
// Begins and ends with a double quotation mark.
bool isQuotedText(std::u16string_view text);

}  // namespace tabra
