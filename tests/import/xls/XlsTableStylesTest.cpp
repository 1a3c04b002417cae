// Tables of XLS worksheets (FEATURE11 with LIST12) painted with a preset style of the component
// or a style of the workbook (TABLESTYLE with its DXF records).
#include <gtest/gtest.h>

#include "core/Color.h"
#include "core/Font.h"
#include "import/xls/XlsImportFixture.h"
#include "import/xls/XlsRecordBodies.h"
#include "import/xlsx/DocumentDump.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "model/sheet/ColumnSet.h"
#include "support/PresetTableStylesOfSourceTree.h"

namespace tabra::xls::test {
namespace {

constexpr uint16_t kLabel = 0x0204, kFeature11 = 0x0872, kList12 = 0x0877;

class XlsTableStylesTest : public XlsImportTest {
protected:
    std::string backColor(int32_t row, int32_t column)
    {
        FormatPairView view;
        uint32_t index = 0;
        if (!document->findCell(row, column, view) || !view.second() || !view.second()->getProperty(kPropBackColor, index)) return "-";
        const core::Color& color = document->getColor(int32_t(index));
        char text[8];
        std::snprintf(text, sizeof text, "%02X%02X%02X", color.red(), color.green(), color.blue());
        return text;
    }
    bool bold(int32_t row, int32_t column)
    {
        FormatPairView view;
        uint32_t font = 0;
        return document->findCell(row, column, view) && view.second() && view.second()->getProperty(kPropFont, font) &&
               document->getFont(int32_t(font)).logFont().weight >= 700;
    }
    void importWithPresets(const BiffStream& stream)
    {
        XlsImporter importer(0);
        importer.setPresetTableStyles(tabra::test::presetStylesOfSourceTree());
        importer.importWorkbook(*stream.stream(), *document);
    }
};

// TableStyleMedium9 of the resource: the header row in accent 1 (4F81BD) and bold, the first
// row stripes in accent 1 lightened by 0.6 (B8CCE4), the whole table by 0.8 (DBE5F1), the tints
// worked out with python3's colorsys in HLS.
TEST_F(XlsTableStylesTest, APresetStylePaintsItsHeaderAndStripes)
{
    importWithPresets(workbookOf(sheetOf({{kLabel, label(0, 0, "head")},
                                          {kFeature11, feature11({0, 3, 0, 2})},
                                          {kList12, list12Style(0x04, "TableStyleMedium9")}}),
                                 // A workbook style of the same name gives way to the preset.
                                 workbookTableStyle("TableStyleMedium9")));
    for (int32_t column = 0; column < 3; ++column) {
        EXPECT_EQ(backColor(0, column), "4F81BD") << column;
        EXPECT_TRUE(bold(0, column)) << column;
        EXPECT_EQ(backColor(1, column), "B8CCE4") << column;
        EXPECT_EQ(backColor(2, column), "DBE5F1") << column;
        EXPECT_EQ(backColor(3, column), "B8CCE4") << column;
        EXPECT_FALSE(bold(1, column)) << column;
    }
}

TEST_F(XlsTableStylesTest, AWorkbookStylePaintsItsElementsAndRaisesTheSheetToTheTable)
{
    importStream(workbookOf(sheetOf({{kLabel, label(0, 0, "before")},
                                     {kFeature11, feature11({1, 6, 1, 2})},
                                     {kList12, list12Style(0x04, "Mine")}}),
                            workbookTableStyle("Mine")));
    // Bands of two first-stripe rows and one second-stripe row (the whole table's colour).
    const char* expected[] = {"112233", "445566", "445566", "EEEEEE", "445566", "445566"};
    for (int32_t row = 1; row <= 6; ++row)
        for (int32_t column = 1; column <= 2; ++column) {
            EXPECT_EQ(backColor(row, column), expected[row - 1]) << row << " " << column;
            EXPECT_EQ(bold(row, column), row == 1) << row << " " << column;
        }
    EXPECT_EQ(backColor(0, 0), "-");
    const std::string layout = xlsx::test::DocumentDump(*document).layout();
    EXPECT_NE(layout.find("area\tSheet1\t0\t6\n"), std::string::npos) << layout;
    // The sheet's columns reach the table's last column.
    EXPECT_EQ(document->getColumnSetOfRow(0)->getColumnCount(), 3);
}

TEST_F(XlsTableStylesTest, RowStripesOffLeaveTheWholeTableFormat)
{
    importStream(workbookOf(sheetOf({{kFeature11, feature11({0, 3, 0, 0})}, {kList12, list12Style(0, "Mine")}}), workbookTableStyle("Mine")));
    EXPECT_EQ(backColor(0, 0), "112233");
    for (int32_t row = 1; row <= 3; ++row) EXPECT_EQ(backColor(row, 0), "EEEEEE") << row;
}

TEST_F(XlsTableStylesTest, StylesThatAreNotThereOrOptionsBeforeAnyTablePaintNothing)
{
    importStream(workbookOf(sheetOf({{kList12, list12Style(0x04, "Mine")},
                                     {kLabel, label(0, 0, "x")},
                                     {kFeature11, feature11({0, 2, 0, 0})},
                                     {kList12, list12Style(0x04, "Nowhere")}}),
                            workbookTableStyle("Mine")));
    EXPECT_EQ(backColor(0, 0), "-");
    FormatPairView view;
    EXPECT_FALSE(document->findCell(2, 0, view));
}

TEST_F(XlsTableStylesTest, AnElementNamingAMissingDifferentialFormatIsTheWrongFormat)
{
    try {
        importStream(workbookOf(sheetOf({{kFeature11, feature11({0, 2, 0, 0})}, {kList12, list12Style(0, "Mine")}}), workbookTableStyle("Mine", 7)));
        FAIL() << "no error";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
    }
}

}  // namespace
}  // namespace tabra::xls::test
