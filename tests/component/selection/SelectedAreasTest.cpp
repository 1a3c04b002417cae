// The selected areas of a document as a scripting collection: reading the selection as ranges
// and drawings (stand-ins of the model's makers), and Add, Remove, Clear, Move and Insert with
// their refusals, over a document that keeps its selection as a host's view would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/support/CompactSwitchDocument.h"
#include "component/support/ContextCalls.h"
#include "component/support/ItemObjects.h"
#include "core/Enumerator.h"
#include "core/Settings.h"
#include "model/drawing/DrawingItem.h"

namespace tabra {
namespace {

using test::callMethod;
using test::ItemStandIn;
using test::readProperty;
using test::refusalOf;

// Keeps the selection it is given, in order, as a host's view does.
class SelectionSheet : public test::CompactSwitchSheet {
public:
    NamedAreaRefList selected;
    void getSelectedAreas(NamedAreaRefList& out) override { out.insert(out.end(), selected.begin(), selected.end()); }
    void setSelectedAreas(const NamedAreaRefList& selection) override { selected = selection; }
};

class SelectionDocument : public test::CompactSwitchDocument {
public:
    SelectionDocument() : CompactSwitchDocument(&core::creator_plain_or_aggregated<SelectionSheet>) {}
    NamedAreaRefList& selected() { return static_cast<SelectionSheet&>(model()).selected; }
};

class SelectedAreasTest : public testing::ComponentProcessTest {
protected:
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        ASSERT_EQ(core::create_plain<SelectionDocument>(ITabraDocument::iid, document.putVoid()), S_OK);
        doc = static_cast<SelectionDocument*>(DocumentScriptObject::from(document.get()));
        drawing = DrawingItem::create();
        document->insertDrawing(drawing.get(), nullptr, false);
        selected = test::contextOf(readProperty(*core::query<core::IContext>(document), u"SelectedAreas"));
        ASSERT_TRUE(selected);
    }
    void TearDown() override
    {
        selected.reset();
        drawing.reset();
        document.reset();
        ComponentProcessTest::TearDown();
    }
    AreaRef rect(int32_t row) { return AreaRef::makeRect(row, 0, row, 1, document->getDefaultColumnSet()); }
    core::Value area(int32_t row) { return valueOf(test::makeRangeStandIn(*document, rect(row))); }
    core::Value drawingObject() { return valueOf(test::makeDrawingStandIn(*document, *drawing)); }
    static core::Value valueOf(const core::ComPtr<IUnknown>& object)
    {
        return core::Value(core::query<core::IValue>(object).get());
    }
    static core::Value number(int64_t n) { return core::Value(core::Numeric(n)); }
    // The selection as row numbers of its areas, -1 for a drawing.
    std::vector<int32_t> rows()
    {
        std::vector<int32_t> out;
        for (const NamedAreaRef& entry : doc->selected())
            out.push_back(entry.kind == NamedAreaRef::kDrawing ? -1 : entry.area.normalizedRect().top);
        return out;
    }

    test::StandInMakers makers;
    core::ComPtr<ITabraDocument> document;
    SelectionDocument* doc = nullptr;
    core::ComPtr<DrawingItem> drawing;
    core::ComPtr<core::IContext> selected;
};

TEST_F(SelectedAreasTest, TheSelectionReadsAsRangesAndDrawingsInOrder)
{
    doc->selected() = {NamedAreaRef(rect(3)), NamedAreaRef(*drawing), NamedAreaRef(rect(1))};
    EXPECT_EQ(callMethod(*selected, u"Count").getNumeric(), core::Numeric(3));
    EXPECT_TRUE(AreaRef::equals(ItemStandIn::of(callMethod(*selected, u"Get", {number(0)})).area, rect(3)));
    EXPECT_EQ(ItemStandIn::of(callMethod(*selected, u"Получить", {number(1)})).drawing.get(), drawing.get());
    // IndexOf counts areas and drawings alike.
    EXPECT_EQ(callMethod(*selected, u"IndexOf", {drawingObject()}).getNumeric(), core::Numeric(1));
    EXPECT_EQ(callMethod(*selected, u"IndexOf", {area(1)}).getNumeric(), core::Numeric(2));
    EXPECT_EQ(callMethod(*selected, u"IndexOf", {area(7)}).getNumeric(), core::Numeric(-1));
    // for each walks the same items.
    const core::ComPtr<core::IEnumerator> items = core::query<core::IEnumerable>(selected)->createEnumerator();
    core::GenericValue item;
    int seen = 0;
    while (items->next(item)) ++seen;
    EXPECT_EQ(seen, 3);
    // A selected drawing the document no longer has reads as Undefined.
    document->removeDrawing(drawing.get(), false);
    EXPECT_TRUE(callMethod(*selected, u"Get", {number(1)}).isUndefined());
}

TEST_F(SelectedAreasTest, ChangesRewriteTheWholeSelection)
{
    struct Step {
        const char16_t* method;
        std::vector<core::Value> arguments;
        std::vector<int32_t> after;
    };
    const std::vector<Step> steps = {
        {u"Add", {area(2)}, {2}},
        {u"Add", {area(2)}, {2, 2}},
        {u"Добавить", {drawingObject()}, {2, 2, -1}},
        {u"Delete", {area(2)}, {2, -1}},
        {u"Insert", {area(5), number(-4)}, {5, 2, -1}},
        {u"Insert", {area(6), number(99)}, {5, 2, -1, 6}},
        {u"Insert", {area(7), number(2)}, {5, 2, 7, -1, 6}},
        {u"Move", {area(5), number(100)}, {2, 7, -1, 6, 5}},
        {u"Move", {drawingObject(), number(-100)}, {-1, 2, 7, 6, 5}},
        {u"Сдвинуть", {area(7), number(1)}, {-1, 2, 6, 7, 5}},
        {u"Clear", {}, {}},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(callMethod(*selected, s.method, s.arguments).isUndefined());
        EXPECT_EQ(rows(), s.after) << core::utf16_to_utf8(s.method);
    }
}

TEST_F(SelectedAreasTest, RefusalsLeaveTheSelectionAsItWas)
{
    doc->selected() = {NamedAreaRef(rect(1))};
    const core::ComPtr<ITabraDocument> other = newTabraDocument();
    const core::Value otherArea = valueOf(test::makeRangeStandIn(*other, rect(1)));
    const std::u16string typeError0 = test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 0);
    const std::u16string typeError1 = test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 1);
    const std::u16string valueError0 = test::parameterText("IDS_PARAMETER_VALUE_MISMATCH", 0);
    const std::u16string badIndex = test::platformText("IDS_COLLECTION_BAD_INDEX");
    struct Case {
        const char16_t* method;
        std::vector<core::Value> arguments;
        std::u16string refusal;
    };
    const Case cases[] = {
        {u"Add", {number(1)}, typeError0},
        {u"Add", {otherArea}, typeError0},
        {u"Delete", {area(4)}, valueError0},
        {u"Move", {area(4), number(1)}, valueError0},
        // The offset and the position are looked at before the area.
        {u"Move", {number(1), core::Value(u"1")}, typeError1},
        {u"Insert", {number(1), core::Value()}, typeError1},
        {u"Get", {number(1)}, badIndex},
        {u"Get", {core::Value(u"0")}, typeError0},
        {u"IndexOf", {core::Value(u"x")}, typeError0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusalOf([&] { callMethod(*selected, c.method, c.arguments); }), c.refusal) << core::utf16_to_utf8(c.method);
        EXPECT_EQ(rows(), std::vector<int32_t>{1});
    }
    doc->selected().clear();
    EXPECT_EQ(refusalOf([&] { callMethod(*selected, u"Delete", {area(1)}); }), valueError0);
}

TEST_F(SelectedAreasTest, CompactModeAndTheClientRefuseOnlyTheChanges)
{
    doc->selected() = {NamedAreaRef(rect(1))};
    doc->compact = true;
    const std::u16string compact = test::componentText("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED");
    const std::vector<std::pair<const char16_t*, std::vector<core::Value>>> changes = {
        {u"Add", {area(2)}}, {u"Delete", {area(1)}}, {u"Clear", {}}, {u"Move", {area(1), number(0)}}, {u"Insert", {area(2), number(0)}}};
    for (const auto& [method, arguments] : changes)
        EXPECT_EQ(refusalOf([&] { callMethod(*selected, method, arguments); }), compact) << core::utf16_to_utf8(method);
    EXPECT_EQ(callMethod(*selected, u"IndexOf", {area(1)}).getNumeric(), core::Numeric(0));
    doc->compact = false;

    const bool wasClient = core::settings().isClient();
    core::settings().setClient(true);
    const std::u16string client = test::componentText("IDS_TABRA_METHODNOTAVAILABLEONCLIENT");
    for (const auto& [method, arguments] : changes)
        EXPECT_EQ(refusalOf([&] { callMethod(*selected, method, arguments); }), client) << core::utf16_to_utf8(method);
    EXPECT_EQ(callMethod(*selected, u"Count").getNumeric(), core::Numeric(1));
    EXPECT_EQ(callMethod(*selected, u"IndexOf", {area(1)}).getNumeric(), core::Numeric(0));
    EXPECT_TRUE(AreaRef::equals(ItemStandIn::of(callMethod(*selected, u"Get", {number(0)})).area, rect(1)));
    core::settings().setClient(wasClient);
    EXPECT_EQ(rows(), std::vector<int32_t>{1});
}

}  // namespace
}  // namespace tabra
