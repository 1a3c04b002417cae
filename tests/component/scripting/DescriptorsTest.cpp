// Building the rows of the static tables.
#include "component/scripting/Descriptors.h"

#include <gtest/gtest.h>

#include "SampleType.h"
#include "core/TypeIds.h"

namespace scripting_test {
namespace {

constexpr core::Term kName{u"Lookup", u"Поиск"};

TEST(DescriptorsTest, MethodRowHasAnEntryPerParameterWithTheGivenDefaultsFirst)
{
    const tabra::MethodDescriptor row(4, kName, &Sample::concat, true, {}, false, 9,
                                      tabra::DefaultArgument::undefined(), tabra::DefaultArgument::of(core::Value(true)));
    ASSERT_EQ(row.defaults.size(), 9u);
    EXPECT_TRUE(row.defaults[0].present);
    EXPECT_TRUE(row.defaults[0].value.isUndefined());
    EXPECT_TRUE(row.defaults[1].present);
    EXPECT_TRUE(row.defaults[1].value.equals(core::Value(true)));
    for (size_t i = 2; i < 9; ++i) {
        EXPECT_FALSE(row.defaults[i].present) << i;
        EXPECT_TRUE(row.defaults[i].value.isUndefined()) << i;
    }
    EXPECT_EQ(row.index, 4u);
    EXPECT_EQ(row.parameterCount, 9u);
    EXPECT_TRUE(row.hasResult);
    EXPECT_TRUE(row.resultTypes.isEmpty());
    EXPECT_FALSE(row.notOnClient);
}

TEST(DescriptorsTest, DefaultsBeyondTheParameterCountAreDropped)
{
    const tabra::MethodDescriptor row(0, kName, &Sample::reset, false, {}, true, 1, tabra::DefaultArgument::undefined(),
                                      tabra::DefaultArgument::of(core::Value(false)));
    ASSERT_EQ(row.defaults.size(), 1u);
    EXPECT_TRUE(row.defaults[0].present);
    EXPECT_TRUE(row.notOnClient);
}

TEST(DescriptorsTest, PropertyRowsCarryAccessAndFlags)
{
    const tabra::PropertyDescriptor readOnly(3, kName, &Sample::getTitle, core::TypeDomainPattern(core::kNumberTypeId),
                                             tabra::kContextFromValue | tabra::kNotOnClient);
    EXPECT_TRUE(readOnly.readable);
    EXPECT_FALSE(readOnly.writable);
    EXPECT_TRUE(readOnly.contextFromValue);
    EXPECT_TRUE(readOnly.notOnClient);
    EXPECT_FALSE(tabra::hasName(readOnly.alias));
    EXPECT_EQ(readOnly.types, core::TypeDomainPattern(core::kNumberTypeId));

    const tabra::PropertyDescriptor readWrite(5, kName, &Sample::getTitle, &Sample::setTitle, {}, tabra::kNoPropertyFlags,
                                              {u"Alias", u"Псевдоним"});
    EXPECT_TRUE(readWrite.writable);
    EXPECT_FALSE(readWrite.contextFromValue);
    EXPECT_FALSE(readWrite.notOnClient);
    EXPECT_TRUE(tabra::hasName(readWrite.alias));
    EXPECT_EQ(readWrite.index, 5u);
}

TEST(DescriptorsTest, TheReadOnlySetterAcceptsAndChangesNothing)
{
    SampleTypeObject object;
    core::ComPtr<core::IContext> context = object.createInstance();
    ASSERT_TRUE(context);
    sampleOf(context.get()).title = u"kept";
    EXPECT_TRUE(context->setPropVal(1, core::GenericValue(core::Value(u"ignored"))));
    EXPECT_EQ(sampleOf(context.get()).title, u"kept");
}

TEST(DescriptorsTest, RowsWrittenWithoutOperationsAnswerFalse)
{
    static const tabra::PropertyDescriptor properties[1];
    static const tabra::MethodDescriptor methods[1];
    class Bare : public core::ObjectRoot, public tabra::ScriptObjectBase {
    public:
        Bare() : ScriptObjectBase(kSampleType, {properties, methods}) {}
        void* findInterface(const IID& iid) noexcept override { return findScriptInterface(iid); }
    };
    core::ComPtr<core::IValue> value;
    ASSERT_EQ(core::create_plain<Bare>(core::IValue::iid, value.putVoid()), S_OK);
    auto context = core::query<core::IContext>(value);
    core::GenericValue out;
    EXPECT_FALSE(context->getPropVal(0, out));
    EXPECT_FALSE(context->setPropVal(0, out));
    EXPECT_FALSE(context->call(0, &out, {}));
}

TEST(DescriptorsTest, ParameterDescriptionCopiesTheTermAndClearsTheThirdFlag)
{
    const tabra::ParamDescriptor param(kName, true, true, core::TypeDomainPattern(core::kStringTypeId));
    EXPECT_EQ(param.englishName, u"Lookup");
    EXPECT_EQ(param.russianName, u"Поиск");
    EXPECT_TRUE(param.required);
    EXPECT_TRUE(param.secondFlag);
    EXPECT_FALSE(param.thirdFlag);
    EXPECT_EQ(param.types, core::TypeDomainPattern(core::kStringTypeId));
}

}  // namespace
}  // namespace scripting_test
