#pragma once
// The change state of a document (getChangeState): how much of it changed since change tracking
// was last reset; and the kinds of change that marking a document changed (markChanged,
// recordChangeKind) is told of.
#include <cstdint>

namespace tabra {

enum ChangeState : uint32_t {
    kNothingChanged = 0,
    kChangedBeyondCells = 1,   // changes not recorded cell by cell: settings, formats, structure
    kChangedCellsOnly = 2,     // only single cells, each recorded among the changed cells
    kChangedCellsAndMore = 3,  // both
    kChangedEverything = 4,    // everything counts as changed; no cell is recorded any more
};

// What markChanged is told; any other kind changes nothing. A document in kChangedEverything stays.
enum ChangeMark : uint32_t {
    kMarkChanged = 1,             // a change not recorded cell by cell: 0 becomes 1, 2 becomes 3
    kMarkCellsChanged = 2,        // 0 becomes 2, 1 becomes 3
    kMarkChangedIfUnchanged = 3,  // 0 becomes 3; the other states stay
    kMarkEverythingChanged = 4,   // the state becomes kChangedEverything
};

}  // namespace tabra
