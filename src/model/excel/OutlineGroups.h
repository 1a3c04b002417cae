#pragma once
// Outline groups of rows or columns from their outline levels, met in ascending order: a run of
// lines at level n or deeper makes one group at depth n - 1 (0 the outermost). A group whose
// first line is hidden is collapsed.
#include <cstdint>
#include <vector>

#include "model/common/RefCounted.h"
#include "model/sheet/GroupNode.h"

namespace tabra {
class ITabraDocument;
}

namespace tabra::excel {

// Excel's deepest outline level.
inline constexpr uint32_t kMaxOutlineLevel = 7;

class OutlineGroups {
public:
    // offset: added to every line number; headerPlacement: 1 summary before, 2 after the detail.
    OutlineGroups(std::vector<RefPtr<GroupNode>>& out, int32_t offset, int32_t headerPlacement);
    // A line with its level (levels above kMaxOutlineLevel count as it) and whether it is
    // hidden; a line that does not follow the last one closes every open group first.
    void add(int32_t line, uint32_t level, bool hidden);
    // Closes the groups still open.
    void finish();

private:
    void closeTo(size_t depth);

    std::vector<RefPtr<GroupNode>>& out_;
    int32_t offset_;
    int32_t headerPlacement_;
    int32_t last_ = -1;
    struct OpenGroup {
        int32_t first = 0;
        bool collapsed = false;
    };
    std::vector<OpenGroup> open_;  // outermost first
};

// Hands the groups of rows and of columns to the document, each ordered by first line and then
// depth, and links their hierarchy.
void setDocumentGroups(ITabraDocument& document, std::vector<RefPtr<GroupNode>>& rows, std::vector<RefPtr<GroupNode>>& columns);

}  // namespace tabra::excel
