#pragma once
// The platform locales of Windows locale identifiers, as number-format codes tag their sections
// ("[$-407]"), and the date forms of the process's own locale.
#include <cstdint>
#include <string_view>

namespace tabra::excel {

// The identifiers that stand for the process's long date and long time forms.
inline constexpr int32_t kLcidLongDate = 0xF800;
inline constexpr int32_t kLcidLongTime = 0xF400;

// The locale name of the identifier ("de_DE" for 0x407); for an identifier outside the table, and
// for -1 (no identifier), the process's locale.
std::u16string_view localeForLcid(int32_t lcid);
// The locale of the process's language: "en_US" or "ru_RU".
std::u16string_view processLocale();

// The long date and the long time of the process's locale as platform date patterns (ICU's
// letters), as a section tagged "[$-F800]" or "[$-F400]" shows a date.
std::u16string_view processLongDatePattern();
std::u16string_view processLongTimePattern();

}  // namespace tabra::excel
