#pragma once
// What an ODS cell holds for a document cell: the value type and value that reproduce the text
// the cell shows, with the data style that shows it. A boolean value (or the component's word
// for true or false) is a boolean; a text that reads as a number is a float whose style shows it
// as the text did; a date value whose shown text holds its fields as digits is a date; anything
// else, a text beginning with "=" among them, is a string: these writers write no formulas.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/ods/content/OdsDataStyles.h"
#include "model/excel/NumberText.h"
#include "model/excel/ShownCellBoolean.h"

namespace tabra {
class CellFormat;
class FormatPairView;
struct ITabraDocument;
}  // namespace tabra

namespace core {
class Date;
}

namespace tabra::ods {

struct OdsCellValue {
    enum class Type { String, Float, Boolean, Date };
    Type type = Type::String;
    std::u16string value;           // office:value, office:boolean-value or office:date-value
    OdsDataStyleRequest dataStyle;  // none for a string
};

// Made on the thread that exports, whose number format the shown numbers are read with; then
// asked on any thread.
class OdsCellValues {
public:
    explicit OdsCellValues(ITabraDocument& document);

    // The cell with its format in force and the (non-empty) text it shows.
    OdsCellValue of(const FormatPairView& cell, const CellFormat& format, std::u16string_view text) const;

private:
    std::optional<OdsCellValue> numberOf(const CellFormat& format, std::u16string_view text) const;
    std::optional<OdsCellValue> dateOf(const FormatPairView& cell, std::u16string_view text) const;

    ITabraDocument& document_;
    const excel::ShownCellBoolean booleans_;
    const excel::NumberTextSeparators separators_;
    const int32_t compatibilityVersion_;
};

// The date's fields as the text shows them: each run of digits one field of the date with that
// value (day, month, year, hours, minutes, seconds, each used once), the text between them as
// it is; none when a run matches no field left or the text has no digits.
std::optional<std::vector<DateStylePart>> dateStyleOfText(const core::Date& date, std::u16string_view text);

// The shortest decimal text ("." and "-") that reads back as the value.
std::u16string decimalText(double value);

}  // namespace tabra::ods
