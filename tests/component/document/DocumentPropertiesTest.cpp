// The 61 properties of SpreadsheetDocument, walked by their English and by their Russian names:
// every row is read, every writable row is written with a table of values (refused ones among
// them) and read back; then the rules of single rows that the walk cannot show.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/enums/EnumerationIds.h"
#include "component/range/RangeFactory.h"
#include "core/EnumValues.h"
#include "core/Exception.h"
#include "core/PlatformEnumerations.h"
#include "core/PrintSettings.h"
#include "core/ResourceBundle.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "model/common/ResourceText.h"
#include "model/interface/IDocumentModified.h"
#include "model/interface/IDocumentOperations.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/undo/IChangeLog.h"
#include "component/support/CompactSwitchDocument.h"
#include "component/support/PlatformValues.h"

namespace {

using tabra::AreaRef;

// The table and the failure messages hold narrow strings while property names and resource texts
// are UTF-16, so both sides pass through here before they are compared or printed.
std::string utf8(std::u16string_view text) { return core::utf16_to_utf8(text); }

// Sets the compatibility version for its lifetime.
class VersionScope {
public:
    // The old version is read in the initializer list, before the body replaces it. Reading it
    // after the set call would save the new version and make the restore do nothing.
    explicit VersionScope(int32_t version) : previous_(core::settings().compatibilityVersion())
    {
        core::settings().setCompatibilityVersion(version);
    }
    // Restores on every way out of the block, including the early return of a failed ASSERT, so
    // that a version does not leak into the tests that run later in the same program.
    ~VersionScope() { core::settings().setCompatibilityVersion(previous_); }
    // A copy would restore the saved version a second time at the end of its own life, possibly in
    // the middle of another scope.
    VersionScope(const VersionScope&) = delete;
    VersionScope& operator=(const VersionScope&) = delete;

private:
    int32_t previous_;
};

// The enumeration value types whose values the walk reads back by code.
const GUID kEnumerationTypes[] = {tabra::enums::kSpreadsheetDocumentStepDirectionTypeIds.valueType,
                                  tabra::enums::kPrintAccuracyIds.valueType,
                                  core::kPageOrientationTypeId,
                                  core::kOutputUseTypeId,
                                  core::kDuplexPrintingTypeId,
                                  core::kPagePlacementAlternationTypeId,
                                  core::kTextDirectionTypeId};

// A value as the tables below write it: undefined, true, false, a number, "a string", enum:code
// or object.
std::string describe(const core::Value& value)
{
    // The simple kinds are tested before getIValue(), so only values that are none of them reach
    // the object branch. Strings get quotes, which keeps the text "5" apart from the number 5 in
    // the table.
    if (value.isUndefined()) return "undefined";
    if (value.isBoolean()) return value.getBoolean() ? "true" : "false";
    if (value.isNumber()) return utf8(value.getNumeric().toString());
    if (value.isString()) return "\"" + utf8(value.getString()) + "\"";
    if (core::IValue* object = value.getIValue()) {
        // The data pointer is read as an int32_t only after the type GUID matched an entry of
        // kEnumerationTypes. An enumeration that is not listed there comes out as "object" and its
        // code is not compared, so a new enumeration row needs its value type added to that array.
        for (const GUID& type : kEnumerationTypes)
            if (object->getTypeGuid() && *object->getTypeGuid() == type)
                return "enum:" + std::to_string(*static_cast<const int32_t*>(object->getDataPtr()));
        return "object";
    }
    return "other";
}

// Reads and writes properties by name through the scripting interface and turns each result into a
// short string, so that a value, a false answer and a raised error can all stand in one table and
// be compared in the same way.
class DocumentPropertiesTest : public tabra::testing::ComponentProcessTest {
protected:
    void SetUp() override
    {
        // The base goes first because the registrations below are made in its process. The
        // document comes last: made where no process is current, it would answer no properties at
        // all.
        ComponentProcessTest::SetUp();
        core::register_print_settings(process);
        tabra::test::registerValueClasses(process);
        core::register_platform_enumerations(process);
        document = tabra::newTabraDocument();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests use document
        // and context without testing them again.
        ASSERT_TRUE(document);
        context = core::query<core::IContext>(document);
        ASSERT_TRUE(context);
    }
    void TearDown() override
    {
        // The fixture's references are dropped in reverse order of their creation and before the
        // base is torn down, so that they do not outlive the process the objects were made in.
        context.reset();
        document.reset();
        ComponentProcessTest::TearDown();
    }

    // What the call did: its value described, "failed" for a false answer, or the error's text
    // ("type mismatch", "value mismatch" and "not offered" for the platform's errors).
    template <class Call>
    std::string outcome(Call call)
    {
        // The error's text is compared with resource strings loaded at this moment instead of
        // literals, so the expectations stay free of the wording. An exception that is not a
        // core::Exception passes through and fails the test.
        try {
            return call();
        } catch (const core::Exception& e) {
            const std::u16string text = e.descr();
            if (text == core::load_wstring("velkor", "IDS_PROPERTY_TYPE_MISMATCH")) return "type mismatch";
            if (text == core::load_wstring("velkor", "IDS_PROPERTY_VALUE_MISMATCH")) return "value mismatch";
            if (text == tabra::loadResourceString("IDS_TABRA_PROPERTYAVAILABLEONNOTCOMPATIBLEMODE")) return "not offered";
            // A fourth short name, for the refusal to modify the document. The test of the compact
            // mode expects it.
            if (text == tabra::loadResourceString("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED")) return "compact";
            // An unrecognised error is returned as text, so that a failed expectation shows what
            // happened. If the marker is found, everything before it is cut off; if not, the whole
            // text is kept.
            const size_t pending = text.find(u"not implemented: ");
            return utf8(pending == std::u16string::npos ? text : text.substr(pending));
        }
    }

    std::string read(std::u16string_view name)
    {
        // The name is looked up at every call, in either language, and on whatever context holds
        // now, so the helper also works after a test has put another document in its place.
        const int prop = context->findProp(name);
        if (prop == core::kNotFound) return "no such property";
        return outcome([&] {
            core::GenericValue value;
            // A false answer becomes "failed", which differs from a successful read of undefined;
            // that one gives "undefined".
            return context->getPropVal(prop, value) ? describe(value) : std::string("failed");
        });
    }

    std::string write(std::u16string_view name, const core::Value& value)
    {
        const int prop = context->findProp(name);
        if (prop == core::kNotFound) return "no such property";
        // "taken" says only that the call answered true. The rows for TableWidth and TableHeight
        // answer true and still read 0 afterwards, which is why the tests follow a write with a
        // read.
        return outcome([&] { return context->setPropVal(prop, core::GenericValue(value)) ? std::string("taken") : "failed"; });
    }

    // Properties such as PrintArea take a range object, not an AreaRef, so the area is bound to
    // the current document and handed over as a value.
    core::Value range(const AreaRef& area)
    {
        const core::ComPtr<tabra::RangeFactory> factory = tabra::createRangeObject();
        EXPECT_TRUE(factory);
        factory->bind(*document, area, true);
        return core::Value(core::query<core::IValue>(factory.get()).get());
    }

    // The manager's GUID makes the value from its code; the GUID that describe() compares with is
    // that of the value type. The two belong to the same enumeration but are not interchangeable.
    static core::Value enumeration(const GUID& manager, int32_t code)
    {
        const auto values = core::current_process()->createObject<core::IEnumValueManager>(manager);
        core::Value value;
        // Without a manager the value stays default-constructed, the same state as kUndefined, and
        // the rows that expect an enumeration code will show it.
        if (values) values->valueFromCode(value, code);
        return value;
    }

    core::ComPtr<tabra::ITabraDocument> document;
    // Another interface of the object that document points to. A test that replaces document has
    // to query this again, or its reads and writes would still go to the earlier object.
    core::ComPtr<core::IContext> context;
};

// What the selection of a view answers; not checked here.
const std::string kSelection = "selection";

// One step of a row: write the value, compare the answer, then read the property again. The read
// follows refused writes too, which proves that a refusal left the earlier value in place.
struct Write {
    core::Value value;
    std::string result;  // "taken", "failed" or the error
    // For a refused value this repeats what the property held before. FixedTop, for example, still
    // reads 2 after -1 is refused.
    std::string readBack;
};

// The position of a row in the table is also the index of its property, so rows are not free to
// move.
struct Row {
    const char16_t* english;
    const char16_t* russian;
    std::string read;  // what a new document reads (after the rows before it were written)
    // Applied in order, each on the state the one before it left. An empty list means that the row
    // is only read.
    std::vector<Write> writes;
};

// Built from text, so that a decimal such as 0.01 or 12.5 reaches the property without passing
// through a binary floating-point literal.
core::Value number(const char16_t* text) { return core::Value(core::Numeric::fromString(text)); }
core::Value text(const char16_t* value) { return core::Value(std::u16string(value)); }
// Default-constructed. Some rows accept it as "clear the value" (PrintScale, PrintArea), others
// refuse it as a wrong type (FooterSize, FirstPageNumber).
const core::Value kUndefined;
const core::Value kTrue(true);
const core::Value kFalse(false);

// Runs the whole table twice, once for each language, each time on a new document. The table is
// one long scenario and not 61 independent cases, because several rows show or change what an
// earlier row has written.
TEST_F(DocumentPropertiesTest, EveryRowByBothNames)
{
    const std::string notOffered = "not offered";
    const std::string typeMismatch = "type mismatch";
    // The number is the code that describe() prints after "enum:". Code 2 is also what a new
    // document answers for StepDirection, so writing this value last puts the row back where it
    // began.
    const core::Value stepByColumns = enumeration(tabra::enums::kSpreadsheetDocumentStepDirectionTypeIds.manager, 2);
    const core::Value stepWithout = enumeration(tabra::enums::kSpreadsheetDocumentStepDirectionTypeIds.manager, 3);
    const core::Value accurate = enumeration(tabra::enums::kPrintAccuracyIds.manager, 1);
    // Also written to PagePlacementAlternation as a foreign value. Its code 1 equals that of
    // mirrored, which that row accepts, so the refusal there can come only from the type and not
    // from the number.
    const core::Value landscape = enumeration(core::kPageOrientationManagerId, 1);
    const core::Value outputDisabled = enumeration(core::kOutputUseManagerId, 2);
    const core::Value duplexLongEdge = enumeration(core::kDuplexPrintingManagerId, 2);
    const core::Value mirrored = enumeration(core::kPagePlacementAlternationManagerId, 1);
    const core::Value rightToLeft = enumeration(core::kTextDirectionManagerId, 1);
    // The three ranges are bound to the document made in SetUp, while the walk writes them into
    // documents of its own; the rows expect them to be taken all the same.
    const core::Value rows = range(AreaRef(2, 3, document->getDefaultColumnSet()));
    const core::Value columns = range(AreaRef::makeColumns(1, 4, document->getDefaultColumnSet()));
    const core::Value rectangle = range(AreaRef::makeRect(0, 0, 5, 5, document->getDefaultColumnSet()));
    // A picture value around an empty picture. The row of the background picture takes it and a
    // plain number alike, and reads an object after both.
    const core::Value picture(core::create_picture_value(core::Y4Picture()).get());
    // A valid colour, so that the four colour rows are refused because of the compatibility
    // version the walk runs under and not because of the value.
    const core::Value color = tabra::test::colorValue(core::Color::fromRgb(0x102030));

    // Rows stand in index order and share one document, so some first reads depend on earlier
    // rows. PrintParametersName reads "Key" since PrintParametersKey has just been set,
    // WindowOptionsName reads "Win" for the same reason, and PageWidth and PageHeight read 148 and
    // 210 because PageSize was set to "A5". Moving a row, or changing the last value it writes,
    // means checking the rows after it.
    const std::vector<Row> table = {
        {u"TableWidth", u"ШиринаТаблицы", "0", {{number(u"5"), "taken", "0"}}},
        {u"TableHeight", u"ВысотаТаблицы", "0", {{number(u"5"), "taken", "0"}}},
        {u"ReadOnly", u"ТолькоПросмотр", "false",
         {{kTrue, "taken", "true"}, {number(u"1"), typeMismatch, "true"}, {kFalse, "taken", "false"}}},
        {u"Protection", u"Защита", "false",
         {{kTrue, "taken", "true"}, {text(u"x"), typeMismatch, "true"}, {kFalse, "taken", "false"}}},
        // The current area is the selection's: only the value check is this row's own.
        {u"CurrentArea", u"ТекущаяОбласть", kSelection, {{number(u"1"), typeMismatch, kSelection}}},
        {u"ShowGrid", u"ОтображатьСетку", "true", {{kFalse, "taken", "false"}, {number(u"0"), typeMismatch, "false"}}},
        {u"ShowHeaders", u"ОтображатьЗаголовки", "true", {{kFalse, "taken", "false"}}},
        {u"FixedTop", u"ФиксацияСверху", "0",
         {{number(u"3"), "taken", "3"},
          {number(u"2.7"), "taken", "2"},
          {number(u"-1"), "value mismatch", "2"},
          {number(u"1e12"), "value mismatch", "2"},
          {text(u"3"), typeMismatch, "2"}}},
        {u"FixedLeft", u"ФиксацияСлева", "0", {{number(u"4"), "taken", "4"}, {kTrue, typeMismatch, "4"}}},
        {u"PrintParametersKey", u"КлючПараметровПечати", "\"\"",
         {{text(u"Key"), "taken", "\"Key\""}, {number(u"1"), typeMismatch, "\"Key\""}}},
        {u"PrintParametersName", u"ИмяПараметровПечати", "\"Key\"", {{text(u"Name"), "taken", "\"Name\""}}},
        {u"WindowOptionsKey", u"КлючСохраненияПоложенияОкна", "\"\"", {{text(u"Win"), "taken", "\"Win\""}}},
        {u"WindowOptionsName", u"ИмяСохраненияПоложенияОкна", "\"Win\"",
         {{text(u"Other"), "taken", "\"Other\""}, {kTrue, typeMismatch, "\"Other\""}}},
        {u"BlackAndWhiteView", u"ЧерноБелыйПросмотр", "false", {{kTrue, "taken", "true"}}},
        {u"StepDirection", u"НаправлениеПерехода", "enum:2",
         {{stepWithout, "taken", "enum:3"}, {accurate, typeMismatch, "enum:3"}, {number(u"1"), typeMismatch, "enum:3"},
          {stepByColumns, "taken", "enum:2"}}},
        {u"BackgroundPicture", u"ФоноваяКартинка", "object", {{number(u"5"), "taken", "object"}, {picture, "taken", "object"}}},
        {u"TotalsRight", u"ИтогиСправа", "false", {{kTrue, "taken", "true"}, {text(u"x"), typeMismatch, "true"}}},
        {u"TotalsBelow", u"ИтогиСнизу", "false", {{kTrue, "taken", "true"}}},
        {u"FixedBackground", u"ФиксированныйФон", "false", {{kTrue, "taken", "true"}, {number(u"1"), typeMismatch, "true"}}},
        {u"Drawings", u"Рисунки", "object", {{number(u"1"), "taken", "object"}}},
        {u"Parameters", u"Параметры", "object", {}},
        {u"Areas", u"Области", "object", {}},
        {u"GroupBackColor", u"ЦветФонаГруппировки", notOffered, {{color, notOffered, notOffered}}},
        {u"GroupTextColor", u"ЦветТекстаГруппировки", notOffered, {{color, notOffered, notOffered}}},
        {u"HeaderBackColor", u"ЦветФонаЗаголовков", notOffered, {{color, notOffered, notOffered}}},
        {u"HeaderTextColor", u"ЦветТекстаЗаголовков", notOffered, {{color, notOffered, notOffered}}},
        {u"SaveViewProperties", u"СохранятьСвойстваОтображения", "false", {{kTrue, "taken", "true"}}},
        {u"PageOrientation", u"ОриентацияСтраницы", "enum:0",
         {{landscape, "taken", "enum:1"}, {number(u"5"), typeMismatch, "enum:1"}, {outputDisabled, typeMismatch, "enum:1"}}},
        {u"PrintScale", u"МасштабПечати", "undefined",
         {{number(u"150"), "taken", "150"}, {kUndefined, "taken", "undefined"}, {text(u"x"), typeMismatch, "undefined"}}},
        {u"Collate", u"РазборПоКопиям", "undefined",
         {{kTrue, "taken", "true"}, {kUndefined, "taken", "undefined"}, {number(u"1"), typeMismatch, "undefined"}}},
        {u"LeftMargin", u"ПолеСлева", "10", {{number(u"12.5"), "taken", "12.5"}, {text(u"x"), typeMismatch, "12.5"}}},
        {u"RightMargin", u"ПолеСправа", "10", {{number(u"7"), "taken", "7"}}},
        {u"TopMargin", u"ПолеСверху", "10", {{number(u"0.01"), "taken", "0.01"}}},
        {u"BottomMargin", u"ПолеСнизу", "10", {{number(u"-2"), "taken", "-2"}}},
        {u"HeaderSize", u"РазмерКолонтитулаСверху", "10", {{number(u"0"), "taken", "0"}}},
        {u"FooterSize", u"РазмерКолонтитулаСнизу", "10", {{number(u"15"), "taken", "15"}, {kUndefined, typeMismatch, "15"}}},
        {u"FitToPage", u"АвтоМасштаб", "false", {{kTrue, "taken", "true"}, {number(u"1"), typeMismatch, "true"}}},
        {u"BlackAndWhite", u"ЧерноБелаяПечать", "false", {{kTrue, "taken", "true"}}},
        {u"PrinterName", u"ИмяПринтера", "undefined",
         {{text(u"Office"), "taken", "\"Office\""}, {number(u"5"), typeMismatch, "\"Office\""}, {kUndefined, "taken", "undefined"}}},
        {u"PerPage", u"ЭкземпляровНаСтранице", "undefined", {{number(u"2"), "taken", "2"}, {text(u"x"), typeMismatch, "2"}}},
        {u"Copies", u"КоличествоЭкземпляров", "1",
         {{number(u"0"), "taken", "1"}, {number(u"-3"), "taken", "1"}, {number(u"4"), "taken", "4"}, {text(u"x"), typeMismatch, "4"}}},
        {u"RepeatOnRowPrint", u"ПовторятьПриПечатиСтроки", "undefined",
         {{rows, "taken", "object"}, {number(u"5"), typeMismatch, "object"}, {kUndefined, "taken", "undefined"}}},
        {u"RepeatOnColumnPrint", u"ПовторятьПриПечатиКолонки", "undefined",
         {{columns, "taken", "object"}, {kUndefined, "taken", "undefined"}}},
        {u"PrintArea", u"ОбластьПечати", "undefined",
         {{rectangle, "taken", "object"}, {text(u"A1"), typeMismatch, "object"}, {kUndefined, "taken", "undefined"}}},
        {u"Header", u"ВерхнийКолонтитул", "object", {}},
        {u"Footer", u"НижнийКолонтитул", "object", {}},
        {u"EmbeddedTables", u"ВстроенныеТаблицы", "object", {}},
        {u"LanguageCode", u"КодЯзыка", "undefined",
         {{text(u"en"), "taken", "\"en\""}, {number(u"5"), typeMismatch, "\"en\""}, {kUndefined, "taken", "undefined"}}},
        {u"ShowGroups", u"ОтображатьГруппировки", "true", {{kFalse, "taken", "false"}}},
        {u"SelectedAreas", u"ВыделенныеОбласти", "object", {}},
        {u"Output", u"Вывод", "enum:0", {{outputDisabled, "taken", "enum:2"}, {number(u"1"), typeMismatch, "enum:2"}}},
        {u"UsedFileName", u"ИспользуемоеИмяФайла", "\"\"",
         {{text(u"report.mxl"), "taken", "\"report.mxl\""}, {number(u"1"), typeMismatch, "\"report.mxl\""}}},
        {u"PageSize", u"РазмерСтраницы", "undefined",
         {{text(u"A5"), "taken", "\"A5\""}, {text(u"Napkin"), typeMismatch, "\"A5\""}}},
        // A named paper has its own size; the size written is kept for a custom paper.
        {u"PageWidth", u"ШиринаСтраницы", "148",
         {{number(u"6000"), "value mismatch", "148"}, {number(u"-1"), "value mismatch", "148"}, {text(u"x"), typeMismatch, "148"},
          {number(u"100"), "taken", "148"}}},
        {u"PageHeight", u"ВысотаСтраницы", "210", {{number(u"5000"), "taken", "210"}}},
        {u"PrintAccuracy", u"ТочностьПечати", "enum:0",
         {{accurate, "taken", "enum:1"}, {stepWithout, typeMismatch, "enum:1"}, {number(u"0"), typeMismatch, "enum:1"}}},
        {u"DuplexPrinting", u"ДвусторонняяПечать", "enum:4",
         {{duplexLongEdge, "taken", "enum:2"}, {number(u"1"), typeMismatch, "enum:2"}, {rightToLeft, typeMismatch, "enum:2"}}},
        {u"PagePlacementAlternation", u"ЧередованиеРасположенияСтраниц", "enum:0",
         {{mirrored, "taken", "enum:1"}, {landscape, typeMismatch, "enum:1"}}},
        {u"Template", u"Макет", "false", {{kTrue, "taken", "true"}, {text(u"x"), typeMismatch, "true"}}},
        {u"FirstPageNumber", u"НомерПервойСтраницы", "1",
         {{number(u"3"), "taken", "3"}, {kUndefined, typeMismatch, "3"}}},
        {u"TextDirection", u"НаправлениеТекста", "enum:0",
         {{rightToLeft, "taken", "enum:1"}, {number(u"1"), typeMismatch, "enum:1"}}},
    };
    // The loop below treats the position in the table as the property index. A forgotten row would
    // shift all rows after it, so both counts are asserted before the walk starts.
    ASSERT_EQ(table.size(), 61u);
    ASSERT_EQ(context->getNProps(), 61);

    // Each pass uses the names of one language for the lookup, the reads and the writes.
    for (int language : {core::kLanguageEnglish, core::kLanguageRussian}) {
        tabra::testing::LanguageScope scope(language);
        // The second pass needs defaults again: the first leaves ShowGrid false, for instance,
        // while the row expects true at its first read. The context is queried anew, since the old
        // one belongs to the previous document.
        document = tabra::newTabraDocument();
        context = core::query<core::IContext>(document);
        for (size_t index = 0; index < table.size(); ++index) {
            const Row& row = table[index];
            const std::u16string name = language == core::kLanguageEnglish ? row.english : row.russian;
            SCOPED_TRACE(utf8(name));
            // Fatal, because a property at another index means that the order of the table is
            // wrong and the later rows would only repeat the same failure.
            ASSERT_EQ(context->findProp(name), static_cast<int>(index));
            // The opposite direction of the lookup: the index must give back the same name in the
            // language of this pass.
            EXPECT_EQ(context->getPropName(static_cast<int>(index), language), name);
            // The property is read even where the answer is not compared, so the rows marked
            // kSelection still run through the getter.
            const auto expectRead = [&](const std::string& expected) {
                const std::string got = read(name);
                if (expected != kSelection) {
                    EXPECT_EQ(got, expected);
                }
            };
            // The first read comes before any write of this row, so it shows the default or what
            // earlier rows left.
            expectRead(row.read);
            for (const Write& w : row.writes) {
                SCOPED_TRACE(describe(w.value));
                // FixedTop shows the kinds of answer in turn. 3 is taken; 2.7 is taken and cut to
                // 2; -1 and 1e12 have the right type but not the range and give "value mismatch";
                // the text "3" is not converted and gives "type mismatch".
                EXPECT_EQ(write(name, w.value), w.result);
                // A taken value may read back changed. Copies starts at 1, takes 0 and -3 but
                // reads 1 after both, then takes 4 and reads 4, and keeps 4 when a text is
                // refused.
                expectRead(w.readBack);
            }
        }
    }
}

// Four names, two in each language, lead to one stored code. The walk finds each property by its
// main names only, so the second pair is covered here.
TEST_F(DocumentPropertiesTest, AliasesOfTheLanguageCodeReadAndWriteTheSameCode)
{
    // Written through one alias and read through all four names, then cleared through the other
    // alias and read by the main name, so neither pair can keep a code of its own.
    EXPECT_EQ(write(u"TemplateLanguageCode", text(u"de")), "taken");
    for (const char16_t* name : {u"LanguageCode", u"TemplateLanguageCode", u"КодЯзыка", u"КодЯзыкаМакета"})
        EXPECT_EQ(read(name), "\"de\"") << utf8(name);
    EXPECT_EQ(write(u"КодЯзыкаМакета", kUndefined), "taken");
    EXPECT_EQ(read(u"LanguageCode"), "undefined");
}

// The colours of group and header areas are offered in the compatibility mode only, by the
// documents and by their type object alike.
TEST_F(DocumentPropertiesTest, ColoursOfGroupsAndHeadersInTheCompatibilityMode)
{
    // The type object is made from the type's GUID and asked directly, without a document, to show
    // that it gives the same answer about access as the documents do.
    const auto type = process.createObject<core::IContextDef>(core::guid("{E603103E-A318-4EDC-A014-B1C6CF94D49F}"));
    ASSERT_TRUE(type);
    // The index found through the document is used on the type object as well; both number the
    // properties alike.
    const int prop = context->findProp(u"GroupBackColor");
    {
        // The block ends this scope before the next one is built. The second scope therefore saves
        // the version that held before the test, and not 80316.
        VersionScope current(80316);
        EXPECT_FALSE(type->isPropReadable(prop));
        EXPECT_FALSE(type->isPropWritable(prop));
        // The control: an ordinary row stays writable at the same version, so the two refusals
        // above belong to the colour rows and not to the type object as a whole.
        EXPECT_TRUE(type->isPropWritable(context->findProp(u"ShowGrid")));
    }
    VersionScope compatible(1);
    EXPECT_TRUE(type->isPropReadable(prop));
    EXPECT_TRUE(type->isPropWritable(prop));
    const core::Color written = core::Color::fromRgb(0x405060);
    // Each of the four colour rows appears once, two under their English and two under their
    // Russian names.
    for (const char16_t* name : {u"GroupBackColor", u"ЦветТекстаГруппировки", u"HeaderBackColor", u"ЦветТекстаЗаголовков"}) {
        SCOPED_TRACE(utf8(name));
        EXPECT_EQ(write(name, tabra::test::colorValue(written)), "taken");
        core::GenericValue value;
        ASSERT_TRUE(context->getPropVal(context->findProp(name), value));
        const auto held = core::query<core::IColorValue>(value.getIValue());
        ASSERT_TRUE(held);
        // The colours are compared and not the objects, since the property may answer with a value
        // object other than the one written.
        EXPECT_EQ(held->getColor(), written);
        // A wrong type raises the mismatch here even at version 1, unlike PrintAccuracy and
        // PageOrientation, which answer false at that version.
        EXPECT_EQ(write(name, number(u"1")), "type mismatch");
    }
}

// The document's own switch is turned on and rows of both kinds are written: those that go through
// in this mode and those that are refused.
TEST_F(DocumentPropertiesTest, CompactModeRefusesTheRowsThatChangeTheDocument)
{
    // A second, plain pointer to the object that document owns, filled in by the call below. It
    // gives access to the switch, which the interface does not show, and is valid only as long as
    // document holds the object.
    tabra::test::CompactSwitchDocument* raw = nullptr;
    document = tabra::test::newCompactSwitchDocument(raw);
    ASSERT_TRUE(document);
    // The context from SetUp belongs to the document that has just been replaced.
    context = core::query<core::IContext>(document);
    raw->compact = true;
    struct Case {
        const char16_t* name;
        core::Value value;
        std::string result;
    };
    // View settings, the print parameters key and a margin are taken; the other rows are refused.
    // ReadOnly with the number 1 gives "compact" and not "type mismatch", so the mode is checked
    // before the type. PrintArea is refused even for undefined, though there is no area to clear.
    const Case cases[] = {
        {u"ShowGrid", kFalse, "taken"},
        {u"FixedTop", number(u"2"), "taken"},
        {u"PrintParametersKey", text(u"k"), "taken"},
        {u"LeftMargin", number(u"5"), "taken"},
        {u"ReadOnly", kTrue, "compact"},
        {u"ReadOnly", number(u"1"), "compact"},
        {u"WindowOptionsKey", text(u"w"), "compact"},
        {u"TotalsBelow", kTrue, "compact"},
        {u"LanguageCode", text(u"en"), "compact"},
        {u"PrintArea", kUndefined, "compact"},
        {u"FirstPageNumber", number(u"2"), "compact"},
        {u"BackgroundPicture", number(u"1"), "compact"},
    };
    for (const Case& c : cases) EXPECT_EQ(write(c.name, c.value), c.result) << utf8(c.name);
    // One row of each kind is read again: the accepted write has arrived, and the refused one has
    // left the default in place.
    EXPECT_EQ(read(u"ShowGrid"), "false");
    EXPECT_EQ(read(u"ReadOnly"), "false");
}

// Goes past the properties to the stored settings, because the scale and the type held there
// differ from what a script sees.
TEST_F(DocumentPropertiesTest, MarginsAndCollatingAsStoredInThePrintSettings)
{
    // The setting holds hundredths of the property's unit: 12.5 is stored as 1250.
    EXPECT_EQ(write(u"LeftMargin", number(u"12.5")), "taken");
    core::Value stored;
    document->getPrintSetting(stored, tabra::kPrintLeftMargin);
    EXPECT_EQ(describe(stored), "1250");
    // A margin that holds no number reads 0 here, and 10 hundredths through the operations.
    document->setPrintSetting(tabra::kPrintTopMargin, kUndefined);
    EXPECT_EQ(read(u"TopMargin"), "0");
    EXPECT_EQ(core::query<tabra::IDocumentOperations>(document)->getPageMargin().top, 10);

    // Collating is written as a boolean but stored as a number, so the stored value is described
    // as "1" and not as "true".
    EXPECT_EQ(write(u"Collate", kTrue), "taken");
    document->getPrintSetting(stored, tabra::kPrintCollate);
    EXPECT_EQ(describe(stored), "1");
    // The setting can also hold other types when it is set directly. A boolean reads as itself,
    // while a text is neither converted nor refused and reads as undefined.
    document->setPrintSetting(tabra::kPrintCollate, kTrue);
    EXPECT_EQ(read(u"Collate"), "true");
    document->setPrintSetting(tabra::kPrintCollate, text(u"yes"));
    EXPECT_EQ(read(u"Collate"), "undefined");
}

// The same width is refused at one version and taken at another, on one document.
TEST_F(DocumentPropertiesTest, PageSizeLimitsFollowTheCompatibilityVersion)
{
    {
        VersionScope limited(80315);
        EXPECT_EQ(write(u"PageWidth", number(u"6000")), "value mismatch");
        // Just above the limit. The walk writes exactly 5000 to the same property and it is taken,
        // so the bound itself is allowed.
        EXPECT_EQ(write(u"PageHeight", number(u"5000.5")), "value mismatch");
    }
    VersionScope unlimited(80312);
    EXPECT_EQ(write(u"PageWidth", number(u"6000")), "taken");
    // The width reads back as written because no named paper is set here. In the walk, with A5
    // chosen, a written 100 still reads 148.
    EXPECT_EQ(read(u"PageWidth"), "6000");
    // Setting a width does not choose a paper, so the name stays undefined.
    EXPECT_EQ(read(u"PageSize"), "undefined");
}

// Lenient rows answer false in the compatibility mode and raise the mismatch outside it.
TEST_F(DocumentPropertiesTest, PrintAccuracyRefusesAForeignTypeByTheCompatibilityVersion)
{
    {
        VersionScope compatible(1);
        // A false answer and no exception: outcome() gives "failed" only when the call itself
        // answers false.
        EXPECT_EQ(write(u"PrintAccuracy", number(u"1")), "failed");
        EXPECT_EQ(write(u"PageOrientation", number(u"5")), "failed");
    }
    VersionScope current(80315);
    EXPECT_EQ(write(u"PrintAccuracy", number(u"1")), "type mismatch");
    // Neither the silent refusal nor the raised one has changed the stored code.
    EXPECT_EQ(read(u"PrintAccuracy"), "enum:0");
}

// The scroll and fixation points lie in the view settings and have no property of their own, so
// they are set and examined there, around the writes to FixedTop.
TEST_F(DocumentPropertiesTest, FrozenRowsOfZeroClearTheFixationPoints)
{
    // Changes only the six points. The settings are fetched first and written back whole, so that
    // the numbers of frozen rows and columns survive.
    const auto fixationPoints = [&](int32_t value) {
        tabra::ViewSettings settings;
        document->getViewSettings(settings);
        settings.fixationPointColumn = settings.fixationPointRow = value;
        settings.topFixationPointColumn = settings.topFixationPointRow = value;
        settings.screenBeginPointColumn = settings.screenBeginPointRow = value;
        document->setViewSettings(settings);
    };
    // Gives one flag for the rows and one for the columns. A flag is true when all three points of
    // its direction are still other than zero.
    const auto rowsAndColumnsKept = [&]() {
        tabra::ViewSettings settings;
        document->getViewSettings(settings);
        const bool rowsKept = settings.fixationPointRow && settings.topFixationPointRow && settings.screenBeginPointRow;
        const bool columnsKept = settings.fixationPointColumn && settings.topFixationPointColumn && settings.screenBeginPointColumn;
        return std::make_pair(rowsKept, columnsKept);
    };
    // 5 stands for any position other than zero, so that a cleared point can be told from one left
    // alone.
    fixationPoints(5);
    EXPECT_EQ(write(u"FixedTop", number(u"0")), "taken");
    // FixedLeft is still 0 here. With neither rows nor columns frozen, the points of the columns
    // are cleared together with those of the rows.
    EXPECT_EQ(rowsAndColumnsKept(), std::make_pair(false, false));

    EXPECT_EQ(write(u"FixedLeft", number(u"3")), "taken");
    // The points are set again after FixedLeft is written, so that they start from 5 in both
    // directions and only the next write can change them.
    fixationPoints(5);
    EXPECT_EQ(write(u"FixedTop", number(u"0")), "taken");
    // Three columns are still frozen, so their points stay and only those of the rows are cleared.
    EXPECT_EQ(rowsAndColumnsKept(), std::make_pair(false, true));
}

// The walk sees one boolean only. The model keeps two flags for it, and a write that reached just
// one of them would still read back correctly through the property.
TEST_F(DocumentPropertiesTest, ShowGroupsWritesBothFlagsOfTheGroups)
{
    EXPECT_EQ(write(u"ShowGroups", kFalse), "taken");
    tabra::ViewSettings settings;
    document->getViewSettings(settings);
    EXPECT_FALSE(settings.showGroups);
    EXPECT_FALSE(settings.showGroupsText);
}

// Keys that differ only in case count as equal. The write is accepted, but the earlier spelling
// stays and the document is not marked as changed.
TEST_F(DocumentPropertiesTest, TheSameWindowKeyInOtherLettersChangesNothing)
{
    EXPECT_EQ(write(u"WindowOptionsKey", text(u"Main")), "taken");
    const auto modified = core::query<tabra::IDocumentModified>(document);
    ASSERT_TRUE(modified);
    // The flag is reset and the state noted after the first write, which is a real change, so that
    // the comparison at the end covers the second write alone.
    modified->setModified(0);
    const uint32_t state = document->getChangeState();
    // Written under the other name of the pair; both names lead to the same stored key.
    EXPECT_EQ(write(u"WindowOptionsName", text(u"MAIN")), "taken");
    EXPECT_EQ(read(u"WindowOptionsKey"), "\"Main\"");
    EXPECT_EQ(document->getChangeState(), state);
}

// Two reads in a row are compared by address, which separates the properties that build an object
// for each read from the one that keeps its object.
TEST_F(DocumentPropertiesTest, ObjectRowsGiveANewObjectAtEveryRead)
{
    for (const char16_t* name : {u"Drawings", u"Areas", u"Header", u"Footer", u"EmbeddedTables", u"SelectedAreas"}) {
        SCOPED_TRACE(utf8(name));
        const int prop = context->findProp(name);
        // Both results stay alive until the comparison. If the first were released before the
        // second read, the new object could get the same address and look like the old one.
        core::GenericValue first;
        core::GenericValue second;
        ASSERT_TRUE(context->getPropVal(prop, first));
        ASSERT_TRUE(context->getPropVal(prop, second));
        ASSERT_TRUE(first.getIValue() && second.getIValue());
        EXPECT_NE(first.getIValue(), second.getIValue());
    }
    // The counterexample: Parameters answers the same object both times, so a script that holds it
    // and one that reads it again work on the same object.
    core::GenericValue parameters;
    core::GenericValue again;
    ASSERT_TRUE(context->getPropVal(context->findProp(u"Parameters"), parameters));
    ASSERT_TRUE(context->getPropVal(context->findProp(u"Parameters"), again));
    EXPECT_EQ(parameters.getIValue(), again.getIValue());
}

// Clearing the print area through the property is undone like setting it.
TEST_F(DocumentPropertiesTest, ThePrintAreaClearedByAPropertyIsUndone)
{
    // Kept as an AreaRef, so that the area restored by the undo can be compared with it at the
    // end.
    const AreaRef area = AreaRef::makeRect(1, 1, 2, 2, document->getDefaultColumnSet());
    // Written before the recording begins. This is the state the undo has to bring back, and it
    // must not be part of the recorded step.
    EXPECT_EQ(write(u"PrintArea", range(area)), "taken");
    // The record is opened by begin() and closed by endRecording() before undo() is called, so the
    // step holds the clearing and nothing else.
    const core::ComPtr<tabra::IChangeLog> step = document->beginUndoRecord();
    step->begin(1, nullptr);
    EXPECT_EQ(write(u"ОбластьПечати", kUndefined), "taken");
    step->endRecording();
    EXPECT_EQ(read(u"PrintArea"), "undefined");
    document->undo(nullptr);
    // Compared through the model, because the property would answer only with a range object,
    // which describe() prints as "object" whatever area it covers.
    AreaRef restored;
    document->getPrintArea(restored);
    EXPECT_TRUE(AreaRef::equals(restored, area));
    EXPECT_EQ(read(u"PrintArea"), "object");
}

// The printer name, the print accuracy and the first page number set by a script are undone and
// redone like the other print settings.
TEST_F(DocumentPropertiesTest, ThePrinterAccuracyAndFirstPageNumberAreUndone)
{
    // The value a new document reads, what is written, and what must be read after the write and
    // again after the redo.
    struct Case {
        const char16_t* name;
        core::Value value;
        std::string before;
        std::string after;
    };
    const std::vector<Case> cases = {
        {u"PrinterName", text(u"Basement"), "undefined", "\"Basement\""},
        {u"PrintAccuracy", enumeration(tabra::enums::kPrintAccuracyIds.manager, 1), "enum:0", "enum:1"},
        {u"FirstPageNumber", number(u"7"), "1", "7"},
    };
    // Every case records a step of its own on the same document. The cases touch different
    // properties, so the redone value of one does not disturb the expected default of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.name));
        const core::ComPtr<tabra::IChangeLog> step = document->beginUndoRecord();
        step->begin(1, nullptr);
        EXPECT_EQ(write(c.name, c.value), "taken");
        step->endRecording();
        EXPECT_EQ(read(c.name), c.after);
        document->undo(nullptr);
        // For the page number the sequence is 1, write 7, read 7, undo, read 1, redo, read 7.
        EXPECT_EQ(read(c.name), c.before);
        document->redo(nullptr);
        EXPECT_EQ(read(c.name), c.after);
    }
}

}  // namespace
