// The selection methods of drawings whose objects keep no selection: GetSelectedItems gives a new
// empty array every time, SetSelectedItems takes only arrays and changes nothing, and only the
// setter is refused in compact mode.
#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "core/ArrayValue.h"
#include "core/TypeIds.h"

namespace {

using drawing_test::DrawingFixture;

// Extends the fixture's services with the array value class and turns arrays into script values
// and back, so that the tests can call the drawing's methods by name as a script would.
class DrawingSelectedItemsTest : public DrawingFixture {
protected:
    void registerServices() override
    {
        // This override replaces the fixture's own registration, so the base call has to stay:
        // without it the process would have the array class but none of the fixture's services.
        DrawingFixture::registerServices();
        core::register_array_value(process);
    }
    static core::ComPtr<core::IArrayValue> selectedItems(core::IContext& drawing)
    {
        const core::Value result = call(drawing, u"GetSelectedItems");
        EXPECT_TRUE(result.isObject());
        // The returned pointer holds its own reference, so the array outlives the local result
        // that carried it.
        return core::query<core::IArrayValue>(result.getIValue());
    }
    static core::Value newArray(std::initializer_list<core::Value> elements)
    {
        const core::ComPtr<core::IArrayValue> array = tabra::createValueArray();
        EXPECT_TRUE(array);
        // Inserting at the current count appends, so the elements keep the order of the list.
        for (const core::Value& element : elements) array->insert(array->count(), element);
        return core::Value(core::query<core::IValue>(array.get()).get());
    }
};

TEST_F(DrawingSelectedItemsTest, EveryKindWithoutASelectionGivesANewEmptyArray)
{
    for (uint32_t kind : {tabra::kTextDrawing, tabra::kRectangleDrawing, tabra::kLineDrawing}) {
        const core::ComPtr<core::IContext> drawing = add(kind);
        ASSERT_TRUE(drawing) << kind;
        const core::ComPtr<core::IArrayValue> first = selectedItems(*drawing);
        // The first array is still held when the second is asked for, so the comparison of
        // addresses below cannot be misled by freed memory being used again.
        const core::ComPtr<core::IArrayValue> second = selectedItems(*drawing);
        ASSERT_TRUE(first && second) << kind;
        EXPECT_EQ(first->count(), 0) << kind;
        EXPECT_NE(first.get(), second.get()) << kind;
        const core::ComPtr<core::IValue> value = core::query<core::IValue>(first.get());
        ASSERT_NE(value->getTypeGuid(), nullptr);
        EXPECT_EQ(*value->getTypeGuid(), core::kArrayTypeId);
    }
}

TEST_F(DrawingSelectedItemsTest, SettingItemsOnADrawingWithoutASelectionChangesNothing)
{
    const core::ComPtr<core::IContext> drawing = add(tabra::kTextDrawing);
    set(*drawing, u"Text", core::Value(u"kept"));
    // The index is read after the text is set, so a difference at the end could only come from the
    // SetSelectedItems calls.
    const uint64_t formatBefore = drawingOf(*drawing)->getContent().getFormatIndex();
    // An empty array and one of mixed elements, a string and a number, are both accepted, so the
    // elements themselves are not checked.
    for (const core::Value& items : {newArray({}), newArray({core::Value(u"a"), core::Value(core::Numeric(2))})})
        call(*drawing, u"SetSelectedItems", {items});
    EXPECT_EQ(selectedItems(*drawing)->count(), 0);
    EXPECT_EQ(get(*drawing, u"Text").getString(), u"kept");
    EXPECT_EQ(drawingOf(*drawing)->getContent().getFormatIndex(), formatBefore);
    // Anything but an array is refused as the first parameter.
    for (const core::Value& notArray : {core::Value(), core::Value(core::Numeric(1)), core::Value(core::query<core::IValue>(document).get())}) {
        // The three values are undefined, a number, and an object that is not an array, so being
        // an object is not enough to pass.
        const std::string message = refusal([&] { call(*drawing, u"SetSelectedItems", {notArray}); });
        EXPECT_NE(message.find("Invalid parameter type (parameter 1)"), std::string::npos) << message;
    }
}

TEST_F(DrawingSelectedItemsTest, InCompactModeOnlyTheSetterIsRefused)
{
    const core::ComPtr<core::IContext> drawing = add(tabra::kRectangleDrawing);
    // The drawing is added before the mode is entered, so the mode covers only the two calls under
    // test.
    document->enterCompactMode(0, 0);
    ASSERT_TRUE(document->isCompactMode());
    // An empty array is a valid argument, as the test above shows, so the refusal here comes from
    // the mode and not from the parameter check.
    const std::string message = refusal([&] { call(*drawing, u"SetSelectedItems", {newArray({})}); });
    EXPECT_NE(message.find("The document cannot be changed in this mode"), std::string::npos) << message;
    EXPECT_EQ(selectedItems(*drawing)->count(), 0);
}

TEST_F(DrawingSelectedItemsTest, AnUnboundDrawingGivesAnEmptyArrayToo)
{
    // The type object makes the drawing directly and not through a document's collection, so the
    // method has to answer without any document behind it.
    const core::ComPtr<core::IType> type = process.createObject<core::IType>(core::guid("{46DC7489-C87E-4DDC-B150-61716DA2EEE0}"));
    ASSERT_TRUE(type);
    const core::ComPtr<core::IContext> unbound = core::query<core::IContext>(type->createIValue());
    ASSERT_TRUE(unbound);
    EXPECT_EQ(selectedItems(*unbound)->count(), 0);
}

}  // namespace
