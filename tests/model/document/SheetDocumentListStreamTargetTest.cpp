// What a list-stream read leaves bound to the document that reads: its default column set (the
// object its areas and live ranges are owned by), its live ranges and view, and the drawings,
// embedded tables, cell objects and bound ranges the stream brings, each made the reader's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/FakeRange.h"
#include "model/PeerOracle.h"
#include "model/RecordingAttachedView.h"
#include "model/RichDocument.h"
#include "model/range/RangeObjectMaker.h"

namespace tabra {
namespace {

// Writes one document to bytes with listStreamOf, reads them into another with load, and checks
// what the reading document keeps and which document the objects it gains point at. Range objects
// are made through a maker that notes the document it is called with, so a range made for some
// other document during the read would show. Further cases cut the stream short or look at the
// calls the target's view received.
std::vector<uint8_t> listStreamOf(ITabraDocument& document)
{
    core::ListOutStream out;
    document.saveToListStream(out, false, nullptr);
    return out.take();
}

void load(ITabraDocument& document, const std::vector<uint8_t>& bytes)
{
    core::ListInStream in(bytes.data(), bytes.size());
    core::query<core::IListStreamPersist>(&document)->loadFromListStream(in);
}

// The documents the range objects were made for, in order.
std::vector<ITabraDocument*> rangesMadeFor;

// Notes the document before passing on to the fake maker. The list is a global that keeps growing,
// so a test that compares it has to clear it first.
core::ComPtr<IUnknown> makeNotedRange(ITabraDocument& document, const AreaRef& area)
{
    rangesMadeFor.push_back(&document);
    return test::makeFakeRange(document, area);
}

class SheetDocumentListStreamTargetTest : public testing::Test {
protected:
    void TearDown() override { setRangeObjectMaker(previousMaker_); }

    test::RichDocumentProcess process_;
    // Members are initialised in the order they are declared: the process is set up first, then
    // the noting maker goes in and the one it replaces is kept. TearDown puts that one back while
    // process_ still exists; without it the noting maker would stay in place for later tests.
    RangeObjectMaker previousMaker_ = setRangeObjectMaker(makeNotedRange);
};

TEST_F(SheetDocumentListStreamTargetTest, TheTargetKeepsItsDefaultColumnSetAndItsLiveRanges)
{
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({.secondColumnSet = true});
    const core::ComPtr<ITabraDocument> target = test::newDocument();
    const core::ComPtr<ColumnSet> defaultSet = target->getDefaultColumnSet();
    // The area is made with the target's own default set, so the read has to fill that very object
    // and not put another in its place. The pointer comparison below checks this, and the column
    // count shows that the object took over the source's content.
    test::Range live = test::newRange(AreaRef::makeColumns(1, 2, defaultSet), target.get());
    target->registerRangeListener(live.listener.get());

    load(*target, listStreamOf(*source));
    EXPECT_TRUE(test::areEqualPeers(*source, *target));
    EXPECT_EQ(target->getDefaultColumnSet().get(), defaultSet.get());
    EXPECT_EQ(defaultSet->getColumnCount(), test::kRichColumns);
    RangeListenerSet ranges;
    target->assignRangeListeners(ranges);
    EXPECT_EQ(ranges.count(live.listener.get()), 1u);
    // Being in the set after the read is not enough: a documentClosing call at some point in
    // between fails the test too.
    EXPECT_EQ(std::count(live.object->calls.begin(), live.object->calls.end(), "documentClosing"), 0);
    // The document reads and writes as before: its own stream is the source's.
    EXPECT_EQ(listStreamOf(*target), listStreamOf(*source));
}

// The scratch document reads into the target's default set: a cut after the set was read
// must put its fields back.
core::ComPtr<ITabraDocument> newNarrowDocument()
{
    const core::ComPtr<ITabraDocument> document = test::newDocument();
    const core::ComPtr<ColumnSet> set = document->getDefaultColumnSet();
    set->setColumnCount(3);
    CellFormat narrow;
    narrow.setProperty(kPropWidth, 40u);
    document->setColumnFormat(1, set.get(), narrow);
    return document;
}

TEST_F(SheetDocumentListStreamTargetTest, AFailedReadLeavesTheDefaultColumnSetAsItWas)
{
    const std::vector<uint8_t> bytes = listStreamOf(*test::newRichDocument({.secondColumnSet = true}));
    const core::ComPtr<ITabraDocument> target = newNarrowDocument();
    const core::ComPtr<ITabraDocument> twin = newNarrowDocument();
    const core::ComPtr<ColumnSet> set = target->getDefaultColumnSet();
    const ColumnFormats columnsBefore = set->columns();
    // For a stream of 1000 bytes the lengths are 500, 750 and 998. The longest one fails only
    // after nearly everything was read, so the most has to be undone there. All cuts go to the
    // same target, so what one failed read left behind would show.
    for (const size_t length : {bytes.size() / 2, bytes.size() * 3 / 4, bytes.size() - 2}) {
        EXPECT_THROW(load(*target, std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length))),
                     core::ListStreamException)
            << length;
        EXPECT_EQ(target->getDefaultColumnSet().get(), set.get());
        EXPECT_EQ(set->getColumnCount(), 3) << length;
        EXPECT_EQ(set->columns(), columnsBefore) << length;
        EXPECT_TRUE(test::areEqualPeers(*target, *twin)) << length;
    }
}

TEST_F(SheetDocumentListStreamTargetTest, DrawingsTablesNotesAndBoundRangesBelongToTheTarget)
{
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({});
    const core::ComPtr<DrawingItem> embedded =
        test::addRichDrawing(*source, kEmbeddedObjectDrawing, CellArea{{0, 9, 0, 0}, {2, 11, 0, 0}}, u"chart");
    const core::ComPtr<IUnknown> bound = source->createBoundRange(AreaRef::makeRect(0, 0, 3, 2, source->getDefaultColumnSet()));
    // The bound range refers to the drawing by its id, so the link has to survive the stream as a
    // number.
    source->setBoundRangeDrawingId(core::query<IRangeListener>(bound.get()).get(), embedded->getId());
    CellFormatRef cell(nullptr, nullptr);
    source->getOrAddCell(cell, 4, 3);
    cell.owner()->setNote(core::LocalWString(core::kNeutralLanguageKey, u"a note"));
    // The result is not used: the call gives the source a cell object, which the map of the target
    // is expected to hold after the read.
    source->getCellObject(4, 3);

    const core::ComPtr<ITabraDocument> target = test::newRichDocument({.secondColumnSet = true});
    // Ranges noted while the two documents were built do not count; from here on the list holds
    // only what the read makes.
    rangesMadeFor.clear();
    load(*target, listStreamOf(*source));
    EXPECT_TRUE(test::areEqualPeers(*source, *target));
    ASSERT_FALSE(target->getDrawings().empty());
    for (const core::ComPtr<DrawingItem>& drawing : target->getDrawings()) EXPECT_EQ(drawing->getDocument(), target.get());
    ASSERT_EQ(target->getEmbeddedTables().size(), 1u);
    const auto* table = dynamic_cast<const test::FakeTable*>(target->getEmbeddedTables().front().get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->document, target.get());
    EXPECT_EQ(target->getCellObjectMap().size(), 1u);
    // The bound range is made once, for the target.
    EXPECT_EQ(rangesMadeFor, (std::vector<ITabraDocument*>{target.get()}));
}

TEST_F(SheetDocumentListStreamTargetTest, TheTargetsViewIsToldOfTheClearingThenOfEachDrawing)
{
    // The class has to be registered before the documents are made, or the target would come up
    // without a recording view.
    process_.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                      .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                      .categories = {kDocumentExtensionCategory}});
    const core::ComPtr<ITabraDocument> source = test::newRichDocument({});
    const core::ComPtr<ITabraDocument> target = test::newDocument();
    // Taken right after the target is made and before load can make further documents: it has to
    // be the target's view, and the source's was made earlier.
    test::RecordingAttachedView* view = test::RecordingAttachedView::last;
    ASSERT_NE(view, nullptr);
    view->calls.clear();
    load(*target, listStreamOf(*source));
    std::vector<std::string> told;
    for (const std::string& call : view->calls)
        if (call == "documentCleared" || call == "drawingAdded") told.push_back(call);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), "documentCleared");
    EXPECT_EQ(std::count(told.begin(), told.end(), "drawingAdded"), static_cast<std::ptrdiff_t>(source->getDrawings().size()));
    // This needs a source with at least one drawing: without one, told would end in
    // documentCleared.
    EXPECT_EQ(told.back(), "drawingAdded");
}

}  // namespace
}  // namespace tabra
