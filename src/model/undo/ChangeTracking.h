#pragma once
// The change tracking of a document: its change state (model/undo/ChangeState.h), the cells
// changed one by one since tracking was last reset, the current position, the change source's
// suspension flag and the host's modified mark: a value that may be kept aside and put back. What
// a mark of everything does beyond it (fetching the rows, letting go of the row source) is
// DocumentChanges'.
#include <cstdint>

#include "core/Geometry.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/undo/ChangeState.h"

namespace tabra {

class ChangeTracking {
public:
    uint32_t state() const noexcept { return state_; }
    bool isEverythingChanged() const noexcept { return state_ == kChangedEverything; }
    ChangedCells& changedCells() noexcept { return changedCells_; }

    // A mark of kMarkChanged, kMarkCellsChanged or kMarkChangedIfUnchanged (ChangeMark); other
    // kinds, and every kind once everything changed, change nothing.
    void mark(uint32_t kind) noexcept;
    // The cell is listed among the changed cells, unless everything changed.
    void markCell(int32_t row, int32_t column);
    // Everything counts as changed; no cell is listed any more.
    void markEverything() noexcept;
    // Nothing changed: no cell is listed and the current position is empty.
    void reset() noexcept;
    // The position the ZEDO writer reads: both of its fields take the value.
    const core::Point& currentPosition() const noexcept { return currentPosition_; }
    void setCurrentPosition(int32_t value) noexcept { currentPosition_ = {value, value}; }
    // The working copy (x) goes down as rows are written; the written copy (y) is vgRows.
    void clearWorkingPosition() noexcept { currentPosition_.x = 0; }
    // Whether the change source suspended tracking (while it applies changes of its own); the
    // tracking above goes on regardless, the flag is the source's.
    bool isSuspended() const noexcept { return suspended_; }
    void setSuspended(bool suspended) noexcept { suspended_ = suspended; }
    // The host's modified mark (IDocumentModified), kept as given.
    uint32_t modifiedMark() const noexcept { return modifiedMark_; }
    void setModifiedMark(uint32_t mark) noexcept { modifiedMark_ = mark; }

private:
    uint32_t state_ = kChangedEverything;
    ChangedCells changedCells_;
    core::Point currentPosition_ = core::kEmptyPoint;
    bool suspended_ = false;
    uint32_t modifiedMark_ = 0;
};

}  // namespace tabra
