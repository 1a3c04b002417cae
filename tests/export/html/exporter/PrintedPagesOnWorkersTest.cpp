// The printed pages of a tall sheet, whose row heights, spans and pages the CSS writer works out
// on the layout threads, are the pages one thread writes, byte for byte: dashed borders drawn
// apart as line segments, cells on backgrounds under the borders of the rows above, double lines,
// texts clipped at their neighbours, turned texts, wrapped texts in rows of fixed height, merged
// areas across page breaks, indented cells, emptied and hidden rows, missing cells of a filled
// column and rows in a second column set among them; and so are the copies of the pages, page by
// page or collated, with cell pictures and a picture drawing among them.
#include <gtest/gtest.h>

#include <string>

#include "../../xls/TallSheet.h"
#include "CssPageFixture.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentOperations.h"
#include "model/settings/PrintSettingIndex.h"
#include "support/DocumentContent.h"
#include "support/PilPicture.h"
#include "support/ThreadSettingScope.h"

namespace tabra {
namespace {

class PrintedPagesOnWorkersTest : public test::CssPageTest {
protected:
    uint32_t line(uint32_t kind, uint32_t width)
    {
        return static_cast<uint32_t>(document->addLine(core::Y4Line(kind, width, core::kDefaultLineStyleClass)));
    }

    void makeSheet()
    {
        test::makeTallSheet(*document, u"");
        const uint32_t dashed = line(4, 1);
        const uint32_t solid = line(1, 2);
        const uint32_t twin = line(3, 3);
        const uint32_t green = color(0, 160, 0);
        for (int32_t row = 10; row < test::kTallSheetRows; row += 97) {
            setCell(row, 1, u"dashed",
                    {{kPropTopBorder, dashed}, {kPropRightBorder, dashed}, {kPropBottomBorder, solid}});
            setCell(row + 1, 1, u"on green", {{kPropBackColor, green}});
            setCell(row + 1, 2, u"a long text that runs over the empty cells on its right");
            setCell(row + 1, 4, u"stop", {{kPropContainsValue, 1}});
            setCell(row + 2, 2, u"twin", {{kPropLeftBorder, twin}, {kPropTopBorder, twin}});
            setCell(row + 2, 3, u"turned", {{kPropTextOrientation, 900}});
            setCell(row + 3, 8, u"wrapped\ntext in\nthree lines", {{kPropTextPlacement, 3}});
        }
        for (int32_t row = 13; row < test::kTallSheetRows; row += 970) {
            CellFormat fixed;
            fixed.setProperty(kPropHeight, 240);
            document->setRowFormat(row, fixed);
        }
        // Cells the calling thread drafts at their turn among a range's: indented ones, those of
        // rows emptied of their cells, and missing cells under a filled column's format.
        for (const int32_t row : {255, 256, 257, 3333, 8000})
            setCell(row, 5, u"indented", {{kPropIndent, static_cast<uint32_t>(row % 3 + 1)}});
        for (const int32_t row : {767, 768, 2600, 7001}) {
            for (int32_t column = 0; column < 10; ++column) document->removeCell(row, column);
            CellFormat filled;
            filled.setProperty(kPropBackColor, green);
            document->setRowFormat(row, filled);
        }
        CellFormat columnFill;
        columnFill.setProperty(kPropBackColor, color(220, 220, 250));
        document->setColumnFormat(3, nullptr, columnFill);
        CellFormat hidden;
        hidden.setProperty(kPropHidden, 1);
        for (const int32_t row : {1500, 1501, 5555}) document->setRowFormat(row, hidden);
        const core::ComPtr<ColumnSet> second = ColumnSet::create();
        second->setColumnCount(4);
        document->assignColumnSetToRows(second.get(), AreaRef(6000, 6100, nullptr));
    }

    std::string printedPages(int32_t threads)
    {
        layoutThreads_.set(threads);
        const ExportLayout layout = screenLayout();
        const core::ComPtr<core::IFile> stream = core::create_memory_stream();
        core::ComPtr<IHtmlExporter> writer;
        EXPECT_EQ(HtmlCssExporter::creator(nullptr, IHtmlExporter::iid, writer.putVoid()), S_OK);
        writer->setOutputStream(document.get(), layout.layouter.get(), stream.get(), false, false);
        writer->setMode(1);
        EXPECT_TRUE(writer->writeDocument(nullptr));
        return streamText(*stream);
    }

    test::LayoutThreadsScope layoutThreads_;
};

TEST_F(PrintedPagesOnWorkersTest, WorkersWriteThePagesOfOneThread)
{
    makeSheet();
    const std::string oneThread = printedPages(1);
    // The sheet makes many printed pages, with line segments, long and turned texts.
    ASSERT_NE(oneThread.find("page-break-after"), std::string::npos);
    ASSERT_NE(oneThread.find("tbrAddBorder"), std::string::npos);
    ASSERT_NE(oneThread.find("long&nbsp;text"), std::string::npos);
    ASSERT_NE(oneThread.find("rotate"), std::string::npos);
    EXPECT_TRUE(printedPages(3) == oneThread);
    EXPECT_TRUE(printedPages(8) == oneThread);
}

// Pages whose cells show pictures are written on the calling thread, in their place among the
// pages the workers write; a page's copies repeat its text.
TEST_F(PrintedPagesOnWorkersTest, CopiesAndPicturesAreThePagesOfOneThread)
{
    makeSheet();
    const std::vector<uint8_t> red = test::pilPictureBytes(test::kRedPicture, "PNG");
    for (const int32_t row : {2500, 7000}) setPictureCell(*document, row, red);
    test::addPictureDrawing(*document, test::pilPictureBytes(test::kBluePicture, "BMP"), 2, 4000, 3, 4003);
    struct Case {
        const char* name;
        int32_t copies;
        bool collate;
    };
    for (const Case& c : {Case{"copies page by page", 2, false}, Case{"collated copies", 2, true}}) {
        SCOPED_TRACE(c.name);
        document->setPrintSetting(kPrintCopies, core::Value(core::Numeric(c.copies)));
        core::query<IDocumentOperations>(document.get())->setCollate(c.collate);
        const std::string oneThread = printedPages(1);
        ASSERT_NE(oneThread.find("<IMG"), std::string::npos);
        EXPECT_TRUE(printedPages(3) == oneThread);
    }
}

}  // namespace
}  // namespace tabra
