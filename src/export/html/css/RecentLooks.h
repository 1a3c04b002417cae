#pragma once
// The last few looks one column's cells took, the latest first. A column's cells mostly take a
// look of the cells above it (rows of a few classes alternate), so these are tried before a
// look-up by hash.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace tabra::html {

template <class Look>
class RecentLooks {
public:
    // The latest look for which same holds, moved to the front; none when no look holds.
    template <class Same>
    std::optional<Look> take(Same&& same)
    {
        for (size_t at = 0; at < count_; ++at) {
            if (!same(looks_[at])) continue;
            std::rotate(looks_.begin(), looks_.begin() + static_cast<std::ptrdiff_t>(at),
                        looks_.begin() + static_cast<std::ptrdiff_t>(at) + 1);
            return looks_.front();
        }
        return std::nullopt;
    }
    // A look met anew goes to the front; the oldest leaves when all places are taken.
    void add(Look look)
    {
        if (count_ < looks_.size()) ++count_;
        std::rotate(looks_.begin(), looks_.begin() + static_cast<std::ptrdiff_t>(count_) - 1,
                    looks_.begin() + static_cast<std::ptrdiff_t>(count_));
        looks_.front() = look;
    }

private:
    std::array<Look, 4> looks_{};
    size_t count_ = 0;
};

}  // namespace tabra::html
