#include "model/measure/MeasureFontCache.h"

namespace tabra {

size_t MeasureFontCache::Hash::operator()(const core::Font& font) const noexcept
{
    return static_cast<uint32_t>(font.hash()) + static_cast<uint32_t>(font.size());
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
    decltype(entries_) empty(kInitialBuckets);
    empty.max_load_factor(1.0f);
    entries_.swap(empty);
}

}  // namespace tabra
