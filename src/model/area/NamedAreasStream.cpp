// The list-stream and legacy forms of named areas (declared with NamedAreas).
#include <vector>

#include "core/Converter.h"
#include "core/ListStream.h"
#include "core/String.h"
#include "model/area/NamedAreas.h"
#include "model/sheet/ColumnSet.h"
#include "model/stream/LegacyStrings.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

// From this version on a record carries its flag and an embedded table's number.
constexpr FormatVersion kFlagVersion{1, 0, 32};

// Writer and reader both ask this, so the table number is put and taken under the same condition.
bool isTableArea(const NamedAreaRef& ref) noexcept
{
    return ref.kind == NamedAreaRef::kArea && ref.flag == NamedAreaRef::kEmbeddedTableArea;
}

bool isWrittenToListStream(const NamedAreaRef& ref, StreamDocument& document)
{
    if (ref.kind == NamedAreaRef::kDrawing) return true;
    // A record of kind kNone must not get into the stream, because readListStream raises an error
    // for any kind other than area and drawing.
    if (ref.kind != NamedAreaRef::kArea) return false;
    if (ref.flag == NamedAreaRef::kOrdinaryArea) return true;
    return ref.flag == NamedAreaRef::kEmbeddedTableArea && document.canSaveEmbeddedTable(ref.id);
}

bool isWrittenToLegacy(const NamedAreaRef& ref, bool templateMode)
{
    // Unlike the list stream, this form lets records of kind kNone through; writeLegacy gives them
    // the same zero bounds as a drawing.
    if (ref.kind != NamedAreaRef::kArea) return true;
    if (ref.flag != NamedAreaRef::kOrdinaryArea) return false;
    return !templateMode || (ref.area.kind() != AreaKind::Rows && ref.area.kind() != AreaKind::Columns);
}

GUID ownerIdOf(const AreaRef& area)
{
    // An area whose owner yields no column set is written with the null id.
    core::ComPtr<ColumnSet> set = ColumnSet::from(area.getOwner().get());
    return set ? set->getUuid() : core::kUUIDNull;
}

}  // namespace

void NamedAreaRef::writeListStream(IStreamContext& context, const NamedAreaRef& ref)
{
    core::ListOutStream& out = context.listOut();
    out.putBeginOfList();
    out.putInt(static_cast<int32_t>(ref.kind));
    if (ref.kind == kArea)
        ref.area.writeListItem(out, ownerIdOf(ref.area));
    else
        out.putUInt64(ref.id);
    out.putUInt(ref.flag);
    // The table is stored under the id that the context gives it, not under the number held in the
    // record.
    if (isTableArea(ref)) out.putUInt64(context.tableId(ref.id));
    out.putEndOfList();
}

void NamedAreaRef::readListStream(IStreamContext& context, NamedAreaRef& ref)
{
    core::ListInStream& in = context.listIn();
    StreamDocument& document = context.document();
    in.getBeginOfList();
    NamedAreaRef read;
    // Taken before the kind is read, so that an error points at the offending item and not behind
    // it.
    const uint64_t kindAt = in.offset();
    const int32_t kind = in.getInt();
    if (kind == static_cast<int32_t>(kArea)) {
        read.kind = kArea;
        GUID ownerId;
        AreaRef area = AreaRef::readListItem(in, ownerId);
        // The stored area names its column set only by id, so it is bound to a live owner before
        // it goes into the record. The default set steps in when the lookup finds nothing.
        core::ComPtr<ColumnSet> owner = document.findColumnSetById(ownerId);
        if (!owner) owner = document.getDefaultColumnSet();
        area.rebindOwner(core::query<IUnknown>(owner.get()));
        read.area = area;
    } else if (kind == static_cast<int32_t>(kDrawing)) {
        read.kind = kDrawing;
        read.id = in.getUInt64();
    } else {
        core::throw_list_stream_error(u"named area: kind " + core::string_ito(kind) + u" is unknown", kindAt);
    }
    if (document.getFormatVersion() >= kFlagVersion) {
        // The flag decides whether a table number follows, so it has to be read first.
        read.flag = in.getUInt();
        if (isTableArea(read)) read.id = in.getUInt64();
    }
    // Items that follow the known ones in the record are passed over, so the end of the list is
    // found even when a record carries more.
    in.skipListContent();
    in.getEndOfList();
    ref = std::move(read);
}

void NamedAreas::writeListStream(IStreamContext& context, const NamedAreas& areas)
{
    StreamDocument& document = context.document();
    // The count precedes the entries in the stream, so the entries are chosen before anything is
    // put. The pointers stay valid because the map does not change meanwhile.
    std::vector<const NameMap::value_type*> written;
    for (const auto& entry : areas.names_)
        if (isWrittenToListStream(entry.second, document)) written.push_back(&entry);
    core::ListOutStream& out = context.listOut();
    out.putBeginOfList();
    out.putUInt(static_cast<uint32_t>(written.size()));
    for (const auto* entry : written) {
        out.putString(entry->first);
        NamedAreaRef::writeListStream(context, entry->second);
    }
    out.putEndOfList();
}

void NamedAreas::readListStream(IStreamContext& context, NamedAreas& areas)
{
    core::ListInStream& in = context.listIn();
    in.getBeginOfList();
    // The old content goes only after the list has begun, so if getBeginOfList raises, the
    // collection is still as it was.
    areas.clear();
    const uint32_t count = in.getUInt();
    // Every entry takes items of the stream, so a hostile count ends at the stream's end.
    for (uint32_t i = 0; i < count; ++i) {
        const std::u16string name = in.getString();
        NamedAreaRef ref;
        NamedAreaRef::readListStream(context, ref);
        // When a name occurs twice, regardless of case, the later record wins. No change log is
        // told about entries that are read.
        areas.set(name, ref, NamePolicy::Replace, nullptr);
    }
    areas.clearIndex();
    in.skipListContent();
    in.getEndOfList();
}

void NamedAreas::writeLegacy(core::IByteStream& out, StreamDocument& document, const NamedAreas& areas)
{
    const bool templateMode = document.isTemplateMode();
    std::vector<const NameMap::value_type*> written;
    for (const auto& entry : areas.names_)
        if (isWrittenToLegacy(entry.second, templateMode)) written.push_back(&entry);
    writeLegacyU32(out, static_cast<uint32_t>(written.size()));
    for (const auto* entry : written) {
        const NamedAreaRef& ref = entry->second;
        writeNarrowString(out, entry->first, core::Converter::system());
        writeLegacyU32(out, ref.kind);
        writeLegacyU32(out, static_cast<uint32_t>(ref.id));
        if (ref.kind == NamedAreaRef::kArea) {
            writeLegacyU32(out, static_cast<uint32_t>(ref.area.kind()));
            writeLegacyI32(out, ref.area.left());
            writeLegacyI32(out, ref.area.top());
            writeLegacyI32(out, ref.area.right());
            writeLegacyI32(out, ref.area.bottom());
        } else {
            // Both branches write an area kind and four bounds, so the fields of an entry are the
            // same whatever its kind.
            writeLegacyU32(out, static_cast<uint32_t>(AreaKind::Rectangle));
            for (int i = 0; i < 4; ++i) writeLegacyI32(out, 0);
        }
    }
}

}  // namespace tabra
