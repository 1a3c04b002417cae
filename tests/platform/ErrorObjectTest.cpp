#include <gtest/gtest.h>

#include <typeinfo>

#include "core/ErrorObject.h"
#include "core/Process.h"

namespace {

using core::Exception;
using core::IErrorObject;

constexpr GUID kRegisteredClass = core::guid("{3C1D8E27-6A4B-4F90-8B2E-5D7A9C0E1F31}");

class ComponentException : public Exception {
public:
    ComponentException() = default;
    explicit ComponentException(std::u16string message)
        : Exception(kRegisteredClass, std::move(message))
    {
    }
    std::shared_ptr<const Exception> clone() const override { return std::make_shared<ComponentException>(*this); }
    [[noreturn]] void rethrow() const override { throw ComponentException(*this); }
};

// The error object a component registers under its exception's class id: it takes only
// exceptions of its own class.
class RegisteredErrorObject : public core::ObjectRoot, public IErrorObject {
public:
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IErrorObject>(this, iid); }
    void assign(const Exception& exception) override
    {
        held_ = dynamic_cast<const ComponentException&>(exception);
        ++assigned;
    }
    void descr(std::u16string& out) override { out = u"registered: " + held_.descr(); }
    void inner(std::shared_ptr<const Exception>& out) override { out = held_.innerPtr(); }
    void rethrow() override { held_.rethrow(); }
    const Exception& exception() override { return held_; }
    void setOnClientFromServer() override { held_.setOnClientFromServer(); }

    static inline int assigned = 0;

private:
    ComponentException held_;
};

class ErrorObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        process.registerClass({.clsid = kRegisteredClass, .creator = core::creator_plain_only<RegisteredErrorObject>});
        core::set_current_process(&process);
        RegisteredErrorObject::assigned = 0;
    }
    void TearDown() override { core::set_current_process(nullptr); }
    core::ZOKA_Process process;
};

TEST_F(ErrorObjectTest, GenericObjectHoldsACopyOfItsOwnClass)
{
    auto inner = std::make_shared<core::IOException>(u"disk");
    core::ContextException original(inner);
    auto object = original.object();
    ASSERT_TRUE(object);
    std::u16string text;
    object->descr(text);
    EXPECT_EQ(text, u"disk");
    std::shared_ptr<const Exception> got;
    object->inner(got);
    EXPECT_EQ(got, inner);
    EXPECT_EQ(typeid(object->exception()), typeid(core::ContextException));
    EXPECT_NE(&object->exception(), &original) << "a copy";

    object->setOnClientFromServer();
    EXPECT_TRUE(object->exception().onClientFromServer());
    EXPECT_FALSE(original.onClientFromServer());
    EXPECT_THROW(object->rethrow(), core::ContextException);

    object->assign(core::FileException(8, u"f", 1, u"u", u"bad"));
    EXPECT_THROW(object->rethrow(), core::FileException);
}

TEST_F(ErrorObjectTest, RegisteredClassIsTheErrorObjectOfItsExceptions)
{
    ComponentException original(u"component error");
    auto object = original.object();
    ASSERT_TRUE(object);
    EXPECT_EQ(RegisteredErrorObject::assigned, 1);
    std::u16string text;
    object->descr(text);
    EXPECT_EQ(text, u"registered: component error");
    EXPECT_THROW(object->rethrow(), ComponentException);
}

struct GenericCase {
    const char* name;
    bool withProcess;
};

// A plain Exception under the registered class id (as one read back from a stream is) is refused
// by the registered object; without a process no class is asked at all.
TEST_F(ErrorObjectTest, OtherwiseTheGenericObjectHoldsIt)
{
    for (GenericCase c : {GenericCase {"refused by the registered class", true}, GenericCase {"no process", false}}) {
        SCOPED_TRACE(c.name);
        core::set_current_process(c.withProcess ? &process : nullptr);
        Exception original(kRegisteredClass, u"component error");
        auto object = original.object();
        ASSERT_TRUE(object);
        EXPECT_EQ(RegisteredErrorObject::assigned, 0);
        std::u16string text;
        object->descr(text);
        EXPECT_EQ(text, u"component error");
        EXPECT_EQ(object->exception().classId(), kRegisteredClass);
    }
}

}  // namespace
