// The change state: how much of the document changed since change tracking was last reset.
// 0 nothing, 1 changes not recorded cell by cell, 2 only single cells (recorded), 3 both,
// 4 everything (no cell is recorded any more).
#include "model/document/TabraInt.h"

namespace tabra {

void TabraInt::markChanged(uint32_t kind)
{
    if (changeState_ == 4) return;
    switch (kind) {
        case 1: changeState_ = changeState_ < 2 ? 1 : 3; break;
        case 2: changeState_ = changeState_ % 2 == 0 ? 2 : 3; break;
        case 3:
            // Only an unchanged document moves: states 1 to 3 stay.
            if (changeState_ == 0) changeState_ = 3;
            break;
        case 4:
            // The rows are fetched first: when fetching fails, the cells changed so far stay listed.
            loadAllRows();
            changedCells_.clear();
            if (!linkFactory_) {
                distributedKey_.clear();
                changeSource_.reset();
            }
            changeState_ = 4;
            break;
        default: break;
    }
}

void TabraInt::markAllChanged()
{
    changeState_ = 4;
    if (!linkFactory_) {
        distributedKey_.clear();
        changeSource_.reset();
    }
    changedCells_.clear();
}

void TabraInt::resetChangeTracking()
{
    changeState_ = 0;
    changedCells_.clear();
    currentPosition_ = core::kEmptyPoint;
}

void TabraInt::markCellChanged(int32_t row, int32_t column)
{
    if (changeState_ == 4) return;
    if (changeState_ == 0) changeState_ = 2;
    if (changeState_ == 1) changeState_ = 3;
    changedCells_[row].insert(column);
}

}  // namespace tabra
