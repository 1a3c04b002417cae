#include "model/undo/ChangeTracking.h"

namespace tabra {

void ChangeTracking::mark(uint32_t kind) noexcept
{
    if (state_ == kChangedEverything) return;
    switch (kind) {
    case kMarkChanged:
        state_ =
            state_ == kNothingChanged || state_ == kChangedBeyondCells ? kChangedBeyondCells : kChangedCellsAndMore;
        break;
    case kMarkCellsChanged:
        state_ = state_ == kNothingChanged || state_ == kChangedCellsOnly ? kChangedCellsOnly : kChangedCellsAndMore;
        break;
    case kMarkChangedIfUnchanged:
        if (state_ == kNothingChanged) state_ = kChangedCellsAndMore;
        break;
    default: break;
    }
}

void ChangeTracking::markCell(int32_t row, int32_t column)
{
    if (state_ == kChangedEverything) return;
    if (state_ == kNothingChanged) state_ = kChangedCellsOnly;
    if (state_ == kChangedBeyondCells) state_ = kChangedCellsAndMore;
    changedCells_[row].insert(column);
}

void ChangeTracking::markEverything() noexcept
{
    changedCells_.clear();
    state_ = kChangedEverything;
}

void ChangeTracking::reset() noexcept
{
    state_ = kNothingChanged;
    changedCells_.clear();
    currentPosition_ = core::kEmptyPoint;
}

}  // namespace tabra
