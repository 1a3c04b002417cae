// The locales of Windows locale identifiers, and the process's own.
#include "model/excel/ExcelLocales.h"

#include <gtest/gtest.h>

#include "core/Settings.h"

namespace tabra::excel {
namespace {

TEST(ExcelLocales, NameTheLocaleOfAnIdentifier)
{
    // A name is a language with an optional script and region: 4 gives "zh_Hans", 9225 just "en".
    // Identifiers of one language and region can differ by script alone, as 2092 and 1068 do.
    const struct {
        int32_t lcid;
        std::u16string_view name;
    } cases[] = {
        {1033, u"en_US"},      {3082, u"es_ES"},      {1031, u"de_DE"},      {1049, u"ru_RU"},      {4, u"zh_Hans"},
        {31748, u"zh_Hant"},   {9225, u"en"},         {1088, u"kk"},         {1087, u"kk_KZ"},      {1111, u"kok_IN"},
        {2092, u"az_Cyrl_AZ"}, {1068, u"az_Latn_AZ"}, {3098, u"sr_Cyrl_RS"}, {2074, u"sr_Latn_RS"}, {2115, u"uz_Cyrl_UZ"},
        {1091, u"uz_Latn_UZ"}, {20490, u"es_PR"},
    };
    for (const auto& c : cases) EXPECT_EQ(localeForLcid(c.lcid), c.name) << c.lcid;
}

// 1034 falls back although 3082 gives "es_ES", and so does 0xF800, which in a format code asks for
// the long date and names no locale.
TEST(ExcelLocales, AnIdentifierOutsideTheTableIsTheProcesssLocale)
{
    // Without a fixture the language is saved and restored by hand. Two languages in turn show
    // that the fallback follows the current setting.
    const int saved = core::settings().language();
    for (const int language : {core::kLanguageEnglish, core::kLanguageRussian}) {
        core::settings().setLanguage(language);
        const std::u16string_view own = language == core::kLanguageRussian ? u"ru_RU" : u"en_US";
        EXPECT_EQ(processLocale(), own);
        for (const int32_t lcid : {1034, -1, 0, 0xF800, 0x7FFFFFFF}) EXPECT_EQ(localeForLcid(lcid), own) << lcid;
    }
    core::settings().setLanguage(saved);
}

}  // namespace
}  // namespace tabra::excel
