// Each page of a written PDF carries the cells of that page and no others, as pdftotext reads it
// page by page: a grid of distinct words breaks into pages that each hold a whole rectangle of
// it, every cell on exactly one page, with breaks where the cells fit and manual breaks, and with
// the repeated rows on every page; and a wide report carries as many text objects as it has cells
// (qpdf's uncompressed form), so that its size grows with its width, not with its square.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "component/ComponentProcess.h"
#include "component/document/DocumentScriptObject.h"
#include "component/support/ContextCalls.h"
#include "core/LocalWString.h"
#include "core/Utf.h"
#include "model/content/ContentRecord.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/PageFlags.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace {

namespace fs = std::filesystem;
using tabra::test::callMethod;
using tabra::test::runCommand;

using Cell = std::pair<int32_t, int32_t>;  // row, column

class PdfPageCellsInteropTest : public tabra::testing::ComponentProcessTest {
protected:
    void registerServices() override { services::register_platform_services(process); }
    void SetUp() override
    {
        ComponentProcessTest::SetUp();
        folder_ = fs::temp_directory_path() / ("tabra-pdf-page-cells-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        fs::remove_all(folder_);
        ComponentProcessTest::TearDown();
    }

    // A document of rows by columns whose cell (r, c) shows the word "r<r>c<c>"; columns of the
    // given width (width characters; 0 leaves the default).
    static core::ComPtr<tabra::ITabraDocument> grid(int32_t rows, int32_t columns, uint32_t width = 0)
    {
        core::ComPtr<tabra::ITabraDocument> document = tabra::newTabraDocument();
        if (width != 0) {
            for (int32_t column = 0; column < columns; ++column) {
                tabra::CellFormat format;
                format.setProperty(tabra::kPropWidth, width * 8);
                document->setColumnFormat(column, document->getDefaultColumnSet().get(), format);
            }
        }
        for (int32_t row = 0; row < rows; ++row) {
            for (int32_t column = 0; column < columns; ++column) {
                tabra::ContentRecord record;
                record.setText(core::LocalWString(core::kNeutralLanguageKey,
                                                  core::utf8_to_utf16("r" + std::to_string(row) + "c" + std::to_string(column))));
                document->setCellContent(row, column, record);
            }
        }
        return document;
    }
    std::string written(tabra::ITabraDocument& document, const std::string& name)
    {
        const std::string file = (folder_ / name).string();
        core::ComPtr<core::IContext> context = core::query<core::IContext>(&document);
        callMethod(*context, u"Write", {core::Value(core::utf8_to_utf16(file)), core::Value(u"PDF")});
        EXPECT_EQ(runCommand("qpdf --check '" + file + "' >/dev/null 2>&1; echo $?").out, "0\n") << file;
        return file;
    }
    static int pageCount(const std::string& file)
    {
        const std::string out = runCommand("pdfinfo '" + file + "'").out;
        const size_t at = out.find("Pages:");
        return at == std::string::npos ? -1 : std::stoi(out.substr(at + 6));
    }
    // The cells whose words pdftotext finds on the page; a word that is not a cell's fails.
    static std::multiset<Cell> pageCells(const std::string& file, int page)
    {
        const std::string p = std::to_string(page);
        std::istringstream words(runCommand("pdftotext -f " + p + " -l " + p + " '" + file + "' -").out);
        std::multiset<Cell> cells;
        for (std::string word; words >> word;) {
            int row = -1, column = -1;
            char end = 0;
            EXPECT_EQ(std::sscanf(word.c_str(), "r%dc%d%c", &row, &column, &end), 2) << "page " << page << ": " << word;
            cells.insert({row, column});
        }
        return cells;
    }
    // The number of text objects in the file's pages.
    std::string textObjects(const std::string& file)
    {
        const std::string plain = (folder_ / "plain.pdf").string();
        return runCommand("qpdf --qdf --object-streams=disable '" + file + "' '" + plain + "' && grep -a -c '^BT$' '" +
                          plain + "'")
            .out;
    }

    // Checks that every page holds a whole rectangle of cells besides the repeated rows, that the
    // pages hold every cell once and the repeated rows on each page below them; answers the
    // first row and column of every page.
    static std::set<Cell> expectPagesPartition(const std::string& file, int32_t rows, int32_t columns,
                                               int32_t repeatedRows = 0)
    {
        std::map<Cell, int> seen;
        std::set<Cell> starts;
        const int pages = pageCount(file);
        EXPECT_GT(pages, 1) << file;
        for (int page = 1; page <= pages; ++page) {
            const std::multiset<Cell> cells = pageCells(file, page);
            std::set<int32_t> pageRows, pageColumns, bandRows;
            for (const Cell& cell : cells) {
                pageColumns.insert(cell.second);
                (cell.first < repeatedRows ? bandRows : pageRows).insert(cell.first);
            }
            if (pageRows.empty() || pageColumns.empty()) {
                ADD_FAILURE() << "page " << page << " holds no cells";
                continue;
            }
            // The rows and columns of a page follow one another, and every cell of them is there once.
            EXPECT_EQ(*pageRows.rbegin() - *pageRows.begin() + 1, int32_t(pageRows.size())) << "page " << page;
            EXPECT_EQ(*pageColumns.rbegin() - *pageColumns.begin() + 1, int32_t(pageColumns.size())) << "page " << page;
            // Pages of the first page row hold the repeated rows as their own, right above the others.
            const bool showsBand = repeatedRows > 0 && *pageRows.begin() > repeatedRows;
            const size_t band = showsBand ? size_t(repeatedRows) : bandRows.size();
            EXPECT_EQ(cells.size(), (pageRows.size() + band) * pageColumns.size()) << "page " << page;
            if (showsBand) {
                EXPECT_EQ(bandRows.size(), size_t(repeatedRows)) << "page " << page;
            }
            starts.insert({*pageRows.begin(), *pageColumns.begin()});
            for (const Cell& cell : cells)
                if (cell.first >= repeatedRows || !showsBand) ++seen[cell];
        }
        EXPECT_EQ(seen.size(), size_t(rows) * size_t(columns)) << file;
        for (const auto& [cell, count] : seen) EXPECT_EQ(count, 1) << "r" << cell.first << "c" << cell.second;
        return starts;
    }

    fs::path folder_;
};

TEST_F(PdfPageCellsInteropTest, EveryPageHoldsItsOwnCellsOnly)
{
    TABRA_REQUIRE_ORACLE("pdftotext");
    TABRA_REQUIRE_ORACLE("qpdf");
    // Rows and columns that end pages where the next one does not fit, of the default sizes and
    // of wide columns.
    for (const auto& [rows, columns, width] : {std::tuple{130, 23, 0u}, std::tuple{70, 9, 17u}}) {
        core::ComPtr<tabra::ITabraDocument> document = grid(rows, columns, width);
        const std::string file = written(*document, "grid-" + std::to_string(width) + ".pdf");
        const std::set<Cell> starts = expectPagesPartition(file, rows, columns);
        EXPECT_GT(starts.size(), 3u) << "pages of more than one row and column of pages";
    }
}

TEST_F(PdfPageCellsInteropTest, PagesEndAtManualBreaksWithTheirOwnCells)
{
    TABRA_REQUIRE_ORACLE("pdftotext");
    TABRA_REQUIRE_ORACLE("qpdf");
    core::ComPtr<tabra::ITabraDocument> document = grid(60, 12);
    tabra::CellFormat pageTop;
    pageTop.setProperty(tabra::kPropWidth, tabra::kPageTop);
    document->setRowFormat(17, pageTop);
    tabra::CellFormat column;
    column.setProperty(tabra::kPropHeight, tabra::kPageTop);
    document->setColumnFormat(4, document->getDefaultColumnSet().get(), column);
    const std::set<Cell> starts = expectPagesPartition(written(*document, "breaks.pdf"), 60, 12);
    EXPECT_TRUE(starts.count({17, 0})) << "a page begins with the row of the break";
    EXPECT_TRUE(starts.count({0, 4})) << "a page begins with the column of the break";
    EXPECT_TRUE(starts.count({17, 4}));
}

TEST_F(PdfPageCellsInteropTest, RepeatedRowsAreOnEveryPageBelowThem)
{
    TABRA_REQUIRE_ORACLE("pdftotext");
    TABRA_REQUIRE_ORACLE("qpdf");
    core::ComPtr<tabra::ITabraDocument> document = grid(150, 15);
    document->setRepeatRowsBegin(0);
    document->setRepeatRowsEnd(2);
    const std::set<Cell> starts = expectPagesPartition(written(*document, "repeated.pdf"), 150, 15, 2);
    EXPECT_GT(starts.size(), 4u);
}

TEST_F(PdfPageCellsInteropTest, AWideReportCarriesOneTextObjectPerCell)
{
    TABRA_REQUIRE_ORACLE("qpdf");
    // Three wide columns to a page: 20 columns take 7 page columns, 40 columns 14.
    for (const int32_t columns : {20, 40}) {
        core::ComPtr<tabra::ITabraDocument> document = grid(30, columns, 30);
        const std::string file = written(*document, "wide-" + std::to_string(columns) + ".pdf");
        EXPECT_EQ(textObjects(file), std::to_string(30 * columns) + "\n") << columns << " columns";
    }
}

}  // namespace
