#pragma once
// The points and colours of conditional-format colour scales.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Numeric.h"

namespace tabra::excel {

using RgbTriple = std::array<int, 3>;

// The value of a scale point of the type ("min", "max", "num", "percent", "percentile") and
// val over the distinct values of a block in ascending order; none when it cannot be placed
// (no values, an unknown type, a val that is no number, a percent or percentile above 100).
// Percentiles below 0 count as 0, and a percentile of 100 is the largest value.
std::optional<core::Numeric> colorScalePoint(std::u16string_view type, std::u16string_view val,
                                             const std::vector<core::Numeric>& distinctValues);

// The colour of x on the segment from (p1, c1) to (p2, c2): c1 below p1 or on an empty
// segment, c2 above p2, each component rounded half up in between.
RgbTriple colorScaleColor(const core::Numeric& x, const core::Numeric& p1, const RgbTriple& c1, const core::Numeric& p2,
                          const RgbTriple& c2);

}  // namespace tabra::excel
