/*
 * Swaps a group drawing for its members and back. The document has one side at a time: ungroup
 * takes the group drawing out into the record and inserts copies of the members, while group takes
 * new snapshots of the members, removes them and puts the group back. holdsGroup, worked out from
 * the kind and the applied flag, tells which side the record has, both for apply and for the
 * stream form.
 */
#include "model/undo/DrawingGroupChangeRecord.h"

#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/drawing/DrawingItemStream.h"
#include "model/interface/ITabraDocument.h"
#include "model/stream/StreamContext.h"
#include "model/stream/StreamCount.h"
#include "model/undo/DrawingSnapshots.h"

namespace tabra {

DrawingGroupChangeRecord::DrawingGroupChangeRecord(int32_t kind, const DrawingList& drawings, const DrawingItem* group)
    : ChangeRecord(kind, kRecordDrawingGroup)
{
    if (!group)
        throw core::IllegalArgumentException(u"group", u"tabra", u"DrawingGroupChangeRecord", u"a drawing group change needs the group drawing");
    for (const core::ComPtr<DrawingItem>& drawing : drawings) members_.push_back(snapshotOf(*drawing));
    groupId_ = group->getId();
    // When drawings were grouped, the document has the group and group_ stays empty until ungroup
    // fills it.
    if (kind == kChangeDrawingsUngrouped) group_ = snapshotOf(*group);
}

void DrawingGroupChangeRecord::ungroup(ITabraDocument& document)
{
    // The drawing itself is held, not a snapshot, and the reference keeps it alive once the
    // document lets it go. A missing group throws here, before anything changes.
    group_ = core::ComPtr<DrawingItem>(&existingDrawing(document, groupId_));
    document.removeDrawing(group_.get(), false);
    for (const core::ComPtr<DrawingItem>& member : members_) {
        // The document gets a copy, so later edits to it do not reach the held member. The id is
        // set last because copyDrawingState clears it.
        const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
        copyDrawingState(*drawing, *member);
        document.insertDrawing(drawing.get(), nullptr, false);
        drawing->setId(member->getId());
    }
}

void DrawingGroupChangeRecord::group(ITabraDocument& document)
{
    if (!group_) throwDrawingNotFound();
    // Every member must exist before any goes.
    DrawingList current;
    for (const core::ComPtr<DrawingItem>& member : members_) current.emplace_back(&existingDrawing(document, member->getId()));
    for (size_t i = 0; i < members_.size(); ++i) {
        // The snapshot is renewed so that edits made while the members stood alone return with the
        // next ungroup.
        members_[i] = snapshotOf(*current[i]);
        document.removeDrawing(current[i].get(), false);
    }
    const core::ComPtr<DrawingItem> group = std::move(group_);
    document.insertDrawing(group.get(), nullptr, false);
    group->setId(groupId_);
}

bool DrawingGroupChangeRecord::apply(ITabraDocument& document)
{
    // A grouping record with the flag clear holds no group, so it ungroups; once toggled it holds
    // one, and the next call groups. The flag must therefore change after the work.
    if (holdsGroup())
        group(document);
    else
        ungroup(document);
    toggleApplied();
    return isApplied();
}

void DrawingGroupChangeRecord::rebind(const UndoHistoryRemap& table)
{
    for (const core::ComPtr<DrawingItem>& member : members_) rebindDrawing(*member, table);
    if (group_) rebindDrawing(*group_, table);
}

void DrawingGroupChangeRecord::visitFormatIndexes(const FormatIndexVisit& visit)
{
    for (const core::ComPtr<DrawingItem>& member : members_) visitDrawingFormats(*member, visit);
    if (group_) visitDrawingFormats(*group_, visit);
}

void DrawingGroupChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    out.putULong(groupId_);
    out.putUInt64(members_.size());
    for (const core::ComPtr<DrawingItem>& member : members_) DrawingItemStream::writeListStream(context, *member);
    if (holdsGroup()) DrawingItemStream::writeListStream(context, *group_);
}

void DrawingGroupChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    groupId_ = in.getULong();
    members_.clear();
    for (int32_t n = getStreamCount(in, "group member"); n > 0; --n) members_.push_back(readDrawing(context));
    // holdsGroup depends on the kind and the applied flag, so both must be set before the items
    // are read; otherwise the group's form would be missed or wrongly expected.
    group_ = holdsGroup() ? readDrawing(context) : nullptr;
}

}  // namespace tabra
