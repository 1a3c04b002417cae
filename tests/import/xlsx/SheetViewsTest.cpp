/*
 * Checks which frozen panes fix rows and columns, once at the level of a single worksheet and once
 * for a whole document. The first test hands hand-made XML straight to WorksheetReader and looks
 * at the SheetOutcome; the second imports complete workbooks and asks the document for its view
 * settings. Both walk a table of cases and call SetUp again before each one, so that no case sees
 * what the one before it imported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/xlsx/WorksheetReader.h"
#include "import/xlsx/XlsxImportFixture.h"
#include "model/excel/XmlPartReader.h"
#include "model/settings/ViewSettings.h"

namespace tabra::xlsx::test {
namespace {

// The pane counts only from the first sheetView, while rightToLeft is taken from a later one too:
// in the fifth case the second view's xSplit of 2 is dropped but its direction holds. Splits that
// are not frozen give 0, since their 2000 and 1500 are distances, not counts of columns and rows.
TEST_F(XlsxImportTest, OnlyAFrozenPaneOfTheFirstViewFixesRowsAndColumns)
{
    const struct {
        const char* views;
        // Counts are held to the sheet's limits: an xSplit of 99999999 becomes 16384, the number
        // of columns up to XFD, and a ySplit of -1 becomes 0.
        int32_t rows, columns;
        bool rightToLeft;
    } cases[] = {
        {"<sheetView><pane xSplit=\"2\" ySplit=\"1\" topLeftCell=\"C2\" state=\"frozen\"/></sheetView>", 1, 2, false},
        {"<sheetView><pane ySplit=\"3\" state=\"frozenSplit\"/></sheetView>", 3, 0, false},
        {"<sheetView><pane xSplit=\"2000\" ySplit=\"1500\" state=\"split\"/></sheetView>", 0, 0, false},
        {"<sheetView><pane xSplit=\"2000\" ySplit=\"1500\"/></sheetView>", 0, 0, false},
        {"<sheetView/><sheetView rightToLeft=\"1\"><pane xSplit=\"2\" state=\"frozen\"/></sheetView>", 0, 0, true},
        {"<sheetView rightToLeft=\"true\"><pane xSplit=\"99999999\" ySplit=\"-1\" state=\"frozen\"/></sheetView>", 0, 16384, true},
    };
    for (const auto& c : cases) {
        SetUp();
        WorkbookStyles styles;
        const SharedStringCells strings;
        std::vector<RefPtr<GroupNode>> rows, columns;
        // The context holds plain pointers to the locals above and to the fixture's document, so
        // all of them have to outlive the read call.
        WorkbookContext workbook;
        workbook.document = document.get();
        workbook.styles = &styles;
        workbook.sharedStrings = &strings;
        workbook.contentSheetCount = 1;
        workbook.rowGroups = &rows;
        workbook.columnGroups = &columns;
        const std::string xml = worksheet(std::string("<sheetViews>") + c.views +
                                          "</sheetViews><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>");
        excel::XmlPartReader part(std::vector<uint8_t>(xml.begin(), xml.end()));
        const SheetOutcome outcome = WorksheetReader(workbook, 0).read(part);
        EXPECT_EQ(outcome.frozenRows, c.rows) << c.views;
        EXPECT_EQ(outcome.frozenColumns, c.columns) << c.views;
        EXPECT_EQ(outcome.rightToLeft, c.rightToLeft) << c.views;
    }
}

// The first visible sheet that has cells decides alone. If it has no frozen pane the result is 0,
// 0, even when the next sheet has one; an empty or hidden sheet in front has no say.
TEST_F(XlsxImportTest, TheFrozenPaneOfTheFirstSheetWithContentFixesTheDocumentsRowsAndColumns)
{
    const std::string data = "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>";
    const auto sheetWith = [&](const std::string& pane, const std::string& content) {
        return worksheet("<sheetViews><sheetView workbookViewId=\"0\">" + pane + "</sheetView></sheetViews>" + content);
    };
    const std::string frozen = "<pane xSplit=\"2\" ySplit=\"1\" topLeftCell=\"C2\" state=\"frozen\"/>";
    const struct {
        const char* name;
        std::vector<Sheet> sheets;
        int32_t rows, columns;
    } cases[] = {
        {"frozen on the first sheet", {{"A", sheetWith(frozen, data)}, {"B", worksheet(data)}}, 1, 2},
        {"frozen on the second sheet", {{"A", worksheet(data)}, {"B", sheetWith(frozen, data)}}, 0, 0},
        {"frozen behind an empty first sheet", {{"A", sheetWith("", "<sheetData/>")}, {"B", sheetWith(frozen, data)}}, 1, 2},
        {"frozen on a hidden first sheet", {{"A", sheetWith(frozen, data), "hidden"}, {"B", worksheet(data)}}, 0, 0},
        {"split on the first sheet", {{"A", sheetWith("<pane xSplit=\"2000\" ySplit=\"1500\" state=\"split\"/>", data)}}, 0, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        import(workbookParts(c.sheets));
        ViewSettings settings;
        document->getViewSettings(settings);
        EXPECT_EQ(settings.fixedRow, c.rows) << c.name;
        EXPECT_EQ(settings.fixedColumn, c.columns) << c.name;
        // The frozen rows and columns go to the two settings above; this third one has to stay 0
        // in each case.
        EXPECT_EQ(settings.fixedColumnRow, 0) << c.name;
    }
}

}  // namespace
}  // namespace tabra::xlsx::test
