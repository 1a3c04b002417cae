#pragma once
// The built-in number formats of a workbook, named by id alone: their codes, and the two date
// formats that follow the process's own date forms, the short date (14) and the short date with
// the time (22).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tabra::excel {

// The code of a built-in format id (0 to 49, "0.00" for 2); "General" for an id without a code.
std::u16string_view builtinFormatCode(uint32_t id);
// The id a writer refers to a code by instead of writing it (an exact, case-sensitive match), or
// none. General (0) and the date formats 14 and 22, whose codes stand for the process's own date
// forms, are never referred to this way.
std::optional<uint32_t> builtinFormatId(std::u16string_view code);

// From this compatibility version on the built-in date formats apply.
inline constexpr int32_t kBuiltinDateFormatsVersion = 80308;

// Format ids 14 and 22 with their platform format strings (the local date forms), keyed in the
// language of the process when first asked.
const std::map<uint32_t, std::u16string>& builtinFormats();

// The Excel code that writes the text of a built-in date format of builtinFormats() in the
// process's language: "m/d/yyyy" and "m/d/yyyy h:mm" in English, "dd.mm.yyyy" and
// "dd.mm.yyyy h:mm" in Russian; empty for another id.
std::u16string_view localDateCode(uint32_t id);

}  // namespace tabra::excel
