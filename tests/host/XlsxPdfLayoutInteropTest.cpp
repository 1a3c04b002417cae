// `tabra convert` of workbooks that xlsxwriter writes into PDF: the columns are as wide and the rows
// as high as the workbook's author laid them out, as pdftotext and pdftoppm see the pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/CommandOutput.h"
#include "support/Oracle.h"
#include "support/RenderedPage.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using tabra::test::runCommand;

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// The PDF file of the workbook that the python body writes with xlsxwriter into "book" (a
// workbook "book" opened in it), converted by the host; empty when a step fails. The files stay
// until the test program ends.
std::string convertedWorkbook(const std::string& name, const std::string& body)
{
    static const tabra::test::ScratchFolder scratch("xlsx_pdf");
    const fs::path& folder = scratch.path();
    const fs::path script = folder / (name + ".py"), book = folder / (name + ".xlsx"), pdf = folder / (name + ".pdf");
    std::ofstream(script) << "import sys, xlsxwriter\nbook = xlsxwriter.Workbook(sys.argv[1])\n" << body << "\nbook.close()\n";
    const tabra::test::CommandResult written = runCommand("/usr/bin/python3 " + quoted(script.string()) + " " + quoted(book.string()) + " 2>&1");
    EXPECT_EQ(written.status, 0) << written.out;
    const tabra::test::CommandResult converted =
        runCommand("(timeout 120 " + std::string(TABRA_HOST_PATH) + " convert " + quoted(book.string()) + " " + quoted(pdf.string()) + " 2>&1)");
    EXPECT_EQ(converted.status, 0) << converted.out;
    return written.status == 0 && converted.status == 0 ? pdf.string() : std::string();
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(XlsxPdfLayoutInterop, AnInvoiceOfTheUsualColumnsFitsOneA4PageWide)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter");
    TABRA_REQUIRE_ORACLE("pdftotext");
    // Columns of 5 to 36 characters of Calibri 11, 672 pixels in all (504 points) as Excel shows
    // them: one A4 page wide within its margins.
    const std::string pdf = convertedWorkbook("invoice", R"PY(
sheet = book.add_worksheet("Invoice")
bold = book.add_format({"bold": True, "border": 1})
cell = book.add_format({"border": 1})
money = book.add_format({"border": 1, "num_format": "#,##0.00"})
for column, width in enumerate([5, 36, 8, 8, 12, 8, 14]):
    sheet.set_column(column, column, width)
sheet.write(0, 0, "Invoice 2024-117", bold)
sheet.write(1, 0, "Customer: Example Trading Ltd")
sheet.write_row(3, 0, ["No.", "Description", "Qty", "Unit", "Price", "VAT %", "Amount"], bold)
lines = [("Consulting services, March", 12, "h", 95.0), ("Travel expenses", 1, "pc", 240.5), ("Licence renewal", 3, "pc", 410.0)]
for i, (text, qty, unit, price) in enumerate(lines):
    sheet.write_row(4 + i, 0, [i + 1, text, qty, unit], cell)
    sheet.write(4 + i, 4, price, money)
    sheet.write(4 + i, 5, 20, cell)
    sheet.write_formula(4 + i, 6, "=C%d*E%d" % (5 + i, 5 + i), money, qty * price)
sheet.write(8, 5, "Total", bold)
sheet.write_formula(8, 6, "=SUM(G5:G7)", money, sum(q * p for _, q, _, p in lines))
)PY");
    ASSERT_FALSE(pdf.empty());
    const std::string text = runCommand("pdftotext -layout " + quoted(pdf) + " -").out;
    EXPECT_EQ(text.find('\f'), text.rfind('\f')) << "one page:\n" << text;
    bool header = false;
    for (const std::string& line : linesOf(text))
        header = header || (line.find("No.") != std::string::npos && line.find("Amount") != std::string::npos);
    EXPECT_TRUE(header) << "the first and the last column on one page:\n" << text;
    EXPECT_NE(text.find("2,610.50"), std::string::npos) << text;
}

TEST(XlsxPdfLayoutInterop, ARowTheFileGivesNoHeightShowsEveryLineOfItsWrappedText)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter");
    TABRA_REQUIRE_ORACLE("pdftotext");
    TABRA_REQUIRE_ORACLE("pdftoppm");
    // xlsxwriter gives the row no height (Excel fits it when it opens the file); the sheet's
    // default row height is 15 points, one line.
    const std::string pdf = convertedWorkbook("wrapped", R"PY(
sheet = book.add_worksheet()
sheet.set_column(1, 1, 30)
sheet.write(0, 0, "Above")
sheet.write(1, 1, "Alpha line\nBravo line\nCharlie line", book.add_format({"text_wrap": True, "valign": "top"}))
)PY");
    ASSERT_FALSE(pdf.empty());
    const std::vector<std::string> lines = linesOf(runCommand("pdftotext -layout " + quoted(pdf) + " -").out);
    size_t found = 0;
    for (const std::string& line : lines)
        if (found < 3 && line.find(std::vector<std::string>{"Alpha line", "Bravo line", "Charlie line"}[found]) != std::string::npos) ++found;
    EXPECT_EQ(found, 3u) << "the three lines, one below the other";

    // The text layer keeps what is clipped: the page must show ink below the first line.
    const std::string box = runCommand("pdftotext -bbox " + quoted(pdf) + " - | grep '>Alpha<'").out;
    std::smatch edges;
    ASSERT_TRUE(std::regex_search(box, edges, std::regex(R"re(xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)")re")))
        << "the box of the first line: " << box;
    const double xMin = std::stod(edges[1]), yMin = std::stod(edges[2]), xMax = std::stod(edges[3]), yMax = std::stod(edges[4]);
    const tabra::test::RenderedPage page = tabra::test::renderFirstPage(pdf, 72);  // a pixel a point
    ASSERT_GT(page.width, 0);
    int dark = 0;
    const int lineHeight = static_cast<int>(yMax - yMin) + 1;
    for (int y = static_cast<int>(yMax) + 2; y < std::min(page.height, static_cast<int>(yMax) + 2 * lineHeight); ++y)
        for (int x = static_cast<int>(xMin); x < std::min(page.width, static_cast<int>(xMax) + 20); ++x)
            if (const uint32_t rgb = page.at(x, y); (rgb >> 16 & 0xFF) < 128 && (rgb >> 8 & 0xFF) < 128 && (rgb & 0xFF) < 128) ++dark;
    EXPECT_GT(dark, 10) << "the second line below the first, inside the cell";
}

}  // namespace
