#pragma once
// What an importer makes of a number cell's Excel number format: whether the value becomes a
// date, the platform format string of the cell format and the colour of the code's colour tag.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace excel
}  // namespace tabra
