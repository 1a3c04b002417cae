// The page header and footer object: its property table against the table of its type, reading
// and writing every property from scripts (with the refusals), the interface's parts, shared
// formats, defaults and undo.
#include "component/headerfooter/SpreadsheetDocumentHeaderFooter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/support/CompactSwitchDocument.h"
#include "component/support/ContextCalls.h"
#include "component/support/PlatformValues.h"
#include "component/support/TypeTablesDump.h"
#include "core/EnumValues.h"
#include "core/PlatformEnumerations.h"
#include "core/Settings.h"
#include "core/TypeIds.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/undo/IChangeLog.h"
#include "support/ScriptRun.h"

namespace tabra {
namespace {

using test::readProperty;
using test::refusalOf;
using test::writeProperty;

constexpr GUID kHeaderFooterType = core::guid("{B83C1ADB-0F13-4BA1-935D-AE66735DED2C}");
constexpr GUID kVerticalAlignType = core::guid("{52616226-8CCF-4D1D-A3DA-827EEB4F9CF9}");

class HeaderFooterTest : public testing::ComponentProcessTest {
protected:
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        // The call also sets switchable, through which a test turns compact mode on and off. It is
        // a raw pointer and owns nothing, so use it only while document is held.
        document = test::newCompactSwitchDocument(switchable);
        ASSERT_TRUE(document);
    }
    void TearDown() override
    {
        // The document is released while the process still exists; the base class tears that down
        // next.
        document.reset();
        ComponentProcessTest::TearDown();
    }
    // Reads the object through the document's script property on every call, so a test that calls
    // it again sees what the document holds and not what an earlier object may remember.
    core::ComPtr<core::IContext> headerOrFooter(bool header)
    {
        const core::ComPtr<core::IContext> self = core::query<core::IContext>(document);
        return test::contextOf(readProperty(*self, header ? u"Header" : u"Footer"));
    }
    // The same object as headerOrFooter gives, seen through its native interface, so script writes
    // and interface reads can be mixed in one test.
    core::ComPtr<IHeaderFooter> interfaceOf(bool header) { return core::query<IHeaderFooter>(headerOrFooter(header)); }
    // A part keeps only an index into the document's formats. A write may give the part another
    // index, so look the part up again after each write instead of keeping this reference.
    const CellFormat& formatOf(const ContentRecord& part) { return *document->getFormat(part.getFormatIndex()); }
    // The local string serves as the buffer for getText; the result is copied into the return
    // value before the buffer goes out of scope.
    std::u16string textOf(const ContentRecord& part)
    {
        std::u16string text;
        return core::query<IDocumentText>(document)->getText(text, part);
    }

    test::CompactSwitchDocument* switchable = nullptr;
    core::ComPtr<ITabraDocument> document;
};

TEST_F(HeaderFooterTest, ThePropertyTableIsTheTypesTable)
{
    struct Row {
        const char16_t* english;
        const char16_t* russian;
        std::vector<GUID> types;
    };
    // The position in this list is the property's index. RightText comes before CenterText here,
    // while among the document's parts the centre is 1 and the right is 2.
    const Row fixture[] = {
        {u"LeftText", u"ТекстСлева", {core::kStringTypeId, core::kFormattedStringTypeId}},
        {u"RightText", u"ТекстСправа", {core::kStringTypeId, core::kFormattedStringTypeId}},
        {u"CenterText", u"ТекстВЦентре", {core::kStringTypeId, core::kFormattedStringTypeId}},
        {u"Font", u"Шрифт", {core::kFontTypeId}},
        {u"VerticalAlign", u"ВертикальноеПоложение", {kVerticalAlignType}},
        {u"StartPage", u"НачальнаяСтраница", {core::kNumberTypeId}},
        {u"Enabled", u"Выводить", {core::kBooleanTypeId}},
    };
    const core::ComPtr<core::IType> type = process.createObject<core::IType>(kHeaderFooterType);
    ASSERT_TRUE(type);
    EXPECT_EQ(std::u16string(type->getTypeString(0)), u"SpreadsheetDocumentHeaderFooter");
    EXPECT_EQ(std::u16string(type->getTypeString(1)), u"КолонтитулТабличногоДокумента");
    const core::ComPtr<core::IContextDef> definition = core::query<core::IContextDef>(type);
    const core::ComPtr<core::IContextDefExt> information = core::query<core::IContextDefExt>(type);
    const core::ComPtr<core::IContext> instance = headerOrFooter(true);
    // The loop below indexes fixture by the type's own count, so a longer property table must stop
    // the test here or it would read past the array.
    ASSERT_EQ(definition->getNProps(), static_cast<int>(std::size(fixture)));
    EXPECT_EQ(definition->getNMethods(), 0);
    EXPECT_EQ(instance->getNProps(), definition->getNProps());
    for (int i = 0; i < definition->getNProps(); ++i) {
        const Row& row = fixture[i];
        EXPECT_EQ(std::u16string(definition->getPropName(i, 0)), row.english);
        EXPECT_EQ(std::u16string(definition->getPropName(i, 1)), row.russian);
        // Only languages 0 and 1 have a name; any further index must give null.
        EXPECT_EQ(definition->getPropName(i, 2), nullptr);
        EXPECT_TRUE(definition->isPropReadable(i));
        EXPECT_TRUE(definition->isPropWritable(i));
        // Both spellings resolve to the same index, whatever the current language is.
        EXPECT_EQ(instance->findProp(row.english), i);
        EXPECT_EQ(instance->findProp(row.russian), i);
        core::ContextValueInfo info;
        information->getPropInfo(i, info);
        // A property that accepted every type would make the comparison of the type list
        // pointless, so it is ruled out first.
        EXPECT_FALSE(info.anyType);
        EXPECT_EQ(info.types, core::TypeDomainPattern(row.types)) << core::utf16_to_utf8(row.english);
    }
}

TEST_F(HeaderFooterTest, TheTablesAreTheTypedOnes)
{
    // Compares a text dump of the type's tables with a stored fixture, so a deliberate change to
    // the tables needs the fixture file updated too.
    EXPECT_EQ(test::dumpTypeTables(process, kHeaderFooterType),
              test::readTableFixture("tests/component/fixtures/header-footer-tables.txt"));
}

TEST_F(HeaderFooterTest, ScriptsSetAndReadBackTheProperties)
{
    struct Case {
        int language;
        const char* script;
        const char* output;
    };
    // The scripts write through a kept object and read back through a fresh d.Header, which proves
    // the value went into the document. The number 12 written as a text reads back as "12", and
    // the empty CenterText prints as an empty line. The footer's Enabled and StartPage, never
    // written, print false and 0.
    const Case cases[] = {
        {core::kLanguageEnglish,
         "d = new SpreadsheetDocument\nh = d.Header\nh.LeftText = \"Left\"\nh.RightText = 12\nh.CenterText = \"\"\n"
         "h.StartPage = 7\nh.Enabled = true\nf = d.Footer\nf.LeftText = \"Foot\"\n"
         "print d.Header.LeftText\nprint d.Header.RightText\nprint d.Header.CenterText\nprint h.StartPage\n"
         "print h.Enabled\nprint d.Footer.LeftText\nprint f.Enabled\nprint f.StartPage\nprint h\n",
         "Left\n12\n\n7\ntrue\nFoot\nfalse\n0\nSpreadsheet document header or footer\n"},
        {core::kLanguageRussian,
         "д = Новый ТабличныйДокумент\nк = д.НижнийКолонтитул\nк.ТекстВЦентре = \"Стр.\"\nк.НачальнаяСтраница = 30\n"
         "к.Выводить = true\nк.Выводить = false\nprint д.НижнийКолонтитул.ТекстВЦентре\nprint к.НачальнаяСтраница\n"
         "print к.Выводить\nprint д.ВерхнийКолонтитул.ТекстВЦентре\n",
         "Стр.\n30\nfalse\n\n"},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the script is both parsed and run under its own
        // language.
        testing::LanguageScope scope(c.language);
        EXPECT_EQ(test::runScript(process, c.script), c.output) << c.script;
    }
}

TEST_F(HeaderFooterTest, WritesOfTheWrongKindAreRefusedAndChangeNothing)
{
    const core::ComPtr<core::IContext> header = headerOrFooter(true);
    // Known values are stored first, so that a refused write which still changed something would
    // show at the end.
    writeProperty(*header, u"LeftText", core::Value(u"kept"));
    writeProperty(*header, u"StartPage", core::Value(core::Numeric(4)));
    const std::u16string typeError = test::platformText("IDS_PROPERTY_TYPE_MISMATCH");
    const std::u16string valueError = test::platformText("IDS_PROPERTY_VALUE_MISMATCH");
    // The document itself stands for an object that is neither a string nor a formatted string.
    const core::Value self(core::query<core::IValue>(document).get());
    struct Case {
        const char16_t* property;
        core::Value value;
        std::u16string refusal;
    };
    // Two refusals are told apart: a value of the wrong type, and a number that does not fit.
    // StartPage takes the signed 16-bit range, so 32768 and -32769 each miss by one, and 1e40 is
    // far outside. Nothing is converted to fit: the string "5" is no page number, and the number 1
    // is no Boolean.
    const Case cases[] = {
        {u"LeftText", self, typeError},
        {u"StartPage", core::Value(u"5"), typeError},
        {u"StartPage", core::Value(true), typeError},
        {u"StartPage", core::Value(core::Numeric(32768)), valueError},
        {u"StartPage", core::Value(core::Numeric(-32769)), valueError},
        {u"StartPage", core::Value(core::Numeric::fromString(u"1e40")), valueError},
        {u"Enabled", core::Value(core::Numeric(1)), typeError},
        {u"Enabled", core::Value(), typeError},
        {u"Font", core::Value(u"Arial"), typeError},
        {u"VerticalAlign", core::Value(core::Numeric(1)), typeError},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusalOf([&] { writeProperty(*header, c.property, c.value); }), c.refusal) << core::utf16_to_utf8(c.property);
    EXPECT_EQ(readProperty(*header, u"LeftText").getString(), u"kept");
    EXPECT_EQ(readProperty(*header, u"StartPage").getNumeric(), core::Numeric(4));
    // Both Enabled writes were refused, so it still reads as the default false.
    EXPECT_FALSE(readProperty(*header, u"Enabled").getBoolean());
    // The largest pages that fit are kept whole.
    for (int32_t page : {32767, -32768}) {
        EXPECT_TRUE(writeProperty(*header, u"StartPage", core::Value(core::Numeric(page))));
        EXPECT_EQ(readProperty(*header, u"StartPage").getNumeric(), core::Numeric(page));
    }
}

TEST_F(HeaderFooterTest, CompactModeRefusesEveryWriteBeforeLookingAtTheValue)
{
    const core::ComPtr<core::IContext> footer = headerOrFooter(false);
    // Has to be written before compact mode is switched on, since afterwards this write would be
    // refused as well.
    writeProperty(*footer, u"CenterText", core::Value(u"before"));
    switchable->compact = true;
    const std::u16string refusal = test::componentText("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED");
    // The string "x" is a wrong type for StartPage and Enabled, yet the refusal must be the one
    // about modification. That shows the mode is checked before the value. Undefined is tried too,
    // because for the texts and the vertical position it is an ordinary way to remove a value.
    for (int i = 0; i < footer->getNProps(); ++i) {
        EXPECT_EQ(refusalOf([&] { footer->setPropVal(i, core::GenericValue(core::Value(u"x"))); }), refusal) << i;
        EXPECT_EQ(refusalOf([&] { footer->setPropVal(i, core::GenericValue(core::Value())); }), refusal) << i;
    }
    switchable->compact = false;
    EXPECT_EQ(readProperty(*footer, u"CenterText").getString(), u"before");
}

TEST_F(HeaderFooterTest, TextPropertiesAddressTheirParts)
{
    const core::ComPtr<core::IContext> header = headerOrFooter(true);
    writeProperty(*header, u"LeftText", core::Value(u"L"));
    writeProperty(*header, u"RightText", core::Value(u"R"));
    writeProperty(*header, u"CenterText", core::Value(u"C"));
    // Parts are stored in the order left, centre, right, which differs from the order of the
    // properties. A mix-up of index 1 and 2 would show here as "R" in place of "C".
    EXPECT_EQ(textOf(document->getHeaderPartAt(0)), u"L");
    EXPECT_EQ(textOf(document->getHeaderPartAt(1)), u"C");
    EXPECT_EQ(textOf(document->getHeaderPartAt(2)), u"R");
    // Header and footer have separate parts, so writing the header leaves the footer's without a
    // text.
    for (uint32_t i = 0; i < 3; ++i) EXPECT_FALSE(document->getFooterPartAt(i).hasProperty(ContentRecord::kText));
    // Undefined removes the text; an empty string reads back as an empty string.
    writeProperty(*header, u"CenterText", core::Value());
    EXPECT_FALSE(document->getHeaderPartAt(1).hasProperty(ContentRecord::kText));
    // The two cases differ in storage: after Undefined the part has no text property, while an
    // empty string is a text and must come back as a string, not as Undefined.
    writeProperty(*header, u"CenterText", core::Value(u""));
    const core::Value empty = readProperty(*header, u"CenterText");
    EXPECT_TRUE(empty.isString());
    EXPECT_EQ(empty.getString(), u"");
    // The interface lists the right part before the centre.
    const core::ComPtr<IHeaderFooter> face = interfaceOf(true);
    core::LocalWString right;
    EXPECT_TRUE(face->getRightText(right));
    std::u16string shown;
    EXPECT_EQ(core::query<IDocumentText>(document)->getLocalText(shown, right), u"R");
    // Clearing takes the property away altogether, as a script's Undefined does; it does not leave
    // an empty text behind.
    face->clearRightText();
    EXPECT_FALSE(document->getHeaderPartAt(2).hasProperty(ContentRecord::kText));
}

TEST_F(HeaderFooterTest, VerticalPositionDefaultsByKindAndIsSharedByAllParts)
{
    // Starts at a value that is no position code, so a getter that returned true without setting
    // it would be noticed.
    uint32_t code = 9;
    // Nothing is stored yet, but the getter still answers true with a default: 2 (bottom) for the
    // header and 0 (top) for the footer.
    EXPECT_TRUE(interfaceOf(true)->getVerticalAlign(code));
    EXPECT_EQ(code, 2u);
    EXPECT_TRUE(interfaceOf(false)->getVerticalAlign(code));
    EXPECT_EQ(code, 0u);
    const core::ComPtr<IHeaderFooter> header = interfaceOf(true);
    // A text in the centre part shows further down that setting the position changes a part's
    // format and keeps its content.
    header->setCenterText(core::LocalWString(core::kNeutralLanguageKey, u"centre"));
    // Codes and what the parts store.
    const std::pair<uint32_t, uint32_t> cases[] = {{0, 0}, {1, 24}, {2, 8}, {7, 8}};
    for (const auto& [given, stored] : cases) {
        header->setVerticalAlign(given);
        for (uint32_t i = 0; i < 3; ++i) {
            // Again a value outside the expected ones, so a property that was found but not filled
            // in cannot pass.
            uint32_t value = 99;
            EXPECT_TRUE(formatOf(document->getHeaderPartAt(i)).getProperty(kPropVerticalAlignment, value));
            EXPECT_EQ(value, stored) << given;
        }
        header->getVerticalAlign(code);
        EXPECT_EQ(code, given == 7 ? 2u : given);
    }
    EXPECT_EQ(textOf(document->getHeaderPartAt(1)), u"centre");
    // A script's Undefined takes the position away again.
    writeProperty(*headerOrFooter(true), u"VerticalAlign", core::Value());
    // The property is gone from all three parts and not set to a default, so the header falls back
    // to its default by kind.
    for (uint32_t i = 0; i < 3; ++i)
        EXPECT_FALSE(formatOf(document->getHeaderPartAt(i)).hasProperty(kPropVerticalAlignment));
}

TEST_F(HeaderFooterTest, AFontGivesTheLeftPartsWholeFormatToEveryPart)
{
    const core::ComPtr<IHeaderFooter> header = interfaceOf(true);
    // The start page is kept in the left part's format, under kPropWidth. Setting it before the
    // font gives the test something besides the font to follow into the other parts.
    header->setStartPage(3);
    header->setRightText(core::LocalWString(core::kNeutralLanguageKey, u"right"));
    core::Font bold;
    bold.setKind(core::kAutomaticFont);
    // Only the weight is marked as set. The other attributes are left open, which is why the face
    // name read back below is that of a default Font.
    bold.setAttributeMask(core::kFontWeight);
    bold.logFont().weight = 700;
    header->setFont(bold);
    core::Font left;
    ASSERT_TRUE(header->getFont(left));
    EXPECT_EQ(left.logFont().weight, 700);
    EXPECT_EQ(left.faceName(), core::Font().faceName());
    for (uint32_t i = 0; i < 3; ++i) {
        const CellFormat& format = formatOf(document->getHeaderPartAt(i));
        EXPECT_TRUE(format.hasProperty(kPropFont)) << i;
        // The start page of the left part came along.
        uint32_t page = 0;
        EXPECT_TRUE(format.getProperty(kPropWidth, page)) << i;
        EXPECT_EQ(page, 3u);
    }
    // Only the format is copied: the right part keeps its own text, and the left part gains none.
    EXPECT_EQ(textOf(document->getHeaderPartAt(2)), u"right");
    EXPECT_FALSE(document->getHeaderPartAt(0).hasProperty(ContentRecord::kText));
    // Resetting has to reach every part, because setting the font wrote it to every part.
    header->resetFont();
    for (uint32_t i = 0; i < 3; ++i) EXPECT_FALSE(formatOf(document->getHeaderPartAt(i)).hasProperty(kPropFont));
}

TEST_F(HeaderFooterTest, EnabledIsAHeightOfTheLeftPart)
{
    const core::ComPtr<IHeaderFooter> footer = interfaceOf(false);
    EXPECT_FALSE(footer->isEnabled());
    footer->setEnabled(true);
    uint32_t height = 0;
    // The switch has no property of its own: a height of 1 in the left part's format means
    // enabled.
    EXPECT_TRUE(formatOf(document->getFooterPartAt(0)).getProperty(kPropHeight, height));
    EXPECT_EQ(height, 1u);
    EXPECT_TRUE(footer->isEnabled());
    footer->setEnabled(false);
    // Switching off removes the height instead of storing 0, so a disabled footer looks like one
    // that was never enabled.
    EXPECT_FALSE(formatOf(document->getFooterPartAt(0)).hasProperty(kPropHeight));
    EXPECT_FALSE(footer->isEnabled());
    // The height is independent of the start page, which still reads as 0 when none was set.
    EXPECT_EQ(footer->getStartPage(), 0);
}

TEST_F(HeaderFooterTest, AScriptChangeIsOneUndoableStep)
{
    const core::ComPtr<IChangeLog> step = document->beginUndoRecord();
    // The step must be open before the script write and closed before undo, or the write would not
    // belong to the step that undo takes back.
    step->begin(1, nullptr);
    writeProperty(*headerOrFooter(true), u"LeftText", core::Value(u"undone"));
    step->endRecording();
    EXPECT_EQ(textOf(document->getHeaderPartAt(0)), u"undone");
    document->undo(nullptr);
    // Undo brings back the absence of the property, not an empty text.
    EXPECT_FALSE(document->getHeaderPartAt(0).hasProperty(ContentRecord::kText));
    document->redo(nullptr);
    EXPECT_EQ(textOf(document->getHeaderPartAt(0)), u"undone");
}

TEST_F(HeaderFooterTest, WithoutAnOwnerNothingIsReadOrChanged)
{
    const core::ComPtr<core::IType> type = process.createObject<core::IType>(kHeaderFooterType);
    // Created from the type alone, so the object has no document behind it to read from or write
    // to.
    const core::ComPtr<core::IValue> made = type->createIValue();
    const core::ComPtr<core::IContext> context = core::query<core::IContext>(made);
    ASSERT_TRUE(context);
    // Writes report success and raise no refusal, but the reads below show that nothing was kept.
    EXPECT_TRUE(writeProperty(*context, u"LeftText", core::Value(u"x")));
    EXPECT_TRUE(writeProperty(*context, u"Enabled", core::Value(true)));
    EXPECT_TRUE(readProperty(*context, u"LeftText").isUndefined());
    EXPECT_TRUE(readProperty(*context, u"Font").isUndefined());
    // Without an owner there is not even a default position, whereas a header or footer of a
    // document always answers with one. StartPage and Enabled still give a number and a Boolean, 0
    // and false.
    EXPECT_TRUE(readProperty(*context, u"VerticalAlign").isUndefined());
    EXPECT_EQ(readProperty(*context, u"StartPage").getNumeric(), core::Numeric(0));
    EXPECT_FALSE(readProperty(*context, u"Enabled").getBoolean());
    const core::ComPtr<IHeaderFooter> face = core::query<IHeaderFooter>(made);
    core::Font font;
    uint32_t code = 0;
    // The native getters signal the missing owner by returning false, so callers must check the
    // result before using the output argument.
    EXPECT_FALSE(face->getFont(font));
    EXPECT_FALSE(face->getVerticalAlign(code));
    EXPECT_FALSE(face->isEnabled());
}

class HeaderFooterFontTest : public HeaderFooterTest {
protected:
    // Font, colour and line values can only be made and read back when their classes are
    // registered in the process.
    void registerServices() override { test::registerValueClasses(process); }
};

TEST_F(HeaderFooterFontTest, AFontWithSizeAndBoldReadsBackInEveryPart)
{
    const core::ComPtr<core::IContext> header = headerOrFooter(true);
    struct Case {
        int32_t height;
        int32_t weight;
    };
    // The second pass writes over the first, so the smaller height and the normal weight also
    // prove that the old font is replaced and not merged.
    for (const Case c : {Case{140, core::kBoldFontWeight}, Case{90, core::kNormalFontWeight}}) {
        core::Font font;
        font.logFont().height = c.height;
        font.logFont().weight = c.weight;
        ASSERT_TRUE(writeProperty(*header, u"Font", test::fontValue(font)));
        const core::ComPtr<core::IFontValue> read = test::heldBy<core::IFontValue>(readProperty(*header, u"Font"));
        // Checked before use, since a value of another kind would leave nothing to call getFont
        // on.
        ASSERT_TRUE(read);
        core::Font back;
        read->getFont(back);
        EXPECT_EQ(back.logFont().height, c.height);
        EXPECT_EQ(back.logFont().weight, c.weight);
        // The center and right parts take the same font.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(formatOf(document->getHeaderPartAt(i)).hasProperty(kPropFont)) << i;
    }
}

TEST_F(HeaderFooterFontTest, TheUndeterminedPartsOfAFontKeepTheCurrentOnes)
{
    const core::ComPtr<core::IContext> header = headerOrFooter(true);
    // This font has no open parts, so its italic flag and height become the current ones that the
    // next write has to preserve.
    core::Font italic;
    italic.logFont().italic = 1;
    italic.logFont().height = 200;
    ASSERT_TRUE(writeProperty(*header, u"Font", test::fontValue(italic)));
    // A bold font whose height and italic flag are left open.
    core::Font bold;
    bold.logFont().weight = core::kBoldFontWeight;
    const core::Value value = test::fontValue(bold);
    // The mask names the parts the value leaves open, and it must be set before the value is
    // written. Without it the default height and italic flag of the bold font would replace 200
    // and 1. With it only the weight is taken from the new font.
    core::query<core::IFontValue>(value.getIValue())->setUndeterminedMask(core::kFontHeight | core::kFontItalic);
    ASSERT_TRUE(writeProperty(*header, u"Font", value));
    core::Font back;
    test::heldBy<core::IFontValue>(readProperty(*header, u"Font"))->getFont(back);
    EXPECT_EQ(back.logFont().weight, core::kBoldFontWeight);
    EXPECT_EQ(back.logFont().italic, 1);
    EXPECT_EQ(back.logFont().height, 200);
}

TEST_F(HeaderFooterFontTest, OtherValuesThanFontsAreRefused)
{
    const core::ComPtr<core::IContext> header = headerOrFooter(true);
    const std::u16string typeError = test::platformText("IDS_PROPERTY_TYPE_MISMATCH");
    // Undefined is among the refused values: unlike the texts and the vertical position, a font
    // cannot be removed by a script in this way. The interface's resetFont does that.
    for (const core::Value& value : {test::colorValue(core::Color(1, 2, 3)), test::lineValue(core::Y4Line()), core::Value()})
        EXPECT_EQ(refusalOf([&] { writeProperty(*header, u"Font", value); }), typeError);
    EXPECT_FALSE(formatOf(document->getHeaderPartAt(0)).hasProperty(kPropFont));
}

class HeaderFooterVerticalAlignTest : public HeaderFooterTest {
protected:
    // The position values come from the platform's enumerations; without them alignment has no
    // manager to ask.
    void registerServices() override { core::register_platform_enumerations(process); }
    // Gives the platform's enumeration value for a code. When the manager is absent the value
    // stays Undefined and the expectation fails, so the test reports the cause without
    // dereferencing null.
    core::Value alignment(int32_t code)
    {
        const core::ComPtr<core::IEnumValueManager> manager =
            process.createObject<core::IEnumValueManager>(core::kVerticalAlignManagerId);
        core::Value value;
        if (manager) manager->valueFromCode(value, code);
        EXPECT_TRUE(value.isObject()) << code;
        return value;
    }
};

TEST_F(HeaderFooterVerticalAlignTest, ReadsGiveThePlatformsValuesOfTheStoredPositions)
{
    struct Case {
        bool header;
        uint32_t stored;  // 99: none stored
        int32_t code;
    };
    // With nothing stored, the default depends on the kind: bottom for the header, top for the
    // footer. Stored 0 is top and 24 is centre, while 8 and 4 both read as bottom.
    const Case cases[] = {
        {true, 99, core::kVerticalAlignBottom}, {false, 99, core::kVerticalAlignTop},
        {true, 0, core::kVerticalAlignTop},     {false, 24, core::kVerticalAlignCenter},
        {true, 8, core::kVerticalAlignBottom},  {false, 4, core::kVerticalAlignBottom},
    };
    for (const Case& c : cases) {
        const core::ComPtr<IHeaderFooter> face = interfaceOf(c.header);
        if (c.stored == 99) {
            // The document is shared by all cases, so having none stored must be brought about
            // explicitly and not assumed.
            face->resetVerticalAlign();
        } else {
            // A stored code straight in the left part, as a file may bring it.
            ContentRecord left = c.header ? document->getHeaderPartAt(0) : document->getFooterPartAt(0);
            CellFormatRef cell(&left, &formatOf(left));
            cell.format().setProperty(kPropVerticalAlignment, c.stored);
            c.header ? document->setHeaderPartFromCell(0, cell) : document->setFooterPartFromCell(0, cell);
        }
        const core::Value read = readProperty(*headerOrFooter(c.header), u"VerticalAlign");
        // Ends the test before getIValue is used on a value that holds no object.
        ASSERT_TRUE(read.isObject()) << c.stored;
        EXPECT_EQ(*read.getIValue()->getTypeGuid(), core::kVerticalAlignTypeId);
        EXPECT_TRUE(read.equals(alignment(c.code))) << c.header << " " << c.stored;
    }
}

TEST_F(HeaderFooterVerticalAlignTest, WrittenValuesReadBackInEveryPart)
{
    const core::ComPtr<core::IContext> header = headerOrFooter(true);
    const std::pair<int32_t, uint32_t> cases[] = {
        {core::kVerticalAlignTop, 0}, {core::kVerticalAlignCenter, 24}, {core::kVerticalAlignBottom, 8}};
    for (const auto& [code, stored] : cases) {
        EXPECT_TRUE(writeProperty(*header, u"VerticalAlign", alignment(code)));
        EXPECT_TRUE(readProperty(*header, u"VerticalAlign").equals(alignment(code))) << code;
        // One write from a script must reach all three parts, each with the stored code and not
        // the enumeration's own.
        for (uint32_t i = 0; i < 3; ++i)
            EXPECT_EQ(formatOf(document->getHeaderPartAt(i)).storedValue(kPropVerticalAlignment), stored) << code;
    }
    // The footer keeps its own position.
    EXPECT_TRUE(readProperty(*headerOrFooter(false), u"VerticalAlign").equals(alignment(core::kVerticalAlignTop)));
}

TEST_F(HeaderFooterVerticalAlignTest, ScriptsCarryAPositionFromOnePartToTheOther)
{
    struct Case {
        int language;
        const char* script;
        const char* output;
    };
    // Reading a position that was never stored gives a real value that can be assigned elsewhere:
    // the footer's default Top becomes the header's stored position. Assigning undefined removes
    // it, and the header prints Bottom again. The Russian script carries the header's default the
    // other way, so the footer prints the word for bottom.
    const Case cases[] = {
        {core::kLanguageEnglish,
         "d = new SpreadsheetDocument\nprint d.Header.VerticalAlign\nprint d.Footer.VerticalAlign\n"
         "d.Header.VerticalAlign = d.Footer.VerticalAlign\nprint d.Header.VerticalAlign\n"
         "d.Header.VerticalAlign = undefined\nprint d.Header.VerticalAlign\n",
         "Bottom\nTop\nTop\nBottom\n"},
        {core::kLanguageRussian,
         "д = Новый ТабличныйДокумент\nд.НижнийКолонтитул.ВертикальноеПоложение = д.ВерхнийКолонтитул.ВертикальноеПоложение\n"
         "print д.НижнийКолонтитул.ВертикальноеПоложение\n",
         "Низ\n"},
    };
    for (const Case& c : cases) {
        testing::LanguageScope scope(c.language);
        EXPECT_EQ(test::runScript(process, c.script), c.output) << c.script;
    }
}

}  // namespace
}  // namespace tabra
