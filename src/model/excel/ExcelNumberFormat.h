#pragma once
// What an importer makes of a number cell's Excel number format: whether the value becomes a
// date, the platform format string of the cell format and the colour of the code's colour tag.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/excel/ExcelSerialDate.h"

namespace tabra {

class RecordDocument;

namespace excel {

struct ExcelNumberFormat {
    bool isDate = false;        // the value becomes a date (serialToDate) shown by formatString
    std::u16string formatString;
    int32_t colorIndex = -1;    // index in the document's colour pool of the text colour, -1 for none
};

// Stands for the platform's compatibility version.
inline constexpr int32_t kPlatformCompatibilityVersion = -1;

// The format of a number cell whose value has the decimal text valueText ("." and "-") under the
// code. A cell whose format is given by builtinFormatId alone (an empty code) takes the built-in
// date format of that id when there is one (from kBuiltinDateFormatsVersion on). Colour tags are
// added to the document's colour pool.
ExcelNumberFormat translateExcelNumberFormat(RecordDocument& document, std::u16string_view valueText, std::u16string_view code,
                                             std::optional<uint32_t> builtinFormatId = std::nullopt,
                                             int32_t compatibilityVersion = kPlatformCompatibilityVersion);

// The text a cell shows and the colour of the colour tag of the section that gave it.
struct ExcelShownText {
    std::u16string text;
    int32_t colorIndex = -1;
};

// The text that a number cell with the decimal value text shows under the code (dates of the
// workbook's date system); a value text that is no number is shown as it stands.
ExcelShownText excelShownText(RecordDocument& document, std::u16string_view valueText, std::u16string_view code,
                              ExcelDateSystem dateSystem = ExcelDateSystem::Since1900,
                              int32_t compatibilityVersion = kPlatformCompatibilityVersion);
// The text and colour of a text cell (or a boolean's TRUE or FALSE text) under the code's fourth
// section; without one the text stays and there is no colour.
ExcelShownText excelTextSection(RecordDocument& document, std::u16string_view cellText, std::u16string_view code);

}  // namespace excel
}  // namespace tabra
