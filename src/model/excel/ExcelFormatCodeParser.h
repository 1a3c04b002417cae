#pragma once
// The translator of one Excel number-format code for one value: made around the value's text
// (a number as a decimal text with "." and "-", or a cell's text), given the code by parse, then
// asked once for the platform format string of the cell format (translateNumberSections) or for
// the text of a text section (applyColors). Colour tags of the section that applies are added to
// the document's colour pool; colorIndex() gives the index of the last one, -1 for none.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/excel/ExcelFormatToken.h"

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

// The K(kNumZero) item: digits - fractionDigits zeros (grouped with the process's group
// separator when grouping), then the decimal separator and fractionDigits zeros.
void zeroMask(std::u16string& out, int digits, int fractionDigits, bool grouping);
// Whether the Month or Minute token at index of a section is a minute: looking forward and then
// backward from it, an Hour or a Second met before a Day or a Year makes it one.
bool isMinuteToken(const ExcelFormatTokens& section, size_t index);
// The date separator of the process's short date form ("/" when there is none).
char16_t localeDateSeparator();

}  // namespace excel

}  // namespace tabra
