// Table parts as a package names them: where their targets lead, ranges that are none or too
// large, styles the workbook defines, and style elements that name no differential format.
#include <gtest/gtest.h>

#include <string>

#include "core/Exception.h"
#include "import/xlsx/XlsxImportFixture.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::xlsx::test {
namespace {

// The start shared by the office relationship types; withTable adds "table" to it.
const std::string kRt = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// A workbook style "Mine" whose whole table is filled red (dxf 0) and whose header row is filled
// blue (dxf 1).
const std::string kStyles =
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"1\"><fill><patternFill patternType=\"none\"/></fill></fills>"
    "<borders count=\"1\"><border/></borders>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellXfs>"
    "<dxfs count=\"2\"><x:junk xmlns:x=\"urn:x\"><dxf/></x:junk>"
    "<dxf><fill><patternFill patternType=\"solid\"><bgColor rgb=\"FFFF0000\"/></patternFill></fill></dxf>"
    "<dxf><font><b/></font><fill><patternFill><bgColor rgb=\"FF0000FF\"/></patternFill></fill></dxf></dxfs>"
    "<tableStyles count=\"2\">"
    "<tableStyle name=\"Mine\"><tableStyleElement type=\"wholeTable\" dxfId=\"1\"/></tableStyle>"
    "<tableStyle name=\"Mine\"><tableStyleElement type=\"wholeTable\" dxfId=\"0\"/>"
    "<tableStyleElement type=\"headerRow\" dxfId=\"1\"/></tableStyle>"
    "<tableStyle name=\"Broken\"><tableStyleElement type=\"notAType\" dxfId=\"2\"/></tableStyle>"
    "</tableStyles>";

// Sheet data with a number in each cell, r * 10 + c, so A1 holds 10 and C4 holds 42. Column names
// are a single letter, which limits columns to 26.
std::string cells(int rows, int columns)
{
    std::string xml = "<sheetData>";
    for (int r = 1; r <= rows; ++r) {
        xml += "<row r=\"" + std::to_string(r) + "\">";
        for (int c = 0; c < columns; ++c)
            xml += "<c r=\"" + std::string(1, char('A' + c)) + std::to_string(r) + "\"><v>" + std::to_string(r * 10 + c) + "</v></c>";
        xml += "</row>";
    }
    return xml + "</sheetData>";
}

// One sheet of 4 x 3 numbers with one table part at the target.
Parts withTable(const std::string& target, const std::string& ref, const std::string& styleName,
                const std::string& part = "xl/tables/table1.xml", const std::string& styles = kStyles)
{
    // The sheet names its table only by rId7, and the relationship part below turns that id into a
    // target. The id has to be the same in both places or the table is never reached.
    Parts parts = workbookParts({{"S", worksheet(cells(4, 3) + "<tableParts count=\"1\"><tablePart r:id=\"rId7\"/></tableParts>")}}, "",
                                styles);
    // The name of a relationship part follows from the part it belongs to: the folder _rels beside
    // sheet1.xml, and the sheet's file name with .rels added.
    parts.push_back({"xl/worksheets/_rels/sheet1.xml.rels",
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId7\" Type=\"" + kRt + "table\" Target=\"" + target + "\"/></Relationships>"});
    // The part is stored under its own name, independent of the target, so that a test can let the
    // two differ in case or not match at all.
    parts.push_back({part, std::string("<table ") + kMainNs + " id=\"1\" name=\"T\" ref=\"" + ref +
                               "\"><autoFilter ref=\"" + ref + "\"/><tableStyleInfo name=\"" + styleName +
                               "\" showRowStripes=\"1\"/></table>"});
    return parts;
}

// Adds a readable form of a cell's fill: decimal "red,green,blue", or "-" where the format has no
// back colour.
class TablePartsTest : public XlsxImportTest {
protected:
    std::string fill(int32_t row, int32_t column)
    {
        // The property holds an index into the document's colours and not the colour itself, so it
        // has to be looked up there before it can be compared.
        uint32_t index = 0;
        if (!cellFormat(row, column).getProperty(kPropBackColor, index)) return "-";
        const core::Color& color = document->getColor(static_cast<int32_t>(index));
        return std::to_string(color.red()) + "," + std::to_string(color.green()) + "," + std::to_string(color.blue());
    }
};

// A relative target starts at the sheet's folder, xl/worksheets, so "../tables/table1.xml" is
// xl/tables/table1.xml; a leading slash starts at the package root. Part names match without
// regard to case. A target that climbs above the root, is a file URL or names no part leaves the
// table out, and the import still succeeds.
TEST_F(TablePartsTest, TargetsResolveAgainstTheSheetPartAndStayInsideThePackage)
{
    const struct {
        const char* target;
        const char* part;
        bool painted;
    } cases[] = {
        {"../tables/table1.xml", "xl/tables/table1.xml", true},
        {"/xl/tables/table1.xml", "xl/tables/table1.xml", true},
        {"../tables/TABLE1.xml", "xl/tables/table1.xml", true},
        {"../tables/table1.xml", "xl/tables/Table1.XML", true},
        {"../../../../etc/table1.xml", "xl/tables/table1.xml", false},
        {"file:///etc/table1.xml", "xl/tables/table1.xml", false},
        {"../tables/missing.xml", "xl/tables/table1.xml", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        SetUp();
        import(withTable(c.target, "A1:C4", "Mine", c.part));
        // Blue is dxf 1 of the header row. The dxf nested in x:junk must not be counted, or each
        // index would be off by one and the header would turn red.
        EXPECT_EQ(fill(0, 0), c.painted ? "0,0,255" : "-");
        // Red comes from the second definition of "Mine"; the first one would fill the whole table
        // with dxf 1, blue.
        EXPECT_EQ(fill(3, 2), c.painted ? "255,0,0" : "-");
    }
}

// A range needs two corners in order, with rows counted from 1, or a single cell. Exchanged
// corners, row 0 and whole columns such as "A:C" give no table, without failing the import.
TEST_F(TablePartsTest, RangesThatAreNoneAreLeftOutAndAWholeSheetIsCutToTheSheetsCells)
{
    const struct {
        const char* ref;
        const char* topLeft;
        const char* bottomRight;  // of the cells C4
    } cases[] = {
        {"A1:C4", "0,0,255", "255,0,0"},
        {"B2", "-", "-"},             // one cell: its header row
        {"C4:A1", "-", "-"},          // corners exchanged
        {"A0:C4", "-", "-"},
        {"", "-", "-"},
        {"A1:XFD1048576", "0,0,255", "255,0,0"},
        {"A:C", "-", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref);
        SetUp();
        import(withTable("../tables/table1.xml", c.ref, "Mine"));
        EXPECT_EQ(fill(0, 0), c.topLeft);
        EXPECT_EQ(fill(3, 2), c.bottomRight);
        // However large the table, the sheet keeps only the cells it has.
        FormatPairView view;
        // Row 4 and column 3 lie just past the 4 x 3 cells. For A1:XFD1048576 this shows that
        // painting has not created cells over the whole range.
        EXPECT_FALSE(document->findCell(4, 0, view));
        EXPECT_FALSE(document->findCell(0, 3, view));
    }
    // In the loop B2 could only show that the corners stay unpainted, which would also hold if the
    // range were refused. This import looks at the cell itself: a table of one row is all header,
    // so it is blue.
    SetUp();
    import(withTable("../tables/table1.xml", "B2", "Mine"));
    EXPECT_EQ(fill(1, 1), "0,0,255");
}

// Style names are compared with regard to case, unlike the part names above. A name that matches
// nothing leaves the cells unpainted and is no error.
TEST_F(TablePartsTest, WorkbookStylesAreFoundByTheirExactNameTheLaterDefinitionWinning)
{
    for (const char* name : {"mine", "MINE", "Other", ""}) {
        SCOPED_TRACE(name);
        SetUp();
        import(withTable("../tables/table1.xml", "A1:C4", name));
        EXPECT_EQ(fill(0, 0), "-");
        EXPECT_EQ(fill(2, 1), "-");
    }
    // The header row's differential format makes its cells bold; the cells' own font stays.
    SetUp();
    import(withTable("../tables/table1.xml", "A1:C4", "Mine"));
    uint32_t font = 0;
    ASSERT_TRUE(cellFormat(0, 1).getProperty(kPropFont, font));
    // 700 is the weight of bold and 400 that of normal text. Only the b element of the
    // differential format is laid over the cell's font, so the face name is still that of the cell
    // format.
    EXPECT_EQ(document->getFont(font).logFont().weight, 700);
    EXPECT_EQ(document->getFont(font).faceName(), u"Calibri");
    // Cell (1, 1) is in the first row below the header, where only wholeTable applies; dxf 0 has
    // no font, so the weight stays normal.
    ASSERT_TRUE(cellFormat(1, 1).getProperty(kPropFont, font));
    EXPECT_EQ(document->getFont(font).logFont().weight, 400);
}

// The two stripes repeat in turn, each as many rows high as its size. Sizes 2 and 1 give R,R,B; a
// size of 0 leaves that stripe out, so 0 and 1 give B,B,B, and two zeros paint nothing. A size
// that is missing or not a number counts as 1, hence R,B,B for "x" and 2.
TEST_F(TablePartsTest, StripeSizesOfAnyValueStripeTheRowsBelowTheHeader)
{
    const struct {
        const char* first;
        const char* second;
        // The last two cases are about the length of the repeat: 4294967295 + 1 is 0 in 32 bits,
        // and a remainder by 0 is undefined, so the sum has to be formed in a wider type or
        // avoided.
        const char* rows;  // the fills of rows 2 to 4 (the table's rows 1 to 3)
    } cases[] = {
        {"1", "1", "R,B,R"},         {"2", "1", "R,R,B"},  {"", "", "R,B,R"},           {"0", "0", "-,-,-"},
        {"0", "1", "B,B,B"},         {"x", "2", "R,B,B"},  {"4294967295", "1", "R,R,R"}, {"4294967295", "4294967295", "R,R,R"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + "/" + c.second);
        // An empty text writes no size attribute at all, which is a different case from writing
        // one that cannot be read.
        const auto size = [](const char* text) { return *text ? std::string(" size=\"") + text + "\"" : std::string(); };
        std::string styles = kStyles;
        // The style goes in just before the closing tag of a copy, so kStyles stays as it is for
        // the next case.
        styles.replace(styles.find("</tableStyles>"), 0,
                       "<tableStyle name=\"Striped\"><tableStyleElement type=\"firstRowStripe\" dxfId=\"0\"" + size(c.first) +
                           "/><tableStyleElement type=\"secondRowStripe\" dxfId=\"1\"" + size(c.second) + "/></tableStyle>");
        SetUp();
        import(withTable("../tables/table1.xml", "A1:C4", "Striped", "xl/tables/table1.xml", styles));
        // "Striped" has no headerRow or wholeTable element, and the stripes begin below the
        // header, so the header cell has no fill.
        EXPECT_EQ(fill(0, 1), "-");
        std::string rows;
        for (int32_t row = 1; row <= 3; ++row) {
            const std::string f = fill(row, 1);
            // Red and blue are shortened to R and B, anything else is kept as it is, so an
            // unexpected colour appears in full in the failure message.
            rows += (row > 1 ? "," : "") + (f == "255,0,0" ? std::string("R") : f == "0,0,255" ? std::string("B") : f);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

// "Broken" asks for dxf 2 where only 0 and 1 exist; counting the one inside x:junk would make 2 a
// valid index. The other tests import the same kStyles without an exception, so it is the table's
// use of the style that fails the import, not its mere presence in the workbook.
TEST_F(TablePartsTest, AStyleElementNamingNoDifferentialFormatMakesTheFileAWrongOne)
{
    EXPECT_THROW(import(withTable("../tables/table1.xml", "A1:C4", "Broken")), core::FileException);
}

}  // namespace
}  // namespace tabra::xlsx::test
