/*
 * Writes and reads the view settings record as a flat run of list-stream items, in which position
 * alone tells what an item means. The small get helpers hold the stretches that the versioned and
 * the older layout share, so a change to one of them alters both readers. Writing knows the
 * current layout only, while reading branches on the version number found in the stream. Areas
 * pass through their own item functions, which exchange the owning column set for its identifier
 * and back.
 */
#include "model/settings/ViewSettings.h"

#include "core/ListStream.h"
#include "model/sheet/ColumnSet.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

// The version that putSettingsRecord writes, and the versions that added items.
constexpr int32_t kCurrentVersion = 3;
constexpr int32_t kNamesFlagsVersion = 1;
constexpr int32_t kFurtherFlagsVersion = 2;
constexpr int32_t kFixedColumnRowVersion = 3;

// A count of list entries: an int item that must not be negative.
int32_t getCount(core::ListInStream& in)
{
    // Taken before the read, so that the error carries the position where the count starts.
    const uint64_t at = in.offset();
    const int32_t count = in.getInt();
    if (count < 0) core::throw_list_stream_error(u"a negative count of view settings entries", at);
    return count;
}

void putPosition(core::ListOutStream& out, const ViewSettings& s)
{
    out.putLong(s.fixedColumn);
    out.putLong(s.fixedRow);
    for (int32_t value : {s.fixationPointColumn, s.fixationPointRow, s.topFixationPointColumn, s.topFixationPointRow,
                          s.screenBeginPointColumn, s.screenBeginPointRow})
        out.putLong(value);
}

void getPosition(core::ListInStream& in, ViewSettings& s)
{
    s.fixedColumn = in.getLong();
    s.fixedRow = in.getLong();
    // An initializer list holds copies, so it lists pointers here to let the values land in the
    // record itself. The order has to match putPosition item by item.
    for (int32_t* field : {&s.fixationPointColumn, &s.fixationPointRow, &s.topFixationPointColumn, &s.topFixationPointRow,
                           &s.screenBeginPointColumn, &s.screenBeginPointRow})
        *field = in.getLong();
}

// The current cell and the zoom.
void getCurrentCellAndScale(core::ListInStream& in, ViewSettings& s)
{
    s.currentColumn = in.getLong();
    s.currentRow = in.getLong();
    s.scale = in.getInt();
}

// The six flags of the view elements and the black-and-white flag.
void getElementFlags(core::ListInStream& in, ViewSettings& s)
{
    for (bool* flag : {&s.showGrid, &s.showHeaders, &s.showNames, &s.showGroups, &s.showGroupsText, &s.showPageBreaks,
                       &s.blackAndWhite})
        *flag = in.getBool();
}

// Appends to both lists and relies on the caller having emptied them; otherwise a reused record
// would keep its former selection in front of the new one.
void getSelection(IStreamContext& context, ViewSettings& s)
{
    core::ListInStream& in = context.listIn();
    for (int32_t n = getCount(in); n > 0; --n) {
        AreaRef area;
        getSettingsItem(context, area);
        s.selection.push_back(area);
    }
    for (int32_t n = getCount(in); n > 0; --n) s.selectedDrawing.push_back(in.getUInt());
}

}  // namespace

void clearSettingsRecordLists(ViewSettings& settings)
{
    settings.selection.clear();
    settings.selectedDrawing.clear();
}

void putSettingsRecord(IStreamContext& context, const ViewSettings& s)
{
    core::ListOutStream& out = context.listOut();
    out.putBeginOfList();
    out.putInt(kCurrentVersion);
    out.putLong(s.currentColumn);
    out.putLong(s.currentRow);
    out.putInt(s.scale);
    for (bool flag : {s.showGrid, s.showHeaders, s.showNames, s.showGroups, s.showGroupsText, s.showPageBreaks, s.blackAndWhite})
        out.putBool(flag);
    putPosition(out, s);
    out.putBool(s.showNamedRowsAndColumns);
    out.putBool(s.showNamedRowsAndColumnsText);
    out.putString(s.currentLanguage);
    out.putBool(s.showComments);
    out.putUInt64(s.selection.size());
    for (const AreaRef& area : s.selection) putSettingsItem(context, area);
    out.putUInt64(s.selectedDrawing.size());
    for (uint32_t id : s.selectedDrawing) out.putUInt(id);
    for (bool flag : s.furtherFlags) out.putBool(flag);
    out.putLong(s.fixedColumnRow);
    out.putEndOfList();
}

void getSettingsRecord(IStreamContext& context, ViewSettings& s)
{
    // Runs before the first read, so a stream that fails at once still leaves both lists empty,
    // while the other fields keep their values.
    clearSettingsRecordLists(s);
    core::ListInStream& in = context.listIn();
    in.getBeginOfList();
    const int32_t version = in.getInt();
    getCurrentCellAndScale(in, s);
    getElementFlags(in, s);
    getPosition(in, s);
    // A version 2 record passes this test and the next but not the last: it yields the names flags
    // and the further flags and leaves fixedColumnRow as it was.
    if (version >= kNamesFlagsVersion) {
        s.showNamedRowsAndColumns = in.getBool();
        s.showNamedRowsAndColumnsText = in.getBool();
    }
    s.currentLanguage = in.getString();
    s.showComments = in.getBool();
    getSelection(context, s);
    if (version >= kFurtherFlagsVersion)
        for (bool& flag : s.furtherFlags) flag = in.getBool();
    if (version >= kFixedColumnRowVersion) s.fixedColumnRow = in.getLong();
    // Without this, an item added by a newer writer would stand where the end of list is expected.
    // New items therefore belong after the last known one; one put in between would shift every
    // later field for existing readers.
    in.skipListContent();
    in.getEndOfList();
}

void getSettingsRecordOld(IStreamContext& context, ViewSettings& s)
{
    clearSettingsRecordLists(s);
    core::ListInStream& in = context.listIn();
    in.getBeginOfList();
    getCurrentCellAndScale(in, s);
    getElementFlags(in, s);
    getPosition(in, s);
    // A value of the older views that nothing reads any more.
    in.getInt();
    s.currentLanguage = in.getString();
    s.showComments = in.getBool();
    getSelection(context, s);
    in.skipListContent();
    in.getEndOfList();
}

void putSettingsItem(IStreamContext& context, const AreaRef& area)
{
    // An owner that is not a column set comes out null here and is written as the null identifier.
    const core::ComPtr<ColumnSet> owner = ColumnSet::from(area.getOwner().get());
    area.writeListItem(context.listOut(), owner ? owner->getUuid() : core::kUUIDNull);
}

void getSettingsItem(IStreamContext& context, AreaRef& area)
{
    GUID ownerId = core::kUUIDNull;
    // Read into a local and assigned last, so a stream error leaves the caller's area untouched.
    AreaRef read = AreaRef::readListItem(context.listIn(), ownerId);
    StreamDocument& document = context.document();
    core::ComPtr<ColumnSet> owner = document.findColumnSetById(ownerId);
    // Also reached when the identifier is set but the document does not hold that column set, so
    // the column sets have to be in place before areas are read.
    if (!owner) owner = document.getDefaultColumnSet();
    read.rebindOwner(owner);
    area = read;
}

}  // namespace tabra
