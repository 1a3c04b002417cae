#pragma once
// The translator of one Excel number-format code for one value: made around the value's text
// (a number as a decimal text with "." and "-", or a cell's text), given the code by parse, then
// asked once for the platform format string of the cell format (translateNumberSections) or for
// the text of a text section (applyColors); ExcelCompiledFormat writes the texts of numbers.
// Colour tags of the section that applies are added to the document's colour pool; colorIndex()
// gives the index of the last one, -1 for none.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Numeric.h"
#include "model/excel/ExcelFormatToken.h"
#include "model/excel/ExcelSerialDate.h"

namespace tabra {

class RecordDocument;

class ExcelFormatCodeParser {
public:
    // From this compatibility version on, locale tags, month-name lengths and separators follow
    // the platform's current formats.
    static constexpr int32_t kLocaleFormsVersion = 80308;

    ExcelFormatCodeParser(std::u16string valueText, int32_t compatibilityVersion);
    ExcelFormatCodeParser(ExcelFormatCodeParser&&) = default;
    ExcelFormatCodeParser& operator=(ExcelFormatCodeParser&&) = default;
    ExcelFormatCodeParser(const ExcelFormatCodeParser&) = delete;
    ExcelFormatCodeParser& operator=(const ExcelFormatCodeParser&) = delete;

    // Tokenizes the whole code. No code is refused: what has no meaning is passed over.
    void parse(std::u16string_view code);

    // Writes formatString(): false when the code is a date or time format (the value becomes a
    // date), true when the value stays a number.
    bool translateNumberSections(RecordDocument& document);
    // With a fourth (text) section, text() becomes that section's text for the cell text and the
    // section's colour tag applies; otherwise nothing changes.
    void applyColors(RecordDocument& document);

    const std::u16string& text() const noexcept { return text_; }
    const std::u16string& formatString() const noexcept { return formatString_; }
    int32_t colorIndex() const noexcept { return colorIndex_; }
    // 0 none, 1 seconds, 2 minutes, 3 hours: the largest time unit of the code.
    uint64_t timeUnitLevel() const noexcept { return timeUnitLevel_; }
    const ExcelFormatTokens& tokens() const noexcept { return tokens_; }

    // The sections of the tokens: runs between ";" characters (a trailing ";" adds none).
    std::vector<ExcelFormatTokens> splitSections() const;
    // The sign of the value text: 0 above zero (and a text that is no number), 1 below, 2 zero.
    int sectionForValue() const;
    // The statistics of the tokens first to last, both included; all zero for an empty range.
    ExcelSectionStats sectionStats(size_t first, size_t last) const;

private:
    void addLiteral(std::u16string_view text);
    // The largest time unit of the code rises to level (1 seconds, 2 minutes, 3 hours).
    void raiseTimeUnit(uint64_t level);
    // Each reads the token at code[i] and returns where the next one starts: quoted or plain text
    // and "AM/PM", a bracketed tag, a run of one date or time letter.
    size_t parseText(std::u16string_view code, size_t i);
    size_t parseBracket(std::u16string_view code, size_t i);
    size_t parseDateRun(std::u16string_view code, size_t i);
    // An "m" run after an hour or second (with no day or year between) means minutes.
    bool followsTimeOfDay() const;
    void applyColorTag(const ExcelFormatToken& token, RecordDocument& document);
    // The section of the sign (first; second or third when there are that many).
    const ExcelFormatTokens* sectionOfSign(const std::vector<ExcelFormatTokens>& sections, int sign) const;
    void translatePlainSection(std::u16string& out, RecordDocument& document);
    void numberSectionToFormatString(std::u16string& out, RecordDocument& document);
    void translateFractionSection(std::u16string& out, RecordDocument& document);
    void translateDateToFormatString(std::u16string& out, RecordDocument& document);
    void writeValueDigits(std::u16string& out) const;

    std::u16string text_;
    ExcelFormatTokens tokens_;
    int32_t compatibilityVersion_;
    int32_t colorIndex_ = -1;
    uint64_t timeUnitLevel_ = 0;
    std::u16string formatString_;
};

namespace excel {

// The statistics of the tokens first to last, both included; all zero for an empty range.
ExcelSectionStats sectionStats(const ExcelFormatTokens& tokens, size_t first, size_t last);
// The index in the document's colour pool of a colour tag ("[Red]"), added to the pool; -1 for
// another token and for a name that is no colour.
int32_t colorTagIndex(RecordDocument& document, const ExcelFormatToken& token);

// A value as a whole part and a fraction.
struct ExcelFraction {
    core::Numeric whole;
    core::Numeric numerator;
    core::Numeric denominator{1};

    double toDouble() const { return whole.toDouble() + numerator.toDouble() / denominator.toDouble(); }
    // The whole part (rounded down) and the exact decimal fraction of the value.
    static ExcelFraction fromNumeric(const core::Numeric& value);
};

// The most denominator digits a fraction section is searched for; wider sections show fractions
// of this width.
inline constexpr int kMaxFractionDenominatorDigits = 5;

// The fraction nearest to the value of f whose denominator has at most maxDigits digits (a tie
// goes to the larger one); a fraction of 1 becomes a whole.
ExcelFraction approximateFraction(const ExcelFraction& f, int maxDigits);
// The decimal text rounded to decimals places and padded with zeros to exactly that many.
void roundToDecimals(std::u16string& text, int decimals);
// Rewrites the decimal text of a non-negative number as its mantissa (one digit before the
// point) and returns the decimal exponent.
int normalizeMantissa(std::u16string& text);

// The K(kNumZero) item: digits - fractionDigits zeros (grouped with the process's group
// separator when grouping), then the decimal separator and fractionDigits zeros, and a percent
// sign when the code shows one.
void zeroMask(std::u16string& out, int digits, int fractionDigits, bool grouping, bool percent = false);
// Per token of a section: whether it is a "," that scales the number down by a thousand, one of a
// run of commas that follows a digit placeholder and is not followed by one ("#,##0,", "0.0,,"),
// before any "E".
std::vector<bool> scalingCommas(const ExcelFormatTokens& section);
// The number of scaling commas of a section: the number shows divided by 1000 to that power.
int thousandsScale(const ExcelFormatTokens& section);
// Whether the Month or Minute token at index of a section is a minute: looking forward and then
// backward from it, an Hour or a Second met before a Day or a Year makes it one.
bool isMinuteToken(const ExcelFormatTokens& section, size_t index);
// The date separator of the process's short date form ("/" when there is none).
char16_t localeDateSeparator();

}  // namespace excel

}  // namespace tabra
