#pragma once
// The display text of a number cell at import, by its Excel number format. Until the document
// translates Excel format codes, numbers show in the General form (the shortest text that reads
// back as the same number) and date and time formats in ISO form.
#include <optional>
#include <string>
#include <string_view>

namespace tabra::xlsx {

// Whether the code formats dates or times (a d, m, y, h or s outside quotes, brackets of
// colours and conditions, and escapes; "[h]" and the like count as times).
bool isDateTimeFormat(std::u16string_view code);
// Whether the code shows elapsed time ("[h]:mm:ss"): the number is then shown as hours, minutes
// and seconds ("36:00:00" for 1.5).
bool isElapsedTimeFormat(std::u16string_view code);
// The serial day number of a date in the workbook's date system as "YYYY-MM-DD", "HH:MM:SS" (for
// a time of day below 1 in a time-only format) or "YYYY-MM-DD HH:MM:SS"; none outside years 1
// to 9999.
std::optional<std::u16string> serialDateText(double serial, bool date1904, bool timeOnly);
// The shortest decimal text that reads back as the number: plain digits from 1e-9 to below 1e15
// ("42", "0.1", "4000000"), the exponent form beyond ("1e+300").
std::u16string generalNumberText(double value);
// The ISO date and time of a cell of type "d" ("2024-03-01T12:30:00"), as "YYYY-MM-DD" or
// "YYYY-MM-DD HH:MM:SS"; the text as written when it is not such a date.
std::u16string isoDateCellText(std::u16string_view text);
// The display text of a number with its format code (see above).
std::u16string numberDisplayText(double value, std::u16string_view code, bool date1904);

}  // namespace tabra::xlsx
