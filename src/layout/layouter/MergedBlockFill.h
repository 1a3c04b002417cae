#pragma once
// Sharing the height a merged block's content needs among the rows it covers: the rows that can
// still grow are raised from the lowest up, level by level, until the content fits or no row can
// grow any more.
#include <cstdint>
#include <vector>

namespace tabra {

// The heights after filling: content is the height the block needs, heights the rows' present
// heights and maxima their largest heights (0: no maximum), all in one unit. A row grows only
// while it is below its maximum.
std::vector<int32_t> fillMergedBlock(std::vector<int32_t> heights, const std::vector<int32_t>& maxima, int64_t content);

}  // namespace tabra
