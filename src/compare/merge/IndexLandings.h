#pragma once
// Where the rows or the columns of one version landed in the result: the result index by the
// version's index, in one flat array. The version's indexes are dense (every row of its bands,
// every column of its sets), so an array by index takes no more room than a hash table would and
// answers without hashing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tabra {

class IndexLandings {
public:
    // Index went to landing; negative indexes land nowhere.
    void record(int32_t index, int32_t landing)
    {
        if (index < 0) return;
        const auto at = static_cast<size_t>(index);
        if (at >= landings_.size()) landings_.resize(std::max(at + 1, landings_.size() * 2), kNowhere);
        landings_[at] = landing;
    }
    // Room for the indexes below count without growing.
    void reserve(size_t count)
    {
        if (count > landings_.size()) landings_.resize(count, kNowhere);
    }
    // Where index went, or null when it did not land.
    const int32_t* find(int32_t index) const noexcept
    {
        if (index < 0 || static_cast<size_t>(index) >= landings_.size()) return nullptr;
        const int32_t& landing = landings_[static_cast<size_t>(index)];
        return landing == kNowhere ? nullptr : &landing;
    }

private:
    static constexpr int32_t kNowhere = INT32_MIN;
    std::vector<int32_t> landings_;
};

}  // namespace tabra
