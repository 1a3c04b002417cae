/*
 * Undo and redo of a group's collapsed flag work by exchange. The constructor copies the flag out
 * of the live group, and apply swaps the held flag with the group's, so the same call serves both
 * directions. The record keeps only the axis and index and looks the group up again at each apply,
 * so it holds no pointer into the document.
 */
#include "model/undo/GroupCollapseChangeRecord.h"

#include <utility>

#include "core/ListStream.h"
#include "core/String.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/GroupTree.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

GroupNode& groupOf(ITabraDocument& document, uint32_t axis, uint32_t index)
{
    return document.getGroupNodes(axis != 0).at(index);
}

}  // namespace

GroupCollapseChangeRecord::GroupCollapseChangeRecord(ITabraDocument& document, uint32_t axis, uint32_t groupIndex)
    : ChangeRecord(kChangeGroupCollapsed, kRecordGroupCollapse), axis_(axis), index_(groupIndex)
{
    const GroupNode& group = groupOf(document, axis, groupIndex);
    collapsed_ = group.collapsed;
    firstRow_ = axis == 0 ? static_cast<uint32_t>(group.begin) : 0;
}

bool GroupCollapseChangeRecord::apply(ITabraDocument& document)
{
    // The lookup comes before the swap, so an index that raises leaves the held flag and the
    // applied state unchanged.
    std::swap(groupOf(document, axis_, index_).collapsed, collapsed_);
    toggleApplied();
    return isApplied();
}

void GroupCollapseChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    out.putInt(static_cast<int32_t>(axis_));
    out.putInt(static_cast<int32_t>(index_));
    out.putBool(collapsed_);
    out.putInt(static_cast<int32_t>(firstRow_));
}

void GroupCollapseChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    const uint64_t at = in.offset();
    const int32_t axis = in.getInt();
    const int32_t index = in.getInt();
    collapsed_ = in.getBool();
    const int32_t firstRow = in.getInt();
    // The document checks the index against its groups when the record is applied.
    if (axis < 0 || axis > 1 || index < 0 || firstRow < 0)
        core::throw_list_stream_error(core::string_printf("group %d of axis %d from row %d is no group", index, axis, firstRow), at);
    // The sign checks must come first: an index of -1 would turn into 4294967295 in this cast.
    axis_ = static_cast<uint32_t>(axis);
    index_ = static_cast<uint32_t>(index);
    firstRow_ = static_cast<uint32_t>(firstRow);
}

}  // namespace tabra
