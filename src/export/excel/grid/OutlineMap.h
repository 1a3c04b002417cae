#pragma once
// The outline of a sheet's rows or columns as the spreadsheet formats store it: a level (and a
// collapsed flag) per row or column. The map keeps a state where it changes; the state of an
// index is that of the greatest key not above it.
#include <cstdint>
#include <map>

#include "core/Com.h"

namespace tabra {

class ColumnSet;
class GroupNode;
class GroupTree;

struct OutlineState {
    uint8_t collapsed = 0;
    int32_t level = 0;
    friend bool operator==(const OutlineState&, const OutlineState&) = default;
};

using OutlineMap = std::map<int32_t, OutlineState>;

// The state of an index: {0, 0} before the first key.
OutlineState outlineStateAt(const OutlineMap& map, int32_t index);

// The group's own state from its begin, the parent's again after its end unless a state starts
// there already, and its children inside it.
void buildOutline(const GroupNode& group, OutlineMap& map, OutlineState parent);

struct SheetOutline {
    OutlineMap map;
    // The deepest group level plus 1; 0 without groups.
    int32_t levels = 0;
};

// The row outline of the groups, closed at the used row count.
SheetOutline buildRowOutline(const GroupTree& groups, int32_t usedRowCount);

// The column outline: only the groups of one column set reach it, the set with the most
// groups (the later set in the order of their identities on a tie; the default set when none
// has groups). Closed at the widest column count.
struct ColumnOutline : SheetOutline {
    core::ComPtr<ColumnSet> groupingSet;
};
ColumnOutline buildColumnOutline(const GroupTree& groups, core::ComPtr<ColumnSet> defaultSet, int32_t widestColumnCount);

}  // namespace tabra
