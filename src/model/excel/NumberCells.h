#pragma once
// What a number cell becomes under its Excel number format: the text it shows (the Text reading
// mode) or its typed value with the document format string that shows it (the Value mode).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <memory>

#include "core/Numeric.h"
#include "core/TypedValue.h"
#include "model/excel/ExcelCompiledFormat.h"
#include "model/excel/ExcelSerialDate.h"
#include "model/excel/WorkbookColors.h"

#include "model/format/CellFormat.h"

namespace tabra {
class IDocumentText;
class ITabraDocument;
class RecordDocument;
class ContentRecord;
}

namespace tabra::excel {

// The cell's number format: its id and its code (the styles part's own or the built-in one), and
// what the cells of a style share of it, made once by numberFormatOfCell.
struct NumberFormatOfCell {
    uint32_t id = 0;
    std::u16string code;
    std::shared_ptr<const ExcelCompiledFormat> compiled;
    const std::u16string* builtinDate = nullptr;  // the document format string of a built-in date format that applies
    bool textSection = false;                      // the code has a fourth section, for texts
};

NumberFormatOfCell numberFormatOfCell(uint32_t id, std::u16string code);

struct ShownNumber {
    std::u16string text;
    int32_t colorIndex = kNoColor;  // of the code's colour tag
};

struct TypedNumber {
    core::TypedValue value;        // a Number, or a Date under a date or time format
    std::u16string formatString;   // empty: the document's own form
    int32_t colorIndex = kNoColor;
};

// The text of the number under the format, dates counted in the workbook's date system. The
// format's colour tags go to the document's colour pool; document may be null for a format
// without them, and the text is then made without touching anything shared.
ShownNumber shownNumber(RecordDocument* document, const core::Numeric& value, const NumberFormatOfCell& format,
                        ExcelDateSystem dateSystem);
// The typed value of the number under the format; a serial past the dates a Date holds stays a
// Number.
TypedNumber typedNumber(RecordDocument& document, const core::Numeric& value, const NumberFormatOfCell& format,
                        ExcelDateSystem dateSystem);
// The document format string of a date or time format, with the colour of its colour tag; none
// for a number format.
std::optional<std::pair<std::u16string, int32_t>> dateFormatString(RecordDocument& document, const NumberFormatOfCell& format);
// The typed value of a date cell (type "d") under the format: a Date shown by the format when it
// is a date or time format, else in the document's date and time form (its time form for a time
// of day alone).
TypedNumber typedDate(RecordDocument& document, const core::Date& date, bool timeOnly, const NumberFormatOfCell& format);
// The colour that the format's text section gives a text cell.
int32_t textSectionColor(RecordDocument& document, std::u16string_view text, const NumberFormatOfCell& format);
// The cell's format with the value's type, its document format string (through texts, when
// given) and its colour.
CellFormat typedNumberFormat(ITabraDocument& document, IDocumentText* texts, const TypedNumber& typed, CellFormat format);
// Puts the value into the document's cell under that format (formatIndex: its pool index) and has
// the cell show its text; the cell's record.
ContentRecord& writeTypedValue(ITabraDocument& document, int32_t row, int32_t column, const core::TypedValue& value,
                               const CellFormat& format, int32_t formatIndex);
// Puts the typed value into the document's cell under the cell's format, which gains the value's
// type, its document format string (through texts, when given) and its colour, and has the cell
// show its text.
void writeTypedNumber(ITabraDocument& document, IDocumentText* texts, int32_t row, int32_t column, const TypedNumber& typed,
                      CellFormat format);

}  // namespace tabra::excel
