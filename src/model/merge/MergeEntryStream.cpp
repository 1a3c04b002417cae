// The list-stream form of merge entries (declared with MergeEntry).
#include "core/ListStream.h"
#include "model/merge/MergeEntry.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

// From this version on every entry is a list of its own.
constexpr FormatVersion kFramedEntryVersion{8, 0, 0};

}  // namespace

void writeMergeEntry(IStreamContext& context, const MergeEntry& entry)
{
    core::ListOutStream& out = context.listOut();
    out.putBeginOfList();
    out.putLong(entry.rect.left);
    out.putLong(entry.rect.top);
    out.putLong(entry.rect.right);
    out.putLong(entry.rect.bottom);
    out.putInt(entry.kind);
    // Only this form names its column set. For an entry with a top row the reader takes the set of
    // that row, so the set held by such an entry is not written at all.
    if (entry.rect.top == MergeEntry::kAllLines) {
        StreamDocument& document = context.document();
        // A null set is written as the default set's identifier, so it comes back from the stream
        // as a set object and no longer as null. MergeEntry::isSame tells the two apart.
        out.putGUID((entry.columnSet ? entry.columnSet : document.getDefaultColumnSet())->getUuid());
    }
    out.putEndOfList();
}

bool readMergeEntry(IStreamContext& context, MergeEntry& entry)
{
    core::ListInStream& in = context.listIn();
    StreamDocument& document = context.document();
    const bool framed = document.getFormatVersion() >= kFramedEntryVersion;
    if (framed) in.getBeginOfList();
    core::Rect rect;
    rect.left = in.getLong();
    rect.top = in.getLong();
    rect.right = in.getLong();
    rect.bottom = in.getLong();
    const int32_t kind = in.getInt();
    bool known = true;
    core::ComPtr<ColumnSet> set;
    if (rect.top != MergeEntry::kAllLines) {
        set = document.getColumnSetOfRow(rect.top);
    } else {
        set = document.findColumnSetById(in.getGUID());
        // An identifier the document does not know still yields a usable entry; the false result
        // is what makes the list readers drop it.
        if (!set) {
            set = document.getDefaultColumnSet();
            known = false;
        }
    }
    // Also runs for an entry of an unknown set, so that the next read starts at the next entry.
    // Unframed entries have no end to skip to.
    if (framed) {
        in.skipListContent();
        in.getEndOfList();
    }
    // Assigned only after the whole record is read: an exception on the way leaves the caller's
    // entry as it was.
    entry = MergeEntry(rect, kind, std::move(set));
    return known;
}

void readMergeEntryList(IStreamContext& context, MergeList& list)
{
    core::ListInStream& in = context.listIn();
    in.getBeginOfList();
    const uint64_t count = in.getUInt64();
    // Every entry takes items of the stream, so a hostile count ends at the stream's end.
    for (uint64_t i = 0; i < count; ++i) {
        MergeEntry entry;
        if (readMergeEntry(context, entry)) list.push_back(std::move(entry));
    }
    in.skipListContent();
    in.getEndOfList();
}

}  // namespace tabra
