#pragma once
// The row groups and the column groups of a document's sheet, and the work on their trees that
// needs nothing else of the document: making a group of a span (nesting it among the groups
// there, or joining it with an overlapping group of its level), removing the groups of a span,
// and finding the groups at a position. A row group counts rows of the whole sheet; a column
// group counts columns of its column set, and groups of different sets never meet. Change
// marking, hiding and undo are the outline groups' (model/group/SheetOutlineGroups.h).
#include <cstdint>

#include "core/Com.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupTree.h"

namespace tabra {

class SheetGroups {
public:
    // The result of making or finding a group that gives no index.
    static constexpr int32_t kNoGroup = -1;

    GroupTree& rows() noexcept { return rows_; }
    GroupTree& columns() noexcept { return columns_; }
    GroupTree& of(bool columns) noexcept { return columns ? columns_ : rows_; }
    void clear() noexcept;

    // Makes the group begin..end (begin <= end) of the set in the tree: groups inside it go one
    // level deeper and become its children, it becomes a child of the innermost group around
    // it. Its index; kNoGroup when the span is a group already (nothing changes) or when the new
    // group joined with an overlapping group of its level (the joined group takes the other's
    // span end and name, and its children).
    static int32_t insertSpan(GroupTree& tree, bool columns, int32_t begin, int32_t end, core::ComPtr<ColumnSet> set,
                              int32_t headerPlacement);
    // Removes the groups of the span begin..end (begin <= end): the group with exactly the span,
    // or the outermost groups inside it; groups that reach into the span from outside are cut
    // back to its edges. Children of removed groups move up one level.
    static void removeSpan(GroupTree& tree, bool columns, int32_t begin, int32_t end, const ColumnSet* set);
    // The node's children go to its parent (or become top-level), one level less deep with all
    // their descendants.
    static void liftChildren(GroupNode& node);
    // Lowers the level of the node and of every descendant by one.
    static void decrementLevels(GroupNode& node);

    // The index of the innermost group of at most maxLevel that contains the position (for
    // columns, of the set); kNoGroup when none does.
    static int32_t findAt(GroupTree& tree, bool columns, int32_t position, int32_t maxLevel, const ColumnSet* set);
    // The index of the group whose span or header the position is in (the header is the line
    // after the span with headerAfter, else the one before): with expandedOnly the deepest
    // expanded such group, otherwise the first collapsed one; kNoGroup when none.
    static int32_t findAtHeader(const GroupTree& tree, bool columns, int32_t position, bool headerAfter, bool expandedOnly,
                                const ColumnSet* set);

    // Links each node to the nodes one level deeper that start inside it (column groups of the
    // same set only); existing links stay and none is added twice.
    void linkHierarchy();
    // 0 without row groups, otherwise the deepest row-group level + 2.
    int64_t rowLevelCount() const noexcept;

private:
    GroupTree rows_;
    GroupTree columns_;
};

}  // namespace tabra
