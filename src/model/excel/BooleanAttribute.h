#pragma once
// The value of a boolean attribute of a workbook's parts.
#include <string_view>

namespace tabra::excel {

// "1" and any case of "true".
bool parseBool(std::u16string_view value) noexcept;

}  // namespace tabra::excel
