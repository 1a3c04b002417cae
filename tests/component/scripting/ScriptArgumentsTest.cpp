// Reading script arguments and trimming names.
#include "component/scripting/ScriptArguments.h"

#include <gtest/gtest.h>

#include "core/EnumValues.h"
#include "core/UncountedObject.h"
#include "core/Utf.h"
#include "core/Value.h"

namespace scripting_test {
namespace {

struct Enumeration {
    GUID typeId;
    GUID managerClsid;
};
constexpr Enumeration kShade{core::guid("{1D2C3B4A-5F6E-4A7B-8C9D-0E1F2A3B4C5D}"), core::guid("{1D2C3B4B-5F6E-4A7B-8C9D-0E1F2A3B4C5D}")};
constexpr Enumeration kStep{core::guid("{7E6D5C4B-3A29-4818-9706-F5E4D3C2B1A0}"), core::guid("{7E6D5C4C-3A29-4818-9706-F5E4D3C2B1A0}")};

template <const Enumeration& E>
class ValueType : public core::EnumValTypeBase {
public:
    ValueType() : EnumValTypeBase(E.managerClsid, 0) {}
    const GUID* getTypeGuid() override { return &E.typeId; }
    const char16_t* getTypeString(int) override { return u"Test"; }
};

// A value type object for one test; it ends through its destroy interface.
template <const Enumeration& E>
class TypeObject {
public:
    TypeObject() { EXPECT_EQ(core::create_uncounted<ValueType<E>>(core::IType::iid, reinterpret_cast<void**>(&type_)), S_OK); }
    ~TypeObject()
    {
        void* destroyer = nullptr;
        if (type_ && succeeded(type_->QueryInterface(core::IDestroy::iid, &destroyer)))
            static_cast<core::IDestroy*>(destroyer)->destroy();
    }
    // A value of the enumeration with the code.
    core::GenericValue value(int32_t code)
    {
        core::ComPtr<core::IValue> object(new core::Object<core::EnumValValueBase>(core::EnumValItem{code, {u"V", u"З"}, false}));
        static_cast<core::EnumValValueBase*>(object.get())->setIType(type_);
        return core::GenericValue(core::Value(object.get()));
    }

private:
    core::IType* type_ = nullptr;
};

TEST(ScriptArgumentsTest, TypedCodeIsReadOnlyFromAValueOfThatType)
{
    TypeObject<kShade> shade;
    TypeObject<kStep> step;
    core::GenericValue shadeValue = shade.value(5);
    core::GenericValue stepValue = step.value(2);
    core::GenericValue number(core::Value(core::Numeric(5)));
    core::GenericValue undefined;
    const core::ArgumentList arguments{&shadeValue, &stepValue, &number, &undefined, nullptr};

    int32_t code = -7;
    EXPECT_TRUE(tabra::getTypedArgumentCode(arguments, 0, kShade.typeId, code));
    EXPECT_EQ(code, 5);
    code = -7;
    for (int n : {1, 2, 3, 4, 5, -1}) {
        EXPECT_FALSE(tabra::getTypedArgumentCode(arguments, n, kShade.typeId, code)) << n;
        EXPECT_EQ(code, -7) << n;
    }
    EXPECT_TRUE(tabra::getTypedArgumentCode(arguments, 1, kStep.typeId, code));
    EXPECT_EQ(code, 2);
}

TEST(ScriptArgumentsTest, UndefinedIsAnOmittedArgumentNotAnEmptyOne)
{
    core::GenericValue omitted;
    core::GenericValue empty(core::Value(u""));
    core::GenericValue null(core::Value::null());
    const core::ArgumentList arguments{&omitted, &empty, &null};
    EXPECT_TRUE(tabra::isArgumentUndefined(arguments, 0));
    EXPECT_FALSE(tabra::isArgumentUndefined(arguments, 1));
    EXPECT_FALSE(tabra::isArgumentUndefined(arguments, 2));
    EXPECT_TRUE(tabra::isArgumentUndefined(arguments, 3)) << "beyond the list";
}

TEST(ScriptArgumentsTest, ArgumentInterfaceIsQueriedFromTheHeldObject)
{
    TypeObject<kShade> shade;
    core::GenericValue value = shade.value(1);
    core::GenericValue text(core::Value(u"x"));
    const core::ArgumentList arguments{&value, &text};
    core::ComPtr<core::IValue> held = tabra::queryArgumentInterface<core::IValue>(arguments, 0);
    EXPECT_EQ(held.get(), value.getIValue());
    EXPECT_FALSE(tabra::queryArgumentInterface(arguments, 0, core::IContext::iid));
    EXPECT_FALSE(tabra::queryArgumentInterface(arguments, 1, core::IValue::iid));
    EXPECT_FALSE(tabra::queryArgumentInterface(arguments, 2, core::IValue::iid));
}

TEST(ScriptArgumentsTest, Trims)
{
    struct Case {
        const char16_t* text;
        const char16_t* both;
        const char16_t* right;
    };
    const Case cases[] = {
        {u"  a b  ", u"a b", u"  a b"},
        {u"   ", u"", u""},
        {u"", u"", u""},
        {u"\t\u00A0name\n", u"name", u"\t\u00A0name"},
        {u"x", u"x", u"x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(core::utf16_to_utf8(c.text));
        EXPECT_EQ(tabra::trimSpaces(c.text), c.both);
        EXPECT_EQ(tabra::trimRight(c.text), c.right);
    }
}

}  // namespace
}  // namespace scripting_test
