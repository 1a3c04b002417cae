/*
 * Numbers language keys in a table that only grows: a lookup scans the published names without the
 * lock, and only a key not found there takes the lock to be added.
 */
#include "model/content/TextKeys.h"

#include <array>
#include <atomic>
#include <mutex>

#include "core/LocalWString.h"

namespace tabra {

namespace {

// Numbered keys are published once and never change: readers take them without the lock.
struct KeyTable {
    std::mutex lock;
    std::atomic<size_t> count{1};
    std::array<std::atomic<const std::u16string*>, kMaxTextKeys> names{};

    // The strings are never freed, so a reference from textKeyName stays valid.
    KeyTable() { names[kNeutralTextKey].store(new std::u16string(core::kNeutralLanguageKey)); }
};

KeyTable& table()
{
    // Lives as long as the process: records may be destroyed during static destruction.
    static KeyTable* const keys = new KeyTable;
    return *keys;
}

}  // namespace

std::optional<uint16_t> textKeyNumber(std::u16string_view key)
{
    KeyTable& keys = table();
    const auto find = [&keys, key](size_t count) -> std::optional<uint16_t> {
        for (size_t i = 0; i < count; ++i)
            if (*keys.names[i].load(std::memory_order_acquire) == key) return static_cast<uint16_t>(i);
        return std::nullopt;
    };
    if (const std::optional<uint16_t> known = find(keys.count.load(std::memory_order_acquire))) return known;
    const std::lock_guard<std::mutex> guard(keys.lock);
    const size_t count = keys.count.load(std::memory_order_relaxed);
    // Looked up again under the lock, since another thread may have added the same key after the
    // first search.
    if (const std::optional<uint16_t> known = find(count)) return known;
    if (count == kMaxTextKeys) return std::nullopt;
    // The name must be stored before the count: a reader that sees the new count then also finds
    // the name, not a null pointer.
    keys.names[count].store(new std::u16string(key), std::memory_order_release);
    keys.count.store(count + 1, std::memory_order_release);
    return static_cast<uint16_t>(count);
}

const std::u16string& textKeyName(uint16_t number) noexcept
{
    return *table().names[number].load(std::memory_order_acquire);
}

}  // namespace tabra
