// Tables written by xlsxwriter, painted with their preset styles: the expected fills and bold
// cells come from python3 reading the style definitions and the workbook's theme.
#include <gtest/gtest.h>

#include <sstream>

#include "import/xlsx/XlsxWriterFixture.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::xlsx::test {
namespace {

// Python that prints, for every cell of the table at (top, left) of rows x columns, the fill and
// boldness its style gives: the elements in painting order, a later one over an earlier one.
const char* kExpectedTable = R"PY(
def expected_table(name, top, left, rows, columns, row_stripes, column_stripes, first_column, last_column, totals):
    theme = theme_colours(book)
    root = ET.parse(resource).getroot()
    ns = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
    style = root.find(name)
    dxfs = style.find(ns + 'dxfs').findall(ns + 'dxf')
    elements = {e.get('type'): dxfs[int(e.get('dxfId'))] for e in style.iter(ns + 'tableStyleElement')}
    def fill(dxf):
        colour = dxf.find('%sfill/%spatternFill/%sbgColor' % (ns, ns, ns))
        if colour is None:
            return None
        return tinted(theme[int(colour.get('theme'))], float(colour.get('tint') or 0))
    def bold(dxf):
        return dxf.find('%sfont/%sb' % (ns, ns)) is not None
    striped_end = rows - 1 if totals else rows
    for i in range(rows):
        for j in range(columns):
            kinds = ['wholeTable']
            if column_stripes and 1 <= i < striped_end:
                kinds.append('firstColumnStripe' if j % 2 == 0 else 'secondColumnStripe')
            if row_stripes and 1 <= i < striped_end:
                kinds.append('firstRowStripe' if (i - 1) % 2 == 0 else 'secondRowStripe')
            if first_column and j == 0:
                kinds.append('firstColumn')
            if last_column and j == columns - 1:
                kinds.append('lastColumn')
            if i == 0:
                kinds.append('headerRow')
            if totals and i == rows - 1:
                kinds.append('totalRow')
            colour, strong = '-', False
            for kind in kinds:
                if kind in elements:
                    colour = fill(elements[kind]) or colour
                    strong = strong or bold(elements[kind])
            out.append('%d %d %s %d' % (top + i, left + j, colour, strong))
)PY";

// One table to write and to predict. The flags do not switch anything on in the workbook: they
// only tell the Python prediction what the options have set, so the two have to be kept in step by
// hand.
struct TableCase {
    const char* style;        // xlsxwriter's name
    const char* styleName;    // the table style's name
    // Pasted into the open Python dict after 'data', so a text that is not empty has to begin with
    // a comma.
    const char* options;      // more add_table options
    bool rowStripes, columnStripes, firstColumn, lastColumn, totals;
};

// XlsxWriterTest brings the fixture and WithParamInterface the GetParam call; TEST_P needs both in
// one class.
class TableImport : public XlsxWriterTest, public ::testing::WithParamInterface<TableCase> {};

// Each case builds one script that writes the book and then works out from the style definitions
// what every table cell should look like. The importer's cells are compared with that, one printed
// line per cell.
TEST_P(TableImport, CellsTakeTheFillsAndBoldFontsOfTheirStyleElements)
{
    const TableCase& c = GetParam();
    std::ostringstream body;
    // The helper definitions go first because the last line of the script calls expected_table,
    // and the workbook is closed before that call because the theme is read back from the finished
    // book. Five data rows and a header make 6 rows, B2:D7; a totals row makes 7, B2:D8. The
    // corner B2 is passed as 1, 1, counted from 0, and the flags are streamed as 0 or 1, which
    // Python takes as false and true.
    body << kPythonColours << kExpectedTable << "workbook = xlsxwriter.Workbook(book)\nsheet = workbook.add_worksheet()\n"
         << "data = [[r * 10 + k for k in range(3)] for r in range(5)]\n"
         << "sheet.add_table('B2:D" << (c.totals ? 8 : 7) << "', {'style': '" << c.style << "', 'data': data" << c.options << "})\n"
         << "workbook.close()\n"
         << "expected_table('" << c.styleName << "', 1, 1, " << (c.totals ? 7 : 6) << ", 3, " << c.rowStripes << ", "
         << c.columnStripes << ", " << c.firstColumn << ", " << c.lastColumn << ", " << c.totals << ")\n";
    const std::vector<std::string> expected = importWritten(body.str());
    // Three columns give 18 lines, or 21 with a totals row. A script that printed nothing would
    // otherwise let the loop pass without a single check.
    ASSERT_EQ(expected.size(), (c.totals ? 7u : 6u) * 3);
    for (const std::string& line : expected) {
        std::istringstream fields(line);
        int32_t row = 0, column = 0;
        std::string colour;
        int strong = 0;
        // Fields are split at blanks, so a cell without a fill needs the "-" that Python prints:
        // an empty colour would make the boldness slide into its place. The same "-" is what
        // backColor gives for such a cell.
        fields >> row >> column >> colour >> strong;
        EXPECT_EQ(backColor(row, column), colour) << "cell " << row << "," << column;
        EXPECT_EQ(bold(row, column), strong != 0) << "cell " << row << "," << column;
    }
    // Outside the table nothing is painted.
    EXPECT_EQ(backColor(0, 0), "-");
    // Column 4 is E, next to the header's last cell D2, so a range read one column too wide would
    // be caught here.
    EXPECT_EQ(backColor(1, 4), "-");
}

// The first and last case rely on xlsxwriter striping the rows by default, hence rowStripes is
// true with no options. The second swaps rows for columns and adds the first column. The third has
// a totals row, which takes no stripe: with 7 rows the stripes cover table rows 1 to 5 and row 6
// takes the totalRow element.
INSTANTIATE_TEST_SUITE_P(
    Styles, TableImport,
    ::testing::Values(TableCase{"Table Style Medium 9", "TableStyleMedium9", "", true, false, false, false, false},
                      TableCase{"Table Style Medium 2", "TableStyleMedium2",
                                ", 'banded_rows': False, 'banded_columns': True, 'first_column': True", false, true, true, false, false},
                      TableCase{"Table Style Dark 3", "TableStyleDark3",
                                ", 'last_column': True, 'total_row': True, 'columns': [{'header': 'a', 'total_string': 'Total'}, "
                                "{'header': 'b'}, {'header': 'c', 'total_function': 'sum'}]",
                                true, false, false, true, true},
                      TableCase{"Table Style Light 11", "TableStyleLight11", "", true, false, false, false, false}));

}  // namespace
}  // namespace tabra::xlsx::test
