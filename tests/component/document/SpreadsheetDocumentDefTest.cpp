// The SpreadsheetDocument type object as the process gives it: its class record, the names of its
// 61 properties and 45 methods, access flags, defaults, results, parameter descriptions,
// categories and the making of documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "component/ComponentProcess.h"
#include "core/AsyncCall.h"
#include "core/ContextInfo.h"
#include "core/ScriptingInterfaces.h"
#include "core/Settings.h"
#include "core/String.h"
#include "core/TypeIds.h"
#include "core/Utf.h"
#include "core/Value.h"

namespace {

// Besides asking the process for the type object, this id is the expected result of methods marked
// 'D' and one of the types that Join and CheckPut accept.
constexpr GUID kDocumentType = core::guid("{E603103E-A318-4EDC-A014-B1C6CF94D49F}");
constexpr GUID kRangeType = core::guid("{C8EC9B19-8C9A-4DE5-8078-A3E5F0DF8EF3}");
constexpr GUID kFileType = core::guid("{0C3FF22D-327E-4A42-957A-5D4843E622E8}");
constexpr GUID kReadingMode = core::guid("{572FDA20-76CA-45FF-9CEB-60AF28A399A9}");
constexpr GUID kWidthReduction = core::guid("{F92E7108-2061-4BA6-BA8C-C6F4F0987A1C}");
constexpr GUID kPrintDialogChoice = core::guid("{CB4FF083-77CD-4444-B9B9-98139F954B94}");

// A row's position is the index the type object must answer for that property, so a row put in or
// moved shifts the expected index of the rows after it. Other tests also use fixed positions, such
// as 47 for LanguageCode.
struct PropertyCase {
    const char16_t* english;
    const char16_t* russian;
    // Holds for a property that is offered. The test combines it with the compatibility condition,
    // so true here doesn't by itself mean that isPropWritable answers true.
    bool writable;
};

// The property table in index order.
const PropertyCase kProperties[] = {
    {u"TableWidth", u"ШиринаТаблицы", false},
    {u"TableHeight", u"ВысотаТаблицы", false},
    {u"ReadOnly", u"ТолькоПросмотр", true},
    {u"Protection", u"Защита", true},
    {u"CurrentArea", u"ТекущаяОбласть", true},
    {u"ShowGrid", u"ОтображатьСетку", true},
    {u"ShowHeaders", u"ОтображатьЗаголовки", true},
    {u"FixedTop", u"ФиксацияСверху", true},
    {u"FixedLeft", u"ФиксацияСлева", true},
    {u"PrintParametersKey", u"КлючПараметровПечати", true},
    {u"PrintParametersName", u"ИмяПараметровПечати", true},
    {u"WindowOptionsKey", u"КлючСохраненияПоложенияОкна", true},
    {u"WindowOptionsName", u"ИмяСохраненияПоложенияОкна", true},
    {u"BlackAndWhiteView", u"ЧерноБелыйПросмотр", true},
    {u"StepDirection", u"НаправлениеПерехода", true},
    {u"BackgroundPicture", u"ФоноваяКартинка", true},
    {u"TotalsRight", u"ИтогиСправа", true},
    {u"TotalsBelow", u"ИтогиСнизу", true},
    {u"FixedBackground", u"ФиксированныйФон", true},
    {u"Drawings", u"Рисунки", false},
    {u"Parameters", u"Параметры", false},
    {u"Areas", u"Области", false},
    {u"GroupBackColor", u"ЦветФонаГруппировки", true},
    {u"GroupTextColor", u"ЦветТекстаГруппировки", true},
    {u"HeaderBackColor", u"ЦветФонаЗаголовков", true},
    {u"HeaderTextColor", u"ЦветТекстаЗаголовков", true},
    {u"SaveViewProperties", u"СохранятьСвойстваОтображения", true},
    {u"PageOrientation", u"ОриентацияСтраницы", true},
    {u"PrintScale", u"МасштабПечати", true},
    {u"Collate", u"РазборПоКопиям", true},
    {u"LeftMargin", u"ПолеСлева", true},
    {u"RightMargin", u"ПолеСправа", true},
    {u"TopMargin", u"ПолеСверху", true},
    {u"BottomMargin", u"ПолеСнизу", true},
    {u"HeaderSize", u"РазмерКолонтитулаСверху", true},
    {u"FooterSize", u"РазмерКолонтитулаСнизу", true},
    {u"FitToPage", u"АвтоМасштаб", true},
    {u"BlackAndWhite", u"ЧерноБелаяПечать", true},
    {u"PrinterName", u"ИмяПринтера", true},
    {u"PerPage", u"ЭкземпляровНаСтранице", true},
    {u"Copies", u"КоличествоЭкземпляров", true},
    {u"RepeatOnRowPrint", u"ПовторятьПриПечатиСтроки", true},
    {u"RepeatOnColumnPrint", u"ПовторятьПриПечатиКолонки", true},
    {u"PrintArea", u"ОбластьПечати", true},
    {u"Header", u"ВерхнийКолонтитул", false},
    {u"Footer", u"НижнийКолонтитул", false},
    {u"EmbeddedTables", u"ВстроенныеТаблицы", false},
    {u"LanguageCode", u"КодЯзыка", true},
    {u"ShowGroups", u"ОтображатьГруппировки", true},
    {u"SelectedAreas", u"ВыделенныеОбласти", false},
    {u"Output", u"Вывод", true},
    {u"UsedFileName", u"ИспользуемоеИмяФайла", true},
    {u"PageSize", u"РазмерСтраницы", true},
    {u"PageWidth", u"ШиринаСтраницы", true},
    {u"PageHeight", u"ВысотаСтраницы", true},
    {u"PrintAccuracy", u"ТочностьПечати", true},
    {u"DuplexPrinting", u"ДвусторонняяПечать", true},
    {u"PagePlacementAlternation", u"ЧередованиеРасположенияСтраниц", true},
    {u"Template", u"Макет", true},
    {u"FirstPageNumber", u"НомерПервойСтраницы", true},
    {u"TextDirection", u"НаправлениеТекста", true},
};

// Defaults per parameter: R required, U Undefined, T True, F False. Result: '-' none, '*' any
// type, 'B' Boolean, 'N' number, 'R' range, 'D' document, 'A' asynchronous result.
struct MethodCase {
    const char16_t* english;
    const char16_t* russian;
    // One letter per parameter, so the length is also the expected parameter count. "RUUTFTF" for
    // FindText means seven parameters: the first has no default, the fifth defaults to False and
    // the last to False too. An empty string means no parameters.
    const char* defaults;
    // Only '-' means that hasRetVal is false. Both '-' and '*' leave the expected type open, so
    // the return description must then report any type.
    char result;
};

// The method table in index order.
const MethodCase kMethods[] = {
    {u"Read", u"Прочитать", "RUU", '-'},
    {u"Write", u"Записать", "RUU", '-'},
    {u"Print", u"Напечатать", "T", '-'},
    {u"Clear", u"Очистить", "", '-'},
    {u"Show", u"Показать", "UUT", '-'},
    {u"Hide", u"Скрыть", "", '-'},
    {u"Put", u"Вывести", "RUUT", '*'},
    {u"Join", u"Присоединить", "RUUT", '*'},
    {u"PutVerticalPageBreak", u"ВывестиВертикальныйРазделительСтраниц", "", '-'},
    {u"PutHorizontalPageBreak", u"ВывестиГоризонтальныйРазделительСтраниц", "", '-'},
    {u"CheckPut", u"ПроверитьВывод", "R", 'B'},
    {u"CheckAttachment", u"ПроверитьПрисоединение", "R", 'B'},
    {u"Area", u"Область", "UUUU", 'R'},
    {u"StartRowGroup", u"НачатьГруппуСтрок", "UT", '-'},
    {u"EndRowGroup", u"ЗакончитьГруппуСтрок", "", '-'},
    {u"StartColumnGroup", u"НачатьГруппуКолонок", "UT", '-'},
    {u"EndColumnGroup", u"ЗакончитьГруппуКолонок", "", '-'},
    {u"FindText", u"НайтиТекст", "RUUTFTF", 'R'},
    {u"FindValue", u"НайтиЗначение", "RUUTT", 'R'},
    {u"InsertArea", u"ВставитьОбласть", "RUUU", '-'},
    {u"DeleteArea", u"УдалитьОбласть", "RU", '-'},
    {u"GetArea", u"ПолучитьОбласть", "UUUU", 'D'},
    {u"StartRowAutoGrouping", u"НачатьАвтогруппировкуСтрок", "", '-'},
    {u"EndRowAutoGrouping", u"ЗакончитьАвтогруппировкуСтрок", "", '-'},
    {u"StartColumnAutoGrouping", u"НачатьАвтогруппировкуКолонок", "", '-'},
    {u"EndColumnAutoGrouping", u"ЗакончитьАвтогруппировкуКолонок", "", '-'},
    {u"RowGroupLevelCount", u"КоличествоУровнейГруппировокСтрок", "", 'N'},
    {u"ColumnGroupLevelCount", u"КоличествоУровнейГруппировокКолонок", "", 'N'},
    {u"ShowRowGroupLevel", u"ПоказатьУровеньГруппировокСтрок", "R", '-'},
    {u"ShowColumnGroupLevel", u"ПоказатьУровеньГруппировокКолонок", "R", '-'},
    {u"PageCount", u"КоличествоСтраниц", "", 'N'},
    {u"BeginWriting", u"НачатьЗапись", "URUU", '-'},
    {u"WriteAsync", u"ЗаписатьАсинх", "RUU", 'A'},
    {u"GetDataAreaHorizontalSize", u"ПолучитьРазмерОбластиДанныхПоГоризонтали", "", 'N'},
    {u"GetDataAreaVerticalSize", u"ПолучитьРазмерОбластиДанныхПоВертикали", "", 'N'},
    {u"GetCompactDocument", u"ПолучитьКомпактныйДокумент", "UU", 'D'},
    {u"SetHorizontalStretch", u"УстановитьРастягиваниеПоГоризонтали", "R", '-'},
    {u"ConvertToCompactDocument", u"ПреобразоватьВКомпактныйДокумент", "UU", '-'},
    {u"RevertToDefaultDocument", u"ОтменитьПреобразованиеДокумента", "", '-'},
    {u"CalculateHeaderSize", u"РассчитатьРазмерКолонтитулаСверху", "", 'N'},
    {u"CalculateFooterSize", u"РассчитатьРазмерКолонтитулаСнизу", "", 'N'},
    {u"GetPrinterTopMarginSize", u"ПолучитьРазмерПоляПринтераСверху", "", 'N'},
    {u"GetPrinterRightMarginSize", u"ПолучитьРазмерПоляПринтераСправа", "", 'N'},
    {u"GetPrinterBottomMarginSize", u"ПолучитьРазмерПоляПринтераСнизу", "", 'N'},
    {u"GetPrinterLeftMarginSize", u"ПолучитьРазмерПоляПринтераСлева", "", 'N'},
};

std::u16string text(const char16_t* name) { return name ? name : u"<none>"; }
// Test traces and failure messages take narrow text, so UTF-16 names are converted before they are
// streamed or traced.
std::string utf8(std::u16string_view text) { return core::utf16_to_utf8(text); }

// The tests see one type object through three interfaces: type for identity and making documents,
// def for names, flags and defaults, ext for descriptions and categories. SetUp fetches them anew
// for each test.
class SpreadsheetDocumentDefTest : public tabra::testing::ComponentProcessTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the next line already asks the process for an
        // object.
        ComponentProcessTest::SetUp();
        type = process.createObject<core::IType>(kDocumentType);
        // A fatal failure leaves SetUp at once, so null is never queried for the other interfaces.
        // GoogleTest then skips the test body but still runs TearDown, which must therefore cope
        // with pointers that were not filled.
        ASSERT_TRUE(type);
        def = core::query<core::IContextDef>(type);
        ext = core::query<core::IContextDefExt>(type);
        ASSERT_TRUE(def && ext);
    }
    void TearDown() override
    {
        // The references are let go in the reverse order of SetUp and before the base TearDown.
        // Left to the destructor, they would be released only after the base fixture had been
        // taken down.
        ext.reset();
        def.reset();
        type.reset();
        ComponentProcessTest::TearDown();
    }

    core::ComPtr<core::IType> type;
    core::ComPtr<core::IContextDef> def;
    core::ComPtr<core::IContextDefExt> ext;
};

TEST_F(SpreadsheetDocumentDefTest, IsRegisteredAsAProcessSingleTypeWithBothNames)
{
    const auto classes = process.registeredClasses();
    auto entry = std::find_if(classes.begin(), classes.end(), [](const auto& c) { return c.clsid == kDocumentType; });
    // Fatal, because the checks below dereference entry and the end iterator must not be read.
    ASSERT_NE(entry, classes.end());
    EXPECT_EQ(entry->sharingKind, 1u);
    EXPECT_EQ(entry->categories, std::vector<GUID>{core::IType::iid});
    // Vectors compare in order, so English must come first and Russian second, in line with
    // indexes 0 and 1 of getTypeString below.
    EXPECT_EQ(entry->typeNames, (std::vector<std::u16string>{u"SpreadsheetDocument", u"ТабличныйДокумент"}));
    EXPECT_EQ(*type->getTypeGuid(), kDocumentType);
    EXPECT_EQ(text(type->getTypeString(0)), u"SpreadsheetDocument");
    EXPECT_EQ(text(type->getTypeString(1)), u"ТабличныйДокумент");
    // The process keeps the one type object; its counts never end it.
    EXPECT_EQ(type->AddRef(), 1u);
    // Balances the AddRef above. Both calls must answer 1 although the fixture already holds a
    // reference; an ordinary count would have given at least 2 to the AddRef.
    EXPECT_EQ(type->Release(), 1u);
    // A second request must give the very same pointer, not just an object with the same type id.
    EXPECT_EQ(process.createObject<core::IType>(kDocumentType).get(), type.get());
}

TEST_F(SpreadsheetDocumentDefTest, CountsThePropertiesAndMethods)
{
    EXPECT_EQ(def->getNProps(), 61);
    EXPECT_EQ(def->getNMethods(), 45);
    // The name tests loop over the tables by their size. Without this check a row missing at the
    // end of a table would silently leave the last index untested.
    EXPECT_EQ(std::size(kProperties), 61u);
    EXPECT_EQ(std::size(kMethods), 45u);
}

TEST_F(SpreadsheetDocumentDefTest, FindsEveryPropertyByEitherNameInAnyCase)
{
    // The index is tested in both directions: from index to name with getPropName, then from name
    // back to the same index with findProp.
    for (int i = 0; i < static_cast<int>(std::size(kProperties)); ++i) {
        const PropertyCase& p = kProperties[i];
        SCOPED_TRACE(utf8(p.english));
        EXPECT_EQ(text(def->getPropName(i, 0)), p.english);
        EXPECT_EQ(text(def->getPropName(i, 1)), p.russian);
        // Six spellings per property: both names as written, in upper case and in lower case. The
        // search must therefore fold Cyrillic letters as well as Latin ones.
        for (const std::u16string& name : {std::u16string(p.english), std::u16string(p.russian), core::to_upper(p.english),
                                           core::to_lower(p.english), core::to_upper(p.russian), core::to_lower(p.russian)})
            EXPECT_EQ(def->findProp(name), i) << utf8(name);
        // The colours of group and header areas are offered in the compatibility mode only.
        const bool offered = i < 22 || i > 25 || core::settings().compatibilityVersion() <= 1;
        // Indexes 22 to 25 are GroupBackColor to HeaderTextColor. With a compatibility version of
        // 2 they must be neither readable nor writable, though the table marks them writable; with
        // 1 they are both. The name checks above apply in either case, so the names stay findable.
        EXPECT_EQ(def->isPropReadable(i), offered);
        // A property that can only be read, such as TableWidth at index 0, is offered but has
        // false in the table, so false is expected here while the line above expects true.
        EXPECT_EQ(def->isPropWritable(i), p.writable && offered);
    }
}

TEST_F(SpreadsheetDocumentDefTest, OnlyLanguageCodeHasAnAlias)
{
    // The zero-based position of LanguageCode in kProperties. Name slots 0 and 1 hold the main
    // names; slots 2 and 3 hold the English and Russian alias.
    constexpr int kLanguageCode = 47;
    EXPECT_EQ(text(def->getPropName(kLanguageCode, 2)), u"TemplateLanguageCode");
    EXPECT_EQ(text(def->getPropName(kLanguageCode, 3)), u"КодЯзыкаМакета");
    // The alias is searched without regard to case, like the main names, and leads to the same
    // index, so both names reach one property.
    EXPECT_EQ(def->findProp(u"templatelanguagecode"), kLanguageCode);
    EXPECT_EQ(def->findProp(u"КОДЯЗЫКАМАКЕТА"), kLanguageCode);
    for (int i = 0; i < def->getNProps(); ++i) {
        if (i == kLanguageCode) continue;
        // The raw pointer is compared here instead of going through text(), since the absence of a
        // name is itself what is checked.
        EXPECT_EQ(def->getPropName(i, 2), nullptr) << i;
        EXPECT_EQ(def->getPropName(i, 3), nullptr) << i;
    }
}

TEST_F(SpreadsheetDocumentDefTest, FindsEveryMethodByEitherNameInAnyCase)
{
    for (int i = 0; i < static_cast<int>(std::size(kMethods)); ++i) {
        const MethodCase& m = kMethods[i];
        SCOPED_TRACE(utf8(m.english));
        EXPECT_EQ(text(def->getMethodName(i, 0)), m.english);
        EXPECT_EQ(text(def->getMethodName(i, 1)), m.russian);
        // Four spellings are tried here, not the six used for properties: English in lower case
        // and Russian in upper case are left out.
        for (const std::u16string& name : {std::u16string(m.english), std::u16string(m.russian), core::to_upper(m.english),
                                           core::to_lower(m.russian)})
            EXPECT_EQ(def->findMethod(name), i) << utf8(name);
    }
}

TEST_F(SpreadsheetDocumentDefTest, NamesOfNeitherKindAreNotFound)
{
    // The indexes expected from findProp and findMethod for one name, with -1 for not found.
    struct Case {
        const char16_t* name;
        int prop;
        int method;
    };
    // Near misses show that the whole name must match: "Table" is only the start of "TableHeight",
    // "TableHeight2" is one character too long and "ReadFile" merely begins with "Read". The two
    // searches are separate: "Read" is method 0 but no property, "TableHeight" is property 1 but
    // no method.
    const Case cases[] = {
        {u"", -1, -1},         {u"Table", -1, -1}, {u"TableHeight2", -1, -1}, {u"ВысотаТаблиц", -1, -1},
        {u"ReadFile", -1, -1}, {u"Read", -1, 0},   {u"TableHeight", 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(def->findProp(c.name), c.prop) << utf8(c.name);
        EXPECT_EQ(def->findMethod(c.name), c.method) << utf8(c.name);
    }
}

TEST_F(SpreadsheetDocumentDefTest, MethodsHaveTheirDefaultsAndResults)
{
    for (int i = 0; i < static_cast<int>(std::size(kMethods)); ++i) {
        const MethodCase& m = kMethods[i];
        SCOPED_TRACE(utf8(m.english));
        const std::string defaults = m.defaults;
        // The loop below asks for parameters by the positions of the letters, so a differing count
        // ends the test before an index outside the method's parameters is used.
        ASSERT_EQ(def->getNParams(i), static_cast<int>(defaults.size()));
        for (int k = 0; k < static_cast<int>(defaults.size()); ++k) {
            // A string is neither Undefined nor Boolean. If the call reported a default without
            // writing it, this starting value would fail the 'U', 'T' and 'F' checks.
            core::GenericValue value(core::Value(u"untouched"));
            const bool present = def->getParamDefValue(i, k, &value);
            // With a null target the call only tells whether a default exists, and must give the
            // same answer as when it fills a value.
            EXPECT_EQ(def->getParamDefValue(i, k, nullptr), present);
            switch (defaults[static_cast<size_t>(k)]) {
            case 'R':
                // For a parameter without a default only the answer counts; what the call leaves
                // in value is not checked.
                EXPECT_FALSE(present) << k;
                break;
            case 'U':
                EXPECT_TRUE(present && value.isUndefined()) << k;
                break;
            default:
                // Serves both 'T' and 'F': the comparison with 'T' gives the expected Boolean. For
                // Print, "T" expects true; for the fifth parameter of FindText, 'F' expects false.
                // The type is tested first, so getBoolean runs only on a Boolean.
                EXPECT_TRUE(present && value.isBoolean() && value.getBoolean() == (defaults[static_cast<size_t>(k)] == 'T'))
                    << k;
            }
        }
        EXPECT_EQ(def->hasRetVal(i), m.result != '-');
        core::ContextValueInfo info;
        // Asked for every method, with or without a result. A method such as Clear must still
        // report its two names here.
        ext->getMethodReturnInfo(i, info);
        EXPECT_EQ(info.englishName, m.english);
        EXPECT_EQ(info.russianName, m.russian);
        // Stays null for '-' and '*', which turns the checks below from an exact type into the
        // any-type flag.
        const GUID* expected = nullptr;
        switch (m.result) {
        case 'B': expected = &core::kBooleanTypeId; break;
        case 'N': expected = &core::kNumberTypeId; break;
        case 'R': expected = &kRangeType; break;
        case 'D': expected = &kDocumentType; break;
        case 'A': expected = &core::kAsyncResultTypeId; break;
        default: break;
        }
        EXPECT_EQ(info.anyType, expected == nullptr);
        // The type pattern is compared only where one type is expected. For Put and Join, marked
        // '*', nothing is required of it beyond the any-type flag.
        if (expected) {
            EXPECT_EQ(info.types, core::TypeDomainPattern(*expected));
        }
    }
}

TEST_F(SpreadsheetDocumentDefTest, PropertiesReportTheirValueTypes)
{
    struct Case {
        // A position in kProperties, which also supplies the English name to compare. The cases
        // are a sample of the 61 properties, so a new property is not covered here until a row is
        // added.
        int prop;
        GUID type;
    };
    const Case cases[] = {
        {1, core::kNumberTypeId},
        {2, core::kBooleanTypeId},
        {4, kRangeType},
        {9, core::kStringTypeId},
        {14, core::guid("{08D0B862-1233-4BF2-AAE0-CE3988ED4284}")},
        {15, core::kPictureTypeId},
        {19, core::guid("{D334CF31-73C5-4F66-8ACE-A77555D231C3}")},
        {22, core::kColorTypeId},
        {27, core::guid("{718A30B3-7279-4740-A75C-BB951A087880}")},
        {44, core::guid("{B83C1ADB-0F13-4BA1-935D-AE66735DED2C}")},
        {50, core::guid("{16EA9312-EFCE-4546-9ED1-ECDDC88EF3BB}")},
        {55, core::guid("{77197B6B-CEB5-400D-A6F3-597694EF98AD}")},
        {60, core::guid("{EDFBA7A4-8DEB-4ABF-827A-4089B749C07A}")},
    };
    for (const Case& c : cases) {
        core::ContextValueInfo info;
        ext->getPropInfo(c.prop, info);
        // Ties the numeric index to a name: if the order changed, this would fail along with the
        // type check and show which property was really described. Index 22 is a colour property,
        // whose type must be reported whatever the compatibility version.
        EXPECT_EQ(info.englishName, kProperties[c.prop].english);
        EXPECT_FALSE(info.anyType) << c.prop;
        EXPECT_EQ(info.types, core::TypeDomainPattern(c.type)) << c.prop;
    }
}

// One expected parameter: names, required and second flag, accepted types.
struct Param {
    const char16_t* english;
    const char16_t* russian;
    // This flag belongs to the description and is independent of the defaults in kMethods.
    // AreaName of GetArea is required in its variant although the method has a default for that
    // position, and Stretch of SetHorizontalStretch is not required although it has no default.
    bool required;
    // Compared with secondFlag. In the cases below it is true for the parameters of
    // ConvertToCompactDocument and SetHorizontalStretch and false for the others.
    bool second;
    // Holds more than one id where a parameter takes several types, as Table of Join takes a
    // document or any value.
    std::vector<GUID> types;
};

void expectParams(const core::ContextVariantInfo& variant, const std::vector<Param>& expected)
{
    // Guards the indexing below. A fatal check leaves only this function, so the calling test goes
    // on with its next case.
    ASSERT_EQ(variant.params.size(), expected.size());
    for (size_t k = 0; k < expected.size(); ++k) {
        const core::ContextParamInfo& p = variant.params[k];
        SCOPED_TRACE(utf8(p.englishName));
        EXPECT_EQ(p.englishName, expected[k].english);
        EXPECT_EQ(p.russianName, expected[k].russian);
        EXPECT_EQ(p.required, expected[k].required);
        EXPECT_EQ(p.secondFlag, expected[k].second);
        EXPECT_FALSE(p.thirdFlag);
        EXPECT_EQ(p.types, core::TypeDomainPattern(expected[k].types));
    }
}

TEST_F(SpreadsheetDocumentDefTest, DescribesTheParametersOfMethodsByVariant)
{
    struct Case {
        const char16_t* method;
        // The variant asked for, which may lie outside those the method has. The answer field is
        // the variant actually described, or -1 for none: Read asked for 1 answers 1, Write asked
        // for 2 answers -1, and DeleteArea asked for 5 answers 0.
        int variant;
        int answer;
        std::vector<Param> params;
    };
    const Case cases[] = {
        {u"Read", 0, 0,
         {{u"FileName", u"ИмяФайла", true, false, {core::kStringTypeId}},
          {u"ValuesReadingMode", u"СпособЧтенияЗначений", false, false, {kReadingMode}}}},
        {u"Read", 1, 1,
         {{u"Stream", u"Поток", true, false, {core::kStreamTypeId}},
          {u"ValuesReadingMode", u"СпособЧтенияЗначений", false, false, {kReadingMode}},
          {u"SpreadsheetFileType", u"ТипФайлаТаблицы", false, false, {kFileType}}}},
        {u"Write", 2, -1, {}},
        {u"BeginWriting", 0, 0,
         {{u"NotifyDescription", u"ОписаниеОповещения", false, false, {core::kNotifyDescriptionTypeId}},
          {u"FileName", u"ИмяФайла", true, false, {core::kStringTypeId}},
          {u"SpreadsheetFileType", u"ТипФайлаТаблицы", false, false, {kFileType}},
          {u"Attachments", u"Вложения", false, false, {core::guid("{5077F1AE-D01C-43AB-8318-94B04227C72B}")}}}},
        {u"Print", 0, 0, {{u"DirectPrinting", u"ДиалогПечати", false, false, {kPrintDialogChoice}}}},
        {u"GetArea", 0, 0, {{u"AreaName", u"ИмяОбласти", true, false, {core::kStringTypeId}}}},
        {u"Join", 0, 0,
         {{u"Table", u"Таблица", true, false, {kDocumentType, core::kAnyValueTypeId}},
          {u"Level", u"Уровень", false, false, {core::kNumberTypeId}},
          {u"GroupName", u"ИмяГруппы", false, false, {core::kStringTypeId}},
          {u"IsOpen", u"Открыта", false, false, {core::kBooleanTypeId}}}},
        {u"CheckPut", 0, 0, {{u"Tables", u"Таблицы", true, false, {core::kArrayTypeId, kDocumentType}}}},
        {u"StartColumnGroup", 0, 0,
         {{u"GroupName", u"ИмяГруппы", false, false, {core::kStringTypeId}},
          {u"WhetherGroupIsOpen", u"ОткрытаЛиГруппа", false, false, {core::kBooleanTypeId}}}},
        {u"ConvertToCompactDocument", 0, 0,
         {{u"Width", u"Ширина", false, true, {core::kNumberTypeId}},
          {u"WidthUse", u"ИспользованиеШирины", false, true, {kWidthReduction}}}},
        {u"SetHorizontalStretch", 0, 0, {{u"Stretch", u"Растягивать", false, true, {core::kBooleanTypeId}}}},
        {u"FindValue", 0, 0,
         {{u"Value", u"Значение", true, false, {core::kAnyValueTypeId}},
          {u"Beginning", u"Начало", false, false, {kRangeType}},
          {u"Where", u"Где", false, false, {kRangeType}},
          {u"SearchByRows", u"ИскатьПоСтрокам", false, false, {core::kBooleanTypeId}},
          {u"SearchForward", u"ИскатьВперед", false, false, {core::kBooleanTypeId}}}},
        // A one-variant method describes its variant whatever the index asked.
        {u"DeleteArea", 5, 0,
         {{u"SourceArea", u"ИсходнаяОбласть", true, false, {kRangeType}},
          {u"Move", u"Сдвиг", false, false, {core::guid("{27EA85C0-2B41-4F12-9F01-8CF6FAC9FF10}")}}}},
        {u"Clear", 0, -1, {}},
        {u"PageCount", 0, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.method) + " variant " + std::to_string(c.variant));
        const int method = def->findMethod(c.method);
        // Made anew for each case, so parameters from an earlier method can't remain. Where -1 is
        // expected, the empty list shows that the call added nothing.
        core::ContextVariantInfo variant;
        EXPECT_EQ(ext->getMethodParamInfos(method, c.variant, &variant), c.answer);
        expectParams(variant, c.params);
    }
}

TEST_F(SpreadsheetDocumentDefTest, CountsVariantsWithoutARecord)
{
    struct Case {
        const char16_t* method;
        int variants;
    };
    // The last two rows both expect -1 for different reasons: Hide is a method without parameters,
    // while TableHeight is a property, so findMethod gives -1 and the call must accept that index.
    const Case cases[] = {{u"Read", 2},      {u"Write", 2},    {u"Area", 2},     {u"GetArea", 2}, {u"FindText", 1},
                          {u"WriteAsync", 1}, {u"Show", 1},     {u"InsertArea", 1}, {u"Hide", -1},  {u"TableHeight", -1}};
    // Without a record to fill, the answer changes meaning: it is the number of variants, not the
    // index of the one described. Read answers 2 here, but 0 when variant 0 is asked for with a
    // record.
    for (const Case& c : cases) EXPECT_EQ(ext->getMethodParamInfos(def->findMethod(c.method), 0, nullptr), c.variants) << utf8(c.method);
}

// Every method with parameters is described, and none without; a method of one variant lists all
// its parameters, a variant of several lists no more than the method takes.
TEST_F(SpreadsheetDocumentDefTest, DescriptionsAgreeWithTheParameterCounts)
{
    for (int i = 0; i < def->getNMethods(); ++i) {
        SCOPED_TRACE(utf8(def->getMethodName(i, 0)));
        const int parameters = def->getNParams(i);
        const int variants = ext->getMethodParamInfos(i, 0, nullptr);
        // The loop must move on here, because the fatal check below would end the test at the
        // first method without parameters, such as Clear.
        if (parameters == 0) {
            EXPECT_EQ(variants, -1);
            continue;
        }
        ASSERT_GE(variants, 1);
        for (int v = 0; v < variants; ++v) {
            core::ContextVariantInfo variant;
            // Within the counted range the variant described must be the one asked for; falling
            // back to variant 0 is expected only for an index beyond it on a method with one
            // variant.
            EXPECT_EQ(ext->getMethodParamInfos(i, v, &variant), v);
            if (variants == 1) {
                EXPECT_EQ(static_cast<int>(variant.params.size()), parameters);
            } else {
                // The variants of Read show why equality can't be asked: the method takes three
                // parameters, variant 0 lists two and variant 1 lists three. GetArea takes four,
                // but its variant 0 lists one.
                EXPECT_LE(static_cast<int>(variant.params.size()), parameters) << v;
            }
        }
    }
}

TEST_F(SpreadsheetDocumentDefTest, FindTextListsItsSevenParametersForAnyVariant)
{
    core::ContextVariantInfo variant;
    // Index 5 is far beyond the single variant, yet variant 0 must be described and answered.
    EXPECT_EQ(ext->getMethodParamInfos(def->findMethod(u"FindText"), 5, &variant), 0);
    std::vector<std::u16string> names;
    for (const auto& p : variant.params) names.push_back(p.russianName);
    // The comparison covers order as well as content, so the names must stand in the order in
    // which the arguments are passed, matching the seven default letters of FindText.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Строка", u"Начало", u"Где", u"ИскатьПоСтрокам", u"ЯчейкаЦеликом",
                                                  u"ИскатьВперед", u"ИгнорироватьРегистр"}));
}

TEST_F(SpreadsheetDocumentDefTest, OnlyWriteIsInMethodCategoryOne)
{
    const int write = def->findMethod(u"Write");
    for (int i = 0; i < def->getNMethods(); ++i) {
        // Write stands at index 1, so true is expected there and false elsewhere, also for the
        // related methods BeginWriting and WriteAsync.
        EXPECT_EQ(ext->getMethodCatagory(i, 1), i == write) << i;
        EXPECT_FALSE(ext->getMethodCatagory(i, 0)) << i;
        EXPECT_FALSE(ext->getMethodCatagory(i, 2)) << i;
        EXPECT_FALSE(ext->getMethodCatagory(i, 3)) << i;
    }
    // No property belongs to any of the categories 0, 1 and 2.
    for (int i = 0; i < def->getNProps(); ++i)
        for (int category : {0, 1, 2}) EXPECT_FALSE(ext->getPropCatagory(i, category)) << i;
}

TEST_F(SpreadsheetDocumentDefTest, MakesDocumentsBoundToItself)
{
    EXPECT_TRUE(type->hasCtor(0));
    // The number is the count of arguments: a document can be made with none, but not with one.
    EXPECT_FALSE(type->hasCtor(1));
    // Both ways of making a document, directly and through the constructor with an empty argument
    // list, must pass the same checks.
    for (core::ComPtr<core::IValue> value : {type->createIValue(), type->ctor({})}) {
        ASSERT_TRUE(value);
        // Pointer identity is required: a new document refers to the shared type object itself,
        // and below to the same definition, not to equal copies.
        EXPECT_EQ(value->getIType(), type.get());
        auto context = core::query<core::IContext>(value);
        ASSERT_TRUE(context);
        EXPECT_EQ(context->getIContextDef(), def.get());
        EXPECT_EQ(context->getNProps(), 61);
        EXPECT_EQ(context->getNMethods(), 45);
        EXPECT_EQ(*context->getTypeGuid(), kDocumentType);
        EXPECT_EQ(*value->getTypeGuid(), kDocumentType);
    }
    // Both documents exist until the comparison is done, so the second can't get the address of
    // the first, and differing pointers prove two separate objects.
    EXPECT_NE(type->createIValue().get(), type->createIValue().get());
}

}  // namespace
