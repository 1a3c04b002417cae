/*
 * Places embedded tables in the sheet and takes them out again by adding and removing named areas.
 * create and add both go through place, which ties a table to its named area, and then tell the
 * view. Each table has two names: the area name, which decides whether it is placed, and its own
 * name, which is kept distinct among placed tables. Since removal leaves a table in the list, the
 * other methods test isPlaced rather than trusting the list.
 */
#include "model/edit/EmbeddedTablePlacements.h"

#include <algorithm>
#include <string>

#include "core/Exception.h"
#include "core/Guid.h"
#include "core/String.h"
#include "model/interface/AttachedView.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/table/IEmbeddedTableContent.h"
#include "model/undo/ChangeKinds.h"

namespace tabra {

namespace {

// The area name of a new table: a new identifier's text without its dashes.
std::u16string newAreaName()
{
    std::u16string name = core::to_string(core::create_UUID());
    std::erase(name, u'-');
    return name;
}

// operation is the name of the calling operation, reported in the exception.
EmbeddedTable& requireTable(EmbeddedTable* table, const char16_t* operation)
{
    if (!table) throw core::IllegalArgumentException(u"table", u"tabra", operation, u"an embedded table is required");
    return *table;
}

}  // namespace

core::Point EmbeddedTablePlacements::placementCell(const AreaRef& area)
{
    // The point is {column, row}. A columns area starting at column 3 gives {3, 0}, a rows area
    // starting at row 3 gives {0, 3}.
    const core::Rect r = area.normalizedRect();
    switch (area.kind()) {
    case AreaKind::Table: return {0, 0};
    case AreaKind::Rows: return {0, r.top};
    case AreaKind::Columns: return {r.left, 0};
    case AreaKind::Rectangle: break;
    }
    return {r.left, r.top};
}

void EmbeddedTablePlacements::announce(EmbeddedTable& table)
{
    if (IAttachedView* view = host_.editView())
        if (const auto identity = core::query<IEmbeddedTableIdentity>(&table)) view->embeddedTableAdded(identity.get());
}

void EmbeddedTablePlacements::place(EmbeddedTable& table, NamedAreaRef entry, NamePolicy policy,
                                    const core::ComPtr<IChangeLog>& recorder)
{
    const std::u16string givenName = table.getAreaName();
    entry.flag = NamedAreaRef::kEmbeddedTableArea;
    // Appending comes first because the named area must carry the number the table gets here.
    entry.id = tables_.append(core::ComPtr<EmbeddedTable>(&table));
    std::u16string areaName;
    try {
        namedAreas_.add(givenName, entry, static_cast<int32_t>(policy), &areaName);
        table.setAreaName(areaName);
        if (recorder) recorder->recordKind53(kChangeEmbeddedTableAdded, &table);
    } catch (...) {
        // The placement is taken back whole.
        if (!areaName.empty()) namedAreas_.items().erase(areaName);
        table.setAreaName(givenName);
        tables_.dropLast();
        throw;
    }
}

core::ComPtr<EmbeddedTable> EmbeddedTablePlacements::create(const GUID& contentClassId, core::Point cell)
{
    host_.markEditChanged();
    const core::ComPtr<IUnknown> content = createByIds(contentClassId, kEmbeddedTableContentIid);
    if (!content) return nullptr;
    core::ComPtr<EmbeddedTable> table = createByIds<EmbeddedTable>(kEmbeddedTableClassId, EmbeddedTable::iid);
    if (!table) return nullptr;
    table->initialize(&doc(), content.get());
    // Must precede place, which reads the area name from the table.
    table->setAreaName(newAreaName());
    // A rectangle of one cell, its corners inclusive and given as row, then column.
    const NamedAreaRef entry(AreaRef::makeRect(cell.y, cell.x, cell.y, cell.x, doc().getColumnSetOfRow(cell.y)));
    place(*table, entry, NamePolicy::Replace, host_.editUndoRecorder());
    announce(*table);
    table->notifyContent(true);
    return table;
}

void EmbeddedTablePlacements::add(const NamedAreaRef& entry, EmbeddedTable* added)
{
    EmbeddedTable& table = requireTable(added, u"SheetDocument::addEmbeddedTable");
    place(table, entry, NamePolicy::RenameNew, host_.editUndoRecorder());
    announce(table);
    // Reached only when place has succeeded, so a failed add does not change the table's owner.
    table.setOwner(&doc());
    table.notifyContent(false);
    makeNameUnique(table);
}

void EmbeddedTablePlacements::makeNameUnique(EmbeddedTable& table)
{
    // The table is already placed by now, so its own name has to be left out of the taken ones or
    // it would clash with itself.
    const auto taken = tables_.namesOfOtherPlacedTables(table, placedTest());
    const std::u16string name = EmbeddedTables::uniqueNameOf(table.getName(), taken);
    if (name != table.getName()) table.setName(name);
}

EmbeddedTables::IsPlaced EmbeddedTablePlacements::placedTest() const
{
    // The test holds a pointer to this object and must not be used after it is gone.
    return [this](EmbeddedTable& table) { return isPlaced(&table); };
}

bool EmbeddedTablePlacements::isPlaced(EmbeddedTable* table) const
{
    return table && namedAreas_.items().find(table->getAreaName()) != namedAreas_.items().end();
}

void EmbeddedTablePlacements::remove(IUnknown* content)
{
    host_.markEditChanged();
    const core::ComPtr<EmbeddedTable> table = tables_.findByContent(content);
    // Content without a table gives null here, which counts as not placed, so nothing is recorded
    // or removed.
    if (!isPlaced(table.get())) return;
    if (const core::ComPtr<IChangeLog> recorder = host_.editUndoRecorder())
        recorder->recordKind53(kChangeEmbeddedTableRemoved, table.get());
    namedAreas_.remove(table->getAreaName());
}

void EmbeddedTablePlacements::assignUniqueName(EmbeddedTable* named, std::u16string_view baseName)
{
    EmbeddedTable& table = requireTable(named, u"SheetDocument::assignUniqueEmbeddedTableName");
    host_.markEditChanged();
    const auto taken = tables_.namesOfOtherPlacedTables(table, placedTest());
    table.setName(EmbeddedTables::firstFreeNumberedName(baseName, taken));
}

void EmbeddedTablePlacements::removeAll()
{
    host_.markEditChanged();
    // Collected beforehand, because removing a named area changes what isPlaced answers.
    EmbeddedTableList placed;
    for (const core::ComPtr<EmbeddedTable>& table : tables_.list())
        if (isPlaced(table.get())) placed.push_back(table);
    // Every removal is recorded before the first one is made.
    if (const core::ComPtr<IChangeLog> recorder = host_.editUndoRecorder())
        for (const core::ComPtr<EmbeddedTable>& table : placed)
            recorder->recordKind53(kChangeEmbeddedTableRemoved, table.get());
    for (const core::ComPtr<EmbeddedTable>& table : placed) namedAreas_.remove(table->getAreaName());
}

bool EmbeddedTablePlacements::rename(EmbeddedTable* renamed, std::u16string_view name)
{
    EmbeddedTable& table = requireTable(renamed, u"SheetDocument::renameEmbeddedTable");
    if (!core::is_valid_name(name)) return false;
    // The table's own name is not among the taken ones, so renaming it to its present name
    // succeeds. Both refusals come before the document is marked as changed.
    if (tables_.namesOfOtherPlacedTables(table, placedTest()).contains(name)) return false;
    host_.markEditChanged();
    table.setName(name);
    return true;
}

}  // namespace tabra
