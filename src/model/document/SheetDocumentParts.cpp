// The part form of a document: its column sets, drawings (controls left out), row groups, merged
// areas and pictures in one list stream, without cells. Formats travel as the writer's indexes
// (identity ids), pictures in a dictionary of their own.
#include <algorithm>
#include <vector>

#include "core/ListStream.h"
#include "core/Narrow.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/DrawingItemStream.h"
#include "model/merge/MergedAreaLists.h"
#include "model/sheet/GroupNode.h"
#include "model/stream/StreamContext.h"
#include "model/stream/StreamCount.h"
#include "model/undo/UndoHistoryPools.h"

namespace tabra {

namespace {

using ColumnSets = PartColumnSets::Sets;

// Compares pointers, not contents. With three sets, a group using the second one is written with
// 1, and a group whose set is not in the list with -1; the reader hands that number to
// partSetOrDefault.
int32_t positionOf(const ColumnSets& sets, const ColumnSet* set)
{
    for (size_t i = 0; i < sets.size(); ++i)
        if (sets[i].get() == set) return core::narrow<int32_t>(i);
    return -1;
}

// What a part stream holds, read before the document changes.
struct ReadPart {
    DrawingList drawings;
    std::vector<RefPtr<GroupNode>> rowGroups;
    MergedAreas merges;
    std::vector<core::Y4Picture> pictures;
};

}  // namespace

// The order of the writes is the format: loadPartFromListStream reads the same sequence, so a
// change here needs its counterpart there.
void SheetDocument::savePartToListStream(const RefPtr<ListOutputStorage>& storage)
{
    const core::ComPtr<StreamContext> context = createStreamContext();
    context->attachOutput(storage, this, false);
    // Switched on before the first record is written. The reader switches identity ids on as well,
    // so both sides take format indexes in the same sense.
    context->setIdentityIds(true);
    context->setPictureIdsInIdentityMode(true);
    core::ListOutStream& out = context->listOut();
    out.putBeginOfList();
    out.putUShort(settings_.formatVersion.versionMajor);
    out.putUShort(settings_.formatVersion.versionMinor);
    out.putUShort(settings_.formatVersion.revision);

    // One list serves both for writing the sets and for numbering them in the group records below,
    // so the positions match the order in which the reader adds the sets.
    const ColumnSets sets = sheetSets_.setsForPart();
    out.putUInt64(sets.size());
    for (const core::ComPtr<ColumnSet>& set : sets) set->save(*context);

    const DrawingList& drawings = getDrawings();
    const auto isControl = [](const core::ComPtr<DrawingItem>& drawing) {
        return drawing->getDrawingType() == kControlDrawing;
    };
    // The count leaves out controls just as the loop below does, because the reader reads exactly
    // that many records. Five drawings with two controls among them are written as 3 and three
    // records.
    out.putUInt64(static_cast<uint64_t>(std::count_if(drawings.begin(), drawings.end(), [&](const auto& d) { return !isControl(d); })));
    for (const core::ComPtr<DrawingItem>& drawing : drawings)
        if (!isControl(drawing)) DrawingItemStream::writeListStream(*context, *drawing);

    const GroupTree& rowGroups = getRowGroups();
    out.putUInt64(rowGroups.size());
    for (const RefPtr<GroupNode>& node : rowGroups.nodes()) {
        GroupNode::writeListStream(*context, *node, false);
        // The position follows the group's own record, and the reader fetches it right after
        // readListStream.
        out.putInt(positionOf(sets, node->getColumnSet().get()));
    }

    writeAreaList(*context, merges_.stores());
    writeAreaSet(*context, merges_.stores(), MergedLineStore::Rows);
    writeAreaSet(*context, merges_.stores(), MergedLineStore::Columns);
    writePictureDictionary(*context, *this);
    out.putEndOfList();
}

// Works in two stages: the whole stream is read into partSets and part, and only then is the old
// content cleared and the new content attached. A stream that breaks off or is malformed therefore
// throws before the drawings, groups, merges and pictures of the document are touched.
void SheetDocument::loadPartFromListStream(const RefPtr<ListInputStorage>& storage)
{
    const core::ComPtr<StreamContext> context = createStreamContext();
    context->attachInput(storage, this);
    context->setIdentityIds(true);
    core::ListInStream& in = context->listIn();

    // The records read the stream's version and find column sets among the part's own sets while
    // they are read; on failure the document gets back its version and sets, unchanged otherwise.
    const FormatVersion previousVersion = settings_.formatVersion;
    // Stands outside the try block and gives the former sets back unless keep() is reached; the
    // catch block has only the version to restore.
    PartColumnSets::Reading partSets(sheetSets_.part());
    ReadPart part;
    try {
        in.getBeginOfList();
        settings_.formatVersion.versionMajor = in.getUShort();
        settings_.formatVersion.versionMinor = in.getUShort();
        settings_.formatVersion.revision = in.getUShort();
        for (int32_t n = getStreamCount(in, "column set"); n > 0; --n) {
            core::ComPtr<ColumnSet> set = ColumnSet::create();
            set->load(*context);
            partSets.add(std::move(set));
        }
        for (int32_t n = getStreamCount(in, "drawing"); n > 0; --n) {
            core::ComPtr<DrawingItem> drawing = DrawingItem::create();
            drawing->setDocument(this);
            DrawingItemStream::readListStream(*context, *drawing);
            part.drawings.push_back(std::move(drawing));
        }
        for (int32_t n = getStreamCount(in, "row group"); n > 0; --n) {
            RefPtr<GroupNode> node = makeRef<GroupNode>();
            GroupNode::readListStream(*context, *node, false);
            // Needs the column sets to be read already, which is why they come before the groups
            // in the stream.
            node->columnSet = sheetSets_.partSetOrDefault(in.getInt());
            part.rowGroups.push_back(std::move(node));
        }
        readAreaList(*context, part.merges);
        readAreaSet(*context, part.merges, MergedLineStore::Rows);
        readAreaSet(*context, part.merges, MergedLineStore::Columns);
        part.pictures = readPictureDictionary(in);
        in.getEndOfList();
    } catch (...) {
        settings_.formatVersion = previousVersion;
        throw;
    }

    // The stream has been read to its end by now, so the new sets may stay. From here on the
    // document itself changes.
    partSets.keep();
    // Carried across clearContent, so that the document ends up with the version of the stream
    // whatever clearing does to the settings.
    const FormatVersion readVersion = settings_.formatVersion;
    clearContent();
    settings_.formatVersion = readVersion;
    for (const core::ComPtr<DrawingItem>& drawing : part.drawings) attachDrawing(drawing.get());
    for (RefPtr<GroupNode>& node : part.rowGroups) getRowGroups().insert(std::move(node));
    // Runs once after the last insert, when all groups are in the tree to be linked.
    linkGroupHierarchy();
    merges_.stores() = std::move(part.merges);
    // The stores were replaced as a whole, so extents worked out earlier must not be used for the
    // new areas.
    merges_.stores().markExtentsStale();
    for (const core::Y4Picture& picture : part.pictures) {
        // Each picture gets a new holder bound to this document's picture context. addPicture
        // appends without looking for an equal picture, so the order of the dictionary is kept.
        const core::ComPtr<PictureHolder> holder = PictureHolder::create();
        holder->setPicture(picture, pictures_.context().get());
        addPicture(holder.get());
    }
}

}  // namespace tabra
