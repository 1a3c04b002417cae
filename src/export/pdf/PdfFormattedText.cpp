/*
 * Turns a cell format's alignment codes into start, center or end, then places a block of a given
 * size in a rectangle by them. alignBlock runs alignSpan once for each axis, so both follow the
 * same rules. A block larger than the rectangle is not cut but extends past it.
 */
#include "export/pdf/PdfFormattedText.h"

#include <algorithm>
#include <cstdint>

#include "core/Narrow.h"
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
    // Widened to 64 bits so that neither b - a nor the added size overflows before the result is
    // held within 32 bits.
    const int64_t a = first;
    const int64_t b = last;
    switch (alignment) {
    case BlockAlignment::start: return {first, core::saturate<int32_t>(a + size)};
    case BlockAlignment::center:
        // Span 0 to 10 with size 4 gives 3 to 7; size 14 gives -2 to 12, past both ends.
        return {core::saturate<int32_t>(a + (b - a - size) / 2), core::saturate<int32_t>(a + (b - a + size) / 2)};
    case BlockAlignment::end: return {core::saturate<int32_t>(b - size), last};
    }
    // Reached only by a value outside the enumeration, which is placed as start.
    return {first, core::saturate<int32_t>(a + size)};
}

core::Rect alignBlock(const core::Rect& rect, BlockAlignment horizontal, BlockAlignment vertical, core::Size size)
{
    const auto [left, right] = alignSpan(rect.left, rect.right, size.cx, horizontal);
    const auto [top, bottom] = alignSpan(rect.top, rect.bottom, size.cy, vertical);
    return {left, top, right, bottom};
}

}  // namespace tabra::pdf
