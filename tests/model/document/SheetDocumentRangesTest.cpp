// Live and bound ranges of the document: the ranges told of changed cells, replaced areas and
// closing, and bound ranges with their hidden names and drawings.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/AreaTestSupport.h"
#include "model/DocumentTestSupport.h"
#include "model/FakeRange.h"
#include "model/common/TabraException.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/IDocumentText.h"
#include "model/range/IRangeListener.h"
#include "model/range/RangeObjectMaker.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

using test::FakeRange;
using test::makeFakeRange;
using test::newRange;
using test::Range;

// A maker that is present but yields no object. It stands for a different failure than having no
// maker at all: with this one createBoundRange returns null, while with a null maker it throws.
core::ComPtr<IUnknown> failToMakeRange(ITabraDocument&, const AreaRef&) { return nullptr; }

class SheetDocumentRangesTest : public testing::Test {
protected:
    // The maker is set outside of any document, so it would stay in force for later tests.
    // Restoring it here also covers the test that replaces the fake maker halfway through.
    void TearDown() override { setRangeObjectMaker(previousMaker); }

    // Writes through setCellContent, the ordinary path for changing a cell, so the listeners are
    // told by the document itself and not by a direct notifyRangeListeners call.
    void setCell(int32_t row, int32_t column)
    {
        ContentRecord properties;
        properties.setTextString(u"x");
        document->setCellContent(row, column, properties);
    }
    // Takes a fresh snapshot at each call. The elements are compared with plain listener pointers,
    // so equality here means the same range objects, not ranges with equal areas.
    RangeListenerSet liveRanges()
    {
        RangeListenerSet out;
        document->assignRangeListeners(out);
        return out;
    }
    // The hidden names of bound ranges.
    std::vector<std::u16string> boundNames()
    {
        // The names come in the order in which getNamedAreas is walked, which need not be the
        // order of binding. Tests that take at(0) therefore have a single bound range, and the
        // test with two of them tells them apart by id.
        std::vector<std::u16string> out;
        for (const auto& [name, ref] : document->getNamedAreas())
            if (ref.flag == NamedAreaRef::kBoundRangeArea) out.push_back(name);
        return out;
    }
    // Goes down in two steps because the pointer was made from the range's IRangeListener base,
    // and the same base has to be used on the way back. Nothing is checked at run time: the range
    // must come from makeFakeRange and the pointer must be the one the document gave out.
    FakeRange& fakeOf(const core::ComPtr<IUnknown>& range)
    {
        return *static_cast<FakeRange*>(static_cast<IRangeListener*>(range.get()));
    }

    core::ComPtr<ITabraDocument> document = test::newDocument();
    // Installing the fake maker yields the one that was in force, which TearDown puts back. Being
    // a member initialiser, it runs before each test body, so createBoundRange makes FakeRange
    // objects from the start.
    RangeObjectMaker previousMaker = setRangeObjectMaker(makeFakeRange);
};

TEST_F(SheetDocumentRangesTest, ARangeIsRegisteredOnceAndLeavesWhenItUnregisters)
{
    // Both ranges cover rows 0 to 1, so the checks below hold only if ranges are told apart by
    // identity and not by area.
    Range a = newRange(AreaRef(0, 1, nullptr), document.get());
    Range b = newRange(AreaRef(0, 1, nullptr), document.get());
    document->registerRangeListener(a.listener.get());
    document->registerRangeListener(a.listener.get());
    document->registerRangeListener(nullptr);
    EXPECT_EQ(liveRanges(), (RangeListenerSet{a.listener.get()}));
    // A range that never registered changes nothing; neither does a null one.
    document->unregisterRangeListener(b.listener.get());
    document->unregisterRangeListener(nullptr);
    EXPECT_EQ(liveRanges().size(), 1u);
    document->registerRangeListener(b.listener.get());
    // The range object may be given by any of its interfaces.
    const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(a.listener.get());
    // The handle pointer need not equal the listener pointer that was registered. The document has
    // to find the object behind it; comparing raw addresses would leave the range in the set.
    document->unregisterRangeListener(handle.get());
    EXPECT_EQ(liveRanges(), (RangeListenerSet{b.listener.get()}));
    document->unregisterRangeListener(b.listener.get());
    EXPECT_TRUE(liveRanges().empty());
}

TEST_F(SheetDocumentRangesTest, ASetCellTellsTheRangesThatHoldIt)
{
    const core::ComPtr<ColumnSet> other = ColumnSet::create();
    // Row 5 gets a column set of its own, so the changed cell lies in a row that does not use the
    // default set. The block below is made on this same set.
    document->setColumnSetOfRow(5, other);
    Range columns = newRange(AreaRef::makeColumns(1, 2, ColumnSet::create()), document.get());  // any column set
    // The bounds are given in reverse and mean rows 4 to 6, so row 5 lies inside.
    Range rows = newRange(AreaRef(6, 4, nullptr), document.get());
    Range block = newRange(AreaRef::makeRect(0, 2, 5, 3, other), document.get());
    Range table = newRange(AreaRef(), document.get());
    Range apart = newRange(AreaRef(7, 9, nullptr), document.get());
    for (Range* r : {&columns, &rows, &block, &table, &apart}) document->registerRangeListener(r->listener.get());

    // Cell (5, 1) is in columns 1 to 2, in rows 4 to 6 and in the whole table. The block has row 5
    // and the right column set but covers columns 2 to 3, so column 1 misses it; the last range
    // begins at row 7.
    setCell(5, 1);
    const std::vector<std::string> told{"cellChanged 5 1"};
    EXPECT_EQ(columns.object->calls, told);
    EXPECT_EQ(rows.object->calls, told);
    EXPECT_TRUE(block.object->calls.empty());
    EXPECT_EQ(table.object->calls, told);
    EXPECT_TRUE(apart.object->calls.empty());
    // Removing a cell tells them too; a cell that is not there tells nobody.
    EXPECT_TRUE(document->removeCell(5, 1));
    EXPECT_FALSE(document->removeCell(5, 1));
    // Two entries, one for setting the cell and one for the removal that succeeded. The second
    // removeCell returned false and added nothing.
    EXPECT_EQ(rows.object->calls, (std::vector<std::string>{"cellChanged 5 1", "cellChanged 5 1"}));
    // A range that left is not told.
    document->unregisterRangeListener(rows.listener.get());
    // Row 4 is still inside the area of the range that left, so its count of 2 shows that
    // membership decides and not the area. The table range reaches 3: set, removal and this call.
    document->notifyRangeListeners(4, 0);
    EXPECT_EQ(rows.object->calls.size(), 2u);
    EXPECT_EQ(table.object->calls.size(), 3u);
}

TEST_F(SheetDocumentRangesTest, ARangeThatLeavesDuringTheWalkIsNotTold)
{
    Range a = newRange(AreaRef(), document.get());
    Range b = newRange(AreaRef(), document.get());
    document->registerRangeListener(a.listener.get());
    document->registerRangeListener(b.listener.get());
    // Whichever is told first sends the other away, and a new range enters.
    Range late = newRange(AreaRef(), document.get());
    // The order of the walk is not fixed, so both callbacks do the same thing with the roles
    // swapped. They change the set of listeners while the document is walking it, which the walk
    // has to survive.
    a.object->onCall = [&] {
        document->unregisterRangeListener(b.listener.get());
        document->registerRangeListener(late.listener.get());
    };
    b.object->onCall = [&] {
        document->unregisterRangeListener(a.listener.get());
        document->registerRangeListener(late.listener.get());
    };
    document->notifyRangeListeners(0, 0);
    // The sum is checked because either range may be the first. The other one must be skipped
    // although it was registered when the walk began, and the late one must wait for the next
    // notification.
    EXPECT_EQ(a.object->calls.size() + b.object->calls.size(), 1u);
    EXPECT_TRUE(late.object->calls.empty());
    // One of the two original ranges is left, together with the late one.
    EXPECT_EQ(liveRanges().size(), 2u);
}

TEST_F(SheetDocumentRangesTest, ClippingGivesEachRangeTheCommonPart)
{
    const core::ComPtr<ColumnSet> set = document->getDefaultColumnSet();
    Range block = newRange(AreaRef::makeRect(0, 1, 5, 2, set), document.get());
    Range apart = newRange(AreaRef(10, 12, nullptr), document.get());
    document->registerRangeListener(block.listener.get());
    document->registerRangeListener(apart.listener.get());
    // Rows 2 to 3 cut the block of rows 0 to 5 and columns 1 to 2 down to rows 2 to 3 with the
    // same columns. Rows 10 to 12 share nothing with them, so that range gets no call at all, not
    // even one with an empty area.
    document->clipRangeListeners(AreaRef(3, 2, nullptr));
    EXPECT_EQ(block.object->calls, (std::vector<std::string>{"clipArea"}));
    // The clip given to the range is a rectangle on the block's own column set, although the
    // clipping area consisted of rows without a set.
    EXPECT_TRUE(AreaRef::equals(block.object->lastClip, AreaRef::makeRect(2, 1, 3, 2, set)));
    EXPECT_TRUE(apart.object->calls.empty());
    // The whole table reaches every range.
    AreaRef table;
    table.setOwner(set);
    document->clipRangeListeners(table);
    EXPECT_EQ(apart.object->calls, (std::vector<std::string>{"clipArea"}));
}

TEST_F(SheetDocumentRangesTest, ClosingTellsEveryRangeAndForgetsThem)
{
    Range a = newRange(AreaRef(), document.get());
    core::ComPtr<IUnknown> bound = document->createBoundRange(AreaRef(1, 2, nullptr));
    document->registerRangeListener(a.listener.get());
    // Gives the binding a drawing as well, so that closing has both a live range and a drawing
    // lookup to forget.
    document->setBoundRangeDrawingId(static_cast<IRangeListener*>(bound.get()), 5);
    core::query<IDocumentText>(document)->notifyListenersClosing();
    EXPECT_EQ(a.object->calls, (std::vector<std::string>{"documentClosing"}));
    EXPECT_EQ(fakeOf(bound).calls, (std::vector<std::string>{"documentClosing"}));
    EXPECT_EQ(a.object->document, nullptr);
    // The ranges no longer unregister: the document holds none of them any more.
    EXPECT_TRUE(liveRanges().empty());
    EXPECT_EQ(document->findBoundRangeByDrawingId(5), nullptr);
    // Both ranges are released before the last notification. A listener the document still kept
    // would now be a pointer to a range that is gone, and the call would run into it.
    bound.reset();
    a.listener.reset();
    document->notifyRangeListeners(0, 0);
}

TEST_F(SheetDocumentRangesTest, BoundRangesGetHiddenNamesUntilTheyGo)
{
    // The corners are given in reverse: rows 4 to 1 and columns 3 to 2 mean rows 1 to 4 and
    // columns 2 to 3.
    core::ComPtr<IUnknown> first = document->createBoundRange(AreaRef::makeRect(4, 3, 1, 2, nullptr));
    core::ComPtr<IUnknown> second = document->createBoundRange(AreaRef(7, 8, nullptr));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Checks what fakeOf relies on: the pointer from createBoundRange is the one that belongs to
    // the range's IRangeListener interface.
    EXPECT_EQ(core::query<IRangeListener>(first.get()).get(), static_cast<IRangeListener*>(first.get()));
    EXPECT_EQ(liveRanges().size(), 2u);
    const std::vector<std::u16string> names = boundNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_NE(names[0], names[1]);
    for (const std::u16string& name : names) {
        // No name a user would type: an identifier without its hyphens.
        EXPECT_EQ(name.find(u'-'), std::u16string::npos);
        EXPECT_EQ(name.size(), 34u);
        NamedAreaRef address;
        // A hidden name that could be read as an area address would be ambiguous wherever the
        // document accepts either of the two.
        EXPECT_FALSE(document->parseAreaAddress(name, address));
    }
    // Each name stands for its range's area, and its binding by index.
    std::vector<uint64_t> ids;
    for (const std::u16string& name : names) {
        NamedAreaRef item;
        ASSERT_TRUE(document->findNamedArea(name, item));
        ids.push_back(item.id);
        // Binding 0 is the rectangle made first and binding 1 the rows made second. The id has to
        // select the expectation, since the names may come in either order.
        EXPECT_EQ(item.area.kind(), item.id == 0 ? AreaKind::Rectangle : AreaKind::Rows);
        if (item.id == 0) {
            EXPECT_EQ(item.area.top(), 1);  // stored with ordered bounds
        }
    }
    std::sort(ids.begin(), ids.end());
    // Sorted because of that open order. The bindings are numbered from 0 in the order in which
    // they were made.
    EXPECT_EQ(ids, (std::vector<uint64_t>{0, 1}));
    // The drawing of a binding.
    EXPECT_EQ(document->getBoundRangeDrawingId(0), 0xFFFFFFFFu);
    EXPECT_EQ(document->getBoundRangeDrawingId(99), 0xFFFFFFFFu);
    document->setBoundRangeDrawingId(static_cast<IRangeListener*>(first.get()), 7);
    EXPECT_EQ(document->getBoundRangeDrawingId(0), 7u);
    EXPECT_EQ(document->findBoundRangeByDrawingId(7), first.get());
    EXPECT_EQ(document->findBoundRangeByDrawingId(8), nullptr);

    // The first range goes: it leaves the live ranges, its name and its drawing.
    first.reset();
    EXPECT_EQ(liveRanges().size(), 1u);
    EXPECT_EQ(boundNames().size(), 1u);
    EXPECT_EQ(document->findBoundRangeByDrawingId(7), nullptr);
    EXPECT_EQ(document->getBoundRangeDrawingId(0), 0xFFFFFFFFu);
    // The other one stays bound.
    document->setBoundRangeDrawingId(static_cast<IRangeListener*>(second.get()), 9);
    // Index 1 is still the second range after binding 0 went. Indexes do not move up, because the
    // named areas store them as ids.
    EXPECT_EQ(document->getBoundRangeDrawingId(1), 9u);
}

TEST_F(SheetDocumentRangesTest, ARemovedDrawingLeavesTheFirstBindingThatFedItBound)
{
    core::ComPtr<IUnknown> first = document->createBoundRange(AreaRef(1, 2, nullptr));
    core::ComPtr<IUnknown> second = document->createBoundRange(AreaRef(3, 4, nullptr));
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    document->insertDrawing(drawing.get(), nullptr, false);
    // Read after the insertion, so that the bindings use the id the drawing has inside the
    // document.
    const uint32_t id = drawing->getId();
    document->setBoundRangeDrawingId(static_cast<IRangeListener*>(first.get()), id);
    document->setBoundRangeDrawingId(static_cast<IRangeListener*>(second.get()), id);
    // A drawing that is not in the document leaves the bindings alone.
    const core::ComPtr<DrawingItem> stranger = DrawingItem::create();
    // Same id but a different object: removal goes by the drawing object, so an equal id must not
    // clear any binding.
    stranger->setId(id);
    document->removeDrawing(stranger.get(), false);
    EXPECT_EQ(document->getBoundRangeDrawingId(0), id);

    // Both bindings name this drawing, yet one removal clears just the first match. Binding 0
    // falls back to no drawing, binding 1 keeps the id, and the lookup by id now gives the second
    // range.
    document->removeDrawing(drawing.get(), false);
    EXPECT_EQ(document->getBoundRangeDrawingId(0), 0xFFFFFFFFu);
    EXPECT_EQ(document->getBoundRangeDrawingId(1), id);
    EXPECT_EQ(document->findBoundRangeByDrawingId(id), second.get());
    // The bindings themselves stay, with their ranges and names.
    EXPECT_EQ(liveRanges().size(), 2u);
    EXPECT_EQ(boundNames().size(), 2u);
    // The drawing has already left the document, so removing it again must not go on to clear the
    // second binding.
    document->removeDrawing(drawing.get(), false);
    EXPECT_EQ(document->getBoundRangeDrawingId(1), id);
}

TEST_F(SheetDocumentRangesTest, ABoundRangeMovesWithItsName)
{
    core::ComPtr<IUnknown> range = document->createBoundRange(AreaRef::makeRect(1, 1, 2, 2, nullptr));
    const std::u16string name = boundNames().at(0);
    const AreaRef moved = AreaRef::makeRect(5, 1, 6, 2, document->getDefaultColumnSet());
    // The new value is built from an area alone, without any binding. The document has to keep the
    // flag and the index of the existing item, and pass the area on to the range with a refresh.
    document->changeNamedArea(name, NamedAreaRef(moved));
    NamedAreaRef item;
    ASSERT_TRUE(document->findNamedArea(name, item));
    EXPECT_EQ(item.flag, NamedAreaRef::kBoundRangeArea);
    EXPECT_EQ(item.id, 0u);
    EXPECT_EQ(fakeOf(range).calls, (std::vector<std::string>{"setArea refresh"}));
    EXPECT_TRUE(AreaRef::equals(fakeOf(range).area, moved));

    // Its name removed, the range is no longer bound; binding it again gives a new binding.
    EXPECT_TRUE(document->removeNamedArea(name));
    EXPECT_TRUE(boundNames().empty());
    document->setBoundRangeDrawingId(static_cast<IRangeListener*>(range.get()), 4);
    // The range had binding 0 before. After its name was removed it gets index 1, so the number of
    // a binding that was given up is not handed out again.
    EXPECT_EQ(document->getBoundRangeDrawingId(1), 4u);
    EXPECT_EQ(boundNames().size(), 1u);
    EXPECT_EQ(document->findBoundRangeByDrawingId(4), range.get());
}

TEST_F(SheetDocumentRangesTest, ARangeThatGoesTakesOnlyItsOwnItem)
{
    core::ComPtr<IUnknown> range = document->createBoundRange(AreaRef(1, 2, nullptr));
    const std::u16string name = boundNames().at(0);
    // The hidden name is given to an ordinary area; the range going leaves that area alone.
    ASSERT_TRUE(document->addNamedArea(name, NamedAreaRef(AreaRef(8, 9, nullptr)), 0, nullptr));
    // When the range goes, the document has to check that the item under the name is still the
    // range's own. Erasing by name alone would delete rows 8 to 9, which now belong to an ordinary
    // area.
    range.reset();
    NamedAreaRef item;
    ASSERT_TRUE(document->findNamedArea(name, item));
    EXPECT_EQ(item.flag, NamedAreaRef::kOrdinaryArea);
    EXPECT_EQ(item.area.top(), 8);
    EXPECT_TRUE(liveRanges().empty());
}

TEST_F(SheetDocumentRangesTest, ARangeThatWasNeverBoundIsBoundForItsDrawing)
{
    Range range = newRange(AreaRef(2, 3, nullptr), document.get());
    // The drawing id is set on a range the document has never seen. That one call registers the
    // range, gives it a hidden name over its area of rows 2 to 3, and makes binding 0.
    document->setBoundRangeDrawingId(range.listener.get(), 12);
    EXPECT_EQ(liveRanges(), (RangeListenerSet{range.listener.get()}));
    EXPECT_EQ(document->getBoundRangeDrawingId(0), 12u);
    NamedAreaRef item;
    ASSERT_TRUE(document->findNamedArea(boundNames().at(0), item));
    EXPECT_TRUE(AreaRef::equals(item.area, AreaRef(2, 3, nullptr)));
    // Binding the same range again keeps its binding.
    document->setBoundRangeDrawingId(range.listener.get(), 13);
    EXPECT_EQ(document->getBoundRangeDrawingId(0), 13u);
    EXPECT_EQ(boundNames().size(), 1u);
    // A range bound in this way leaves on release just like one from createBoundRange.
    range.listener.reset();
    EXPECT_TRUE(liveRanges().empty());
}

TEST_F(SheetDocumentRangesTest, WithoutARangeMakerNoBoundRangeIsMade)
{
    setRangeObjectMaker(failToMakeRange);
    EXPECT_FALSE(document->createBoundRange(AreaRef(1, 1, nullptr)));
    // The failed attempt must not leave behind a hidden name that no range stands for.
    EXPECT_TRUE(document->getNamedAreas().empty());
    setRangeObjectMaker(nullptr);
    // Written out instead of EXPECT_THROW because the detail text is checked too, not just the
    // type of the exception.
    try {
        document->createBoundRange(AreaRef(1, 1, nullptr));
        ADD_FAILURE() << "no error";
    } catch (const TabraException& e) {
        EXPECT_EQ(e.detail(), u"not implemented: newRangeObject");
    }
    // An unknown name binds nothing.
    document->bindNamedAreaToDrawing(u"nothing", 3);
    EXPECT_TRUE(liveRanges().empty());
}

// A document whose drawings are found by id among its drawings, as their own lookup will.
class DrawingLookupDocument : public SheetDocument {
public:
    DrawingItem* findDrawingById(uint32_t id) override
    {
        // A linear search that gives the first match, or null when no drawing has the id. The
        // pointer is borrowed from the drawing list and adds no reference.
        for (const core::ComPtr<DrawingItem>& drawing : getDrawings())
            if (drawing->getId() == id) return drawing.get();
        return nullptr;
    }
};

// An embedded chart that takes its data from a range and holds it.
class FakeChart : public core::ObjectRoot, public IDataBinding {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDataBinding>(this, iid); }
    void bindDataSource(IUnknown* rangeData) override
    {
        // Holds a counted reference, which keeps the range alive while the chart uses it. A null
        // argument releases it and is counted as a call as well.
        data = rangeData;
        ++calls;
    }
    core::ComPtr<IUnknown> data;
    int calls = 0;
};

TEST_F(SheetDocumentRangesTest, ANamedAreaBoundToADrawingFeedsItsEmbeddedObject)
{
    // Replaces the fixture's document by one that can look up drawings. The creation hands over a
    // reference, and adopt takes it without adding another, so the document is not kept alive
    // beyond the test.
    ITabraDocument* main = nullptr;
    ASSERT_EQ(core::create_plain<DrawingLookupDocument>(ITabraDocument::iid, reinterpret_cast<void**>(&main)), S_OK);
    document = core::ComPtr<ITabraDocument>::adopt(main);
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    drawing->setId(3);
    core::ComPtr<IUnknown> chart(static_cast<IDataBinding*>(new core::Object<FakeChart>()));
    auto& fake = *static_cast<FakeChart*>(static_cast<IDataBinding*>(chart.get()));
    drawing->setDataSource(chart.get());
    document->getDrawings().push_back(drawing);
    // Rows 4 to 1 are stored as 1 to 4. The name is spelled in three ways in this test, and each
    // spelling has to find the same item, because lookup ignores case.
    ASSERT_TRUE(document->addNamedArea(u"Chart data", NamedAreaRef(AreaRef(4, 1, nullptr)), 0, nullptr));

    // A drawing nobody has binds nothing.
    document->bindNamedAreaToDrawing(u"chart data", 4);
    EXPECT_TRUE(liveRanges().empty());
    EXPECT_EQ(fake.calls, 0);

    // With both name and drawing found, a range is made over the named area, bound to drawing 3
    // and passed to the chart. The chart's reference is then what keeps the range alive, as the
    // document does not hold one.
    document->bindNamedAreaToDrawing(u"CHART DATA", 3);
    ASSERT_TRUE(fake.data);
    IUnknown* range = document->findBoundRangeByDrawingId(3);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(fake.data.get(), range);  // the range's data interface
    EXPECT_EQ(liveRanges().size(), 1u);
    EXPECT_EQ(document->getBoundRangeDrawingId(0), 3u);
    EXPECT_TRUE(AreaRef::equals(fakeOf(fake.data).area, AreaRef(1, 4, nullptr)));
    NamedAreaRef item;
    ASSERT_TRUE(document->findNamedArea(u"chart data", item));
    // The user's own name becomes the bound item, with index 0, instead of the range getting a
    // separate hidden name.
    EXPECT_EQ(item.flag, NamedAreaRef::kBoundRangeArea);
    EXPECT_EQ(item.id, 0u);

    // Removing the name unbinds the drawing: its object lets go of the range, which goes.
    EXPECT_TRUE(document->removeNamedArea(u"Chart data"));
    EXPECT_EQ(fake.calls, 2);
    EXPECT_FALSE(fake.data);
    EXPECT_EQ(document->findBoundRangeByDrawingId(3), nullptr);
    EXPECT_EQ(document->getBoundRangeDrawingId(0), 0xFFFFFFFFu);
    EXPECT_TRUE(liveRanges().empty());
}

}  // namespace
}  // namespace tabra
