/*
 * Keeps measured text rectangles in one container with two indexes: index 0 lists the entries by
 * last use, index 1 finds them by key hash. A hit in either method moves its entry to the front of
 * the list, so the back holds the one to drop.
 */
#include "layout/painter/TextSizeCache.h"

namespace tabra {

namespace {

constexpr uint32_t kTextFactor = 5;
constexpr uint64_t kFieldFactor = 7;

uint64_t mixed(uint64_t h, int64_t value) { return h * kFieldFactor + static_cast<uint64_t>(value); }

}  // namespace

size_t TextSizeKeyHash::operator()(const TextSizeKey& key) const noexcept
{
    uint32_t text = 0;
    // Overflow wraps, as is defined for unsigned types; "ab" gives 97 * 5 + 98 = 583.
    for (const char16_t c : key.text) text = text * kTextFactor + c;
    uint64_t h = text;
    h = mixed(h, key.width);
    h = mixed(h, key.alignment);
    h = mixed(h, key.angle);
    h = mixed(h, key.noWrap ? 1 : 0);
    h = mixed(h, key.indent);
    h = mixed(h, key.reserved);
    h = h * kFieldFactor + key.font.hash();
    return static_cast<size_t>(h);
}

std::optional<core::Rect> TextSizeCache::find(const TextSizeKey& key)
{
    auto& byKey = entries_.get<1>();
    const auto found = byKey.find(key);
    if (found == byKey.end()) return std::nullopt;
    // The project call turns the hash position into the list position that relocate needs.
    entries_.relocate(entries_.begin(), entries_.project<0>(found));
    return found->rect;
}

void TextSizeCache::store(TextSizeKey key, const core::Rect& rect)
{
    auto& byKey = entries_.get<1>();
    if (const auto found = byKey.find(key); found != byKey.end()) {
        byKey.modify(found, [&](Entry& e) { e.rect = rect; });
        entries_.relocate(entries_.begin(), entries_.project<0>(found));
        return;
    }
    entries_.push_front(Entry{std::move(key), rect});
    while (entries_.size() > kTextSizeCacheEntries) entries_.pop_back();
}

}  // namespace tabra
