// The range object: which properties its area's kind and content let scripts read and write, its
// document handle and what it does when the document goes, and the copies handed to data
// consumers of a drawing's object.
#include <gtest/gtest.h>

#include <set>

#include "component/range/IRangeViewLink.h"
#include "component/range/RangeFixture.h"
#include "component/range/RangePropertyIndex.h"
#include "model/drawing/DrawingItem.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/sheet/CellAccessor.h"

namespace {

namespace property = tabra::range_property;
using tabra::AreaRef;

class RangeObjectTest : public tabra::testing::RangeFixture {
protected:
    // Gives the cells of the area ContainsValue = true.
    void makeValueCells(const AreaRef& area)
    {
        // The accessor carries the value and the mask names the one property meant. The 1 is
        // widened to 64 bits before the shift, since shifting a plain int would be undefined for a
        // property index of 32 or more.
        tabra::CellAccessor source;
        source.format.setProperty(tabra::kPropContainsValue, 1);
        document->applyFormatToArea(area, source, uint64_t{1} << tabra::kPropContainsValue, false, false);
    }
};

TEST_F(RangeObjectTest, AWholeTableOffersNoCellRows)
{
    // A default AreaRef stands for the whole table.
    const auto factory = bound(AreaRef());
    const core::ComPtr<core::IContext> context = core::query<core::IContext>(factory.get());
    ASSERT_TRUE(context);
    const std::set<int> unavailable = {property::Details,      property::Comment,    property::ContainsValue,
                                       property::Value,        property::Control,    property::ValueType,
                                       property::StayWithNext, property::PageTop,    property::PageBottom};
    for (int row : unavailable) {
        EXPECT_FALSE(context->isPropReadable(row)) << row;
        EXPECT_FALSE(context->isPropWritable(row)) << row;
    }
    // Reading and writing are decided separately: Text and Left can still be read for the whole
    // table though neither can be written, while RowHeight stays writable.
    EXPECT_TRUE(context->isPropReadable(property::Text));
    EXPECT_FALSE(context->isPropWritable(property::Text));
    EXPECT_TRUE(context->isPropReadable(property::Left));
    EXPECT_FALSE(context->isPropWritable(property::Left));
    EXPECT_TRUE(context->isPropWritable(property::RowHeight));
}

TEST_F(RangeObjectTest, PageFlagsBelongToRowsAndColumns)
{
    struct Case {
        AreaRef area;
        bool available;
    };
    // The flags go by the kind of the area and not its size: the rectangle of rows 0 to 1 and
    // columns 0 to 1 has none, while the columns 0 to 1 have them.
    const Case cases[] = {{rows(1, 3), true}, {columns(0, 1), true}, {rect(0, 0, 1, 1), false}, {AreaRef(), false}};
    for (const Case& c : cases) {
        const auto factory = bound(c.area);
        const core::ComPtr<core::IContext> context = core::query<core::IContext>(factory.get());
        for (int row : {property::StayWithNext, property::PageTop, property::PageBottom}) {
            EXPECT_EQ(context->isPropReadable(row), c.available) << static_cast<int>(c.area.kind());
            EXPECT_EQ(context->isPropWritable(row), c.available) << static_cast<int>(c.area.kind());
        }
    }
}

TEST_F(RangeObjectTest, ValueCellsMakeTextReadOnlyAndValuesAvailable)
{
    // Only rows 1 to 2 of columns 1 to 2 become value cells. The cases below depend on where their
    // areas lie against this block.
    makeValueCells(rect(1, 1, 2, 2));
    struct Case {
        const char* what;
        AreaRef area;
        bool values;
    };
    // The second area spans rows 0 to 2, and row 0 lies outside the block, so it counts as an area
    // without values: every cell has to contain a value before the value rows open.
    const Case cases[] = {
        {"all value cells", rect(1, 1, 2, 2), true},
        {"one cell without", rect(0, 1, 2, 2), false},
        {"no value cells", rect(5, 5, 6, 6), false},
    };
    for (const Case& c : cases) {
        const auto factory = bound(c.area);
        const core::ComPtr<core::IContext> context = core::query<core::IContext>(factory.get());
        // Text and the value rows swap places: where Value, Control and ValueType open, Text can
        // no longer be written, though it can still be read.
        EXPECT_EQ(context->isPropWritable(property::Text), !c.values) << c.what;
        EXPECT_TRUE(context->isPropReadable(property::Text)) << c.what;
        for (int row : {property::Value, property::Control, property::ValueType}) {
            EXPECT_EQ(context->isPropReadable(row), c.values) << c.what << ' ' << row;
            EXPECT_EQ(context->isPropWritable(row), c.values) << c.what << ' ' << row;
        }
        // These two do not depend on the value cells and must come out the same in all three
        // cases.
        EXPECT_TRUE(context->isPropReadable(property::Details)) << c.what;
        EXPECT_FALSE(context->isPropWritable(property::Comment)) << c.what;
    }
}

TEST_F(RangeObjectTest, TheHandleGivesTheDocumentAndTheArea)
{
    const auto factory = bound(rows(4, 6));
    const core::ComPtr<tabra::ITabraDocumentHandle> handle = core::query<tabra::ITabraDocumentHandle>(factory.get());
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->getDocumentInterface().get(), document.get());
    AreaRef area;
    handle->getDescriptor(area);
    EXPECT_TRUE(AreaRef::equals(area, rows(4, 6)));
    // The range is one of the document's live ranges, and leaves them when it goes.
    tabra::RangeListenerSet live;
    document->assignRangeListeners(live);
    EXPECT_EQ(live.size(), 1u);
    // The set holds IRangeListener pointers, so the range is cast to that base first; with several
    // bases its address may differ from that of the range itself.
    EXPECT_EQ(live.count(&static_cast<tabra::IRangeListener&>(factory->range())), 1u);
}

TEST_F(RangeObjectTest, ARangeOfTheDocumentForgetsItWhenItGoes)
{
    const core::ComPtr<IUnknown> made = tabra::newRangeObject(*document, rect(0, 0, 1, 1));
    ASSERT_TRUE(made);
    // Both interfaces are taken while the document is alive and kept past its end, so the calls
    // after the reset reach the same range. That range holds no reference to the document, which
    // is why the reset below can end it.
    const core::ComPtr<tabra::ITabraDocumentHandle> handle = core::query<tabra::ITabraDocumentHandle>(made.get());
    const core::ComPtr<core::IContext> context = core::query<core::IContext>(made.get());
    ASSERT_TRUE(handle && context);
    EXPECT_EQ(handle->getDocumentInterface().get(), document.get());
    document.reset();
    EXPECT_FALSE(handle->getDocumentInterface());
    core::GenericValue value;
    // The read reports failure through its result and does not throw.
    EXPECT_FALSE(context->getPropVal(property::Left, value));
}

TEST_F(RangeObjectTest, OnlyTheListedInterfacesWithoutAnExtension)
{
    const auto factory = bound(rect(0, 0, 0, 0));
    void* out = nullptr;
    // An identifier that nothing implements. COM asks for the out pointer to be null whenever
    // E_NOINTERFACE is returned, so both are checked.
    EXPECT_EQ(factory->QueryInterface(core::guid("{12345678-1234-1234-1234-123456789ABC}"), &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    const core::ComPtr<tabra::IRangeViewLink> link = core::query<tabra::IRangeViewLink>(factory.get());
    ASSERT_TRUE(link);
    std::u16string name;
    link->getAreaName(name);
    // Areas count from 0 and names from 1, so row 0, column 0 reads R1C1; a single cell is named
    // without a colon and a second corner.
    EXPECT_EQ(name, u"R1C1");
}

TEST_F(RangeObjectTest, NamesOfTheAreaAndAreasByName)
{
    document->addNamedArea(u"Totals", tabra::NamedAreaRef(rect(2, 1, 3, 4)), 0, nullptr);
    // The corners are given the other way round from the named area, (3, 4) to (2, 1) against (2,
    // 1) to (3, 4). Totals is found all the same, so the order of the corners must not matter to
    // the lookup.
    const auto factory = bound(rect(3, 4, 2, 1));
    const core::ComPtr<tabra::IRangeViewLink> link = core::query<tabra::IRangeViewLink>(factory.get());
    std::u16string name;
    link->getAreaName(name);
    EXPECT_EQ(name, u"Totals");
    EXPECT_FALSE(link->setAreaByName(u"Nothing"));
    // With no named area over these cells the name falls back to coordinates, and the text that
    // set the area comes back unchanged.
    EXPECT_TRUE(link->setAreaByName(u"R7C2:R8C3"));
    link->getAreaName(name);
    EXPECT_EQ(name, u"R7C2:R8C3");
}

TEST_F(RangeObjectTest, ACopyForADrawingsObjectKeepsTheDocument)
{
    const core::ComPtr<tabra::DrawingItem> drawing = tabra::DrawingItem::create();
    ASSERT_TRUE(drawing);
    // A second drawing item serves merely as an object with an identity. The holder must outlive
    // the calls below, because object is a raw pointer that adds no reference of its own.
    const auto holder = tabra::DrawingItem::create();
    IUnknown* object = static_cast<tabra::IDrawingItem*>(holder.get());
    drawing->setDataSource(object);
    // The drawing has its data source and is in the document before find is asked for that object
    // below.
    document->insertDrawing(drawing.get(), nullptr, false);

    auto factory = bound(rows(4, 8));
    const core::ComPtr<tabra::IRangeRecordCursor> own = factory->find(nullptr);
    // Without an object find hands out the range itself and not a copy, so the addresses of the
    // interface must agree.
    EXPECT_EQ(own.get(), static_cast<tabra::IRangeRecordCursor*>(&factory->range()));
    const core::ComPtr<tabra::IRangeRecordCursor> copy = factory->find(object);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), own.get());
    // The copy is no live range, and it keeps the document when everyone else lets it go.
    tabra::RangeListenerSet live;
    document->assignRangeListeners(live);
    EXPECT_EQ(live.size(), 1u);
    factory.reset();
    document.reset();
    const core::ComPtr<tabra::IRangeRecordPosition> position = core::query<tabra::IRangeRecordPosition>(copy.get());
    ASSERT_TRUE(position);
    // The area runs from row 4 to row 8, which is five rows, and the copy counts four records: one
    // fewer than the rows.
    EXPECT_EQ(position->getRecordCount(), 4u);
}

}  // namespace
