#include "model/excel/ExcelBuiltinFormats.h"

#include "core/FormatTerms.h"
#include "core/Settings.h"

namespace tabra::excel {

namespace {

constexpr uint32_t kShortDate = 14;
constexpr uint32_t kShortDateTime = 22;

}  // namespace

const std::map<uint32_t, std::u16string>& builtinFormats()
{
    static const std::map<uint32_t, std::u16string> formats = [] {
        const std::u16string key = std::u16string(core::term_string(core::kDateLocalFormat, core::settings().language())) + u"=";
        return std::map<uint32_t, std::u16string>{{kShortDate, key + u"D;"}, {kShortDateTime, key + u"DT;"}};
    }();
    return formats;
}

std::u16string_view localDateCode(uint32_t id)
{
    // The Russian points are literals: the decimal separator would stand for a code's own ".".
    const bool russian = core::settings().language() == core::kLanguageRussian;
    if (id == kShortDate) return russian ? u"dd\\.mm\\.yyyy" : u"m/d/yyyy";
    if (id == kShortDateTime) return russian ? u"dd\\.mm\\.yyyy h:mm" : u"m/d/yyyy h:mm";
    return {};
}

}  // namespace tabra::excel
