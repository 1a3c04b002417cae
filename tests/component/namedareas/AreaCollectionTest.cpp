// The named areas of a document as a scripting collection: their order, finding and getting
// areas and drawings through the model's makers (stand-ins here), the position of an item, the
// refusals, and a script that counts them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/support/KeyedItems.h"
#include "component/support/ContextCalls.h"
#include "component/support/ItemObjects.h"
#include "core/Enumerator.h"
#include "component/namedareas/INamedAreaPrefixSearch.h"
#include "model/area/NamedAreas.h"
#include "support/ScriptRun.h"

namespace tabra {
namespace {

using test::callMethod;
using test::ItemStandIn;
using test::readProperty;
using test::refusalOf;

class AreaCollectionTest : public testing::ComponentProcessTest {
protected:
    void SetUp() override
    {
        // The process is set up first and the document made in it; TearDown goes the opposite way.
        ComponentProcessTest::SetUp();
        document = newTabraDocument();
        ASSERT_TRUE(document);
    }
    void TearDown() override
    {
        // Released by hand because the member would otherwise live until the fixture is destroyed,
        // which is after the base TearDown has run.
        document.reset();
        ComponentProcessTest::TearDown();
    }
    // The order is top, left, bottom, right. The rectangle is tied to the default column set of
    // the fixture's document, so a rectangle built here belongs with that document's columns.
    AreaRef rect(int32_t top, int32_t left, int32_t bottom, int32_t right)
    {
        return AreaRef::makeRect(top, left, bottom, right, document->getDefaultColumnSet());
    }
    // A name that the document refuses is a fatal failure, but ASSERT returns from this helper and
    // not from the test that called it.
    void name(std::u16string_view name, const AreaRef& area)
    {
        ASSERT_TRUE(document->addNamedArea(name, NamedAreaRef(area), 0, nullptr));
    }
    // Reads the collection through the document's scripting property, the way a script would reach
    // it, and not through a C++ accessor.
    core::ComPtr<core::IContext> areas()
    {
        return test::contextOf(readProperty(*core::query<core::IContext>(document), u"Areas"));
    }
    static core::Value number(int64_t n) { return core::Value(core::Numeric(n)); }

    // The items that come out of the collection are then ItemStandIn objects, which expose the
    // area, drawing and document they were made for. Being declared before the document, this
    // member is destroyed after it.
    test::StandInMakers makers;
    core::ComPtr<ITabraDocument> document;
};

TEST_F(AreaCollectionTest, NamesAreListedWithoutRegardToCaseAndGiveTheirAreas)
{
    // Added as b, A, c but expected as A, b, c: positions follow the names and not the order of
    // adding. Position 0 is therefore the area of A, rect(0, 0, 2, 2).
    name(u"b", rect(1, 1, 1, 1));
    name(u"A", rect(0, 0, 2, 2));
    name(u"c", AreaRef(4, 6, document->getDefaultColumnSet()));
    const core::ComPtr<core::IContext> collection = areas();
    EXPECT_EQ(callMethod(*collection, u"Count").getNumeric(), core::Numeric(3));
    std::vector<std::u16string> names;
    for (int i = 0; i < collection->getNProps(); ++i) names.emplace_back(collection->getPropName(i, 0));
    EXPECT_EQ(names, (std::vector<std::u16string>{u"A", u"b", u"c"}));
    // An area has one name, so asking for a second one with index 1 gives null.
    EXPECT_EQ(collection->getPropName(0, 1), nullptr);
    const std::pair<int64_t, AreaRef> cases[] = {{0, rect(0, 0, 2, 2)}, {1, rect(1, 1, 1, 1)},
                                                 {2, AreaRef(4, 6, document->getDefaultColumnSet())}};
    for (const auto& [position, area] : cases) {
        // The Russian and the English name reach the same method: Получить here, Get below.
        const core::Value item = callMethod(*collection, u"Получить", {number(position)});
        EXPECT_TRUE(AreaRef::equals(ItemStandIn::of(item).area, area)) << position;
        EXPECT_EQ(ItemStandIn::of(item).document.get(), document.get());
    }
    // Two reads give two objects.
    const core::Value first = callMethod(*collection, u"Get", {number(0)});
    // Both values are held while their objects are compared; had the first been released, the
    // second could have been given the same address.
    const core::Value second = callMethod(*collection, u"Get", {number(0)});
    EXPECT_NE(first.getIValue(), second.getIValue());
    // The names are properties, readable and never writable.
    EXPECT_TRUE(AreaRef::equals(ItemStandIn::of(readProperty(*collection, u"B")).area, rect(1, 1, 1, 1)));
    // The property number is the same as the position: the name a finds A at 0, the position Get
    // uses for it.
    const int prop = collection->findProp(u"a");
    EXPECT_EQ(prop, 0);
    EXPECT_TRUE(collection->isPropReadable(prop));
    EXPECT_FALSE(collection->isPropWritable(prop));
    // Writing is refused by returning false, without an exception.
    EXPECT_FALSE(collection->setPropVal(prop, core::GenericValue(core::Value(u"x"))));
    EXPECT_EQ(collection->findProp(u"d"), core::kNotFound);
}

TEST_F(AreaCollectionTest, FindAndIndexOfMatchWholeNamesAndEqualAreas)
{
    name(u"Header", rect(0, 0, 0, 3));
    name(u"Rows", AreaRef(2, 5, document->getDefaultColumnSet()));
    const core::ComPtr<core::IContext> collection = areas();
    EXPECT_TRUE(AreaRef::equals(ItemStandIn::of(callMethod(*collection, u"Find", {core::Value(u"HEADER")})).area,
                                rect(0, 0, 0, 3)));
    // A prefix, a trailing space and an empty text are not whole names. A miss gives Undefined and
    // is not an error.
    for (const char16_t* missing : {u"Head", u"Header ", u""})
        EXPECT_TRUE(callMethod(*collection, u"Найти", {core::Value(missing)}).isUndefined());
    // A number is not taken as a position here, although position 1 exists; Find answers Undefined
    // where Get would return Rows.
    EXPECT_TRUE(callMethod(*collection, u"Find", {number(1)}).isUndefined());
    const core::Value rows = callMethod(*collection, u"Get", {number(1)});
    const core::ComPtr<ITabraDocument> other = newTabraDocument();
    // A range object of the right document whose area has no name, so the area itself is what
    // fails to match.
    const core::Value unnamed(core::query<core::IValue>(test::makeRangeStandIn(*document, rect(9, 9, 9, 9))).get());
    struct Case {
        core::Value item;
        int64_t position;
    };
    // IndexOf compares what an item refers to and not the object itself, since Get and Find hand
    // out new objects that still match. The area and the document both have to agree. Values of
    // other types give -1 without a refusal, even the text Header, which is a name in the
    // collection.
    const Case cases[] = {
        {rows, 1},
        {callMethod(*collection, u"Find", {core::Value(u"header")}), 0},
        {unnamed, -1},
        {number(0), -1},
        {core::Value(u"Header"), -1},
        {core::Value(), -1},
        {core::Value(core::query<core::IValue>(document).get()), -1},
        // The same area in another document.
        {core::Value(core::query<core::IValue>(test::makeRangeStandIn(*other, rect(0, 0, 0, 3))).get()), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(callMethod(*collection, u"IndexOf", {c.item}).getNumeric(), core::Numeric(c.position));
}

TEST_F(AreaCollectionTest, ANamedDrawingGivesADrawingObject)
{
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    document->insertDrawing(drawing.get(), nullptr, false);
    ASSERT_TRUE(document->addNamedArea(u"Picture", NamedAreaRef(*drawing), 0, nullptr));
    // Cells sorts before Picture, so the range is at position 0 and the drawing at 1, although the
    // drawing was named first.
    name(u"Cells", rect(0, 0, 1, 1));
    const core::ComPtr<core::IContext> collection = areas();
    const core::Value viaGet = callMethod(*collection, u"Get", {number(1)});
    const core::Value viaFind = callMethod(*collection, u"Find", {core::Value(u"picture")});
    const core::Value viaProperty = readProperty(*collection, u"Picture");
    // The three ways to an item have to end at the very same drawing, hence the comparison of
    // pointers.
    for (const core::Value* item : {&viaGet, &viaFind, &viaProperty})
        EXPECT_EQ(ItemStandIn::of(*item).drawing.get(), drawing.get());
    EXPECT_FALSE(ItemStandIn::of(callMethod(*collection, u"Get", {number(0)})).drawing);
    EXPECT_EQ(callMethod(*collection, u"IndexOf", {viaFind}).getNumeric(), core::Numeric(1));
    // The property information follows the kind of each named area.
    core::ContextValueInfo info;
    core::query<core::IContextDefExt>(collection)->getPropInfo(1, info);
    EXPECT_EQ(info.types, core::TypeDomainPattern(kSpreadsheetDocumentDrawingType.typeId));
    // The same info is filled again on purpose: the types must be replaced, because a drawing type
    // left over from position 1 would make this comparison fail.
    core::query<core::IContextDefExt>(collection)->getPropInfo(0, info);
    EXPECT_EQ(info.types, core::TypeDomainPattern(kSpreadsheetDocumentRangeType.typeId));
}

TEST_F(AreaCollectionTest, AKeyNamesAnAreaAsFindDoes)
{
    // Registered with the process before an item is asked for by key, as that item comes back as a
    // pair of key and item.
    core::register_key_value_pair(process);
    name(u"Header", rect(0, 0, 0, 3));
    const core::ComPtr<core::IContext> collection = areas();
    EXPECT_EQ(core::query<core::IKeyedCollection>(collection)->getCount(), 1);
    const auto found = test::itemByKey(collection.get(), core::Value(u"HEADER"));
    ASSERT_TRUE(found);
    // The pair carries the key as it was asked for, HEADER, and not the stored spelling Header.
    EXPECT_EQ(found->key.getString(), u"HEADER");
    EXPECT_TRUE(AreaRef::equals(ItemStandIn::of(found->item).area, rect(0, 0, 0, 3)));
    EXPECT_FALSE(test::itemByKey(collection.get(), core::Value(u"Head")));
}

TEST_F(AreaCollectionTest, PrefixSearchGivesTheFormatsOfTheNamesThatStartWithIt)
{
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    document->insertDrawing(drawing.get(), nullptr, false);
    ASSERT_TRUE(document->addNamedArea(u"rowPicture", NamedAreaRef(*drawing), 0, nullptr));
    name(u"Row", rect(0, 0, 0, 0));
    name(u"ROW2", rect(2, 2, 2, 2));
    // Shorter than the prefix row, so it is left out although it begins the same way.
    name(u"Ro", rect(3, 3, 3, 3));
    name(u"Rows", rect(4, 4, 4, 4));
    name(u"Total", rect(5, 5, 5, 5));
    const core::ComPtr<INamedAreaPrefixSearch> search = core::query<INamedAreaPrefixSearch>(areas());
    ASSERT_TRUE(search);
    // The search hands over raw pointers with a reference each, which the caller has to release.
    std::vector<IUnknown*> found;
    search->findByPrefix(u"row", found);
    // Row, ROW2, rowPicture, Rows: name order, the drawing as a drawing format.
    ASSERT_EQ(found.size(), 4u);
    std::vector<int32_t> tops;
    for (IUnknown* item : found) {
        // The casts hold because the makers in this fixture produce ItemStandIn objects; the inner
        // one assumes the pointer was given out as an IValue.
        auto& standIn = static_cast<ItemStandIn&>(*static_cast<core::IValue*>(item));
        // -1 marks a drawing, which has no area to read a top from; the other tops tell the names
        // apart. It is read before Release, which may destroy the item.
        tops.push_back(standIn.drawing ? -1 : standIn.area.normalizedRect().top);
        item->Release();
    }
    EXPECT_EQ(tops, (std::vector<int32_t>{0, 2, -1, 4}));
    // The old pointers are already released, and clearing them makes the check below speak of the
    // second search alone.
    found.clear();
    search->findByPrefix(u"x", found);
    EXPECT_TRUE(found.empty());
}

TEST_F(AreaCollectionTest, GetRefusesPositionsOutOfRangeAndOtherTypes)
{
    name(u"Only", rect(0, 0, 0, 0));
    const core::ComPtr<core::IContext> collection = areas();
    const std::u16string badIndex = test::platformText("IDS_COLLECTION_BAD_INDEX");
    const std::u16string typeError = test::parameterText("IDS_PARAMETER_TYPE_MISMATCH", 0);
    // With one area, 0 is the sole valid position, so 1 and -1 fall just outside on either side.
    // The text "0" is not converted to a number: it is refused for its type, as is Undefined.
    const std::pair<core::Value, std::u16string> cases[] = {
        {number(1), badIndex}, {number(-1), badIndex}, {core::Value(u"0"), typeError}, {core::Value(), typeError}};
    for (const auto& [argument, refusal] : cases)
        EXPECT_EQ(refusalOf([&] { callMethod(*collection, u"Get", {argument}); }), refusal);
}

TEST_F(AreaCollectionTest, ScriptsCountAndWalkTheAreas)
{
    testing::LanguageScope scope(core::kLanguageEnglish);
    // The script makes a document of its own, so the counts are 0 whatever the fixture's document
    // holds. Printing the collection gives its presentation, in English because of the scope.
    EXPECT_EQ(test::runScript(process, "d = new SpreadsheetDocument\nprint d.Areas.Count()\nprint d.Areas\nprint d.Области.Количество\n"),
              "0\nSpreadsheet document areas\n0\n");
    name(u"One", rect(0, 0, 0, 0));
    name(u"Two", rect(1, 1, 1, 1));
    const core::ComPtr<core::IEnumerable> walk = core::query<core::IEnumerable>(areas());
    ASSERT_TRUE(walk);
    const core::ComPtr<core::IEnumerator> items = walk->createEnumerator();
    core::GenericValue item;
    int seen = 0;
    // One sorts before Two, so the areas come as rect(0, 0, 0, 0) and then rect(1, 1, 1, 1), which
    // lets the counter serve as the expected coordinate. The count after the loop catches a walk
    // that ends early.
    while (items->next(item)) {
        EXPECT_TRUE(AreaRef::equals(ItemStandIn::of(item).area, rect(seen, seen, seen, seen)));
        ++seen;
    }
    EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace tabra
