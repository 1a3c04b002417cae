#pragma once
// Numbers under the number settings of a value format string.
#include <string>

#include "FormatSettings.h"
#include "core/Numeric.h"

namespace core {

// Shifts beyond this many decimal places (kNumShift) are passed over.
inline constexpr int kMaxDecimalShift = 100;
// The shift that shows a number as a percentage.
inline constexpr int kPercentShift = -2;

std::u16string formatNumber(const Numeric& number, const FormatSettings& settings);

}  // namespace core
