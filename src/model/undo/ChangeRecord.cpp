#include "model/undo/ChangeRecord.h"

#include "core/ListStream.h"
#include "core/String.h"
#include "model/interface/AttachedView.h"
#include "model/interface/ITabraDocument.h"
#include "model/stream/StreamContext.h"

namespace tabra {

IAttachedView* attachedViewOf(ITabraDocument& document) { return dynamic_cast<IAttachedView*>(document.getAttachedView()); }

bool ChangeRecord::apply(ITabraDocument&)
{
    toggleApplied();
    return applied_;
}

void ChangeRecord::rebind(const UndoHistoryRemap&) {}

void ChangeRecord::visitFormatIndexes(const FormatIndexVisit&) {}

void ChangeRecord::writeItems(IStreamContext&) const {}

void ChangeRecord::readItems(IStreamContext&) {}

void ChangeRecord::serialize(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    if (enclosed_) out.putBeginOfList();
    out.putBeginOfList();
    out.putInt(kind_);
    out.putBool(applied_);
    out.putInt(type_);
    if (const int32_t revision = formRevision(); revision > 0) out.putInt(revision);
    out.putEndOfList();
    writeItems(context);
    if (enclosed_) out.putEndOfList();
}

void ChangeRecord::deserialize(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    if (enclosed_) in.getBeginOfList();
    getHeader(in);
    readItems(context);
    if (enclosed_) {
        in.skipListContent();
        in.getEndOfList();
    }
}

void ChangeRecord::getHeader(core::ListInStream& in)
{
    const uint64_t at = in.offset();
    in.getBeginOfList();
    const int32_t kind = in.getInt();
    const bool applied = in.getBool();
    const int32_t type = in.getInt();
    const int32_t revision = in.getComma() ? in.getInt() : 0;
    in.skipListContent();
    in.getEndOfList();
    if (type != type_)
        core::throw_list_stream_error(core::string_printf("change record of type %d has the header of type %d", type_, type), at);
    if (!keepsKind(kind))
        core::throw_list_stream_error(core::string_printf("change record of type %d cannot keep change kind %d", type_, kind), at);
    if (revision < 0 || revision > newestFormRevision())
        core::throw_list_stream_error(core::string_printf("change record of type %d has a form of revision %d", type_, revision), at);
    kind_ = kind;
    applied_ = applied;
    readRevision_ = revision;
}

}  // namespace tabra
