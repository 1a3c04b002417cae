#pragma once
// Hiding and showing whole rows and columns. A row or column is hidden by the hidden property of
// its format record; hiding gives it the index of a copy of its format with the property set,
// showing one without it. Hiding exactly the span of a group collapses the group; showing can
// expand the groups it meets.
//
// It owns no state of its own: it works on the document's rows, column sets and groups given at
// construction and reaches the document through its AreaEditHost. Holding references only, it is
// made by the document for each operation.
#include <cstdint>

#include "model/edit/AreaEditHost.h"
#include "model/group/SheetOutlineGroups.h"
#include "model/sheet/RowStorage.h"
#include "model/sheet/SheetColumnSets.h"

namespace tabra {

class AreaRef;

class LineHiding {
public:
    LineHiding(AreaEditHost& host, RowStorage& rows, SheetColumnSets& sets, SheetOutlineGroups& groups) noexcept
        : host_(host), rows_(rows), sets_(sets), groups_(groups)
    {
    }
    LineHiding(const LineHiding&) = delete;
    LineHiding& operator=(const LineHiding&) = delete;

    // Rows and columns areas are hidden (every line of the span gets a record: the span is checked
    // before anything changes); other areas only mark the document changed.
    void hide(const AreaRef& area);
    // The table, rows or columns of the area are shown, and with expandGroups the groups they
    // meet expanded; a rectangle shows nothing.
    void show(const AreaRef& area, bool expandGroups);

private:
    // The index of the group whose span and column set are the hidden span's, or the group count.
    size_t groupOfSpan(const SheetOutlineGroups::Span& span, bool columns, const ColumnSet* set);
    void showRows(int32_t from, int32_t to);
    void showColumns(ColumnSet& set, int32_t from, int32_t to);
    // Replaces a row or column format index by that of its format with the hidden property set
    // or cleared; showing leaves formats that are not hidden alone.
    void setHiddenFormat(uint64_t& index, bool hidden);

    AreaEditHost& host_;
    RowStorage& rows_;
    SheetColumnSets& sets_;
    SheetOutlineGroups& groups_;
};

}  // namespace tabra
