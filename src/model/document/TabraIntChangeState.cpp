// The change state: how much of the document changed since change tracking was last reset
// (model/document/ChangeState.h).
#include "model/document/TabraInt.h"

namespace tabra {

// Folds one more change into changeState_. Changes to cells and changes to other things add up to
// kChangedCellsAndMore, and kChangedEverything holds until resetChangeTracking. After
// markCellChanged has set kChangedCellsOnly, for example, kMarkChanged gives kChangedCellsAndMore.
void TabraInt::markChanged(uint32_t kind)
{
    if (changeState_ == kChangedEverything) return;
    switch (kind) {
        case kMarkChanged:
            changeState_ = changeState_ == kNothingChanged || changeState_ == kChangedBeyondCells ? kChangedBeyondCells
                                                                                                   : kChangedCellsAndMore;
            break;
        case kMarkCellsChanged:
            changeState_ = changeState_ == kNothingChanged || changeState_ == kChangedCellsOnly ? kChangedCellsOnly
                                                                                                 : kChangedCellsAndMore;
            break;
        // Acts on an unchanged document alone: a state of kChangedCellsOnly or kChangedBeyondCells
        // stays as it is.
        case kMarkChangedIfUnchanged:
            if (changeState_ == kNothingChanged) changeState_ = kChangedCellsAndMore;
            break;
        case kMarkEverythingChanged:
            // The rows are fetched first: when fetching fails, the cells changed so far stay listed.
            loadAllRows();
            changedCells_.clear();
            if (!linkFactory_) {
                distributedKey_.clear();
                changeSource_.reset();
            }
            changeState_ = kChangedEverything;
            break;
        default: break;
    }
}

// Unlike kMarkEverythingChanged this fetches no rows, and it does not return early when the state
// is already kChangedEverything, so the clearing below runs on each call.
void TabraInt::markAllChanged()
{
    changeState_ = kChangedEverything;
    if (!linkFactory_) {
        distributedKey_.clear();
        changeSource_.reset();
    }
    changedCells_.clear();
}

void TabraInt::resetChangeTracking()
{
    changeState_ = kNothingChanged;
    changedCells_.clear();
    currentPosition_ = core::kEmptyPoint;
}

void TabraInt::markCellChanged(int32_t row, int32_t column)
{
    // Once everything counts as changed, single cells are no longer listed.
    if (changeState_ == kChangedEverything) return;
    if (changeState_ == kNothingChanged) changeState_ = kChangedCellsOnly;
    if (changeState_ == kChangedBeyondCells) changeState_ = kChangedCellsAndMore;
    changedCells_[row].insert(column);
}

}  // namespace tabra
