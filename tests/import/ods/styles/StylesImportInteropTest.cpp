// The book of write_style_fixture.py imported whole: each cell's format and font, each column's
// width and each row's height in the document are what LibreOffice shows of the same book once
// it has converted it to XLSX (openpyxl reads it), and the widths those python3-odf reads.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Stream.h"
#include "core/Utf.h"
#include "import/ods/OdsImporter.h"
#include "import/ods/styles/LibreOfficeLooks.h"
#include "model/DocumentTestSupport.h"
#include "model/content/FormatPairView.h"
#include "model/excel/ColumnWidthUnit.h"
#include "model/interface/ITabraDocument.h"
#include "model/measure/UnitScale.h"
#include "services/PlatformServices.h"
#include "support/Oracle.h"

namespace tabra::ods::test {
namespace {

// Imports a generated ODS book through OdsImporter and compares the resulting document with the
// looks, widths and heights gathered for that book. The constructor registers the platform
// services before SetUp creates the document. The test then builds the book, imports its bytes
// from memory and walks the lines of written(), where the first field selects a column, row or
// cell check.
class StylesImportInterop : public ::testing::Test {
protected:
    StylesImportInterop() { services::register_platform_services(process_.process()); }

    void SetUp() override { ASSERT_EQ(createDocumentObject(nullptr, ITabraDocument::iid, document.putVoid()), S_OK); }

    CellFormat cellFormat(int32_t row, int32_t column)
    {
        FormatPairView view;
        if (!document->findCell(row, column, view) || !view.second()) return CellFormat();
        return *view.second();
    }

private:
    // Declared before document, so it is destroyed after it: members go in reverse order.
    tabra::test::CurrentProcess process_;

protected:
    core::ComPtr<ITabraDocument> document;
};

TEST_F(StylesImportInterop, CellsColumnsAndRowsLookAsLibreOfficeShowsThem)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf", "openpyxl");
    TABRA_REQUIRE_ORACLE("soffice");
    StyleFixtureBook book;
    ASSERT_TRUE(book.make());
    const std::string bytes = fileText(book.folder() + "/styles.ods");
    core::ComPtr<core::IByteStream> stream = core::create_memory_stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    OdsImporter(0, false).import(*stream, *document);

    const ZoomScale metrics = excel::measureColumnWidthUnit(*document, std::nullopt).metrics;
    int cells = 0;
    for (const Fields& line : book.written()) {
        ASSERT_EQ(line.size(), 4u);
        // A cell line holds an address such as B3 here, on which std::stoi would throw, so only
        // column and row lines are parsed.
        const int index = line[0] == "cell" ? 0 : std::stoi(line[1]);
        if (line[0] == "column") {
            CellFormat column;
            document->getColumnFormatOfRow(0, index, column);
            // Centimetres become pixels at 96 to the inch: 2.54 cm must come out as exactly 96.
            EXPECT_EQ(UnitScale::toDevice(metrics, static_cast<int32_t>(column.propertyOr(kPropWidth, 0))),
                      std::lround(std::stod(line[3]) * 96 / 2.54))
                << line[2];
        } else if (line[0] == "row") {
            // Heights are compared in quarter points, so 12 points are 48, and a difference of one
            // unit is accepted.
            EXPECT_NEAR(document->getRowHeight(index), book.rowPoints(index) * 4, 1.0) << line[2];
        } else {
            ++cells;
            // Takes a single column letter and a row counted from 1: C5 is column 2, row 4.
            const int32_t column = line[1][0] - 'A';
            const int32_t row = std::stoi(line[1].substr(1)) - 1;
            const CellFormat format = cellFormat(row, column);
            const core::Y4LogFont font =
                format.hasProperty(kPropFont) ? document->getFont(*format.findProperty(kPropFont)).logFont() : core::Y4LogFont();
            expectLook(format, font, line[3], book.look(line[1]), *document);
        }
    }
    // Without this count, a list with missing cell lines would pass unnoticed.
    EXPECT_EQ(cells, 6);
}

}  // namespace
}  // namespace tabra::ods::test
