#pragma once
// What the merges of a document ask of the document beyond its main interface: change marking,
// the undo records of an open step, and growing the sheet and its column sets to hold a merge.
#include <cstdint>
#include <string>

#include "model/area/AreaRef.h"
#include "model/area/NamedAreas.h"
#include "model/merge/MergeEntry.h"

namespace tabra {

struct ITabraDocument;
class ColumnSet;

class MergeHost {
public:
    // The document's main interface: its cells, effective formats, areas and named areas.
    virtual ITabraDocument& mergeDocument() = 0;
    // The document changed (a plain change mark).
    virtual void markMergesChanged() = 0;
    // Undo records, made only while a step records: a merge entry added or removed, the cells of
    // an area before they change (gathered: before they are gathered into the first cells), a
    // named area's change.
    virtual void recordMergeAdded(const MergeEntry& entry) = 0;
    virtual void recordMergeRemoved(const MergeEntry& entry) = 0;
    virtual void recordAreaCells(const AreaRef& area, bool gathered) = 0;
    virtual void recordNamedAreaChange(int32_t kind, const std::u16string& name, const NamedAreaRef& entry) = 0;
    // The used row count grows to hold the row; the set's column count grows to count.
    virtual void coverRow(int32_t row) = 0;
    virtual void ensureColumnCount(ColumnSet& set, int32_t count) = 0;
    // Erases the cell objects of the area's cells.
    virtual void removeCellObjectsInArea(const AreaRef& area) = 0;

protected:
    ~MergeHost() = default;
};

}  // namespace tabra
