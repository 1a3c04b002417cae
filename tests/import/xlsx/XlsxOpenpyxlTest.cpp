// The imported document compared with what openpyxl reads of the same workbook
// (xlsx_document_compare.py): the cell values of every workbook of the corpus, and every part of
// the workbooks that xlsxwriter makes here (cells, formats, rows, columns, groups, merges, sheet
// areas, page breaks and frozen panes) in both date systems.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Exception.h"
#include "import/xlsx/DocumentDump.h"
#include "import/xlsx/XlsxImportFixture.h"
#include "model/common/ResourceText.h"
#include "support/CaseName.h"
#include "support/CommandOutput.h"
#include "support/Corpus.h"
#include "support/Oracle.h"

namespace tabra::xlsx::test {
namespace {

namespace fs = std::filesystem;
using tabra::test::runCommand;

// The values reading mode that gives typed values.
constexpr uint64_t kValueMode = 1;

std::string quoted(const std::string& text) { return "'" + text + "'"; }

fs::path temporaryPath(const std::string& name)
{
    return fs::path(testing::TempDir()) / ("xlsx_openpyxl_" + std::to_string(getpid()) + "_" + name);
}

class XlsxOpenpyxlTest : public XlsxImportTest {
protected:
    // Imports the file; false when the import refuses it as the wrong format.
    bool importFile(const fs::path& book, uint64_t options)
    {
        SetUp();
        std::ifstream in(book, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const std::string content = bytes.str();
        core::ComPtr<core::IByteStream> stream = core::create_memory_stream();
        stream->write(content.data(), content.size());
        stream->seek(0, core::SeekOrigin::Begin);
        try {
            XlsxImporter(options).importPackage(*stream, *document);
            return true;
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat) << book.filename();
            return false;
        }
    }

    // What the comparison says of the dump of the document.
    std::string compare(const std::string& mode, const fs::path& book, const std::string& dump)
    {
        const fs::path file = temporaryPath(book.stem().string() + ".tsv");
        std::ofstream(file, std::ios::binary) << dump;
        const std::string out =
            runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) + "/tests/import/xlsx/xlsx_document_compare.py " + mode + " " +
                       quoted(book.string()) + " " + quoted(file.string()) + " " +
                       quoted(core::utf16_to_utf8(loadResourceString("IDS_TABRA_TRUE_STATEMENT"))) + " " +
                       quoted(core::utf16_to_utf8(loadResourceString("IDS_TABRA_FALSE_STATEMENT"))))
                .out;
        fs::remove(file);
        return out;
    }
};

class XlsxOpenpyxlCorpusTest : public XlsxOpenpyxlTest, public testing::WithParamInterface<std::string> {};

// A workbook of the corpus has the values openpyxl reads; one the import refuses as the wrong
// format is one openpyxl cannot read either.
TEST_P(XlsxOpenpyxlCorpusTest, HasTheValuesOfOpenpyxlOrIsTheWrongFormat)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl", "PIL");
    const fs::path book = tabra::test::corpusPath("calamine/" + GetParam());
    if (!importFile(book, kValueMode)) {
        EXPECT_EQ(compare("cells", book, "").rfind("UNREADABLE", 0), 0u) << "openpyxl reads what the import refuses";
        return;
    }
    const std::string result = compare("cells", book, DocumentDump(*document).cells(false) + DocumentDump(*document).areas());
    if (result.rfind("UNREADABLE", 0) == 0) return;  // openpyxl gives no answer
    EXPECT_EQ(result, "OK\n");
}

INSTANTIATE_TEST_SUITE_P(Calamine, XlsxOpenpyxlCorpusTest, testing::ValuesIn(tabra::test::corpusFiles("calamine", {".xlsx"})),
                         [](const testing::TestParamInfo<std::string>& row) { return tabra::test::caseName(row.param); });

TEST(XlsxOpenpyxlCorpus, HoldsOverFiftyWorkbooks) { EXPECT_GT(tabra::test::corpusFiles("calamine", {".xlsx"}).size(), 50u); }

TEST_F(XlsxOpenpyxlTest, XlsxwriterWorkbooksAgreeWithOpenpyxlInEveryPart)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlsxwriter", "openpyxl", "PIL");
    for (const char* system : {"1900", "1904"}) {
        const fs::path book = temporaryPath(std::string("book_") + system + ".xlsx");
        ASSERT_EQ(runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) + "/tests/host/make_xlsx_book.py " + quoted(book.string()) +
                             " " + system)
                      .status,
                  0);
        ASSERT_TRUE(importFile(book, kValueMode));
        DocumentDump dump(*document);
        EXPECT_EQ(compare("full", book, dump.cells(true) + dump.layout()), "OK\n") << system;
        fs::remove(book);
    }
}

}  // namespace
}  // namespace tabra::xlsx::test
