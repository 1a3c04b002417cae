// `tabra convert` of XLSX workbooks, its text compared cell by cell with what openpyxl reads
// (tests/host/xlsx_cell_values.py): the corpus of workbooks that other programs made, and
// workbooks that xlsxwriter makes here.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/CommandOutput.h"
#include "support/Oracle.h"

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

Conversion convertAndCompare(const fs::path& book)
{
    const fs::path folder = fs::path(testing::TempDir()) / ("xlsx_convert_" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path text = folder / (book.stem().string() + ".txt");
    const fs::path err = folder / (book.stem().string() + ".err");
    Conversion result;
    // A conversion that hangs is stopped: the status is then 124.
    // The parentheses keep the error output from the redirection runCommand adds.
    result.status = runCommand("(timeout 120 " + std::string(TABRA_HOST_PATH) + " convert " + quoted(book.string()) + " " +
                               quoted(text.string()) + " 2>" + quoted(err.string()) + ")")
                        .status;
    result.err = runCommand("cat " + quoted(err.string())).out;
    if (result.status == 0)
        result.comparison = runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) + "/tests/host/xlsx_cell_values.py " +
                                       quoted(book.string()) + " " + quoted(text.string()) + " " + kTrueText + " " + kFalseText)
                                .out;
    fs::remove(text);
    fs::remove(err);
    return result;
}

TEST(XlsxConvertInterop, EveryCorpusWorkbookAgreesWithOpenpyxlOrIsRefusedAsTheWrongFormat)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    const fs::path corpus = fs::path(TABRA_CORPUS_DIR) / "calamine";
    ASSERT_TRUE(fs::exists(corpus)) << corpus;
    int compared = 0, refused = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        if (entry.path().extension() != ".xlsx") continue;
        const Conversion c = convertAndCompare(entry.path());
        const std::string name = entry.path().filename().string();
        if (c.status == 0) {
            if (c.comparison.rfind("UNREADABLE", 0) == 0) continue;  // openpyxl gives no answer
            EXPECT_EQ(c.comparison, "OK\n") << name;
            ++compared;
        } else {
            EXPECT_EQ(c.status, 1) << name << ": " << c.err;
            EXPECT_NE(c.err.find(kWrongFormat), std::string::npos) << name << ": " << c.err;
            ++refused;
        }
    }
    EXPECT_GE(compared, 40) << "refused: " << refused;
}

TEST(XlsxConvertInterop, WorkbooksOfXlsxwriterAgreeWithOpenpyxlInBothDateSystems)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter", "openpyxl");
    for (const char* system : {"1900", "1904"}) {
        const fs::path book = fs::path(testing::TempDir()) / ("xlsxwriter_" + std::to_string(getpid()) + "_" + system + ".xlsx");
        ASSERT_EQ(runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) + "/tests/host/make_xlsx_book.py " +
                             quoted(book.string()) + " " + system)
                      .status,
                  0);
        const Conversion c = convertAndCompare(book);
        EXPECT_EQ(c.status, 0) << c.err;
        EXPECT_EQ(c.comparison, "OK\n") << system;
        fs::remove(book);
    }
}

TEST(XlsxConvertInterop, AFileThatIsNoPackageIsTheWrongFormat)
{
    for (const std::string& content : {std::string("not a zip at all"), std::string("PK\x03\x04 truncated"), std::string()}) {
        const fs::path book = fs::path(testing::TempDir()) / ("broken_" + std::to_string(getpid()) + ".xlsx");
        runCommand("printf '%s' " + quoted(content) + " > " + quoted(book.string()));
        const Conversion c = convertAndCompare(book);
        EXPECT_EQ(c.status, 1) << content;
        EXPECT_NE(c.err.find(kWrongFormat), std::string::npos) << content << ": " << c.err;
        EXPECT_NE(c.err.find(book.filename().string()), std::string::npos) << "names the file: " << c.err;
        fs::remove(book);
    }
}

}  // namespace
