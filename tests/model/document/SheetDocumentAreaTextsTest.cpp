// Areas and drawings of the document as address texts and lists of scripting objects, with the
// range and drawing objects of small makers in place of the scripting layer's; the named areas and
// drawings of a document through their texts and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utf.h"
#include "core/Value.h"
#include "model/DocumentTestSupport.h"
#include "model/RichDocument.h"
#include "model/common/TabraException.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/DrawingObjectMaker.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/range/RangeObjectMaker.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {
namespace {

class FakeRange : public core::ObjectRoot, public ITabraDocumentHandle {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ITabraDocumentHandle>(this, iid); }
    core::ComPtr<ITabraDocument> getDocumentInterface() override { return nullptr; }
    void getDescriptor(AreaRef& out) override { out = area; }
    core::ComPtr<IUnknown> getTemplateParameterObject() override { return nullptr; }
    AreaRef area;
};

class FakeDrawingObject : public core::ObjectRoot, public IDrawingObject {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IDrawingObject>(this, iid); }
    core::ComPtr<DrawingItem> getModelDrawing() override { return drawing; }
    core::ComPtr<DrawingItem> drawing;
};

class Unrelated : public core::ObjectRoot, public IUnknown {
public:
    void* findInterface(const IID& iid) noexcept override { return iid == IUnknown::iid ? static_cast<IUnknown*>(this) : nullptr; }
};

core::ComPtr<IUnknown> makeRange(ITabraDocument&, const AreaRef& area)
{
    auto* range = new core::Object<FakeRange>();
    range->area = area;
    return core::ComPtr<IUnknown>(static_cast<ITabraDocumentHandle*>(range));
}

core::ComPtr<IUnknown> makeDrawingObject(ITabraDocument&, DrawingItem& drawing)
{
    auto* object = new core::Object<FakeDrawingObject>();
    object->drawing = core::ComPtr<DrawingItem>(&drawing);
    return core::ComPtr<IUnknown>(static_cast<IDrawingObject*>(object));
}

FakeRange* rangeOf(const core::ComPtr<IUnknown>& object)
{
    const auto handle = core::query<ITabraDocumentHandle>(object);
    return handle ? static_cast<FakeRange*>(handle.get()) : nullptr;
}

DrawingItem* drawingOf(const core::ComPtr<IUnknown>& object)
{
    const auto drawing = core::query<IDrawingObject>(object);
    return drawing ? drawing->getModelDrawing().get() : nullptr;
}

std::string narrow(const std::u16string& text) { return core::utf16_to_utf8(text); }

class SheetDocumentAreaTextsTest : public testing::Test {
protected:
    SheetDocumentAreaTextsTest()
    {
        otherSet->setColumnCount(10);
        document->setColumnSetOfRow(4, otherSet);
    }
    void TearDown() override
    {
        setRangeObjectMaker(previousRangeMaker);
        setDrawingObjectMaker(previousDrawingMaker);
    }

    core::ComPtr<IUnknown> range(const AreaRef& area) { return makeRange(*document, area); }
    std::u16string textOf(const core::ComPtr<IUnknown>& object)
    {
        core::GenericValue text;
        document->getAreaText(object.get(), text);
        EXPECT_TRUE(text.isString());
        return text.getString();
    }
    core::ComPtr<IUnknown> fromText(const std::u16string& text) { return document->getAreaFromText(core::Value(text)); }
    ObjectList listFromText(const std::u16string& text)
    {
        ObjectList out;
        document->getAreaListFromText(out, core::Value(text));
        return out;
    }
    core::ComPtr<DrawingItem> addDrawing()
    {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(nullptr, kRectangleDrawing);
        item->setAnchor({{0, 0, 0, 0}, {1, 1, 0, 0}});
        document->insertDrawing(item.get(), nullptr, true);
        return item;
    }
    // The range is of cell (0, 0) in the default column set.
    void expectDefaultRange(const core::ComPtr<IUnknown>& object, const std::string& context)
    {
        FakeRange* made = rangeOf(object);
        ASSERT_TRUE(made) << context;
        EXPECT_TRUE(AreaRef::equals(made->area, AreaRef::makeRect(0, 0, 0, 0, defaultSet()))) << context;
    }
    core::ComPtr<ColumnSet> defaultSet() { return document->getDefaultColumnSet(); }
    AreaRef wholeTable()
    {
        AreaRef area;
        area.setOwner(defaultSet());
        return area;
    }

    test::CurrentProcess process;
    core::ComPtr<ITabraDocument> document = test::newDocument();
    core::ComPtr<ColumnSet> otherSet = ColumnSet::create();
    RangeObjectMaker previousRangeMaker = setRangeObjectMaker(makeRange);
    DrawingObjectMaker previousDrawingMaker = setDrawingObjectMaker(makeDrawingObject);
};

TEST_F(SheetDocumentAreaTextsTest, RangesAreWrittenAndReadBackBoundToTheDocumentsColumnSets)
{
    struct Case {
        AreaRef area;
        std::u16string text;
        core::ComPtr<ColumnSet> owner;
    };
    const std::u16string otherId = core::to_string(otherSet->getUuid());
    const Case cases[] = {
        {wholeTable(), u"1,0", defaultSet()},
        {AreaRef(2, 6, defaultSet()), u"1,1,2,6", defaultSet()},
        // Rows and rectangles take the column set of their top row.
        {AreaRef(4, 1, defaultSet()), u"1,1,4,1", otherSet},
        {AreaRef::makeColumns(5, 1, otherSet), u"1,2,5,1," + otherId, otherSet},
        {AreaRef::makeRect(4, 3, 7, 2, otherSet), u"1,3,3,4,2,7", otherSet},
        {AreaRef::makeRect(0, 0, 9, 9, defaultSet()), u"1,3,0,0,9,9", defaultSet()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textOf(range(c.area)), c.text);
        const core::ComPtr<IUnknown> object = fromText(c.text);
        FakeRange* read = rangeOf(object);
        ASSERT_TRUE(read) << narrow(c.text);
        EXPECT_EQ(read->area.kind(), c.area.kind());
        EXPECT_EQ(read->area.normalizedRect(), c.area.normalizedRect()) << narrow(c.text);
        EXPECT_EQ(read->area.firstIndex(), c.area.firstIndex());
        EXPECT_EQ(read->area.getOwner().get(), static_cast<IUnknown*>(c.owner.get())) << narrow(c.text);
    }
}

TEST_F(SheetDocumentAreaTextsTest, AColumnsAreaWithoutOwnerIsWrittenWithTheDefaultColumnSet)
{
    EXPECT_EQ(textOf(range(AreaRef::makeColumns(0, 3, nullptr))), u"1,2,0,3," + core::to_string(defaultSet()->getUuid()));
}

TEST_F(SheetDocumentAreaTextsTest, ColumnsOfAColumnSetTheDocumentLacksAreReadInTheDefaultSet)
{
    const std::u16string text = textOf(range(AreaRef::makeColumns(1, 2, ColumnSet::create())));
    const core::ComPtr<IUnknown> object = fromText(text);
    FakeRange* read = rangeOf(object);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->area.kind(), AreaKind::Columns);
    EXPECT_EQ(read->area.getOwner().get(), static_cast<IUnknown*>(defaultSet().get()));
}

TEST_F(SheetDocumentAreaTextsTest, DrawingsAreWrittenByIdAndReadBackAsTheirDrawing)
{
    const core::ComPtr<DrawingItem> drawing = addDrawing();
    ASSERT_NE(drawing->getId(), 0u);
    const std::u16string text = textOf(makeDrawingObject(*document, *drawing));
    EXPECT_EQ(text, u"2," + core::string_ito(drawing->getId()));
    EXPECT_EQ(drawingOf(fromText(text)), drawing.get());

    auto* empty = new core::Object<FakeDrawingObject>();
    EXPECT_EQ(textOf(core::ComPtr<IUnknown>(static_cast<IDrawingObject*>(empty))), u"2,0");
    EXPECT_EQ(textOf(core::ComPtr<IUnknown>(static_cast<IUnknown*>(new core::Object<Unrelated>()))), u"0");
    EXPECT_EQ(textOf(nullptr), u"0");
}

TEST_F(SheetDocumentAreaTextsTest, AnUnusableTextGivesTheDefaultRange)
{
    const core::ComPtr<DrawingItem> drawing = addDrawing();
    const std::u16string texts[] = {u"", u"0", u"1,1,5", u"1,7", u"9,1,1", u"1,3,a,b,c,d",
                                    u"1,3,0,0,0,99999999999", u"2," + core::string_ito(drawing->getId() + 1)};
    for (const std::u16string& text : texts) expectDefaultRange(fromText(text), narrow(text));
    // A value without a string form holds no text.
    expectDefaultRange(document->getAreaFromText(core::GenericValue()), "undefined");
}

TEST_F(SheetDocumentAreaTextsTest, ListsSkipUnusablePiecesAndFallBackToTheDefaultOnlyForTheLastPiece)
{
    struct Case {
        std::u16string text;
        size_t count;
        bool lastIsDefault;
    };
    const Case cases[] = {
        {u"x;1,1,5;1,3,1,2,3,4", 1, false},
        {u"x;1,1,5", 1, true},
        {u"1,1,5;1,0;y", 1, false},
        {u"1,0;1,1,2,3", 2, false},
        {u"", 0, false},
    };
    for (const Case& c : cases) {
        const ObjectList objects = listFromText(c.text);
        ASSERT_EQ(objects.size(), c.count) << narrow(c.text);
        if (c.lastIsDefault) expectDefaultRange(objects.back(), narrow(c.text));
    }
    const ObjectList objects = listFromText(u"x;1,1,5;1,3,1,2,3,4");
    FakeRange* rectangle = rangeOf(objects.front());
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->area.normalizedRect(), (core::Rect{1, 2, 3, 4}));
}

TEST_F(SheetDocumentAreaTextsTest, AListTextReadsBackToEqualObjects)
{
    const core::ComPtr<DrawingItem> drawing = addDrawing();
    const ObjectList objects = {range(AreaRef::makeRect(4, 1, 5, 3, otherSet)), nullptr,
                                makeDrawingObject(*document, *drawing), range(AreaRef::makeColumns(2, 2, otherSet)),
                                range(wholeTable())};
    core::GenericValue text;
    document->getAreaListText(objects, text);
    const std::u16string written = text.getString();
    EXPECT_EQ(written, u"1,3,1,4,3,5;2," + core::string_ito(drawing->getId()) + u";1,2,2,2," +
                           core::to_string(otherSet->getUuid()) + u";1,0");
    const ObjectList read = listFromText(written);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_TRUE(AreaRef::equals(rangeOf(read[0])->area, rangeOf(objects[0])->area));
    EXPECT_EQ(drawingOf(read[1]), drawing.get());
    EXPECT_TRUE(AreaRef::equals(rangeOf(read[2])->area, rangeOf(objects[3])->area));
    EXPECT_EQ(rangeOf(read[3])->area.kind(), AreaKind::Table);
    core::GenericValue again;
    document->getAreaListText(read, again);
    EXPECT_EQ(again.getString(), written);
}

TEST_F(SheetDocumentAreaTextsTest, RangeObjectsOfAreaRecordsTakeTheColumnSetOfTheSameIdentifier)
{
    const core::ComPtr<ColumnSet> twin = ColumnSet::create();
    twin->setUuid(otherSet->getUuid());
    NamedAreaRefList records = {NamedAreaRef(AreaRef::makeRect(1, 2, 3, 4, twin)),
                                NamedAreaRef(AreaRef::makeColumns(5, 6, ColumnSet::create())), NamedAreaRef(AreaRef(7, 8, nullptr))};
    ObjectList out;
    document->createRangeObjects(out, records);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(rangeOf(out[0])->area.normalizedRect(), (core::Rect{2, 1, 4, 3}));
    EXPECT_EQ(rangeOf(out[0])->area.getOwner().get(), static_cast<IUnknown*>(otherSet.get()));
    EXPECT_EQ(rangeOf(out[1])->area.kind(), AreaKind::Columns);
    EXPECT_EQ(rangeOf(out[1])->area.getOwner().get(), static_cast<IUnknown*>(defaultSet().get()));
    EXPECT_EQ(rangeOf(out[2])->area.getOwner().get(), static_cast<IUnknown*>(defaultSet().get()));
}

TEST_F(SheetDocumentAreaTextsTest, DrawingObjectsComeOnePerDrawingInOrder)
{
    const core::ComPtr<DrawingItem> a = addDrawing();
    const core::ComPtr<DrawingItem> b = addDrawing();
    ObjectList out;
    document->createDrawingObjects(out, DrawingList{b, a});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(drawingOf(out[0]), b.get());
    EXPECT_EQ(drawingOf(out[1]), a.get());
}

TEST(SheetDocumentAreaTextsRoundTripTest, TheNamedAreasAndDrawingsOfADocumentReadBackAsThemselves)
{
    test::RichDocumentProcess process;
    const core::ComPtr<ITabraDocument> document = test::newRichDocument({.secondColumnSet = true});
    const struct MakersRestored {
        RangeObjectMaker range;
        DrawingObjectMaker drawing;
        ~MakersRestored()
        {
            setRangeObjectMaker(range);
            setDrawingObjectMaker(drawing);
        }
    } restored{setRangeObjectMaker(makeRange), setDrawingObjectMaker(makeDrawingObject)};
    ObjectList objects;
    for (const auto& [name, entry] : document->getNamedAreas())
        if (entry.kind == NamedAreaRef::kArea && entry.flag == NamedAreaRef::kOrdinaryArea)
            objects.push_back(makeRange(*document, entry.area));
    const size_t areas = objects.size();
    ASSERT_GE(areas, 5u);
    document->createDrawingObjects(objects, document->getDrawings());

    core::GenericValue text;
    document->getAreaListText(objects, text);
    ObjectList read;
    document->getAreaListFromText(read, text);
    ASSERT_EQ(read.size(), objects.size()) << narrow(text.getString());
    for (size_t at = 0; at < areas; ++at)
        EXPECT_TRUE(AreaRef::equals(rangeOf(read[at])->area, rangeOf(objects[at])->area)) << at;
    for (size_t at = areas; at < objects.size(); ++at) EXPECT_EQ(drawingOf(read[at]), drawingOf(objects[at])) << at;
}

TEST_F(SheetDocumentAreaTextsTest, WithoutTheScriptingLayersMakersNoObjectIsMade)
{
    setRangeObjectMaker(nullptr);
    setDrawingObjectMaker(nullptr);
    EXPECT_THROW(fromText(u"1,0"), TabraException);
    const core::ComPtr<DrawingItem> drawing = addDrawing();
    ObjectList out;
    EXPECT_THROW(document->createDrawingObjects(out, DrawingList{drawing}), TabraException);
}

}  // namespace
}  // namespace tabra
