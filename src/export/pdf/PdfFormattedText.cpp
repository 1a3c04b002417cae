#include "export/pdf/PdfFormattedText.h"

#include <algorithm>
#include <cstdint>

#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::pdf {

BlockAlignment horizontalBlockAlignment(const CellFormat& format)
{
    if (!format.hasProperty(kPropHorizontalAlignment)) return BlockAlignment::start;
    switch (format.horizontalAlignment()) {
    case kAlignRight: return BlockAlignment::end;
    case kAlignCenter: return BlockAlignment::center;
    default: return BlockAlignment::start;
    }
}

BlockAlignment verticalBlockAlignment(const CellFormat& format)
{
    if (!format.hasProperty(kPropVerticalAlignment)) return BlockAlignment::end;
    switch (format.verticalAlignment()) {
    case kAlignTop: return BlockAlignment::start;
    case kAlignMiddle: return BlockAlignment::center;
    default: return BlockAlignment::end;
    }
}

std::pair<int32_t, int32_t> alignSpan(int32_t first, int32_t last, int32_t size, BlockAlignment alignment)
{
    const int64_t a = first;
    const int64_t b = last;
    auto held = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    switch (alignment) {
    case BlockAlignment::start: return {first, held(a + size)};
    case BlockAlignment::center: return {held(a + (b - a - size) / 2), held(a + (b - a + size) / 2)};
    case BlockAlignment::end: return {held(b - size), last};
    }
    return {first, held(a + size)};
}

core::Rect alignBlock(const core::Rect& rect, BlockAlignment horizontal, BlockAlignment vertical, core::Size size)
{
    const auto [left, right] = alignSpan(rect.left, rect.right, size.cx, horizontal);
    const auto [top, bottom] = alignSpan(rect.top, rect.bottom, size.cy, vertical);
    return {left, top, right, bottom};
}

}  // namespace tabra::pdf
