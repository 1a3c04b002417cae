// Conditional formats of XLS worksheets written record by record: cell-value rules, top and
// bottom N and colour scales evaluated into the cells' formats, and blocks, rules and extensions
// that point where nothing is.
#include <gtest/gtest.h>

#include "core/Color.h"
#include "core/Font.h"
#include "import/xls/XlsImportFixture.h"
#include "import/xls/XlsRecordBodies.h"
#include "model/content/FormatPairView.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::xls::test {
namespace {

using Records = std::vector<std::pair<uint16_t, std::vector<uint8_t>>>;

// These are record identifiers, the first half of each pair in Records. A CONDFMT opens a block
// over a cell range, and the CF and CF12 records after it are that block's rules. A CFEX names a
// block and a rule by number.
constexpr uint16_t kNumber = 0x0203, kLabel = 0x0204, kCondFmt = 0x01B0, kCf = 0x01B1, kCf12 = 0x087A, kCfEx = 0x087B;
// In 0xRRGGBB, the order colorAt returns. Colour scale bodies take their colours as 0xBBGGRR, so
// red is written 0x0000FF there.
constexpr int64_t kRed = 0xFF0000;

// Each test lists the records of a sheet, imports them and reads the outcome back by cell
// position. The formatting under test ends up in the second half of a cell's FormatPairView.
class XlsConditionalFormatsTest : public XlsImportTest {
protected:
    // 0xRRGGBB of the cell's colour property; -1 without one.
    int64_t colorAt(int32_t row, int32_t column, int property = kPropBackColor)
    {
        // The colour is reached in three steps: the cell's second format, the index stored in its
        // property, and the document's colour of that index. A miss in the first two gives -1,
        // which no colour can equal because the result is a signed 64-bit number.
        FormatPairView view;
        if (!document->findCell(row, column, view) || !view.second()) return -1;
        uint32_t index = 0;
        if (!view.second()->getProperty(property, index)) return -1;
        const core::Color& color = document->getColor(int32_t(index));
        return int64_t(color.red()) << 16 | color.green() << 8 | color.blue();
    }
    // Returns 0 when the cell, its second format or the font property is absent, so a missing font
    // cannot pass for a bold one of weight 700.
    int32_t weightAt(int32_t row, int32_t column)
    {
        FormatPairView view;
        uint32_t font = 0;
        if (!document->findCell(row, column, view) || !view.second() || !view.second()->getProperty(kPropFont, font)) return 0;
        return document->getFont(int32_t(font)).logFont().weight;
    }
    // Numbers down column A from row 0.
    static Records numbers(const std::vector<double>& values)
    {
        Records records;
        for (size_t i = 0; i < values.size(); ++i) records.push_back({kNumber, number(uint16_t(i), 0, values[i])});
        return records;
    }
    // Takes the records by value, so a test can change its own list afterwards and import it
    // again.
    void importSheet(Records records) { importStream(workbookOf(sheetOf(records))); }
};

TEST_F(XlsConditionalFormatsTest, CellValueRulesCompareNumbersWithTheirBounds)
{
    // The vector red holds one flag for each entry of values, and the loop below indexes both with
    // the same i, so their lengths must agree.
    struct Case {
        uint8_t comparison;
        std::vector<uint8_t> first, second;
        std::vector<double> values;
        std::vector<bool> red;
    };
    // Comparison 5 is greater than and leaves its bound out: 5 stays plain and 6 turns red.
    // Comparison 1 is between with both bounds in, so 10 and 20 are red. Comparison 2 is its exact
    // opposite, and 8 is less than or equal, which -1.25 meets.
    const Case cases[] = {
        {5, integerToken(5), {}, {4, 5, 6, 100}, {false, false, true, true}},
        {1, integerToken(10), integerToken(20), {9.5, 10, 15, 20, 21}, {false, true, true, true, false}},
        {2, integerToken(10), integerToken(20), {9.5, 10, 20, 21}, {true, false, false, true}},
        // Bounds the wrong way round: between meets nothing.
        {1, integerToken(20), integerToken(10), {10, 15, 20}, {false, false, false}},
        {1, integerToken(5), numberToken(7.5), {6, 7.5, 7.6}, {true, true, false}},
        {8, numberToken(-1.25), {}, {-2, -1.25, 0}, {true, true, false}},
    };
    for (const Case& c : cases) {
        // GoogleTest runs SetUp once before the test body, so each further import in the same body
        // calls it again first.
        SetUp();
        Records records = numbers(c.values);
        // The range reads first row, last row, first column, last column. With four values it is
        // {0, 3, 0, 0}, just the cells filled above.
        records.push_back({kCondFmt, condFmt(1, {0, uint16_t(c.values.size() - 1), 0, 0})});
        records.push_back({kCf, cf(1, c.comparison, redFill(), c.first, c.second)});
        importSheet(records);
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(colorAt(int32_t(i), 0), c.red[i] ? kRed : -1) << "operator " << int(c.comparison) << " on " << c.values[i];
    }
}

TEST_F(XlsConditionalFormatsTest, TextRulesCompareTextsAsTheyStandAndNeverNumbers)
{
    // The block covers rows 0 to 4 while only rows 0 to 3 hold cells. Its first rule asks for
    // equality with the text abc, the second for more than 5, so text and number cells both pass
    // under both rules.
    importSheet({{kLabel, label(0, 0, "abc")},
                 {kLabel, label(1, 0, "ABC")},
                 {kLabel, label(2, 0, "7")},
                 {kNumber, number(3, 0, 7)},
                 {kCondFmt, condFmt(1, {0, 4, 0, 0})},
                 {kCf, cf(1, 3, redFill(), textToken("abc"), {})},
                 {kCf, cf(1, 5, redFill(), integerToken(5), {})}});
    EXPECT_EQ(colorAt(0, 0), kRed);
    EXPECT_EQ(colorAt(1, 0), -1) << "texts are compared with their case";
    EXPECT_EQ(colorAt(2, 0), -1) << "a text holding a digit is no number";
    // 7 is more than 5, so the second rule formats this cell, although the text 7 one row above
    // fails it.
    EXPECT_EQ(colorAt(3, 0), kRed);
    // A position that holds nothing meets neither rule and stays without a cell.
    FormatPairView view;
    EXPECT_FALSE(document->findCell(4, 0, view));
}

TEST_F(XlsConditionalFormatsTest, TopNFormatsTheCellsOfTheLargestValuesTiesIncluded)
{
    Records records = numbers({5, 5, 4, 3});
    records.push_back({kCondFmt, condFmt(1, {0, 3, 0, 0})});
    // The count of 2 applies to distinct values, here 5 and 4, which makes three red cells.
    // Counting cells instead would stop at the two fives and leave row 2 plain.
    records.push_back({kCf12, cf12Filter(redFill12(), 1, 0x01, 2)});
    importSheet(records);
    EXPECT_EQ(colorAt(0, 0), kRed);
    EXPECT_EQ(colorAt(1, 0), kRed);
    EXPECT_EQ(colorAt(2, 0), kRed);
    EXPECT_EQ(colorAt(3, 0), -1);
    // Bottom 10 percent of three distinct values: one value, the smallest.
    SetUp();
    records = numbers({1, 2, 3});
    records.push_back({kCondFmt, condFmt(1, {0, 2, 0, 0})});
    // Flag 0x02 counts in percent, and without 0x01 the rule takes the smallest values. Ten
    // percent of three values is 0.3, yet one value is still formatted.
    records.push_back({kCf12, cf12Filter(redFill12(), 1, 0x02, 10)});
    importSheet(records);
    EXPECT_EQ(colorAt(0, 0), kRed);
    EXPECT_EQ(colorAt(1, 0), -1);
}

TEST_F(XlsConditionalFormatsTest, AColourScaleFromWhiteToRedGivesTheMiddleValueTheMiddleColour)
{
    Records records = numbers({0, 50, 100});
    records.push_back({kCondFmt, condFmt(1, {0, 2, 0, 0})});
    // The first list gives the ends of the scale, the lowest and the highest value of the range.
    // The second gives their colours, white and red.
    records.push_back({kCf12, cf12Scale(1, {{2, 0}, {3, 0}}, {{2, 0xFFFFFF}, {2, 0x0000FF}})});
    importSheet(records);
    EXPECT_EQ(colorAt(0, 0), 0xFFFFFF);
    // 50 lies half way from 0 to 100. Red stays 0xFF, while green and blue fall from 255 to 127.5,
    // which is rounded up to 0x80.
    EXPECT_EQ(colorAt(1, 0), 0xFF8080);
    EXPECT_EQ(colorAt(2, 0), kRed);
}

TEST_F(XlsConditionalFormatsTest, AColourScaleWithAPaletteIndexPastThePaletteFormatsNothing)
{
    Records records = numbers({0, 50, 100});
    records.push_back({kCondFmt, condFmt(1, {0, 2, 0, 0})});
    // Colour kind 1 is a palette index. Only the second one, 0xFFFF, is past the palette, but the
    // whole scale is dropped: even row 0, which sits on the first colour, stays plain.
    records.push_back({kCf12, cf12Scale(1, {{2, 0}, {3, 0}}, {{1, 9}, {1, 0xFFFF}})});
    importSheet(records);
    for (int32_t row = 0; row < 3; ++row) EXPECT_EQ(colorAt(row, 0), -1);
}

TEST_F(XlsConditionalFormatsTest, TheRuleOfLowerPriorityNumberWinsAndStopIfTrueKeepsLaterRulesOff)
{
    // The CF rule comes first but its CFEX gives it priority 2; the colour scale has priority 1.
    Records records = numbers({0, 50, 100});
    records.push_back({kCondFmt, condFmt(1, {0, 2, 0, 0})});
    // Comparison 7 is greater than or equal, so this rule fits 50 and 100 but not 0.
    records.push_back({kCf, cf(1, 7, redFill(), integerToken(50), {})});
    records.push_back({kCf12, cf12Scale(1, {{2, 0}, {3, 0}}, {{2, 0x00FF00}, {2, 0xFF0000}})});
    // The arguments are block 1, its rule 0, the rule's comparison 7, the priority 2 and the
    // flags.
    records.push_back({kCfEx, cfEx(1, 0, 7, 2, 0)});
    importSheet(records);
    EXPECT_EQ(colorAt(0, 0), 0x00FF00);
    // Both rules fit 100. The scale ends in blue there, and the red of the later rule does not
    // replace a fill already given.
    EXPECT_EQ(colorAt(2, 0), 0x0000FF) << "the scale formats the cell first";
    // With priority 0 and stop-if-true the rule wins on 50 and 100, and the scale stays off them.
    SetUp();
    // Takes off only the CFEX, the last record added, so that the new one below is the only
    // extension of the rule.
    records.pop_back();
    records.push_back({kCfEx, cfEx(1, 0, 7, 0, 0x02)});
    importSheet(records);
    // 0 does not meet the rule, so nothing stops the scale from colouring this cell.
    EXPECT_EQ(colorAt(0, 0), 0x00FF00);
    EXPECT_EQ(colorAt(1, 0), kRed);
    EXPECT_EQ(colorAt(2, 0), kRed);
}

TEST_F(XlsConditionalFormatsTest, RulesAndExtensionsThatPointWhereNothingIsAreDropped)
{
    Records records = numbers({1, 2});
    // A CF before any CONDFMT has no block.
    records.insert(records.begin(), {kCf, cf(1, 5, redFill(), integerToken(0), {})});
    records.push_back({kCondFmt, condFmt(1, {0, 1, 0, 0})});
    records.push_back({kCf, cf(1, 5, redFill(), integerToken(1), {})});
    // A CFEX naming rule 5 of a block of one rule, and one naming a block that does not exist.
    records.push_back({kCfEx, cfEx(1, 5, 5, 0, 0)});
    records.push_back({kCfEx, cfEx(9, 0, 5, 0, 0)});
    importSheet(records);
    // The value 1 would meet the stray rule, more than 0, but not the block's own, more than 1. A
    // colour here would mean the stray rule had been attached to a block.
    EXPECT_EQ(colorAt(0, 0), -1);
    EXPECT_EQ(colorAt(1, 0), kRed);
}

TEST_F(XlsConditionalFormatsTest, AFontNameLongerThanItsBlockIsCutAtTheBlock)
{
    // The count byte says 255 characters; the block holds 62 bytes of them.
    Records records = numbers({1});
    records.push_back({kCondFmt, condFmt(1, {0, 0, 0, 0})});
    // The rule fits the cell because 1 is more than 0, so the font is applied, and its colour and
    // weight must come through in spite of the overlong name count.
    records.push_back({kCf, cf(1, 5, boldRedFont(255), integerToken(0), {})});
    importSheet(records);
    EXPECT_EQ(colorAt(0, 0, kPropTextColor), kRed);
    EXPECT_EQ(weightAt(0, 0), 700);
}

TEST_F(XlsConditionalFormatsTest, TheAlignmentPartGivesAlignmentWrapRotationAndIndent)
{
    // Left aligned with the justify-last bit, wrapped, centred vertically, turned by 45 degrees,
    // indented by 2; borders and fill not given.
    const std::vector<uint8_t> dxfn = Body().u32(0xFFC0 | 1u << 27).u16(0).u8(0x01 | 0x08 | 0x10 | 0x80).u8(45).u16(2).u32(0);
    Records records = numbers({1});
    records.push_back({kCondFmt, condFmt(1, {0, 0, 0, 0})});
    records.push_back({kCf, cf(1, 5, dxfn, integerToken(0), {})});
    importSheet(records);
    FormatPairView view;
    // Stops the test on failure, since the lambda below dereferences view.second().
    ASSERT_TRUE(document->findCell(0, 0, view) && view.second());
    // Gives -1 for a property that is not set, so a missing one fails its comparison and is not
    // mistaken for 0.
    const auto property = [&](int n) {
        uint32_t value = 0;
        return view.second()->getProperty(n, value) ? int64_t(value) : -1;
    };
    // The justify-last bit turns left alignment into justified.
    EXPECT_EQ(property(kPropHorizontalAlignment), kAlignJustify);
    EXPECT_EQ(property(kPropVerticalAlignment), kAlignMiddle);
    EXPECT_EQ(property(kPropTextPlacement), 3);
    // Rotation is stored in tenths of a degree: 45 becomes 450.
    EXPECT_EQ(property(kPropTextOrientation), 450);
    EXPECT_EQ(property(kPropIndent), 2);
}

TEST_F(XlsConditionalFormatsTest, ABlockOutsideTheUsedCellsFormatsNothing)
{
    Records records = numbers({1, 2});
    // Rows 10 to 20 of columns 3 and 4, while the sheet's cells are rows 0 and 1 of column 0.
    records.push_back({kCondFmt, condFmt(1, {10, 20, 3, 4})});
    records.push_back({kCf, cf(1, 5, redFill(), integerToken(0), {})});
    importSheet(records);
    FormatPairView view;
    // A block must not create cells just because its range covers them.
    EXPECT_FALSE(document->findCell(10, 3, view));
    EXPECT_EQ(colorAt(0, 0), -1);
}

TEST_F(XlsConditionalFormatsTest, RulesOfTheSecondSheetFormatItsOwnRows)
{
    Records first = numbers({1, 2, 3});
    Records second = numbers({7, 8});
    second.push_back({kCondFmt, condFmt(1, {0, 1, 0, 0})});
    second.push_back({kCf, cf(1, 5, redFill(), integerToken(7), {})});
    // The sheets lie one below the other in the document: the first takes rows 0 to 2, the second
    // rows 3 and 4. The block's rows 0 and 1 therefore land on 3 and 4, and only the 8 in row 4 is
    // more than 7.
    importStream(workbookOf(std::vector<BiffStream>{sheetOf(first), sheetOf(second)}));
    EXPECT_EQ(colorAt(0, 0), -1);
    EXPECT_EQ(colorAt(3, 0), -1);
    EXPECT_EQ(colorAt(4, 0), kRed);
}

}  // namespace
}  // namespace tabra::xls::test
