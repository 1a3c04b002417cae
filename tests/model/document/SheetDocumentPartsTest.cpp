// The part form of a document: column sets, drawings, row groups, merged areas and pictures
// written from one document and read into another; malformed parts change nothing.
#include <gtest/gtest.h>

#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/DocumentTestSupport.h"
#include "model/document/SheetDocument.h"
#include "model/drawing/DrawingItem.h"
#include "model/merge/MergeEntry.h"
#include "model/pool/PictureHolder.h"
#include "model/sheet/GroupNode.h"

namespace tabra {
namespace {

// Round-trips the part form of a document and checks what survives. The fixture fills a source
// document, partOf turns it into bytes, and loadPart reads those bytes into a second document.
// partStateOf reduces a document to a comparable value, so a test can compare two documents, or
// one document before and after a failed load. Column sets are checked separately through
// findColumnSetById, because the reduced state shows only the sets that row groups use.
SheetDocument& tabraOf(const core::ComPtr<ITabraDocument>& document) { return static_cast<SheetDocument&>(*document); }

core::ComPtr<DrawingItem> drawingOf(ITabraDocument& owner, uint32_t type, uint32_t id)
{
    core::ComPtr<DrawingItem> item = DrawingItem::create();
    item->initialize(&owner, type);
    item->setId(id);
    return item;
}

std::vector<uint8_t> partOf(SheetDocument& document)
{
    core::ListOutStream out;
    document.savePartToListStream(makeRef<ListOutputStorage>(out));
    return out.take();
}

void loadPart(SheetDocument& document, const std::vector<uint8_t>& bytes)
{
    core::ListInStream in(bytes.data(), bytes.size());
    document.loadPartFromListStream(makeRef<ListInputStorage>(in));
}

// What a part carries of a document.
struct PartState {
    std::vector<uint32_t> drawingTypes;
    std::vector<std::pair<int64_t, int64_t>> rowGroups;
    // Runs parallel to rowGroups: entry i is the id of the column set of group i.
    std::vector<GUID> rowGroupSets;
    size_t merges = 0;
    size_t pictures = 0;
    // The defaulted comparison covers all members, so a field added here takes part in every state
    // check without further code.
    friend bool operator==(const PartState&, const PartState&) = default;
};

PartState partStateOf(SheetDocument& document)
{
    PartState state;
    for (const core::ComPtr<DrawingItem>& drawing : document.getDrawings()) state.drawingTypes.push_back(drawing->getDrawingType());
    for (const RefPtr<GroupNode>& node : document.getRowGroups().nodes()) {
        state.rowGroups.emplace_back(node->begin, node->end);
        state.rowGroupSets.push_back(node->getColumnSet()->getUuid());
    }
    MergeList merges;
    document.getMergedRectangles(merges);
    state.merges = merges.size();
    state.pictures = document.getPictures().size();
    return state;
}

class SheetDocumentPartsTest : public testing::Test {
protected:
    SheetDocumentPartsTest()
    {
        SheetDocument& doc = tabraOf(source);
        process.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        set = ColumnSet::create();
        set->setColumnCount(4);
        // Rows 2 and 3 get the set that the group over the same rows refers to below.
        doc.setColumnSetOfRow(2, set);
        doc.setColumnSetOfRow(3, set);
        doc.attachDrawing(drawingOf(doc, kTextDrawing, 1).get());
        // The one drawing that a part leaves out; it sits between two that travel, so the order of
        // the others is checked as well.
        doc.attachDrawing(drawingOf(doc, kControlDrawing, 2).get());
        RefPtr<GroupNode> grouped = makeRef<GroupNode>();
        grouped->begin = 2;
        grouped->end = 3;
        grouped->columnSet = set;
        doc.getRowGroups().insert(grouped);
        RefPtr<GroupNode> plain = makeRef<GroupNode>();
        plain->begin = 5;
        plain->end = 7;
        // This group uses the document's default set, so the fixture covers both a reference to an
        // added set and one to the default.
        plain->columnSet = doc.getDefaultColumnSet();
        doc.getRowGroups().insert(plain);
        doc.mergeArea(MergeEntry(core::Rect{0, 0, 1, 1}, MergeEntry::kMerge, doc.getDefaultColumnSet()));
        // Only the pictures the part refers to travel with it.
        doc.addPictureFromStream(core::Y4Picture::fromBytes({4, 4}));
        const core::ComPtr<DrawingItem> picture = drawingOf(doc, kPictureDrawing, 3);
        // The unreferenced picture was added first, so this one is second in the source pool but
        // the only one in a loaded document. The id read back therefore has to fit the new pool.
        picture->setPictureId(doc.addPictureFromStream(core::Y4Picture::fromBytes({1, 2, 3})));
        doc.attachDrawing(picture.get());
    }

    // Declared ahead of the documents because members are constructed in this order and destroyed
    // in reverse: the process exists before both documents and outlives them.
    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> source = test::newDocument();
    core::ComPtr<ITabraDocument> target = test::newDocument();
    core::ComPtr<ColumnSet> set;
};

TEST_F(SheetDocumentPartsTest, APartReadsBackWithoutControlsAndWithItsColumnSets)
{
    SheetDocument& doc = tabraOf(target);
    loadPart(doc, partOf(tabraOf(source)));
    PartState expected = partStateOf(tabraOf(source));
    expected.drawingTypes = {kTextDrawing, kPictureDrawing};
    // The second group must come back on the default set of the reading document, so that id is
    // taken from the target.
    expected.rowGroupSets = {set->getUuid(), doc.getDefaultColumnSet()->getUuid()};
    // The source pool holds two pictures and only the referenced one arrives.
    expected.pictures = 1;
    EXPECT_EQ(partStateOf(doc), expected);
    const core::ComPtr<ColumnSet> found = doc.findColumnSetById(set->getUuid());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getColumnCount(), 4u);
    // The group must share the set that the lookup finds, not hold another one with the same id.
    EXPECT_EQ(doc.getRowGroups().nodes().front()->getColumnSet(), found);
    EXPECT_EQ(*doc.getPicture(doc.getDrawings().back()->getPictureId())->picture(), core::Y4Picture::fromBytes({1, 2, 3}));
}

TEST_F(SheetDocumentPartsTest, APartLoadedDocumentWritesItsOwnColumnSets)
{
    loadPart(tabraOf(target), partOf(tabraOf(source)));
    core::ComPtr<ITabraDocument> copy = test::newDocument();
    loadPart(tabraOf(copy), partOf(tabraOf(target)));
    EXPECT_NE(tabraOf(copy).findColumnSetById(set->getUuid()), nullptr);
    // The second entry is the default set of each document, so this also needs both defaults to
    // have the same id.
    EXPECT_EQ(partStateOf(tabraOf(copy)).rowGroupSets, partStateOf(tabraOf(target)).rowGroupSets);
}

TEST_F(SheetDocumentPartsTest, ReadingTwiceKeepsOnlyTheSecondPartsColumnSets)
{
    SheetDocument& doc = tabraOf(target);
    loadPart(doc, partOf(tabraOf(source)));
    core::ComPtr<ITabraDocument> plain = test::newDocument();
    loadPart(doc, partOf(tabraOf(plain)));
    EXPECT_EQ(doc.findColumnSetById(set->getUuid()), nullptr);
    EXPECT_TRUE(doc.getRowGroups().nodes().empty());
}

TEST_F(SheetDocumentPartsTest, EveryTruncatedPartIsRefusedWithoutChangingTheDocument)
{
    SheetDocument& doc = tabraOf(target);
    // The target gets content of its own, so a load that cleared the document before failing would
    // show up in the comparison.
    doc.attachDrawing(drawingOf(doc, kRectangleDrawing, 9).get());
    doc.mergeArea(MergeEntry(core::Rect{3, 3, 4, 5}, MergeEntry::kMerge, doc.getDefaultColumnSet()));
    const PartState before = partStateOf(doc);
    const FormatVersion version = doc.getFormatVersion();
    const std::vector<uint8_t> bytes = partOf(tabraOf(source));
    // Tries each length from 0 to one byte short of the whole part, which covers a cut inside any
    // field and at any boundary.
    for (size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THROW(loadPart(doc, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size))),
                     core::ListStreamException);
        EXPECT_EQ(partStateOf(doc), before);
        EXPECT_EQ(doc.getFormatVersion(), version);
        // The reduced state sees a set only through a row group, so a set left behind by a refused
        // part needs its own check.
        EXPECT_EQ(doc.findColumnSetById(set->getUuid()), nullptr);
    }
}

}  // namespace
}  // namespace tabra
