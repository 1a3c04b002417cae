#pragma once
// The built-in date formats that the importers take as they are instead of translating a code.
#include <cstdint>
#include <map>
#include <string>

namespace tabra::excel {

// From this compatibility version on the built-in date formats apply.
inline constexpr int32_t kBuiltinDateFormatsVersion = 80308;

// Format ids 14, 15, 16, 17 and 22 with their platform format strings (the local date forms),
// keyed in the language of the process when first asked.
const std::map<uint32_t, std::u16string>& builtinFormats();

}  // namespace tabra::excel
