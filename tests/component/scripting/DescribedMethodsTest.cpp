// Parameter descriptions recognised by the Russian method name, and the six described types.
#include "component/scripting/DescribedMethods.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "component/scripting/ContextExt.h"
#include "component/scripting/TypeNames.h"
#include "core/CollectionTerms.h"
#include "core/ContextDef.h"
#include "core/TypeIds.h"
#include "core/Utf.h"

namespace scripting_test {
namespace {

// A definition that only has method names, and counts how often they are asked for.
class MethodNames : public core::ObjectRoot, public core::ContextDefCore {
public:
    // The position of a term in the list is the method index, so a test places a method at any
    // index by padding the list in front of it.
    explicit MethodNames(std::vector<core::Term> names) : names_(std::move(names)) {}
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IContextDef>(this, iid); }

    int getNProps() override { return 0; }
    const char16_t* getPropName(int, int) override { return nullptr; }
    bool isPropReadable(int) override { return false; }
    bool isPropWritable(int) override { return false; }
    int findProp(std::u16string_view) override { return core::kNotFound; }
    int getNMethods() override { return static_cast<int>(names_.size()); }
    const char16_t* getMethodName(int methodIndex, int language) override
    {
        // Counted ahead of the range check, so requests for indexes outside the list are included.
        // Tests compare this counter before and after a call to tell whether the name was fetched
        // again or the cache answered.
        ++nameReads;
        if (methodIndex < 0 || static_cast<size_t>(methodIndex) >= names_.size()) return nullptr;
        return core::term_string(names_[static_cast<size_t>(methodIndex)], language);
    }
    int getNParams(int) override { return 0; }
    bool getParamDefValue(int, int, core::GenericValue*) override { return false; }
    bool hasRetVal(int) override { return false; }
    int findMethod(std::u16string_view) override { return core::kNotFound; }

    int nameReads = 0;

private:
    std::vector<core::Term> names_;
};

// The new object has no owner yet; the callers here hand it straight to a ComPtr, which keeps it
// alive for the test.
core::Object<MethodNames>* definitionOf(std::vector<core::Term> names) { return new core::Object<MethodNames>(std::move(names)); }

struct Described {
    int answer;
    std::vector<std::u16string> names;  // English names of the appended parameters
};

// Runs one call on a fresh record, so the names returned are exactly the parameters that this call
// appended. The answer is kept beside them because an empty list alone does not tell why nothing
// was described.
Described describe(const tabra::MethodParamTable& table, core::IContextDef& definition, int method, int variant = 0)
{
    core::ContextVariantInfo info;
    Described d{table.describe(definition, method, variant, &info), {}};
    for (const auto& p : info.params) d.names.push_back(p.englishName);
    return d;
}

TEST(DescribedMethodsTest, SelectedAreasMoveHasAreaThenOffsetBothRequired)
{
    // The table is shared by the tests of the process and remembers recognised methods by index,
    // so from here on index 1 stands for Move in it. Later uses of the same table have to keep
    // clear of that index.
    core::ComPtr<MethodNames> definition(definitionOf({core::kCollectTermCount, core::kCollectTermMove}));
    const tabra::MethodParamTable& table = tabra::selectedAreasMethodParams();
    // With no record the call counts the variants and returns 1; the same method with a record
    // returns 0 for described.
    EXPECT_EQ(table.describe(*definition, 1, 0, nullptr), 1);
    core::ContextVariantInfo info;
    ASSERT_EQ(table.describe(*definition, 1, 0, &info), 0);
    ASSERT_EQ(info.params.size(), 2u);
    EXPECT_EQ(info.params[0].englishName, u"Area");
    EXPECT_EQ(info.params[0].russianName, u"Область");
    // The area may be a cell range or a drawing, so the pattern has to hold both type identifiers.
    EXPECT_EQ(info.params[0].types, core::TypeDomainPattern({tabra::kSpreadsheetDocumentRangeType.typeId,
                                                             tabra::kSpreadsheetDocumentDrawingType.typeId}));
    EXPECT_EQ(info.params[1].englishName, u"Offset");
    EXPECT_EQ(info.params[1].types, core::TypeDomainPattern(core::kNumberTypeId));
    for (const auto& p : info.params) {
        EXPECT_TRUE(p.required);
        EXPECT_FALSE(p.secondFlag);
        EXPECT_FALSE(p.thirdFlag);
    }
}

TEST(DescribedMethodsTest, TheCountMethodIsNotDescribedAndTheRecordIsLeftAlone)
{
    core::ComPtr<MethodNames> definition(definitionOf({core::kCollectTermCount}));
    core::ContextVariantInfo info;
    // An entry put in beforehand shows that an unrecognised method neither clears the record nor
    // adds to it.
    info.params.push_back(tabra::ParamDescriptor({u"Kept", u"Оставлен"}, false, false, {}));
    EXPECT_EQ(tabra::selectedAreasMethodParams().describe(*definition, 0, 0, &info), tabra::kNothingDescribed);
    ASSERT_EQ(info.params.size(), 1u);
    EXPECT_EQ(info.params[0].englishName, u"Kept");
}

TEST(DescribedMethodsTest, RecognisedMethodsAreCachedByIndex)
{
    // A fresh table, so that no earlier test has filled its cache.
    const tabra::MethodParamTable table({{u"Сдвинуть", {{tabra::ParamDescriptor({u"A", u"А"}, true, false, {})}}}});
    core::ComPtr<MethodNames> definition(definitionOf({core::kCollectTermMove, core::kCollectTermCount}));
    EXPECT_EQ(describe(table, *definition, 0).names, (std::vector<std::u16string>{u"A"}));
    // Taken after the first call, which had to fetch the name to recognise it. An unchanged
    // counter after the second call means the index alone was enough.
    const int reads = definition->nameReads;
    EXPECT_EQ(describe(table, *definition, 0).names, (std::vector<std::u16string>{u"A"}));
    EXPECT_EQ(definition->nameReads, reads) << "the second time the name is not fetched";

    // Unrecognised methods are compared again on every call.
    EXPECT_EQ(describe(table, *definition, 1).answer, tabra::kNothingDescribed);
    // Failure to recognise is not remembered, so asking about such a method costs one name read
    // each time.
    const int unrecognised = definition->nameReads;
    EXPECT_EQ(describe(table, *definition, 1).answer, tabra::kNothingDescribed);
    EXPECT_EQ(definition->nameReads, unrecognised + 1);
}

TEST(DescribedMethodsTest, MethodsBeyondTheCacheAreRecognisedEveryTime)
{
    // Index 299 lies beyond the part of the indexes that the cache covers. The method is still
    // described correctly, but each call fetches its name anew, hence reads + 1 below instead of
    // an unchanged counter.
    std::vector<core::Term> names(300, core::kCollectTermCount);
    names[299] = core::kCollectTermGet;
    core::ComPtr<MethodNames> definition(definitionOf(names));
    const tabra::MethodParamTable& table = tabra::drawingCollectionMethodParams();
    EXPECT_EQ(describe(table, *definition, 299).names, (std::vector<std::u16string>{u"Index"}));
    const int reads = definition->nameReads;
    EXPECT_EQ(describe(table, *definition, 299).names, (std::vector<std::u16string>{u"Index"}));
    EXPECT_EQ(definition->nameReads, reads + 1);
}

TEST(DescribedMethodsTest, NamesAreComparedWithLetterCase)
{
    // The two methods differ in the case of the first letter alone. The one spelled in lower case
    // is not recognised, unlike the lookup by name in a type's definition, which ignores case.
    core::ComPtr<MethodNames> definition(definitionOf({{u"clear", u"очистить"}, {u"Clear", u"Очистить"}}));
    const tabra::MethodParamTable& table = tabra::rangeMethodParams();
    EXPECT_EQ(describe(table, *definition, 0).answer, tabra::kNothingDescribed);
    EXPECT_TRUE(describe(table, *definition, 0).names.empty());
    // Variant 5 does not exist, but with a single variant the index is not looked at.
    const Described clear = describe(table, *definition, 1, 5);
    EXPECT_EQ(clear.answer, 0) << "one variant: described whatever the variant index";
    EXPECT_EQ(clear.names, (std::vector<std::u16string>{u"ClearText", u"ClearTheFormatting", u"ClearBorders"}));
}

TEST(DescribedMethodsTest, TablesOfTheSixTypes)
{
    // The table is held by reference, so cases of the same type work on one table and one cache,
    // as they do in use.
    struct Case {
        const tabra::MethodParamTable& table;
        core::Term method;
        std::vector<std::u16string> names;
        std::vector<bool> required;
    };
    const Case cases[] = {
        {tabra::selectedAreasMethodParams(), core::kCollectTermInsert, {u"Area", u"Position"}, {true, true}},
        {tabra::selectedAreasMethodParams(), core::kCollectTermGet, {u"Index"}, {true}},
        {tabra::embeddedTableCollectionMethodParams(), core::kCollectTermAdd, {u"TypeOfTheEmbeddedTable", u"Area"}, {true, false}},
        {tabra::embeddedTableCollectionMethodParams(), core::kCollectTermFind, {u"TableName"}, {true}},
        {tabra::embeddedTableCollectionMethodParams(), core::kCollectTermRemove, {u"Table"}, {true}},
        {tabra::drawingCollectionMethodParams(), core::kCollectTermAdd, {u"DrawingType"}, {true}},
        {tabra::drawingCollectionMethodParams(), core::kCollectTermIndexOf, {u"Drawing"}, {true}},
        {tabra::drawingMethodParams(), {u"Place", u"Расположить"}, {u"CellArea"}, {true}},
        {tabra::drawingMethodParams(), {u"SetSelectedItems", u"УстановитьВыделенныеЭлементы"}, {u"ItemArray"}, {true}},
        {tabra::templateParametersMethodParams(), core::kCollectTermSet, {u"Index", u"Value"}, {true, true}},
        {tabra::templateParametersMethodParams(), {u"Fill", u"Заполнить"}, {u"Object"}, {true}},
        {tabra::rangeMethodParams(), {u"Group", u"Сгруппировать"}, {u"GroupName", u"HeaderPlacement"}, {false, false}},
        {tabra::rangeMethodParams(), {u"Outline", u"Обвести"}, {u"LeftBorder", u"TopBorder", u"RightBorder", u"BottomBorder"},
         {false, false, false, false}},
        {tabra::rangeMethodParams(), {u"SetControl", u"УстановитьЭлементУправления"}, {u"ControlType"}, {true}},
    };
    // Each case at an index of its own: a table caches by the method indexes of its one type.
    int index = 100;
    // If the Insert case used index 1, the selected-areas table could answer with the parameters
    // of Move that an earlier test left in its cache. Starting at 100 and moving on by one per
    // case avoids such clashes.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << core::utf16_to_utf8(c.method.english));
        // The first case raises index to 101 and makes 101 names; its method takes the last place,
        // position 100, which is index - 1 in the call below. The padding in front is the count
        // method, which the tables do not describe.
        std::vector<core::Term> names(static_cast<size_t>(++index), core::kCollectTermCount);
        names.back() = c.method;
        core::ComPtr<MethodNames> definition(definitionOf(names));
        core::ContextVariantInfo info;
        ASSERT_EQ(c.table.describe(*definition, index - 1, 0, &info), 0);
        // Stops the test when the sizes differ, since the loop below uses one index for both
        // lists.
        ASSERT_EQ(info.params.size(), c.names.size());
        for (size_t i = 0; i < c.names.size(); ++i) {
            EXPECT_EQ(info.params[i].englishName, c.names[i]);
            EXPECT_EQ(info.params[i].required, c.required[i]);
            // Each parameter in these tables names at least one type, including the optional ones.
            EXPECT_FALSE(info.params[i].types.isEmpty());
        }
    }
}

TEST(DescribedMethodsTest, MethodsOfSeveralVariantsDescribeTheOneAskedFor)
{
    // One method with two variants: the first takes a file name, the second a stream and an
    // optional mode. The built-in tables used above have one variant per tested method, so this
    // table is made by hand.
    const tabra::MethodParamTable table({{u"Прочитать",
                                          {{tabra::ParamDescriptor({u"FileName", u"ИмяФайла"}, true, false, {})},
                                           {tabra::ParamDescriptor({u"Stream", u"Поток"}, true, false, {}),
                                            tabra::ParamDescriptor({u"Mode", u"Режим"}, false, false, {})}}}});
    core::ComPtr<MethodNames> definition(definitionOf({{u"Read", u"Прочитать"}}));
    EXPECT_EQ(table.describe(*definition, 0, 0, nullptr), 2);
    // The second variant is asked for first and the first one afterwards at the same index, so
    // what is cached must be the method and not the variant that was described.
    EXPECT_EQ(describe(table, *definition, 0, 1).names, (std::vector<std::u16string>{u"Stream", u"Mode"}));
    EXPECT_EQ(describe(table, *definition, 0, 0).names, (std::vector<std::u16string>{u"FileName"}));
    // With two variants the index does count: 2 is one past the last, so nothing is described and
    // the record stays empty, unlike for a method that has a single variant.
    const Described beyond = describe(table, *definition, 0, 2);
    EXPECT_EQ(beyond.answer, tabra::kNothingDescribed);
    EXPECT_TRUE(beyond.names.empty());
}

}  // namespace
}  // namespace scripting_test
