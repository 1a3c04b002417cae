#include "model/excel/ExcelNumberFormat.h"

#include "model/excel/ExcelBuiltinFormats.h"
#include "model/excel/ExcelFormatCodeParser.h"
#include "model/services/ServiceAccess.h"

namespace tabra::excel {

ExcelNumberFormat translateExcelNumberFormat(RecordDocument& document, std::u16string_view valueText, std::u16string_view code,
                                             std::optional<uint32_t> builtinFormatId, int32_t compatibilityVersion)
{
    const int32_t version = compatibilityVersion == kPlatformCompatibilityVersion ? getCompatibilityVersion() : compatibilityVersion;
    if (code.empty() && builtinFormatId && version >= kBuiltinDateFormatsVersion) {
        const auto& builtins = builtinFormats();
        if (auto found = builtins.find(*builtinFormatId); found != builtins.end()) return {true, found->second, -1};
    }
    ExcelFormatCodeParser parser{std::u16string(valueText), version};
    parser.parse(code);
    const bool number = parser.translateNumberSections(document);
    return {!number, parser.formatString(), parser.colorIndex()};
}

}  // namespace tabra::excel
