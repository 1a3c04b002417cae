#pragma once
// Byte positions that an HTML writer reports in the caller's stream, as the clipboard's HTML
// format needs them.
#include <array>
#include <cstdint>

namespace tabra {

// [0] start of the page (always 0), [1] end of the page, [2] start of the fragment, [3] end of
// the fragment.
using HtmlPageOffsets = std::array<int64_t, 4>;

}  // namespace tabra
