#include "model/content/RepeatedTexts.h"

#include <functional>
#include <optional>

namespace tabra {

ContentRecord& RepeatedTexts::slotFor(std::u16string_view text)
{
    const size_t hash = std::hash<std::u16string_view>()(text);
    const size_t first = hash % kSets * kWays;
    for (size_t slot = first; slot < first + kWays; ++slot) {
        if (hashes_[slot] != hash) continue;
        const std::optional<ContentRecord::InlineTextView> held = slots_[slot].inlineText();
        if (held && held->text == text) {
            repeated_[slot] = 1;
            return slots_[slot];
        }
    }
    // The first slot whose text did not repeat goes; when every text of the set repeated, they
    // start over as new, so that a set is never held for good.
    size_t victim = first;
    while (victim < first + kWays && repeated_[victim]) ++victim;
    if (victim == first + kWays) {
        for (size_t slot = first; slot < first + kWays; ++slot) repeated_[slot] = 0;
        victim = first;
    }
    slots_[victim] = ContentRecord();
    hashes_[victim] = hash;
    return slots_[victim];
}

}  // namespace tabra
