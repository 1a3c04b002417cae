/*
 * Places, unplaces and renames embedded tables through the named areas that refer to them. The
 * placement record removes or adds the named area and holds a reference to the table throughout,
 * so the table can be added again if the document has none under that name. The name record looks
 * the table up by area name at each apply and swaps names with it.
 */
#include "model/undo/EmbeddedTableChangeRecords.h"

#include <utility>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/interface/ITabraDocument.h"
#include "model/services/ServiceAccess.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

// The mode of addNamedArea that replaces a record under the name.
constexpr int32_t kReplace = static_cast<int32_t>(NamePolicy::Replace);

EmbeddedTable& requireTable(EmbeddedTable* table, const char16_t* record)
{
    if (!table) throw core::IllegalArgumentException(u"table", u"tabra", record, u"an embedded-table change needs the table");
    return *table;
}

}  // namespace

// ---- Placement -----------------------------------------------------------------------------

EmbeddedTableChangeRecord::EmbeddedTableChangeRecord(int32_t kind, ITabraDocument& document, EmbeddedTable* table)
    : ChangeRecord(kind, kRecordEmbeddedTable), table_(&requireTable(table, u"EmbeddedTableChangeRecord"))
{
    areaName_ = table_->getAreaName();
    // entry_ keeps its default value when the document has no area of that name.
    document.findNamedArea(areaName_, entry_);
}

void EmbeddedTableChangeRecord::place(ITabraDocument& document)
{
    // Works on a copy, so that entry_ stays as it was recorded and can be resolved afresh the next
    // time.
    NamedAreaRef entry = entry_;
    document.resolveAreaReference(entry);
    // A result of 0 means the document has no such table. Otherwise the entry takes the number
    // found now, not the one that was recorded.
    if (const uint64_t number = document.findEmbeddedTable(areaName_)) {
        entry.flag = NamedAreaRef::kEmbeddedTableArea;
        entry.id = number;
        document.addNamedArea(areaName_, entry, kReplace, nullptr);
        return;
    }
    // The document places the table under a free area name: the record follows it.
    document.addEmbeddedTable(entry, table_.get());
    // Without this, a later unplacing would remove the area under the old name and leave the table
    // placed.
    areaName_ = table_->getAreaName();
}

bool EmbeddedTableChangeRecord::apply(ITabraDocument& document)
{
    // An added table is unplaced while the flag is clear and placed again once it is set; for a
    // removed table it is the other way round.
    const bool unplace = (kind() == kChangeEmbeddedTableAdded) != isApplied();
    if (unplace)
        document.removeNamedArea(areaName_);
    else
        place(document);
    toggleApplied();
    return isApplied();
}

void EmbeddedTableChangeRecord::writeItems(IStreamContext& context) const
{
    context.listOut().putString(areaName_);
    NamedAreaRef::writeListStream(context, entry_);
    table_->writeListStream(context);
}

void EmbeddedTableChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    areaName_ = in.getString();
    entry_ = NamedAreaRef();
    NamedAreaRef::readListStream(context, entry_);
    // Taken before the table is made, so that the error points to where its form begins.
    const uint64_t tableAt = in.offset();
    table_ = createByIds<EmbeddedTable>(kEmbeddedTableClassId, EmbeddedTable::iid);
    if (!table_) core::throw_list_stream_error(u"no embedded table can be made to read one", tableAt);
    table_->readListStream(context);
}

// ---- Name ----------------------------------------------------------------------------------

EmbeddedTableNameChangeRecord::EmbeddedTableNameChangeRecord(EmbeddedTable* table)
    : ChangeRecord(kChangeEmbeddedTableName, kRecordEmbeddedTableName)
{
    EmbeddedTable& named = requireTable(table, u"EmbeddedTableNameChangeRecord");
    areaName_ = named.getAreaName();
    // The name held is the one the table has now, so the record must be made before the table is
    // renamed.
    tableName_ = named.getName();
}

bool EmbeddedTableNameChangeRecord::apply(ITabraDocument& document)
{
    NamedAreaRef entry;
    // The area name may since have been given to something else, so the entry must still be an
    // embedded table's before its id is used as a table number.
    if (document.findNamedArea(areaName_, entry) && entry.kind == NamedAreaRef::kArea &&
        entry.flag == NamedAreaRef::kEmbeddedTableArea)
        if (const core::ComPtr<EmbeddedTable> table = document.getEmbeddedTable(entry.id)) {
            // If the table is called B and the record holds A, the table becomes A and the record
            // holds B, ready for the opposite step.
            std::u16string current = table->getName();
            table->setName(tableName_);
            tableName_ = std::move(current);
        }
    toggleApplied();
    return isApplied();
}

void EmbeddedTableNameChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    out.putString(areaName_);
    out.putString(tableName_);
}

void EmbeddedTableNameChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    areaName_ = in.getString();
    tableName_ = in.getString();
}

}  // namespace tabra
