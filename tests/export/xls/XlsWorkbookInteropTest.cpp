// The workbook of the fixture document as independent readers see it: olefile finds the one
// Workbook stream and the record walk finds every length, CONTINUE, DBCELL and INDEX in place;
// xlrd reads the values, number formats, merged range, columns, rows, outline levels and fonts
// back; gnumeric and LibreOffice read the same cells; each export reads numbers with the
// separators of its thread at the time. The drawings of a document (a cell's picture
// beside its text, a partly outlined rectangle, a line drawn backwards, a comment) and objects
// without pictures reach the workbook's shapes, and LibreOffice keeps them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "XlsWorkbookFixture.h"
#include "core/Line.h"
#include "model/format/AlignmentCodes.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class XlsWorkbookInteropTest : public test::XlsWorkbookTest {};

TEST_F(XlsWorkbookInteropTest, TheRecordWalkFindsOneStreamAndNoFault)
{
    TABRA_REQUIRE_PYTHON_MODULES("olefile");
    makeFixture();
    const std::string book = writeWorkbook();
    EXPECT_EQ(probe("excel/biff_walk.py", "walk '" + book + "'"), "[['Workbook']]\nok\n");
}

TEST_F(XlsWorkbookInteropTest, XlrdReadsTheValuesAndTheFormatsThatShowThem)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlrd", "olefile");
    makeFixture();
    const std::string out = probe("xls/xls_probe.py", "'" + writeWorkbook() + "'");
    EXPECT_THAT(out, HasSubstr("\"name\": \"TDSheet\""));
    // Texts of any length come back whole.
    EXPECT_THAT(out, HasSubstr("\"A1\": {\"font\": \"Arial\", \"format\": \"General\", \"type\": 1, \"value\": \"aaaaaaaaaa...(5000)\"}"));
    EXPECT_THAT(out, HasSubstr("\"value\": \"bbbbbbbbbb...(9000)\""));
    const struct {
        const char* cell;
        const char* expected;
    } numbers[] = {
        {"B1", "\"format\": \"#,##0.00\", \"type\": 2, \"value\": 1234.5"},
        {"B2", "\"format\": \"000\", \"type\": 2, \"value\": 7.0"},
        {"B3", "\"format\": \"0\\\\ \\\\k\\\\g\", \"type\": 2, \"value\": 12.0"},
        {"B4", "\"format\": \"0.0;[Red]-0.0\", \"type\": 2, \"value\": -5.5"},
        {"B5", "\"format\": \"General\", \"type\": 1, \"value\": \"01.02.2024\""},
        {"C1", "\"format\": \"General\", \"type\": 1, \"value\": \"two\\nlines\""},
        // Booleans, as a word an import leaves and as a value.
        {"A17", "\"format\": \"General\", \"type\": 4, \"value\": 1"},
        {"B17", "\"format\": \"General\", \"type\": 4, \"value\": 0"},
    };
    for (const auto& number : numbers)
        EXPECT_THAT(out, HasSubstr("\"" + std::string(number.cell) + "\": {\"font\": \"Arial\", " + number.expected)) << number.cell;
    // The second column set's wide column spans two grid columns.
    EXPECT_THAT(out, HasSubstr("\"merged\": [\"A7:C8\", \"B16:C16\"]"));
    EXPECT_THAT(out, HasSubstr("\\u5b8b\\u4f53"));
    // A colour the palette lacks takes the first slot that may be replaced.
    EXPECT_THAT(out, HasSubstr("\"fills\": {\"D2\": [18, 52, 86]}"));
    EXPECT_THAT(out, HasSubstr("\"24\": [18, 52, 86]"));
    EXPECT_THAT(out, HasSubstr("\"header\": \"&L&\\\"Arial,normal\\\"&10R&&D &P of &N\""));
    EXPECT_THAT(out, HasSubstr("\"footer\": \"\""));
}

TEST_F(XlsWorkbookInteropTest, EachExportReadsNumbersWithTheSeparatorsOfItsThread)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlrd", "olefile");
    setCell(0, 0, u"1,5", {{kPropContainsValue, 1}});
    EXPECT_THAT(probe("xls/xls_probe.py", "'" + writeWorkbook("comma.xls") + "'"), HasSubstr("\"type\": 2, \"value\": 1.5}"));
    core::Thread::setNumericFormat(core::NumericFormat(u".", u","));
    EXPECT_THAT(probe("xls/xls_probe.py", "'" + writeWorkbook("point.xls") + "'"), HasSubstr("\"type\": 1, \"value\": \"1,5\"}"));
}

TEST_F(XlsWorkbookInteropTest, XlrdReadsTheHiddenColumnTheRowGroupsAndTheSecondColumnSet)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlrd", "olefile");
    makeFixture(false);
    std::string out = probe("xls/xls_probe.py", "'" + writeWorkbook() + "'");
    EXPECT_THAT(out, HasSubstr("\"2\": {\"hidden\": 1, \"level\": 0"));
    for (const char* row : {"\"10\": {\"height\": 255, \"hidden\": 0, \"level\": 2}",
                            "\"9\": {\"height\": 255, \"hidden\": 0, \"level\": 1}",
                            "\"13\": {\"height\": 255, \"hidden\": 0, \"level\": 0}"})
        EXPECT_THAT(out, HasSubstr(row)) << row;

    makeFixture();
    out = probe("xls/xls_probe.py", "'" + writeWorkbook("two sets.xls") + "'");
    EXPECT_THAT(out, HasSubstr("\"2\": {\"hidden\": 0, \"level\": 0"));
    EXPECT_THAT(out, HasSubstr("\"value\": \"second set\""));
    EXPECT_THAT(out, HasSubstr("\"value\": \"last\""));
}

TEST_F(XlsWorkbookInteropTest, GnumericReadsTheSameCells)
{
    TABRA_REQUIRE_ORACLE("ssconvert");
    makeFixture();
    const std::string book = writeWorkbook();
    const std::string csv = folder + "/book.csv";
    const test::CommandResult converted = test::runCommand("ssconvert '" + book + "' '" + csv + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    // Each line cut to its first 40 characters: A1 and A2 hold thousands.
    const std::string text = test::commandOutput("cut -c1-40 '" + csv + "'");
    EXPECT_THAT(text, HasSubstr("\n,12,,\n,-5.5,,\n,01.02.2024,,\n")) << text;
    EXPECT_THAT(text, HasSubstr("\"second set\""));
    EXPECT_THAT(text, HasSubstr("\nTRUE,FALSE,,\n")) << text;
}

TEST_F(XlsWorkbookInteropTest, LibreOfficeReadsTheCellsAndTheMergedRange)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    makeFixture();
    const std::string book = writeWorkbook();
    const test::CommandResult converted = test::runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" +
                                                           folder + "/lo --headless --convert-to xlsx --outdir '" + folder +
                                                           "' '" + book + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string out = probe("xls/xlsx_probe.py", "'" + folder + "/book.xlsx'");
    EXPECT_THAT(out, HasSubstr("\"merged\": [\"A7:C8\", \"B16:C16\"]"));
    EXPECT_THAT(out, HasSubstr("\"B1\": 1234.5"));
    EXPECT_THAT(out, HasSubstr("\"B2\": 7"));
    EXPECT_THAT(out, HasSubstr("\"fills\": {\"D2\": \"FF123456\"}"));
    EXPECT_THAT(out, HasSubstr("\"A15\": \"second set\""));
    // It keeps the booleans as the formulas of their values.
    EXPECT_THAT(out, HasSubstr("\"A17\": \"=TRUE()\""));
    EXPECT_THAT(out, HasSubstr("\"B17\": \"=FALSE()\""));
    // LibreOffice keeps the header with its codes, the page number and count among them.
    EXPECT_THAT(out, HasSubstr("\"header\": [\"R&&D &P of &N\", null, null]"));
}

TEST_F(XlsWorkbookInteropTest, APictureDrawingBecomesAnImageThatLibreOfficeKeeps)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl", "PIL", "xlrd");
    setCell(0, 0, u"picture below");
    addBluePicture(1, 2, 3, 5);
    const std::string book = writeWorkbook();
    EXPECT_EQ(probe("excel/biff_walk.py", "walk '" + book + "'"), "[['Workbook']]\nok\n");
    const test::CommandResult converted = test::runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" +
                                                           folder + "/lo --headless --convert-to xlsx --outdir '" + folder +
                                                           "' '" + book + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string out = probe("xls/xlsx_probe.py", "'" + folder + "/book.xlsx'");
    EXPECT_THAT(out, HasSubstr("\"A1\": \"picture below\""));
    EXPECT_THAT(out, HasSubstr("\"images\": [[12, 7]]")) << out;
}

TEST_F(XlsWorkbookInteropTest, TheDrawingsReachTheWorkbookAndItsReaders)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl", "PIL", "xlrd", "olefile");
    makeDrawingsFixture();
    const std::string book = writeWorkbook();
    EXPECT_EQ(probe("excel/biff_walk.py", "walk '" + book + "'"), "[['Workbook']]\nok\n");
    const std::string shapes = probe("excel/biff_walk.py", "shapes '" + book + "'");
    // Column B is two grid columns, its text's and its picture's: the rectangle from B4 to C6
    // has no outline of its own and is followed by the lines of its left and right sides; the
    // line lies from D7 to E9, flipped both ways; the comment holds its text; the cell's picture
    // comes last, in B's second grid column.
    for (const char* shape : {"[[[1, 2560, [1, 0, 3, 0, 3, 0, 5, 0], {\"384\": 0, \"385\": 16777215, \"386\": 65536, "
                              "\"448\": 134217793, \"459\": 9525, \"462\": 5, \"471\": 2, \"511\": 524294}, false], "
                              "[20, 2560, [1, 0, 3, 0, 1, 0, 5, 0], ",
                              "[20, 2560, [3, 0, 3, 0, 3, 0, 5, 0], ", "[20, 2752, [4, 0, 6, 0, 5, 0, 8, 0], ", "[202, 2560, [",
                              "\"959\": 655362}, true], [1, 2560, [2, "})
        EXPECT_THAT(shapes, HasSubstr(shape)) << shapes;
    EXPECT_EQ(probe("excel/biff_walk.py", "notes '" + book + "'"), "[[\"TDSheet\", [[9, 0, \"A comment\"]]]]\n");
    const std::string out = probe("xls/xls_probe.py", "'" + book + "'");
    EXPECT_THAT(out, HasSubstr("\"1\": {\"hidden\": 0, \"level\": 0, \"width\": 1536}, "
                               "\"2\": {\"hidden\": 0, \"level\": 0, \"width\": 1152}, "
                               "\"3\": {\"hidden\": 0, \"level\": 0, \"width\": 2688}"))
        << out;
    const test::CommandResult converted = test::runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" +
                                                           folder + "/lo --headless --convert-to xlsx --outdir '" + folder +
                                                           "' '" + book + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string read = probe("xls/xlsx_probe.py", "'" + folder + "/book.xlsx'");
    EXPECT_THAT(read, HasSubstr("\"comments\": {\"A10\": \"A comment\"}")) << read;
    EXPECT_THAT(read, HasSubstr("\"images\": [[12, 7]]")) << read;
}

TEST_F(XlsWorkbookInteropTest, TheTextBesideACellPictureTakesOnlyItsOwnGridColumn)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl", "PIL", "xlrd");
    // B2 outlined and filled, its text left of a green picture at the cell's right.
    const uint32_t green =
        test::addPooledPicture(*document, test::pilPictureBytes("Image.new('RGB', (12, 7), (0, 160, 0))", "PNG"));
    const auto line = static_cast<uint32_t>(document->addLine(core::Y4Line(1, 1, core::kDefaultLineStyleClass)));
    setCell(1, 1, u"beside",
            {{kPropPicIndex, green}, {kPropPicHorizontalAlignment, 2}, {kPropTextPosition, kTextLeft},
             {kPropLeftBorder, line}, {kPropTopBorder, line}, {kPropRightBorder, line}, {kPropBottomBorder, line},
             {kPropBackColor, static_cast<uint32_t>(document->addColor(core::Color(0x12, 0x34, 0x56)))}});
    const std::string book = writeWorkbook();
    // The text stays in B, the picture's column C is a blank of the same fill; no merge spans
    // both, and the border between them is gone.
    const std::string out = probe("xls/xls_probe.py", "'" + book + "'");
    EXPECT_THAT(out, HasSubstr("\"borders\": {\"B2\": [1, 1, 0, 1], \"C2\": [0, 1, 1, 1]}")) << out;
    EXPECT_THAT(out, HasSubstr("\"B2\": {\"font\": \"Arial\", \"format\": \"General\", \"type\": 1, \"value\": \"beside\"}, "
                               "\"C2\": {\"font\": \"Arial\", \"format\": \"General\", \"type\": 6, \"value\": \"\"}")) << out;
    EXPECT_THAT(out, HasSubstr("\"fills\": {\"B2\": [18, 52, 86], \"C2\": [18, 52, 86]}")) << out;
    EXPECT_THAT(out, HasSubstr("\"merged\": []")) << out;
    const test::CommandResult converted = test::runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" +
                                                           folder + "/lo --headless --convert-to xlsx --outdir '" + folder +
                                                           "' '" + book + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string read = probe("xls/xlsx_probe.py", "'" + folder + "/book.xlsx'");
    EXPECT_THAT(read, HasSubstr("\"image_cells\": [[2, 1]]")) << read;
    EXPECT_THAT(read, HasSubstr("\"merged\": []")) << read;
    EXPECT_THAT(read, HasSubstr("\"values\": {\"B2\": \"beside\"}")) << read;
}

TEST_F(XlsWorkbookInteropTest, CentredTextWiderThanItsCellIsMergedOverTheFreeNeighboursItOverflows)
{
    TABRA_REQUIRE_PYTHON_MODULES("xlrd", "olefile");
    // Two lines, the first far wider than five columns in any face.
    const std::u16string wide = std::u16string(200, u'W') + u"\nsecond";
    const auto centred = static_cast<uint32_t>(kAlignCenter);
    // C1 runs over B1 and A1 to the sheet's left edge, and over D1 up to E1, which holds a text.
    setCell(0, 2, wide, {{kPropHorizontalAlignment, centred}});
    setCell(0, 4, u"taken");
    // B3 and D3 both run into the free C3 between texts in A3 and E3: C3 goes to the first, and
    // D3 keeps its own cell.
    setCell(2, 0, u"taken");
    setCell(2, 1, wide, {{kPropHorizontalAlignment, centred}});
    setCell(2, 3, wide, {{kPropHorizontalAlignment, centred}});
    setCell(2, 4, u"taken");
    const std::string book = writeWorkbook();
    EXPECT_EQ(probe("excel/biff_walk.py", "walk '" + book + "'"), "[['Workbook']]\nok\n");
    const std::string out = probe("xls/xls_probe.py", "'" + book + "'");
    EXPECT_THAT(out, HasSubstr("\"merged\": [\"A1:D1\", \"B3:C3\"]")) << out;
    // Each text stands in the first cell of its area.
    const std::string text = "\"type\": 1, \"value\": \"WWWWWWWWWW...(207)\"}";
    for (const char* cell : {"A1", "B3", "D3"})
        EXPECT_THAT(out, HasSubstr("\"" + std::string(cell) + "\": {\"font\": \"Arial\", \"format\": \"General\", " + text))
            << cell << out;
    EXPECT_THAT(out, Not(HasSubstr("\"C1\": {"))) << out;
}

TEST_F(XlsWorkbookInteropTest, ObjectsWithoutAPictureAreShapesThatShowNoOtherPicture)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl", "PIL", "xlrd");
    setCell(0, 0, u"objects");
    addBluePicture(1, 2, 3, 5);
    // An embedded object (a chart's kind), an object and a control, none with a picture.
    test::addDrawingOf(*document, kEmbeddedObjectDrawing, 5, 1, 6, 3);
    test::addDrawingOf(*document, kObjectDrawing, 5, 5, 6, 7);
    test::addDrawingOf(*document, kControlDrawing, 8, 1, 9, 2);
    const std::string book = writeWorkbook();
    EXPECT_EQ(probe("excel/biff_walk.py", "walk '" + book + "'"), "[['Workbook']]\nok\n");
    const std::string shapes = probe("excel/biff_walk.py", "shapes '" + book + "'");
    // The picture names the store's one entry; the objects stand at their places naming none;
    // the control is the neutral shape, without anchor or properties.
    EXPECT_THAT(shapes, HasSubstr("[1, 2560, [1, 0, 2, 0, 3, 0, 5, 0], {\"127\": 8388736, \"260\": 1, ")) << shapes;
    EXPECT_THAT(shapes, HasSubstr("[1, 2560, [5, 0, 1, 0, 6, 0, 3, 0], {\"127\": 8388736, \"384\": 0, ")) << shapes;
    EXPECT_THAT(shapes, HasSubstr("[1, 2560, [5, 0, 5, 0, 6, 0, 7, 0], {\"127\": 8388736, \"384\": 0, ")) << shapes;
    EXPECT_THAT(shapes, HasSubstr("[1, 0, [0, 0, 0, 0, 0, 0, 0, 0], {}, false]")) << shapes;
    const test::CommandResult converted = test::runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" +
                                                           folder + "/lo --headless --convert-to xlsx --outdir '" + folder +
                                                           "' '" + book + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string out = probe("xls/xlsx_probe.py", "'" + folder + "/book.xlsx'");
    // LibreOffice shows the one picture once.
    EXPECT_THAT(out, HasSubstr("\"images\": [[12, 7]]")) << out;
}

}  // namespace
}  // namespace tabra
