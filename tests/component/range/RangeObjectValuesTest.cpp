// Range properties whose values are platform objects: fonts, colours, border lines and pictures,
// and the comment.
// A value of the wrong kind is refused before anything changes; a range without a document
// refuses the writes that need one.
#include <gtest/gtest.h>

#include "component/range/RangeFixture.h"
#include "component/range/RangePropertyIndex.h"
#include "core/ArgumentErrors.h"
#include "core/Exception.h"
#include "core/Picture.h"
#include "model/PictureValueStub.h"
#include "model/common/ResourceText.h"

namespace {

namespace property = tabra::range_property;

// Takes the expected text from the function that raises the error, so the tests hold no wording of
// their own. A plain function pointer is enough, as the raising function needs no arguments; an
// exception of another type passes through and fails the test.
std::u16string messageOf(void (*raise)())
{
    try {
        raise();
    } catch (const core::Exception& e) {
        return e.message();
    }
    return u"<no error>";
}

class RangeObjectValuesTest : public tabra::testing::RangeFixture {
protected:
    // Only an exception counts as an error here: the result of setPropVal is dropped, so a write
    // that merely returned false would also give "<no error>". The queried context is a temporary
    // that lives until the call is over.
    std::u16string writeError(IUnknown* range, int row, const core::GenericValue& value)
    {
        try {
            core::query<core::IContext>(range)->setPropVal(row, value);
        } catch (const core::Exception& e) {
            return e.message();
        }
        return u"<no error>";
    }
};

TEST_F(RangeObjectValuesTest, ValuesOfAnotherKindAreRefused)
{
    const auto factory = bound(rect(1, 1, 2, 2));
    const std::u16string mismatch = messageOf(&core::property_type_mismatch);
    // A picture value is the right kind for Picture alone, which makes it a wrong value for the
    // border, colour and font rows below.
    const core::GenericValue picture(tabra::test::pictureValueOf(core::Y4Picture()));
    struct Case {
        int row;
        core::GenericValue value;
    };
    // An empty value is refused for a border and for the text colour. Picture has no such case,
    // because there an empty value is accepted and removes the picture.
    const Case cases[] = {
        {property::LeftBorder, core::GenericValue(u"thin")}, {property::LeftBorder, core::GenericValue()},
        {property::BottomBorder, picture},                   {property::BackColor, core::GenericValue(u"red")},
        {property::TextColor, core::GenericValue()},         {property::PatternColor, picture},
        {property::Font, core::GenericValue(u"Arial")},      {property::Font, picture},
        {property::Picture, core::GenericValue(u"x.png")},  {property::Picture, core::GenericValue(true)},
    };
    for (const Case& c : cases) EXPECT_EQ(writeError(factory.get(), c.row, c.value), mismatch) << c.row;
}

TEST_F(RangeObjectValuesTest, WritesThatNeedTheDocumentRefuseWithoutOne)
{
    // This range does not keep the document alive, so the reset leaves it without one. A range
    // from bound would not do, as it is tied to the document differently.
    const core::ComPtr<IUnknown> range = documentRange(rect(1, 1, 2, 2));
    document.reset();
    const std::u16string notFound = tabra::loadResourceString("IDS_DISP_E_OBJECT_NOT_FOUND");
    const core::GenericValue picture(tabra::test::pictureValueOf(core::Y4Picture()));
    // The picture is the wrong kind for most of these rows, yet the error is the missing object:
    // the document is looked for before the kind of the value. With a document, a picture written
    // to a border gives the mismatch error instead.
    for (int row : {property::Text, property::BackColor, property::LeftBorder, property::Picture, property::RowHeight,
                    property::ColumnWidth, property::Format, property::PageTop, property::ValueType})
        EXPECT_EQ(writeError(range.get(), row, picture), notFound) << row;
    // Reads that need the document fail without an error.
    core::GenericValue value;
    const core::ComPtr<core::IContext> context = core::query<core::IContext>(range.get());
    for (int row : {property::Text, property::BackColor, property::Comment, property::RowHeight, property::Format,
                    property::Left, property::PageTop, property::Picture})
        EXPECT_FALSE(context->getPropVal(row, value)) << row;
}

TEST_F(RangeObjectValuesTest, APictureIsSetAndRemoved)
{
    const auto factory = bound(rect(1, 1, 2, 2));
    tabra::SpreadsheetDocumentRange& range = factory->range();
    core::Y4Picture picture;
    EXPECT_FALSE(range.getPicture(picture));
    const core::ComPtr<core::IContext> context = core::query<core::IContext>(factory.get());
    // The picture written is a default-made one, and it still counts as set: getPicture tells
    // whether a picture was stored, not whether it shows anything. The empty value written next
    // takes it away, and getPicture is false again as at the start.
    ASSERT_TRUE(context->setPropVal(property::Picture, core::GenericValue(tabra::test::pictureValueOf(core::Y4Picture()))));
    EXPECT_TRUE(range.getPicture(picture));
    ASSERT_TRUE(context->setPropVal(property::Picture, core::GenericValue()));
    EXPECT_FALSE(range.getPicture(picture));
}

}  // namespace
