/*
 * Each round lifts the lowest rows that can grow to the next height or maximum above them, until
 * the content fits. Heights 10, 20 and 30 without maxima and a content of 90 go to 20, 20, 30 and
 * then to 30, 30, 30.
 */
#include "layout/layouter/MergedBlockFill.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

namespace tabra {

std::vector<int32_t> fillMergedBlock(std::vector<int32_t> heights, const std::vector<int32_t>& maxima, int64_t content)
{
    int64_t remaining = content - std::accumulate(heights.begin(), heights.end(), int64_t{0});
    // maxima needs an entry for each height. A row already above its maximum stays as it is.
    const auto canGrow = [&](size_t i) { return maxima[i] == 0 || maxima[i] > heights[i]; };
    while (remaining > 0) {
        std::optional<int32_t> low;
        for (size_t i = 0; i < heights.size(); ++i)
            if (canGrow(i) && (!low || heights[i] < *low)) low = heights[i];
        if (!low) break;
        std::vector<size_t> lowest;
        std::optional<int32_t> next;
        const auto lower = [&next](int32_t v) { if (!next || v < *next) next = v; };
        for (size_t i = 0; i < heights.size(); ++i) {
            if (!canGrow(i)) continue;
            if (heights[i] == *low) lowest.push_back(i);
            if (heights[i] > *low) lower(heights[i]);
            if (maxima[i] > 0) lower(maxima[i]);
        }
        if (lowest.empty() || next == low) break;
        auto n = static_cast<int64_t>(lowest.size());
        bool grew = false;
        for (const size_t i : lowest) {
            int64_t step = next ? int64_t{*next} - *low : 0;
            // Rounding up gives the odd unit to the earlier rows: 5 units over two rows are shared
            // as 3 and 2.
            if (!next || step * n >= remaining) step = (remaining + n - 1) / n;
            if (maxima[i] > 0) step = std::min<int64_t>(step, int64_t{maxima[i]} - heights[i]);
            step = std::min<int64_t>(step, int64_t{std::numeric_limits<int32_t>::max()} - heights[i]);
            heights[i] += static_cast<int32_t>(step);
            remaining -= step;
            grew = grew || step > 0;
            --n;
        }
        // Rows held at the int32_t maximum still count as able to grow, so without this stop the
        // loop would not end.
        if (!grew) break;
    }
    return heights;
}

}  // namespace tabra
