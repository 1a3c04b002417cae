// Conditional formats written by xlsxwriter, evaluated into the cells' fills: python3 computes
// which cells each rule holds for and the colour-scale colours, independently of the import.
#include <gtest/gtest.h>

#include <sstream>

#include "core/Date.h"
#include "import/xlsx/XlsxWriterFixture.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::xlsx::test {
namespace {

// Each case a column from B on: its values from row 2, its rule with a fill of its own; python
// prints "row column RRGGBB" for every cell, "-" for one the rule leaves alone.
const char* kRuleCases = R"PY(
import datetime, math
today = datetime.date(2026, 3, 3)  # a Tuesday early in a month: the periods reach into February
def serial(day):
    return (day - datetime.date(1899, 12, 30)).days
def day(v):
    return datetime.date(1899, 12, 30) + datetime.timedelta(days=v) if number(v) else None
def week(d):  # weeks from Sunday
    return (d - datetime.date(2026, 1, 4)).days // 7
def number(v):
    return isinstance(v, (int, float)) and not isinstance(v, bool)
def text(v):
    return '' if v is None else (('%r' % v).rstrip('0').rstrip('.') if number(v) else v)
def top(values, n, bottom=False):
    distinct = sorted({v for v in values if number(v)}, reverse=not bottom)
    return lambda v: number(v) and v in distinct[:n]
numbers = [1, 2, 3, 4, 5]
mean = sum(numbers) / 5
deviation = math.sqrt(sum((v - mean) ** 2 for v in numbers) / 5)
days = [serial(today) + k for k in (0, -1, -2, -3, -6, -7, -9, -10, 1, 5, 30)]
cases = [
    ([3, 5, 7, 9], {'type': 'cell', 'criteria': '>', 'value': 5}, lambda v: number(v) and v > 5),
    ([1, 5, 10, 11], {'type': 'cell', 'criteria': 'between', 'minimum': 5, 'maximum': 10}, lambda v: number(v) and 5 <= v <= 10),
    ([1, 5, 10, 11], {'type': 'cell', 'criteria': 'not between', 'minimum': 10, 'maximum': 5}, lambda v: number(v)),
    (['ABC', 'abc', 'abd', 7], {'type': 'cell', 'criteria': '==', 'value': '"abc"'}, lambda v: text(v).lower() == 'abc'),
    (['apple', 'Pineapple', 'pear', 10], {'type': 'text', 'criteria': 'containing', 'value': 'APPLE'}, lambda v: 'apple' in text(v).lower()),
    (['apple', 'Pineapple', 'pear', 110], {'type': 'text', 'criteria': 'not containing', 'value': '1'}, lambda v: '1' not in text(v)),
    (['pear', 'Peach', 'apple', 'Ape'], {'type': 'text', 'criteria': 'begins with', 'value': 'pe'}, lambda v: text(v).lower().startswith('pe')),
    (['pear', 'Peach', 'apple', 'Ape'], {'type': 'text', 'criteria': 'ends with', 'value': 'E'}, lambda v: text(v).lower().endswith('e')),
    ([1, None, ' ', 'x', 2], {'type': 'blanks'}, lambda v: text(v).strip(' ') == ''),
    ([1, None, ' ', 'x', 2], {'type': 'no_blanks'}, lambda v: text(v).strip(' ') != ''),
    ([9, 9, 8, 7, 6], {'type': 'top', 'value': 3}, top([9, 9, 8, 7, 6], 3)),
    ([9, 9, 8, 7, 6], {'type': 'bottom', 'value': 1}, top([9, 9, 8, 7, 6], 1, True)),
    ([1, 2, 3, 4], {'type': 'top', 'value': 50, 'criteria': '%'}, top([1, 2, 3, 4], 2)),
    (numbers, {'type': 'average', 'criteria': 'above'}, lambda v: v > mean),
    (numbers, {'type': 'average', 'criteria': 'below or equal'}, lambda v: v <= mean),
    (numbers, {'type': 'average', 'criteria': '1 std dev below'}, lambda v: v < mean - deviation),
    ([1, 2, 1.0, 'a', 'A', 'b', 'b'], {'type': 'duplicate'}, lambda v: v in (1, 'b')),
    ([1, 2, 1.0, 'a', 'A', 'b', 'b'], {'type': 'unique'}, lambda v: v in (2, 'a', 'A')),
    (days, {'type': 'time_period', 'criteria': 'yesterday'}, lambda v: v == serial(today) - 1),
    (days, {'type': 'time_period', 'criteria': 'last 7 days'}, lambda v: serial(today) - 6 <= v <= serial(today)),
    (days, {'type': 'time_period', 'criteria': 'last month'}, lambda v: (day(v).year, day(v).month) == (2026, 2)),
    (days, {'type': 'time_period', 'criteria': 'this month'}, lambda v: (day(v).year, day(v).month) == (2026, 3)),
    (days, {'type': 'time_period', 'criteria': 'last week'}, lambda v: week(day(v)) == week(today) - 1),
    (days, {'type': 'time_period', 'criteria': 'this week'}, lambda v: week(day(v)) == week(today)),
    (days, {'type': 'time_period', 'criteria': 'tomorrow'}, lambda v: v == serial(today) + 1),
]
workbook = xlsxwriter.Workbook(book)
sheet = workbook.add_worksheet()
sheet.write(0, 0, 'rules')
for k, (values, rule, holds) in enumerate(cases):
    column = k + 1
    fill = '%02X%02X%02X' % (40 + k * 8, 200 - k * 7, 100 + k * 5)
    for i, v in enumerate(values):
        if v is not None:
            sheet.write(i + 1, column, v)
    rule = dict(rule)
    rule['format'] = workbook.add_format({'bg_color': '#' + fill})
    sheet.conditional_format(1, column, len(values), column, rule)
    for i, v in enumerate(values):
        out.append('%d %d %s' % (i + 1, column, fill if holds(v) else '-'))
workbook.close()
)PY";

// Compares the fills of an imported workbook with the lines its python script printed. The current
// date is pinned because the time-period rules depend on it, and the script works with the same
// day.
class ConditionalFormatImport : public XlsxWriterTest {
protected:
    void SetUp() override
    {
        // The date set below must stay equal to "today" in kRuleCases, 3 March 2026. With another
        // day the rules for yesterday, last week or this month would hold for other cells than
        // python expects.
        XlsxWriterTest::SetUp();
        core::Date::setFixedCurrentDate(core::Date(2026, 3, 3, 12, 0, 0));
    }
    // The pinned date is static state that outlives the fixture, so it is taken back here;
    // otherwise later tests of the same process would still run on 3 March 2026.
    void TearDown() override { core::Date::setFixedCurrentDate(std::nullopt); }

    void expectFills(const std::vector<std::string>& expected)
    {
        // Without lines the loop below would check nothing and the test would pass, so an empty
        // list is a failure of its own.
        ASSERT_FALSE(expected.empty());
        for (const std::string& line : expected) {
            // A line such as "3 1 28C864" is the zero-based row 3 and column 1, that is cell B4,
            // with its fill. "-" is compared like a colour and demands that the cell has none.
            std::istringstream fields(line);
            int32_t row = 0, column = 0;
            std::string colour;
            fields >> row >> column >> colour;
            EXPECT_EQ(backColor(row, column), colour) << "cell " << row << "," << column;
        }
    }
};

// The first case puts 3, 5, 7, 9 into B2:B5 with the rule "> 5" and the fill 28C864 (40, 200,
// 100), so rows 1 and 2 expect "-" and rows 3 and 4 the fill. Each column has a colour of its own,
// which shows up a rule that reaches into its neighbour.
TEST_F(ConditionalFormatImport, EachRuleFillsTheCellsItHoldsFor)
{
    // Some cases pin down less obvious rules. The top 3 of 9, 9, 8, 7, 6 counts distinct values
    // and fills four cells; "not between" 10 and 5 holds for every number, so the bounds are not
    // swapped; "a" and "A" are no duplicates of each other. Weeks start on Sunday: last week runs
    // from 22 to 28 February, which takes in the day 9 days back but not the one 10 days back.
    expectFills(importWritten(kRuleCases));
}

TEST_F(ConditionalFormatImport, EachRuleFillsTheCellsItHoldsForWhenCellsHoldTypedValues)
{
    // The script and its expected lines are the same as above and only the import option differs,
    // so a rule must decide alike however the cells hold their values.
    expectFills(importWritten(kRuleCases, 1));
}

TEST_F(ConditionalFormatImport, ColourScalesGiveEachValueItsShareOfTheWayBetweenThePoints)
{
    // Each channel moves on its own between the two points around the value, and halves round up
    // through floor(x + 0.5). The value 10 in column B lies a fifth of the way from FF0000 at 0 to
    // 00FF00 at 50: red falls by 51 to CC, green rises by 51 to 33, giving CC3300. The middle
    // point itself belongs to the first half, which makes no difference as both halves meet in its
    // colour.
    const std::vector<std::string> expected = importWritten(R"PY(
values = [0, 10, 50, 100, 100, 75]
workbook = xlsxwriter.Workbook(book)
sheet = workbook.add_worksheet()
for i, v in enumerate(values):
    sheet.write(i, 0, v)
    sheet.write(i, 1, v)
sheet.conditional_format('A1:A6', {'type': '2_color_scale', 'min_color': '#000000', 'max_color': '#FFFFFF'})
sheet.conditional_format('B1:B6', {'type': '3_color_scale', 'min_color': '#FF0000', 'mid_type': 'num', 'mid_value': 50,
                                   'mid_color': '#00FF00', 'max_color': '#0000FF'})
workbook.close()
def between(x, p1, c1, p2, c2):
    return '%02X%02X%02X' % tuple(math.floor((x - p1) * (b - a) / (p2 - p1) + 0.5) + a for a, b in zip(c1, c2))
import math
for i, v in enumerate(values):
    out.append('%d 0 %s' % (i, between(v, 0, (0, 0, 0), 100, (255, 255, 255))))
    if v <= 50:
        out.append('%d 1 %s' % (i, between(v, 0, (255, 0, 0), 50, (0, 255, 0))))
    else:
        out.append('%d 1 %s' % (i, between(v, 50, (0, 255, 0), 100, (0, 0, 255))))
)PY");
    expectFills(expected);
    // A colour written out by hand, so that the check does not rest on the script's formula alone.
    EXPECT_EQ(backColor(2, 0), "808080");  // 50 of 0 to 100: 127.5 rounds up
}

// Numbers whose squares pass the largest double: the rules that measure their spread still hold
// as python3 works them out in units of 1e200, and the rest of the workbook is read.
TEST_F(ConditionalFormatImport, AverageRulesHoldForNumbersOfAnySpread)
{
    // In units of 1e200 the mean is 0.3 and the deviation the root of 12.8 / 5 = 2.56, that is
    // 1.6. So "above" holds for 1 and 3, "1 std dev above" (past 1.9) for 3, and "1 std dev below"
    // (under -1.3) for -1.5 but not for -1. Squaring the cells' own values would give infinity,
    // and with it a limit that no number passes.
    const std::vector<std::string> expected = importWritten(R"PY(
import math
units = [-1, 0, 1, 3, -1.5]
workbook = xlsxwriter.Workbook(book)
sheet = workbook.add_worksheet()
criteria = ['above', '1 std dev above', '1 std dev below']
fills = ['FF0000', '00FF00', '0000FF']
for i, u in enumerate(units):
    for k in range(3):
        sheet.write(i, k, u * 1e200)
sheet.write(0, 4, 'read')
for k in range(3):
    sheet.conditional_format(0, k, len(units) - 1, k, {'type': 'average', 'criteria': criteria[k],
                                                        'format': workbook.add_format({'bg_color': '#' + fills[k]})})
workbook.close()
mean = sum(units) / len(units)
deviation = math.sqrt(sum((u - mean) ** 2 for u in units) / len(units))
holds = [lambda u: u > mean, lambda u: u > mean + deviation, lambda u: u < mean - deviation]
for i, u in enumerate(units):
    for k in range(3):
        out.append('%d %d %s' % (i, k, fills[k] if holds[k](u) else '-'))
)PY");
    expectFills(expected);
    // The text in column E lies outside the rules' ranges; finding it shows that the import went
    // on past the large numbers.
    EXPECT_NE(text().find("read"), std::string::npos);
}

TEST_F(ConditionalFormatImport, TheFirstRuleByPriorityWinsAndStopIfTrueKeepsLaterRulesOff)
{
    // xlsxwriter numbers the priorities in the order of the calls, so red comes before green in
    // column A and blue before green in column B. Both rules hold from 4 on, and there the earlier
    // one has to win.
    const std::vector<std::string> expected = importWritten(R"PY(
workbook = xlsxwriter.Workbook(book)
sheet = workbook.add_worksheet()
red = workbook.add_format({'bg_color': '#FF0000'})
green = workbook.add_format({'bg_color': '#00FF00', 'bold': True})
blue = workbook.add_format({'bg_color': '#0000FF', 'font_color': '#FFFF00'})
for i in range(6):
    sheet.write(i, 0, i)
    sheet.write(i, 1, i)
sheet.conditional_format('A1:A6', {'type': 'cell', 'criteria': '>=', 'value': 2, 'format': red})
sheet.conditional_format('A1:A6', {'type': 'cell', 'criteria': '>=', 'value': 4, 'format': green})
sheet.conditional_format('B1:B6', {'type': 'cell', 'criteria': '>=', 'value': 4, 'format': blue, 'stop_if_true': True})
sheet.conditional_format('B1:B6', {'type': 'cell', 'criteria': '>=', 'value': 2, 'format': green})
workbook.close()
for i in range(6):
    out.append('%d 0 %s' % (i, 'FF0000' if i >= 2 else '-'))
    out.append('%d 1 %s' % (i, '0000FF' if i >= 4 else '00FF00' if i >= 2 else '-'))
)PY");
    expectFills(expected);
    // The later rule still adds what the earlier left unset: bold, but not over the cell's own
    // text colour.
    EXPECT_TRUE(bold(5, 0));
    // B6 holds 5: the blue rule applies and stops the rules after it, so green's bold must not
    // arrive either.
    EXPECT_FALSE(bold(5, 1));
    // B4 holds 3: the blue rule does not hold there, so its stop has no effect and green applies
    // in full.
    EXPECT_TRUE(bold(3, 1));
}

TEST_F(ConditionalFormatImport, RulesOverTheWholeSheetStayWithinTheSheetsCellsOnEverySheet)
{
    // The ranges name some 17 thousand million cells, but each sheet uses just A1:C3. Within that
    // area the blanks rule also fills cells that were never written: seven of the nine get 123456,
    // A1 with the only number gets 654321, and the text in C3 gets nothing. The second sheet lies
    // below the first in the document, hence the row offset 3.
    const std::vector<std::string> expected = importWritten(R"PY(
workbook = xlsxwriter.Workbook(book)
for name in ('one', 'two'):
    sheet = workbook.add_worksheet(name)
    sheet.write(0, 0, 1)
    sheet.write(2, 2, 'x')
    sheet.conditional_format('A1:XFD1048576', {'type': 'blanks', 'format': workbook.add_format({'bg_color': '#123456'})})
    sheet.conditional_format('A1:XFD1048576', {'type': 'top', 'value': 1, 'format': workbook.add_format({'bg_color': '#654321'})})
workbook.close()
for offset in (0, 3):
    for row in range(3):
        for column in range(3):
            fill = '654321' if (row, column) == (0, 0) else '-' if (row, column) == (2, 2) else '123456'
            out.append('%d %d %s' % (offset + row, column, fill))
)PY");
    expectFills(expected);
    FormatPairView view;
    // The first column and the first row past the two used areas must not have come into being: a
    // fill there would mean that a rule had run on beyond the sheets' cells.
    EXPECT_FALSE(document->findCell(0, 3, view));
    EXPECT_FALSE(document->findCell(6, 0, view));
}

// Rules whose differential format carries a number format, written by openpyxl: the cells they
// hold for show their numbers in it, the others and the texts stay as they are. ssconvert and
// LibreOffice leave conditional number formats out of their text output, so python formats the
// numbers itself.
const char* kNumberFormatRules = R"PY(
import openpyxl
from openpyxl.formatting.rule import Rule
from openpyxl.styles.differential import DifferentialStyle
from openpyxl.styles.numbers import NumberFormat
values = [0.5, 0.125, 2, -0.25, 1234.5, 'text']
workbook = openpyxl.Workbook()
sheet = workbook.active
for i, v in enumerate(values):
    sheet.cell(row=i + 1, column=1, value=v)
def rule(operator, limit, code):
    style = DifferentialStyle(numFmt=NumberFormat(numFmtId=164 + len(code), formatCode=code))
    return Rule(type='cellIs', operator=operator, formula=[limit], dxf=style)
sheet.conditional_formatting.add('A1:A6', rule('lessThan', '1', '0.00%'))
sheet.conditional_formatting.add('A1:A6', rule('greaterThan', '1000', '#,##0.0'))
workbook.save(book)
def shown(v):
    if isinstance(v, str): return v
    if v < 1: return '%.2f%%' % (v * 100)
    if v > 1000: return format(v, ',.1f')
    return '%g' % v
out.extend(shown(v) for v in values)
)PY";

// The percent format holds for 0.5, 0.125 and -0.25 ("50.00%", "12.50%", "-25.00%") and the
// thousands format for 1234.5 ("1,234.5"). The 2 lies between the limits and stays "2", and the
// text meets neither rule.
TEST_F(ConditionalFormatImport, RuleNumberFormatsShowTheNumbersTheyHoldFor)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    for (const uint64_t options : {0, 1}) {
        // SetUp runs again because the loop imports twice within one test, and the second import
        // must not add to what the first left behind.
        SetUp();
        const std::vector<std::string> expected = importWritten(kNumberFormatRules, options);
        // The sheet has one column, so its text is one cell per row and the expected lines are
        // joined by line breaks, with none at the end.
        std::string rows;
        for (const std::string& line : expected) rows += (rows.empty() ? "" : "\n") + line;
        EXPECT_EQ(text(), rows) << "options " << options;
    }
}

}  // namespace
}  // namespace tabra::xlsx::test
