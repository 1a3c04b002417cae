// The document's own paginators with the layout layer's classes registered: the printing layout's
// paginator made over the print measuring context with the document's print settings, the page
// extent it gives, the paginator made for a view, and both laid out again from a changed row.
#include <gtest/gtest.h>

#include "core/CoreServices.h"
#include "core/GraphicsServices.h"
#include "core/PrintSettings.h"
#include "layout/layouter/TabraLayouter.h"
#include "layout/paginator/Paginator.h"
#include "model/DocumentTestSupport.h"
#include "model/area/AreaRef.h"
#include "model/document/SheetDocument.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/measure/ZoomScale.h"
#include "model/settings/PrintSettingIndex.h"

namespace tabra {
namespace {

class DocumentPaginationTest : public testing::Test {
protected:
    DocumentPaginationTest()
    {
        core::register_core_services(process_.process());
        core::register_graphics_services(process_.process());
        core::register_print_settings(process_.process());
        process_.process().registerClass(
            {.clsid = TabraLayouter::kClassId, .creator = &TabraLayouter::creator, .sharingKind = 0});
        process_.process().registerClass({.clsid = Paginator::kClassId, .creator = &Paginator::creator, .sharingKind = 0});
        document = test::newDocument();
        for (int32_t row = 0; row < 200; ++row) document->setRowFormat(row, test::formatWith(kPropHeight, 45u));
        for (int32_t column = 0; column < 3; ++column)
            document->setColumnFormat(column, document->getDefaultColumnSet().get(), test::formatWith(kPropWidth, 80u));
    }

    test::CurrentProcess process_;
    core::ComPtr<ITabraDocument> document;
};

TEST_F(DocumentPaginationTest, ThePrintingPaginatorTakesThePrintSettingsAndIsKept)
{
    document->setPrintSetting(kPrintScale, core::Value(core::Numeric(80)));
    document->setPrintSetting(kPrintPerPage, core::Value(core::Numeric(2)));
    EXPECT_FALSE(document->getPaginator(false));
    core::ComPtr<IPaginator> paginator = document->getPaginator(true);
    ASSERT_TRUE(paginator);
    EXPECT_EQ(document->getPaginator(false), paginator);
    EXPECT_EQ(paginator->getLayouter()->getZoom(), 80);
    EXPECT_EQ(paginator->getLayouter()->getMetrics()->horizontalResolution, 600);
    EXPECT_EQ(paginator->getPrintLayoutParams().perPage, 2);
    EXPECT_GT(paginator->getPaperSize().width, 0);

    // A change of the print settings invalidates the views: the paginator lets go of the document.
    document->setPrintSetting(kPrintScale, core::Value(core::Numeric(90)));
    EXPECT_FALSE(paginator->getLayouter());
    EXPECT_EQ(document->getPaginator(true)->getLayouter()->getZoom(), 90);
}

TEST_F(DocumentPaginationTest, ThePageExtentIsTheFarCornerOfTheGridAndInvalidatingItDropsTheGrid)
{
    core::ComPtr<IPaginator> paginator = document->getPaginator(true);
    ASSERT_TRUE(paginator);
    ASSERT_TRUE(document->updatePageExtent(paginator.get()));
    EXPECT_FALSE(document->isPageExtentInvalid());
    const core::Point extent = document->getPageExtent();
    EXPECT_EQ(extent.x, paginator->getColumnBreakPositions().back());
    EXPECT_EQ(extent.y, paginator->getRowBreakPositions().back());
    EXPECT_GT(paginator->getRowBreakPositions().size(), 2u);  // 200 rows are more than a page

    document->setPageExtentInvalid(true);
    EXPECT_TRUE(paginator->getRowBreakPositions().empty());
}

TEST_F(DocumentPaginationTest, AnEmptyDocumentHasNoPageExtent)
{
    core::ComPtr<ITabraDocument> empty = test::newDocument();
    core::ComPtr<IPaginator> paginator = empty->getPaginator(true);
    ASSERT_TRUE(paginator);
    EXPECT_FALSE(empty->updatePageExtent(paginator.get()));
    EXPECT_TRUE(empty->isPageExtentInvalid());
}

TEST_F(DocumentPaginationTest, AViewsPaginatorIsMadeOnceAndLetGo)
{
    core::ComPtr<IDocumentText> text = core::query<IDocumentText>(document);
    core::ComPtr<IPaginator> first = text->createView(document.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(text->createView(document.get()), first);
    text->releaseView();
    EXPECT_FALSE(first->getLayouter());  // detached from the document and its layouter
    EXPECT_NE(text->createView(document.get()), first);
}

TEST_F(DocumentPaginationTest, ChangedRowsAreLaidOutAgainByTheDocumentsLayouters)
{
    struct Case {
        const char* name;
        int32_t mergedRows;  // a merge of that many rows from row 0, none when 0
        int32_t changedRow;
        int32_t refreshedRow;
    };
    const Case cases[] = {
        {"from the changed row", 0, 20, 10},
        // The rows a merge reaches up over are laid out again too.
        {"from above a merge", 15, 5, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document = test::newDocument();
        for (int32_t row = 0; row < 200; ++row) document->setRowFormat(row, test::formatWith(kPropHeight, 45u));
        if (c.mergedRows > 0)
            document->mergeCells(AreaRef::makeRect(0, 1, c.mergedRows - 1, 1, AreaOwner(document->getDefaultColumnSet())));
        auto& model = static_cast<SheetDocument&>(*document);
        const core::ComPtr<ITabraLayouter> layouters[] = {model.getLayouter(), document->getPaginator(true)->getLayouter()};
        std::vector<int32_t> tops;
        for (const auto& layouter : layouters) tops.push_back(layouter->getCellRectInView(100, 0).top);
        // Hidden, the row takes no height.
        document->setRowFormat(c.changedRow, test::formatWith(kPropHidden, 1u));
        document->refreshViewsFromRow(c.refreshedRow);
        for (size_t i = 0; i < std::size(layouters); ++i) {
            SCOPED_TRACE(i);
            // A new layouter over the same measuring context lays the changed document out afresh.
            core::ComPtr<ITabraLayouter> fresh;
            ASSERT_EQ(TabraLayouter::creator(nullptr, ITabraLayouter::iid, fresh.putVoid()), S_OK);
            fresh->setDocument(document.get());
            fresh->setMeasureContext(layouters[i]->getMeasureContext());
            const int32_t expected = fresh->getCellRectInView(100, 0).top;
            ASSERT_LT(expected, tops[i]);
            EXPECT_EQ(layouters[i]->getCellRectInView(100, 0).top, expected);
        }
    }
}

}  // namespace
}  // namespace tabra
