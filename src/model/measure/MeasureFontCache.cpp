/*
 * Keeps resolved fonts in a hash table keyed by a copy of the entry's font, with the size word as
 * part of the key. Hash and Equal have to agree: whatever Equal accepts as one font must hash
 * alike, or find would miss it.
 */
#include "model/measure/MeasureFontCache.h"

namespace tabra {

namespace {

bool sameFields(const core::Font& a, const core::Font& b) noexcept
{
    return a.kind() == b.kind() && a.attributeMask() == b.attributeMask() && a.size() == b.size() &&
           a.scale() == b.scale() && a.additionalFlag() == b.additionalFlag() && a.styleItem() == b.styleItem() &&
           a.logFont() == b.logFont();
}

}  // namespace

size_t MeasureFontCache::Hash::operator()(const core::Font& font) const noexcept
{
    const uint32_t present = font.presentAttributes() & core::kAllFontAttributes;
    const core::Y4LogFont& logFont = font.logFont();
    uint64_t hash = uint64_t{font.kind()} * 0x9E3779B97F4A7C15ull ^ present;
    const auto mix = [&](uint32_t bit, int64_t value) {
        // An absent attribute is left out, so a value left over in its field cannot part two fonts
        // that compare equal.
        if (present & bit) hash = (hash ^ static_cast<uint64_t>(value)) * 0x100000001B3ull;
    };
    mix(core::kFontHeight, logFont.height);
    mix(core::kFontWeight, logFont.weight);
    mix(core::kFontItalic, logFont.italic);
    hash = (hash ^ static_cast<uint32_t>(font.size())) * 0x100000001B3ull;
    return static_cast<size_t>(hash ^ (hash >> 32));
}

bool MeasureFontCache::Equal::operator()(const core::Font& a, const core::Font& b) const noexcept
{
    // Font equality ignores the size word, so it is compared separately here.
    return sameFields(a, b) || (a == b && a.size() == b.size());
}

MeasureFontCache::MeasureFontCache() : entries_(kInitialBuckets)
{
    entries_.max_load_factor(1.0f);
}

RefPtr<MeasureFontEntry> MeasureFontCache::find(const core::Font& font) const
{
    auto found = entries_.find(font);
    return found == entries_.end() ? nullptr : found->second;
}

void MeasureFontCache::insert(const RefPtr<MeasureFontEntry>& entry)
{
    entries_.try_emplace(entry->font(), entry);
}

void MeasureFontCache::clear()
{
    // Swapping in a new table also drops a grown bucket array, which unordered_map::clear need not
    // do; the old entries are released when the local goes out of scope.
    decltype(entries_) empty(kInitialBuckets);
    empty.max_load_factor(1.0f);
    entries_.swap(empty);
}

}  // namespace tabra
