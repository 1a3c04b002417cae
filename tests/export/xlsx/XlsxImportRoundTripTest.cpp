// The workbook fixture written as XLSX and read back by the XLSX import: the same text, with
// number formats whose literals follow the digits ("12 kg") showing what the document showed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

#include "XlsxWorkbookTest.h"
#include "component/files/DocumentFileReading.h"
#include "model/format/CellFormatProperties.h"
#include "model/sheet/ColumnSet.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;

class XlsxImportRoundTripTest : public test::XlsxWorkbookTest {
protected:
    std::string textOf(ITabraDocument& source, const std::string& name)
    {
        const std::string path = folder + "/" + name;
        writeDocumentToUrl(source, core::URL(core::kFileScheme, core::utf8_to_utf16(path)), DocumentFileType::TXT);
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

TEST_F(XlsxImportRoundTripTest, TheFixtureReadsBackToTheSameText)
{
    // One column set: the package has one set of columns for all rows.
    makeFixture(false);
    const core::ComPtr<ITabraDocument> back = newDocument();
    readDocumentByExtension(*back, core::URL(core::kFileScheme, core::utf8_to_utf16(writeXlsx())));
    std::string written = textOf(*document, "source.txt");
    std::string read = textOf(*back, "back.txt");
    EXPECT_THAT(read, HasSubstr("\t12 kg\t"));
    // The document shows a boolean value as "false"; a workbook's boolean reads as "FALSE".
    for (std::string* text : {&written, &read})
        std::transform(text->begin(), text->end(), text->begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(read, written);
}

// Every column width survives the write and the read: the file holds the width of the column's
// whole pixels in 256ths of the default font's digit, truncated, as openpyxl reads it, which the
// import turns back into those pixels.
TEST_F(XlsxImportRoundTripTest, ColumnWidthsReadBackAsWritten)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    makeFixture(false);
    const core::ComPtr<ColumnSet> set = document->getDefaultColumnSet();
    set->ensureColumnCount(8);
    const uint32_t widths[] = {160, 144, 100, 61, 203, 8, 255};
    for (size_t column = 0; column < std::size(widths); ++column)
        if (column != 2) setColumn(int32_t(column), {{kPropWidth, widths[column]}});
    // The import gives widths to the columns up to the last cell.
    setCell(0, int32_t(std::size(widths)) - 1, u"last");
    const std::string path = writeXlsx();
    const std::string facts = read(path);
    // Column A, 160 eighths of a character in the 6-pixel digits of its 8-point Arial: 140 pixels,
    // 5,973/256 characters.
    EXPECT_THAT(facts, HasSubstr("\"A\": [23.33, false")) << facts;
    const core::ComPtr<ITabraDocument> back = newDocument();
    readDocumentByExtension(*back, core::URL(core::kFileScheme, core::utf8_to_utf16(path)));
    for (size_t column = 0; column < std::size(widths); ++column) {
        if (column == 2) continue;
        CellFormat format;
        back->getColumnFormat(int32_t(column), back->getDefaultColumnSet().get(), format);
        uint32_t width = 0;
        EXPECT_TRUE(format.getProperty(kPropWidth, width)) << column;
        EXPECT_EQ(width, widths[column]) << column << "\n" << facts;
    }
}

}  // namespace
}  // namespace tabra
