// Tables read in pieces on worker threads give the document that one reader gives, byte for byte
// in the document's own stream form: cells of every kind with their styles, spans, covered and
// repeated cells and rows, notes, and the pieces the workers leave to the table's reader (groups,
// header rows, drawings in cells) wherever they fall.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/ListStream.h"
#include "core/Settings.h"
#include "import/ods/OdsImportFixture.h"
#include "model/drawing/DrawingItem.h"

namespace tabra::ods::test {
namespace {

constexpr char kStyles[] =
    "<office:automatic-styles>"
    "<number:number-style style:name=\"N2\"><number:number number:decimal-places=\"2\" number:min-integer-digits=\"1\" "
    "number:grouping=\"true\"/></number:number-style>"
    "<style:style style:name=\"ce1\" style:family=\"table-cell\" style:data-style-name=\"N2\">"
    "<style:table-cell-properties fo:background-color=\"#dddddd\" fo:border=\"0.74pt solid #000000\"/>"
    "<style:text-properties fo:font-weight=\"bold\" fo:font-size=\"9pt\"/></style:style>"
    "<style:style style:name=\"ce2\" style:family=\"table-cell\"><style:paragraph-properties fo:text-align=\"end\"/></style:style>"
    "<style:style style:name=\"T1\" style:family=\"text\"><style:text-properties fo:font-style=\"italic\"/></style:style>"
    "<style:style style:name=\"ro1\" style:family=\"table-row\"><style:table-row-properties style:row-height=\"0.25in\"/></style:style>"
    "<style:style style:name=\"co1\" style:family=\"table-column\"><style:table-column-properties style:column-width=\"1.5in\"/>"
    "</style:style></office:automatic-styles>";

std::string cellElement(const std::string& attributes, const std::string& content = "")
{
    return "<table:table-cell " + attributes + ">" + content + "</table:table-cell>";
}

// Row r of a table with each kind of cell the rows of a package hold.
std::string row(int r)
{
    const std::string n = std::to_string(r);
    std::string cells = cellElement("office:value-type=\"float\" office:value=\"" + n + "\"", "<text:p>" + n + "</text:p>") +
                        cellElement("table:style-name=\"ce1\" office:value-type=\"float\" office:value=\"" + n + ".125E1\"", "<text:p>x</text:p>") +
                        cellElement("office:value-type=\"string\"", "<text:p>a<text:span text:style-name=\"T1\">b" + n +
                                                                 "</text:span><text:s text:c=\"3\"/>c<text:tab/>d</text:p><text:p>e</text:p>") +
                        cellElement("table:style-name=\"ce2\" office:value-type=\"date\" office:date-value=\"2024-01-" +
                             std::to_string(1 + r % 28) + "\"", "<text:p>d</text:p>") +
                        cellElement("office:value-type=\"boolean\" office:boolean-value=\"" + std::string(r % 2 ? "true" : "false") + "\"");
    switch (r % 7) {
    case 0: cells += cellElement("table:number-columns-spanned=\"2\" office:value-type=\"string\"", "<text:p>span</text:p>") +
                     "<table:covered-table-cell/>"; break;
    case 1: cells += cellElement("table:style-name=\"ce1\" table:number-columns-repeated=\"3\""); break;  // styled, empty
    case 2: cells += cellElement("office:value-type=\"string\"", "<office:annotation><text:p>note " + n + "</text:p></office:annotation>"
                                                          "<text:p>noted</text:p>"); break;
    case 3: cells += cellElement("office:value-type=\"percentage\" office:value=\"0.25\"") + cellElement("table:number-columns-repeated=\"40\""); break;
    case 4: cells += cellElement("office:value-type=\"time\" office:time-value=\"PT12H30M\"") + "<text:unknown/>"; break;  // passed over
    default: break;
    }
    std::string attributes = r % 5 == 0 ? " table:style-name=\"ro1\"" : "";
    if (r % 11 == 0) attributes += " table:number-rows-repeated=\"3\"";
    if (r % 13 == 0) attributes += " table:visibility=\"collapse\"";
    return "<table:table-row" + attributes + ">" + cells + cellElement("table:number-columns-repeated=\"1000\"") + "</table:table-row>";
}

// rows rows, with what only the table's reader reads at the rows named: a row group, header
// rows, a rectangle in a cell.
std::string table(const std::string& name, int rows, int groupAt, int headerAt, int drawingAt)
{
    std::string content = "<table:table-column table:style-name=\"co1\" table:number-columns-repeated=\"2\"/><table:table-column/>";
    for (int r = 0; r < rows; ++r) {
        if (r == groupAt) content += "<table:table-row-group>" + row(r) + row(r + 1) + "</table:table-row-group>";
        else if (r == headerAt) content += "<table:table-header-rows>" + row(r) + "</table:table-header-rows>";
        else if (r == drawingAt)
            content += "<table:table-row>" + cellElement("", "<draw:rect svg:x=\"1mm\" svg:y=\"1mm\" svg:width=\"20mm\" svg:height=\"5mm\"/>") +
                       "</table:table-row>";
        else content += row(r);
    }
    content += "<table:table-row table:number-rows-repeated=\"1048000\">" + cellElement("table:number-columns-repeated=\"1024\"") +
               "</table:table-row>";
    return "<table:table table:name=\"" + name + "\">" + content + "</table:table>";
}

std::string package(const std::string& tables)
{
    std::string content = contentOf(tables);
    content.insert(content.find("<office:body>"), kStyles);
    const std::string version = "office:version=";
    content.insert(content.find(version), "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
                                          "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\" ");
    return content;
}

class OdsImportThreadsTest : public OdsImportTest, public ::testing::WithParamInterface<std::tuple<uint64_t, int32_t>> {
protected:
    // Notes get the drawing items that the document's stream form writes.
    OdsImportThreadsTest() { process_.process().registerClass({.clsid = kDrawingItemClassId, .creator = DrawingItem::creator}); }
    void TearDown() override
    {
        core::settings().setImportThreads(savedThreads_);
        OdsImportTest::TearDown();
    }

    // The document's stream form and its text, after an import with that many threads.
    std::pair<std::vector<uint8_t>, std::string> importWith(int32_t threads, const Parts& parts, uint64_t options)
    {
        core::settings().setImportThreads(threads);
        SetUp();
        importParts(parts, options);
        core::ListOutStream out;
        dynamic_cast<SheetDocument&>(*document).saveToListStream(out, false, nullptr);
        return {out.data(), text()};
    }

    int32_t savedThreads_ = core::settings().importThreads();
};

TEST_P(OdsImportThreadsTest, PiecesGiveTheDocumentOfOneReader)
{
    const auto [options, threads] = GetParam();
    // About 1.3 MB of tables: many pieces for every thread count. The first table's workers stop at
    // its group, the second's at its header rows; the third has a drawing in a cell near its end.
    const Parts parts = packageOf(package(table("First", 800, 500, -1, -1) + table("Second", 300, -1, 150, -1) +
                                          table("Third", 400, -1, -1, 350)));
    const auto one = importWith(1, parts, options);
    const auto again = importWith(1, parts, options);
    const auto pieces = importWith(threads, parts, options);
    EXPECT_EQ(pieces.second, one.second);
    // The 16-byte identifiers the document makes anew on every import (of its column sets)
    // differ between any two imports (a byte of them may agree by chance); every other byte is
    // the same.
    ASSERT_EQ(again.first.size(), one.first.size());
    ASSERT_EQ(pieces.first.size(), one.first.size());
    std::vector<bool> fresh(one.first.size());
    size_t freshBytes = 0;
    for (size_t i = 0; i < one.first.size(); ++i)
        if (again.first[i] != one.first[i])
            for (size_t j = i < 15 ? 0 : i - 15; j <= i + 15 && j < fresh.size(); ++j) freshBytes += fresh[j] ? 0 : (fresh[j] = true, 1);
    EXPECT_LT(freshBytes, 400u);
    size_t differing = 0;
    for (size_t i = 0; i < one.first.size(); ++i)
        if (!fresh[i] && pieces.first[i] != one.first[i]) ++differing;
    EXPECT_EQ(differing, 0u);
}

INSTANTIATE_TEST_SUITE_P(Imports, OdsImportThreadsTest,
                         ::testing::Combine(::testing::Values(uint64_t(0), uint64_t(1)), ::testing::Values(2, 5)),
                         [](const ::testing::TestParamInfo<std::tuple<uint64_t, int32_t>>& p) {
                             return "Options" + std::to_string(std::get<0>(p.param)) + "With" + std::to_string(std::get<1>(p.param)) + "Threads";
                         });

// The tables with content are counted in pieces too: a table whose first content comes after
// many empty rows counts, so that two tables are stacked with a page break between them.
TEST_P(OdsImportThreadsTest, ATableFilledLateCountsAsFilled)
{
    const auto [options, threads] = GetParam();
    std::string late;
    for (int r = 0; r < 8000; ++r) late += "<table:table-row><table:table-cell/></table:table-row>";
    late += "<table:table-row>" + cellElement("office:value-type=\"float\" office:value=\"7\"") + "</table:table-row>";
    const Parts parts = packageOf(package(table("First", 3, -1, -1, -1) + "<table:table table:name=\"Late\">" + late + "</table:table>"));
    const auto one = importWith(1, parts, options);
    EXPECT_EQ(importWith(threads, parts, options).second, one.second);
    const std::string dump = layout();
    EXPECT_NE(dump.find("area\tLate\t5\t8005\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("break\t4\n"), std::string::npos) << dump;
}

// A wrong table in a piece a worker reads is the wrong format as it is for one reader.
TEST_F(OdsImportTest, AWrongRowInAPieceIsTheWrongFormatWithAnyNumberOfThreads)
{
    const int32_t saved = core::settings().importThreads();
    std::string rows;
    for (int r = 0; r < 3000; ++r) rows += row(r);
    std::string open, close;
    for (int i = 0; i < 100; ++i) {
        open += "<text:span>";
        close += "</text:span>";
    }
    rows += "<table:table-row>" + cellElement("office:value-type=\"string\"", "<text:p>" + open + "x" + close + "</text:p>") + "</table:table-row>";
    const Parts parts = packageOf(package("<table:table table:name=\"T\">" + rows + "</table:table>"));
    for (const int32_t threads : {1, 4}) {
        core::settings().setImportThreads(threads);
        SetUp();
        EXPECT_EQ(failureOf(parts), core::FileException::kWrongFormat) << threads;
    }
    core::settings().setImportThreads(saved);
}

}  // namespace
}  // namespace tabra::ods::test
