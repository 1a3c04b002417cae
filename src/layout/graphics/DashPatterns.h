#pragma once
// The dash and gap lengths of the fixed pen dash styles, in multiples of the pen width.
#include <cstdint>
#include <vector>

namespace tabra {

// Dash, gap, dash, gap, ... (a single length is dash and gap alike); empty for a solid line and
// for the custom style, whose lengths are the pen's own.
std::vector<double> dashLengthsOfStyle(int32_t dashStyle);

}  // namespace tabra
