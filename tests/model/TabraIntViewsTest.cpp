// The document and its attached view: commands passed on, and views told that what they show
// is no longer valid; a document without the host's view does without.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Value.h"
#include "model/DocumentTestSupport.h"
#include "model/RecordingAttachedView.h"

namespace tabra {
namespace {

class TabraIntViewsTest : public testing::Test {
protected:
    core::ComPtr<ITabraDocument> viewedDocument()
    {
        process.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                         .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                         .categories = {kDocumentExtensionCategory}});
        core::ComPtr<ITabraDocument> document = test::newDocument();
        EXPECT_NE(test::RecordingAttachedView::last, nullptr);
        return document;
    }
    static bool viewWasCalled(const char* call)
    {
        const std::vector<std::string>& calls = test::RecordingAttachedView::last->calls;
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    test::CurrentProcess process;
};

TEST_F(TabraIntViewsTest, CommandsGoToTheAttachedView)
{
    core::ComPtr<ITabraDocument> document = viewedDocument();
    document->forwardToView(68, nullptr);
    EXPECT_TRUE(viewWasCalled("forwardedCommand"));
}

TEST_F(TabraIntViewsTest, AChangedPrintSettingInvalidatesTheView)
{
    core::ComPtr<ITabraDocument> document = viewedDocument();
    // Final construction clears the print area, which invalidates the view already.
    EXPECT_TRUE(viewWasCalled("invalidateView"));
    test::RecordingAttachedView::last->calls.clear();
    document->setPrintSetting(6, core::Value(u"x"));
    EXPECT_TRUE(viewWasCalled("invalidateView"));
}

TEST_F(TabraIntViewsTest, WithoutTheHostsViewNothingIsPassedOn)
{
    core::ComPtr<ITabraDocument> alone = test::newDocument();
    alone->forwardToView(1, nullptr);
    alone->setPrintSetting(6, core::Value(u"x"));
    // An extension whose view is not the host's full view gets none of these calls.
    test::registerTestExtension(process.process());
    core::ComPtr<ITabraDocument> extended = test::newDocument();
    test::viewCalls().clear();
    extended->forwardToView(1, nullptr);
    extended->setPrintSetting(6, core::Value(u"x"));
    EXPECT_TRUE(test::viewCalls().empty());
}

}  // namespace
}  // namespace tabra
