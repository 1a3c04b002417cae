// A table's style painted onto the document's cells as the table's options show its elements.
#include "model/excel/TableStylePainter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/Color.h"
#include "model/DocumentTestSupport.h"
#include "model/content/FormatPairView.h"
#include "model/excel/DifferentialFormatSample.h"
#include "model/excel/ExcelStyleReading.h"
#include "model/excel/WorkbookColors.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::excel {
namespace {

using tabra::test::solidFill;

class TableStylePainter : public ::testing::Test {
protected:
    // The back colours of the cells of column 0, rows 0 to 3, as "RRGGBB" each, "-" for none.
    std::string backColors()
    {
        std::string out;
        for (int32_t row = 0; row < 4; ++row) {
            FormatPairView view;
            uint32_t index = 0;
            if (!document->findCell(row, 0, view) || !view.second() || !view.second()->getProperty(kPropBackColor, index)) {
                out += "- ";
                continue;
            }
            const core::Color& color = document->getColor(static_cast<int32_t>(index));
            char text[8];
            std::snprintf(text, sizeof text, "%02X%02X%02X", color.red(), color.green(), color.blue());
            out += std::string(text) + " ";
        }
        return out;
    }

    core::ComPtr<ITabraDocument> document = test::newDocument();
    const std::vector<DifferentialFormat> formats{solidFill("FF0000"), solidFill("0000FF"), solidFill("00FF00")};
    TableStyle style{u"Style", true, true,
                     {{u"wholeTable", 0, 1}, {u"firstRowStripe", 1, 1}, {u"headerRow", 2, 1}, {u"lastColumn", 7, 1},
                      {u"firstColumn", std::nullopt, 1}}};
    const TableArea area{0, 3, 0, 0};
};

TEST_F(TableStylePainter, TheTablesOptionsChooseTheElementsThatPaint)
{
    const struct {
        TableStyleOptions options;
        const char* colors;  // rows 0 to 3; the header row paints over the stripes, which start below it
    } cases[] = {
        {{}, "00FF00 FF0000 FF0000 FF0000 "},
        // The last column names a format the style lacks, the first column none: both pass over.
        {{true, true, true, false, false}, "00FF00 0000FF FF0000 0000FF "},
    };
    for (const auto& c : cases) {
        document = test::newDocument();
        paintTableStyle({&style, &formats}, c.options, area, WorkbookColors(), *document);
        EXPECT_EQ(backColors(), c.colors);
    }
}

TEST_F(TableStylePainter, ATableWithoutAStyleGetsItsCellsAndNoColours)
{
    paintTableStyle({}, {}, area, WorkbookColors(), *document);
    EXPECT_EQ(backColors(), "- - - - ");
    FormatPairView view;
    EXPECT_TRUE(document->findCell(3, 0, view));
}

}  // namespace
}  // namespace tabra::excel
