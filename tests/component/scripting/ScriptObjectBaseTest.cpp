// Table-driven instances driven through core::IContext the way the host's script runner drives
// them, the refusals on the client, and the type information they forward to their type object.
#include "component/scripting/ScriptObjectBase.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SampleType.h"
#include "core/Exception.h"
#include "core/Settings.h"
#include "core/TypeIds.h"
#include "model/common/ResourceText.h"

namespace scripting_test {
namespace {

// What the script runner does for "object.Name", "object.Name = value" and "object.Name(args)":
// find the name, ask whether access is allowed, fill omitted arguments with their defaults.
core::GenericValue readProperty(core::IContext& context, std::u16string_view name)
{
    int prop = context.findProp(name);
    EXPECT_NE(prop, core::kNotFound);
    EXPECT_TRUE(context.isPropReadable(prop));
    core::GenericValue value;
    EXPECT_TRUE(context.getPropVal(prop, value));
    return value;
}

bool writeProperty(core::IContext& context, std::u16string_view name, const core::Value& value)
{
    int prop = context.findProp(name);
    if (prop == core::kNotFound || !context.isPropWritable(prop)) return false;
    return context.setPropVal(prop, core::GenericValue(value));
}

core::GenericValue callMethod(core::IContext& context, std::u16string_view name, std::vector<std::optional<core::Value>> given)
{
    int method = context.findMethod(name);
    EXPECT_NE(method, core::kNotFound);
    int count = context.getNParams(method);
    std::vector<core::GenericValue> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto& slot = values[static_cast<size_t>(i)];
        if (static_cast<size_t>(i) < given.size() && given[static_cast<size_t>(i)])
            slot = core::GenericValue(*given[static_cast<size_t>(i)]);
        else
            context.getParamDefValue(method, i, &slot);
    }
    core::ArgumentList list;
    for (auto& v : values) list.push_back(&v);
    core::GenericValue result;
    EXPECT_TRUE(context.call(method, context.hasRetVal(method) ? &result : nullptr, list));
    return result;
}

// Sets the client flag for one test and puts the previous one back.
class ClientSide {
public:
    explicit ClientSide(bool client) : previous_(core::settings().isClient()) { core::settings().setClient(client); }
    ~ClientSide() { core::settings().setClient(previous_); }

private:
    bool previous_;
};

void expectScriptError(const core::ContextException& e, const char* textId)
{
    EXPECT_EQ(e.message(), tabra::loadResourceString(textId));
    EXPECT_EQ(e.categories(), core::Exception::categoryOf(6));
}

class ScriptObjectBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        context_ = object_.createInstance();
        ASSERT_TRUE(context_);
    }
    Sample& sample() { return sampleOf(context_.get()); }

    SampleTypeObject object_;
    core::ComPtr<core::IContext> context_;
};

TEST_F(ScriptObjectBaseTest, ScriptReadsWritesAndCallsThroughTheRows)
{
    ClientSide server(false);
    ASSERT_TRUE(writeProperty(*context_, u"заголовок", core::Value(u"Лист")));
    EXPECT_EQ(sample().title, u"Лист");
    EXPECT_TRUE(readProperty(*context_, u"TITLE").equals(core::Value(u"Лист")));
    EXPECT_FALSE(writeProperty(*context_, u"Inner", core::Value(u"x"))) << "read-only property";

    EXPECT_TRUE(callMethod(*context_, u"Сцепить", {core::Value(u"1")}).equals(core::Value(u"Лист-1")));
    EXPECT_TRUE(callMethod(*context_, u"concat", {core::Value(u"2"), core::Value(u"+")}).equals(core::Value(u"Лист+2")));
    EXPECT_TRUE(callMethod(*context_, u"Reset", {}).isUndefined());
    EXPECT_EQ(sample().resets, 1);
    EXPECT_EQ(sample().title, u"");
}

TEST_F(ScriptObjectBaseTest, IndexesOutsideTheTablesAnswerFalse)
{
    core::GenericValue value;
    EXPECT_FALSE(context_->getPropVal(2, value));
    EXPECT_FALSE(context_->getPropVal(-1, value));
    EXPECT_FALSE(context_->setPropVal(2, value));
    EXPECT_FALSE(context_->call(2, nullptr, {}));
}

TEST_F(ScriptObjectBaseTest, OnTheClientNotOnClientRowsAreRefusedBeforeTheirOperationRuns)
{
    ClientSide client(true);
    core::GenericValue value;
    try {
        context_->getPropVal(0, value);
        ADD_FAILURE() << "reading was not refused";
    } catch (const core::ContextException& e) {
        expectScriptError(e, "IDS_TABRA_PROPERTYNOTAVAILABLEONCLIENT");
    }
    try {
        context_->setPropVal(0, core::GenericValue(core::Value(u"x")));
        ADD_FAILURE() << "writing was not refused";
    } catch (const core::ContextException& e) {
        expectScriptError(e, "IDS_TABRA_PROPERTYNOTAVAILABLEONCLIENT");
    }
    // The arguments are not looked at: null entries would crash the body.
    try {
        context_->call(0, &value, {nullptr, nullptr});
        ADD_FAILURE() << "the call was not refused";
    } catch (const core::ContextException& e) {
        expectScriptError(e, "IDS_TABRA_METHODNOTAVAILABLEONCLIENT");
    }
    EXPECT_EQ(sample().concatCalls, 0);
    EXPECT_EQ(sample().title, u"");

    EXPECT_TRUE(context_->getPropVal(1, value)) << "rows without the flag work on the client";
    EXPECT_TRUE(context_->call(1, nullptr, {}));
}

TEST_F(ScriptObjectBaseTest, TheClientFlagIsReadOnEveryAccess)
{
    core::GenericValue value;
    {
        ClientSide client(true);
        EXPECT_THROW(context_->getPropVal(0, value), core::ContextException);
    }
    ClientSide server(false);
    EXPECT_TRUE(context_->getPropVal(0, value));
}

TEST_F(ScriptObjectBaseTest, ContextOfAPropertyValueIsReadOnlyForContextFromValueRows)
{
    auto extension = core::query<core::IContextDefExt>(context_);
    ASSERT_TRUE(extension);
    EXPECT_FALSE(extension->getPropContextDefBase(0));
    EXPECT_EQ(sample().innerReads, 0);

    core::ComPtr<IUnknown> inner = extension->getPropContextDefBase(1);
    ASSERT_TRUE(inner);
    EXPECT_EQ(sample().innerReads, 1);
    auto innerContext = core::query<core::IContext>(inner);
    ASSERT_TRUE(innerContext);
    EXPECT_EQ(*innerContext->getTypeGuid(), kSampleType.typeId);
    EXPECT_FALSE(extension->getPropContextDefBase(2));
}

TEST_F(ScriptObjectBaseTest, TypeInformationIsTheTypeObjects)
{
    auto extension = core::query<core::IContextDefExt>(context_);
    ASSERT_TRUE(extension);
    core::ContextValueInfo info;
    extension->getPropInfo(1, info);
    EXPECT_EQ(info.englishName, u"Inner");
    EXPECT_FALSE(info.anyType);
    extension->getMethodReturnInfo(0, info);
    EXPECT_EQ(info.russianName, u"Сцепить");
    EXPECT_EQ(info.types, core::TypeDomainPattern(core::kStringTypeId));
    core::ContextVariantInfo variant;
    EXPECT_EQ(extension->getMethodParamInfos(0, 0, &variant), 0);
    EXPECT_EQ(variant.params.size(), 2u);
    EXPECT_FALSE(extension->isCollection());
    // The instance answers categories itself, and answers false.
    EXPECT_FALSE(extension->getMethodCatagory(1, 1));
    EXPECT_FALSE(extension->propIndexAccessDisabled(0));
}

TEST(ScriptObjectBaseUnboundTest, WithoutExtendedInformationTheAnswersSayNothing)
{
    core::ComPtr<core::IValue> value;
    ASSERT_EQ(core::create_plain<Sample>(core::IValue::iid, value.putVoid()), S_OK);
    auto extension = core::query<core::IContextDefExt>(value);
    ASSERT_TRUE(extension);

    core::ContextVariantInfo variant;
    variant.englishText = u"old";
    variant.russianText = u"старый";
    variant.params.push_back(tabra::ParamDescriptor({u"A", u"А"}, true, false, {}));
    EXPECT_EQ(extension->getMethodParamInfos(0, 0, &variant), tabra::kNothingDescribed);
    EXPECT_TRUE(variant.englishText.empty());
    EXPECT_TRUE(variant.russianText.empty());
    EXPECT_TRUE(variant.params.empty());
    EXPECT_EQ(extension->getCtrParamInfos(0, nullptr), tabra::kNothingDescribed);
    EXPECT_EQ(extension->getEventParamInfos(0, nullptr), tabra::kNothingDescribed);

    core::ContextValueInfo info;
    info.englishName = u"old";
    extension->getPropInfo(0, info);
    EXPECT_TRUE(info.englishName.empty());
    EXPECT_TRUE(info.anyType);
    core::ContextValueInfo item;
    extension->getCollectionItemInfo(item);
    EXPECT_TRUE(item.anyType);
    EXPECT_FALSE(extension->isCollection());
}

TEST_F(ScriptObjectBaseTest, InstanceAnswersItsThreeInterfaces)
{
    for (const GUID& iid : {core::IValue::iid, core::IContext::iid, core::IContextDefExt::iid}) {
        void* out = nullptr;
        ASSERT_EQ(context_->QueryInterface(iid, &out), S_OK);
        static_cast<IUnknown*>(out)->Release();
    }
    void* out = &out;
    EXPECT_EQ(context_->QueryInterface(core::IType::iid, &out), E_NOINTERFACE);
    EXPECT_EQ(core::query<IUnknown>(context_).get(), core::query<IUnknown>(core::query<core::IValue>(context_)).get());
}

}  // namespace
}  // namespace scripting_test
