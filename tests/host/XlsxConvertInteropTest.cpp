// `tabra convert` of XLSX workbooks, its text compared cell by cell with what openpyxl reads
// (tests/host/xlsx_cell_values.py): the corpus of workbooks that other programs made, and
// workbooks that xlsxwriter makes here.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/CaseName.h"
#include "support/CommandOutput.h"
#include "support/Corpus.h"
#include "support/Oracle.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using tabra::test::runCommand;

const std::string kWrongFormat = "the file format is wrong or the file cannot be read";
// The texts of booleans in the component's English bundle.
const char* kTrueText = "TRUE";
const char* kFalseText = "FALSE";

std::string quoted(const std::string& text) { return "'" + text + "'"; }

struct Conversion {
    int status;
    std::string err;
    std::string comparison;
};

// What openpyxl's reading of the workbook says of the converted text.
std::string openpyxlComparison(const fs::path& book, const fs::path& text)
{
    return runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) + "/tests/host/xlsx_cell_values.py " + quoted(book.string()) +
                      " " + quoted(text.string()) + " " + kTrueText + " " + kFalseText)
        .out;
}

Conversion convertAndCompare(const fs::path& book)
{
    const tabra::test::ScratchFolder folder("xlsx_convert");
    const fs::path text = folder.path() / (book.stem().string() + ".txt");
    const fs::path err = folder.path() / (book.stem().string() + ".err");
    Conversion result;
    // A conversion that hangs is stopped: the status is then 124.
    // The parentheses keep the error output from the redirection runCommand adds.
    result.status = runCommand("(timeout 120 " + std::string(TABRA_HOST_PATH) + " convert " + quoted(book.string()) + " " +
                               quoted(text.string()) + " 2>" + quoted(err.string()) + ")")
                        .status;
    result.err = runCommand("cat " + quoted(err.string())).out;
    if (result.status == 0) result.comparison = openpyxlComparison(book, text);
    return result;
}

class XlsxConvertCorpusTest : public testing::TestWithParam<std::string> {};

// A workbook of the corpus converts to the values openpyxl reads; one the host refuses as the wrong
// format is one openpyxl cannot read either.
TEST_P(XlsxConvertCorpusTest, AgreesWithOpenpyxlOrIsRefusedAsTheWrongFormat)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    const fs::path book = tabra::test::corpusPath("calamine/" + GetParam());
    const Conversion c = convertAndCompare(book);
    if (c.status == 0) {
        if (c.comparison.rfind("UNREADABLE", 0) == 0) return;  // openpyxl gives no answer
        EXPECT_EQ(c.comparison, "OK\n");
        return;
    }
    EXPECT_EQ(c.status, 1) << c.err;
    EXPECT_NE(c.err.find(kWrongFormat), std::string::npos) << c.err;
    EXPECT_EQ(openpyxlComparison(book, "/dev/null").rfind("UNREADABLE", 0), 0u) << "openpyxl reads what the host refuses";
}

INSTANTIATE_TEST_SUITE_P(Calamine, XlsxConvertCorpusTest, testing::ValuesIn(tabra::test::corpusFiles("calamine", {".xlsx"})),
                         [](const testing::TestParamInfo<std::string>& row) { return tabra::test::caseName(row.param); });

TEST(XlsxConvertCorpus, HoldsOverFortyWorkbooks) { EXPECT_GT(tabra::test::corpusFiles("calamine", {".xlsx"}).size(), 40u); }

TEST(XlsxConvertInterop, WorkbooksOfXlsxwriterAgreeWithOpenpyxlInBothDateSystems)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter", "openpyxl");
    const tabra::test::ScratchFolder folder("xlsxwriter");
    for (const char* system : {"1900", "1904"}) {
        const fs::path book = folder.path() / (std::string("book_") + system + ".xlsx");
        ASSERT_EQ(runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) + "/tests/host/make_xlsx_book.py " +
                             quoted(book.string()) + " " + system)
                      .status,
                  0);
        const Conversion c = convertAndCompare(book);
        EXPECT_EQ(c.status, 0) << c.err;
        EXPECT_EQ(c.comparison, "OK\n") << system;
    }
}

TEST(XlsxConvertInterop, AFileThatIsNoPackageIsTheWrongFormat)
{
    const tabra::test::ScratchFolder folder("broken_xlsx");
    for (const std::string& content : {std::string("not a zip at all"), std::string("PK\x03\x04 truncated"), std::string()}) {
        const fs::path book = folder.path() / "broken.xlsx";
        runCommand("printf '%s' " + quoted(content) + " > " + quoted(book.string()));
        const Conversion c = convertAndCompare(book);
        EXPECT_EQ(c.status, 1) << content;
        EXPECT_NE(c.err.find(kWrongFormat), std::string::npos) << content << ": " << c.err;
        EXPECT_NE(c.err.find(book.filename().string()), std::string::npos) << "names the file: " << c.err;
    }
}

}  // namespace
