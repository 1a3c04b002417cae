/*
 * Translates between built-in number format ids and their codes. The fixed table serves both
 * directions, while the short date (14) and the short date with time (22) also have forms that
 * depend on the language in the settings.
 */
#include "model/excel/ExcelBuiltinFormats.h"

#include "core/FormatTerms.h"
#include "core/Settings.h"

namespace tabra::excel {

namespace {

constexpr uint32_t kGeneral = 0;
constexpr uint32_t kShortDate = 14;
constexpr uint32_t kShortDateTime = 22;

struct BuiltinFormat {
    uint32_t id;
    std::u16string_view code;
};
constexpr BuiltinFormat kBuiltinFormats[] = {
    {0, u"General"},      {1, u"0"},           {2, u"0.00"},          {3, u"#,##0"},       {4, u"#,##0.00"},
    {9, u"0%"},           {10, u"0.00%"},      {11, u"0.00E+00"},     {12, u"# ?/?"},      {13, u"# ?\?/?\?"},
    {14, u"yyyy-mm-dd"},  {15, u"d-mmm-yy"},   {16, u"d-mmm"},        {17, u"mmm-yy"},     {18, u"h:mm AM/PM"},
    {19, u"h:mm:ss AM/PM"}, {20, u"h:mm"},     {21, u"h:mm:ss"},      {22, u"yyyy-mm-dd h:mm"}, {37, u"#,##0 ;(#,##0)"},
    {38, u"#,##0 ;[Red](#,##0)"}, {39, u"#,##0.00;(#,##0.00)"}, {40, u"#,##0.00;[Red](#,##0.00)"},
    {45, u"mm:ss"},       {46, u"[h]:mm:ss"},  {47, u"mm:ss.0"},      {48, u"##0.0E+0"},   {49, u"@"},
};

}  // namespace

std::u16string_view builtinFormatCode(uint32_t id)
{
    for (const BuiltinFormat& builtin : kBuiltinFormats)
        if (builtin.id == id) return builtin.code;
    return u"General";
}

// Never returns 0, 14 or 22: their codes give none, as unknown codes do, while "0.00" gives 2.
std::optional<uint32_t> builtinFormatId(std::u16string_view code)
{
    for (const BuiltinFormat& builtin : kBuiltinFormats) {
        if (builtin.id == kGeneral || builtin.id == kShortDate || builtin.id == kShortDateTime) continue;
        if (builtin.code == code) return builtin.id;
    }
    return std::nullopt;
}

const std::map<uint32_t, std::u16string>& builtinFormats()
{
    // Built on the first call with the language set at that moment, then kept; localDateCode reads
    // the language on each call.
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
    // The empty view tells the caller that the id has no local date form.
    return {};
}

}  // namespace tabra::excel
