#include "export/html/css/TextPaddings.h"

#include <algorithm>
#include <cstdint>

namespace tabra::html {

namespace {

constexpr int32_t kIndentPixels = 7;

}  // namespace

TextPaddings textPaddings(int32_t averageCharWidth, int32_t indentLevels) noexcept
{
    TextPaddings out;
    out.right = averageCharWidth / 2;
    // Indents come from documents: held to what an int32_t of pixels can carry.
    const int64_t indent = int64_t(kIndentPixels) * (indentLevels > 0 ? indentLevels : 0);
    out.left = static_cast<int32_t>(std::min<int64_t>(out.right + indent, INT32_MAX));
    return out;
}

}  // namespace tabra::html
