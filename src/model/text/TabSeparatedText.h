#pragma once
// Tab-separated text, the clipboard form of cells: fields end at TAB, rows at CR, LF or CR LF,
// and a field that starts with a double quote is quoted. Inside quotes TAB, CR and LF belong to
// the field and two double quotes stand for one; a double quote followed by TAB, CR, LF or the end
// closes the field, and one followed by anything else is dropped and the rest of the field is read
// unquoted. The writer quotes every field that holds TAB, CR, LF or a double quote, so that
// reading what it wrote gives the same fields.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tabra {

// Reads one field of a NUL-ended text from position into out and returns where the next field
// starts: after the TAB that ended the field, or at the CR, LF or NUL that ended it.
const char16_t* readTabSeparatedField(const char16_t* position, std::u16string& out);

// One non-empty field of a tab-separated text at its row and column.
struct TabSeparatedField {
    int32_t row = 0;
    int32_t column = 0;
    std::u16string text;
};

// The non-empty fields of a NUL-ended text in reading order. A text with a row or a column beyond
// maxRow or maxColumn raises core::IllegalArgumentException.
std::vector<TabSeparatedField> parseTabSeparatedText(const char16_t* text, int32_t maxRow, int32_t maxColumn);

// Appends the field to out, quoted when it holds TAB, CR, LF or a double quote.
void appendTabSeparatedField(std::u16string& out, std::u16string_view field);

}  // namespace tabra
