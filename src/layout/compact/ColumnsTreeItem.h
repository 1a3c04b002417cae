#pragma once
// One group of the columns of a band of rows, for the compact document: the columns first..last
// (inclusive) that have to stay together, the minimal widths they need, and the groups nested in
// them. A group with drawings or with partly overlapping merged areas is never subdivided. The
// partition search marks the groups that start a new line.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tabra {

struct ColumnsTreeItem {
    using Ptr = std::shared_ptr<ColumnsTreeItem>;

    int32_t first = 0;
    int32_t last = 0;
    std::optional<int32_t> ownWidth;
    // The sum of the children's widths.
    std::optional<int32_t> childrenWidth;
    bool hasDrawings = false;
    bool staggered = false;
    // Set by the search: this group starts a new line.
    bool newLine = false;
    ColumnsTreeItem* parent = nullptr;
    std::vector<Ptr> children;
    // One minimal width per column; only for groups with drawings or staggered merges.
    std::optional<std::vector<int32_t>> columnWidths;

    // The larger of the own and the children's width (an absent one counts as 0).
    int32_t width() const noexcept;
    bool isSubdividable() const noexcept { return !hasDrawings && !staggered; }
    int32_t columnCount() const noexcept { return last - first + 1; }
    // A deep copy of the group and its subtree, linked to the given parent.
    Ptr clone(ColumnsTreeItem* newParent = nullptr) const;
    // Whether some group below this one is marked as starting a new line.
    bool hasMarkedDescendant() const noexcept;
};

// a + b kept within the 32-bit range.
int32_t saturatedWidthSum(int32_t a, int32_t b) noexcept;

}  // namespace tabra
