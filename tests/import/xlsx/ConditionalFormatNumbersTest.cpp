// The numbers conditional formats compare: those of the cells inside the rules' ranges, found as
// the sheet reader finds them (rows and cells without "r", cell types, a cell written twice), on
// large sheets, over whole-sheet references and over ranges that overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Stream.h"
#include "import/xlsx/ConditionalFormatNumbers.h"
#include "import/xlsx/XlsxWriterFixture.h"
#include "model/excel/XmlPartReader.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::xlsx::test {
namespace {

// What python3 applies of the rules: the positions of ranges (a position in two ranges of a block
// counted twice) cut to the sheet's used area, in exact fractions, the first rule to fill a cell
// keeping its fill. Prints "row column RRGGBB" for every cell of the grid, "-" for none.
const char* kPythonRules = R"PY(
import math
from fractions import Fraction
def number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)
def walk(ranges, used):
    out = []
    for top, left, bottom, right in ranges:
        if top > used[0] or left > used[1]:
            continue
        for row in range(top, min(bottom, used[0]) + 1):
            for column in range(left, min(right, used[1]) + 1):
                out.append((row, column))
    return out
def numbers(cells, positions):
    return [(p, Fraction(cells[p])) for p in positions if p in cells and number(cells[p])]
def put(fills, positions, colour):
    for p in positions:
        fills.setdefault(p, colour)
def scale(fills, cells, positions, c1, c2):
    found = numbers(cells, positions)
    low, high = min(v for p, v in found), max(v for p, v in found)
    for p, v in found:
        share = (v - low) / (high - low)
        put(fills, [p], '%02X%02X%02X' % tuple(math.floor(share * (b - a) + Fraction(1, 2)) + a for a, b in zip(c1, c2)))
def top(fills, cells, positions, n, colour, bottom=False):
    found = numbers(cells, positions)
    taken = sorted({v for p, v in found}, reverse=not bottom)[:n]
    put(fills, [p for p, v in found if v in taken], colour)
def above(fills, cells, positions, colour, below=False):
    found = numbers(cells, positions)
    mean = sum(v for p, v in found) / len(found)
    put(fills, [p for p, v in found if (v < mean if below else v > mean)], colour)
def duplicates(fills, cells, positions, colour, unique=False):
    counts = {}
    for p in positions:
        if p in cells:
            v = cells[p]
            key = ('n', Fraction(v)) if number(v) else ('t', v)
            counts[key] = counts.get(key, 0) + 1
    def qualifies(p):
        if p not in cells:
            return False
        v = cells[p]
        n = counts[('n', Fraction(v)) if number(v) else ('t', v)]
        return n == 1 if unique else n > 1
    put(fills, [p for p in positions if qualifies(p)], colour)
def report(fills, rows, columns):
    for row in range(rows):
        for column in range(columns):
            out.append('%d %d %s' % (row, column, fills.get((row, column), '-')))
)PY";

// Holds whole grids of expected fills against the imported document. The grids run to tens of
// thousands of cells, so mismatches are counted and only the first ones are written out.
class ConditionalFormatNumbers : public XlsxWriterTest {
protected:
    void expectFills(const std::vector<std::string>& expected)
    {
        // An empty list would pass without a single check.
        ASSERT_FALSE(expected.empty());
        int failures = 0;
        for (const std::string& line : expected) {
            int32_t row = 0, column = 0;
            // Seven characters and the closing zero fit exactly; the width in "%7s" has to stay
            // one below the size of the array. A colour takes six of them, "-" one.
            char colour[8] = {};
            ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %7s", &row, &column, colour), 3) << line;
            // The counter goes up for a wrong cell only, since && looks at the comparison first.
            // From the 21st on a mismatch is still counted but no longer reported.
            if (backColor(row, column) != colour && ++failures <= 20)
                ADD_FAILURE() << "cell " << row << "," << column << ": " << backColor(row, column) << ", not " << colour;
        }
        // Gives the total, which can be far above the 20 cells listed.
        EXPECT_EQ(failures, 0);
    }
};

TEST_F(ConditionalFormatNumbers, RulesOverPartsOfALargeSheetAndOverlappingRangesSeeTheNumbersOfTheirRanges)
{
    // Ranges of one block may overlap, and a position in two of them counts twice. B1500:H1600 and
    // D1550:E1700 share D1550:E1600, whose 102 positions weigh double in the average. In the
    // duplicates rule the numbers of C1590:C1595 become duplicates of themselves. The multi_range
    // option carries the whole list of ranges, while the first argument is just its first range.
    // F2990:G4000 ends below the data, and the report covers two more rows and columns than were
    // written, so a fill outside the used area is noticed.
    expectFills(importWritten(std::string(kPythonRules) + R"PY(
rows, columns = 3000, 8
workbook = xlsxwriter.Workbook(book)
sheet = workbook.add_worksheet()
cells = {}
for row in range(rows):
    for column in range(columns):
        k = (row * 7 + column * 13) % 17
        if k == 0:
            continue
        v = 'text%d' % (row % 3) if k == 5 else (row * 31 + column * 17) % 997 - 300
        if k == 9:
            v = v / 4
        cells[(row, column)] = v
        sheet.write(row, column, v)
used = (rows - 1, columns - 1)
colours = ['%02X%02X%02X' % (30 * k, 200 - 20 * k, 60 + 15 * k) for k in range(6)]
fills = {}
def rule(sqref, ranges, options, apply, colour):
    options = dict(options, multi_range=sqref)
    if colour is not None:
        options['format'] = workbook.add_format({'bg_color': '#' + colour})
    sheet.conditional_format(sqref.split(' ')[0], options)
    apply(walk(ranges, used))
rule('B1500:H1600 D1550:E1700', [(1499, 1, 1599, 7), (1549, 3, 1699, 4)], {'type': 'average', 'criteria': 'above'},
     lambda ps: above(fills, cells, ps, colours[0]), colours[0])
rule('C1580:C1620 A1590:D1595', [(1579, 2, 1619, 2), (1589, 0, 1594, 3)], {'type': 'duplicate'},
     lambda ps: duplicates(fills, cells, ps, colours[1]), colours[1])
rule('F1:F3000', [(0, 5, 2999, 5)], {'type': 'top', 'value': 7}, lambda ps: top(fills, cells, ps, 7, colours[2]), colours[2])
rule('F2990:G4000', [(2989, 5, 3999, 6)], {'type': 'bottom', 'value': 3}, lambda ps: top(fills, cells, ps, 3, colours[3], True), colours[3])
rule('G10:G20', [(9, 6, 19, 6)], {'type': 'unique'}, lambda ps: duplicates(fills, cells, ps, colours[4], True), colours[4])
rule('C100:D2500', [(99, 2, 2499, 3)], {'type': '2_color_scale', 'min_color': '#000000', 'max_color': '#FFFFFF'},
     lambda ps: scale(fills, cells, ps, (0, 0, 0), (255, 255, 255)), None)
workbook.close()
report(fills, rows + 2, columns + 2)
)PY"));
}

TEST_F(ConditionalFormatNumbers, RulesOverTheWholeSheetSeeEveryNumberAndTextsBetweenNumbers)
{
    // Some texts look like numbers: str(row % 5) is written as a string, so a "3" must stay out of
    // the top and average rules, and for the unique rule it is another value than the number 3.
    // The first rule to fill a cell keeps it: red for the top three, then green below the mean,
    // then blue for values that occur once. The ranges are cut to the 400 by 5 cells in use,
    // without which they could not be walked.
    expectFills(importWritten(std::string(kPythonRules) + R"PY(
rows, columns = 400, 5
workbook = xlsxwriter.Workbook(book)
sheet = workbook.add_worksheet()
cells = {}
for row in range(rows):
    for column in range(columns):
        k = (row * 5 + column * 3) % 11
        v = 'x%d' % (row % 4) if k in (2, 7) else str(row % 5) if k == 4 else None if k == 9 else (row * 13 + column * 29) % 503
        if v is not None:
            cells[(row, column)] = v
            sheet.write_string(row, column, v) if isinstance(v, str) else sheet.write_number(row, column, v)
used = (rows - 1, columns - 1)
whole = [(0, 0, 1048575, 16383)]
fills = {}
red, green, blue = 'FF0000', '00FF00', '0000FF'
sheet.conditional_format('A1:XFD1048576', {'type': 'top', 'value': 3, 'format': workbook.add_format({'bg_color': '#' + red})})
top(fills, cells, walk(whole, used), 3, red)
sheet.conditional_format('A1:XFD1048576', {'type': 'average', 'criteria': 'below', 'format': workbook.add_format({'bg_color': '#' + green})})
above(fills, cells, walk(whole, used), green, True)
sheet.conditional_format('A1:XFD1048576', {'type': 'unique', 'format': workbook.add_format({'bg_color': '#' + blue})})
duplicates(fills, cells, walk(whole, used), blue, True)
workbook.close()
report(fills, rows + 1, columns + 1)
)PY"));
}

// dxf 0 fills red.
const std::string kStyles =
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
    "<fills count=\"1\"><fill><patternFill patternType=\"none\"/></fill></fills>"
    "<borders count=\"1\"><border/></borders>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellXfs>"
    "<dxfs count=\"1\"><dxf><fill><patternFill><bgColor rgb=\"FFFF0000\"/></patternFill></fill></dxf></dxfs>";

// Makes visible which numbers the rules work with, for sheet XML written by hand. The import
// itself does the colouring, and the numbers are read back out of the fills.
class ConditionalFormatNumbersOfParts : public XlsxWriterTest {
protected:
    // The numbers the rules see in rows 1 to 6, columns A to F, row by row, "." for a cell that
    // holds none: a colour scale from 0 to 255 over sqref shows a number as its cell's blue.
    std::string numbersSeen(const std::string& sheetData, const std::string& sqref = "A1:F6", const std::string& more = "")
    {
        // Between black at 0 and 0000FF at 255 a number n gets the blue channel n, so 7 becomes
        // 000007 and reads as "7". This works for whole numbers from 0 to 255 only, and the test
        // data must keep to them. The rule has priority 1, which lets a rule in "more" go first
        // with priority 0.
        const std::string scale = "<conditionalFormatting sqref=\"" + sqref +
                                  "\"><cfRule type=\"colorScale\" priority=\"1\"><colorScale><cfvo type=\"num\" val=\"0\"/>"
                                  "<cfvo type=\"num\" val=\"255\"/><color rgb=\"FF000000\"/><color rgb=\"FF0000FF\"/></colorScale></cfRule>"
                                  "</conditionalFormatting>";
        import(workbookParts({{"S", worksheet("<sheetData>" + sheetData + "</sheetData>" + scale + more)}}, "<si><t>7</t></si>", kStyles));
        std::string out;
        for (int32_t row = 0; row < 6; ++row) {
            for (int32_t column = 0; column < 6; ++column) {
                uint32_t index = 0;
                // Stays as it is when the cell has no fill, which means that the scale found no
                // number there.
                std::string seen = ".";
                if (cellFormat(row, column).getProperty(kPropBackColor, index)) {
                    const core::Color& c = document->getColor(static_cast<int32_t>(index));
                    // The scale never puts red or green into a fill, so a colour with either comes
                    // from a rule in "more" and is shown as "R".
                    seen = c.red() == 0 && c.green() == 0 ? std::to_string(c.blue()) : "R";
                }
                out += (column ? " " : "") + seen;
            }
            out += "\n";
        }
        return out;
    }
};

TEST_F(ConditionalFormatNumbersOfParts, NumbersAreFoundAsTheSheetReaderPlacesAndTypesItsCells)
{
    // In the first case the row "x" does not count, so the next row without "r" is row 4. There
    // the cell XFE4 is dropped without moving the column, and the 6 lands in A4. After the step
    // back to row 2 the next row is 5, following the furthest row reached and not the last one
    // read. Its cell "B9" gives only its column, so the 8 lands in B5. In the second case an
    // unknown type "x" and a cell with <is> but no type still count as numbers, while "twelve"
    // does not.
    const struct {
        const char* what;
        std::string sheetData;
        const char* expected;
    } cases[] = {
        {"rows and cells without r follow the ones before; a row whose r is no number and a cell past the grid are passed over",
         "<row r=\"2\"><c r=\"B2\"><v>1</v></c><c><v>2</v></c></row>"
         "<row><c><v>3</v></c><c r=\"E3\"><v>4</v></c><c><v>5</v></c></row>"
         "<row r=\"x\"><c r=\"A4\"><v>99</v></c></row>"
         "<row><c r=\"XFE4\"><v>98</v></c><c><v>6</v></c></row>"
         "<row r=\"2\"><c r=\"D2\"><v>7</v></c></row>"
         "<row><c r=\"B9\"><v>8</v></c></row>",
         ". . . . . .\n. 1 2 7 . .\n3 . . . 4 5\n6 . . . . .\n. 8 . . . .\n. . . . . .\n"},
        {"a number after a text in the same row and range; shared strings, texts, truths and errors are no numbers",
         "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>9</v></c><c r=\"C1\" t=\"str\"><v>8</v></c><c r=\"D1\"><v>10</v></c>"
         "<c r=\"E1\" t=\"b\"><v>1</v></c><c r=\"F1\"><v>11</v></c></row>"
         "<row r=\"2\"><c r=\"A2\" t=\"e\"><v>#N/A</v></c><c r=\"B2\" t=\"n\"><v>12</v></c><c r=\"C2\"><v>twelve</v></c>"
         "<c r=\"D2\"><is><t>13</t></is></c><c r=\"E2\" t=\"inlineStr\"><is><t>14</t></is></c><c r=\"F2\" t=\"d\"><v>2020-01-01</v></c></row>"
         "<row r=\"3\"><c r=\"A3\"><v>.5e1</v></c><c r=\"B3\"><v>1.5E1</v></c><c r=\"C3\"><v/></c><c r=\"D3\" s=\"0\"/>"
         "<c r=\"E3\"><f>1+1</f><v>16</v></c><c r=\"F3\" t=\"x\"><v>17</v></c></row>",
         ". 9 . 10 . 11\n. 12 . 13 . .\n5 15 . . 16 17\n. . . . . .\n. . . . . .\n. . . . . .\n"},
        {"a cell written twice keeps its last number",
         "<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"A1\"><v>2</v></c></row><row r=\"1\"><c r=\"B1\"><v>3</v></c></row>"
         "<row r=\"1\"><c r=\"B1\"><v>4</v></c></row><row r=\"2\"><c r=\"C2\"><v>5</v></c></row>",
         "2 4 . . . .\n. . 5 . . .\n. . . . . .\n. . . . . .\n. . . . . .\n. . . . . .\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is an import of its own and starts from a fresh fixture, so no fill of the
        // case before can be taken for its result.
        SetUp();
        EXPECT_EQ(numbersSeen(c.sheetData), c.expected);
    }
}

TEST_F(ConditionalFormatNumbersOfParts, OnlyTheCellsOfTheRangesCount)
{
    // Every cell holds its row times ten plus its column from 0: A1 is 10, D3 is 33, F6 is 65. A
    // number in the result thus tells which cell it came from.
    std::string data;
    for (int r = 1; r <= 6; ++r) {
        data += "<row r=\"" + std::to_string(r) + "\">";
        for (char column = 'A'; column <= 'F'; ++column)
            data += std::string("<c r=\"") + column + std::to_string(r) + "\"><v>" + std::to_string(r * 10 + (column - 'A')) + "</v></c>";
        data += "</row>";
    }
    // The scale's points lie at the smallest and largest number of its own ranges.
    const std::string minMax = "<conditionalFormatting sqref=\"B2:C3 E5\"><cfRule type=\"colorScale\" priority=\"0\"><colorScale>"
                               "<cfvo type=\"min\"/><cfvo type=\"max\"/><color rgb=\"FF00FF00\"/><color rgb=\"FFFFFF00\"/></colorScale>"
                               "</cfRule></conditionalFormatting>";
    // The minimum and maximum rule has priority 0 and goes first, so C3, which lies in the ranges
    // of both rules, shows "R" and not 32. The cells that neither rule names stay ".", although
    // they hold numbers too.
    EXPECT_EQ(numbersSeen(data, "A1:A6 C3:D4 F6", minMax),
              "10 . . . . .\n20 R R . . .\n30 R R 33 . .\n40 . 42 43 . .\n50 . . . R .\n60 . . . . 65\n");
    std::string colours;
    // The ranges B2:C3 and E5 hold 21, 22, 31, 32 and 54, so the scale runs from 21 to 54. Red is
    // (v - 21) / 33 * 255: 8 (08) for 22, 77 (4D) for 31 and 85 (55) for 32. If a number outside
    // the ranges counted, such as 10 or 65, the ends and with them all shades between would shift.
    for (const auto& [row, column] : std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {4, 4}})
        colours += backColor(row, column) + " ";
    EXPECT_EQ(colours, "00FF00 08FF00 4DFF00 55FF00 FFFF00 ");
}

// The pass keeps exactly the numbers inside the ranges, also of rows that come in any order, and
// also when it drops the numbers between ranges while it reads (more than 65536 of them).
TEST(ConditionalFormatNumbersPass, KeepsTheLastNumberOfEveryPositionInsideTheRangesAndNoOther)
{
    // The rectangles are left, top, right, bottom in rows of the document, where the sheet's first
    // row is row 1000. They overlap on purpose: the third and fourth are single rows that cross
    // the first, and the fourth crosses the second as well.
    const std::vector<excel::CellRect> ranges = {{10, 1005, 20, 1200}, {100, 1150, 120, 1255}, {15, 1100, 110, 1100}, {0, 1190, 299, 1190}};
    const int32_t rowOffset = 1000;
    std::string data = "<worksheet><sheetData>";
    // Rows are written from the last to the first, so the order of reading is the opposite of the
    // order expected. With 256 rows of 300 cells, 76,800 numbers pass through, more than the
    // 65,536 from which on the pass drops numbers while it reads.
    for (int32_t row = 256; row >= 1; --row) {
        data += "<row r=\"" + std::to_string(row) + "\">";
        // The cells have no "r" and get their columns by counting.
        for (int32_t column = 0; column < 300; ++column) data += "<c><v>" + std::to_string(row * 1000 + column) + "</v></c>";
        // The reference leads back from column 300 to S, column 18 from zero. The cell lies inside
        // the first range, so -1 has to replace the 190018 read before it.
        if (row == 190) data += "<c r=\"S190\"><v>-1</v></c>";  // written twice
        data += "</row>";
    }
    data += "</sheetData></worksheet>";
    excel::XmlPartReader part(std::vector<uint8_t>(data.begin(), data.end()));
    const excel::CfNumbers numbers = readNumbersInRanges(part, ranges, rowOffset);
    // Built row by row and column by column, with one entry for each position however many ranges
    // hold it. The comparison below therefore also demands rising positions and no doubles. Sheet
    // row 190 is document row 1189, the one place where -1 is expected.
    excel::CfNumbers expected;
    for (int32_t row = rowOffset; row < rowOffset + 256; ++row)
        for (int32_t column = 0; column < 300; ++column)
            if (std::any_of(ranges.begin(), ranges.end(), [&](const excel::CellRect& r) {
                    return r.top <= row && row <= r.bottom && r.left <= column && column <= r.right;
                }))
                expected.emplace_back(excel::cfPositionKey(row, column), row == 1189 && column == 18 ? -1 : (row - rowOffset + 1) * 1000 + column);
    // Compared on its own because it prints both counts, while the line after it can only say that
    // the contents differ.
    EXPECT_EQ(numbers.size(), expected.size());
    EXPECT_TRUE(numbers == expected);
}

// Bytes whose reads fail where they touch a span of them, from a given pass over the span on: a
// pass is a run of reads that touch the span at rising positions; a read further back begins the
// next. (Opening the archive reads its end, the span's last bytes among them: that is the first.)
class FailingSpanStream : public core::ObjectRoot, public core::IByteStream {
public:
    // The span reaches from begin up to but not including end. Passes count from 1, so a
    // failingPass of 2 lets the first pass through and fails in the second.
    FailingSpanStream(std::vector<uint8_t> bytes, size_t begin, size_t end, int failingPass)
        : bytes_(std::move(bytes)), begin_(begin), end_(end), failingPass_(failingPass)
    {
    }
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::IByteStream>(this, iid); }
    size_t read(void* buffer, size_t size) override
    {
        // Reads are cut at the end of the bytes and give 0 there. The subtraction cannot go below
        // zero, because seek keeps the position within the size and read moves it by no more than
        // what is left.
        const size_t n = std::min<size_t>(size, bytes_.size() - position_);
        if (position_ < end_ && position_ + n > begin_) {
            // A touch at or before the last one begins a new pass. Touches at 100, 200 and 300 are
            // one pass, and another at 150 begins the second.
            if (!lastTouch_ || position_ <= *lastTouch_) ++passes_;
            lastTouch_ = position_;
            // Thrown before anything is copied or the position moves. The count never falls, so
            // once the failing pass is reached every later read that touches the span fails too,
            // while reads elsewhere still work.
            if (passes_ >= failingPass_) throw core::IOException(u"the device fails");
        }
        std::copy_n(bytes_.data() + position_, n, static_cast<uint8_t*>(buffer));
        position_ += n;
        return n;
    }
    size_t write(const void*, size_t) override { throw core::IOException(u"read-only"); }
    uint64_t seek(int64_t offset, core::SeekOrigin origin) override
    {
        // A target before the start or past the end is clamped to the nearest end and raises no
        // error; read relies on this.
        const int64_t base = origin == core::SeekOrigin::Begin ? 0 : origin == core::SeekOrigin::Current ? int64_t(position_) : int64_t(bytes_.size());
        position_ = size_t(std::clamp<int64_t>(base + offset, 0, int64_t(bytes_.size())));
        return position_;
    }
    uint64_t size() override { return bytes_.size(); }
    void flush() override {}
    void close() override {}

private:
    std::vector<uint8_t> bytes_;
    size_t begin_, end_;
    int failingPass_;
    // Passes and the last touch build up over the life of the stream and are never reset, so each
    // import needs a stream of its own.
    int passes_ = 0;
    // Empty until the first touch, which therefore begins pass 1 wherever it lies.
    std::optional<size_t> lastTouch_;
    size_t position_ = 0;
};

uint32_t littleEndian(const std::vector<uint8_t>& bytes, size_t at, int count)
{
    uint32_t value = 0;
    // Goes from the highest byte down, so the bytes 34 12 give 0x12 and then 0x1234. The count may
    // be 4 at most, and the caller has to see to it that the bytes lie within the vector.
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + size_t(i)];
    return value;
}

// The import's error, none when it succeeds.
std::optional<core::FileException> importError(ITabraDocument& document, core::IByteStream& stream)
{
    // Only a FileException becomes a result; anything else thrown leaves the function and fails
    // the test.
    try {
        XlsxImporter(0).importPackage(stream, document);
    } catch (const core::FileException& e) {
        return e;
    }
    return std::nullopt;
}

// The conditional formats read the sheet's part a second time; a read that fails then ends the
// import as it would have ended the first.
TEST_F(XlsxImportTest, ASecondReadOfTheSheetThatFailsIsTheErrorTheFirstWouldHaveBeen)
{
    std::string rows;
    uint32_t value = 12345;
    for (int r = 1; r <= 30000; ++r) {
        // The product wraps round in 32 unsigned bits, which is well defined, so the values are
        // the same in every run. Their irregular digits keep the part from packing down to almost
        // nothing, and the span below needs its size.
        value = value * 1103515245 + 12345;
        rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\"><v>" + std::to_string(value % 1000003) + "</v></c></row>";
    }
    // A top 3 rule cannot be decided without the numbers of its whole range, which is what calls
    // for the second reading.
    const std::string rule = "<conditionalFormatting sqref=\"A1:A30000\"><cfRule type=\"top10\" dxfId=\"0\" priority=\"1\" rank=\"3\"/>"
                             "</conditionalFormatting>";
    // The run without the rule is the control: it shows that the third pass comes from the
    // conditional format and from nothing else.
    for (const bool withRule : {true, false}) {
        core::ComPtr<core::IByteStream> packed =
            zipOf(workbookParts({{"S", worksheet("<sheetData>" + rows + "</sheetData>" + (withRule ? rule : ""))}}, "", kStyles));
        const std::vector<uint8_t> bytes = core::read_all(*packed, 1 << 24);
        // The second half of the sheet part's packed bytes, past what a look at its first row reads.
        const std::string name = "xl/worksheets/sheet1.xml";
        size_t begin = 0, end = 0;
        // Looks for the part's entry in the archive's central directory: the signature, 46 bytes
        // of fixed fields, then the name. The packed size is taken from here because a local
        // header may leave it at zero when the sizes follow the data.
        for (size_t at = 0; at + 46 + name.size() <= bytes.size(); ++at) {
            if (bytes[at] != 'P' || bytes[at + 1] != 'K' || bytes[at + 2] != 1 || bytes[at + 3] != 2) continue;
            if (!std::equal(name.begin(), name.end(), bytes.begin() + long(at) + 46)) continue;
            const size_t local = littleEndian(bytes, at + 42, 4);
            // The data begin after the local header's 30 fixed bytes, its name and its extra
            // field. Both lengths come from the local header itself, as its extra field can differ
            // in length from that of the directory.
            const size_t data = local + 30 + littleEndian(bytes, local + 26, 2) + littleEndian(bytes, local + 28, 2);
            const size_t packedSize = littleEndian(bytes, at + 20, 4);
            begin = data + packedSize / 2;
            end = data + packedSize;
        }
        // Fails too when the entry was not found, since both ends are then 0. The size makes sure
        // that the span is more than the tail read on opening the archive and takes many reads.
        ASSERT_GT(end - begin, size_t{100000});
        SCOPED_TRACE(withRule ? "with a rule" : "without a rule");
        SetUp();
        // Pass 1 is the opening of the archive, so failing from pass 2 on hits the first reading
        // of the sheet. That has to end the import with or without a rule.
        core::ComPtr<core::IByteStream> first(new core::Object<FailingSpanStream>(bytes, begin, end, 2));
        const std::optional<core::FileException> failedFirst = importError(*document, *first);
        ASSERT_TRUE(failedFirst);
        EXPECT_EQ(failedFirst->code(), core::FileException::kWrongFormat);
        // The import before broke off midway, so the next one starts again from a new fixture.
        SetUp();
        // Failing from pass 3 on leaves the first reading whole and hits the second one, made for
        // the rule's numbers.
        core::ComPtr<core::IByteStream> second(new core::Object<FailingSpanStream>(bytes, begin, end, 3));
        const std::optional<core::FileException> failedSecond = importError(*document, *second);
        if (!withRule) {
            // No third pass takes place here, so the stream never fails and the import has to
            // succeed.
            EXPECT_FALSE(failedSecond) << "a sheet without rules is read once";
            continue;
        }
        ASSERT_TRUE(failedSecond);
        EXPECT_EQ(failedSecond->code(), failedFirst->code());
        // Line and source file are compared as well as the code, so the second reading has to
        // report its failure from the same place as the first, not merely with the same kind of
        // error.
        EXPECT_EQ(failedSecond->line(), failedFirst->line());
        EXPECT_EQ(failedSecond->sourceFile(), failedFirst->sourceFile());
    }
}

}  // namespace
}  // namespace tabra::xlsx::test
