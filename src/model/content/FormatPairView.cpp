/*
 * Splits one 64-bit mask into a content part and a format part and passes each to the copy routine
 * for its kind, skipping a side whose source is null.
 */
#include "model/content/FormatPairView.h"

#include "model/format/CellFormatRef.h"

namespace tabra {

void applyCellProperties(const FormatPairView& source, CellFormatRef& target, uint64_t mask, bool onlyMissing)
{
    const uint32_t contentMask = static_cast<uint32_t>(mask >> kContentMaskShift);
    const uint64_t formatMask = mask & kFormatPartOfCombinedMask;
    const bool all = mask == 0;
    const ContentRecord* content = source.first();
    // Without the contentMask test, a mask of format bits alone would reach assign as 0, which
    // there selects everything the source has.
    if (content && target.owner() && (all || contentMask != 0)) {
        ContentRecord::assign(*content, *target.owner(), contentMask, onlyMissing, true);
    }
    const CellFormat* format = source.second();
    if (format && (all || formatMask != 0)) CellFormat::copyTo(*format, target.format(), formatMask, onlyMissing);
}

}  // namespace tabra
