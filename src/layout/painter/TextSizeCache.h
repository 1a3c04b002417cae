#pragma once
// The measured rectangles of long cell texts, so that a text that takes one measurement per word
// to wrap is measured once per key. At most kTextSizeCacheEntries entries; the least recently
// used goes first.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <boost/multi_index/hashed_index.hpp>
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/sequenced_index.hpp>
#include <boost/multi_index_container.hpp>

#include "core/Font.h"
#include "core/Geometry.h"

namespace tabra {

inline constexpr size_t kTextSizeCacheEntries = 100;
// Texts longer than this many UTF-16 units are measured through the cache.
inline constexpr size_t kCachedTextLength = 2000;

struct TextSizeKey {
    std::u16string text;  // tabs expanded
    int32_t width = 0;
    int32_t alignment = 0;
    int32_t angle = 0;
    bool noWrap = false;
    int32_t indent = 0;
    uint8_t reserved = 0;
    core::Font font;
    friend bool operator==(const TextSizeKey&, const TextSizeKey&) = default;
};

struct TextSizeKeyHash {
    size_t operator()(const TextSizeKey& key) const noexcept;
};

class TextSizeCache {
public:
    // The rectangle stored for key, which becomes the most recently used; none when absent.
    std::optional<core::Rect> find(const TextSizeKey& key);
    // Stores rect for key as the most recently used, dropping the least recently used beyond the
    // limit.
    void store(TextSizeKey key, const core::Rect& rect);
    size_t size() const noexcept { return entries_.size(); }

private:
    struct Entry {
        TextSizeKey key;
        core::Rect rect;
    };
    using Entries = boost::multi_index_container<
        Entry, boost::multi_index::indexed_by<
                   boost::multi_index::sequenced<>,
                   boost::multi_index::hashed_unique<boost::multi_index::member<Entry, TextSizeKey, &Entry::key>,
                                                     TextSizeKeyHash>>>;
    Entries entries_;
};

}  // namespace tabra
