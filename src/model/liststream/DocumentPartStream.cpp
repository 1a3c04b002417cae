/*
 * Writes a document part to one list stream and reads it back, in the order version, column sets,
 * drawings, row groups, merged areas, pictures. Saving goes straight from the document to the
 * stream. Loading first gathers drawings, groups, merges and pictures in a local ReadPart and
 * replaces the document's content only once the end of the list has been read. Column sets come
 * before the row groups because a group names its set by position in that list. Both directions
 * must be changed together, since nothing in the stream names the sections.
 */
#include "model/liststream/DocumentPartStream.h"

#include <algorithm>
#include <vector>

#include "core/ListStream.h"
#include "core/Narrow.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/DrawingItemStream.h"
#include "model/interface/ITabraDocument.h"
#include "model/merge/MergedAreaLists.h"
#include "model/pool/PictureHolder.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"
#include "model/stream/StreamContext.h"
#include "model/stream/StreamCount.h"
#include "model/undo/UndoHistoryPools.h"

namespace tabra {

namespace {

using ColumnSets = PartColumnSets::Sets;

// Compares by identity, not by content: two equal sets are still different positions. The result
// is stored in the stream, where -1 stands for a set that is not in the list.
int32_t positionOf(const ColumnSets& sets, const ColumnSet* set)
{
    for (size_t i = 0; i < sets.size(); ++i)
        if (sets[i].get() == set) return core::narrow<int32_t>(i);
    return -1;
}

// What a part stream holds, read before the document changes.
struct ReadPart {
    // Filled while reading and moved or copied into the document afterwards; when reading throws,
    // it is simply dropped with what it holds.
    DrawingList drawings;
    std::vector<RefPtr<GroupNode>> rowGroups;
    MergedAreas merges;
    std::vector<core::Y4Picture> pictures;
};

}  // namespace

void DocumentPartStream::save(const RefPtr<ListOutputStorage>& storage)
{
    ITabraDocument& document = parts_.document;
    const core::ComPtr<StreamContext> context = createStreamContext();
    context->attachOutput(storage, &parts_.streamDocument, false);
    // load sets the same mode, because ids written as the writer's indexes can only be read back
    // as such.
    context->setIdentityIds(true);
    context->setPictureIdsInIdentityMode(true);
    core::ListOutStream& out = context->listOut();
    out.putBeginOfList();
    out.putUShort(parts_.settings.formatVersion.versionMajor);
    out.putUShort(parts_.settings.formatVersion.versionMinor);
    out.putUShort(parts_.settings.formatVersion.revision);

    // One list serves both the writing of the sets and the positions written for the groups
    // further down, so a position matches the order in which load reads the sets.
    const ColumnSets sets = parts_.sets.setsForPart();
    out.putUInt64(sets.size());
    for (const core::ComPtr<ColumnSet>& set : sets) set->save(*context);

    const DrawingList& drawings = document.getDrawings();
    const auto isControl = [](const core::ComPtr<DrawingItem>& drawing) {
        return drawing->getDrawingType() == kControlDrawing;
    };
    // The count leaves out the controls just as the loop below does. With five drawings, two of
    // them controls, it is 3; a count of 5 would make load read the row groups as two more
    // drawings.
    out.putUInt64(static_cast<uint64_t>(
        std::count_if(drawings.begin(), drawings.end(), [&](const auto& d) { return !isControl(d); })));
    for (const core::ComPtr<DrawingItem>& drawing : drawings)
        if (!isControl(drawing)) DrawingItemStream::writeListStream(*context, *drawing);

    const GroupTree& rowGroups = document.getRowGroups();
    out.putUInt64(rowGroups.size());
    for (const RefPtr<GroupNode>& node : rowGroups.nodes()) {
        GroupNode::writeListStream(*context, *node, false);
        // The position follows the node's own record, and load reads it at the same place. A group
        // using the third set written gets 2.
        out.putInt(positionOf(sets, node->getColumnSet().get()));
    }

    writeAreaList(*context, parts_.merges.stores());
    writeAreaSet(*context, parts_.merges.stores(), MergedLineStore::Rows);
    writeAreaSet(*context, parts_.merges.stores(), MergedLineStore::Columns);
    writePictureDictionary(*context, document);
    out.putEndOfList();
}

void DocumentPartStream::load(const RefPtr<ListInputStorage>& storage)
{
    ITabraDocument& document = parts_.document;
    const core::ComPtr<StreamContext> context = createStreamContext();
    context->attachInput(storage, &parts_.streamDocument);
    context->setIdentityIds(true);
    core::ListInStream& in = context->listIn();

    // The records read the stream's version and find column sets among the part's own sets while
    // they are read; on failure the document gets back its version and sets, unchanged otherwise.
    const FormatVersion previousVersion = parts_.settings.formatVersion;
    // Sets join this reading one by one, so that records further on can already find them. Leaving
    // the function before keep() gives the document its former sets back.
    PartColumnSets::Reading partSets(parts_.sets.part());
    ReadPart part;
    try {
        in.getBeginOfList();
        parts_.settings.formatVersion.versionMajor = in.getUShort();
        parts_.settings.formatVersion.versionMinor = in.getUShort();
        parts_.settings.formatVersion.revision = in.getUShort();
        for (int32_t n = getStreamCount(in, "column set"); n > 0; --n) {
            core::ComPtr<ColumnSet> set = ColumnSet::create();
            set->load(*context);
            partSets.add(std::move(set));
        }
        for (int32_t n = getStreamCount(in, "drawing"); n > 0; --n) {
            core::ComPtr<DrawingItem> drawing = DrawingItem::create();
            drawing->setDocument(&document);
            DrawingItemStream::readListStream(*context, *drawing);
            part.drawings.push_back(std::move(drawing));
        }
        for (int32_t n = getStreamCount(in, "row group"); n > 0; --n) {
            RefPtr<GroupNode> node = makeRef<GroupNode>();
            GroupNode::readListStream(*context, *node, false);
            // The number is the one positionOf gave on saving, -1 included. It is looked up among
            // the sets read above, so their loop has to be finished by now.
            node->columnSet = parts_.sets.partSetOrDefault(in.getInt());
            part.rowGroups.push_back(std::move(node));
        }
        readAreaList(*context, part.merges);
        readAreaSet(*context, part.merges, MergedLineStore::Rows);
        readAreaSet(*context, part.merges, MergedLineStore::Columns);
        part.pictures = readPictureDictionary(in);
        // Stands inside the try, so that a failure at the very end of the list is still handled
        // before the document's content has been touched.
        in.getEndOfList();
    } catch (...) {
        // Only the version is put back by hand; the column sets are restored as partSets goes out
        // of scope during unwinding.
        parts_.settings.formatVersion = previousVersion;
        throw;
    }

    // Reading is complete here. The steps from here on change the document itself and are no
    // longer covered by the catch above.
    partSets.keep();
    // Carried across clearContent, so that the document ends up with the part's version whatever
    // the clearing does to the settings.
    const FormatVersion readVersion = parts_.settings.formatVersion;
    document.clearContent();
    parts_.settings.formatVersion = readVersion;
    for (const core::ComPtr<DrawingItem>& drawing : part.drawings) document.attachDrawing(drawing.get());
    for (RefPtr<GroupNode>& node : part.rowGroups) document.getRowGroups().insert(std::move(node));
    // Runs after the last insert, when the groups it has to link are all in the tree.
    document.linkGroupHierarchy();
    parts_.merges.stores() = std::move(part.merges);
    // The mark is set after the move, because the assignment replaces the stores' state and would
    // overwrite a mark set earlier.
    parts_.merges.stores().markExtentsStale();
    for (const core::Y4Picture& picture : part.pictures) {
        const core::ComPtr<PictureHolder> holder = PictureHolder::create();
        holder->setPicture(picture, parts_.pictures.context().get());
        document.addPicture(holder.get());
    }
}

}  // namespace tabra
