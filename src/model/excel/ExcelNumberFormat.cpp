/*
 * Hands a cell's text and format code to ExcelFormatCodeParser for a format string or a text
 * section, and to ExcelCompiledFormat for a number's shown text. A parser serves one call and is
 * used in order: parse the code, translate or apply colours, then read the results.
 */
#include "model/excel/ExcelNumberFormat.h"

#include "model/excel/ExcelBuiltinFormats.h"
#include "model/excel/ExcelCompiledFormat.h"
#include "model/excel/ExcelFormatCodeParser.h"
#include "model/services/ServiceAccess.h"

namespace tabra::excel {

namespace {

int32_t resolvedVersion(int32_t compatibilityVersion)
{
    return compatibilityVersion == kPlatformCompatibilityVersion ? getCompatibilityVersion() : compatibilityVersion;
}

}  // namespace

ExcelNumberFormat translateExcelNumberFormat(RecordDocument& document, std::u16string_view valueText, std::u16string_view code,
                                             std::optional<uint32_t> builtinFormatId, int32_t compatibilityVersion)
{
    const int32_t version = resolvedVersion(compatibilityVersion);
    // The id counts only when the code is empty; an id without a built-in date format goes on to
    // the parser with that empty code.
    if (code.empty() && builtinFormatId && version >= kBuiltinDateFormatsVersion) {
        const auto& builtins = builtinFormats();
        if (auto found = builtins.find(*builtinFormatId); found != builtins.end()) return {true, found->second, -1};
    }
    ExcelFormatCodeParser parser{std::u16string(valueText), version};
    parser.parse(code);
    // Has to run before the results are read; false means the value is a date.
    const bool number = parser.translateNumberSections(document);
    return {!number, parser.formatString(), parser.colorIndex()};
}

ExcelShownText excelShownText(RecordDocument& document, std::u16string_view valueText, std::u16string_view code,
                              ExcelDateSystem dateSystem, int32_t compatibilityVersion)
{
    core::Numeric value;
    if (!core::Numeric::parse(valueText, value)) return {std::u16string(valueText), -1};
    const ExcelCompiledFormat format(code, resolvedVersion(compatibilityVersion));
    // A code without sections leaves the value text as written, so "1.50" keeps its final zero.
    if (!format.hasSections()) return {std::u16string(valueText), -1};
    return format.shownText(document, value, dateSystem);
}

ExcelShownText excelTextSection(RecordDocument& document, std::u16string_view cellText, std::u16string_view code)
{
    ExcelFormatCodeParser parser{std::u16string(cellText), getCompatibilityVersion()};
    parser.parse(code);
    parser.applyColors(document);
    return {parser.text(), parser.colorIndex()};
}

}  // namespace tabra::excel
