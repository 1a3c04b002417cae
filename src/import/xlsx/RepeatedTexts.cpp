/*
 * Finds a text's slot by its hash, so a lookup costs one comparison however many texts have gone
 * by.
 */
#include "import/xlsx/RepeatedTexts.h"

#include <functional>
#include <optional>

namespace tabra::xlsx {

DrawingItemProperties& RepeatedTexts::slotFor(std::u16string_view text)
{
    DrawingItemProperties& slot = slots_[std::hash<std::u16string_view>()(text) % kSlots];
    const std::optional<DrawingItemProperties::InlineTextView> held = slot.inlineText();
    // Different texts can share a slot, so the full text is compared and a mismatch empties the
    // record.
    if (!held || held->text != text) slot = DrawingItemProperties();
    return slot;
}

}  // namespace tabra::xlsx
