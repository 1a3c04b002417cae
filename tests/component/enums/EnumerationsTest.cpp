// The scripting enumerations as the registered component offers them: managers, values, the two
// type objects of each enumeration, and their class records.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "component/ComponentEntry.h"
#include "component/ComponentProcess.h"
#include "component/OuterObject.h"
#include "component/enums/EnumerationTable.h"
#include "core/ContextInfo.h"
#include "core/EnumValues.h"
#include "core/Enumerator.h"
#include "core/Settings.h"
#include "core/String.h"
#include "core/Utf.h"
#include "core/Value.h"
#include "model/interface/ICloneable.h"

namespace {

using tabra::enums::Enumeration;
using tabra::enums::enumerationTable;
using tabra::enums::enumerationTables;

// Reads the code through the object's data pointer, taking the data to start with a 32-bit
// integer, so pass only enumeration values. A value that holds no object, or one without data,
// gives -1, which turns a wrong answer into a failed comparison instead of a crash.
int32_t codeOf(const core::Value& value)
{
    const void* data = value.getIValue() ? value.getIValue()->getDataPtr() : nullptr;
    return data ? *static_cast<const int32_t*>(data) : -1;
}

// Keeps the order of the values, so comparing the result with a list of codes checks order and
// number at once.
std::vector<int32_t> codesOf(const std::vector<core::Value>& values)
{
    std::vector<int32_t> codes;
    for (const auto& value : values) codes.push_back(codeOf(value));
    return codes;
}

// Reaches the managers through the class ids of the enumeration table. The tests mix two kinds of
// expectation: those taken from the table, which show that the component agrees with it, and those
// written out here, which pin the table itself.
class EnumerationsTest : public tabra::testing::ComponentProcessTest {
protected:
    // The interface is the caller's choice, since one manager object answers as context, value
    // manager, enumerable and plain value. The class is kept once by the process, so repeated
    // calls reach the same object.
    template <class T>
    core::ComPtr<T> manager(const tabra::enums::EnumerationTable& table)
    {
        return process.createObject<T>(table.ids.manager);
    }
    // The shorthand for tests that need only codes and values; passing an Enumeration instead of a
    // table selects it.
    core::ComPtr<core::IEnumValueManager> manager(Enumeration e)
    {
        return manager<core::IEnumValueManager>(enumerationTable(e));
    }
};

TEST_F(EnumerationsTest, EveryValueAnswersByEitherNameInAnyCaseAndByCode)
{
    for (const auto& table : enumerationTables()) {
        SCOPED_TRACE(core::utf16_to_utf8(table.name.english));
        auto context = manager<core::IContext>(table);
        auto values = core::query<core::IEnumValueManager>(context);
        ASSERT_TRUE(context && values);
        // A manager offers its values as properties, one for each row of the table, so the
        // property count has to equal the number of rows.
        ASSERT_EQ(context->getNProps(), static_cast<int>(table.values.size()));
        for (const auto& row : table.values) {
            // Upper case is tried on the English name and lower case on the Russian one, so the
            // search has to fold Cyrillic letters as well as Latin ones.
            const std::u16string names[] = {row.name.english, row.name.russian, core::to_upper(row.name.english),
                                            core::to_lower(row.name.russian)};
            for (const auto& name : names) {
                core::GenericValue byName;
                ASSERT_TRUE(context->getPropVal(context->findProp(name), byName)) << core::utf16_to_utf8(name);
                EXPECT_EQ(codeOf(byName), row.code) << core::utf16_to_utf8(name);
            }
            core::Value byCode;
            values->valueFromCode(byCode, row.code);
            EXPECT_EQ(codeOf(byCode), row.code);
            // The value reports the value type of its enumeration, not the factory type, which
            // belongs to the manager.
            EXPECT_EQ(*byCode.getIValue()->getTypeGuid(), table.ids.valueType);
        }
        EXPECT_EQ(context->findProp(u"NoSuchValue"), core::kNotFound);
    }
}

TEST_F(EnumerationsTest, FileTypesInListOrder)
{
    struct Expected {
        int32_t code;
        const char16_t* name;
    };
    // Position and code are different things: DOCX stands at index 10 with code 11, and ANSITXT at
    // index 11 with code 10. Sorting this list by code would break the test.
    const Expected expected[] = {{0, u"TBR"},    {1, u"XLS"},    {2, u"HTML"},      {3, u"TXT"},      {4, u"TBR7"},
                                 {5, u"HTML3"},  {6, u"HTML4"},  {7, u"XLS95"},     {8, u"XLS97"},    {9, u"XLSX"},
                                 {11, u"DOCX"},  {10, u"ANSITXT"}, {12, u"ODS"},    {13, u"PDF"},     {14, u"HTML5"},
                                 {15, u"PDF_A_1"}, {16, u"PDF_A_2"}, {17, u"PDF_A_3"}};
    auto context = manager<core::IContext>(enumerationTable(Enumeration::SpreadsheetDocumentFileType));
    ASSERT_EQ(context->getNProps(), 18);
    for (int i = 0; i < 18; ++i) {
        // Languages 0 and 1 are compared with the same string, because the names of file types do
        // not differ between English and Russian.
        EXPECT_EQ(std::u16string(context->getPropName(i, 0)), expected[i].name);
        EXPECT_EQ(std::u16string(context->getPropName(i, 1)), expected[i].name);
        core::GenericValue value;
        ASSERT_TRUE(context->getPropVal(i, value));
        EXPECT_EQ(codeOf(value), expected[i].code) << i;
    }
    // The text serves as a marker: a failed getPropVal has to return false and leave the caller's
    // value untouched, both one past the last index (18) and below the first (-1).
    core::GenericValue unchanged(core::Value(u"kept"));
    EXPECT_FALSE(context->getPropVal(18, unchanged));
    EXPECT_FALSE(context->getPropVal(-1, unchanged));
    EXPECT_EQ(unchanged.getString(), u"kept");
    EXPECT_EQ(context->getPropName(18, 0), nullptr);
}

TEST_F(EnumerationsTest, ValueCountsAndDefaults)
{
    // The default is the value with code 0, else the first value of the list.
    struct Case {
        Enumeration enumeration;
        size_t count;
        int32_t defaultCode;
    };
    // Two rows show the fallback: step directions and drawing types have no value with code 0, so
    // their default is the first in the list, code 1 in both. Pattern types show the opposite, as
    // code 0 wins although 255 comes first.
    const Case cases[] = {
        {Enumeration::SpreadsheetDocumentFileType, 18, 0},
        {Enumeration::SpreadsheetDocumentStepDirectionType, 3, 1},
        {Enumeration::SpreadsheetDocumentDetailUse, 3, 0},
        {Enumeration::SpreadsheetDocumentTextPlacementType, 4, 0},
        {Enumeration::SpreadsheetDocumentPatternType, 19, 0},  // not WithoutPattern (255), the first
        {Enumeration::SpreadsheetDocumentDrawingType, 14, 1},
        {Enumeration::SpreadsheetDocumentShiftType, 3, 0},
        {Enumeration::SpreadsheetDocumentCellLineType, 7, 0},
        {Enumeration::SpreadsheetDocumentDrawingLineType, 6, 0},
        {Enumeration::SpreadsheetDocumentCellAreaType, 4, 0},
        {Enumeration::SpreadsheetDocumentAreaFillType, 3, 0},
        {Enumeration::SpreadsheetDocumentSelectionShowModeType, 2, 0},
        {Enumeration::SpreadsheetDocumentGroupHeaderPlacement, 3, 0},
        {Enumeration::PrintAccuracy, 2, 0},
        {Enumeration::SpreadsheetDocumentValuesReadingMode, 2, 0},
        {Enumeration::SpreadsheetDocumentPointerType, 2, 0},
        {Enumeration::UseSpreadsheetDocumentWidthReduction, 4, 0},
        {Enumeration::PDFAttachmentRelationshipType, 5, 0},
        {Enumeration::PDFModificationAccessPermissions, 3, 0},
        {Enumeration::PDFSignatureType, 2, 0},
    };
    // Ties the cases to the number of enumerations, so one added to the table without a row here
    // fails at once instead of going untested.
    ASSERT_EQ(std::size(cases), tabra::enums::kEnumerationCount);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.enumeration));
        auto values = manager(c.enumeration);
        // The stale element shows that allValues replaces the contents of the vector. If it
        // appended, file types would give 19 elements instead of 18.
        std::vector<core::Value> all{core::Value(u"stale")};
        values->allValues(all);
        EXPECT_EQ(all.size(), c.count);
        core::Value value;
        values->defaultValue(value);
        EXPECT_EQ(codeOf(value), c.defaultCode);
        // The type makes new values as the default value.
        auto type = process.createObject<core::IType>(enumerationTable(c.enumeration).ids.valueType);
        ASSERT_TRUE(type);
        // The value made by the type is compared by its code only; whether it is the same object
        // as the manager's default is not checked here.
        EXPECT_EQ(codeOf(core::Value(type->createIValue().get())), c.defaultCode);
    }
}

TEST_F(EnumerationsTest, CodesWithoutValueGiveUndefined)
{
    struct Case {
        Enumeration enumeration;
        int32_t code;
    };
    // The codes are chosen around the valid ones. 18 is one past the highest file type, 17. For
    // pattern types 18 lies below the valid 255, and for drawing types 10 falls between 9 and 100,
    // so a mere check against the highest code would let both through. -1 lies below them all.
    const Case cases[] = {{Enumeration::SpreadsheetDocumentStepDirectionType, 0},
                          {Enumeration::SpreadsheetDocumentPatternType, 18},
                          {Enumeration::SpreadsheetDocumentFileType, 18},
                          {Enumeration::SpreadsheetDocumentDrawingType, 10},
                          {Enumeration::SpreadsheetDocumentDrawingType, -1}};
    for (const Case& c : cases) {
        // The earlier content has to be overwritten with undefined. This differs from getPropVal,
        // which leaves the value alone when the index is bad.
        core::Value value(u"previous");
        manager(c.enumeration)->valueFromCode(value, c.code);
        EXPECT_TRUE(value.isUndefined()) << c.code;
    }
}

TEST_F(EnumerationsTest, ForEachAndAllValuesFollowTheListOrder)
{
    for (Enumeration e : {Enumeration::SpreadsheetDocumentPatternType, Enumeration::SpreadsheetDocumentDrawingType}) {
        const auto& table = enumerationTable(e);
        // The expected order comes from the table's rows, so this part proves only that both ways
        // of listing follow the table; the literal list at the end of the test fixes what the
        // order is for drawing kinds.
        std::vector<int32_t> listed;
        for (const auto& row : table.values) listed.push_back(row.code);

        std::vector<core::Value> all;
        manager(e)->allValues(all);
        EXPECT_EQ(codesOf(all), listed);

        // The enumerator comes from the same manager through another interface, and its walk has
        // to give the same sequence as allValues.
        auto enumerator = manager<core::IEnumerable>(table)->createEnumerator();
        ASSERT_TRUE(enumerator);
        std::vector<core::Value> walked;
        // One item is reused for the whole walk; each step stores a value made from it before the
        // next call overwrites it.
        core::GenericValue item;
        while (enumerator->next(item)) walked.push_back(item);
        EXPECT_EQ(codesOf(walked), listed);
    }
    // The list order of the drawing kinds, not their code order.
    std::vector<core::Value> drawings;
    manager(Enumeration::SpreadsheetDocumentDrawingType)->allValues(drawings);
    // Code 7 comes before 5 and 4, and the kinds from 100 to 104 stand before 9 and 6, so sorting
    // by code anywhere on the way would show.
    EXPECT_EQ(codesOf(drawings), (std::vector<int32_t>{1, 2, 3, 7, 5, 4, 8, 100, 101, 102, 103, 104, 9, 6}));
}

TEST_F(EnumerationsTest, PresentationsInBothLanguages)
{
    struct Case {
        Enumeration enumeration;
        int32_t code;
        const char16_t* english;
        const char16_t* russian;
    };
    const Case cases[] = {
        {Enumeration::SpreadsheetDocumentFileType, 13, u"PDF document", u"Документ PDF"},
        {Enumeration::SpreadsheetDocumentFileType, 16, u"PDF_A_2", u"PDF_A_2"},  // no presentation: its name
        {Enumeration::SpreadsheetDocumentPatternType, 255, u"Without pattern", u"Без узора"},
        {Enumeration::SpreadsheetDocumentDrawingType, 9, u"Control", u"ЭлементУправления"},
        {Enumeration::SpreadsheetDocumentStepDirectionType, 1, u"By rows", u"По строкам"},
        {Enumeration::SpreadsheetDocumentCellLineType, 3, u"Double", u"Двойная"},
    };
    for (const Case& c : cases) {
        core::Value value;
        // The value is made once, before either language is set, and then read in both. The
        // presentation therefore has to be chosen when the string is read, not when the value is
        // made.
        manager(c.enumeration)->valueFromCode(value, c.code);
        {
            // The inner block ends the English scope before the Russian one starts, so the two
            // language settings do not overlap.
            tabra::testing::LanguageScope english(core::kLanguageEnglish);
            EXPECT_EQ(value.getString(), c.english);
        }
        tabra::testing::LanguageScope russian(core::kLanguageRussian);
        EXPECT_EQ(value.getString(), c.russian);
    }
}

TEST_F(EnumerationsTest, TheTwoLineEnumerationsDiffer)
{
    auto cells = manager<core::IContext>(enumerationTable(Enumeration::SpreadsheetDocumentCellLineType));
    auto drawings = manager<core::IContext>(enumerationTable(Enumeration::SpreadsheetDocumentDrawingLineType));
    // The same word stands at different places in the two lists: Dotted is at index 2 for cells
    // and at index 3 for drawings. Code that takes a line type from one enumeration for the other
    // would draw a different line.
    const char16_t* cellNames[] = {u"None",       u"Solid",       u"Dotted",     u"Double",
                                   u"ThinDashed", u"ThickDashed", u"LargeDashed"};
    const char16_t* drawingNames[] = {u"None", u"Solid", u"Dashed", u"Dotted", u"DashDotted", u"DashDottedDotted"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(std::u16string(cells->getPropName(i, 0)), cellNames[i]);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(std::u16string(drawings->getPropName(i, 0)), drawingNames[i]);
    core::GenericValue dotted;
    // One Russian name, given in lower case, is looked up in both managers and has to give code 3
    // for drawings and 2 for cells.
    ASSERT_TRUE(drawings->getPropVal(drawings->findProp(u"точечная"), dotted));
    EXPECT_EQ(codeOf(dotted), 3);
    ASSERT_TRUE(cells->getPropVal(cells->findProp(u"точечная"), dotted));
    EXPECT_EQ(codeOf(dotted), 2);
    // Separate type ids keep the values of the two enumerations apart even where their codes are
    // equal.
    EXPECT_NE(enumerationTable(Enumeration::SpreadsheetDocumentCellLineType).ids.valueType,
              enumerationTable(Enumeration::SpreadsheetDocumentDrawingLineType).ids.valueType);
}

TEST_F(EnumerationsTest, ValueTypeAndFactoryType)
{
    const auto& table = enumerationTable(Enumeration::SpreadsheetDocumentFileType);
    auto valueType = process.createObject<core::IType>(table.ids.valueType);
    auto factoryType = process.createObject<core::IType>(table.ids.factoryType);
    ASSERT_TRUE(valueType && factoryType);
    EXPECT_EQ(*valueType->getTypeGuid(), table.ids.valueType);
    EXPECT_EQ(*factoryType->getTypeGuid(), table.ids.factoryType);
    // Four languages are asked for but only two texts exist: 2 and 3 repeat the English and
    // Russian names of 0 and 1. The value type and the factory type share these names, so only
    // their ids tell them apart.
    const char16_t* names[] = {u"SpreadsheetDocumentFileType", u"ТипФайлаТабличногоДокумента",
                               u"SpreadsheetDocumentFileType", u"ТипФайлаТабличногоДокумента"};
    for (int language = 0; language < 4; ++language) {
        EXPECT_EQ(std::u16string(valueType->getTypeString(language)), names[language]);
        EXPECT_EQ(std::u16string(factoryType->getTypeString(language)), names[language]);
    }
    EXPECT_FALSE(valueType->isMutable());
    EXPECT_EQ(valueType->AddRef(), 1u);  // kept by the process, uncounted

    // A value's type is the value type object; the manager is a value of the factory type, and the
    // factory type makes the manager.
    core::Value pdf;
    manager(Enumeration::SpreadsheetDocumentFileType)->valueFromCode(pdf, 13);
    // The addresses are compared, so the value has to point at the very type object the process
    // hands out, not at an equal one.
    EXPECT_EQ(pdf.getIValue()->getIType(), valueType.get());
    auto managerValue = manager<core::IValue>(table);
    EXPECT_EQ(*managerValue->getTypeGuid(), table.ids.factoryType);
    // Making a value of the factory type creates nothing new: it gives the manager that the
    // process already holds.
    EXPECT_EQ(factoryType->createIValue().get(), managerValue.get());
}

TEST_F(EnumerationsTest, ManagerAnswersItselfAsItsCopyAndDescribesItsValues)
{
    const auto& table = enumerationTable(Enumeration::SpreadsheetDocumentShiftType);
    auto unknown = manager<IUnknown>(table);
    auto cloneable = core::query<tabra::ICloneable>(unknown);
    ASSERT_TRUE(cloneable);
    // The clone has to be the same object, so copying a manager cannot lead to a second one beside
    // the one the process keeps.
    EXPECT_EQ(cloneable->clone().get(), unknown.get());

    auto info = core::query<core::IContextDefExt>(unknown);
    ASSERT_TRUE(info);
    core::ContextValueInfo value;
    info->getPropInfo(1, value);
    EXPECT_EQ(value.englishName, u"Vertical");
    EXPECT_EQ(value.russianName, u"ПоВертикали");
    EXPECT_TRUE(value.anyType);
    // This enumeration has three values, at indexes 0 to 2, so 3 is past the end. The same info
    // object still holds Vertical from the call before, so the empty name shows that the call
    // clears old contents.
    info->getPropInfo(3, value);
    EXPECT_EQ(value.englishName, u"");
    for (int category : {0, 1, 2, 3}) EXPECT_FALSE(info->getPropCatagory(0, category)) << category;
    EXPECT_FALSE(info->getPropCatagory(7, 2));
    // With neither methods nor constructors to describe, both calls answer -1, and the null buffer
    // is acceptable here.
    EXPECT_EQ(info->getMethodParamInfos(0, 0, nullptr), -1);
    EXPECT_EQ(info->getCtrParamInfos(0, nullptr), -1);

    auto context = core::query<core::IContext>(unknown);
    EXPECT_EQ(context->getNMethods(), 0);
    EXPECT_FALSE(context->isPropWritable(0));
    EXPECT_TRUE(context->isPropReadable(0));
    // The manager is its own definition: the pointer it returns is the same object seen through
    // its base interface.
    EXPECT_EQ(context->getIContextDef(), static_cast<core::IContextDef*>(context.get()));
    // Index 0 is a valid property, so the refusal comes from the values being read-only and not
    // from the index.
    EXPECT_FALSE(context->setPropVal(0, core::GenericValue(core::Value(u"x"))));
}

// Every class of an enumeration is registered plain only, kept once by the process.
TEST_F(EnumerationsTest, ClassRecords)
{
    // The extra category that value types carry beside IType. Factory types have only IType, which
    // lets a search by category tell the two kinds apart.
    const GUID enumValueTypeCategory = core::guid("{64CDAF0B-FCCD-4B65-94BA-9CC91DB87421}");
    // The pointers that find returns lead into this local list, so it must stay alive and
    // unchanged while they are used.
    auto registered = process.registeredClasses();
    // Gives null for a class that is not registered, which the assertion in the loop turns into a
    // failure before anything is read through the pointer.
    auto find = [&](const GUID& clsid) -> const core::ZOKA_Process::ClassEntry* {
        auto it = std::find_if(registered.begin(), registered.end(), [&](const auto& c) { return c.clsid == clsid; });
        return it == registered.end() ? nullptr : &*it;
    };
    for (const auto& table : enumerationTables()) {
        SCOPED_TRACE(core::utf16_to_utf8(table.name.english));
        const auto* valueType = find(table.ids.valueType);
        const auto* factoryType = find(table.ids.factoryType);
        const auto* managerClass = find(table.ids.manager);
        ASSERT_TRUE(valueType && factoryType && managerClass);
        for (const auto* entry : {valueType, factoryType, managerClass}) {
            // Sharing once per process is what lets the other tests compare managers and types by
            // address.
            EXPECT_EQ(entry->sharingKind, uint64_t(core::SharingKind::ProcessSingle));
            EXPECT_EQ(entry->component, "tabra");
        }
        EXPECT_EQ(valueType->categories, (std::vector<GUID>{core::IType::iid, enumValueTypeCategory}));
        EXPECT_EQ(factoryType->categories, (std::vector<GUID>{core::IType::iid}));
        EXPECT_TRUE(managerClass->categories.empty());
        // The four names follow the language numbers of getTypeString: English, Russian, and both
        // again. Only the value type is registered with names; the factory type and the manager
        // have to leave theirs empty.
        EXPECT_EQ(valueType->typeNames, (std::vector<std::u16string>{table.name.english, table.name.russian,
                                                                      table.name.english, table.name.russian}));
        EXPECT_TRUE(factoryType->typeNames.empty());
        EXPECT_TRUE(managerClass->typeNames.empty());
    }
}

TEST_F(EnumerationsTest, CreatorsRefuseAggregationAndANullResult)
{
    // Collects three class ids for each enumeration, 60 for the 20 of them, as the set whose
    // creators are checked below.
    std::vector<GUID> plainOnly;
    for (const auto& table : enumerationTables())
        plainOnly.insert(plainOnly.end(), {table.ids.valueType, table.ids.factoryType, table.ids.manager});
    auto outer = tabra::testing::OuterObject::create();
    size_t checked = 0;
    // Walks the module's own linked list of class records and calls the creators directly, so no
    // process stands between the test and their return codes.
    for (const ZOKA_ClassRecord* record = tabra::componentModule().records(); record; record = record->next) {
        if (std::find(plainOnly.begin(), plainOnly.end(), *record->clsid) == plainOnly.end()) continue;
        ++checked;
        // A non-null marker that is never dereferenced. It shows that a refused creation sets the
        // result to null, as COM callers expect, and does not leave the old pointer in place.
        void* out = reinterpret_cast<void*>(1);
        EXPECT_EQ(record->creator(outer.get(), IUnknown::iid, &out), CLASS_E_NOAGGREGATION);
        EXPECT_EQ(out, nullptr);
        // The outer object is null this time, so aggregation cannot be the reason for refusal and
        // the missing result pointer has to be noticed by itself.
        EXPECT_EQ(record->creator(nullptr, IUnknown::iid, nullptr), E_POINTER);
    }
    // Without this count the test would pass even if the list held none of the classes, since
    // records that do not match are skipped.
    EXPECT_EQ(checked, plainOnly.size());
}

}  // namespace
