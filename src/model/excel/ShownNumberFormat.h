#pragma once
// The Excel number format of a cell that shows a number: inferred from the text the cell shows
// (sign, digit groups, fraction digits, leading zeros, a trailing word), the decimal shift of its
// format string and its red-negatives flag, so that the exported cell holds the number and shows
// it as the document does. The XLS and XLSX writers share it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/excel/ExcelNumberFormat.h"
#include "model/excel/NumberText.h"

namespace tabra {
class CellFormat;
struct ITabraDocument;
}  // namespace tabra

namespace tabra::excel {

// From this compatibility version on only cells that hold a value, or whose alignment suits a
// number, become numbers (always with a trailing word allowed).
inline constexpr int32_t kShownNumberByValueVersion = 80310;
// From this compatibility version on a left-to-right cell aligned away from the right (or the
// centre) stays a text.
inline constexpr int32_t kShownNumberByAlignmentVersion = 80215;

// Whether a cell's text may become a number, and then whether a trailing word is allowed (the
// value); none when the cell stays a text. alignment is the stored horizontal alignment when the
// format has one.
std::optional<bool> shownNumberSuffixRule(int32_t compatibilityVersion, bool rightToLeft, std::optional<uint32_t> alignment,
                                          bool containsValue);

// The code that shows numbers as the text showed this one: "#,##0" or "0", the fraction digits,
// leading zeros of an ungrouped text, one "," per 3 of the shift, the trailing word with each of
// its characters escaped, and with markNegatives a second section ";[Red]-" of the same code.
// Empty when the shift is negative or not a multiple of 3.
std::u16string excelCodeOfNumberText(const NumberText& number, int32_t shift, bool markNegatives);

// The decimal shift (NS) a platform format string sets; 0 when it sets none.
int32_t numberShiftOf(std::u16string_view formatString);
// The locale (L) a platform format string sets, as it is written ("ru_RU"); empty when it sets none.
std::u16string formatLocaleOf(std::u16string_view formatString);

struct ShownNumberFormat {
    std::u16string code;  // empty: the cell is written as its text
    double value = 0;     // the number the text shows, when it shows one
    int32_t shift = 0;    // the format string's decimal shift
    std::u16string locale;  // the format string's locale, empty without one
};

// The number format of a cell of the document with the format and the shown text, under the
// compatibility version (kPlatformCompatibilityVersion: the platform's); the separators are those
// of the calling thread.
ShownNumberFormat shownNumberFormat(ITabraDocument& document, const CellFormat& format, std::u16string_view shownText,
                                    int32_t compatibilityVersion = kPlatformCompatibilityVersion);
// The same with the text's separators given, for a worker thread that reads texts shown in the
// format of the thread it works for.
ShownNumberFormat shownNumberFormat(ITabraDocument& document, const CellFormat& format, std::u16string_view shownText,
                                    const NumberTextSeparators& separators, int32_t compatibilityVersion);

}  // namespace tabra::excel
