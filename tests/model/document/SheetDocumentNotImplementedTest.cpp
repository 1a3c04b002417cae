// Operations the document does not carry out yet raise a clear error naming them.
#include <gtest/gtest.h>

#include <functional>

#include "core/Utf.h"
#include "core/Value.h"
#include "model/DocumentTestSupport.h"
#include "model/area/AreaRef.h"
#include "model/common/TabraException.h"

namespace tabra {
namespace {

// Runs an operation on a new document and expects a TabraException with the failure code, whose
// detail is "not implemented: " plus the case's name and whose message contains that detail. The
// name is therefore both the test's label and part of the expected text, and must match what the
// document reports.
struct PendingCase {
    const char* name;
    std::function<void(ITabraDocument&)> call;
};

class SheetDocumentNotImplementedTest : public testing::TestWithParam<PendingCase> {};

TEST_P(SheetDocumentNotImplementedTest, RaisesFailureNamingTheOperation)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    try {
        GetParam().call(*document);
        // FAIL ends the test body here, so a call that returns normally cannot pass by skipping
        // the checks in the handler.
        FAIL() << "no exception";
    } catch (const TabraException& e) {
        EXPECT_EQ(e.code(), TabraException::kFailure);
        EXPECT_EQ(e.detail(), u"not implemented: " + core::utf8_to_utf16(GetParam().name));
        EXPECT_NE(e.message().find(e.detail()), std::u16string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SheetDocumentNotImplementedTest,
    testing::Values(PendingCase{"importXlsFromStorage", [](ITabraDocument& d) { d.importXlsFromStorage(core::Value(), u"", 0); }}),
    [](const testing::TestParamInfo<PendingCase>& p) {
        std::string name = p.param.name;
        // The test framework refuses spaces in parameter names, so they become underscores here.
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

}  // namespace
}  // namespace tabra
