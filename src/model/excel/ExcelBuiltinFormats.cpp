#include "model/excel/ExcelBuiltinFormats.h"

#include "core/FormatTerms.h"
#include "core/Settings.h"

namespace tabra::excel {

const std::map<uint32_t, std::u16string>& builtinFormats()
{
    static const std::map<uint32_t, std::u16string> formats = [] {
        const std::u16string key = std::u16string(core::term_string(core::kDateLocalFormat, core::settings().language())) + u"=";
        return std::map<uint32_t, std::u16string>{
            {14, key + u"D;"}, {15, key + u"DD;"}, {16, key + u"DD;"}, {17, key + u"DD;"}, {22, key + u"DT;"}};
    }();
    return formats;
}

}  // namespace tabra::excel
