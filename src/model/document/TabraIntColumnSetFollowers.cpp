// What merged areas and column groups do when rows change column sets: whole-column merges
// follow the rows to their new set, the column groups of a set that no row uses any more go,
// and a set's merged areas count when its column count is trimmed. The merged-area operations
// (rebinding, the merged area at a cell) are asked only while the document has merged areas.
//
// The document keeps no merged areas and no groups yet: nothing can create them, so there is
// nothing to follow. These are the places where the merged-area and grouping code joins in.
#include "model/document/TabraInt.h"

namespace tabra {

bool TabraInt::hasMergedAreas()
{
    return false;
}

void TabraInt::moveWholeColumnMerges(ColumnSet&, ColumnSet&) {}

void TabraInt::removeColumnGroupsOf(const std::vector<ColumnSet*>&) {}

int32_t TabraInt::mergedAreasColumnExtent(ColumnSet&)
{
    return 0;
}

}  // namespace tabra
