// The two line-style families: what they tell the registry, and their registration.
#include <gtest/gtest.h>

#include <vector>

#include "component/ComponentProcess.h"
#include "component/enums/EnumerationTable.h"
#include "component/lines/LineStyleRegistry.h"
#include "component/lines/TableLineStyles.h"
#include "core/Line.h"
#include "core/ScriptingInterfaces.h"

namespace {

using tabra::enums::Enumeration;
using tabra::enums::enumerationTable;

// Builds a family and returns it through the LineStyleClass interface, so the tests reach it just
// as a registry would. The check is EXPECT because gtest's ASSERT leaves by a plain return, which
// does not compile in a function that returns a value.
template <class Family>
core::ComPtr<tabra::LineStyleClass> make()
{
    core::ComPtr<tabra::LineStyleClass> family;
    EXPECT_EQ(core::create_plain<Family>(tabra::LineStyleClass::iid, family.putVoid()), S_OK);
    return family;
}

TEST(TableLineStyles, DescribeTheirFamilies)
{
    // The scope has to be alive while describeClass runs, since nameText and descriptionText are
    // compared with English texts. englishName and russianName are both expected under this one
    // language.
    tabra::testing::LanguageScope english(core::kLanguageEnglish);
    tabra::LineClassDescriptor cells;
    make<tabra::TableCellLine>()->describeClass(cells);
    EXPECT_EQ(cells.lineStyleClass, core::guid("{F527DC88-1D39-40B3-BCBB-D98B690EAD68}"));
    EXPECT_EQ(cells.valueType, core::guid("{F995D69C-6B41-4F29-AACE-0411364EFAD9}"));
    EXPECT_EQ(cells.englishName, u"TableCellLine");
    EXPECT_EQ(cells.russianName, u"ЛинияЯчейкиТаблицы");
    EXPECT_EQ(cells.nameText, u"Cell line");
    EXPECT_EQ(cells.descriptionText, u"Line of spreadsheet cell borders");

    tabra::LineClassDescriptor drawings;
    make<tabra::TableDrawingLine>()->describeClass(drawings);
    EXPECT_EQ(drawings.lineStyleClass, core::guid("{B7438842-27CC-42A3-846F-2250CD9C1BC3}"));
    EXPECT_EQ(drawings.valueType, core::guid("{C3481C23-8545-4DAE-91BB-2AAA019FC463}"));
    EXPECT_EQ(drawings.englishName, u"TableDrawingLine");
    EXPECT_EQ(drawings.russianName, u"ЛинияРисункаТаблицы");
    EXPECT_EQ(drawings.nameText, u"Drawing line");
}

TEST(TableLineStyles, KindsAndTheirNormalForm)
{
    auto cells = make<tabra::TableCellLine>();
    auto drawings = make<tabra::TableDrawingLine>();
    EXPECT_EQ(cells->kindCount(), 7u);
    EXPECT_EQ(drawings->kindCount(), 6u);
    EXPECT_TRUE(cells->isCellLine());
    EXPECT_FALSE(drawings->isCellLine());
    struct Case {
        uint32_t kind;
        uint32_t cell;
        uint32_t drawing;
    };
    // A kind below the family's kindCount keeps its number and a higher one becomes 1. Kind 6 is
    // the border: it is the last of the 7 cell kinds but the first number past the 6 drawing
    // kinds, so it stays 6 for cells and turns into 1 for drawings. 0xFFFFFFFF would be -1 in a
    // signed comparison and slip under the limit.
    const Case cases[] = {{0, 0, 0}, {1, 1, 1},   {2, 2, 2},   {5, 5, 5},
                          {6, 6, 1}, {7, 1, 1}, {100, 1, 1}, {0xFFFFFFFFu, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(cells->normalizeKind(c.kind), c.cell) << c.kind;
        EXPECT_EQ(drawings->normalizeKind(c.kind), c.drawing) << c.kind;
    }
}

TEST(TableLineStyles, DescribeKinds)
{
    tabra::testing::LanguageScope english(core::kLanguageEnglish);
    struct Case {
        bool cell;
        uint32_t kind;
        const char16_t* english;
        const char16_t* russian;
        const char16_t* presentation;
        uint32_t widthCode;
    };
    // The same number can mean different lines: 6 is LargeDashed for cells, while for drawings it
    // lies outside the family and is described as Solid.
    const Case cases[] = {
        {true, 0, u"None", u"НетЛинии", u"No line", 1},
        {true, 3, u"Double", u"Двойная", u"Double", 1},
        {true, 6, u"LargeDashed", u"БольшойПунктир", u"Large dashed", 3},
        {true, 7, u"Solid", u"Сплошная", u"Solid", 3},  // outside the family: Solid
        {false, 0, u"None", u"НетЛинии", u"No line", 1},
        {false, 2, u"Dashed", u"Пунктир", u"Dashed", 3},
        {false, 5, u"DashDottedDotted", u"ПунктирТочкаТочка", u"Dash-dot-dot", 3},
        {false, 6, u"Solid", u"Сплошная", u"Solid", 3},
    };
    auto cells = make<tabra::TableCellLine>();
    auto drawings = make<tabra::TableDrawingLine>();
    for (const Case& c : cases) {
        // A fresh descriptor for each case, so a field that describeKind left unset cannot pass
        // with the value of the case before.
        tabra::LineKindDescriptor kind;
        (c.cell ? cells : drawings)->describeKind(c.kind, kind);
        EXPECT_EQ(kind.englishName, c.english) << c.kind;
        EXPECT_EQ(kind.russianName, c.russian);
        EXPECT_EQ(kind.presentation, c.presentation);
        EXPECT_EQ(kind.secondPresentation, c.presentation);
        EXPECT_EQ(kind.widthCode, c.widthCode);
    }
}

// The kinds are the values of the enumerations: kind i is the value with code i.
TEST(TableLineStyles, KindNumbersAreEnumerationCodes)
{
    // Codes have to run 0, 1, 2 and so on in table order, without gaps. An entry inserted in the
    // middle or moved would break the match between a kind number and its place in the table.
    for (Enumeration e :
         {Enumeration::SpreadsheetDocumentCellLineType, Enumeration::SpreadsheetDocumentDrawingLineType}) {
        const auto& values = enumerationTable(e).values;
        for (size_t i = 0; i < values.size(); ++i) EXPECT_EQ(values[i].code, static_cast<int32_t>(i));
    }
}

TEST(TableLineStyles, AnswerOnlyTheirInterface)
{
    auto cells = make<tabra::TableCellLine>();
    void* out = nullptr;
    // A refused interface has to give both the error code and a null pointer, while IUnknown is
    // still answered.
    EXPECT_EQ(cells->QueryInterface(core::IContext::iid, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_TRUE(core::query<IUnknown>(cells));
}

// Keeps what it is handed.
class FakeLineRegistry : public core::ObjectRoot, public tabra::LineStyleRegistry {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<tabra::LineStyleRegistry>(this, iid); }
    // emplace_back builds a ComPtr from the raw pointer, and the reference it holds is the one
    // counted in the registration test.
    void registerLineStyleClass(tabra::LineStyleClass* lineClass) override { registered.emplace_back(lineClass); }
    core::ComPtr<tabra::LineStyleClass> familyOfKinds(const GUID&, tabra::LineClassDescriptor&) override { return nullptr; }
    std::vector<core::ComPtr<tabra::LineStyleClass>> registered;
};

class LineStyleRegistrationTest : public tabra::testing::ComponentProcessTest {
protected:
    void registerServices() override
    {
        core::ComPtr<IUnknown> service;
        ASSERT_EQ(core::create_plain<FakeLineRegistry>(IUnknown::iid, service.putVoid()), S_OK);
        // The cast goes down from the LineStyleRegistry base, which lets the compiler adjust the
        // address to the whole object. The queried ComPtr is a temporary, so the member itself
        // holds no reference.
        registry = static_cast<FakeLineRegistry*>(core::query<tabra::LineStyleRegistry>(service).get());
        process.registerService(tabra::LineStyleRegistry::iid, service.get());
    }
    FakeLineRegistry* registry = nullptr;  // kept alive by the process
};

TEST_F(LineStyleRegistrationTest, RegistersCellLinesThenDrawingLines)
{
    // ASSERT stops the test on a wrong count, since the indexes 0 and 1 below would otherwise read
    // past the end of the vector.
    ASSERT_EQ(registry->registered.size(), 2u);
    EXPECT_TRUE(registry->registered[0]->isCellLine());
    EXPECT_FALSE(registry->registered[1]->isCellLine());
    // The component kept no reference of its own: the registry's is the only one.
    for (const auto& family : registry->registered) {
        // AddRef returns the new count: the vector's reference plus this one makes 2. The loop
        // variable is a reference because a copied ComPtr would add one more and give 3. Release
        // then restores the count.
        EXPECT_EQ(family->AddRef(), 2u);
        family->Release();
    }
}

}  // namespace
