#pragma once
// The building blocks of the document's pools: an ordered sequence of distinct values addressed by
// position and found by linear scan with the value's equality, the map of style substitutes that
// answer in place of stored values in remap mode, and the checks of pool indexes read from
// streams. Every pool has a revision counter that changes whenever its content changes, so that
// caches built on a pool can tell that it changed. No pool removes or reorders an element except
// when it is replaced whole.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace core {
class ListInStream;
}

namespace tabra {

// A pool holds at most this many elements.
inline constexpr size_t kMaxPoolEntries = size_t{1} << 24;

// What an add-or-find answers: the element's index, and whether it was appended (the document is
// then marked changed).
struct PoolAddResult {
    int32_t index = 0;
    bool added = false;
    friend bool operator==(const PoolAddResult&, const PoolAddResult&) = default;
};

// Raises TabraException when a pool of size elements cannot take count more; name names the pool.
void checkPoolRoom(size_t size, size_t count, const char16_t* name);

// Raises core::IllegalArgumentException for an index that the pool named name refuses (the pools
// whose getters take a negative index, or any index outside the pool, for an error).
[[noreturn]] void throwPoolIndexOutOfRange(const char16_t* name, int64_t index);

// The elements of a pool in index order, with the pool's name and revision.
template <class T>
class PoolStorage {
public:
    using List = std::vector<T>;

    // name: what the pool holds, for messages ("font").
    explicit PoolStorage(const char16_t* name) noexcept : name_(name) {}

    // Appends without looking for an equal element (loaders keep the stored order and duplicates).
    void append(const T& value)
    {
        checkPoolRoom(items_.size(), 1, name_);
        items_.push_back(value);
        ++revision_;
    }
    // The element at index, or null beyond the pool.
    const T* find(uint64_t index) const noexcept { return index < items_.size() ? &items_[index] : nullptr; }
    // The same for a signed index: null for a negative one.
    const T* findSigned(int32_t index) const noexcept
    {
        return index < 0 ? nullptr : find(static_cast<uint64_t>(index));
    }

    size_t size() const noexcept { return items_.size(); }
    const List& items() const noexcept { return items_; }
    // Mutable access for bulk users; counts as a change.
    List& editItems() noexcept
    {
        touch();
        return items_;
    }
    // Wholesale replacement; a lookup index the pool keeps is not rebuilt (loaders set both).
    void replaceItems(List items)
    {
        checkPoolRoom(0, items.size(), name_);
        items_ = std::move(items);
        touch();
    }
    uint64_t revision() const noexcept { return revision_; }
    const char16_t* name() const noexcept { return name_; }

protected:
    void touch() noexcept { ++revision_; }

private:
    const char16_t* name_;
    List items_;
    uint64_t revision_ = 0;
};

// A pool found by linear scan with the element's equality.
template <class T>
class LinearPool : public PoolStorage<T> {
public:
    using PoolStorage<T>::PoolStorage;

    // The index of an equal element; when none, appends a copy.
    PoolAddResult add(const T& value)
    {
        const auto& items = this->items();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i] == value) return {static_cast<int32_t>(i), false};
        this->append(value);
        return {static_cast<int32_t>(this->size() - 1), true};
    }
};

// A pool found through a lookup index from element to position (an ordered or a hash map).
template <class T, class Index>
class IndexedPool : public PoolStorage<T> {
public:
    using PoolStorage<T>::PoolStorage;

    // The position the lookup gives an equal element; when none, appends a copy and indexes it.
    // A lookup entry beyond the pool (a lookup set by a loader that does not fit its pool) is
    // replaced.
    PoolAddResult add(const T& value)
    {
        if (auto it = lookup_.find(value); it != lookup_.end()) {
            if (it->second >= 0 && static_cast<size_t>(it->second) < this->size()) return {it->second, false};
            lookup_.erase(it);
        }
        const auto index = static_cast<int32_t>(this->size());
        auto entry = lookup_.emplace(value, index).first;
        try {
            this->append(value);
        } catch (...) {
            lookup_.erase(entry);
            throw;
        }
        return {index, true};
    }

    const Index& lookup() const noexcept { return lookup_; }
    // Mutable access for bulk users; counts as a change.
    Index& editLookup() noexcept
    {
        this->touch();
        return lookup_;
    }
    // Wholesale replacement; the elements are not touched (loaders set both).
    void replaceLookup(Index lookup)
    {
        lookup_ = std::move(lookup);
        this->touch();
    }

private:
    Index lookup_;
};

// Style substitutes by 0-based pool index. Entries are only added: an index keeps its first
// substitute for the life of the document.
template <class T>
class SubstituteMap {
public:
    using Map = std::map<uint64_t, T>;

    // False when the index has a substitute already (that one is kept).
    bool add(uint64_t index, const T& substitute) { return map_.try_emplace(index, substitute).second; }
    const T* find(uint64_t index) const noexcept
    {
        auto it = map_.find(index);
        return it == map_.end() ? nullptr : &it->second;
    }
    const Map& entries() const noexcept { return map_; }

private:
    Map map_;
};

}  // namespace tabra
