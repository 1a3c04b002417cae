// The document and its views: commands passed on, views told that what they show is no longer
// valid and which rows changed, the cells of areas sent to the view, the view's paginator (a
// document without the host's view makes its own when the layout layer is there), and the
// measuring contexts.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CoreServices.h"
#include "core/Exception.h"
#include "core/GraphicsServices.h"
#include "core/Value.h"
#include "model/CountingListener.h"
#include "model/DocumentTestSupport.h"
#include "model/RecordingAttachedView.h"
#include "model/common/TabraException.h"
#include "model/content/ContentRecord.h"
#include "model/document/SheetDocument.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/IPaginator.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ZoomScale.h"
#include "model/merge/MergeEntry.h"

namespace tabra {
namespace {

// Checks what a document passes on to the view attached to it, and what it does when there is
// none. viewedDocument registers RecordingAttachedView before it creates the document, and the
// tests then read the calls, cells and rows the view recorded through its static last pointer.
// Documents made without that step show the behaviour alone. SentCellsTest adds a small table with
// a merged cell and a row with a column set of its own. The later tests turn to the paginator and
// the measuring contexts, which depend on the services a test registers in its process.
class SheetDocumentViewsTest : public testing::Test {
protected:
    core::ComPtr<ITabraDocument> viewedDocument()
    {
        // The class has to be registered in the extension category before the document is made,
        // since the document creates its view while it is being set up.
        process.process().registerClass({.clsid = test::RecordingAttachedView::kClassId,
                                         .creator = core::creator_plain_or_aggregated<test::RecordingAttachedView>,
                                         .categories = {kDocumentExtensionCategory}});
        core::ComPtr<ITabraDocument> document = test::newDocument();
        // EXPECT is used because an ASSERT returns without a value and so cannot stand in a
        // function that returns the document.
        EXPECT_NE(test::RecordingAttachedView::last, nullptr);
        return document;
    }
    // Looks for the call anywhere in the record, whatever its place or count. It reads through
    // last, so viewedDocument must have run.
    static bool viewWasCalled(const char* call)
    {
        const std::vector<std::string>& calls = test::RecordingAttachedView::last->calls;
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // Belongs to the single test. The tests without a view register none and count on no class
    // being left over from an earlier test.
    test::CurrentProcess process;
};

using Received = test::RecordingAttachedView::ReceivedCell;

void putText(ITabraDocument& document, int32_t row, int32_t column, const char16_t* text)
{
    ContentRecord content;
    content.setText(core::LocalWString(core::kNeutralLanguageKey, text));
    document.setCellContent(row, column, content);
}

// A paginator as the host's view makes it.
class StubPaginator : public core::ObjectRoot, public IPaginator {
public:
    // IPaginator is the interface the stub offers; the test asks for it when creating the object.
    void* findInterface(const IID& iid) noexcept override { return core::findIn<IPaginator>(this, iid); }
    void setDocumentAndLayouter(ITabraDocument*, ITabraLayouter*) override {}
    bool paginate(bool, bool) override { return false; }
    core::ComPtr<ITabraLayouter> getLayouter() override { return {}; }
    int32_t getPagesPerSheet() override { return 1; }
    void setPrintLayoutParams(const PrintLayoutParams&) override {}
    const PrintLayoutParams& getPrintLayoutParams() override { return params; }
    void setPaperSize(const PageSize&) override {}
    const PageSize& getPaperSize() override { return paper; }
    PageBreakPositions& getColumnBreakPositions() override { return columns; }
    void clearColumnBreakPositions() override {}
    PageBreakPositions& getRowBreakPositions() override { return rows; }
    void clearRowBreakPositions() override {}
    void clearPages() override {}
    PageStartList& getPageFirstRows() override { return firstRows; }
    PageStartList& getPageFirstColumns() override { return firstColumns; }
    void setPaginateColumnSets(bool) override {}

    // The getters above return references, so the stub needs members that live as long as it does.
    PrintLayoutParams params;
    PageSize paper;
    PageBreakPositions columns;
    PageBreakPositions rows;
    PageStartList firstRows;
    PageStartList firstColumns;
};

// Cells a, d and the merged cell m (rows and columns 1..2, its covered cell x) in the default
// column set; row 5 has a column set of its own with cell o.
class SentCellsTest : public SheetDocumentViewsTest {
protected:
    // The order matters twice. The text x is put in before the merge, so the covered cell really
    // has content that must not be sent. Row 5 gets its column set before its text, so that o
    // belongs to that set and not to the default one.
    void SetUp() override
    {
        document = viewedDocument();
        // A plain pointer that keeps nothing alive; the document beside it is held for the whole
        // test.
        view = test::RecordingAttachedView::last;
        putText(*document, 0, 0, u"a");
        putText(*document, 0, 3, u"d");
        putText(*document, 1, 1, u"m");
        putText(*document, 2, 2, u"x");
        document->mergeArea(MergeEntry({1, 1, 2, 2}, MergeEntry::kMerge, document->getDefaultColumnSet()));
        document->setColumnSetOfRow(5, ColumnSet::create());
        putText(*document, 5, 0, u"o");
    }
    // Takes rows and columns as top, left, bottom, right, always in the default column set.
    // Nothing is sorted here, so tests can pass reversed edges.
    AreaRef rect(int32_t top, int32_t left, int32_t bottom, int32_t right)
    {
        return AreaRef::makeRect(top, left, bottom, right, AreaOwner(document->getDefaultColumnSet()));
    }

    core::ComPtr<ITabraDocument> document;
    test::RecordingAttachedView* view = nullptr;
};

TEST_F(SentCellsTest, TheViewGetsEachCellOnceAndAMergedCellAsItsTopLeftCell)
{
    // Left 3 and right 0 are given in reverse, and the columns between them are covered all the
    // same.
    EXPECT_TRUE(document->sendAreaCellsToView(rect(0, 3, 5, 0)));
    // A received cell is column, row, text: d at row 0, column 3 arrives as {3, 0}. The covered x
    // is missing, and so is o, because row 5 has another column set.
    EXPECT_EQ(view->receivedCells, (std::vector<Received>{{0, 0, u"a"}, {3, 0, u"d"}, {1, 1, u"m"}}));
}

TEST_F(SentCellsTest, AnAreaInsideAMergedCellSendsItsTopLeftCell)
{
    // The area is just the covered cell (2, 2). What goes out is m at (1, 1), which lies outside
    // the area asked for.
    EXPECT_TRUE(document->sendAreaCellsToView(rect(2, 2, 2, 2)));
    EXPECT_EQ(view->receivedCells, (std::vector<Received>{{1, 1, u"m"}}));
}

TEST_F(SentCellsTest, OnlyRowsOfTheAreasColumnSetAreSent)
{
    // The rectangle also spans row 0, where a stands in column 0, but that row uses the default
    // column set. Only row 5 matches.
    const AreaRef otherSet = AreaRef::makeRect(0, 0, 5, 0, AreaOwner(document->getColumnSetOfRow(5)));
    EXPECT_TRUE(document->sendAreaCellsToView(otherSet));
    EXPECT_EQ(view->receivedCells, (std::vector<Received>{{0, 5, u"o"}}));
}

TEST_F(SentCellsTest, TheAnswerIsWhetherTheViewTookACell)
{
    view->takesCells = false;
    EXPECT_FALSE(document->sendAreaCellsToView(rect(0, 0, 1, 1)));
    // Both a and m were offered although the view refused the first, so a refusal does not stop
    // the sending.
    EXPECT_EQ(view->receivedCells.size(), 2u);
    // An area without cells sends nothing.
    view->takesCells = true;
    // Rows 3 and 4 are empty. The view would take cells now, so false means that none was there;
    // the count stays at the 2 from before.
    EXPECT_FALSE(document->sendAreaCellsToView(rect(3, 0, 4, 3)));
    EXPECT_EQ(view->receivedCells.size(), 2u);
}

TEST_F(SentCellsTest, AreasThatAreNoRectanglesOrUpsideDownSendNothing)
{
    EXPECT_FALSE(document->sendAreaCellsToView(AreaRef(0, 5, nullptr)));
    EXPECT_FALSE(document->sendAreaCellsToView(AreaRef()));
    // Top 1 below bottom 0 is not put in order, unlike reversed columns, which are accepted.
    EXPECT_FALSE(document->sendAreaCellsToView(rect(1, 0, 0, 3)));
    EXPECT_TRUE(view->receivedCells.empty());
}

TEST_F(SentCellsTest, AnAreaOfTooManyCellsIsRefused)
{
    // The table has only a handful of cells, so it is the size of the rectangle that is refused,
    // and it is refused before a cell goes out.
    EXPECT_THROW(document->sendAreaCellsToView(rect(0, 0, SheetDocument::kMaxRowIndex, SheetDocument::kMaxColumnIndex)),
                 core::IllegalArgumentException);
    EXPECT_TRUE(view->receivedCells.empty());
}

TEST_F(SheetDocumentViewsTest, WithoutTheHostsViewNoCellIsSent)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    putText(*document, 0, 0, u"a");
    EXPECT_FALSE(document->sendAreaCellsToView(AreaRef::makeRect(0, 0, 0, 0, AreaOwner(document->getDefaultColumnSet()))));
}

TEST_F(SheetDocumentViewsTest, ChangedRowsGoToTheListenersAndTheView)
{
    core::ComPtr<ITabraDocument> document = viewedDocument();
    test::ConnectedListener listener(*document);
    // One call reaches both sides: the listener counts a single notification, and the view gets
    // the row number 7.
    document->refreshViewsFromRow(7);
    EXPECT_EQ(listener.count(), 1);
    EXPECT_EQ(test::RecordingAttachedView::last->changedRows, std::vector<int32_t>{7});
    // Alone, the document tells its listeners.
    core::ComPtr<ITabraDocument> alone = test::newDocument();
    test::ConnectedListener aloneListener(*alone);
    alone->refreshViewsFromRow(0);
    EXPECT_EQ(aloneListener.count(), 1);
}

TEST_F(SheetDocumentViewsTest, TheViewMakesAndLetsGoOfItsPaginator)
{
    core::ComPtr<ITabraDocument> document = viewedDocument();
    test::RecordingAttachedView& view = *test::RecordingAttachedView::last;
    // The view starts without a paginator, so the test puts a stub into it for the document to
    // hand on.
    ASSERT_EQ(core::create_plain<StubPaginator>(IPaginator::iid, view.paginator.putVoid()), S_OK);
    core::ComPtr<IDocumentText> text = core::query<IDocumentText>(document);
    core::ComPtr<ITabraDocument> other = test::newDocument();
    // The answer is the view's own paginator, not a new one. It is asked to work on the document
    // passed in, which here is a different one from the document that owns the view.
    EXPECT_EQ(text->createView(other.get()), view.paginator);
    EXPECT_EQ(view.paginatedDocuments, std::vector<ITabraDocument*>{other.get()});
    text->releaseView();
    // With a view attached, releaseView is passed on to it instead of being handled by the
    // document.
    EXPECT_EQ(view.calls.back(), "releaseViewPaginator");
}

TEST_F(SheetDocumentViewsTest, WithoutTheLayoutLayerNoPaginatorIsMade)
{
    // Core and graphics services are there, so only the layout layer is lacking when no paginator
    // comes back.
    core::register_core_services(process.process());
    core::register_graphics_services(process.process());
    core::ComPtr<ITabraDocument> document = test::newDocument();
    core::ComPtr<IDocumentText> text = core::query<IDocumentText>(document);
    EXPECT_FALSE(text->createView(document.get()));
    EXPECT_FALSE(document->getPaginator(true));
    // Nothing was made, so nothing is let go.
    text->releaseView();
}

TEST_F(SheetDocumentViewsTest, CommandsGoToTheAttachedView)
{
    core::ComPtr<ITabraDocument> document = viewedDocument();
    // The number of the command does not matter here; the test looks only at whether the call
    // arrives.
    document->forwardToView(68, nullptr);
    EXPECT_TRUE(viewWasCalled("forwardedCommand"));
}

TEST_F(SheetDocumentViewsTest, AChangedPrintSettingInvalidatesTheView)
{
    core::ComPtr<ITabraDocument> document = viewedDocument();
    // Final construction clears the print area, which invalidates the view already.
    EXPECT_TRUE(viewWasCalled("invalidateView"));
    // The call recorded during construction would already satisfy the check below, so the record
    // is emptied first.
    test::RecordingAttachedView::last->calls.clear();
    document->setPrintSetting(6, core::Value(u"x"));
    EXPECT_TRUE(viewWasCalled("invalidateView"));
}

TEST_F(SheetDocumentViewsTest, WithoutTheHostsViewNothingIsPassedOn)
{
    // No view is registered yet at this point, so these calls have no receiver and simply must not
    // fail.
    core::ComPtr<ITabraDocument> alone = test::newDocument();
    alone->forwardToView(1, nullptr);
    alone->setPrintSetting(6, core::Value(u"x"));
    // An extension whose view is not the host's full view gets none of these calls.
    test::registerTestExtension(process.process());
    core::ComPtr<ITabraDocument> extended = test::newDocument();
    // Emptied after the document was made, so that calls during its construction do not count.
    test::viewCalls().clear();
    extended->forwardToView(1, nullptr);
    extended->setPrintSetting(6, core::Value(u"x"));
    EXPECT_TRUE(test::viewCalls().empty());
}

TEST_F(SheetDocumentViewsTest, ThePrintMeasuringContextIsKeptUntilTheViewsAreInvalidated)
{
    core::register_core_services(process.process());
    core::register_graphics_services(process.process());
    core::ComPtr<ITabraDocument> document = test::newDocument();
    // The measuring contexts are reached through the SheetDocument class, so the interface pointer
    // is cast, and the test stops if the cast gives null.
    auto* tabra = dynamic_cast<SheetDocument*>(document.get());
    ASSERT_NE(tabra, nullptr);
    // Holding the pointer keeps the first context alive. Otherwise a new one could be created at
    // the same address and the comparison after the invalidation would mean nothing.
    const core::ComPtr<IMeasureContext> print = tabra->getMeasureContext();
    ASSERT_TRUE(print);
    EXPECT_EQ(print->getZoomScale().horizontalResolution, 600);
    // A second request gives the same object, so the context is kept and not built for each call.
    EXPECT_EQ(tabra->getMeasureContext().get(), print.get());
    document->setPrintSetting(6, core::Value(u"x"));
    // The changed print setting invalidates the views, and that drops the kept context: the next
    // request builds another.
    EXPECT_NE(tabra->getMeasureContext().get(), print.get());

    const core::ComPtr<IMeasureContext> screen = tabra->createMeasureContextForDocument();
    EXPECT_EQ(screen->getZoomScale().horizontalResolution, 96);
    // Unlike the print context at 600, the one at 96 is not kept. Each of the two calls gives an
    // object of its own.
    EXPECT_NE(tabra->createMeasureContextForDocument().get(), screen.get());
}

TEST_F(SheetDocumentViewsTest, WithoutGraphicsNoMeasuringContextIsHandedOut)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    auto* tabra = dynamic_cast<SheetDocument*>(document.get());
    ASSERT_NE(tabra, nullptr);
    // No graphics services are registered in this test. Callers get an exception, not an empty
    // pointer, from both functions.
    EXPECT_THROW(tabra->getMeasureContext(), TabraException);
    EXPECT_THROW(tabra->createMeasureContextForDocument(), TabraException);
}

}  // namespace
}  // namespace tabra
