/*
 * Finds the entry for a format's font index, and resolves and measures the font only when no entry
 * has that index yet.
 */
#include "layout/layouter/RowFontHeights.h"

#include <algorithm>

#include "layout/layouter/LayouterDefaultFont.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/IMeasureContext.h"

namespace tabra {

const RowFontHeights::Entry& RowFontHeights::of(const CellFormat& format)
{
    // An absent property and a stored 0 are different keys.
    const std::optional<uint32_t> fontIndex = format.hasProperty(kPropFont) ? std::optional<uint32_t>(format.storedValue(kPropFont))
                                                                              : std::nullopt;
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&fontIndex](const Entry& entry) { return entry.fontIndex == fontIndex; });
    if (found != entries_.end()) return *found;
    // A full list is emptied as a whole; this, like growth in emplace_back, invalidates references
    // returned earlier.
    if (entries_.size() >= kMaxFonts) entries_.clear();
    Entry entry{fontIndex, layouterDefaultFont(), 0};
    document_.resolveCellFont(format, entry.font);
    entry.lineHeight = context_.getFontHeight(entry.font);
    return entries_.emplace_back(std::move(entry));
}

}  // namespace tabra
