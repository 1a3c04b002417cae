/*
 * Keeps strings in order of arrival and finds them through a hash index with linear probing. A
 * position, once given, stays valid, because growing rebuilds only the index and leaves the
 * strings in place.
 */
#include "export/excel/ExcelStringTable.h"

#include <functional>

#include "core/Narrow.h"

namespace tabra {
namespace {

constexpr size_t kFirstSlotCount = 16;

}  // namespace

// For "12" this gives 49 * 5 + 50 = 295, and for "07" 48 * 5 + 55 = 295 as well.
uint32_t hashString(std::u16string_view text) noexcept
{
    uint32_t hash = 0;
    for (const char16_t unit : text) hash = hash * 5 + unit;
    return hash;
}

ExcelStringTable::ExcelStringTable(uint64_t limit) : limit_(limit), slots_(kFirstSlotCount) {}

int32_t ExcelStringTable::add(std::u16string_view text)
{
    const auto hash = static_cast<uint32_t>(std::hash<std::u16string_view>{}(text));
    const size_t mask = slots_.size() - 1;
    size_t at = hash & mask;
    // The probe ends because the index is at most half full, so an empty slot exists; the mask
    // wraps it round.
    for (;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.position == kEmptySlot) break;
        if (slot.hash == hash && strings_[static_cast<size_t>(slot.position)] == text) return slot.position;
    }
    // Tested after the search, so a full table still finds its known strings. With limit 3, the
    // third new string gets -1.
    if (limit_ != 0 && strings_.size() + 1 >= limit_) return -1;
    const auto position = core::narrow<int32_t>(strings_.size());
    strings_.emplace_back(text);
    slots_[at] = {hash, position};
    // With 16 slots, the ninth string brings the growth to 32.
    if (strings_.size() * 2 > slots_.size()) grow();
    return position;
}

void ExcelStringTable::grow()
{
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.position == kEmptySlot) continue;
        size_t at = slot.hash & mask;
        while (slots_[at].position != kEmptySlot) at = (at + 1) & mask;
        // The strings are distinct, so the stored hash is enough to place a slot and no text is
        // compared.
        slots_[at] = slot;
    }
}

}  // namespace tabra
