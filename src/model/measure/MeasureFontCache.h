#pragma once
// The font cache of a measuring context: each font, once resolved for the context's zoom and
// resolution, with its log font and metrics. Entries are never evicted; a change of scale empties
// the whole cache.
#include <cstddef>
#include <unordered_map>

#include "core/Font.h"
#include "core/Graphics.h"
#include "model/common/RefCounted.h"

namespace tabra {

using FontMetrics = core::FontMetrics;

// One resolved font: the font it was made for, its log font and its metrics.
class MeasureFontEntry : public RefCounted {
public:
    MeasureFontEntry(const core::Font& font, const core::Y4LogFont& logFont, const FontMetrics& metrics)
        : font_(font), logFont_(logFont), metrics_(metrics)
    {
    }

    const core::Font& font() const noexcept { return font_; }
    const core::Y4LogFont& logFont() const noexcept { return logFont_; }
    const FontMetrics& metrics() const noexcept { return metrics_; }

private:
    core::Font font_;
    core::Y4LogFont logFont_;
    FontMetrics metrics_;
};

class MeasureFontCache {
public:
    static constexpr size_t kInitialBuckets = 8;

    // Empty, kInitialBuckets buckets, maximum load factor 1.
    MeasureFontCache();

    // The entry made for a font equal to font with the same size word, or null.
    RefPtr<MeasureFontEntry> find(const core::Font& font) const;
    // Adds the entry under its font (an entry of an equal font is kept).
    void insert(const RefPtr<MeasureFontEntry>& entry);
    // Releases every entry and goes back to kInitialBuckets empty buckets.
    void clear();
    size_t size() const noexcept { return entries_.size(); }

private:
    // A hash of the kind, the present attributes, the height, weight and italic where present and
    // the size word (a measuring hint that font equality leaves out): fonts that are one entry
    // hash alike, and the few fonts of a document hash apart without hashing the face name.
    struct Hash {
        size_t operator()(const core::Font& font) const noexcept;
    };
    // Font equality and the same size word; a font made as a copy of an entry's (every field
    // alike) is one without comparing attribute by attribute.
    struct Equal {
        bool operator()(const core::Font& a, const core::Font& b) const noexcept;
    };

    std::unordered_map<core::Font, RefPtr<MeasureFontEntry>, Hash, Equal> entries_;
};

}  // namespace tabra
