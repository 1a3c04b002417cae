// The platform's colour, line, font and picture value objects: made by class through the process
// the core services fill, each a value of its platform type that keeps what it is given and
// equals another holding the same.
#include <gtest/gtest.h>

#include "core/ArrayValue.h"
#include "core/CollectionInterfaces.h"
#include "core/ColorValue.h"
#include "core/Exception.h"
#include "core/CoreServices.h"
#include "core/FontValue.h"
#include "core/LineValue.h"
#include "core/PictureValue.h"
#include "core/Process.h"
#include "core/TypeIds.h"

namespace {

// GoogleTest builds a new fixture for each test, so no test sees objects or registrations left by
// another.
class ValueObjectsTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the process exists when the services
    // register their classes in it. Without this step createObject would have no classes to make
    // the objects from.
    ValueObjectsTest() { core::register_core_services(process); }
    template <class T>
    core::ComPtr<T> make(const GUID& classId)
    {
        // The check below is an EXPECT because ASSERT cannot be used in a function that returns a
        // value. After a failure the null pointer is still returned.
        core::ComPtr<T> object = process.createObject<T>(classId);
        EXPECT_TRUE(object);
        return object;
    }
    // The pointer from the query is a temporary that gives up its reference when the statement
    // ends. The result is valid only while the caller keeps the object alive, and the object must
    // offer IValue.
    static core::IValue& valueOf(IUnknown* object) { return *core::query<core::IValue>(object).get(); }

    core::ZOKA_Process process;
};

TEST_F(ValueObjectsTest, EachClassMakesAValueOfItsType)
{
    // Ties the class asked for to the interface requested and the type id the made value must
    // report.
    struct Case {
        GUID classId;
        GUID interfaceId;
        GUID typeId;
    };
    const Case cases[] = {
        {core::kColorValueClassId, core::IColorValue::iid, core::kColorTypeId},
        {core::kLineValueClassId, core::ILineValue::iid, core::kLineTypeId},
        {core::kFontValueClassId, core::IFontValue::iid, core::kFontTypeId},
        {core::kArrayValueClassId, core::IArrayValue::iid, core::kArrayTypeId},
    };
    for (const Case& c : cases) {
        core::ComPtr<IUnknown> object;
        // Uses the untyped form of createObject, because the interface id is known only at run
        // time from the table. ASSERT stops before the null object would be queried.
        ASSERT_TRUE(process.createObject(c.classId, c.interfaceId, object.putVoid()));
        const core::ComPtr<core::IValue> value = core::query<core::IValue>(object.get());
        ASSERT_TRUE(value);
        ASSERT_NE(value->getTypeGuid(), nullptr);
        EXPECT_EQ(*value->getTypeGuid(), c.typeId);
        // The presentation, the primitive conversions and the type object are not theirs.
        bool flag = true;
        // The return value says whether a conversion exists, so false is expected here whatever
        // flag holds.
        EXPECT_FALSE(value->getBoolean(flag));
        EXPECT_EQ(value->getIType(), nullptr);
    }
}

TEST_F(ValueObjectsTest, ColoursStartAutomaticAndCompareByTheColour)
{
    const auto a = make<core::IColorValue>(core::kColorValueClassId);
    const auto b = make<core::IColorValue>(core::kColorValueClassId);
    EXPECT_TRUE(a->getColor().isAuto());
    a->setColor(core::Color(1, 2, 3));
    EXPECT_EQ(a->getColor(), core::Color(1, 2, 3));
    // One colour is set and the other still automatic, so they differ. Once b gets the same
    // colour, two separate objects are equal and must then share a hash code.
    EXPECT_FALSE(valueOf(a.get()).isEqual(&valueOf(b.get())));
    b->setColor(core::Color(1, 2, 3));
    EXPECT_TRUE(valueOf(a.get()).isEqual(&valueOf(b.get())));
    EXPECT_EQ(valueOf(a.get()).hashCode(), valueOf(b.get()).hashCode());
    // A line is never equal to a colour, even where the bytes would compare.
    const auto line = make<core::ILineValue>(core::kLineValueClassId);
    EXPECT_FALSE(valueOf(a.get()).isEqual(&valueOf(line.get())));
    EXPECT_FALSE(valueOf(a.get()).isEqual(nullptr));
}

TEST_F(ValueObjectsTest, LinesStartAsTheDefaultLineAndKeepEveryField)
{
    const auto line = make<core::ILineValue>(core::kLineValueClassId);
    EXPECT_EQ(line->getLine(), core::Y4Line());
    // Beyond what the constructor takes, the kind and the style item are set too, so a setLine
    // that dropped either would show in the comparison.
    core::Y4Line given(3, 4, core::kDrawingLineStyleClass, 1);
    given.valueKind = core::kStyleLine;
    given.styleItem = core::CompositeID(7);
    line->setLine(given);
    EXPECT_EQ(line->getLine(), given);
}

TEST_F(ValueObjectsTest, FontsKeepTheFontAndTheUndeterminedMask)
{
    const auto font = make<core::IFontValue>(core::kFontValueClassId);
    // Filled by getFont twice: first with the default font, then with the bold one, which must
    // replace it completely.
    core::Font got;
    font->getFont(got);
    EXPECT_EQ(got, core::Font());
    EXPECT_EQ(font->getUndeterminedMask(), 0u);
    core::Font bold;
    bold.logFont().weight = core::kBoldFontWeight;
    bold.logFont().height = 120;
    font->setFont(bold);
    // Two flags are joined to show that the mask is kept as a set of bits, apart from the font
    // itself.
    font->setUndeterminedMask(core::kFontFaceName | core::kFontItalic);
    font->getFont(got);
    EXPECT_EQ(got, bold);
    EXPECT_EQ(font->getUndeterminedMask(), core::kFontFaceName | core::kFontItalic);
}

TEST_F(ValueObjectsTest, PictureValuesHoldThePicture)
{
    const core::Y4Picture picture = core::Y4Picture::fromBytes({1, 2, 3, 4});
    const core::ComPtr<core::IValue> value = core::create_picture_value(picture);
    EXPECT_EQ(*value->getTypeGuid(), core::kPictureTypeId);
    EXPECT_EQ(core::query<core::IPictureValue>(value.get())->getPicture(), picture);
    // The second value is a new object over the same picture, so equality goes by content and not
    // by identity. A value with an empty picture must differ.
    EXPECT_TRUE(value->isEqual(core::create_picture_value(picture).get()));
    EXPECT_FALSE(value->isEqual(core::create_picture_value(core::Y4Picture()).get()));
}

TEST_F(ValueObjectsTest, ArraysStartEmptyAndKeepTheirElementsInOrder)
{
    const auto array = make<core::IArrayValue>(core::kArrayValueClassId);
    EXPECT_EQ(array->count(), 0);
    // The elements go [b], then [1, b], then [1, b, true] by inserting at the count, which
    // appends, and last [1, undefined, b, true].
    array->insert(0, core::Value(u"b"));
    array->insert(0, core::Value(core::Numeric(1)));
    array->insert(2, core::Value(true));
    array->insert(1, core::Value());
    // Stops here on a wrong count, since get throws for an index outside the elements.
    ASSERT_EQ(array->count(), 4);
    EXPECT_TRUE(array->get(0).equals(core::Value(core::Numeric(1))));
    EXPECT_TRUE(array->get(1).isUndefined());
    EXPECT_TRUE(array->get(2).equals(core::Value(u"b")));
    EXPECT_TRUE(array->get(3).equals(core::Value(true)));
    // Arrays are reference objects: another array with the same elements is another value.
    const auto other = make<core::IArrayValue>(core::kArrayValueClassId);
    EXPECT_TRUE(valueOf(array.get()).isEqual(&valueOf(array.get())));
    EXPECT_FALSE(valueOf(array.get()).isEqual(&valueOf(other.get())));
}

TEST_F(ValueObjectsTest, ArrayIndexesOutsideTheElementsAreRefused)
{
    const auto array = make<core::IArrayValue>(core::kArrayValueClassId);
    array->insert(0, core::Value(u"only"));
    // With one element, get takes index 0 only, while insert also takes 1, the place after the
    // last. That is why 1 is refused here but missing from the list for insert.
    for (int32_t index : {-1, 1, 2'000'000'000}) EXPECT_THROW(array->get(index), core::Exception) << index;
    for (int32_t index : {-1, 2, -2'000'000'000}) EXPECT_THROW(array->insert(index, core::Value()), core::Exception) << index;
    // The refused calls must leave the array as it was.
    EXPECT_EQ(array->count(), 1);
    EXPECT_TRUE(array->get(0).equals(core::Value(u"only")));
}

TEST_F(ValueObjectsTest, AnArrayIsAnIndexedCollectionOfItsElements)
{
    const auto array = make<core::IArrayValue>(core::kArrayValueClassId);
    array->insert(0, core::Value(u"first"));
    array->insert(1, core::Value(core::Numeric(2)));
    const core::ComPtr<core::IIndexedCollection> collection = core::query<core::IIndexedCollection>(array.get());
    ASSERT_TRUE(collection);
    EXPECT_EQ(collection->getCount(), 2);
    EXPECT_TRUE(collection->getItem(0).equals(core::Value(u"first")));
    EXPECT_TRUE(collection->getItem(1).equals(core::Value(core::Numeric(2))));
    // Through this interface an outside index gives the undefined value, where IArrayValue::get
    // throws for the same index.
    for (int32_t outside : {-1, 2}) EXPECT_TRUE(collection->getItem(outside).isUndefined()) << outside;
}

}  // namespace
