#pragma once
// The list-stream form of a document's merged areas, three lists in the document's stream: the
// rectangle entries, the whole-row merges and the whole-column merges. Each list is begin of
// list, the number of entries (u64), one merge-entry record each (writeMergeEntry) in store
// order, end of list.
#include "model/merge/MergedAreas.h"

namespace tabra {

struct IStreamContext;

// The line stores of the merged areas.
enum class MergedLineStore { Rows, Columns };

void writeAreaList(IStreamContext& context, const MergedAreas& merges);
void writeAreaSet(IStreamContext& context, const MergedAreas& merges, MergedLineStore store);

// Reads a list into the rectangle store. A record readMergeEntry rejects is dropped; a record
// whose top row already holds entries under its left column with its kind and column set widens
// each of them to its right and bottom instead of being added. The extents become stale.
void readAreaList(IStreamContext& context, MergedAreas& merges);
// Reads a list into the line store: each record readMergeEntry accepts is added under its left
// column when its top is -1, else under its top row. The extents become stale.
void readAreaSet(IStreamContext& context, MergedAreas& merges, MergedLineStore store);

}  // namespace tabra
