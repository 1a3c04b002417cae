#pragma once
// The comparisons beside the formats': the contents of two matched cells (bits 48 to 54 of a
// cell's change mask), two drawings of the same id, and the settings of two documents.
#include <cstdint>

#include "compare/format/FormatComparison.h"

namespace tabra {

class ContentRecord;
class DrawingItem;

// Content bit 48 + property number of the content record.
inline constexpr int kFirstContentBit = 48;

// The content properties selected by mask (bits 48 to 54) in which the cell content a (of the
// context's document a) and b (of b) differ.
uint64_t compareCellContents(const ComparisonContext& context, const ContentRecord& a, const ContentRecord& b, uint64_t mask);

// The drawing change mask (bits 0 to 38) of drawing a of document a and drawing b of document b.
uint64_t compareDrawings(const ComparisonContext& context, DrawingItem& a, DrawingItem& b);

// The document settings that differ (bits 0 to 14).
uint64_t compareDocumentSettings(ITabraDocument& reference, ITabraDocument& compared);

}  // namespace tabra
