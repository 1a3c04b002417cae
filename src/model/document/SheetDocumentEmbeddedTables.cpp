// Embedded tables of the document (model/table/EmbeddedTables.h): made, added, numbered, found,
// named and unplaced (model/edit/EmbeddedTablePlacements.h), and copied
// (model/table/EmbeddedTableCopy.h).
#include "model/document/SheetDocument.h"
#include "model/edit/EmbeddedTablePlacements.h"
#include "model/interface/AttachedView.h"
#include "model/table/EmbeddedTableCopy.h"

namespace tabra {

// Forwards work on embedded tables to a placement helper or straight to embeddedTables_. The
// helper is built anew for each call from the document, its tables and its named areas, so nothing
// can be kept in it between calls. Lookups by number or area name need no helper. Insertion tells
// the view first, then creates through createEmbeddedTable, which checks the cell, and lets
// inactive recorders go only once a table exists.
EmbeddedTablePlacements SheetDocument::tablePlacements()
{
    return EmbeddedTablePlacements(*this, embeddedTables_, namedAreas_);
}

core::ComPtr<EmbeddedTable> SheetDocument::createEmbeddedTable(const GUID& contentClassId, const AreaRef& area)
{
    const core::Point cell = EmbeddedTablePlacements::placementCell(area);
    // A Point holds the column in x and the row in y, so row 4, column 2 arrives as {2, 4} and is
    // checked as (4, 2). The check must stay ahead of create, which adds the table.
    checkCellPosition(cell.y, cell.x);
    return tablePlacements().create(contentClassId, cell);
}

void SheetDocument::addEmbeddedTable(const NamedAreaRef& entry, EmbeddedTable* added)
{
    tablePlacements().add(entry, added);
}

core::ComPtr<EmbeddedTable> SheetDocument::getEmbeddedTable(uint64_t number) { return embeddedTables_.at(number); }

core::ComPtr<EmbeddedTable> SheetDocument::insertEmbeddedTable(const GUID& contentClassId, const AreaRef& area)
{
    // The view hears of the insertion before the cell is checked and before a table exists, so
    // this notice does not promise that a table follows.
    if (IAttachedView* view = hostView()) view->embeddedTableInserting(0, contentClassId, area);
    core::ComPtr<EmbeddedTable> table = createEmbeddedTable(contentClassId, area);
    if (table) releaseInactiveRecorders();
    return table;
}

uint64_t SheetDocument::findEmbeddedTable(std::u16string_view name) { return embeddedTables_.findByAreaName(name); }

bool SheetDocument::isEmbeddedTablePlaced(EmbeddedTable* table) { return tablePlacements().isPlaced(table); }

void SheetDocument::removeEmbeddedTable(IUnknown* content) { tablePlacements().remove(content); }

void SheetDocument::assignUniqueEmbeddedTableName(EmbeddedTable* named, std::u16string_view baseName)
{
    tablePlacements().assignUniqueName(named, baseName);
}

void SheetDocument::removeAllEmbeddedTables() { tablePlacements().removeAll(); }

bool SheetDocument::copyEmbeddedTable(EmbeddedTable* source, core::ComPtr<EmbeddedTable>& out)
{
    return tabra::copyEmbeddedTable(source, *this, out);
}

bool SheetDocument::renameEmbeddedTable(EmbeddedTable* renamed, std::u16string_view name)
{
    return tablePlacements().rename(renamed, name);
}

}  // namespace tabra
