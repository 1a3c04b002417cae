// The natural size of a spreadsheet document shown in a widget: its used rows and its widest
// column set as a layouter bound to it measures them, in device units of 600 dots per inch.
#include <gtest/gtest.h>

#include "component/ComponentProcess.h"
#include "core/CoreServices.h"
#include "core/GraphicsServices.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraLayouter.h"
#include "model/measure/IMeasureContext.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/services/ServiceAccess.h"
#include "pdfread/PDFParser.h"
#include "support/DocumentContent.h"

namespace tabra {
namespace {

class PdfPresentationSizeTest : public testing::ComponentProcessTest {
protected:
    void registerServices() override
    {
        core::register_core_services(process);
        core::register_graphics_services(process);
    }
};

TEST_F(PdfPresentationSizeTest, ADocumentMeasuresItsUsedRowsAndWidestColumns)
{
    const core::ComPtr<ITabraDocument> document = core::query<ITabraDocument>(createTabraDocument());
    const core::ComPtr<ITabraLayouter> layouter = core::query<ITabraLayouter>(createTabraLayouter());
    const core::ComPtr<IMeasureContext> measure = createProcessMeasureContext();
    ASSERT_TRUE(document && layouter && measure);
    ASSERT_TRUE(core::query<IMeasureContextInit>(measure)->initialize(nullptr, {600, 600}, true));
    layouter->setDocument(document.get());
    layouter->setMeasureContext(measure.get());
    EXPECT_EQ(PDFParser::getPresentationSize(document.get(), layouter.get()), (core::Size{0, 0})) << "an empty document";

    // Two used rows of one inch each (288 quarter points), text in the first three columns.
    CellFormat inch;
    inch.setProperty(kPropHeight, 288);
    for (int32_t row = 0; row < 2; ++row) document->setRowFormat(row, inch);
    for (int32_t column = 0; column < 3; ++column) test::setCellText(*document, 1, column, u"x");
    const core::Size size = PDFParser::getPresentationSize(document.get(), layouter.get());
    EXPECT_NEAR(size.cy, 1200, 1) << "two inches, within the rounding of the row positions";
    EXPECT_GT(size.cx, 0);
    // Without a layouter a document has no natural size.
    EXPECT_EQ(PDFParser::getPresentationSize(document.get(), nullptr), (core::Size{0, 0}));
}

}  // namespace
}  // namespace tabra
