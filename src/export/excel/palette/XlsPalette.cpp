/*
 * Holds the palette and maps a colour to an index by equal entry, replaced slot or nearest entry.
 * Entries count from 0 inside the class and become indexes by adding kFirstPaletteColorIndex. A
 * lookup can change a slot, so record() gives the final colours only once all lookups are done.
 */
#include "export/excel/palette/XlsPalette.h"

#include <algorithm>

#include "export/excel/biff/BiffBytes.h"
#include "export/excel/biff/BiffNearestColor.h"
#include "model/excel/WorkbookColors.h"

namespace tabra {

namespace {

constexpr uint16_t kPaletteRecordId = 0x0092;
// Entries (index - 8) whose default colours repeat others or matter least.
constexpr uint16_t kReplaceableEntries[] = {16, 18, 20, 21, 22, 23, 47};

// Red is the lowest byte: 0x00112233 gives 0x33, 0x22, 0x11 and 0.
BiffPaletteColor paletteColorOf(uint32_t rgb)
{
    return {static_cast<uint8_t>(rgb), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 24)};
}

}  // namespace

XlsPalette::XlsPalette()
{
    const auto& defaults = excel::defaultIndexedColors();
    for (size_t i = 0; i < kColorCount; ++i) {
        const uint32_t rrggbb = defaults[kFirstPaletteColorIndex + i];
        // Swaps red and blue: 0xFF8000 becomes 0x000080FF.
        colors_[i] = (rrggbb >> 16 & 0xFF) | (rrggbb & 0xFF00) | (rrggbb & 0xFF) << 16;
    }
}

void XlsPalette::allowReplacingSlots() { replaceable_.insert(std::begin(kReplaceableEntries), std::end(kReplaceableEntries)); }

uint16_t XlsPalette::indexOf(uint32_t rgb)
{
    const auto equal = std::find(colors_.begin(), colors_.end(), rgb);
    if (equal != colors_.end()) {
        const auto entry = static_cast<uint16_t>(equal - colors_.begin());
        // The entry is now in use, so it must not take another colour later. Erasing an entry that
        // is not in the set does nothing.
        replaceable_.erase(entry);
        return static_cast<uint16_t>(entry + kFirstPaletteColorIndex);
    }
    if (!replaceable_.empty()) {
        // The set is sorted, so the lowest entry goes first, and each slot takes a new colour only
        // once.
        const uint16_t entry = *replaceable_.begin();
        replaceable_.erase(replaceable_.begin());
        colors_[entry] = rgb;
        return static_cast<uint16_t>(entry + kFirstPaletteColorIndex);
    }
    std::array<BiffPaletteColor, kColorCount> entries;
    std::transform(colors_.begin(), colors_.end(), entries.begin(), paletteColorOf);
    return nearestPaletteIndex(entries, paletteColorOf(rgb));
}

BiffFixedRecord<2 + 4 * XlsPalette::kColorCount> XlsPalette::record() const
{
    BiffFixedRecord<2 + 4 * kColorCount> palette(kPaletteRecordId);
    storeU16(palette.body.data(), static_cast<uint16_t>(kColorCount));
    for (size_t i = 0; i < kColorCount; ++i) storeU32(palette.body.data() + 2 + 4 * i, colors_[i] & 0xFFFFFFu);
    return palette;
}

}  // namespace tabra
