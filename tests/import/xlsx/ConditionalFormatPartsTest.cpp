// Conditional formats as a worksheet part may write them: equal and missing priorities, ranges
// that do not parse, ranks, percentiles and colours out of range, rules that name no format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/xlsx/XlsxImportFixture.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::xlsx::test {
namespace {

// dxf 0 fills red, dxf 1 blue.
const std::string kStyles =
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"1\"><fill><patternFill patternType=\"none\"/></fill></fills>"
    "<borders count=\"1\"><border/></borders>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellXfs>"
    "<dxfs count=\"2\"><dxf><fill><patternFill><bgColor rgb=\"FFFF0000\"/></patternFill></fill></dxf>"
    "<dxf><fill><patternFill patternType=\"solid\"><fgColor rgb=\"FF0000FF\"/><bgColor rgb=\"FF0000FF\"/></patternFill></fill></dxf>"
    "</dxfs>";

// Both arguments go into the XML verbatim: attributes carry their own quotes, and any text with
// markup characters must come already escaped. Without content the element is simply empty, which
// is enough for kinds such as top10 or duplicateValues that need no formula.
std::string rule(const std::string& attributes, const std::string& content = "")
{
    return "<cfRule " + attributes + ">" + content + "</cfRule>";
}

// Turns each check into a round trip: a one-sheet workbook is built around the conditional
// formatting, imported, and the back colours of the resulting cell formats are read from the
// document as one comparable string.
class ConditionalFormatPartsTest : public XlsxImportTest {
protected:
    // The fills of A1 to A5 (holding 1 to 5, or the cells given): R red, B blue, - none, else RRGGBB.
    std::string fills(const std::string& formatting, const std::vector<std::string>& cells = {})
    {
        // The formatting is appended after sheetData, the place the worksheet schema gives it, so
        // it may hold several conditionalFormatting blocks in a row. When cells is given it must
        // have five entries, since the loop indexes it up to 4; each entry is a whole c element
        // with its own reference.
        std::string data = "<sheetData>";
        for (int r = 1; r <= 5; ++r)
            data += "<row r=\"" + std::to_string(r) + "\">" +
                    (cells.empty() ? "<c r=\"A" + std::to_string(r) + "\"><v>" + std::to_string(r) + "</v></c>" : cells[size_t(r - 1)]) +
                    "</row>";
        import(workbookParts({{"S", worksheet(data + "</sheetData>" + formatting)}}, "", kStyles));
        std::string out;
        for (int32_t row = 0; row < 5; ++row) {
            uint32_t index = 0;
            std::string fill = "-";
            // The property holds an index into the document's colour table, not the colour itself,
            // so it has to be looked up there. A cell format without the property keeps "-", which
            // tells "no rule applied" apart from a black fill, 000000.
            if (cellFormat(row, 0).getProperty(kPropBackColor, index)) {
                const core::Color& c = document->getColor(static_cast<int32_t>(index));
                // Six hex digits and the terminator need seven bytes.
                char text[8];
                std::snprintf(text, sizeof text, "%02X%02X%02X", c.red(), c.green(), c.blue());
                fill = text;
                // The short names depend only on the final colour, so the end of a colour scale
                // that is pure red or blue reads R or B just like a fill from a dxf.
                if (fill == "FF0000") fill = "R";
                if (fill == "0000FF") fill = "B";
            }
            out += (row ? "," : "") + fill;
        }
        return out;
    }
};

// Where two matching rules both set the fill, the one that comes first in priority wins. With
// equal priorities that is the earlier one: above 2 in red, then above 0 in blue, gives B,B,R,R,R.
// A rule with no priority goes ahead of priority 1 although it is written after it, and -5 goes
// ahead of a number too large for an integer.
TEST_F(ConditionalFormatPartsTest, RulesGoByPriorityInDocumentOrderAndOddValuesNeverBreakTheImport)
{
    // With greaterThan this formula matches all of 1 to 5, so such a rule shows through wherever
    // no earlier rule has set a fill. Other rows rest on the same five values. Their mean is 3 and
    // their deviation about 1.4, so one deviation below leaves only 1; an unreadable stdDev falls
    // back to plain above average, 4 and 5. A bottom rank of 1.5 takes two cells. In A1:A2 A2:A3
    // the 2 is met twice and so counts as a duplicate of itself.
    const std::string all = "<formula>0</formula>";
    const struct {
        const char* what;
        std::string formatting;
        const char* expected;
    } cases[] = {
        {"equal priorities keep document order",
         "<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"cellIs\" dxfId=\"0\" priority=\"1\" operator=\"greaterThan\"", "<formula>2</formula>") +
             rule("type=\"cellIs\" dxfId=\"1\" priority=\"1\" operator=\"greaterThan\"", all) + "</conditionalFormatting>",
         "B,B,R,R,R"},
        {"equal priorities across blocks",
         "<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"cellIs\" dxfId=\"1\" priority=\"3\" operator=\"greaterThan\"", all) +
             "</conditionalFormatting><conditionalFormatting sqref=\"A3:A5\">" +
             rule("type=\"cellIs\" dxfId=\"0\" priority=\"3\" operator=\"greaterThan\"", all) + "</conditionalFormatting>",
         "B,B,B,B,B"},
        {"no priority comes first",
         "<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"cellIs\" dxfId=\"1\" priority=\"1\" operator=\"greaterThan\"", all) +
             rule("type=\"cellIs\" dxfId=\"0\" operator=\"greaterThan\"", "<formula>2</formula>") + "</conditionalFormatting>",
         "B,B,R,R,R"},
        {"stopIfTrue",
         "<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"cellIs\" dxfId=\"0\" priority=\"1\" stopIfTrue=\"1\" operator=\"greaterThan\"", "<formula>3</formula>") +
             rule("type=\"cellIs\" dxfId=\"1\" priority=\"2\" operator=\"greaterThan\"", all) + "</conditionalFormatting>",
         "B,B,B,R,R"},
        {"priorities past any integer",
         "<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"cellIs\" dxfId=\"1\" priority=\"99999999999999999999999999\" operator=\"greaterThan\"", all) +
             rule("type=\"cellIs\" dxfId=\"0\" priority=\"-5\" operator=\"lessThan\"", "<formula>3</formula>") + "</conditionalFormatting>",
         "R,R,B,B,B"},
        {"ranges that do not parse are dropped",
         "<conditionalFormatting sqref=\"A1:A2  ZZZZZZ9 !! A4:A5 A9:A20 B1:XFD1048576\">" +
             rule("type=\"cellIs\" dxfId=\"0\" priority=\"1\" operator=\"greaterThan\"", all) + "</conditionalFormatting>",
         "R,R,-,R,R"},
        {"a whole-sheet range", "<conditionalFormatting sqref=\"A1:XFD1048576\">" + rule("type=\"top10\" dxfId=\"0\" priority=\"1\" rank=\"2\"") +
                                    "</conditionalFormatting>",
         "-,-,-,R,R"},
        {"a position in two ranges counts twice", "<conditionalFormatting sqref=\"A1:A2 A2:A3\">" +
                                                     rule("type=\"duplicateValues\" dxfId=\"0\" priority=\"1\"") + "</conditionalFormatting>",
         "-,R,-,-,-"},
        {"a rank past every value", "<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"top10\" dxfId=\"0\" priority=\"1\" rank=\"1e300\"") + "</conditionalFormatting>",
         "R,R,R,R,R"},
        {"a fractional rank", "<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"top10\" dxfId=\"0\" priority=\"1\" bottom=\"1\" rank=\"1.5\"") + "</conditionalFormatting>",
         "R,R,-,-,-"},
        {"a percent above 100", "<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"top10\" dxfId=\"0\" priority=\"1\" percent=\"1\" rank=\"1000\"") + "</conditionalFormatting>",
         "-,-,-,-,-"},
        {"a rank that is no number", "<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"top10\" dxfId=\"0\" priority=\"1\" rank=\"many\"") + "</conditionalFormatting>",
         "-,-,-,-,-"},
        {"a deviation that is no number",
         "<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"aboveAverage\" dxfId=\"0\" priority=\"1\" stdDev=\"x\"") + "</conditionalFormatting>",
         "-,-,-,R,R"},
        {"below average by one deviation",
         "<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"aboveAverage\" aboveAverage=\"0\" stdDev=\"1\" dxfId=\"0\" priority=\"1\"") +
             "</conditionalFormatting>",
         "R,-,-,-,-"},
        {"a format past the list", "<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"cellIs\" dxfId=\"7\" priority=\"1\" operator=\"greaterThan\"", all) +
                                       rule("type=\"cellIs\" dxfId=\"-1\" priority=\"2\" operator=\"greaterThan\"", all) + "</conditionalFormatting>",
         "-,-,-,-,-"},
        {"formulas that refer to cells", "<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"cellIs\" dxfId=\"0\" priority=\"1\" operator=\"greaterThan\"", "<formula>$B$1</formula>") +
                                             "</conditionalFormatting>",
         "-,-,-,-,-"},
        {"kinds not evaluated", "<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"expression\" dxfId=\"0\" priority=\"1\"", "<formula>TRUE</formula>") +
                                    rule("type=\"dataBar\" priority=\"2\"", "<dataBar><cfvo type=\"min\"/><cfvo type=\"max\"/><color rgb=\"FF638EC6\"/></dataBar>") +
                                    "</conditionalFormatting>",
         "-,-,-,-,-"},
        {"a scale of three points and two colours",
         "<conditionalFormatting sqref=\"A1:A5\">" +
             rule("type=\"colorScale\" priority=\"1\"", "<colorScale><cfvo type=\"min\"/><cfvo type=\"percentile\" val=\"50\"/><cfvo type=\"max\"/>"
                                                         "<color rgb=\"FF000000\"/><color rgb=\"FFFFFFFF\"/></colorScale>") +
             "</conditionalFormatting>",
         "-,-,-,-,-"},
        {"percentiles 0 and 100, a colour that names none",
         "<conditionalFormatting sqref=\"A1:A5\">" +
             rule("type=\"colorScale\" priority=\"1\"", "<colorScale><cfvo type=\"percentile\" val=\"0\"/><cfvo type=\"percentile\" val=\"100\"/>"
                                                         "<color rgb=\"FFF\"/><color rgb=\"FFFFFFFF\"/></colorScale>") +
             "</conditionalFormatting>",
         "000000,404040,808080,BFBFBF,FFFFFF"},
        {"a second scale replaces the first",
         "<conditionalFormatting sqref=\"A1:A5\">" +
             rule("type=\"colorScale\" priority=\"1\"", "<colorScale><cfvo type=\"min\"/><cfvo type=\"max\"/><color rgb=\"FF00FF00\"/><color rgb=\"FF00FF00\"/></colorScale>"
                                                         "<colorScale><cfvo type=\"num\" val=\"1\"/><cfvo type=\"num\" val=\"5\"/><color rgb=\"FFFF0000\"/><color rgb=\"FF0000FF\"/></colorScale>") +
             "</conditionalFormatting>",
         "R,BF0040,800080,4000BF,B"},
    };
    // The scale rows are linear between their end points. From 1 to 5 the value 2 lies a quarter
    // of the way, so black to white gives 255 * 0.25 = 63.75, rounded to 64, or 40 in hex; 3 gives
    // 80 and 4 gives BF. The black end there comes from the colour FFF, which names none. From red
    // to blue the same 2 gives BF0040.
    for (const auto& c : cases) {
        // Adds the row's name to a failure message, as all rows share one assertion.
        SCOPED_TRACE(c.what);
        // GoogleTest runs SetUp once before the test body, so the loop repeats it to start each
        // row afresh. TearDown still runs only once, after the last row, so SetUp must bear being
        // called again without it.
        SetUp();
        EXPECT_EQ(fills(c.formatting), c.expected);
    }
}

// The two rules are complements, so each cell is expected to take exactly one of the colours, and
// a "-" would mean that neither rule matched it.
TEST_F(ConditionalFormatPartsTest, ErrorRulesFindTheErrorTextsOfCellsInAnyCase)
{
    // A2 is a plain string in lower case and still counts as an error, so the text decides and not
    // just the cell type. A3 lacks the final exclamation mark and therefore matches no error text;
    // it is blue like the number in A4.
    const std::vector<std::string> cells = {"<c r=\"A1\" t=\"e\"><v>#DIV/0!</v></c>", "<c r=\"A2\" t=\"str\"><v>#n/a</v></c>",
                                            "<c r=\"A3\" t=\"str\"><v>#DIV/0</v></c>", "<c r=\"A4\"><v>4</v></c>",
                                            "<c r=\"A5\" t=\"e\"><v>#VALUE!</v></c>"};
    EXPECT_EQ(fills("<conditionalFormatting sqref=\"A1:A5\">" + rule("type=\"containsErrors\" dxfId=\"0\" priority=\"1\"") +
                        rule("type=\"notContainsErrors\" dxfId=\"1\" priority=\"2\"") + "</conditionalFormatting>",
                    cells),
              "R,R,B,B,R");
}

}  // namespace
}  // namespace tabra::xlsx::test
