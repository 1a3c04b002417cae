// The extensions other components add to drawing objects and drawing collections: aggregated from
// the first class registered under each category, answering what the object does not.
#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "component/drawing/DrawingPropertyIndex.h"
#include "component/drawing/SpreadsheetDocumentDrawing.h"
#include "component/drawing/SpreadsheetDocumentDrawingCollection.h"

namespace {

using drawing_test::DrawingFixture;

// An interface of the extension's own.
struct IExtensionMarker : IUnknown {
    // An identifier used by this test alone, so a drawing or a collection can answer it only
    // through the extension.
    static constexpr GUID iid = core::guid("{0E51B7A2-6D3C-4F19-8B27-5C4A9E1D3F60}");
    virtual int mark() = 0;

protected:
    // Protected and not virtual, so nobody can delete an object through this interface. Its
    // lifetime is left to reference counting.
    ~IExtensionMarker() = default;
};

// An extension that answers its category's interface and its marker.
template <const GUID& Category>
class ExtensionDouble : public core::ObjectRoot, public IExtensionMarker {
public:
    // All three identifiers lead to the same pointer. No interface of the category is implemented,
    // so whoever asks by the category gets nothing usable beyond IUnknown and the marker.
    void* findInterface(const IID& iid) noexcept override
    {
        if (iid == IUnknown::iid || iid == Category || iid == IExtensionMarker::iid) return static_cast<IExtensionMarker*>(this);
        return nullptr;
    }
    // The value has no meaning of its own. The tests look for it to see that the call arrived at
    // this class.
    int mark() override { return 7; }
};

constexpr GUID kDrawingExtensionClass = core::guid("{3B8E2C14-9A5F-4D07-B6E1-2F4C8A9D0E31}");
constexpr GUID kCollectionExtensionClass = core::guid("{7D1A4F92-0C3E-4B58-A2D6-8E5F1B3C9A47}");

class DrawingExtensionTest : public DrawingFixture {
protected:
    // The tests call this before they make the object they expect to be extended. Each of the two
    // classes is registered under the category of one kind of object, and can be created only as
    // part of an outer object.
    void registerExtensions()
    {
        process.registerClass({.clsid = kDrawingExtensionClass,
                               .creator = core::creator_aggregated_only<
                                   ExtensionDouble<tabra::SpreadsheetDocumentDrawing::kExtensionCategory>>,
                               .categories = {tabra::SpreadsheetDocumentDrawing::kExtensionCategory}});
        process.registerClass({.clsid = kCollectionExtensionClass,
                               .creator = core::creator_aggregated_only<
                                   ExtensionDouble<tabra::SpreadsheetDocumentDrawingCollection::kExtensionCategory>>,
                               .categories = {tabra::SpreadsheetDocumentDrawingCollection::kExtensionCategory}});
    }
};

TEST_F(DrawingExtensionTest, WithoutExtensionsTheObjectsAnswerNothingMore)
{
    auto text = add(tabra::kTextDrawing);
    ASSERT_TRUE(text);
    EXPECT_FALSE(core::query<IExtensionMarker>(text));
    EXPECT_FALSE(core::query<IExtensionMarker>(drawings()));
}

TEST_F(DrawingExtensionTest, TheControlIsReadOnlyWithTheExtension)
{
    auto without = add(tabra::kTextDrawing);
    core::GenericValue control;
    // Without an extension the property has no value to give and the call returns false. The same
    // call returns true for the drawing added after registration.
    EXPECT_FALSE(without->getPropVal(tabra::drawing_property::Control, control));
    registerExtensions();
    auto with = add(tabra::kTextDrawing);
    // Filled with a string first, so that finding it undefined afterwards proves that the call
    // wrote the value and did not just leave it alone.
    control = core::Value(u"before");
    EXPECT_TRUE(with->getPropVal(tabra::drawing_property::Control, control));
    // No view made a control for the drawing.
    EXPECT_TRUE(control.isUndefined());
}

TEST_F(DrawingExtensionTest, RegisteredExtensionsAreAggregated)
{
    registerExtensions();
    auto text = add(tabra::kTextDrawing);
    ASSERT_TRUE(text);
    // The test asks the drawing object for the marker, an interface it does not implement itself,
    // so the answer has to come from the aggregated extension.
    auto marker = core::query<IExtensionMarker>(text);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->mark(), 7);
    // The extension's IUnknown is the drawing's.
    EXPECT_EQ(core::query<IUnknown>(marker).get(), core::query<IUnknown>(text).get());
    // The collection looks under its own category, so this marker comes from the second class
    // registered, not from the one that extends drawings.
    auto collectionMarker = core::query<IExtensionMarker>(drawings());
    ASSERT_TRUE(collectionMarker);
    EXPECT_EQ(collectionMarker->mark(), 7);
}

}  // namespace
