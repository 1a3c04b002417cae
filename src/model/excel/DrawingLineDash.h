#pragma once
// The drawing line type of a dash name of DrawingML ("dash", "sysDot") and of VML, which names
// its dashes alike: 1 solid, 2 dashed, 3 dotted, 4 dash-dotted, 5 dash-dot-dotted. Names are
// compared exactly; any other name, the empty one included, is solid.
#include <cstdint>
#include <string_view>

namespace tabra::excel {

uint32_t drawingLineKindFromDash(std::u16string_view dash) noexcept;

}  // namespace tabra::excel
