/*
 * Checks a drawing item on its own, as the root of a group, and together with a data source, a
 * note and an extension. Most tests build items through drawing(), which gives them a type and id
 * but no document, so the results come from the item alone. The later tests first set up a
 * DrawingProcess and register classes in it, because copying a data source or attaching an
 * extension goes through that registry. The last test adds a document with a recording view, whose
 * answer decides whether an anchor lands in the item or in its extension.
 */
#include "model/drawing/DrawingItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "core/Exception.h"
#include "core/Process.h"
#include "model/DrawingTestObjects.h"
#include "model/RecordingAttachedView.h"
#include "model/content/NoteObject.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingChange.h"
#include "model/interface/ITabraDocument.h"
#include "model/stream/StreamTestDocument.h"

namespace tabra {
namespace {

using test::FakeDataSource;
using test::FakeExtension;

// Corners are written as column, row, column offset, row offset; the first corner is the left and
// top one once the area is in order.
CellArea area(CellCorner first, CellCorner second) { return CellArea{first, second}; }

// The null document passed to initialize means that setters called on the result have nobody to
// report to. The id is set after initialize, and 0 is also the id of a newly created item.
core::ComPtr<DrawingItem> drawing(uint32_t type, uint32_t id = 0)
{
    core::ComPtr<DrawingItem> item = DrawingItem::create();
    item->initialize(nullptr, type);
    item->setId(id);
    return item;
}

TEST(DrawingItemTest, NewItemIsALineWithoutMembers)
{
    core::ComPtr<DrawingItem> item = DrawingItem::create();
    EXPECT_EQ(item->getDrawingType(), kLineDrawing);
    EXPECT_EQ(item->getId(), 0u);
    EXPECT_EQ(item->getPictureSizeMode(), 1u);
    EXPECT_TRUE(item->getChildren().empty());
    EXPECT_FALSE(item->getDataSource());
    EXPECT_FALSE(item->hasExtension());
    EXPECT_EQ(item->getDocument(), nullptr);
}

// The type decides how a given anchor is corrected before it is stored. getAnchor matches the
// stored value here because no extension is registered that could answer in its place.
TEST(DrawingItemTest, SetAnchorShapesTheAnchorByType)
{
    struct Case {
        const char* what;
        uint32_t type;
        CellArea given;
        CellArea stored;
    };
    // A negative column or row becomes 0 and its own offset is dropped: column -3 with offset 5
    // turns into column 0 with offset 0, while the row offset 6 stays. Objects within one column
    // get a width of at least 8, so 10 to 12 becomes 10 to 18. Within one row the least height is
    // 16, so 3 to 10 becomes 3 to 19. Comments skip the correction of negatives.
    const Case cases[] = {
        {"a line on a negative column", kLineDrawing, area({-3, 2, 5, 6}, {4, 5, 7, 8}), area({0, 2, 0, 6}, {4, 5, 7, 8})},
        {"a rectangle on a negative row", kRectangleDrawing, area({1, 2, 5, 6}, {4, -1, 7, 8}), area({1, 2, 5, 6}, {4, 0, 7, 0})},
        {"an object too narrow in one column", kObjectDrawing, area({2, 1, 10, 0}, {2, 3, 12, 0}), area({2, 1, 10, 0}, {2, 3, 18, 0})},
        {"an object too low in one row", kObjectDrawing, area({1, 4, 0, 3}, {3, 4, 0, 10}), area({1, 4, 0, 3}, {3, 4, 0, 19})},
        {"an object given backwards", kObjectDrawing, area({5, 5, 0, 0}, {1, 1, 0, 0}), area({1, 1, 0, 0}, {5, 5, 0, 0})},
        {"a comment keeps negative offsets", kCommentDrawing, area({-1, 0, 3, -20}, {2, 2, 0, 0}), area({-1, 0, 3, -20}, {2, 2, 0, 0})},
        {"a control without a view", kControlDrawing, area({-1, 1, 4, 4}, {2, 2, 0, 0}), area({0, 1, 0, 4}, {2, 2, 0, 0})},
    };
    for (const Case& c : cases) {
        core::ComPtr<DrawingItem> item = drawing(c.type);
        item->setAnchor(c.given);
        EXPECT_EQ(item->getStoredAnchor(), c.stored) << c.what;
        EXPECT_EQ(item->getAnchor(), c.stored) << c.what;
    }
}

TEST(DrawingItemTest, AnObjectAtTheLargestOffsetsOfOneCellGrowsToTheLargestOffset)
{
    // The least size added to a script's largest offsets stops at the largest offset.
    core::ComPtr<DrawingItem> item = drawing(kObjectDrawing);
    // Both corners share one cell, so the least width and the least height both apply. INT32_MAX -
    // 3 plus 8 and INT32_MAX plus 16 would overflow a signed 32-bit offset, hence the expected
    // stop at INT32_MAX.
    const CellCorner corner{2, 1, INT32_MAX - 3, INT32_MAX};
    item->setAnchor(area(corner, corner));
    EXPECT_EQ(item->getStoredAnchor(), area(corner, {2, 1, INT32_MAX, INT32_MAX}));
}

// Left and top are the first corner's column and row offsets, right and bottom those of the
// second. Setting the rectangle replaces these four numbers and leaves the columns and rows of
// both corners as they were.
TEST(DrawingItemTest, OffsetRectIsTheCornersOffsets)
{
    core::ComPtr<DrawingItem> item = DrawingItem::create();
    item->setAnchor(area({1, 2, 3, 4}, {5, 6, 7, 8}));
    EXPECT_EQ(item->getOffsetRect(), (core::Rect{3, 4, 7, 8}));
    item->setOffsetRect({9, 10, 11, 12});
    EXPECT_EQ(item->getStoredAnchor(), area({1, 2, 9, 10}, {5, 6, 11, 12}));
}

class DrawingGroupTest : public ::testing::Test {
protected:
    // The items are members with initializers, so they exist before this body runs, although they
    // are declared further down. The parents keep the items themselves and not copies, which lets
    // a test change inner later and see the effect through group.
    DrawingGroupTest()
    {
        inner->addChild(*innerLine);
        group->addChild(*line);
        group->addChild(*inner);
        group->addChild(*text);
    }

    // Reduces the collected items to their ids in the order collectChildren delivers them, so that
    // a comparison catches a wrong order as well as a wrong set.
    std::vector<uint32_t> collected(uint32_t flags) const
    {
        DrawingItem::Members out;
        group->collectChildren(out, flags);
        std::vector<uint32_t> ids;
        for (const auto& item : out) ids.push_back(item->getId());
        return ids;
    }

    core::ComPtr<DrawingItem> group = drawing(kGroupDrawing, 1);
    core::ComPtr<DrawingItem> line = drawing(kLineDrawing, 2);
    core::ComPtr<DrawingItem> inner = drawing(kGroupDrawing, 3);
    core::ComPtr<DrawingItem> innerLine = drawing(kLineDrawing, 4);
    core::ComPtr<DrawingItem> text = drawing(kTextDrawing, 5);
};

TEST_F(DrawingGroupTest, CollectChildrenByFlags)
{
    struct Case {
        uint32_t flags;
        std::vector<uint32_t> ids;
    };
    const Case cases[] = {
        {0, {2, 5}},
        {DrawingItem::kCollectGroups, {2, 3, 5}},
        {DrawingItem::kCollectRecursive, {2, 4, 5}},
        {DrawingItem::kCollectGroups | DrawingItem::kCollectRecursive, {2, 3, 4, 5}},
    };
    for (const Case& c : cases) EXPECT_EQ(collected(c.flags), c.ids) << "flags " << c.flags;
}

TEST_F(DrawingGroupTest, RebindRenumbersFormatsAndPicturesThroughTheGroup)
{
    core::ComPtr<DrawingItem> picture = drawing(kPictureDrawing, 6);
    picture->setPictureId(2);
    picture->getContent().setFormatIndex(1);
    inner->addChild(*picture);
    innerLine->getContent().setFormatIndex(3);  // beyond the table: unchanged
    innerLine->setPictureId(1);                 // not a picture drawing: unchanged
    // The first table maps format indexes and the second picture ids, each by position: format 1
    // becomes 10 and picture 2 becomes 30. The call is made on the outer group, so the picture is
    // reached only by passing through inner.
    group->rebind({{0, 10}, {0, 20, 30}});
    EXPECT_EQ(picture->getContent().getFormatIndex(), 10u);
    EXPECT_EQ(picture->getPictureId(), 30u);
    EXPECT_EQ(innerLine->getContent().getFormatIndex(), 3u);
    EXPECT_EQ(innerLine->getPictureId(), 1u);
}

// A clone keeps the root's id, unlike assignFrom, which leaves the target with id 0. The members
// are cloned too, at both levels, so the copy shares no group member with the original.
TEST_F(DrawingGroupTest, CloneIsIndependentAndKeepsTheId)
{
    group->setUserData(99);
    group->setAutoSize(true);
    group->getContent().setFormatIndex(4);
    core::ComPtr<DrawingItem> copy = DrawingItem::from(group->clone().get());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), group.get());
    EXPECT_EQ(copy->getId(), 1u);
    EXPECT_EQ(copy->getUserData(), 99u);
    EXPECT_TRUE(copy->getAutoSize());
    EXPECT_EQ(copy->getContent().getFormatIndex(), 4u);
    ASSERT_EQ(copy->getChildren().size(), 3u);
    EXPECT_NE(copy->getChildren()[1].get(), inner.get());
    EXPECT_EQ(copy->getChildren()[1]->getChildren()[0]->getId(), 4u);
}

TEST_F(DrawingGroupTest, AssignFromCopiesMembersIntoNewItems)
{
    core::ComPtr<DrawingItem> copy = DrawingItem::create();
    // Starting from id 50 shows that assignFrom resets the id: the result is 0, neither the old 50
    // nor the group's 1. The members do keep their ids.
    copy->setId(50);
    copy->assignFrom(*group);
    EXPECT_EQ(copy->getId(), 0u);
    EXPECT_EQ(copy->getDrawingType(), kGroupDrawing);
    ASSERT_EQ(copy->getChildren().size(), 3u);
    EXPECT_NE(copy->getChildren()[0].get(), line.get());
    EXPECT_EQ(copy->getChildren()[0]->getId(), 2u);
    EXPECT_EQ(copy->getChildren()[1]->getChildren()[0]->getId(), 4u);
}

// Follows the link between an item and its source through the source's counters. Each source set
// is advised once, and the link must be undone both when the source is replaced by null and when
// the item goes away.
TEST(DrawingItemTest, DataSourceIsLinkedToItsChangeEvents)
{
    core::ComPtr<FakeDataSource> source = test::makeDataSource(u"state");
    core::ComPtr<DrawingItem> item = drawing(kObjectDrawing);
    item->setDataSource(static_cast<IListStreamPersist*>(source.get()));
    EXPECT_EQ(source->advised, 1);
    ASSERT_TRUE(source->sink);
    source->sink->changed();  // without a document nothing is told

    item->setDataSource(nullptr);
    EXPECT_EQ(source->unadvised, 1);
    EXPECT_FALSE(item->getDataSource());

    item->setDataSource(static_cast<IListStreamPersist*>(source.get()));
    // Drops the last reference to the item while the source is still set. The second unadvise
    // therefore comes from the item's destruction; without it the source would keep a sink for a
    // dead item.
    item.reset();
    EXPECT_EQ(source->unadvised, 2);
}

TEST(DrawingItemTest, AssignFromCopiesTheDataSourceThroughItsListStreamState)
{
    test::DrawingProcess process;
    // assignFrom makes a second source from the class id and carries the state over through the
    // list stream, so the class must be registered before the copy is made.
    process.process().registerClass({.clsid = FakeDataSource::kClassId, .creator = core::creator_plain_only<FakeDataSource>});
    core::ComPtr<FakeDataSource> source = test::makeDataSource(u"chart data");
    core::ComPtr<DrawingItem> original = drawing(kEmbeddedObjectDrawing);
    original->setDataSource(static_cast<IListStreamPersist*>(source.get()));
    core::ComPtr<DrawingItem> copy = DrawingItem::create();
    copy->assignFrom(*original);
    FakeDataSource* copied = test::dataSourceOf(*copy);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, source.get());
    EXPECT_EQ(copied->state, u"chart data");

    // Cloning shares the data source.
    core::ComPtr<DrawingItem> clone = original->cloneItem();
    // The same pointer is expected here, so a change to the source's state shows in the original
    // and in the clone, whereas an assigned copy has its own.
    EXPECT_EQ(test::dataSourceOf(*clone), source.get());
}

// Scripts see an embedded object as a plain kObjectDrawing, both with no source and with one whose
// class is not a chart's. Other types, such as the ellipse, are reported as they are.
TEST(DrawingItemTest, ScriptDrawingTypeOfEmbeddedObjects)
{
    core::ComPtr<DrawingItem> item = drawing(kEmbeddedObjectDrawing);
    EXPECT_EQ(item->getScriptDrawingType(), kObjectDrawing);
    // The fake source's class is no chart class.
    core::ComPtr<FakeDataSource> source = test::makeDataSource(u"");
    item->setDataSource(static_cast<IListStreamPersist*>(source.get()));
    EXPECT_EQ(item->getScriptDrawingType(), kObjectDrawing);
    EXPECT_FALSE(item->isSvgChart());
    EXPECT_EQ(drawing(kEllipseDrawing)->getScriptDrawingType(), kEllipseDrawing);
}

TEST(DrawingItemTest, NoteObjectsAreCommentDrawingItems)
{
    test::DrawingProcess process;
    core::ComPtr<INoteObject> note = createNoteObject();
    // DrawingItem::from finds the item behind the note's interface. Both pointers lead to one
    // object, so the text set through the note can be read back from the item.
    core::ComPtr<DrawingItem> item = DrawingItem::from(note.get());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getDrawingType(), kCommentDrawing);
    note->setText(core::LocalWString(u"ru", u"Примечание"));
    EXPECT_EQ(item->getText(), core::LocalWString(u"ru", u"Примечание"));

    core::ComPtr<INoteObject> other = createNoteObject();
    other->assignFrom(*note);
    EXPECT_EQ(other->getText(), core::LocalWString(u"ru", u"Примечание"));
}

TEST(DrawingItemTest, ADrawingChangeEditsACopyOfTheFormatForTheDrawingsContent)
{
    core::ComPtr<DrawingItem> item = DrawingItem::create();
    CellFormat format;
    format.setProperty(kPropPattern, 3);
    DrawingChange change(*item, format);
    change.format().setProperty(kPropPattern, 4);
    EXPECT_EQ(change.drawing(), item.get());
    // The change refers to the item's content as its owner but holds a format of its own, so the
    // value 4 set through change.format() is read back from there.
    EXPECT_EQ(change.owner(), &item->getContent());
    EXPECT_TRUE(format.hasProperty(kPropPattern));
    uint32_t pattern = 0;
    ASSERT_TRUE(change.format().getProperty(kPropPattern, pattern));
    EXPECT_EQ(pattern, 4u);
}

constexpr GUID kExtensionClassId = core::guid("{0F7A4C1E-3B2D-4E5F-8A9B-1C2D3E4F5A6B}");

// The interface id given as a category is what lets an item find the extension. Call this before
// creating the control drawing that is to receive it, and with a creator that supports
// aggregation.
void registerExtension(test::DrawingProcess& process)
{
    process.process().registerClass({.clsid = kExtensionClassId,
                                     .creator = core::creator_plain_or_aggregated<FakeExtension>,
                                     .categories = {IDrawingExtension::iid}});
}

TEST(DrawingItemTest, TheFirstRegisteredExtensionIsAggregated)
{
    test::DrawingProcess process;
    registerExtension(process);
    {
        // The inner block destroys the item and its clone before the count of live extensions is
        // read again; it must then be back at 0.
        core::ComPtr<DrawingItem> item = drawing(kControlDrawing);
        ASSERT_TRUE(item->hasExtension());
        auto& extension = static_cast<FakeExtension&>(*item->getExtension());
        EXPECT_EQ(extension.item, item.get());
        extension.anchor = area({1, 1, 0, 0}, {2, 2, 0, 0});
        // Once an extension is present, the item answers getAnchor with the extension's value and
        // not with its stored anchor.
        EXPECT_EQ(item->getAnchor(), extension.anchor);

        core::ComPtr<DrawingItem> clone = item->cloneItem();
        // The clone gets an extension of its own, hence two alive, and the anchor is carried over
        // into it by one copy call.
        EXPECT_EQ(static_cast<FakeExtension&>(*clone->getExtension()).copies, 1);
        EXPECT_EQ(clone->getAnchor(), extension.anchor);
        EXPECT_EQ(FakeExtension::alive, 2);
    }
    EXPECT_EQ(FakeExtension::alive, 0);
}

TEST(DrawingItemTest, AControlAnchorGoesToTheExtensionWhenTheViewHostsControls)
{
    test::DrawingProcess process;
    registerExtension(process);
    // The view is registered under the document extension category, so creating the document below
    // also creates the view. Registered later, it would leave RecordingAttachedView::last unset.
    process.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                     .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                     .categories = {kDocumentExtensionCategory}});
    core::ComPtr<ITabraDocument> document;
    ASSERT_EQ(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid()), S_OK);
    ASSERT_NE(test::RecordingAttachedView::last, nullptr);
    const CellArea given = area({1, 1, 0, 0}, {2, 2, 0, 0});
    // Each round uses a new item, so exactly one of the two places holds the given anchor and the
    // other keeps an empty area: the item's own when the view hosts no controls, the extension's
    // when it does.
    for (const bool hostsControls : {false, true}) {
        test::RecordingAttachedView::hostsControls = hostsControls;
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initControl(document.get(), 5);
        item->setAnchor(given);
        EXPECT_EQ(static_cast<FakeExtension&>(*item->getExtension()).anchor, hostsControls ? given : CellArea{});
        EXPECT_EQ(item->getStoredAnchor(), hostsControls ? CellArea{} : given);
    }
    // Two rounds make two calls, so the view is asked for its control host once for each item.
    EXPECT_EQ(std::count(test::RecordingAttachedView::last->calls.begin(), test::RecordingAttachedView::last->calls.end(),
                         "getControlHost"),
              2);
    // The flag is static and outlives this test; left at true, it would change how later tests
    // place control anchors.
    test::RecordingAttachedView::hostsControls = false;
}

}  // namespace
}  // namespace tabra
