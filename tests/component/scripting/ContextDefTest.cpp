// The type object of a table-driven type: names, counts, defaults, type information, categories
// and its life as an uncounted object.
#include "component/scripting/ContextDef.h"

#include <gtest/gtest.h>

#include <string>

#include "SampleType.h"
#include "core/TypeIds.h"
#include "core/UncountedObject.h"
#include "core/Utf.h"
#include "model/common/ResourceText.h"

namespace scripting_test {
namespace {

// Turns a null name into a visible marker, since building a string from a null pointer is
// undefined and a missing name is an expected answer in these tests.
std::u16string text(const char16_t* name) { return name ? name : u"<none>"; }

class ContextDefTest : public ::testing::Test {
protected:
    // Each test gets a type object of its own. It is not reference-counted, so the pointers that
    // tests take from it are good for as long as this member lives.
    SampleTypeObject object_;
    core::IContextDef& def() { return *object_.definition(); }
    core::IContextDefExt& ext() { return *object_.extension(); }
};

TEST_F(ContextDefTest, PropertyNamesAnswerAliasesOnlyForLanguagesTwoAndThree)
{
    struct Case {
        int prop;
        int language;
        const char16_t* expected;
    };
    // Property 0 has no aliases, so languages 2 and 3 give nothing for it and do not fall back to
    // its main names. Property 1 has an alias for both. Indexes 2 and -1 lie outside the two rows
    // and answer null.
    const Case cases[] = {
        {0, 0, u"Title"}, {0, 1, u"Заголовок"}, {0, 2, u"<none>"}, {0, 3, u"<none>"},
        {1, 0, u"Inner"}, {1, 1, u"Вложенный"}, {1, 2, u"Nested"}, {1, 3, u"Внутренний"},
        {2, 0, u"<none>"}, {-1, 0, u"<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "prop " << c.prop << " language " << c.language);
        EXPECT_EQ(text(def().getPropName(c.prop, c.language)), c.expected);
    }
}

TEST_F(ContextDefTest, NamesAreFoundInEveryLanguageThroughTheCache)
{
    struct Case {
        const char16_t* name;
        int prop;
        int method;
    };
    // The spellings differ in letter case from the declared names, in Latin and Cyrillic alike,
    // and two of them are aliases. Each name is looked up among properties and methods, so a
    // property must not turn up as a method or the reverse. The last entry shows that a longer
    // word beginning with a known name does not match.
    const Case cases[] = {
        {u"title", 0, core::kNotFound},   {u"ЗАГОЛОВОК", 0, core::kNotFound}, {u"nested", 1, core::kNotFound},
        {u"внутренний", 1, core::kNotFound}, {u"concat", core::kNotFound, 0}, {u"СБРОСИТЬ", core::kNotFound, 1},
        {u"Titles", core::kNotFound, core::kNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(core::utf16_to_utf8(c.name));
        EXPECT_EQ(def().findProp(c.name), c.prop);
        EXPECT_EQ(def().findMethod(c.name), c.method);
    }
}

TEST_F(ContextDefTest, CountsAccessAndResultsComeFromTheRows)
{
    EXPECT_EQ(def().getNProps(), 2);
    EXPECT_EQ(def().getNMethods(), 2);
    EXPECT_TRUE(def().isPropReadable(0));
    EXPECT_TRUE(def().isPropWritable(0));
    EXPECT_TRUE(def().isPropReadable(1));
    EXPECT_FALSE(def().isPropWritable(1));
    EXPECT_EQ(def().getNParams(0), 2);
    // The second method has neither parameters nor a result; later tests rely on it for the
    // answers given in that case.
    EXPECT_EQ(def().getNParams(1), 0);
    EXPECT_TRUE(def().hasRetVal(0));
    EXPECT_FALSE(def().hasRetVal(1));
    EXPECT_EQ(text(def().getMethodName(1, 1)), u"Сбросить");
    // An index equal to the number of methods yields null, not an exception, so callers have to
    // check the pointer.
    EXPECT_EQ(def().getMethodName(2, 0), nullptr);
}

TEST_F(ContextDefTest, ParameterDefaultsWithAndWithoutOutValue)
{
    // A null output pointer turns the call into a plain question whether the parameter has a
    // default.
    EXPECT_FALSE(def().getParamDefValue(0, 0, nullptr));
    EXPECT_TRUE(def().getParamDefValue(0, 1, nullptr));

    // Filled beforehand, so the check for undefined proves that the call overwrites the value even
    // while it answers false.
    core::GenericValue value(core::Value(u"stale"));
    EXPECT_FALSE(def().getParamDefValue(0, 0, &value));
    EXPECT_TRUE(value.isUndefined()) << "a parameter without default still hands out its empty entry";
    EXPECT_TRUE(def().getParamDefValue(0, 1, &value));
    EXPECT_TRUE(value.equals(core::Value(u"-")));
    // Parameter 2 is one past the last of method 0, and method 5 does not exist; both are answered
    // with false.
    EXPECT_FALSE(def().getParamDefValue(0, 2, &value));
    EXPECT_FALSE(def().getParamDefValue(5, 0, &value));
}

TEST_F(ContextDefTest, PropertyInfoTakesThePatternOnlyWhenItNamesATypeAndKeepsTheRecordOtherwise)
{
    const core::TypeDomainPattern previous(core::kDateTypeId);
    core::ContextValueInfo info;
    // The date pattern stands for what a caller had in the record before. Property 0 names no
    // type, so the call sets anyType and leaves this pattern in place; a caller that reuses
    // records must look at anyType before types.
    info.types = previous;
    ext().getPropInfo(0, info);
    EXPECT_EQ(info.englishName, u"Title");
    EXPECT_EQ(info.russianName, u"Заголовок");
    EXPECT_TRUE(info.anyType);
    EXPECT_EQ(info.types, previous);

    // The record is reused on purpose: the names are replaced, anyType goes back from true to
    // false, and the date pattern gives way to the type that property 1 names.
    ext().getPropInfo(1, info);
    EXPECT_EQ(info.englishName, u"Inner");
    EXPECT_FALSE(info.anyType);
    EXPECT_EQ(info.types, core::TypeDomainPattern(kSampleType.typeId));
}

TEST_F(ContextDefTest, MethodReturnInfoOfAMethodWithoutResultIsOfAnyType)
{
    core::ContextValueInfo info;
    ext().getMethodReturnInfo(0, info);
    EXPECT_EQ(info.englishName, u"Concat");
    EXPECT_EQ(info.russianName, u"Сцепить");
    EXPECT_FALSE(info.anyType);
    EXPECT_EQ(info.types, core::TypeDomainPattern(core::kStringTypeId));

    // A new record, because a pattern left over from the method before would hide that nothing is
    // filled in for a method without a result.
    core::ContextValueInfo reset;
    ext().getMethodReturnInfo(1, reset);
    EXPECT_EQ(reset.englishName, u"Reset");
    EXPECT_TRUE(reset.anyType) << "the row's Boolean pattern is not reported without a result";
    EXPECT_TRUE(reset.types.isEmpty());
}

TEST_F(ContextDefTest, CategoriesAreAskedByNumber)
{
    struct Case {
        int method;
        int category;
        bool expected;
    };
    // Method 1 belongs to category 1 and to no other listed here. The numbers -1 and 3 are
    // answered with false as well, so callers may probe categories without checking the range
    // first.
    const Case cases[] = {{1, 1, true}, {1, 0, false}, {1, 2, false}, {0, 1, false}, {1, 3, false}, {1, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method << " category " << c.category);
        EXPECT_EQ(ext().getMethodCatagory(c.method, c.category), c.expected);
    }
    for (int prop = 0; prop < 2; ++prop)
        for (int category = -1; category <= 3; ++category) EXPECT_FALSE(ext().getPropCatagory(prop, category));
}

TEST_F(ContextDefTest, SharedExtensionAnswers)
{
    EXPECT_FALSE(ext().isCollection());
    core::ContextValueInfo item;
    ext().getCollectionItemInfo(item);
    EXPECT_TRUE(item.anyType);
    EXPECT_FALSE(ext().propIndexAccessDisabled(0));
    EXPECT_FALSE(ext().getPropContextDefBase(1));
    EXPECT_FALSE(ext().getMethodReturnContextDefBase(0));
    core::TypeDomainPattern pattern;
    EXPECT_FALSE(ext().isPropDefaultTypeProvider(0, pattern));
    EXPECT_FALSE(ext().isMethodDefaultTypeProvider(0, pattern));
    // One record is handed through all the calls that describe nothing, so the check for empty
    // parameters below covers each of them.
    core::ContextVariantInfo variant;
    EXPECT_EQ(ext().getCtrParamInfos(0, &variant), tabra::kNothingDescribed);
    EXPECT_EQ(ext().getEventParamInfos(0, &variant), tabra::kNothingDescribed);
    // Method 1 takes no parameters, which is reported as nothing described and not as a variant
    // with an empty list.
    EXPECT_EQ(ext().getMethodParamInfos(1, 0, &variant), tabra::kNothingDescribed);
    EXPECT_TRUE(variant.params.empty());
    // Without a record the answer is the number of variants, here 1. With a record it tells the
    // outcome, and 0 stands for described, so the two kinds of answer must not be mixed up.
    EXPECT_EQ(ext().getMethodParamInfos(0, 0, nullptr), 1);
    // Method 0 has a single variant, so the variant index 7 is accepted and that variant is
    // described.
    EXPECT_EQ(ext().getMethodParamInfos(0, 7, &variant), 0);
    ASSERT_EQ(variant.params.size(), 2u);
    EXPECT_EQ(variant.params[0].englishName, u"Text");
    EXPECT_TRUE(variant.params[0].required);
    EXPECT_EQ(variant.params[1].russianName, u"Разделитель");
    // The separator is the parameter that has a default value, so it is the one that may be left
    // out.
    EXPECT_FALSE(variant.params[1].required);
}

TEST_F(ContextDefTest, TypeObjectIsUncountedAndAnswersItsFourInterfaces)
{
    core::IType* type = object_.type();
    ASSERT_NE(type, nullptr);
    // Every round calls Release once more than AddRef. A counted object would be destroyed on the
    // way, whereas this one reports 1 each time and stays usable.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(type->AddRef(), 1u);
        EXPECT_EQ(type->Release(), 1u);
        EXPECT_EQ(type->Release(), 1u);
    }
    for (const GUID& iid : {core::IType::iid, core::IContextDef::iid, core::IContextDefExt::iid, core::IDestroy::iid, IUnknown::iid}) {
        // The pointers obtained in this loop are not released, which leaks nothing because the
        // object keeps no count.
        void* out = nullptr;
        EXPECT_EQ(type->QueryInterface(iid, &out), S_OK) << core::utf16_to_utf8(core::to_string(iid));
        EXPECT_NE(out, nullptr);
    }
    // Starts as a non-null address, so finding null afterwards proves that a failed query clears
    // the output pointer.
    void* out = &out;
    EXPECT_EQ(type->QueryInterface(core::IContext::iid, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
}

TEST_F(ContextDefTest, TypeFacts)
{
    core::IType* type = object_.type();
    EXPECT_EQ(*type->getTypeGuid(), kSampleType.typeId);
    EXPECT_EQ(text(type->getTypeString(0)), u"Sample");
    EXPECT_EQ(text(type->getTypeString(1)), u"Образец");
    EXPECT_EQ(type->getTypeCode(), core::TypeCode::Object);
    std::u16string presentation;
    type->getString(presentation);
    EXPECT_EQ(presentation, tabra::loadResourceString(kSampleType.presentationTextId));
    // A loader that hands back the identifier of a missing text would satisfy the comparison above
    // on both sides; this check rules that out.
    EXPECT_NE(presentation, u"IDS_TYPE_PRESENTATION_TABRA") << "the text comes from the component's bundle";
}

TEST_F(ContextDefTest, OnlyTypesThatSayOtherwiseHaveConstructors)
{
    core::IType* type = object_.type();
    // Zero to three arguments are asked about, and creation is then tried with none and with one:
    // the answers of hasCtor and ctor have to agree.
    for (int count = 0; count < 4; ++count) EXPECT_FALSE(type->hasCtor(count));
    core::GenericValue argument;
    EXPECT_FALSE(type->ctor({}));
    EXPECT_FALSE(type->ctor({&argument}));
}

TEST_F(ContextDefTest, NewValuesAreBoundToTheTypeObject)
{
    core::ComPtr<core::IValue> value = object_.type()->createIValue();
    ASSERT_TRUE(value);
    // Pointers are compared, so the value must refer to this very type object and not to another
    // one made from the same description.
    EXPECT_EQ(value->getIType(), object_.type());
    auto context = core::query<core::IContext>(value);
    ASSERT_TRUE(context);
    EXPECT_EQ(context->getIContextDef(), object_.definition());
    EXPECT_EQ(*context->getTypeGuid(), kSampleType.typeId);
    EXPECT_EQ(*value->getTypeGuid(), kSampleType.typeId);
    std::u16string presentation;
    value->getString(presentation);
    std::u16string typePresentation;
    object_.type()->getString(typePresentation);
    // The value has no presentation of its own and shows the text of its type.
    EXPECT_EQ(presentation, typePresentation);
}

}  // namespace
}  // namespace scripting_test

namespace scripting_test {
namespace {

// Both rows can share one name because the fault under test is the index alone: the row at
// position 1 says 0.
constexpr core::Term kRowName{u"Row", u"Строка"};

// A table whose second row claims the index of the first.
const tabra::PropertyDescriptor kMisnumbered[] = {
    {0, kRowName, &Sample::getTitle, {}},
    {0, kRowName, &Sample::getTitle, {}},
};

// Passes the misnumbered rows to the base constructor together with an empty method table. Its
// createIValue can return null because no object of this class comes into being.
class MisnumberedDef : public tabra::ContextDef {
public:
    MisnumberedDef() : ContextDef(kSampleType, {kMisnumbered, {}}) {}
    core::ComPtr<core::IValue> createIValue() override { return nullptr; }
};

TEST(ContextDefTableTest, TypeWithRowsOutOfPlaceCannotBeMade)
{
    void* out = &out;
    // The bad table surfaces as an error code from the creating call, not as an exception, and
    // out, which was non-null before, is cleared.
    EXPECT_EQ(core::create_uncounted<MisnumberedDef>(core::IType::iid, &out), E_UNEXPECTED);
    EXPECT_EQ(out, nullptr);
}

}  // namespace
}  // namespace scripting_test
