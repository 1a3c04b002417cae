// What an import passes over is told to the caller's warning sink, and its errors say in which
// part of the package and at which limit.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/Utf.h"
#include "core/Warnings.h"
#include "import/xlsx/XlsxImportFixture.h"

namespace tabra::xlsx::test {
namespace {

// Each warning becomes one "where: what" line in order of arrival, so a test can check both texts
// and their sequence. The line is a string of the sink's own and stays readable after the views
// passed in are gone.
class RecordingSink final : public core::IWarningSink {
public:
    void warning(std::u16string_view where, std::u16string_view what) override
    {
        lines.push_back(core::utf16_to_utf8(where) + ": " + core::utf16_to_utf8(what));
    }
    std::vector<std::string> lines;
};

TEST_F(XlsxImportTest, WhatTheSheetCannotHoldIsWarnedOfAndTheRestIsRead)
{
    // Row 2000000 and row "x" are the two rows counted. The cell inside the former is not counted
    // again, since the two cells are ZZZZ3 and XFE3, the latter one column past XFD, the last of
    // the 16384 columns.
    const std::string sheet = worksheet(
        "<sheetData><row r=\"2000000\"><c r=\"A2000000\"><v>1</v></c></row><row r=\"x\"/>"
        "<row r=\"3\"><c r=\"ZZZZ3\"><v>1</v></c><c r=\"XFE3\"><v>1</v></c><c r=\"B3\"><v>2</v></c></row></sheetData>"
        "<mergeCells><mergeCell ref=\"A10:Z5000\"/><mergeCell ref=\"bad\"/><mergeCell ref=\"C5:D5\"/></mergeCells>"
        "<rowBreaks><brk id=\"0\"/><brk id=\"4\"/><brk id=\"2000000\"/></rowBreaks>");
    RecordingSink sink;
    {
        // The inner block ends the scope right after the import, so the second import below runs
        // with no sink installed.
        const core::WarningScope scope(sink);
        import(workbookParts({{"S", sheet}}));
    }
    EXPECT_EQ(sink.lines, (std::vector<std::string>{
                              "/xl/worksheets/sheet1.xml: 2 rows outside the sheet's grid passed over",
                              "/xl/worksheets/sheet1.xml: 2 cells outside the sheet's grid passed over",
                              "/xl/worksheets/sheet1.xml: 1 merged area passed over",
                              "/xl/worksheets/sheet1.xml: 1 merged area cut to the largest one may span",
                              "/xl/worksheets/sheet1.xml: 1 page break passed over",
                          }));
    EXPECT_EQ(text().substr(0, 5), "\n\n\t2\t");  // row 3 keeps its readable cell, B3
    // The area cut to size and C5:D5 remain, while "bad" is the one dropped.
    EXPECT_EQ(document->getMergedCells().size(), 2u);

    // Without a sink the same file reads the same, silently.
    SetUp();
    import(workbookParts({{"S", sheet}}));
    EXPECT_EQ(text().substr(0, 5), "\n\n\t2\t");  // row 3 keeps its readable cell, B3
}

TEST_F(XlsxImportTest, ErrorsNameThePartAndTheLimit)
{
    std::string fonts = "<fonts>";
    // The bound is inclusive, so 65537 elements are written, one more than the limit named in the
    // expected message.
    for (int i = 0; i <= 65536; ++i) fonts += "<font/>";
    fonts += "</fonts>";
    const std::string sheet = worksheet("<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>");
    // The second sheet closes sheetData while its row is still open. The expected text stops at
    // "column", so the exact column the parser reports is left open.
    const std::vector<std::pair<Parts, std::string>> cases = {
        {workbookParts({{"S", sheet}}, "", fonts), "/xl/styles.xml: more than 65536 \"font\" elements"},
        {workbookParts({{"S", worksheet("<sheetData><row r=\"1\"></sheetData>")}}), "XML input /xl/worksheets/sheet1.xml, line 1, column"},
    };
    for (const auto& [parts, expected] : cases) {
        SetUp();
        try {
            import(parts);
            // Reached only when the import throws nothing, and then it names the case by its
            // expected text.
            ADD_FAILURE() << expected << ": no error";
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
            EXPECT_NE(core::utf16_to_utf8(e.message()).find(expected), std::string::npos) << core::utf16_to_utf8(e.message());
        }
    }
}

}  // namespace
}  // namespace tabra::xlsx::test
