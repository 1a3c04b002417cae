#pragma once
// Small helpers of the number-format translation: format-string keys in the language of the
// process, and integers as text.
#include <cstdint>
#include <string>

#include "core/Settings.h"
#include "core/Term.h"

namespace tabra::excel {

inline std::u16string formatKey(const core::Term& term) { return core::term_string(term, core::settings().language()); }

inline std::u16string integerText(int64_t value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace tabra::excel
