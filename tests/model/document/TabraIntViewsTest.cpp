// The document and its views: commands passed on, views told that what they show is no longer
// valid (a document without the host's view does without), and the measuring contexts.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CoreServices.h"
#include "core/GraphicsServices.h"
#include "core/Value.h"
#include "model/DocumentTestSupport.h"
#include "model/RecordingAttachedView.h"
#include "model/common/TabraException.h"
#include "model/document/TabraInt.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ZoomScale.h"

namespace tabra {
namespace {

// The process lives as long as the test, so classes and services registered in it are there for
// documents the test makes later.
class TabraIntViewsTest : public testing::Test {
protected:
    // Makes a document with the recording view attached. The class is registered in the document
    // extension category before the document is created, because the view is made along with the
    // document; registering it later would leave the static last pointer unset.
    core::ComPtr<ITabraDocument> viewedDocument()
    {
        process.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                         .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                         .categories = {kDocumentExtensionCategory}});
        core::ComPtr<ITabraDocument> document = test::newDocument();
        EXPECT_NE(test::RecordingAttachedView::last, nullptr);
        return document;
    }
    // Looks for an exact call name in the record of the view made last. It reads that pointer
    // unchecked, so viewedDocument() has to run first.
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
    // Without emptying the record, the call left from construction would satisfy the check below
    // even if the setting did nothing.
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
    // Calls made while the document was being constructed do not count here, only those caused by
    // the two lines that follow.
    test::viewCalls().clear();
    extended->forwardToView(1, nullptr);
    extended->setPrintSetting(6, core::Value(u"x"));
    EXPECT_TRUE(test::viewCalls().empty());
}

TEST_F(TabraIntViewsTest, ThePrintMeasuringContextIsKeptUntilTheViewsAreInvalidated)
{
    // The measuring contexts need the graphics services. The last test of this file leaves them
    // out and gets exceptions from the same two calls.
    core::register_core_services(process.process());
    core::register_graphics_services(process.process());
    core::ComPtr<ITabraDocument> document = test::newDocument();
    auto* tabra = dynamic_cast<TabraInt*>(document.get());
    ASSERT_NE(tabra, nullptr);
    // This reference keeps the first context alive to the end of the test. A later context
    // therefore cannot take over its address, which makes the pointer comparison after the setting
    // has changed reliable.
    const core::ComPtr<IMeasureContext> print = tabra->getMeasureContext();
    ASSERT_TRUE(print);
    EXPECT_EQ(print->getZoomScale().horizontalResolution, 600);
    EXPECT_EQ(tabra->getMeasureContext().get(), print.get());
    // Changing a print setting invalidates the views and with them the kept context, so the next
    // request makes another one.
    document->setPrintSetting(6, core::Value(u"x"));
    EXPECT_NE(tabra->getMeasureContext().get(), print.get());

    // The document's screen context is not kept: two calls give two objects. Its resolution of 96
    // against 600 tells it from the print context.
    const core::ComPtr<IMeasureContext> screen = tabra->createMeasureContextForDocument();
    EXPECT_EQ(screen->getZoomScale().horizontalResolution, 96);
    EXPECT_NE(tabra->createMeasureContextForDocument().get(), screen.get());
}

TEST_F(TabraIntViewsTest, WithoutGraphicsNoMeasuringContextIsHandedOut)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    auto* tabra = dynamic_cast<TabraInt*>(document.get());
    ASSERT_NE(tabra, nullptr);
    // Both ways to a context must raise instead of returning a null reference.
    EXPECT_THROW(tabra->getMeasureContext(), TabraException);
    EXPECT_THROW(tabra->createMeasureContextForDocument(), TabraException);
}

}  // namespace
}  // namespace tabra
