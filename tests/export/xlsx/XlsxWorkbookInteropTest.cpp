// The XLSX package of the fixture documents as independent readers see it: openpyxl reads the
// values, number formats, fonts, borders, fills, alignment, merged areas, row and column
// dimensions, defined names, print settings, header, frozen panes; xmllint accepts every part;
// LibreOffice reads the cells tabra's own text export shows; the XLSX import reads the document
// back; awkward texts come back as written or with the replacement character.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "XlsxWorkbookTest.h"
#include "component/files/DocumentFileReading.h"
#include "core/Line.h"
#include "model/area/NamedAreas.h"
#include "model/format/AlignmentCodes.h"
#include "model/settings/PrintSettingIndex.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Each test fills the inherited document, writes it with writeXlsx or writeFrozen, and gives the
// file to another program or back to the import. The openpyxl tests compare pieces of the text
// that read returns, so the order of keys, the spacing and the escapes in an expected string count
// as much as the value. makeStyledFixture adds its cells, names and print settings to the current
// document, which lets a test run it after another fixture. Its numbers and the expectations of
// the tests that call it belong together and have to change together.
class XlsxWorkbookInteropTest : public test::XlsxWorkbookTest {
protected:
    // Cells with fonts, borders, fills and alignment, a named area, print settings.
    void makeStyledFixture()
    {
        // Font heights are in tenths of a point: 140 is expected back as 14.0. The add calls
        // return indexes, and the cell properties below refer to fonts, colours and lines by them.
        const auto bold = static_cast<uint32_t>(test::addFontOf(*document, u"Times New Roman", 140, core::kBoldFontWeight));
        const auto red = static_cast<uint32_t>(document->addColor(core::Color(0xFF, 0, 0)));
        const auto blue = static_cast<uint32_t>(document->addColor(core::Color(0x12, 0x34, 0x56)));
        // The reading test expects line (1, 2) as "medium" and line (5, 1) as "dashed".
        const auto medium = static_cast<uint32_t>(document->addLine(core::Y4Line(1, 2, core::kDefaultLineStyleClass)));
        const auto dashed = static_cast<uint32_t>(document->addLine(core::Y4Line(5, 1, core::kDefaultLineStyleClass)));
        setCell(0, 0, u"styled", {{kPropFont, bold}, {kPropTextColor, red}});
        setCell(1, 0, u"boxed", {{kPropLeftBorder, medium}, {kPropBottomBorder, dashed}, {kPropBorderColor, red}});
        setCell(2, 0, u"filled", {{kPropBackColor, blue}});
        // The orientation is in tenths of a degree, so 900 is expected back as 90, while the
        // indent 2 comes back unscaled as 2.0.
        setCell(3, 0, u"turned", {{kPropHorizontalAlignment, kAlignCenter}, {kPropVerticalAlignment, kAlignTop},
                                  {kPropTextOrientation, 900}, {kPropTextPlacement, 3}, {kPropIndent, 2}});
        setCell(4, 0, u"=SUM(A1)");
        // makeRect takes top, left, bottom, right, counted from zero with both ends included: (0,
        // 0, 1, 1) is $A$1:$B$2.
        document->addNamedArea(u"Totals", NamedAreaRef(AreaRef::makeRect(0, 0, 1, 1, document->getDefaultColumnSet())), 0, nullptr);
        document->addNamedArea(u"A1", NamedAreaRef(AreaRef::makeRect(2, 0, 2, 0, document->getDefaultColumnSet())), 0, nullptr);
        // An AreaRef of two numbers covers whole rows: 3 and 4 from zero are expected as $4:$5,
        // without column letters.
        document->addNamedArea(u"r1c1", NamedAreaRef(AreaRef(3, 4, document->getDefaultColumnSet())), 0, nullptr);
        document->setPrintArea(AreaRef::makeRect(0, 0, 4, 1, document->getDefaultColumnSet()));
        // Unlike the bounds of an area, the end of the repeated rows is not included: 0 to 1 is
        // expected as the single row $1:$1.
        document->setRepeatRowsBegin(0);
        document->setRepeatRowsEnd(1);
        document->setPrintSetting(kPrintPageOrientation, core::Value(core::Numeric(2)));
        document->setPrintSetting(kPrintScale, core::Value(core::Numeric(80)));
        document->setPaperSize(8, 0, 0);
    }
};

TEST_F(XlsxWorkbookInteropTest, OpenpyxlReadsTheValuesAndTheFormatsThatShowThem)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    makeFixture();
    const std::string out = read(writeXlsx());
    EXPECT_THAT(out, HasSubstr("\"title\": \"TDSheet\""));
    const struct {
        const char* cell;
        const char* expected;
    } cells[] = {
        {"A1", "\"format\": \"General\", \"value\": \"aaaaaaaaaa...(5000)\""},
        {"A2", "\"format\": \"General\", \"value\": \"bbbbbbbbbb...(9000)\""},
        {"B1", "\"format\": \"#,##0.00\", \"value\": 1234.5"},
        {"B2", "\"format\": \"000\", \"value\": 7"},
        {"B3", "\"format\": \"0\\\\ \\\\k\\\\g\", \"value\": 12"},
        {"B4", "\"format\": \"0.0;[Red]-0.0\", \"value\": -5.5"},
        {"B5", "\"format\": \"General\", \"value\": \"01.02.2024\""},
        {"C1", "\"format\": \"General\", \"value\": \"two\\nlines\""},
        {"A17", "\"format\": \"General\", \"value\": true"},
        {"B17", "\"format\": \"General\", \"value\": false"},
    };
    // The fragment is looked for in the whole output; the cell address only labels a failure.
    for (const auto& cell : cells) EXPECT_THAT(out, HasSubstr(std::string(cell.expected))) << cell.cell;
    EXPECT_THAT(out, HasSubstr("\"merged\": [\"A7:C8\", \"B16:C16\"]"));
    EXPECT_THAT(out, HasSubstr("\\u5b8b\\u4f53"));
    EXPECT_THAT(out, HasSubstr("\"fill\": [\"solid\", \"FF123456\"]"));
    // The left part of the header, its font codes read apart.
    EXPECT_THAT(out, HasSubstr("\"header\": \"R&&D &P of &N\""));
    // The two lines wrap.
    EXPECT_THAT(out, HasSubstr("\"align\": [\"left\", null, true, 0, 0.0], \"border\": [null, null, null, null], \"fill\": [null, "
                               "\"00000000\"], \"font\": [\"Arial\", 8.25, false, false, null], \"format\": \"General\", "
                               "\"value\": \"two\\nlines\""));
}

TEST_F(XlsxWorkbookInteropTest, OpenpyxlReadsTheHiddenColumnAndTheRowGroups)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    makeFixture(false);
    const std::string out = read(writeXlsx());
    // Column A 20 characters wide, C hidden.
    EXPECT_THAT(out, HasSubstr("\"C\": [")) << out;
    // This is the end of a column's entry: hidden, outline level 0, and the range from column 3 to
    // column 3, which is C alone.
    EXPECT_THAT(out, HasSubstr(", true, 0, 3, 3]"));
    // The last number is the outline level. Levels 1, 2, 2, 1 make an inner group of rows 11 and
    // 12 inside an outer group of rows 10 to 13.
    EXPECT_THAT(out, HasSubstr("\"10\": [null, false, 1]"));
    EXPECT_THAT(out, HasSubstr("\"11\": [null, false, 2]"));
    EXPECT_THAT(out, HasSubstr("\"12\": [null, false, 2]"));
    EXPECT_THAT(out, HasSubstr("\"13\": [null, false, 1]"));
}

TEST_F(XlsxWorkbookInteropTest, OpenpyxlReadsFontsBordersFillsAlignmentNamesAndPrintSettings)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    makeStyledFixture();
    const std::string out = read(writeXlsx());
    EXPECT_THAT(out, HasSubstr("\"font\": [\"Times New Roman\", 14.0, true, false, \"FFFF0000\"]"));
    // The left border comes first and the bottom one last; the two nulls are the sides the fixture
    // leaves without a line.
    EXPECT_THAT(out, HasSubstr("\"border\": [\"medium\", null, null, \"dashed\"]"));
    EXPECT_THAT(out, HasSubstr("\"fill\": [\"solid\", \"FF123456\"]"));
    EXPECT_THAT(out, HasSubstr("\"align\": [\"center\", \"top\", true, 90, 2.0]"));
    // A text that looks like a formula stays a text.
    EXPECT_THAT(out, HasSubstr("\"value\": \"=SUM(A1)\""));
    EXPECT_THAT(out, HasSubstr("\"Totals\": [0, \"'TDSheet'!$A$1:$B$2\"]"));
    // Names that are cell references get a "_" in front.
    EXPECT_THAT(out, HasSubstr("\"_A1\": [0, \"'TDSheet'!$A$3\"]"));
    EXPECT_THAT(out, HasSubstr("\"_r1c1\": [0, \"'TDSheet'!$4:$5\"]"));
    EXPECT_THAT(out, HasSubstr("\"print_area\": [\"$A$1:$B$5\"]"));
    EXPECT_THAT(out, HasSubstr("\"title_rows\": \"$1:$1\""));
    EXPECT_THAT(out, HasSubstr("\"setup\": [\"landscape\", 8, 80, null]"));
}

TEST_F(XlsxWorkbookInteropTest, OpenpyxlReadsTheFrozenPanes)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    makeFixture();
    // The pane is named by the first cell that still scrolls: two frozen rows and one frozen
    // column give B3. With nothing frozen there must be no pane at all, not one at A1.
    EXPECT_THAT(read(writeFrozen(2, 1)), HasSubstr("\"freeze\": \"B3\""));
    EXPECT_THAT(read(writeFrozen(0, 0, "none.xlsx")), HasSubstr("\"freeze\": null"));
}

TEST_F(XlsxWorkbookInteropTest, PicturesAreImagesAnchoredToTheirCells)
{
    // openpyxl drops the images of a workbook when Pillow is not installed, so PIL is required
    // too.
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl", "PIL");
    makeDrawingsFixture();
    // The arguments are left column, top row, right column, bottom row, counted from zero. The
    // extra grid column adds one to both columns only, so 4, 10, 5, 12 becomes 5, 10, 6, 12.
    addBluePicture(4, 10, 5, 12);
    const std::string out = read(writeXlsx());
    // The picture drawing over E11:F13, then the cell picture the grid made in B2, beside its
    // text in a grid column of its own (C), which moves the drawing one grid column right.
    EXPECT_THAT(out, HasSubstr("\"images\": [[5, 10, 6, 12], [2, 1, 2, 1]]")) << out;
}

TEST_F(XlsxWorkbookInteropTest, XmllintAcceptsEveryPartAndTheContentTypesNameOnlyThePartsThere)
{
    TABRA_REQUIRE_ORACLE("xmllint");
    TABRA_REQUIRE_PYTHON_MODULES("lxml");
    // All three fixtures go into one document so that a single package has shared strings, styles
    // and pictures to check.
    makeFixture();
    makeStyledFixture();
    makeDrawingsFixture();
    const std::string book = writeXlsx();
    const std::string parts = folder + "/parts";
    // An assertion, because the lint below works on the extracted files.
    ASSERT_EQ(test::runCommand("mkdir '" + parts + "' && cd '" + parts + "' && /usr/bin/python3 -c \"import zipfile,sys; "
                               "zipfile.ZipFile(sys.argv[1]).extractall('.')\" '" + book + "'")
                  .status,
              0);
    // With "+" find itself fails when a run of xmllint fails; with "\;" its status would stay 0
    // and hide the error.
    const test::CommandResult lint =
        test::runCommand("find '" + parts + "' -type f \\( -name '*.xml' -o -name '*.rels' \\) -exec xmllint --noout {} + 2>&1");
    EXPECT_EQ(lint.status, 0) << lint.out;
    // Every override names a part of the package, every relationship a target there; the custom
    // number formats are numbered from 164.
    const test::CommandResult check = test::runCommand(
        "/usr/bin/python3 - '" + book +
        "' <<'EOF'\n"
        "import sys, zipfile, posixpath\n"
        "from lxml import etree\n"
        "z = zipfile.ZipFile(sys.argv[1]); names = set(z.namelist())\n"
        "t = etree.fromstring(z.read('[Content_Types].xml'))\n"
        "for o in t.iter('{*}Override'): assert o.get('PartName')[1:] in names, o.get('PartName')\n"
        "for n in names:\n"
        "    if n.endswith('.rels'):\n"
        "        base = posixpath.dirname(posixpath.dirname(n))\n"
        "        for r in etree.fromstring(z.read(n)).iter('{*}Relationship'):\n"
        "            assert posixpath.normpath(posixpath.join(base, r.get('Target'))) in names, r.get('Target')\n"
        "ids = [int(f.get('numFmtId')) for f in etree.fromstring(z.read('xl/styles.xml')).iter('{*}numFmt')]\n"
        "assert ids and min(ids) == 164 and ids == sorted(set(ids)), ids\n"
        "print(sorted(names))\n"
        "EOF\n2>&1");
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_THAT(check.out, HasSubstr("'xl/sharedStrings.xml'"));
    EXPECT_THAT(check.out, HasSubstr("'xl/media/image1.png'"));
}

TEST_F(XlsxWorkbookInteropTest, LibreOfficeReadsTheCellsOfTabrasOwnText)
{
    TABRA_REQUIRE_ORACLE("soffice");
    makeFixture();
    const std::string book = writeXlsx();
    const std::string text = folder + "/book.txt";
    writeDocumentToUrl(*document, core::URL(core::kFileScheme, core::utf8_to_utf16(text)), DocumentFileType::TXT);
    // The profile inside the test folder keeps the run apart from the user's own LibreOffice
    // settings and instance. The filter options ask for tabs (9), double quotes (34) and UTF-8
    // (76); the final -1 writes each sheet to its own file, hence the name book-TDSheet.csv read
    // below.
    const test::CommandResult converted = test::runCommand(
        "cd '" + folder + "' && soffice -env:UserInstallation=file://" + folder +
        "/lo --headless --convert-to 'csv:Text - txt - csv (StarCalc):9,34,76,1,,0,false,false,false,false,false,-1' --outdir '" +
        folder + "/csv' '" + book + "' 2>&1");
    ASSERT_EQ(converted.status, 0) << converted.out;
    // Both as rows of cells, quotes and trailing empty cells aside.
    const std::string compare = "/usr/bin/python3 - '" + text + "' '" + folder +
                                "/csv/book-TDSheet.csv' <<'EOF'\n"
                                "import csv, sys\n"
                                "def rows(path, encoding):\n"
                                "    with open(path, encoding=encoding, newline='') as f:\n"
                                "        out = [[c for c in r] for r in csv.reader(f, delimiter='\\t')]\n"
                                "    out = [r[:max([i + 1 for i, c in enumerate(r) if c] or [0])] for r in out]\n"
                                "    while out and not out[-1]: out.pop()\n"
                                "    return out\n"
                                "a, b = rows(sys.argv[1], 'utf-16'), rows(sys.argv[2], 'utf-8')\n"
                                "for i, (x, y) in enumerate(zip(a, b)):\n"
                                "    if x != y: print('row', i + 1, x[:3], y[:3])\n"
                                "print(len(a), len(b))\n"
                                "EOF\n";
    // Differing rows do not change the exit status, so the printed text has to be checked as well.
    const test::CommandResult result = test::runCommand(compare + " 2>&1");
    EXPECT_EQ(result.status, 0) << result.out;
    std::istringstream lines(result.out);
    std::string last;
    // The loop leaves the final line, the two row counts, in last; the halves around its space
    // must be equal, as in "17 17".
    for (std::string line; std::getline(lines, line);) last = line;
    EXPECT_EQ(result.out.find("row "), std::string::npos) << result.out;
    EXPECT_EQ(last.substr(0, last.find(' ')), last.substr(last.find(' ') + 1)) << result.out;
}

TEST_F(XlsxWorkbookInteropTest, TheXlsxImportReadsTheDocumentBack)
{
    makeStyledFixture();
    setCell(0, 1, u"1 234,50", {{kPropContainsValue, 1}});
    setCell(1, 1, u"007", {{kPropContainsValue, 1}});
    setCell(2, 1, u"-5,5", {{kPropContainsValue, 1}, {kPropMarkNegatives, 1}});
    setCell(3, 1, u"01.02.2024");
    setCell(0, 2, u"two\nlines");
    setCell(6, 0, u"merged");
    document->mergeCells(AreaRef::makeRect(6, 0, 7, 2, document->getDefaultColumnSet()));
    const std::string book = writeXlsx();
    const core::ComPtr<ITabraDocument> back = newDocument();
    // The import is chosen by the file's extension, so the name given to writeXlsx must keep its
    // .xlsx.
    readDocumentByExtension(*back, core::URL(core::kFileScheme, core::utf8_to_utf16(book)));
    // Both as tabra's own text of their cells.
    const auto textOf = [&](ITabraDocument& source, const std::string& name) {
        const std::string path = folder + "/" + name;
        writeDocumentToUrl(source, core::URL(core::kFileScheme, core::utf8_to_utf16(path)), DocumentFileType::TXT);
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string written = textOf(*document, "source.txt");
    // Without this check two empty exports would count as a match.
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(textOf(*back, "back.txt"), written);
    core::Rect merged;
    // The lookup uses row 6, column 1, a cell inside the merged area but not its first, and must
    // still find the whole area. The bottom is the last row included, 7.
    EXPECT_TRUE(back->findMergedAreaAtCell(6, 1, merged));
    EXPECT_EQ(merged.left, 0);
    EXPECT_EQ(merged.bottom, 7);
}

TEST_F(XlsxWorkbookInteropTest, AwkwardTextsReadBackAsWrittenOrWithTheReplacementCharacter)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    // U+0001 is not allowed in XML 1.0 and a lone surrogate such as 0xD800 has no valid UTF-8
    // form, so both must turn into U+FFFD. The text of 32767 characters is as long as an Excel
    // cell allows and must come back uncut.
    const struct {
        std::u16string text;
        const char* expected;  // as the probe prints it
    } texts[] = {
        // As the cell shows them: a TAB as its spaces, CR LF as one line break.
        {u"a\tb", "\"a   b\""},
        {u"a\r\nb", "\"a\\nb\""},
        {u"&<>\"'", "\"&<>\\\"'\""},
        {u"x\u0001y", "\"x\\ufffdy\""},
        {std::u16string(u"s") + char16_t(0xD800) + u"t", "\"s\\ufffdt\""},
        {u"=SUM(A1)", "\"=SUM(A1)\""},
        {u" spaced ", "\" spaced \""},
        {std::u16string(32767, u'w'), "\"wwwwwwwwww...(32767)\""},
    };
    for (size_t i = 0; i < std::size(texts); ++i) setCell(static_cast<int32_t>(i), 0, texts[i].text);
    const std::string out = read(writeXlsx());
    // The index is the row, so text 0 is in A1 and text 7 in A8; each of these cells must be
    // present, whatever its value.
    for (size_t i = 0; i < std::size(texts); ++i)
        EXPECT_THAT(out, HasSubstr("\"A" + std::to_string(i + 1) + "\": {\"align\"")) << i;
    for (const auto& text : texts) EXPECT_THAT(out, HasSubstr("\"value\": " + std::string(text.expected))) << text.expected;
}

}  // namespace
}  // namespace tabra
