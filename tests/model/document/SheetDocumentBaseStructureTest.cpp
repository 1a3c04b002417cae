// A distributed document attached to a row source with a link factory takes the structure of its
// base document: groups and merged areas bound to its own column sets, the embedded objects of its
// drawings, and the pictures.
#include <gtest/gtest.h>

#include "model/DocumentTestSupport.h"
#include "model/DrawingTestObjects.h"
#include "model/interface/IDocumentChangeSource.h"
#include "model/merge/MergeEntry.h"
#include "model/pool/PictureHolder.h"

namespace tabra {
namespace {

// Attaching a document to a fake row source makes it take over structure from the document the
// source names as its base. The tests fill the base and the attached document with conflicting
// content, call attach as the last preparation and then read the attached document. Both documents
// have a column set with this identifier, but as two separate objects, so a result bound to ownSet
// shows that sets are matched by identifier and not shared by pointer. What the base has and the
// attached document lacks falls back to the default column set.
constexpr GUID kSharedSetId = core::guid("{0B1F7E52-6C3A-4D8E-9A21-5E4F3C2B1A09}");

class BaseStructureTest : public testing::Test {
protected:
    BaseStructureTest()
    {
        process.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        process.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        // The pointer kept in source is a plain view of the object that sourceObject owns, so it
        // is good only as long as sourceObject holds it. EXPECT is used because a gtest ASSERT
        // cannot return out of a constructor.
        EXPECT_EQ(core::create_plain<test::FakeLinkedSource>(IRowSource::iid, sourceObject.putVoid()), S_OK);
        source = static_cast<test::FakeLinkedSource*>(sourceObject.get());
        // Both documents give rows 3 and 4 a column set of the same identifier.
        baseSet->setUuid(kSharedSetId);
        ownSet->setUuid(kSharedSetId);
        for (int32_t row : {3, 4}) {
            base->setColumnSetOfRow(row, baseSet);
            document->setColumnSetOfRow(row, ownSet);
        }
    }
    // The base has to be set before attachChangeSource, because the base document is looked up
    // during that call. Content a test wants taken over must therefore be in place before attach.
    // A null base stands for a source that knows none.
    void attach(ITabraDocument* baseDocument)
    {
        source->base = baseDocument;
        document->setDistributedKey({1, 2});
        core::query<IDocumentChangeSource>(document)->attachChangeSource(sourceObject.get());
    }
    // With a null object the item is left without a data source, which is how the drawings of the
    // attached document start out. The pointer from makeDataSource is a temporary that ends with
    // its statement.
    core::ComPtr<DrawingItem> drawing(ITabraDocument& owner, uint32_t type, uint32_t id, const char16_t* object)
    {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(&owner, type);
        item->setId(id);
        if (object) item->setDataSource(static_cast<IListStreamPersist*>(test::makeDataSource(object).get()));
        return item;
    }

    // Members are built in the order they are declared and destroyed in reverse, so the process
    // exists before the first document is made and outlives the documents, the sets and the
    // source.
    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> base = test::newDocument();
    core::ComPtr<ITabraDocument> document = test::newDocument();
    core::ComPtr<ColumnSet> baseSet = ColumnSet::create();
    core::ComPtr<ColumnSet> ownSet = ColumnSet::create();
    core::ComPtr<IRowSource> sourceObject;
    test::FakeLinkedSource* source = nullptr;
};

TEST_F(BaseStructureTest, GroupsAreCopiedLinkedAndBoundToTheSetsOfTheSameIdentifier)
{
    // The second argument picks the direction: groups added with false turn up among the row
    // groups, those added with true among the column groups. Rows 2 to 3 lie inside rows 1 to 4,
    // which gives a parent and a child to copy.
    base->groupArea(AreaRef(1, 4, nullptr), false, 0);
    base->groupArea(AreaRef(2, 3, nullptr), false, 0);
    base->groupArea(AreaRef::makeColumns(0, 1, AreaOwner(baseSet)), true, 0);
    // This set is given no identifier of the attached document. Tying it to row 9 makes it a set
    // in use in the base.
    core::ComPtr<ColumnSet> unknownHere = ColumnSet::create();
    base->setColumnSetOfRow(9, unknownHere);
    base->groupArea(AreaRef::makeColumns(5, 6, AreaOwner(unknownHere)), true, 0);
    // A group of the attached document itself. The count of 2 row groups below, beginning at 1 and
    // 2, shows that it is replaced and not joined with the base's groups.
    document->groupArea(AreaRef(7, 8, nullptr), false, 0);
    attach(base.get());

    const GroupTree::Nodes& rows = document->getRowGroups().nodes();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->begin, 1);
    EXPECT_EQ(rows[1]->begin, 2);
    // The parent link has to lead to the copied node of rows 1 to 4 in the same list; a link left
    // as it was would lead back into the base document's tree.
    EXPECT_EQ(rows[1]->parent(), rows[0].get());
    // Copies, not the base document's nodes.
    EXPECT_NE(rows[0].get(), base->getRowGroups().nodes()[0].get());
    // A row group without a set takes the set of its first row.
    EXPECT_EQ(rows[0]->columnSet, document->getDefaultColumnSet());
    const GroupTree::Nodes& columns = document->getColumnGroups().nodes();
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0]->columnSet, ownSet);
    // A column group of a set this document lacks goes to the default set.
    EXPECT_EQ(columns[1]->begin, 5);
    EXPECT_EQ(columns[1]->columnSet, document->getDefaultColumnSet());
}

TEST_F(BaseStructureTest, MergedAreasAreReplacedAndBoundToThisDocumentsSets)
{
    // The four numbers are left, top, right and bottom, so this merges columns 0 to 1 of row 3.
    // kAllLines in both row places means whole columns, in both column places whole rows.
    base->mergeArea(MergeEntry({0, 3, 1, 3}, MergeEntry::kMerge, baseSet));
    base->mergeArea(MergeEntry({2, MergeEntry::kAllLines, 3, MergeEntry::kAllLines}, MergeEntry::kMerge,
                               base->getDefaultColumnSet()));
    base->mergeArea(MergeEntry({MergeEntry::kAllLines, 6, MergeEntry::kAllLines, 7}, MergeEntry::kMerge, nullptr));
    // Columns 5 to 6 of rows 10 to 11 are merged in the attached document beforehand, so that a
    // takeover that merely added the base's areas would give four entries.
    document->mergeArea(MergeEntry({5, 10, 6, 11}, MergeEntry::kMerge, document->getDefaultColumnSet()));
    attach(base.get());

    MergeList merges;
    document->getMergedRectangles(merges);
    // The list does not follow the order of insertion: the base got cells, columns, rows, and the
    // expected order is cells, rows, columns.
    ASSERT_EQ(merges.size(), 3u);
    EXPECT_EQ(merges[0].rect, (core::Rect{0, 3, 1, 3}));
    EXPECT_EQ(merges[0].columnSet, ownSet);
    // A whole-row merge takes the set of its top row, a whole-column merge whose set this
    // document lacks the default set.
    EXPECT_EQ(merges[1].rect, (core::Rect{MergeEntry::kAllLines, 6, MergeEntry::kAllLines, 7}));
    EXPECT_EQ(merges[1].columnSet, document->getDefaultColumnSet());
    EXPECT_EQ(merges[2].rect, (core::Rect{2, MergeEntry::kAllLines, 3, MergeEntry::kAllLines}));
    EXPECT_EQ(merges[2].columnSet, document->getDefaultColumnSet());
    // The lookups see the new areas.
    core::Rect area;
    // Cell (3, 1) is the right half of the merge taken over and yields the whole area. Cell (10,
    // 5) belonged to the replaced merge and now yields just itself.
    EXPECT_EQ(document->getCellArea(area, 3, 1), (core::Rect{0, 3, 1, 3}));
    EXPECT_EQ(document->getCellArea(area, 10, 5), (core::Rect{5, 10, 5, 10}));
}

TEST_F(BaseStructureTest, DrawingsTakeTheEmbeddedObjectsOfObjectDrawingsOfTheirIds)
{
    base->attachDrawing(drawing(*base, kObjectDrawing, 5, u"object").get());
    // Drawing 6 is a control here and an object drawing in the attached document. It still hands
    // over its object, so the kind of the base's drawing need not agree.
    base->attachDrawing(drawing(*base, kControlDrawing, 6, u"control").get());
    base->attachDrawing(drawing(*base, kTextDrawing, 7, u"text").get());
    const core::ComPtr<DrawingItem> object = drawing(*document, kObjectDrawing, 5, nullptr);
    const core::ComPtr<DrawingItem> group = drawing(*document, kGroupDrawing, 9, nullptr);
    const core::ComPtr<DrawingItem> member = drawing(*document, kObjectDrawing, 6, nullptr);
    const core::ComPtr<DrawingItem> text = drawing(*document, kTextDrawing, 7, nullptr);
    // The member is reached through its group and is not attached on its own, so the takeover has
    // to go down into groups to find it.
    group->addChild(*member);
    document->attachDrawing(object.get());
    document->attachDrawing(group.get());
    document->attachDrawing(text.get());
    attach(base.get());

    EXPECT_EQ(object->getDataSource(), base->findDrawingById(5)->getDataSource());
    EXPECT_EQ(member->getDataSource(), base->findDrawingById(6)->getDataSource());
    // The base's drawing 7 does have a data source. The text drawing stays without one because of
    // its own kind, not because nothing was found.
    EXPECT_FALSE(text->getDataSource());
    EXPECT_FALSE(group->getDataSource());
}

TEST_F(BaseStructureTest, PicturesAreTheBaseDocumentsPictures)
{
    const core::ComPtr<PictureHolder> holder = PictureHolder::create();
    base->getPictures().push_back(holder);
    // The index maps a picture to its position in the list, counted from 0, while getPicture below
    // counts from 1: position 0 is picture 1.
    base->getPictureIndex().emplace(*holder->picture(), 0);
    attach(base.get());
    EXPECT_EQ(document->getPictures(), (PictureList{holder}));
    EXPECT_EQ(document->getPictureIndex().size(), 1u);
    EXPECT_EQ(document->getPicture(1), holder);
}

TEST_F(BaseStructureTest, WithoutABaseDocumentNothingIsTakenOver)
{
    base->groupArea(AreaRef(1, 4, nullptr), false, 0);
    document->mergeArea(MergeEntry({5, 10, 6, 11}, MergeEntry::kMerge, document->getDefaultColumnSet()));
    attach(nullptr);
    // The source is still asked once; it is the null answer that leaves the document as it was.
    EXPECT_EQ(source->baseLookups, 1);
    EXPECT_TRUE(document->getRowGroups().empty());
    MergeList merges;
    document->getMergedRectangles(merges);
    // Its own merge survives, whereas a base document without merges might be expected to replace
    // it: replacement depends on there being a base.
    EXPECT_EQ(merges.size(), 1u);
}

}  // namespace
}  // namespace tabra
