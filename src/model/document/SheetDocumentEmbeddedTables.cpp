// Embedded tables of the document (model/table/EmbeddedTables.h): made, added, numbered, found,
// named, copied and unplaced. A table is placed while a named area exists under its area name;
// unplacing removes that name and keeps the table and its number.
#include <algorithm>
#include <string>

#include "core/Exception.h"
#include "core/Guid.h"
#include "core/ListStream.h"
#include "core/String.h"
#include "model/document/SheetDocument.h"
#include "model/interface/AttachedView.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

// The area name of a new table: a new identifier's text without its dashes.
std::u16string newAreaName()
{
    std::u16string name = core::to_string(core::create_UUID());
    std::erase(name, u'-');
    return name;
}

// The cell at which a table made over the area is placed: its top-left cell, column 0 for rows
// and row 0 for columns.
core::Point placementCell(const AreaRef& area)
{
    const core::Rect r = area.normalizedRect();
    switch (area.kind()) {
    case AreaKind::Table:
        return {0, 0};
    case AreaKind::Rows:
        return {0, r.top};
    case AreaKind::Columns:
        return {r.left, 0};
    case AreaKind::Rectangle:
        break;
    }
    return {r.left, r.top};
}

EmbeddedTable& requireTable(EmbeddedTable* table, const char16_t* operation)
{
    if (!table) throw core::IllegalArgumentException(u"table", u"tabra", operation, u"an embedded table is required");
    return *table;
}

}  // namespace

void SheetDocument::announceEmbeddedTable(EmbeddedTable& table)
{
    if (IAttachedView* view = hostView())
        if (const auto identity = core::query<IEmbeddedTableIdentity>(&table)) view->embeddedTableAdded(identity.get());
}

void SheetDocument::placeEmbeddedTable(EmbeddedTable& table, NamedAreaRef entry, NamePolicy policy,
                                  const core::ComPtr<IChangeLog>& recorder)
{
    const std::u16string givenName = table.getAreaName();
    entry.flag = NamedAreaRef::kEmbeddedTableArea;
    entry.id = embeddedTables_.append(core::ComPtr<EmbeddedTable>(&table));
    std::u16string areaName;
    try {
        addNamedArea(givenName, entry, static_cast<int32_t>(policy), &areaName);
        table.setAreaName(areaName);
        if (recorder) recorder->recordKind53(kChangeEmbeddedTableAdded, &table);
    } catch (...) {
        // The placement is taken back whole.
        if (!areaName.empty()) namedAreas_.items().erase(areaName);
        table.setAreaName(givenName);
        embeddedTables_.dropLast();
        throw;
    }
}

core::ComPtr<EmbeddedTable> SheetDocument::createEmbeddedTable(const GUID& contentClassId, const AreaRef& area)
{
    const core::Point cell = placementCell(area);
    checkCellPosition(cell.y, cell.x);
    markChanged(kMarkChanged);
    const core::ComPtr<IUnknown> content = createByIds(contentClassId, kEmbeddedTableContentIid);
    if (!content) return nullptr;
    core::ComPtr<EmbeddedTable> table = createByIds<EmbeddedTable>(kEmbeddedTableClassId, EmbeddedTable::iid);
    if (!table) return nullptr;
    table->initialize(this, content.get());
    table->setAreaName(newAreaName());
    const NamedAreaRef entry(AreaRef::makeRect(cell.y, cell.x, cell.y, cell.x, getColumnSetOfRow(cell.y)));
    placeEmbeddedTable(*table, entry, NamePolicy::Replace, activeUndoRecorder());
    announceEmbeddedTable(*table);
    table->notifyContent(true);
    return table;
}

void SheetDocument::addEmbeddedTable(const NamedAreaRef& entry, EmbeddedTable* added)
{
    EmbeddedTable& table = requireTable(added, u"SheetDocument::addEmbeddedTable");
    placeEmbeddedTable(table, entry, NamePolicy::RenameNew, activeUndoRecorder());
    announceEmbeddedTable(table);
    table.setOwner(this);
    table.notifyContent(false);
    makeEmbeddedTableNameUnique(table);
}

void SheetDocument::makeEmbeddedTableNameUnique(EmbeddedTable& table)
{
    const auto taken = embeddedTables_.namesOfOtherPlacedTables(table, placedTest());
    const std::u16string name = EmbeddedTables::uniqueNameOf(table.getName(), taken);
    if (name != table.getName()) table.setName(name);
}

EmbeddedTables::IsPlaced SheetDocument::placedTest()
{
    return [this](EmbeddedTable& table) { return isEmbeddedTablePlaced(&table); };
}

core::ComPtr<EmbeddedTable> SheetDocument::getEmbeddedTable(uint64_t number) { return embeddedTables_.at(number); }

core::ComPtr<EmbeddedTable> SheetDocument::insertEmbeddedTable(const GUID& contentClassId, const AreaRef& area)
{
    if (IAttachedView* view = hostView()) view->embeddedTableInserting(0, contentClassId, area);
    core::ComPtr<EmbeddedTable> table = createEmbeddedTable(contentClassId, area);
    if (table) releaseInactiveRecorders();
    return table;
}

uint64_t SheetDocument::findEmbeddedTable(std::u16string_view name) { return embeddedTables_.findByAreaName(name); }

bool SheetDocument::isEmbeddedTablePlaced(EmbeddedTable* table)
{
    return table && namedAreas_.items().find(table->getAreaName()) != namedAreas_.items().end();
}

void SheetDocument::removeEmbeddedTable(IUnknown* content)
{
    markChanged(kMarkChanged);
    const core::ComPtr<EmbeddedTable> table = embeddedTables_.findByContent(content);
    if (!isEmbeddedTablePlaced(table.get())) return;
    if (const core::ComPtr<IChangeLog> recorder = activeUndoRecorder())
        recorder->recordKind53(kChangeEmbeddedTableRemoved, table.get());
    removeNamedArea(table->getAreaName());
}

void SheetDocument::assignUniqueEmbeddedTableName(EmbeddedTable* named, std::u16string_view baseName)
{
    EmbeddedTable& table = requireTable(named, u"SheetDocument::assignUniqueEmbeddedTableName");
    markChanged(kMarkChanged);
    const auto taken = embeddedTables_.namesOfOtherPlacedTables(table, placedTest());
    table.setName(EmbeddedTables::firstFreeNumberedName(baseName, taken));
}

void SheetDocument::removeAllEmbeddedTables()
{
    markChanged(kMarkChanged);
    EmbeddedTableList placed;
    for (const core::ComPtr<EmbeddedTable>& table : embeddedTables_.list())
        if (isEmbeddedTablePlaced(table.get())) placed.push_back(table);
    // Every removal is recorded before the first one is made.
    if (const core::ComPtr<IChangeLog> recorder = activeUndoRecorder())
        for (const core::ComPtr<EmbeddedTable>& table : placed) recorder->recordKind53(kChangeEmbeddedTableRemoved, table.get());
    for (const core::ComPtr<EmbeddedTable>& table : placed) removeNamedArea(table->getAreaName());
}

bool SheetDocument::copyEmbeddedTable(EmbeddedTable* source, core::ComPtr<EmbeddedTable>& out)
{
    if (!source || !source->canCopy()) return false;
    core::ListOutStream written;
    const RefPtr<ListOutputStorage> outStorage = makeRef<ListOutputStorage>(written);
    const core::ComPtr<StreamContext> writer = createStreamContext();
    writer->attachOutput(outStorage, this, false);
    source->writeListStream(*writer);

    core::ComPtr<EmbeddedTable> copy = createByIds<EmbeddedTable>(kEmbeddedTableClassId, EmbeddedTable::iid);
    if (!copy) return false;
    const std::vector<uint8_t>& bytes = written.data();
    core::ListInStream in(bytes.data(), bytes.size());
    const RefPtr<ListInputStorage> inStorage = makeRef<ListInputStorage>(in, outStorage->embeddedFiles());
    const core::ComPtr<StreamContext> reader = createStreamContext();
    reader->attachInput(inStorage, this);
    copy->readListStream(*reader);
    out = std::move(copy);
    return true;
}

bool SheetDocument::renameEmbeddedTable(EmbeddedTable* renamed, std::u16string_view name)
{
    EmbeddedTable& table = requireTable(renamed, u"SheetDocument::renameEmbeddedTable");
    if (!core::is_valid_name(name)) return false;
    if (embeddedTables_.namesOfOtherPlacedTables(table, placedTest()).contains(name)) return false;
    markChanged(kMarkChanged);
    table.setName(name);
    return true;
}

}  // namespace tabra
