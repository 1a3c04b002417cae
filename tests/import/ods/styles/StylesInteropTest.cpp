// Cell styles that python3-odf writes, with a parent chain, borders, backgrounds, fonts,
// alignments, wrapping and rotation, read by the style readers and applied to each cell: the
// format and font we build look as LibreOffice shows the same cell when it converts the book to
// XLSX (read with openpyxl); column widths are those python3-odf reads, row heights those
// LibreOffice writes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Utf.h"
#include "import/ods/OdsCellFormatState.h"
#include "import/ods/styles/CellStyleApplication.h"
#include "import/ods/styles/LibreOfficeLooks.h"
#include "import/ods/styles/StyleFixture.h"
#include "model/measure/UnitScale.h"
#include "support/Oracle.h"

namespace tabra::ods::test {
namespace {

class StylesInterop : public StyleFixture {
protected:
    // The elements of a styles section of a part, read into the tables.
    void readSection(const std::string& path, std::u16string_view section)
    {
        const std::string xml = fileText(path);
        excel::XmlPartReader reader(std::vector<uint8_t>(xml.begin(), xml.end()));
        while (reader.next())
            if (reader.isStart(section)) break;
        while (reader.next()) {
            if (reader.isEnd(section)) return;
            if (reader.isStart() && !readStyleElement(reader, tables, conversion)) reader.skip();
        }
    }
};

TEST_F(StylesInterop, CellLooksAreWhatLibreOfficeShows)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf", "openpyxl");
    TABRA_REQUIRE_ORACLE("soffice");
    StyleFixtureBook book;
    ASSERT_TRUE(book.make());
    readSection(book.folder() + "/styles.xml", u"styles");
    readSection(book.folder() + "/content.xml", u"automatic-styles");

    CellStyleApplier applier(tables);
    int cells = 0;
    for (const Fields& line : book.written()) {
        ASSERT_EQ(line.size(), 4u);
        const OdsStyleRecord* style = tables.findStyle(core::utf8_to_utf16(line[2]));
        if (line[0] == "column") {
            ASSERT_TRUE(style && style->properties.column) << line[2];
            EXPECT_EQ(UnitScale::toDevice(conversion.unitScale(), style->properties.column->width), std::lround(std::stod(line[3]) * 96 / 2.54))
                << line[2];
        } else if (line[0] == "row") {
            ASSERT_TRUE(style && style->properties.row) << line[2];
            EXPECT_NEAR(style->properties.row->height, book.rowPoints(std::stoi(line[1])) * 4, 1.0) << line[2];
        } else {
            ++cells;
            OdsCellFormatState state;
            applier.applyCellStyle(core::utf8_to_utf16(line[2]), core::utf8_to_utf16(line[3]), state);
            expectLook(state.format, state.logFont, line[3], book.look(line[1]), *document);
        }
    }
    EXPECT_EQ(cells, 6);
}

}  // namespace
}  // namespace tabra::ods::test
