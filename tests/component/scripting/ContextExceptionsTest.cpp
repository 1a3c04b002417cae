// The errors raised to scripts.
#include "component/scripting/ContextExceptions.h"

#include <gtest/gtest.h>

#include <string>

#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"

namespace scripting_test {
namespace {

TEST(ContextExceptionsTest, WrappedExceptionKeepsTheCaughtOneOfItsOwnClassAsInner)
{
    const tabra::TabraException caught(tabra::TabraException::kFailure, u"book.mxl");
    // The wrapper adds nothing of its own: message, categories, second identifier and extra data
    // are empty, and the information sits in the inner exception.
    const core::ContextException wrapped = tabra::makeContextException(caught);
    EXPECT_EQ(wrapped.classId(), core::ContextException::kClassId);
    EXPECT_TRUE(wrapped.message().empty());
    EXPECT_EQ(wrapped.secondId(), core::kUUIDNull);
    EXPECT_TRUE(wrapped.categories().none());
    EXPECT_TRUE(wrapped.extra().empty());
    ASSERT_NE(wrapped.inner(), nullptr);
    EXPECT_EQ(wrapped.inner()->classId(), tabra::TabraException::kClassId);
    // The cast succeeds only if the inner exception is a full TabraException. A copy cut down to
    // the base class would fail here and would have lost the file name kept in detail().
    const auto* inner = dynamic_cast<const tabra::TabraException*>(wrapped.inner());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->detail(), u"book.mxl");
    // Although its message is empty, the wrapper describes itself with the text of the caught
    // exception.
    EXPECT_EQ(wrapped.descr(), caught.descr());
}

TEST(ContextExceptionsTest, ScriptErrorsCarryTheBundleTextAndTheirCategories)
{
    struct Case {
        core::ContextException error;
        const char* textId;
        core::CategorySet categories;
    };
    // Printing errors carry the two categories 0 and 1 and do not include category 6, which a
    // script error gets when no categories are passed.
    core::CategorySet print;
    print.set(0);
    print.set(1);
    const Case cases[] = {
        {tabra::makeScriptError("IDS_TABRA_OUTPUTDISABLED"), "IDS_TABRA_OUTPUTDISABLED", core::Exception::categoryOf(6)},
        {tabra::makeScriptError("IDS_TABRAERROR_PRINTINFOERROR", tabra::makePrintErrorCategories()),
         "IDS_TABRAERROR_PRINTINFOERROR", print},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.error.message(), tabra::loadResourceString(c.textId));
        // The identifier is widened character by character for the comparison, which works as it
        // is plain ASCII. It shows that a real text was found and the identifier was not simply
        // returned.
        EXPECT_NE(c.error.message(), std::u16string(c.textId, c.textId + std::char_traits<char>::length(c.textId)));
        EXPECT_EQ(c.error.categories(), c.categories);
        EXPECT_EQ(c.error.secondId(), core::ContextException::kSourceId);
    }
    EXPECT_EQ(tabra::makePrintErrorCategories(), print);
}

TEST(ContextExceptionsTest, RaiseThrowsTheScriptError)
{
    try {
        tabra::raiseScriptError("IDS_TABRA_METHODNOTAVAILABLEONSERVER");
        // Reached when nothing is thrown; without it a call that returns quietly would let the
        // test pass.
        FAIL() << "nothing was raised";
    } catch (const core::ContextException& e) {
        EXPECT_EQ(e.message(), tabra::loadResourceString("IDS_TABRA_METHODNOTAVAILABLEONSERVER"));
        EXPECT_EQ(e.categories(), core::Exception::categoryOf(tabra::kScriptErrorCategory));
    }
}

}  // namespace
}  // namespace scripting_test
