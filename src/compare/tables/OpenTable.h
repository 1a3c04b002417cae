#pragma once
// A compact hash table for the comparison's and the merge's position tables: keys and values
// side by side in one array, linear probing, deletion by moving the following run back (no
// tombstones). A table of cell positions holds millions of entries; node-based maps would spend
// a heap node and a pointer chase on each.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/interface/IDocumentComparator.h"

namespace tabra {

// (column << 16) + row in 32 bits, as the position tables key a cell; rows and columns key
// themselves.
struct PositionKeyHash {
    uint32_t operator()(const ComparedPosition& p) const noexcept
    {
        return (static_cast<uint32_t>(p.column) << 16) + static_cast<uint32_t>(p.row);
    }
    uint32_t operator()(int32_t index) const noexcept { return static_cast<uint32_t>(index); }
};

// An empty value for tables that only tell membership.
struct NoValue {};

template <class Key, class Value>
class OpenTable {
public:
    struct Slot {
        Key key{};
        Value value{};
    };

    size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }

    void clear()
    {
        slots_.clear();
        used_.clear();
        size_ = 0;
        shift_ = 64;
    }

    // Room for count entries without growing.
    void reserve(size_t count)
    {
        size_t capacity = slots_.empty() ? 16 : slots_.size();
        while (count * 8 > capacity * 7) capacity *= 2;
        if (capacity > slots_.size()) rehash(capacity);
    }

    Value* find(const Key& key) noexcept
    {
        if (size_ == 0) return nullptr;
        for (size_t i = home(key);; i = next(i)) {
            if (!used_[i]) return nullptr;
            if (slots_[i].key == key) return &slots_[i].value;
        }
    }
    const Value* find(const Key& key) const noexcept { return const_cast<OpenTable*>(this)->find(key); }
    bool contains(const Key& key) const noexcept { return find(key) != nullptr; }

    // The value under key, made when missing; the flag says whether it was made.
    std::pair<Value*, bool> tryEmplace(const Key& key, const Value& value = Value{})
    {
        if (Value* found = find(key)) return {found, false};
        if ((size_ + 1) * 8 > slots_.size() * 7) grow();
        size_t i = home(key);
        while (used_[i]) i = next(i);
        used_[i] = 1;
        slots_[i] = {key, value};
        ++size_;
        return {&slots_[i].value, true};
    }
    void insertOrAssign(const Key& key, const Value& value) { *tryEmplace(key, value).first = value; }
    void insert(const Key& key) { tryEmplace(key); }

    bool erase(const Key& key) noexcept
    {
        if (size_ == 0) return false;
        size_t hole = home(key);
        for (;; hole = next(hole)) {
            if (!used_[hole]) return false;
            if (slots_[hole].key == key) break;
        }
        // Entries of the run after the hole move back when their home allows it.
        for (size_t i = next(hole); used_[i]; i = next(i)) {
            const size_t wanted = home(slots_[i].key);
            const bool movable = hole <= i ? (wanted <= hole || wanted > i) : (wanted <= hole && wanted > i);
            if (!movable) continue;
            slots_[hole] = std::move(slots_[i]);
            hole = i;
        }
        used_[hole] = 0;
        slots_[hole] = Slot{};
        --size_;
        return true;
    }

    // Calls visit(key, value) for every entry, in no particular order.
    template <class Visit>
    void forEach(Visit&& visit) const
    {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (used_[i]) visit(slots_[i].key, slots_[i].value);
    }

private:
    size_t home(const Key& key) const noexcept
    {
        // The key's hash spread over the table: consecutive rows of neighbouring columns would
        // otherwise fill one long run.
        return static_cast<size_t>((uint64_t{PositionKeyHash{}(key)} * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    size_t next(size_t i) const noexcept { return (i + 1) & (slots_.size() - 1); }

    void grow() { rehash(slots_.empty() ? 16 : slots_.size() * 2); }

    void rehash(size_t capacity)
    {
        if (capacity > (size_t{1} << 40)) throw std::length_error("position table too large");
        std::vector<Slot> old = std::move(slots_);
        std::vector<uint8_t> oldUsed = std::move(used_);
        slots_.assign(capacity, Slot{});
        used_.assign(capacity, 0);
        shift_ = 64 - std::countr_zero(capacity);
        size_ = 0;
        for (size_t i = 0; i < old.size(); ++i) {
            if (!oldUsed[i]) continue;
            size_t j = home(old[i].key);
            while (used_[j]) j = next(j);
            used_[j] = 1;
            slots_[j] = std::move(old[i]);
            ++size_;
        }
    }

    std::vector<Slot> slots_;
    std::vector<uint8_t> used_;
    size_t size_ = 0;
    int shift_ = 64;
};

template <class Value>
using PositionTable = OpenTable<ComparedPosition, Value>;
template <class Value>
using IndexTable = OpenTable<int32_t, Value>;
using PositionSet = OpenTable<ComparedPosition, NoValue>;

}  // namespace tabra
