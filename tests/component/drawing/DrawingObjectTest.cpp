// The drawing scripting object over the model: what it shows by kind, how its rows store into the
// drawing's format record, what they refuse before anything changes, and its names.
#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "component/drawing/DrawingPropertyIndex.h"
#include "component/drawing/SpreadsheetDocumentDrawing.h"
#include "core/ContextImpl.h"
#include "core/PictureValue.h"
#include "core/Settings.h"
#include "core/TypeIds.h"
#include "core/Utf.h"
#include "model/format/CellFormatProperties.h"
#include "model/undo/ChangeLog.h"

namespace {

using drawing_test::DrawingFixture;
namespace p = tabra::drawing_property;

// The same id serves two checks: a test creates the type from the process by it, and the objects
// the document makes must report it.
constexpr GUID kDrawingType = core::guid("{46DC7489-C87E-4DDC-B150-61716DA2EEE0}");

// A picture value as the platform hands it over.
class PictureValueDouble : public core::ObjectRoot, public core::ObjectValueCore, public core::IPictureValue {
public:
    // Both interfaces are answered from one object, so code that holds the plain value can query
    // it for the picture.
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IValue, core::IPictureValue>(this, iid); }
    const GUID* getTypeGuid() override { return &core::kPictureTypeId; }
    // An empty picture is enough, because the test looks at the id the drawing receives and not at
    // any image data.
    core::Y4Picture getPicture() override { return {}; }
};

// Reaches under the scripting object: the tests write through named properties or through the
// typed setters, then look at the raw codes in the format record and at the undo log.
class DrawingObjectTest : public DrawingFixture {
protected:
    // The cast holds only for contexts that are drawing objects. The pointer from the query is
    // released when the statement ends, so the reference lives no longer than the context the
    // caller keeps.
    static tabra::SpreadsheetDocumentDrawing& objectOf(core::IContext& context)
    {
        return *static_cast<tabra::SpreadsheetDocumentDrawing*>(core::query<tabra::IDrawingFormat>(&context).get());
    }
    // Gives the raw code, before any getter converts it. An absent property fails the test and
    // yields 0, which keeps it apart from a property stored as 0.
    static uint32_t stored(const tabra::CellFormat& format, int property)
    {
        uint32_t value = 0;
        EXPECT_TRUE(format.getProperty(property, value)) << property;
        return value;
    }
    // The records of the undo step being recorded.
    size_t recordedChanges()
    {
        // The cast gives null when the recorder is no ChangeLog or there is none, and that counts
        // as 0 records. A 0 is therefore convincing only beside a case that counts 1, as at the
        // end of RefusedValuesChangeNothingAndRecordNothing.
        auto* log = dynamic_cast<tabra::ChangeLog*>(document->getUndoRecorder().get());
        return log ? log->records().size() : 0;
    }
};

// An object made straight from the type has no drawing behind it. It must answer questions about
// its properties without touching one.
TEST_F(DrawingObjectTest, AnUnboundObjectShowsNothing)
{
    core::ComPtr<core::IType> type = process.createObject<core::IType>(kDrawingType);
    ASSERT_TRUE(type);
    auto context = core::query<core::IContext>(type->createIValue());
    ASSERT_TRUE(context);
    EXPECT_EQ(context->getNProps(), 0);
    for (int index : {int{p::Text}, int{p::Name}, int{p::Mask}}) {
        EXPECT_FALSE(context->isPropReadable(index));
        EXPECT_FALSE(context->isPropWritable(index));
    }
    // The lookup by name agrees with the count of 0: a name that a text drawing knows is not found
    // here.
    EXPECT_EQ(context->findProp(u"Text"), core::kNotFound);
    // Methods, unlike properties, are counted the same with no drawing bound.
    EXPECT_EQ(context->getNMethods(), 4);
}

// The document wraps its drawings itself here, so the test checks that the wrapper is of the
// tested class and leads back to the same model drawing.
TEST_F(DrawingObjectTest, TheDocumentMakesItsDrawingObjectsWithThisClass)
{
    auto text = add(tabra::kTextDrawing);
    tabra::ObjectList made;
    document->createDrawingObjects(made, document->getDrawings());
    // Fatal, because front() on an empty list would be undefined.
    ASSERT_EQ(made.size(), 1u);
    auto context = core::query<core::IContext>(made.front());
    ASSERT_TRUE(context);
    // Two scripting objects are compared by the drawing they stand for: the one from add and the
    // one made here must share it, not hold copies.
    EXPECT_EQ(drawingOf(*context).get(), drawingOf(*text).get());
    EXPECT_TRUE(core::query<tabra::IDrawingFormat>(made.front()));
    EXPECT_EQ(*context->getTypeGuid(), kDrawingType);
}

// A control numbers its properties from 0 to 4, apart from the rows of the full property table;
// names, lookups and reads must all use that numbering.
TEST_F(DrawingObjectTest, AControlShowsPrintAndItsGeometry)
{
    auto control = add(tabra::kControlDrawing);
    ASSERT_TRUE(control);
    // Fatal, because the loop below asks for a name at each of the five indexes.
    ASSERT_EQ(control->getNProps(), 5);
    const char16_t* names[] = {u"Print", u"Left", u"Top", u"Width", u"Height"};
    for (int index = 0; index < 5; ++index) EXPECT_EQ(std::u16string(control->getPropName(index, 0)), names[index]);
    // The second argument of getPropName picks the language: 0 gave the English names above, 1
    // gives the Russian one.
    EXPECT_EQ(std::u16string(control->getPropName(1, 1)), u"Лево");
    // The lookup ignores case and returns the control's own index: Print 0, Left 1, Top 2, Width
    // 3.
    EXPECT_EQ(control->findProp(u"width"), 3);
    EXPECT_EQ(control->findProp(u"Text"), core::kNotFound);
    EXPECT_TRUE(get(*control, u"Print").getBoolean());
}

// ContainsValue has no mere flag behind it that this test reads: the format record carries
// kPropValueType while the text holds a value and loses it afterwards, and the value rows appear
// and vanish with it.
TEST_F(DrawingObjectTest, ValueRowsShowWhileTheTextHoldsAValue)
{
    auto text = add(tabra::kTextDrawing);
    EXPECT_FALSE(text->isPropReadable(p::Value));
    EXPECT_FALSE(text->isPropWritable(p::ValueType));
    set(*text, u"ContainsValue", core::Value(true));
    EXPECT_TRUE(text->isPropReadable(p::Value));
    EXPECT_TRUE(text->isPropReadable(p::Control));
    EXPECT_TRUE(text->isPropWritable(p::ValueType));
    EXPECT_TRUE(formatOf(*text).hasProperty(tabra::kPropValueType));
    set(*text, u"ContainsValue", core::Value());
    // Writing an empty value to ContainsValue acts like false, so the rows hide again and the
    // property leaves the record.
    EXPECT_FALSE(text->isPropReadable(p::Value));
    EXPECT_FALSE(formatOf(*text).hasProperty(tabra::kPropValueType));
}

// Each property is written by name, checked as a raw code in the record, then read back by name.
// The property that stores a value can bear another name: the top and left borders both land in
// kPropRightBorder, and Print in kPropBottomBorder.
TEST_F(DrawingObjectTest, RowsStoreIntoTheFormatRecord)
{
    struct Case {
        const char16_t* property;
        core::Value value;
        int stored;
        // The code need not equal the value written. Switching the top border off clears the bit
        // worth 2, 255 - 2 = 253; Protection and Print are stored inverted, so false gives 1; an
        // orientation of 30 degrees is stored in tenths, as 300.
        uint32_t code;
        core::Value readBack;
    };
    const Case cases[] = {
        {u"TopBorder", core::Value(false), tabra::kPropRightBorder, 253, core::Value(false)},
        {u"LeftBorder", core::Value(true), tabra::kPropRightBorder, 255, core::Value(true)},
        {u"Protection", core::Value(false), tabra::kPropProtection, 1, core::Value(false)},
        {u"Print", core::Value(false), tabra::kPropBottomBorder, 1, core::Value(false)},
        {u"TextOrientation", core::Value(core::Numeric(30)), tabra::kPropTextOrientation, 300, core::Value(core::Numeric(30))},
        {u"Indent", core::Value(core::Numeric(3)), tabra::kPropIndent, 3, core::Value(core::Numeric(3))},
        {u"MarkNegatives", core::Value(true), tabra::kPropMarkNegatives, 1, core::Value(true)},
        {u"HyperLink", core::Value(true), tabra::kPropHyperLink, 1, core::Value(true)},
    };
    for (const Case& c : cases) {
        // A fresh drawing for each case, since the sides share one code: on the same drawing, the
        // cleared top border would leave 253 where the LeftBorder case expects 255.
        auto text = add(tabra::kTextDrawing);
        set(*text, c.property, c.value);
        EXPECT_EQ(stored(formatOf(*text), c.stored), c.code) << core::utf16_to_utf8(c.property);
        EXPECT_TRUE(get(*text, c.property).equals(c.readBack)) << core::utf16_to_utf8(c.property);
    }
}

// The getters report success and supply a default even where the record has no such property, so
// callers need no fallback of their own.
TEST_F(DrawingObjectTest, WithoutTheirPropertiesDrawingsReadTheDefaults)
{
    auto text = add(tabra::kTextDrawing);
    tabra::SpreadsheetDocumentDrawing& format = objectOf(*text);
    uint32_t number = 0;
    // Starts as the opposite of the expected default, so the check on it proves that getProtection
    // wrote to it.
    bool flag = false;
    // A new drawing has the new-drawing defaults; the others read as absent.
    format.resetVerticalAlignment();
    // True although the property was just reset: the 2 comes from the getter's default.
    EXPECT_TRUE(format.getVerticalAlignment(number));
    EXPECT_EQ(number, 2u);
    EXPECT_TRUE(format.getHorizontalAlignment(number));
    EXPECT_EQ(number, 4u);
    EXPECT_TRUE(format.getPattern(number));
    EXPECT_EQ(number, 255u);
    EXPECT_TRUE(format.getProtection(flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(format.getPrint());
    for (const char16_t* side : {u"LeftBorder", u"TopBorder", u"RightBorder", u"BottomBorder"})
        EXPECT_TRUE(get(*text, side).getBoolean());
    // Any colour that is not automatic will do as a start; were it left untouched, isAuto below
    // would fail.
    core::Color colour(1, 2, 3);
    EXPECT_TRUE(format.getTextColor(colour));
    EXPECT_TRUE(colour.isAuto());
    core::Y4Line line;
    format.getLine(line);
    EXPECT_EQ(line, core::Y4Line(1, 1, core::kDrawingLineStyleClass));
}

// Takes the typed setters and getters through their conversion tables: number written, code in the
// record, number read. Unknown alignments are not refused but fall back to a known one, while a
// pattern or text placement that does not fit is refused.
TEST_F(DrawingObjectTest, StoredCodesConvertBothWays)
{
    auto text = add(tabra::kTextDrawing);
    tabra::SpreadsheetDocumentDrawing& format = objectOf(*text);
    struct Case {
        uint32_t written;
        uint32_t code;
        uint32_t read;
    };
    // The last row is the fallback: 7 is no known alignment, so it is stored as 8 and reads as 2,
    // just as if 2 had been written.
    const Case vertical[] = {{0, 0, 0}, {1, 24, 1}, {2, 8, 2}, {7, 8, 2}};
    for (const Case& c : vertical) {
        format.setVerticalAlignment(c.written);
        EXPECT_EQ(stored(formatOf(*text), tabra::kPropVerticalAlignment), c.code);
        // No case expects 99, so a getter that returns true without writing its result is noticed.
        uint32_t read = 99;
        EXPECT_TRUE(format.getVerticalAlignment(read));
        EXPECT_EQ(read, c.read);
    }
    // Here the fallback is 0 and not 2: the unknown 9 is stored as 0 and reads as 0.
    const Case horizontal[] = {{0, 0, 0}, {1, 6, 1}, {2, 2, 2}, {3, 4, 3}, {4, 5, 4}, {9, 0, 0}};
    for (const Case& c : horizontal) {
        format.setHorizontalAlignment(c.written);
        EXPECT_EQ(stored(formatOf(*text), tabra::kPropHorizontalAlignment), c.code);
        uint32_t read = 99;
        EXPECT_TRUE(format.getHorizontalAlignment(read));
        EXPECT_EQ(read, c.read);
    }
    // Values that do not fit their field are refused before anything changes.
    const uint64_t index = drawingOf(*text)->getContent().getFormatIndex();
    // 255 is a pattern the getter can report, as the default above shows, so 256 is the first
    // number past it.
    EXPECT_NE(refusal([&] { format.setPattern(256); }).find("Invalid property value"), std::string::npos);
    EXPECT_NE(refusal([&] { format.setTextPlacement(1000); }).find("Invalid property value"), std::string::npos);
    EXPECT_EQ(drawingOf(*text)->getContent().getFormatIndex(), index);
    // Tenths of a degree read as whole degrees, truncated toward zero.
    for (int32_t tenths : {455, -455}) {
        format.setTextOrientation(static_cast<uint32_t>(tenths));
        EXPECT_EQ(get(*text, u"TextOrientation").getNumeric().toInt(), tenths / 10);
    }
    // The automatic colour removes a colour.
    format.setBackColor(core::Color(10, 20, 30));
    // Fatal, because the removal checked below means nothing unless the colour was stored first.
    ASSERT_TRUE(formatOf(*text).hasProperty(tabra::kPropBackColor));
    core::Color colour;
    EXPECT_TRUE(format.getBackColor(colour));
    EXPECT_EQ(colour, core::Color(10, 20, 30));
    format.setBackColor(core::Color());
    EXPECT_FALSE(formatOf(*text).hasProperty(tabra::kPropBackColor));
}

// A refusal has to come before the first change. Each case checks this twice, by the undo records
// and by the drawing's format index, and the accepted write at the end shows that the count would
// have noticed a change.
TEST_F(DrawingObjectTest, RefusedValuesChangeNothingAndRecordNothing)
{
    struct Case {
        const char16_t* property;
        core::Value value;
        const char* message;
    };
    // Values of a right type but out of range, such as -1 or 1e12 for a whole number, give one
    // message; values of a wrong type give the other. Nothing is converted to fit: the string 3 is
    // no indent, and the number 1 is no AutoSize.
    const Case cases[] = {
        {u"Indent", core::Value(core::Numeric(-1)), "Invalid property value"},
        {u"Indent", core::Value(core::Numeric::fromDouble(1e12)), "Invalid property value"},
        {u"TextOrientation", core::Value(core::Numeric::fromDouble(1e12)), "Invalid property value"},
        {u"Indent", core::Value(u"3"), "Invalid property value type"},
        {u"AutoSize", core::Value(core::Numeric(1)), "Invalid property value type"},
        {u"Text", core::Value(core::Numeric(5)), "Invalid property value type"},
        {u"Name", core::Value(true), "Invalid property value type"},
        {u"Line", core::Value(u"thin"), "Invalid property value type"},
        {u"BackColor", core::Value(u"red"), "Invalid property value type"},
        {u"TopBorder", core::Value(u"yes"), "Invalid property value type"},
        {u"Pattern", core::Value(core::Numeric(1)), "Invalid property value type"},
        {u"FillType", core::Value(), "Invalid property value type"},
        {u"Format", core::Value(core::Numeric(2)), "Invalid property value type"},
    };
    auto text = add(tabra::kTextDrawing);
    const uint64_t formatBefore = drawingOf(*text)->getContent().getFormatIndex();
    uint32_t step = 0;
    for (const Case& c : cases) {
        // Recording starts before the write, so that a change made ahead of the refusal would be
        // caught. Each case gets a step number of its own.
        document->beginUndoRecord()->begin(++step, nullptr);
        const std::string message = refusal([&] { set(*text, c.property, c.value); });
        EXPECT_NE(message.find(c.message), std::string::npos) << core::utf16_to_utf8(c.property) << ": " << message;
        // Counted while the step is still open, since the helper reads the recorder that is active
        // now; endRecording has to come after it.
        EXPECT_EQ(recordedChanges(), 0u) << core::utf16_to_utf8(c.property);
        document->getUndoRecorder()->endRecording();
        EXPECT_EQ(drawingOf(*text)->getContent().getFormatIndex(), formatBefore) << core::utf16_to_utf8(c.property);
    }
    // An accepted value records its step.
    document->beginUndoRecord()->begin(++step, nullptr);
    set(*text, u"Text", core::Value(u"x"));
    EXPECT_EQ(recordedChanges(), 1u);
}

// Names share one space with addresses and are compared without case, so each must lead to a
// single thing in the document.
TEST_F(DrawingObjectTest, NamesThatAreAddressesOrTakenAreRefused)
{
    auto first = add(tabra::kTextDrawing);
    auto second = add(tabra::kRectangleDrawing);
    set(*first, u"Name", core::Value(u"Logo"));
    EXPECT_EQ(get(*first, u"Name").getString(), u"Logo");
    // In turn: a cell address, an area address, the form in which an unnamed drawing shows its
    // address, the first drawing's name in another case, and a name with a space.
    for (const char16_t* refused : {u"R1C1", u"R2C2:R3C3", u"D1", u"logo", u"two words"}) {
        const std::string message = refusal([&] { set(*second, u"Name", core::Value(refused)); });
        EXPECT_NE(message.find("Invalid property value"), std::string::npos) << core::utf16_to_utf8(refused);
    }
    // Its own name again is no change; the empty name gives back the address.
    set(*first, u"Name", core::Value(u"LOGO"));
    // The old spelling stays: LOGO equals Logo without case, so the write is accepted but changes
    // nothing.
    EXPECT_EQ(get(*first, u"Name").getString(), u"Logo");
    set(*first, u"Name", core::Value(u""));
    // The address is D followed by the drawing's id, so a drawing with id 1 reads as D1.
    EXPECT_EQ(get(*first, u"Name").getString(), u"D" + core::utf8_to_utf16(std::to_string(drawingOf(*first)->getId())));
    // Clearing the name also frees it for lookups; otherwise the document would still find the
    // drawing by a name it no longer shows.
    EXPECT_FALSE(document->findDrawingByName(u"Logo"));
}

// The drawing does not keep the picture itself but an id, under which the document holds it; an id
// of 0 means no picture.
TEST_F(DrawingObjectTest, OnlyPictureDrawingsTakeAPicture)
{
    core::ComPtr<core::IValue> picture;
    ASSERT_EQ(core::create_plain<PictureValueDouble>(core::IValue::iid, picture.putVoid()), S_OK);
    auto drawing = add(tabra::kPictureDrawing);
    // Fatal, so that the nonzero id after the write must come from that write.
    ASSERT_EQ(drawingOf(*drawing)->getPictureId(), 0u);
    set(*drawing, u"Picture", core::Value(picture.get()));
    EXPECT_NE(drawingOf(*drawing)->getPictureId(), 0u);
    EXPECT_TRUE(document->getPicture(drawingOf(*drawing)->getPictureId()));
    EXPECT_NE(refusal([&] { set(*drawing, u"Picture", core::Value(u"picture.png")); }).find("Invalid property value type"),
              std::string::npos);
    // Another kind fails the write without a change.
    auto text = add(tabra::kTextDrawing);
    // setPropVal is called directly because its false result is the point: the wrong kind of
    // drawing is reported by the return value, the wrong kind of value above by an error with a
    // message.
    EXPECT_FALSE(text->setPropVal(p::Picture, core::GenericValue(core::Value(picture.get()))));
    EXPECT_EQ(drawingOf(*text)->getPictureId(), 0u);
}

// Kept as stored documents expect it: from compatibility version 80307 on, writing a format text
// to a document without a language code keeps only the current language's text.
TEST_F(DrawingObjectTest, FormatTextsOfADocumentWithoutLanguageCodeKeepOneLanguageFromVersion80307)
{
    // The rule applies to documents without a language code, so the test has no meaning if this
    // one has it.
    ASSERT_FALSE(document->hasLanguageCode());
    // The version is a setting outside the document, so it is put back at the end for the tests
    // that follow. The checks inside the loops are not fatal, which lets a failed one still reach
    // that line.
    const int32_t savedVersion = core::settings().compatibilityVersion();
    for (const char16_t* property : {u"Format", u"EditFormat", u"Mask"}) {
        // The two versions on either side of the change: the first keeps the other language's
        // text, the second drops it.
        for (int32_t version : {80306, 80307}) {
            core::settings().setCompatibilityVersion(version);
            auto text = add(tabra::kTextDrawing);
            tabra::SpreadsheetDocumentDrawing& format = objectOf(*text);
            // The typed setter stores both languages at once. Writing C by name then replaces the
            // current language's text; the Russian one must survive at 80306, and a single text
            // must remain at 80307.
            core::LocalWString both(u"en", u"A");
            both.setString(u"ru", u"Б");
            const std::u16string name(property);
            name == u"Format" ? format.setFormat(both) : name == u"EditFormat" ? format.setEditFormat(both) : format.setMask(both);
            set(*text, property, core::Value(u"C"));
            // Read through the typed getter, which gives the texts of all languages, where reading
            // the property by name gives one string.
            core::LocalWString stored;
            name == u"Format" ? format.getFormat(stored) : name == u"EditFormat" ? format.getEditFormat(stored) : format.getMask(stored);
            EXPECT_EQ(get(*text, property).getString(), u"C") << version;
            if (version == 80306)
                EXPECT_EQ(stored.getString(u"ru"), u"Б") << core::utf16_to_utf8(name);
            else
                EXPECT_EQ(stored.content().size(), 1u) << core::utf16_to_utf8(name);
        }
    }
    core::settings().setCompatibilityVersion(savedVersion);
}

// Place is tried with a string and with an object of the wrong class, so being an object is not
// enough. SetSelectedItems names the parameter at fault instead of using the property message.
TEST_F(DrawingObjectTest, MethodsRefuseArgumentsOfOtherTypesBeforeAnythingChanges)
{
    auto text = add(tabra::kTextDrawing);
    struct Case {
        const char16_t* method;
        core::Value argument;
        const char* message;
    };
    const Case cases[] = {
        {u"Place", core::Value(u"R1C1"), "Invalid property value type"},
        {u"Place", core::Value(core::query<core::IValue>(drawings()).get()), "Invalid property value type"},
        {u"SetControl", core::Value(core::Numeric(1)), "Invalid property value type"},
        {u"SetSelectedItems", core::Value(u"items"), "Invalid parameter type (parameter 1)"},
    };
    for (const Case& c : cases) {
        const std::string message = refusal([&] { call(*text, c.method, {c.argument}); });
        EXPECT_NE(message.find(c.message), std::string::npos) << core::utf16_to_utf8(c.method) << ": " << message;
    }
    // Asked for no result, GetSelectedItems does nothing.
    const int method = text->findMethod(u"GetSelectedItems");
    // A null result pointer means the caller wants no value; the call still has to succeed.
    EXPECT_TRUE(text->call(method, nullptr, {}));
}

// Text and parameter are both stored, but the fill type decides which one reads. A write to the
// hidden one is accepted and kept: Total reads as undefined at first and appears once the type is
// switched.
TEST_F(DrawingObjectTest, TheParameterAndTheTextFollowTheFillType)
{
    auto text = add(tabra::kTextDrawing);
    set(*text, u"Text", core::Value(u"shown"));
    set(*text, u"Parameter", core::Value(u"Total"));
    EXPECT_TRUE(get(*text, u"Parameter").isUndefined());
    objectOf(*text).setFillType(tabra::kFillParameter);
    EXPECT_EQ(get(*text, u"Parameter").getString(), u"Total");
    // After the switch the text is hidden in its turn and reads as undefined.
    EXPECT_TRUE(get(*text, u"Text").isUndefined());
}

// The drawing is made and its format index taken before compact mode begins, as changes are
// refused from then on.
TEST_F(DrawingObjectTest, SettersAreRefusedInCompactMode)
{
    auto text = add(tabra::kTextDrawing);
    const uint64_t formatBefore = drawingOf(*text)->getContent().getFormatIndex();
    document->enterCompactMode(0, 0);
    ASSERT_TRUE(document->isCompactMode());
    // TopBorder and Line refuse a string by its type in an ordinary document. Getting the mode's
    // message for them shows that the mode is checked before the value.
    for (const char16_t* property : {u"Text", u"Print", u"TopBorder", u"Name", u"Format", u"ContainsValue", u"Line"}) {
        const std::string message = refusal([&] { set(*text, property, core::Value(u"x")); });
        EXPECT_NE(message.find("The document cannot be changed in this mode"), std::string::npos)
            << core::utf16_to_utf8(property) << ": " << message;
    }
    EXPECT_EQ(drawingOf(*text)->getContent().getFormatIndex(), formatBefore);
}

}  // namespace
