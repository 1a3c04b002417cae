#pragma once
// The entry of a key in an ordered map, for keys asked mostly in increasing order: found beside the
// entry looked at last, so that a walk over every row of a document costs a step a row instead of
// a search. Valid while the map does not change (restart after a change).
#include <cstdint>

namespace tabra {

template <class Map>
class AscendingLookup {
public:
    explicit AscendingLookup(const Map& map) : map_(&map) {}

    // The key's entry, or null; the first key, and a key below the one asked for last, are
    // searched for.
    const typename Map::mapped_type* find(int32_t key)
    {
        if (!started_ || key < last_) at_ = map_->lower_bound(key);
        started_ = true;
        last_ = key;
        while (at_ != map_->end() && at_->first < key) ++at_;
        return at_ != map_->end() && at_->first == key ? &at_->second : nullptr;
    }

    // The map may have changed: the next key is searched for.
    void restart() noexcept { started_ = false; }

private:
    const Map* map_;
    typename Map::const_iterator at_;
    bool started_ = false;
    int32_t last_ = 0;
};

}  // namespace tabra
