#include "model/edit/BaseStructureTakeover.h"

#include <utility>
#include <vector>

#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

// The document's column set for one of the base document's: the set of the same identifier;
// without one, the default set for a thing of all rows (position MergeEntry::kAllLines), else
// the set of the row at position.
core::ComPtr<ColumnSet> columnSetHere(ITabraDocument& document, const ColumnSet* baseSet, int32_t position)
{
    if (baseSet)
        if (core::ComPtr<ColumnSet> same = document.findColumnSetById(baseSet->getUuid())) return same;
    return position == MergeEntry::kAllLines ? document.getDefaultColumnSet() : document.getColumnSetOfRow(position);
}

// A row group is placed at its first row; a column group spans all rows of its set.
GroupTree groupsHere(ITabraDocument& document, const GroupTree& baseGroups, bool columns)
{
    GroupTree copies;
    for (const RefPtr<GroupNode>& node : baseGroups.nodes()) {
        RefPtr<GroupNode> copy = node->copyFields();
        copy->columnSet = columnSetHere(document, node->columnSet.get(), columns ? MergeEntry::kAllLines : node->begin);
        copies.insert(std::move(copy));
    }
    return copies;
}

MergedAreas mergesHere(ITabraDocument& document, ITabraDocument& base)
{
    MergedAreas merges;
    const auto add = [&](const MergeEntry& entry) {
        MergeEntry copy(entry);
        copy.columnSet = columnSetHere(document, entry.columnSet.get(), entry.rect.top);
        merges.add(copy);
    };
    for (const auto& [top, row] : base.getMergedCells())
        for (const auto& [left, entry] : row) add(entry);
    for (const auto& [top, entry] : base.getMergedRows()) add(entry);
    for (const auto& [left, entry] : base.getMergedColumns()) add(entry);
    return merges;
}

// The drawings whose embedded object is the base document's: object, control and embedded-object
// drawings of the base with an object, by the id of the document's drawing or group member.
std::vector<std::pair<core::ComPtr<DrawingItem>, core::ComPtr<IUnknown>>> objectsHere(ITabraDocument& document,
                                                                                      ITabraDocument& base)
{
    std::vector<std::pair<core::ComPtr<DrawingItem>, core::ComPtr<IUnknown>>> objects;
    const auto take = [&](const core::ComPtr<DrawingItem>& item) {
        const DrawingItem* from = base.findDrawingById(item->getId());
        if (!from) return;
        const uint32_t type = from->getDrawingType();
        if (type != kEmbeddedObjectDrawing && type != kControlDrawing && type != kObjectDrawing) return;
        if (core::ComPtr<IUnknown> object = from->getDataSource()) objects.emplace_back(item, std::move(object));
    };
    for (const core::ComPtr<DrawingItem>& drawing : document.getDrawings()) {
        take(drawing);
        DrawingItem::Members members;
        drawing->collectChildren(members, DrawingItem::kCollectGroups | DrawingItem::kCollectRecursive);
        for (const core::ComPtr<DrawingItem>& member : members) take(member);
    }
    return objects;
}

}  // namespace

void takeOverBaseStructure(ITabraDocument& document, ITabraDocument& base, const BaseStructureParts& parts)
{
    SheetGroups groups;
    groups.rows() = groupsHere(document, base.getRowGroups(), false);
    groups.columns() = groupsHere(document, base.getColumnGroups(), true);
    groups.linkHierarchy();
    MergedAreas merges = mergesHere(document, base);
    const auto objects = objectsHere(document, base);
    const bool samePictures = &base.getPictures() == &parts.pictures.items();
    PictureList pictures = samePictures ? PictureList() : base.getPictures();
    PictureIndex pictureIndex = samePictures ? PictureIndex() : base.getPictureIndex();

    parts.groups = std::move(groups);
    parts.merges = std::move(merges);
    for (const auto& [item, object] : objects) item->setDataSource(object.get());
    if (!samePictures) {
        std::swap(parts.pictures.editItems(), pictures);
        std::swap(parts.pictures.editLookup(), pictureIndex);
    }
}

}  // namespace tabra
