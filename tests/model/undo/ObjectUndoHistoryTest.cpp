// The undo histories of embedded objects inside the document's history: the attached view writes
// and reads one for each drawing of kinds 4 and 10, those inside groups included.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Stream.h"
#include "model/DocumentTestSupport.h"
#include "model/RecordingAttachedView.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/IDocumentExtensionView.h"

namespace tabra {
namespace {

// Saves the history of one document and loads it into a second one that holds the same drawings,
// then looks at what each document's recording view was asked to do. The view class has to be
// registered before a document is made, and the view is picked up from last right after each
// newDocument call, since the next document replaces it. The drawings must be in place before
// saving and loading, because the view's work depends on them.
core::ComPtr<DrawingItem> drawingOf(ITabraDocument& owner, uint32_t type, uint32_t id)
{
    core::ComPtr<DrawingItem> item = DrawingItem::create();
    item->initialize(&owner, type);
    item->setId(id);
    return item;
}

// Drawings of every kind that matters: objects at the top and inside a group, and others.
void addDrawings(ITabraDocument& document)
{
    document.attachDrawing(drawingOf(document, kObjectDrawing, 1).get());
    document.attachDrawing(drawingOf(document, kTextDrawing, 2).get());
    const core::ComPtr<DrawingItem> group = drawingOf(document, kGroupDrawing, 3);
    group->addChild(*drawingOf(document, kEmbeddedObjectDrawing, 4));
    group->addChild(*drawingOf(document, kRectangleDrawing, 5));
    document.attachDrawing(group.get());
    document.attachDrawing(drawingOf(document, kEmbeddedObjectDrawing, 6).get());
}

class ObjectUndoHistoryTest : public testing::Test {
protected:
    ObjectUndoHistoryTest()
    {
        process.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                         .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                         .categories = {kDocumentExtensionCategory}});
    }

    test::CurrentProcess process;
};

TEST_F(ObjectUndoHistoryTest, TheViewCarriesTheHistoryOfEveryEmbeddedObject)
{
    core::ComPtr<ITabraDocument> source = test::newDocument();
    test::RecordingAttachedView* sourceView = test::RecordingAttachedView::last;
    ASSERT_NE(sourceView, nullptr);
    addDrawings(*source);
    // One empty step is enough: the objects' histories are written along with the document's,
    // whatever the step records.
    source->beginUndoRecord()->begin(1, nullptr);
    source->getUndoRecorder()->endRecording();
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
    source->saveUndoHistory(*stream);
    // Drawings 1, 4 and 6 count, 4 being inside the group; the text, the group itself and the
    // rectangle add nothing.
    EXPECT_EQ(std::count(sourceView->calls.begin(), sourceView->calls.end(), "saveObjectUndoHistory"), 3);

    core::ComPtr<ITabraDocument> target = test::newDocument();
    test::RecordingAttachedView* targetView = test::RecordingAttachedView::last;
    addDrawings(*target);
    stream->seek(0, core::SeekOrigin::Begin);
    target->loadUndoHistory(*stream);
    // The order is that of the drawings, with the group's child between the two at the top: 1,
    // then 4, then 6.
    EXPECT_EQ(targetView->loadedObjectHistories,
              (std::vector<int32_t>{kObjectDrawing, kEmbeddedObjectDrawing, kEmbeddedObjectDrawing}));
    // The document's own step must still be read correctly with the objects' histories in the same
    // stream.
    EXPECT_EQ(target->getUndoDepth(), 1);
}

}  // namespace
}  // namespace tabra
