#pragma once
// Rows of the base paired with rows of a version place by place (every place of the rows' column
// set holds cells that equalCells pairs), as the merge of aligned rows found them, in the order
// of both documents. Such pairs make a common subsequence of each column of the rows' sets.
#include <cstdint>
#include <utility>
#include <vector>

namespace tabra {

class PairedRows {
public:
    // Pairs that do not come after the last one in both documents are left out.
    void add(int32_t baseRow, int32_t row)
    {
        if (!pairs_.empty() && (baseRow <= pairs_.back().first || row <= pairs_.back().second)) return;
        pairs_.emplace_back(baseRow, row);
    }
    // (base row, version row), increasing in both.
    const std::vector<std::pair<int32_t, int32_t>>& pairs() const noexcept { return pairs_; }

private:
    std::vector<std::pair<int32_t, int32_t>> pairs_;
};

}  // namespace tabra
