#pragma once
// The names of a workbook's sheets: at most 31 characters, none of : \ / ? * [ ], not starting
// or ending with an apostrophe, never empty, and no two equal without regard to case.
#include <string>
#include <vector>

namespace tabra {

// The names cleaned and made unique, in order; an empty name becomes "Sheet" and its position.
std::vector<std::u16string> uniqueSheetNames(const std::vector<std::u16string>& names);

}  // namespace tabra
