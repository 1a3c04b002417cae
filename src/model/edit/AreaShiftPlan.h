#pragma once
// One insertion or deletion of an area as the document carries it out: where it takes place
// (model/area/AreaShiftGeometry.h) and what the shift does, planned before anything changes: the undo records, all made
// first, then the changes in their order. A recording that fails so leaves the document as it was.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Geometry.h"
#include "model/area/AreaShiftGeometry.h"
#include "model/merge/SheetMerges.h"
#include "model/sheet/ColumnSet.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

class DrawingItem;

struct AreaShiftPlan : AreaShiftGeometry {
    std::vector<std::function<void(IChangeLog&)>> records;
    std::vector<std::function<void()>> changes;

    // What earlier steps removed, for the later steps to leave alone.
    MergeShift merges;
    std::vector<const DrawingItem*> removedDrawings;
    std::set<std::u16string> removedNames;
    bool printAreaRemoved = false;
    bool repeatedRowsRemoved = false;
    bool repeatedColumnsRemoved = false;
    bool repeatsRecorded = false;
    // The largest right column of what a rectangle insertion moved, -1 for none.
    int64_t widestMovedColumn = -1;

    void record(std::function<void(IChangeLog&)> make) { records.push_back(std::move(make)); }
    void change(std::function<void()> make) { changes.push_back(std::move(make)); }
};

}  // namespace tabra
