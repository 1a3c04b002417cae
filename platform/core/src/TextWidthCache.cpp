#include "TextWidthCache.h"

#include <array>
#include <functional>
#include <memory>

#include "HashCombine.h"
#include "core/Settings.h"

namespace core::detail {

namespace {

constexpr size_t kWidthCacheSlots = 1024;

struct WidthSlot {
    bool filled = false;
    bool kerning = false;
    Y4LogFont font;
    std::u16string defaultFace;
    std::u16string text;
    int32_t width = 0;
};

using WidthSlots = std::array<WidthSlot, kWidthCacheSlots>;

// Made on a thread's first measurement: a table in thread-local storage itself would be laid out
// (and its pages touched) in every thread of the process, measuring or not.
WidthSlots& slots()
{
    thread_local std::unique_ptr<WidthSlots> table;
    if (!table) table = std::make_unique<WidthSlots>();
    return *table;
}

size_t slotIndex(std::u16string_view text, const Y4LogFont& font, bool kerning)
{
    size_t seed = std::hash<std::u16string_view>{}(text);
    hash_combine(seed, font.hash());
    hash_field(seed, kerning);
    return seed % kWidthCacheSlots;
}

// The face an empty face name stands for; other fonts name their own.
std::u16string defaultFaceFor(const Y4LogFont& font)
{
    return font.faceName().empty() ? settings().defaultFontFace() : std::u16string();
}

}  // namespace

std::optional<int32_t> cached_text_width(std::u16string_view text, const Y4LogFont& font, bool kerning)
{
    if (text.size() > kMaxWidthCachedTextLength) return std::nullopt;
    const WidthSlot& slot = slots()[slotIndex(text, font, kerning)];
    if (!slot.filled || slot.kerning != kerning || slot.text != text || !(slot.font == font) ||
        slot.defaultFace != defaultFaceFor(font))
        return std::nullopt;
    return slot.width;
}

void cache_text_width(std::u16string_view text, const Y4LogFont& font, bool kerning, int32_t width)
{
    if (text.size() > kMaxWidthCachedTextLength) return;
    WidthSlot& slot = slots()[slotIndex(text, font, kerning)];
    slot.filled = true;
    slot.kerning = kerning;
    slot.font = font;
    slot.defaultFace = defaultFaceFor(font);
    slot.text.assign(text);
    slot.width = width;
}

}  // namespace core::detail
