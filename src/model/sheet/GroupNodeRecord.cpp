// The list-stream and legacy records of a group node (declared with GroupNode).
#include "core/Converter.h"
#include "core/ListStream.h"
#include "model/sheet/GroupNode.h"
#include "model/stream/LegacyStrings.h"
#include "model/stream/StreamContext.h"

namespace tabra {

namespace {

// From these versions on: a multilingual name; no dropped second name; the header placement.
constexpr FormatVersion kLocalNameVersion{1, 0, 23};
constexpr FormatVersion kSingleNameVersion{1, 0, 22};
constexpr FormatVersion kHeaderPlacementVersion{8, 1, 1};

}  // namespace

// The order of the items is the format: readListStream takes them back by position, so an item may
// only be added after the last one, where older readers skip it.
void GroupNode::writeListStream(IStreamContext& context, const GroupNode& node, bool withColumnSet)
{
    core::ListOutStream& out = context.listOut();
    out.putBeginOfList();
    out.putLong(node.begin);
    out.putLong(node.end);
    out.putInt(node.level);
    // The identifier is written even when there is no set; leaving it out would shift the items
    // that follow for a reader that expects it.
    if (withColumnSet) out.putGUID(node.columnSet ? node.columnSet->getUuid() : core::kUUIDNull);
    node.name.serialize(out);
    out.putBool(node.collapsed);
    out.putInt(node.headerPlacement);
    out.putEndOfList();
}

void GroupNode::readListStream(IStreamContext& context, GroupNode& node, bool withColumnSet)
{
    core::ListInStream& in = context.listIn();
    StreamDocument& document = context.document();
    const FormatVersion version = document.getFormatVersion();
    in.getBeginOfList();
    const int32_t first = in.getLong();
    const int32_t last = in.getLong();
    const int32_t level = in.getInt();
    // Without an identifier in the record the node keeps the set it has.
    core::ComPtr<ColumnSet> set = node.columnSet;
    if (withColumnSet) {
        set = document.findColumnSetById(in.getGUID());
        if (!set) set = document.getDefaultColumnSet();
    }
    core::LocalWString name;
    if (version >= kLocalNameVersion)
        name.deserialize(in);
    else
        document.setLocalText(name, in.getString());
    const bool collapsed = in.getBool();
    // Read into a temporary just to move past it. By version, (1,0,21) has a plain name and this
    // extra string, (1,0,22) a plain name alone, and (1,0,23) a multilingual name alone.
    if (version < kSingleNameVersion) core::LocalWString().deserialize(in);
    int32_t headerPlacement = node.headerPlacement;
    if (version >= kHeaderPlacementVersion) headerPlacement = in.getInt();
    in.skipListContent();
    in.getEndOfList();

    // The fields are set only now that the end of the list was read; an exception from any read
    // above leaves the node untouched.
    node.begin = first;
    node.end = last;
    node.level = level;
    node.columnSet = std::move(set);
    node.name = std::move(name);
    node.collapsed = collapsed;
    node.headerPlacement = headerPlacement;
}

// The record has no column set, collapsed flag or header placement, so the node keeps its own.
// Numbers and name are read before the first field is set, so a failed read changes nothing.
void GroupNode::readLegacy(core::IByteStream& stream, StreamDocument& document, GroupNode& node)
{
    const uint32_t first = readLegacyU32(stream, "group begin");
    const uint32_t last = readLegacyU32(stream, "group end");
    const uint32_t level = readLegacyU32(stream, "group level");
    std::u16string name;
    readNarrowString(stream, name, core::Converter::system());
    document.setLocalText(node.name, name);
    // The stored bits are taken as signed: 0xFFFFFFFF becomes -1.
    node.begin = static_cast<int32_t>(first);
    node.end = static_cast<int32_t>(last);
    node.level = static_cast<int32_t>(level);
}

}  // namespace tabra
