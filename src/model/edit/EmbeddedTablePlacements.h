#pragma once
// The embedded tables of a document placed in its sheet (model/table/EmbeddedTables.h): made,
// added, numbered, named and unplaced. A table is placed while a named area exists under its area
// name; unplacing removes that name and keeps the table and its number. Placing and unplacing are
// recorded for undo, and the view is told of a table added.
//
// It owns no state of its own: it works on the document's tables and named areas given at
// construction and reaches the document through its AreaEditHost. Holding references only, it is
// made by the document for each operation.
#include <cstdint>
#include <string_view>

#include "core/Com.h"
#include "core/Geometry.h"
#include "model/area/NamedAreas.h"
#include "model/edit/AreaEditHost.h"
#include "model/range/SheetNamedAreas.h"
#include "model/table/EmbeddedTables.h"

namespace tabra {

class EmbeddedTablePlacements {
public:
    EmbeddedTablePlacements(AreaEditHost& host, EmbeddedTables& tables, SheetNamedAreas& namedAreas) noexcept
        : host_(host), tables_(tables), namedAreas_(namedAreas)
    {
    }
    EmbeddedTablePlacements(const EmbeddedTablePlacements&) = delete;
    EmbeddedTablePlacements& operator=(const EmbeddedTablePlacements&) = delete;

    // The cell at which a table made over the area is placed: its top-left cell, column 0 for rows
    // and row 0 for columns.
    static core::Point placementCell(const AreaRef& area);
    // A new table of the content class placed at the cell under a new area name; null when the
    // content or the table object cannot be made.
    core::ComPtr<EmbeddedTable> create(const GUID& contentClassId, core::Point cell);
    // The table (required: core::IllegalArgumentException) placed by the entry, its area name
    // renamed when taken, and its name made unique among the placed tables.
    void add(const NamedAreaRef& entry, EmbeddedTable* table);
    bool isPlaced(EmbeddedTable* table) const;
    // Unplaces the placed table of the content, or every placed table (each recorded before the
    // first is removed).
    void remove(IUnknown* content);
    void removeAll();
    // The table (required) named baseName followed by the first number no other placed table has.
    void assignUniqueName(EmbeddedTable* table, std::u16string_view baseName);
    // False when the name is no valid name or another placed table has it.
    bool rename(EmbeddedTable* table, std::u16string_view name);

private:
    ITabraDocument& doc() { return host_.editDocument(); }
    // The table appended and placed by the entry under its area name (the name actually used
    // becomes its area name) and the placement recorded, all taken back when a step raises.
    void place(EmbeddedTable& table, NamedAreaRef entry, NamePolicy policy, const core::ComPtr<IChangeLog>& recorder);
    void announce(EmbeddedTable& table);
    void makeNameUnique(EmbeddedTable& table);
    EmbeddedTables::IsPlaced placedTest() const;

    AreaEditHost& host_;
    EmbeddedTables& tables_;
    SheetNamedAreas& namedAreas_;
};

}  // namespace tabra
