/*
 * Interns names in a hash table with linear probing, whose slots point at text packed into
 * separately owned blocks. A lookup either finds an equal name or copies the new one and fills the
 * empty slot its probe ended on. Growing moves slots but never text, so pointers already given out
 * stay valid.
 */
#include "XmlNameTable.h"

#include <cstring>

namespace xml2 {

namespace {

constexpr size_t kInitialSlots = 256;  // a power of two
constexpr size_t kBlockSize = 16 * 1024;

uint32_t hash_of(std::string_view name)
{
    uint32_t hash = 2166136261u;
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

}  // namespace

XmlNameTable::XmlNameTable() : slots_(kInitialSlots) {}

const char* XmlNameTable::intern(std::string_view name)
{
    uint32_t hash = hash_of(name);
    size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (!slot.text) {
            const char* text = copy(name);
            slot = {text, static_cast<uint32_t>(name.size()), hash};
            // At most half the slots stay filled, so a probe always meets an empty one: the 129th
            // name in 256 slots doubles them. After grow() the slot reference dangles, hence the
            // return of text.
            if (++used_ * 2 > slots_.size()) grow();
            return text;
        }
        if (slot.hash == hash && slot.size == name.size() && std::memcmp(slot.text, name.data(), name.size()) == 0)
            return slot.text;
    }
}

const char* XmlNameTable::copy(std::string_view name)
{
    size_t need = name.size() + 1;
    if (need > left_) {
        // A name too long for a block gets one of its own size.
        size_t size = need > kBlockSize ? need : kBlockSize;
        blocks_.push_back(std::make_unique<char[]>(size));
        free_ = blocks_.back().get();
        left_ = size;
    }
    char* text = free_;
    std::memcpy(text, name.data(), name.size());
    text[name.size()] = '\0';
    free_ += need;
    left_ -= need;
    return text;
}

void XmlNameTable::grow()
{
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.text) continue;
        size_t i = slot.hash & mask;
        while (slots_[i].text) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

}  // namespace xml2
