// The XLS importer on workbooks that other programs write (python3-xlwt, LibreOffice, and the
// calamine corpus), compared with what python3-xlrd reads of the same files.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "core/Color.h"
#include "import/xls/XlsImportFixture.h"
#include "import/xlsx/DocumentDump.h"
#include "model/common/ResourceText.h"
#include "model/content/FormatPairView.h"
#include "model/format/CellFormatProperties.h"
#include "support/CommandOutput.h"
#include "support/Corpus.h"
#include "support/Oracle.h"

namespace tabra::xls::test {
namespace {

using tabra::test::CommandResult;
using tabra::test::runCommand;
using tabra::test::corpusFiles;
using tabra::test::corpusPath;

std::string scriptPath(const char* name) { return std::string(TABRA_SOURCE_DIR) + "/tests/import/xls/" + name; }

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// Every line that xlrd reads of the first sheet is a line of the document's dump; with view, its
// frozen panes and row page breaks too.
void expectXlrdAgrees(ITabraDocument& document, const std::filesystem::path& file, bool view = false)
{
    const CommandResult facts =
        runCommand("/usr/bin/python3 " + scriptPath("xls_facts.py") + " '" + file.string() + "'" + (view ? " --view" : ""));
    if (facts.status != 0) return;  // xlrd does not read the file
    xlsx::test::DocumentDump dump(document);
    const std::vector<std::string> ours = linesOf(dump.cells(false) + dump.layout());
    const std::set<std::string> have(ours.begin(), ours.end());
    for (const std::string& line : linesOf(facts.out)) EXPECT_TRUE(have.count(line)) << file.filename() << ": " << line;
}

TEST_F(XlsImportTest, InteropXlwtWorkbookReadsAsXlrdReadsIt)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlwt", "xlrd");
    const std::filesystem::path file = folder / "xlwt.xls";
    ASSERT_EQ(runCommand("/usr/bin/python3 " + scriptPath("make_xlwt_book.py") + " '" + file.string() + "'").status, 0);
    importFile(file);
    expectXlrdAgrees(*document, file);
    xlsx::test::DocumentDump dump(*document);
    const std::string cells = dump.cells(false), layout = dump.layout();
    for (const char* line : {"cell\t1\t1\tt\t1,234,567.89", "cell\t2\t0\tt\t05.03.2024", "cell\t2\t1\tt\t12.50%"})
        EXPECT_NE(cells.find(line), std::string::npos) << line << "\n" << cells;
    EXPECT_NE(cells.find("cell\t3\t0\tt\t" + core::utf16_to_utf8(loadResourceString("IDS_TABRA_TRUE_STATEMENT"))), std::string::npos);
    // The hidden column, the group of rows 7 to 9, both sheets with a page end after the first.
    const size_t column = layout.find("column\t0\t3\t");
    ASSERT_NE(column, std::string::npos) << layout;
    EXPECT_EQ(layout.substr(layout.find('\n', column) - 2, 2), "\t1") << layout;
    EXPECT_NE(layout.find("group\trows\t7\t9\t0\t0"), std::string::npos) << layout;
    EXPECT_NE(layout.find("area\tFirst\t0\t9"), std::string::npos) << layout;
    EXPECT_NE(layout.find("area\tSecond_sheet\t10\t11"), std::string::npos) << layout;
    EXPECT_NE(layout.find("break\t9"), std::string::npos) << layout;
}

TEST_F(XlsImportTest, InteropXlwt1904WorkbookShowsItsDates)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlwt", "xlrd");
    const std::filesystem::path file = folder / "xlwt1904.xls";
    ASSERT_EQ(runCommand("/usr/bin/python3 " + scriptPath("make_xlwt_book.py") + " '" + file.string() + "' 1904").status, 0);
    importFile(file);
    EXPECT_NE(xlsx::test::DocumentDump(*document).cells(false).find("cell\t2\t0\tt\t05.03.2024"), std::string::npos);
}

TEST_F(XlsImportTest, InteropLibreOfficeWorkbookReadsAsXlrdReadsIt)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("xlwt", "xlrd");
    // LibreOffice's own BIFF8 writer, of a workbook that xlwt wrote.
    const std::filesystem::path source = folder / "source.xls", out = folder / "out";
    ASSERT_EQ(runCommand("/usr/bin/python3 " + scriptPath("make_xlwt_book.py") + " '" + source.string() + "'").status, 0);
    ASSERT_EQ(runCommand("cd '" + folder.string() + "' && HOME='" + folder.string() + "' soffice --headless --convert-to xls:\"MS Excel 97\" --outdir '" +
                         out.string() + "' '" + source.string() + "' >/dev/null 2>&1")
                  .status,
              0);
    importFile(out / "source.xls");
    expectXlrdAgrees(*document, out / "source.xls");
}

// A cell-value rule of an xlsx that openpyxl writes, saved as XLS by LibreOffice (as CONDFMT and
// CF records): its fill lands on exactly the cells that openpyxl's reading of the rule selects.
TEST_F(XlsImportTest, InteropLibreOfficeConditionalFormatFillsTheCellsItHoldsFor)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    const std::filesystem::path source = folder / "rules.xlsx", out = folder / "out";
    const CommandResult expected = runCommand("/usr/bin/python3 " + scriptPath("make_cf_book.py") + " '" + source.string() + "'");
    ASSERT_EQ(expected.status, 0) << expected.out;
    ASSERT_EQ(runCommand("cd '" + folder.string() + "' && HOME='" + folder.string() + "' soffice --headless --convert-to xls:\"MS Excel 97\" --outdir '" +
                         out.string() + "' '" + source.string() + "' >/dev/null 2>&1")
                  .status,
              0);
    importFile(out / "rules.xls");
    const std::vector<std::string> lines = linesOf(expected.out);
    ASSERT_EQ(lines.size(), 10u) << expected.out;
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        int32_t row = 0, column = 0;
        std::string colour;
        fields >> row >> column >> colour;
        FormatPairView view;
        ASSERT_TRUE(document->findCell(row, column, view) && view.second()) << line;
        uint32_t index = 0;
        std::string ours = "-";
        if (view.second()->getProperty(kPropBackColor, index)) {
            const core::Color& color = document->getColor(int32_t(index));
            char text[8];
            std::snprintf(text, sizeof text, "%02X%02X%02X", color.red(), color.green(), color.blue());
            ours = text;
        }
        EXPECT_EQ(ours, colour) << line;
    }
}

// A workbook that openpyxl writes, saved as XLS by LibreOffice and by gnumeric: strings longer
// than a record, colours off the default palette, frozen panes, page breaks and a second sheet.
class XlsPeerWorkbookTest : public XlsImportTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(XlsPeerWorkbookTest, InteropPeerSavedWorkbookReadsAsXlrdReadsIt)
{
    const std::string writer = GetParam();
    TABRA_REQUIRE_ORACLE(writer == "soffice" ? "soffice" : "ssconvert");
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl", "xlrd");
    const std::filesystem::path source = folder / "book.xlsx", out = folder / "book.xls";
    ASSERT_EQ(runCommand("/usr/bin/python3 " + scriptPath("make_openpyxl_book.py") + " '" + source.string() + "'").status, 0);
    const std::string convert = writer == "soffice"
                                    ? "cd '" + folder.string() + "' && HOME='" + folder.string() + "' soffice --headless --convert-to xls --outdir '" +
                                          folder.string() + "' '" + source.string() + "'"
                                    : "HOME='" + folder.string() + "' ssconvert '" + source.string() + "' '" + out.string() + "'";
    ASSERT_EQ(runCommand(convert + " >/dev/null 2>&1").status, 0);
    importFile(out);
    expectXlrdAgrees(*document, out, true);
    xlsx::test::DocumentDump dump(*document);
    const std::string cells = dump.cells(false), layout = dump.layout();
    // Both long texts whole, the second sheet after the first.
    EXPECT_NE(cells.find("latin 00899 "), std::string::npos);
    EXPECT_NE(cells.find("кириллица 0599 "), std::string::npos);
    EXPECT_NE(layout.find("area\tSecond\t12\t13"), std::string::npos) << layout;
    // The fill keeps its colour, which the default palette lacks (the writers may move it into
    // their own palette, but not onto another colour).
    FormatPairView view;
    uint32_t back = 0;
    ASSERT_TRUE(document->findCell(1, 1, view) && view.second() && view.second()->getProperty(kPropBackColor, back));
    EXPECT_EQ(document->getColor(int32_t(back)).rgb(), 0x563412u);
}

INSTANTIATE_TEST_SUITE_P(Writers, XlsPeerWorkbookTest, ::testing::Values("soffice", "ssconvert"),
                         [](const ::testing::TestParamInfo<std::string>& writer) { return writer.param; });

// Every .xls of the corpus imports or fails with FileException code 8, and where xlrd reads it the
// texts agree.
TEST_F(XlsImportTest, InteropCorpusWorkbooksImportOrFailCleanly)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlrd");
    for (const std::string& name : corpusFiles("calamine", {".xls"})) {
        SetUp();
        bool imported = true;
        try {
            importFile(corpusPath("calamine/" + name));
        } catch (const core::FileException& e) {
            imported = false;
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat) << name;
        }
        if (imported) expectXlrdAgrees(*document, corpusPath("calamine/" + name));
    }
}

}  // namespace
}  // namespace tabra::xls::test
