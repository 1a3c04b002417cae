// The ODS package of the workbook fixture document as other programs read it: Python's zipfile
// finds "mimetype" first and stored, xmllint accepts every part and the manifest names exactly
// the parts; odfpy reads the value types and values, the spans and covered cells, the styles,
// the column widths, row heights and row groups, the named ranges and the page layout;
// LibreOffice reads the cells as tabra's own text of the document; awkward texts come back as
// written (or with U+FFFD where XML forbids a character); a failed write leaves the old file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "export/xls/XlsWorkbookFixture.h"
#include "model/area/NamedAreas.h"
#include "model/settings/PrintSettingIndex.h"
#include "model/settings/ViewSettings.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class OdsPackageInteropTest : public test::XlsWorkbookTest {
protected:
    std::string writeOds(const std::string& name = "book.ods") { return writeWorkbook(name, DocumentFileType::ODS); }
    std::string odsProbe(const std::string& path) { return probe("ods/ods_probe.py", "'" + path + "'"); }
    static std::string fileBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

TEST_F(OdsPackageInteropTest, MimetypeComesFirstStoredAndEveryPartIsWellFormed)
{
    TABRA_REQUIRE_ORACLE("xmllint");
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    makeFixture();
    makeDrawingsFixture();
    const std::string book = writeOds();
    const std::string out = odsProbe(book);
    EXPECT_THAT(out, HasSubstr("\"first\": [\"mimetype\", 0]"));
    EXPECT_THAT(out, HasSubstr("\"manifest_matches\": true"));
    const std::string parts = folder + "/parts";
    const test::CommandResult unpacked = test::runCommand(
        "/usr/bin/python3 -c \"import zipfile,sys; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])\" '" + book + "' '" +
        parts + "' 2>&1");
    ASSERT_EQ(unpacked.status, 0) << unpacked.out;
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(parts)) {
        if (entry.path().extension() != ".xml") continue;
        const test::CommandResult lint = test::runCommand("xmllint --noout '" + entry.path().string() + "' 2>&1");
        EXPECT_EQ(lint.status, 0) << entry.path() << lint.out;
        ++checked;
    }
    EXPECT_GE(checked, 4);
    EXPECT_TRUE(std::filesystem::exists(parts + "/Pictures/img3.png")) << out;
}

TEST_F(OdsPackageInteropTest, OdfpyReadsTheValuesTheSpansAndTheStyles)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    makeFixture();
    const std::string out = odsProbe(writeOds());
    const struct {
        const char* cell;
        const char* expected;
    } cells[] = {
        {"A1", "\"text\": \"aaaaaaaaaa...(5000)\", \"type\": \"string\""},
        {"B1", "\"text\": \"1 234,50\", \"type\": \"float\", \"value\": 1234.5"},
        {"B2", "\"text\": \"007\", \"type\": \"float\", \"value\": 7.0"},
        {"B3", "\"text\": \"12 kg\", \"type\": \"float\", \"value\": 12.0"},
        {"B4", "\"text\": \"-5,5\", \"type\": \"float\", \"value\": -5.5"},
        {"B5", "\"text\": \"01.02.2024\", \"type\": \"string\""},
        {"C1", "\"text\": \"two\\nlines\", \"type\": \"string\""},
        {"A17", "\"text\": \"TRUE\", \"type\": \"boolean\", \"value\": \"true\""},
        {"B17", "\"type\": \"boolean\", \"value\": \"false\""},
    };
    for (const auto& cell : cells) EXPECT_THAT(out, HasSubstr("\"" + std::string(cell.cell) + "\": {")) << cell.cell;
    for (const auto& cell : cells) EXPECT_THAT(out, HasSubstr(cell.expected)) << cell.cell << "\n" << out;
    // A7:C8 is one cell over three columns and two rows, the rest of it covered.
    EXPECT_THAT(out, HasSubstr("\"spans\": [\"3\", \"2\"], \"text\": \"merged\""));
    EXPECT_THAT(out, HasSubstr("\"B8\": {\"covered\": true"));
    EXPECT_THAT(out, HasSubstr("\"C7\": {\"covered\": true"));
    // Fonts, fills and wrapping.
    EXPECT_THAT(out, HasSubstr("\\u5b8b\\u4f53"));
    EXPECT_THAT(out, HasSubstr("\"background-color\": \"#123456\""));
    EXPECT_THAT(out, HasSubstr("\"wrap-option\": \"wrap\""));
    // The second column set's wide column ends where B and the hidden C do, and its text runs on
    // over C into D.
    EXPECT_THAT(out, HasSubstr("\"spans\": [\"3\", null], \"text\": \"last\""));
}

TEST_F(OdsPackageInteropTest, OdfpyReadsTheColumnsRowsGroupsNamesAndPage)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    makeFixture(false);
    document->getNamedAreas().set(u"Totals", NamedAreaRef(AreaRef::makeRect(0, 0, 1, 1, document->getDefaultColumnSet())),
                                  NamePolicy::Replace, nullptr);
    document->getNamedAreas().set(u"b2", NamedAreaRef(AreaRef::makeRect(2, 0, 2, 0, document->getDefaultColumnSet())),
                                  NamePolicy::Replace, nullptr);
    document->setPrintArea(AreaRef::makeRect(0, 0, 3, 1, document->getDefaultColumnSet()));
    document->setPrintSetting(kPrintPageOrientation, core::Value(core::Numeric(2)));
    document->setPrintSetting(kPrintScale, core::Value(core::Numeric(80)));
    const std::string out = odsProbe(writeOds());
    // Column A is 20 characters wide; column C hidden.
    EXPECT_THAT(out, HasSubstr("\"columns\": [[\"")) << out;
    EXPECT_THAT(out, HasSubstr("\"collapse\"]")) << out;
    // Rows 10 to 13 grouped, 11 and 12 inside.
    EXPECT_THAT(out, HasSubstr("\"groups\": [[1, \"true\"], [2, \"true\"]]")) << out;
    EXPECT_THAT(out, HasSubstr("\"visible\", 2]")) << out;
    // A name that reads as a cell gets "_" before it.
    EXPECT_THAT(out, HasSubstr("\"named\": [[\"Totals\", \"$Sheet1.$A$1:$Sheet1.$B$2\"], [\"_b2\", \"$Sheet1.$A$3:$Sheet1.$A$3\"]]")) << out;
    EXPECT_THAT(out, HasSubstr("\"print\": \"$Sheet1.$A$1:$Sheet1.$B$4\"")) << out;
    EXPECT_THAT(out, HasSubstr("\"print-orientation\": \"landscape\"")) << out;
    EXPECT_THAT(out, HasSubstr("\"scale-to\": \"80%\"")) << out;
    EXPECT_THAT(out, HasSubstr("\"region-left\": \"R&D  of <page-number><page-count>\"")) << out;
}

TEST_F(OdsPackageInteropTest, APrintScaleBeyondTheIntegersIsHeldToTheLargestPercent)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    // Below, within and beyond the percents a page may scale by; the last two are beyond 32 bits.
    const struct {
        core::Numeric scale;
        const char* expected;
    } cases[] = {
        {core::Numeric(3), "10%"},
        {core::Numeric(250), "250%"},
        {core::Numeric(int64_t{1} << 40), "400%"},
        {core::Numeric(-(int64_t{1} << 40)), "10%"},
    };
    setCell(0, 0, u"scaled");
    for (const auto& c : cases) {
        document->setPrintSetting(kPrintScale, core::Value(c.scale));
        const std::string out = odsProbe(writeOds());
        EXPECT_THAT(out, HasSubstr(std::string("\"scale-to\": \"") + c.expected + "\"")) << c.expected << "\n" << out;
    }
}

TEST_F(OdsPackageInteropTest, AHiddenColumnLeavesTheEdgesOfASecondColumnSetWhereTheyAre)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    // Row 0: A 160, B 144, C hidden, D and E 144; row 1 in a set of four columns, 160 and 144s.
    document->getDefaultColumnSet()->setColumnCount(5);
    setColumn(0, {{kPropWidth, 160}});
    setColumn(1, {{kPropWidth, 144}});
    setColumn(2, {{kPropWidth, 144}, {kPropHidden, 1}});
    setColumn(3, {{kPropWidth, 144}});
    setColumn(4, {{kPropWidth, 144}});
    const core::ComPtr<ColumnSet> second = ColumnSet::create();
    second->setColumnCount(4);
    document->assignColumnSetToRows(second.get(), AreaRef(1, 1, nullptr));
    setColumn(0, {{kPropWidth, 160}}, second.get());
    for (int32_t column = 1; column < 4; ++column) setColumn(column, {{kPropWidth, 144}}, second.get());
    for (int32_t column : {0, 1, 3, 4}) setCell(0, column, std::u16string(1, char16_t(u'a' + column)) + u"0");
    for (int32_t column : {0, 1, 2, 3}) setCell(1, column, std::u16string(1, char16_t(u'a' + column)) + u"1");
    const std::string out = probe("ods/ods_probe.py", "'" + writeOds() + "' | /usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) +
                                                          "/tests/export/ods/ods_cell_columns.py");
    // The grid's columns are A, B, the hidden C, D and E: every cell of row 0 in its own column
    // (B's text may run on into the empty hidden column); row 1's third cell spans the hidden
    // column and D, its fourth is E.
    for (const char* line : {"A1\ta0\t1", "D1\td0\t1", "E1\te0\t1", "A2\ta1\t1", "B2\tb1\t1", "C2\tc1\t2", "E2\td1\t1"})
        EXPECT_THAT(out, HasSubstr(std::string(line) + "\n")) << out;
    EXPECT_THAT(out, Not(HasSubstr("column\t5\t"))) << out;
    // D and E keep the width of 144 units that B has; the hidden column is written hidden.
    EXPECT_THAT(out, HasSubstr("collapse")) << out;
    const auto widthOf = [&](int column) {
        const std::string key = "column\t" + std::to_string(column) + "\t";
        const size_t at = out.find(key);
        return at == std::string::npos ? std::string() : out.substr(at + key.size(), out.find('\t', at + key.size()) - at - key.size());
    };
    EXPECT_EQ(widthOf(3), widthOf(1)) << out;
    EXPECT_EQ(widthOf(4), widthOf(1)) << out;
}

TEST_F(OdsPackageInteropTest, LibreOfficeReadsTheCellsAsTabrasOwnText)
{
    TABRA_REQUIRE_ORACLE("soffice");
    // Numbers as LibreOffice shows them in its own locale.
    core::Thread::setNumericFormat(core::NumericFormat(u".", u","));
    // One column set: the grid's columns are the document's.
    makeFixture(false);
    setCell(0, 4, u"1,234.50", {{kPropContainsValue, 1}});
    setCell(1, 4, u"-5.5", {{kPropContainsValue, 1}, {kPropMarkNegatives, 1}});
    setCell(2, 4, u"0.125", {{kPropContainsValue, 1}});
    const std::string book = writeOds();
    const std::string text = writeWorkbook("book.txt", DocumentFileType::TXT);
    const test::CommandResult converted = test::runCommand(
        "cd '" + folder + "' && soffice -env:UserInstallation=file://" + folder +
        "/lo --headless --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1' --outdir '" +
        folder + "' '" + book + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string csv = folder + "/book-Sheet1.csv";
    ASSERT_TRUE(std::filesystem::exists(csv)) << converted.out;
    // LibreOffice shows booleans in its own words, TRUE and FALSE.
    EXPECT_EQ(probe("ods/csv_compare.py", "'" + csv + "' '" + text + "'"), "equal\n");
}

TEST_F(OdsPackageInteropTest, NumberStylesNameTheLanguageAndCountryOfTheFormatsLocale)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_PYTHON_MODULES("odf", "openpyxl");
    const auto localeFormat = [&](std::u16string_view settings) {
        return static_cast<uint32_t>(document->addFormatString(core::LocalWString(core::kNeutralLanguageKey, std::u16string(settings))));
    };
    setCell(0, 0, u"1 234,50", {{kPropContainsValue, 1}, {kPropFormat, localeFormat(u"L=ru_RU;")}});
    setCell(1, 0, u"7", {{kPropContainsValue, 1}, {kPropFormat, localeFormat(u"L=de-DE;")}});
    setCell(2, 0, u"5", {{kPropContainsValue, 1}});
    const std::string book = writeOds();
    // Each cell's number style as odfpy reads it: its language and country.
    const test::CommandResult styles = test::runCommand(
        "/usr/bin/python3 - '" + book + "' <<'EOF'\n"
        "import sys\n"
        "from odf.opendocument import load\n"
        "from odf.namespaces import STYLENS, NUMBERNS, TABLENS\n"
        "from odf.table import TableCell\n"
        "doc = load(sys.argv[1])\n"
        "by_name = {s.attributes.get((STYLENS, 'name')): s for s in doc.automaticstyles.childNodes}\n"
        "for cell in doc.spreadsheet.getElementsByType(TableCell):\n"
        "    style = by_name.get(cell.attributes.get((TABLENS, 'style-name')))\n"
        "    data = by_name.get(style.attributes.get((STYLENS, 'data-style-name'))) if style is not None else None\n"
        "    if data is not None:\n"
        "        print(data.attributes.get((NUMBERNS, 'language')), data.attributes.get((NUMBERNS, 'country')))\n"
        "EOF\n2>&1");
    EXPECT_EQ(styles.status, 0) << styles.out;
    EXPECT_EQ(styles.out, "ru RU\nde DE\nNone None\n");
    // LibreOffice reads the languages and writes them as the locale tags of the number formats.
    const test::CommandResult converted = test::runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" + folder +
                                                           "/lo --headless --convert-to xlsx --outdir '" + folder + "/lo-out' '" + book + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const test::CommandResult formats = test::runCommand(
        "/usr/bin/python3 -c \"import openpyxl, sys; s = openpyxl.load_workbook(sys.argv[1]).active; "
        "print([s.cell(row=r, column=1).number_format for r in (1, 2, 3)])\" '" + folder + "/lo-out/book.xlsx' 2>&1");
    EXPECT_EQ(formats.status, 0) << formats.out;
    EXPECT_THAT(formats.out, HasSubstr("[$-419]")) << formats.out;
    EXPECT_THAT(formats.out, HasSubstr("[$-407]")) << formats.out;
}

TEST_F(OdsPackageInteropTest, DatesFrozenPanesPageBreaksColumnGroupsAndPrintTitlesReachTheirReaders)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    for (int32_t row = 0; row < 10; ++row) setCell(row, 0, u"row");
    setCell(0, 3, u"d");
    CellFormatRef cell(nullptr, nullptr);
    document->getOrAddCell(cell, 1, 1);
    cell.format().setProperty(kPropContainsValue, 1);
    cell.format().setProperty(kPropValueType,
                              static_cast<uint32_t>(document->addTypePattern(core::TypeDomainPattern(core::kDateTypeId))));
    document->applyRecordFormat(cell);
    const int32_t position[2] = {1, 1};
    document->assignCellValue(cell, core::GenericValue(core::Value(core::Date(2024, 2, 1, 13, 5, 0))), position);
    const core::ComPtr<ColumnSet> set = document->getDefaultColumnSet();
    document->setPageBottom(AreaRef(3, 3, set), true);
    document->setPageTop(AreaRef(6, 6, set), true);
    document->groupArea(AreaRef::makeColumns(1, 2, set), true, 0);
    document->setRepeatRowsBegin(0);
    document->setRepeatRowsEnd(1);
    ViewSettings view;
    document->getViewSettings(view);
    view.fixedRow = 2;
    view.fixedColumn = 1;
    document->setViewSettings(view);
    const std::string out = odsProbe(writeOds());
    EXPECT_THAT(out, HasSubstr("\"type\": \"date\", \"value\": \"2024-02-01T13:05:00\"")) << out;
    EXPECT_THAT(out, HasSubstr("\"breaks\": [4, 6]")) << out;
    EXPECT_THAT(out, HasSubstr("\"column_groups\": [\"true\"]")) << out;
    EXPECT_THAT(out, HasSubstr("\"header_rows\": 1")) << out;
    EXPECT_THAT(out, HasSubstr("\"panes\": [[\"HorizontalSplitPosition\", \"1\"], [\"VerticalSplitPosition\", \"2\"]]")) << out;
}

// LibreOffice takes an annotation's svg:x as the box's distance from the sheet's left edge: the
// box of B3's comment, drawn by the document just right of B, lands in column C.
TEST_F(OdsPackageInteropTest, LibreOfficePlacesACommentBoxWhereTheDocumentDrawsIt)
{
    TABRA_REQUIRE_ORACLE("soffice");
    setColumn(0, {{kPropWidth, 160}});
    setColumn(1, {{kPropWidth, 160}});
    setCell(2, 1, u"noted");
    const core::ComPtr<DrawingItem> comment = addShape(kCommentDrawing, {{1, 2, 30, 9}, {1, 2, 240, 120}});
    comment->setCell(1, 2);
    comment->setText(core::LocalWString(core::kNeutralLanguageKey, u"A comment"));
    const std::string book = writeOds();
    const test::CommandResult converted = test::runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" +
                                                           folder + "/lo --headless --convert-to xlsx --outdir '" + folder +
                                                           "' '" + book + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    const std::string anchor = test::commandOutput(
        "/usr/bin/python3 -c \"import zipfile, re, sys; z = zipfile.ZipFile(sys.argv[1]); "
        "v = [z.read(n).decode() for n in z.namelist() if n.endswith('.vml')]; "
        "print(re.search(r'<x:Anchor>([^<]*)', v[0]).group(1).split(',')[0].strip())\" '" + folder + "/book.xlsx'");
    EXPECT_EQ(anchor, "2\n");
}

TEST_F(OdsPackageInteropTest, AwkwardTextsReadBackAsWrittenOrWithTheReplacementCharacter)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    const struct {
        std::u16string text;
        const char* read;
    } cases[] = {
        {u"a\tb", "a\\tb"},
        {u"line\r\nnext", "line\\nnext"},
        {u"&<>\"'", "&<>\\\"'"},
        {u"x\u0001y", "x\\ufffdy"},
        {u"lone" + std::u16string(1, u'\xD800'), "lone\\ufffd"},
        {u"=SUM(A1)", "=SUM(A1)"},
        {u"  two  spaces ", "  two  spaces "},
        {std::u16string(32767, u'w'), "wwwwwwwwww...(32767)"},
    };
    int32_t row = 0;
    for (const auto& c : cases) setCell(row++, 0, c.text);
    const std::string out = odsProbe(writeOds());
    row = 1;
    for (const auto& c : cases) {
        EXPECT_THAT(out, HasSubstr("\"A" + std::to_string(row) + "\": {\"covered\": false, \"font\"")) << row;
        EXPECT_THAT(out, HasSubstr("\"text\": \"" + std::string(c.read) + "\", \"type\": \"string\"")) << c.read << "\n" << out;
        ++row;
    }
}

TEST_F(OdsPackageInteropTest, ADocumentWithoutCellsIsOneEmptyTable)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf");
    const std::string out = odsProbe(writeOds());
    EXPECT_THAT(out, HasSubstr("\"cells\": {}, \"column_groups\": [], \"columns\": [[\"")) << out;
    EXPECT_THAT(out, HasSubstr("\"name\": \"Sheet1\"")) << out;
}

TEST_F(OdsPackageInteropTest, ATableLargerThanASpreadsheetIsRefusedAndTheOldFileStays)
{
    setCell(0, 0, u"old");
    const std::string book = writeOds();
    const std::string before = fileBytes(book);
    ASSERT_FALSE(before.empty());
    document->getDefaultColumnSet()->setColumnCount(16385);
    setCell(0, 16384, u"too far");
    EXPECT_THROW(writeOds(), core::Exception);
    EXPECT_EQ(fileBytes(book), before);
    // A used area that reaches the last cell a spreadsheet holds is refused before its layout
    // walks its 17,179,869,184 cells.
    document->getDefaultColumnSet()->setColumnCount(16384);
    setCell(1048575, 16383, u"last cell");
    EXPECT_THROW(writeOds(), core::Exception);
    EXPECT_EQ(fileBytes(book), before);
}

}  // namespace
}  // namespace tabra
