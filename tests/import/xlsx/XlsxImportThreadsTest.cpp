// A sheet read in pieces on worker threads gives the document that one reader gives: every cell's
// content and format index, every row's format, the format pool, outline groups and the sheet's
// outcome, for each kind of cell and for rows and cells in any order.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/Settings.h"
#include "import/xlsx/XlsxImportFixture.h"
#include "model/content/TextSlabs.h"
#include "model/format/CellFormat.h"
#include "model/sheet/RowStorage.h"

namespace tabra::xlsx::test {
namespace {

constexpr char kStyles[] =
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts count=\"4\"><numFmt numFmtId=\"164\" formatCode=\"#,##0.00\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"[Red]0.0;[Blue]-0.0\"/>"
    "<numFmt numFmtId=\"166\" formatCode=\"0;-0;0;[Green]@\"/><numFmt numFmtId=\"167\" formatCode=\";;;\"/></numFmts>"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"1\"><fill><patternFill patternType=\"none\"/></fill></fills>"
    "<borders count=\"1\"><border/></borders>"
    "<cellXfs count=\"6\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\" applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"165\" applyNumberFormat=\"1\"/><xf numFmtId=\"166\" applyNumberFormat=\"1\"/>"
    "<xf numFmtId=\"14\" applyNumberFormat=\"1\"/><xf numFmtId=\"167\" applyNumberFormat=\"1\"/></cellXfs>"
    "</styleSheet>";

// Row r of a sheet that has each kind of cell, in every order the format allows.
std::string row(int r)
{
    const std::string n = std::to_string(r);
    std::string cells = "<c r=\"A" + n + "\"><v>" + n + "</v></c>"                                   // a number
                        "<c r=\"B" + n + "\" s=\"1\"><v>" + std::to_string(r * 1.25) + "</v></c>"    // a formatted one
                        "<c r=\"C" + n + "\" t=\"s\"><v>" + std::to_string(r % 7) + "</v></c>"        // shared strings, 0 empty
                        "<c r=\"D" + n + "\" t=\"inlineStr\"><is><t>t" + std::to_string(r % 5) + "</t></is></c>"
                        "<c r=\"E" + n + "\" t=\"b\"><v>" + std::to_string(r % 2) + "</v></c>";
    switch (r % 11) {
    case 0: cells += "<c r=\"F" + n + "\" s=\"2\"><v>-" + n + "</v></c>"; break;            // a colour tag
    case 1: cells += "<c r=\"F" + n + "\" s=\"3\" t=\"str\"><v>x</v></c>"; break;            // a text section
    case 2: cells += "<c r=\"F" + n + "\" s=\"4\"><v>" + std::to_string(40000 + r) + "</v></c>"; break;  // a built-in date
    case 3: cells += "<c r=\"F" + n + "\" t=\"d\"><v>2024-02-29T12:00:00</v></c>"; break;   // an ISO date
    case 4: cells += "<c r=\"F" + n + "\" s=\"5\"><v>3</v></c><c r=\"G" + n + "\" s=\"1\"/>"; break;  // shown empty; style alone
    case 5: cells += "<c r=\"F" + n + "\" t=\"e\"><v>#N/A</v></c><c t=\"inlineStr\"><is><t></t></is></c>"; break;
    case 6: cells += "<c r=\"H" + n + "\"><v>1</v></c><c r=\"F" + n + "\"><v>2</v></c>"; break;  // out of column order
    case 7: cells += "<c r=\"F" + n + "\" t=\"s\"><v>99</v></c><c r=\"F" + n + "\"><v>abc</v></c>"; break;  // twice; no number
    case 8: cells += "<c r=\"F" + n + "\" t=\"b\"><v>maybe</v></c><!-- </row> --><c><v>5</v></c>"; break;
    case 9: cells += "<c r=\"F" + n + "\"><v>7</v></c><![CDATA[</row>]]>"; break;
    default: break;
    }
    std::string attributes = " r=\"" + n + "\"";
    if (r % 13 == 0) attributes = "";                                     // follows the row before
    if (r % 17 == 0) attributes += " ht=\"30\" customHeight=\"1\"";
    if (r % 19 == 0) attributes += " hidden=\"1\" outlineLevel=\"2\"";
    std::string out = "<row" + attributes + ">" + cells + "</row>";
    if (r % 23 == 0) out += "<row r=\"" + n + "\"><c r=\"B" + n + "\"><v>9</v></c><c r=\"Z" + n + "\" s=\"1\"/></row>";  // again
    if (r % 29 == 0) out += "<row r=\"x\"><c r=\"A1\"><v>1</v></c></row>\n";   // no row number
    return out;
}

std::string sheet(int rows)
{
    std::string data;
    for (int r = 1; r <= rows; ++r) data += row(r);
    return worksheet("<sheetData>" + data + "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"A2:B3\"/></mergeCells>");
}

std::string sharedStrings()
{
    std::string items = "<si><t></t></si>";
    for (int i = 1; i < 7; ++i) items += "<si><t>s" + std::to_string(i) + "</t></si>";
    return items;
}

class XlsxImportThreadsTest : public XlsxImportTest {
protected:
    void TearDown() override { core::settings().setImportThreads(savedThreads_); }

    // The imported document as text: per row its format, per cell its column, format index,
    // property bits, text and format; then the tab-separated text.
    std::string importWith(int32_t threads, const Parts& parts, uint64_t options)
    {
        core::settings().setImportThreads(threads);
        SetUp();
        import(parts, options);
        std::string out;
        for (int32_t r = 0; r < 3500; ++r) {
            int64_t* rowFormat = nullptr;
            if (!document->findRow(r, rowFormat)) continue;
            out += "row " + std::to_string(r) + " " + describe(static_cast<uint64_t>(*rowFormat)) + ":";
            CellVector* cells = nullptr;
            if (document->getRowCells(r, cells))
                for (const CellRecord& cell : cells->records()) {
                    const auto textView = cell.properties.inlineText();
                    out += " " + std::to_string(cell.column) + "/" + std::to_string(cell.properties.getPropertyBits()) + "/" +
                           (textView ? core::utf16_to_utf8(textView->text.toString()) : std::string("(full)")) + "/" +
                           describe(cell.properties.getFormatIndex());
                }
            out += "\n";
        }
        return out + text();
    }
    // A format by its index and its properties.
    std::string describe(uint64_t index)
    {
        const CellFormat& format = *document->getFormat(index);
        std::string out = std::to_string(index) + "{";
        for (int n = 0; n < 64; ++n) {
            uint32_t value = 0;
            if (format.getProperty(n, value)) out += std::to_string(n) + "=" + std::to_string(value) + ",";
        }
        return out + "}";
    }

    int32_t savedThreads_ = core::settings().importThreads();
};

// The import options and the number of threads that read the sheet.
class XlsxImportThreadCountTest : public XlsxImportThreadsTest,
                                  public ::testing::WithParamInterface<std::tuple<uint64_t, int32_t>> {};

TEST_P(XlsxImportThreadCountTest, PiecesGiveTheDocumentOfOneReader)
{
    const auto [options, threads] = GetParam();
    // About 1 MB of sheet: several pieces for every thread count.
    const Parts parts = workbookParts({{"Data", sheet(3000)}}, sharedStrings(), kStyles);
    const std::string one = importWith(1, parts, options);
    EXPECT_EQ(importWith(threads, parts, options), one);
}

INSTANTIATE_TEST_SUITE_P(Imports, XlsxImportThreadCountTest,
                         ::testing::Combine(::testing::Values(uint64_t(0), uint64_t(1)), ::testing::Values(2, 5)),
                         [](const ::testing::TestParamInfo<std::tuple<uint64_t, int32_t>>& p) {
                             return "Options" + std::to_string(std::get<0>(p.param)) + "With" + std::to_string(std::get<1>(p.param)) + "Threads";
                         });

// The texts of the cells are carved from text slabs on every thread that parses rows, slabs filled
// across pieces, and the slabs go with the document.
TEST_F(XlsxImportThreadsTest, CellTextsAreCarvedFromSlabsThatGoWithTheDocument)
{
    const Parts parts = workbookParts({{"Data", sheet(3000)}}, sharedStrings(), kStyles);
    for (const int32_t threads : {1, 5}) {
        const size_t before = TextSlabSource::liveSlabs();
        importWith(threads, parts, 0);
        // At most the blocks of every cell's text one after another, and a slab retired partly
        // used for each thread and for the shared strings.
        size_t bytes = 0;
        for (int32_t r = 0; r < 3500; ++r) {
            CellVector* cells = nullptr;
            if (document->getRowCells(r, cells))
                for (const CellRecord& cell : cells->records())
                    if (const auto textView = cell.properties.inlineText()) bytes += 8 + (textView->text.size() * 2 + 3) / 4 * 4;
        }
        const size_t held = TextSlabSource::liveSlabs() - before;
        EXPECT_GT(held, 0u) << threads;
        EXPECT_LE(held, bytes / (kTextSlabSize - TextSlabSource::kMaxCarvedBytes) + 1 + size_t(threads) + 1) << threads;
        document = nullptr;
        EXPECT_EQ(TextSlabSource::liveSlabs(), before) << threads;
    }
}

}  // namespace
}  // namespace tabra::xlsx::test
