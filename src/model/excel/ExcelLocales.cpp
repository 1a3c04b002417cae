/*
 * Looks up Windows locale identifiers in a constant sorted table and picks the locale name and
 * date forms that go with the process language. An identifier that has no row falls back to the
 * process locale, so a lookup has no failure result for callers to test. The returned views point
 * at string literals and stay valid for the whole run.
 */
#include "model/excel/ExcelLocales.h"

#include <algorithm>
#include <array>

#include "core/Settings.h"

namespace tabra::excel {

namespace {

struct LcidLocale {
    int32_t lcid;
    std::u16string_view name;
};

// Sorted by identifier. Some rows name no region: 4 and 31748 (the two Chinese scripts), 9225
// and 1088.
constexpr std::array<LcidLocale, 132> kLcidLocales{{
    {4, u"zh_Hans"},       {1025, u"ar_SA"},      {1026, u"bg_BG"},      {1027, u"ca_ES"},      {1028, u"zh_TW"},
    {1029, u"cs_CZ"},      {1030, u"da_DK"},      {1031, u"de_DE"},      {1032, u"el_GR"},      {1033, u"en_US"},
    {1035, u"fi_FI"},      {1036, u"fr_FR"},      {1037, u"he_IL"},      {1038, u"hu_HU"},      {1039, u"is_IS"},
    {1040, u"it_IT"},      {1041, u"ja_JP"},      {1042, u"ko_KR"},      {1043, u"nl_NL"},      {1044, u"nb_NO"},
    {1045, u"pl_PL"},      {1046, u"pt_BR"},      {1048, u"ro_RO"},      {1049, u"ru_RU"},      {1050, u"hr_HR"},
    {1051, u"sk_SK"},      {1052, u"sq_AL"},      {1053, u"sv_SE"},      {1054, u"th_TH"},      {1055, u"tr_TR"},
    {1056, u"ur_PK"},      {1057, u"id_ID"},      {1058, u"uk_UA"},      {1059, u"be_BY"},      {1060, u"sl_SI"},
    {1061, u"et_EE"},      {1062, u"lv_LV"},      {1063, u"lt_LT"},      {1065, u"fa_IR"},      {1066, u"vi_VN"},
    {1067, u"hy_AM"},      {1068, u"az_Latn_AZ"}, {1069, u"eu_ES"},      {1071, u"mk_MK"},      {1078, u"af_ZA"},
    {1079, u"ka_GE"},      {1080, u"fo_FO"},      {1081, u"hi_IN"},      {1086, u"ms_MY"},      {1087, u"kk_KZ"},
    {1088, u"kk"},         {1089, u"sw_KE"},      {1091, u"uz_Latn_UZ"}, {1094, u"pa_IN"},      {1095, u"gu_IN"},
    {1097, u"ta_IN"},      {1098, u"te_IN"},      {1099, u"kn_IN"},      {1102, u"mr_IN"},      {1104, u"mn_MN"},
    {1110, u"gl_ES"},      {1111, u"kok_IN"},     {2049, u"ar_IQ"},      {2052, u"zh_CN"},      {2055, u"de_CH"},
    {2057, u"en_GB"},      {2058, u"es_MX"},      {2060, u"fr_BE"},      {2064, u"it_CH"},      {2067, u"nl_BE"},
    {2068, u"nn_NO"},      {2070, u"pt_PT"},      {2074, u"sr_Latn_RS"}, {2077, u"sv_FI"},      {2092, u"az_Cyrl_AZ"},
    {2110, u"ms_BN"},      {2115, u"uz_Cyrl_UZ"}, {3073, u"ar_EG"},      {3076, u"zh_HK"},      {3079, u"de_AT"},
    {3081, u"en_AU"},      {3082, u"es_ES"},      {3084, u"fr_CA"},      {3098, u"sr_Cyrl_RS"}, {4097, u"ar_LY"},
    {4100, u"zh_SG"},      {4103, u"de_LU"},      {4105, u"en_CA"},      {4106, u"es_GT"},      {4108, u"fr_CH"},
    {5121, u"ar_DZ"},      {5124, u"zh_MO"},      {5127, u"de_LI"},      {5129, u"en_NZ"},      {5130, u"es_CR"},
    {5132, u"fr_LU"},      {6145, u"ar_MA"},      {6153, u"en_IE"},      {6154, u"es_PA"},      {6156, u"fr_MC"},
    {7169, u"ar_TN"},      {7177, u"en_ZA"},      {7178, u"es_DO"},      {8193, u"ar_OM"},      {8201, u"en_JM"},
    {8202, u"es_VE"},      {9217, u"ar_YE"},      {9225, u"en"},         {9226, u"es_CO"},      {10241, u"ar_SY"},
    {10249, u"en_BZ"},     {10250, u"es_PE"},     {11265, u"ar_JO"},     {11273, u"en_TT"},     {11274, u"es_AR"},
    {12289, u"ar_LB"},     {12297, u"en_ZW"},     {12298, u"es_EC"},     {13313, u"ar_KW"},     {13321, u"en_PH"},
    {13322, u"es_CL"},     {14337, u"ar_AE"},     {14346, u"es_UY"},     {15361, u"ar_BH"},     {15370, u"es_PY"},
    {16385, u"ar_QA"},     {16394, u"es_BO"},     {17418, u"es_SV"},     {18442, u"es_HN"},     {19466, u"es_NI"},
    {20490, u"es_PR"},     {31748, u"zh_Hant"},
}};

// The binary search in localeForLcid needs ascending identifiers, so a row put in the wrong place
// stops the build. An array size larger than the number of rows fails here too, because the
// unfilled entries at the end have identifier 0. Equal identifiers would pass, and the search
// would then find only the first.
static_assert(std::is_sorted(kLcidLocales.begin(), kLcidLocales.end(),
                             [](const LcidLocale& a, const LcidLocale& b) { return a.lcid < b.lcid; }));

// Asks the settings on every call and keeps nothing; any language other than Russian gets the
// English forms.
bool russian() { return core::settings().language() == core::kLanguageRussian; }

}  // namespace

std::u16string_view localeForLcid(int32_t lcid)
{
    // Finds the first row whose identifier is not below lcid, which need not be a match: 1031
    // lands on de_DE, but 1034 lands on 1035.
    const auto found = std::lower_bound(kLcidLocales.begin(), kLcidLocales.end(), lcid,
                                        [](const LcidLocale& entry, int32_t id) { return entry.lcid < id; });
    // The end test comes first because an identifier above 31748 leaves no row to read. The
    // equality test then sends 1034, and -1 which lands on the row of 4, to the process locale.
    return found != kLcidLocales.end() && found->lcid == lcid ? found->name : processLocale();
}

std::u16string_view processLocale() { return russian() ? u"ru_RU" : u"en_US"; }

// The language of the month and weekday names comes from the formatter's locale, not from the
// pattern, so use this with processLocale(). 5 March 2024 gives "Tuesday, March 5, 2024" in
// English.
std::u16string_view processLongDatePattern() { return russian() ? u"d MMMM y 'г'." : u"EEEE, MMMM d, y"; }

// H counts hours from 0 to 23; h counts from 1 to 12 and needs the day-period marker a. 15:04:05
// shows as "15:04:05" or "3:04:05 PM".
std::u16string_view processLongTimePattern() { return russian() ? u"H:mm:ss" : u"h:mm:ss a"; }

}  // namespace tabra::excel
