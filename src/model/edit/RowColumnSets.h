#pragma once
// The column sets of rows as a whole: rows given a set (their whole-column merges, named areas and
// merged areas following them, the set made to cover their cells and the drawings that start in
// them), rows and the whole table taken back to the default set, and a set's column count trimmed
// to what it covers.
//
// It owns no state of its own: it works on the document's parts given at construction and reaches
// the document through its AreaEditHost. Holding references only, it is made by the document for
// each operation.
#include <cstdint>
#include <map>
#include <vector>

#include "model/edit/AreaEditHost.h"
#include "model/merge/SheetMerges.h"
#include "model/sheet/RowStorage.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

class RowColumnSets {
public:
    RowColumnSets(AreaEditHost& host, SheetColumnSets& sets, RowStorage& rows, SheetMerges& merges) noexcept
        : host_(host), sets_(sets), rows_(rows), merges_(merges)
    {
    }
    RowColumnSets(const RowColumnSets&) = delete;
    RowColumnSets& operator=(const RowColumnSets&) = delete;

    // Refuses (before any change) more rows than assign may give a set of their own.
    void checkRowsToAssign(const AreaRef& rows, bool toDefault) const;
    // The rows of a rows area or rectangle (any other kind: every used row, at least one) use the
    // set (the default set for null).
    void assign(ColumnSet* set, const AreaRef& rows);
    // A rows area's rows, or for the whole table every row, use the default set again, which is
    // made to cover their cells first.
    void removeInArea(const AreaRef& area);
    // The set's column count lowered (or raised) to what its column entries that carry more than a
    // width, the cells and drawings of its rows, its named areas and its merged areas need.
    void trim(ColumnSet& set);
    // The last column the row's cells take (a merged area's right column for the last cell); -1
    // for a row without cells.
    int32_t lastCellColumn(int32_t row);

private:
    ITabraDocument& doc() { return host_.editDocument(); }
    bool hasMergedAreas() const { return !merges_.stores().empty(); }
    // The sets rows left, each once, by identity.
    using LeftSets = std::map<ColumnSet*, core::ComPtr<ColumnSet>>;
    // The rows first..last leave their sets for target.
    LeftSets moveRows(const core::ComPtr<ColumnSet>& target, int64_t first, int64_t last);
    // The whole-column merges of the sets left follow the rows; the column groups of a set no row
    // uses any more go.
    void leaveSets(const LeftSets& left, ColumnSet& target);
    // The set covers the cells of the rows first..last and the drawings that start in them.
    void coverRowsContent(ColumnSet& target, int64_t first, int64_t last);
    // The column groups of the sets go, recorded for undo when a step records.
    void removeColumnGroupsOf(const std::vector<ColumnSet*>& sets);

    AreaEditHost& host_;
    SheetColumnSets& sets_;
    RowStorage& rows_;
    SheetMerges& merges_;
};

}  // namespace tabra
