// Conditional formats evaluated on a sheet: the rules against the numbers the sheet hands them,
// in priority order, their differential formats laid over the cells they hold for.
#include "model/excel/ConditionalFormats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Color.h"
#include "core/Utf.h"
#include "model/DocumentTestSupport.h"
#include "model/content/FormatPairView.h"
#include "model/excel/DifferentialFormatSample.h"
#include "model/excel/ExcelStyleReading.h"
#include "model/excel/WorkbookColors.h"
#include "model/excel/XmlPartReader.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::excel {
namespace {

using tabra::test::solidFill;

CfRule cellIs(const char16_t* operatorName, const char16_t* operand, const char16_t* dxfId, int priority, bool stop = false)
{
    CfRule rule;
    rule.type = u"cellIs";
    rule.operatorName = operatorName;
    rule.formulas = {operand};
    rule.dxfId = dxfId;
    rule.priority = core::Numeric(int64_t{priority});
    if (stop) rule.stopIfTrue = u"1";
    return rule;
}

class ConditionalFormatsTest : public ::testing::Test {
protected:
    // The back colour of the cells of column 0, rows 0 to 2, by format index: "R" red, "B" blue,
    // "-" none.
    std::string colours()
    {
        const int32_t red = document->addColor(core::Color(0xFF, 0, 0)), blue = document->addColor(core::Color(0, 0, 0xFF));
        std::string out;
        for (int32_t row = 0; row < 3; ++row) {
            FormatPairView view;
            uint32_t back = 0;
            const bool has = document->findCell(row, 0, view) && view.second() && view.second()->getProperty(kPropBackColor, back);
            out += !has ? "-" : int32_t(back) == red ? "R" : int32_t(back) == blue ? "B" : "?";
        }
        return out;
    }
    ConditionalSheet sheet()
    {
        ConditionalSheet s;
        s.document = document.get();
        s.formats = &formats;
        s.colors = &colors;
        s.numbersInRanges = [this](const std::vector<CellRect>& ranges) {
            ++numberReads;
            EXPECT_EQ(ranges.size(), 1u);
            return CfNumbers{{cfPositionKey(0, 0), 5}, {cfPositionKey(1, 0), 15}, {cfPositionKey(2, 0), 25}};
        };
        return s;
    }

    core::ComPtr<ITabraDocument> document = test::newDocument();
    const std::vector<DifferentialFormat> formats{solidFill("FF0000"), solidFill("0000FF")};
    const WorkbookColors colors;
    int numberReads = 0;
};

TEST_F(ConditionalFormatsTest, RulesGoInPriorityOrderAndStopIfTrueKeepsLaterRulesOff)
{
    const struct {
        std::vector<CfRule> rules;
        const char* colours;
    } cases[] = {
        {{cellIs(u"greaterThan", u"10", u"0", 1)}, "-RR"},
        // The first rule to format a cell sets its colour; the later one adds nothing.
        {{cellIs(u"greaterThan", u"20", u"1", 2), cellIs(u"greaterThan", u"10", u"0", 1)}, "-RR"},
        {{cellIs(u"greaterThan", u"20", u"1", 1), cellIs(u"between", u"1", u"0", 2)}, "--B"},
        {{cellIs(u"lessThan", u"10", u"1", 1, true), cellIs(u"greaterThan", u"0", u"0", 2)}, "BRR"},
        // A rule without a differential format, or naming one the workbook lacks, formats nothing.
        {{cellIs(u"greaterThan", u"0", u"", 1), cellIs(u"greaterThan", u"0", u"7", 2)}, "---"},
    };
    for (const auto& c : cases) {
        document = test::newDocument();
        ConditionalFormats conditional(sheet());
        CfBlock block;
        block.ranges = {{0, 0, 0, 2}};
        block.rules = c.rules;
        conditional.add(std::move(block));
        conditional.apply();
        EXPECT_EQ(colours(), c.colours);
    }
    EXPECT_EQ(numberReads, 5);
}

TEST_F(ConditionalFormatsTest, BlocksPastThePartsLeftAreNotKept)
{
    ConditionalFormats conditional(sheet());
    CfBlock block;
    block.ranges.assign(kMaxConditionalParts, CellRect{0, 0, 0, 2});
    block.rules = {cellIs(u"greaterThan", u"0", u"0", 1)};
    conditional.add(std::move(block));
    EXPECT_EQ(conditional.partsLeft(), 0u);
    conditional.apply();
    EXPECT_EQ(numberReads, 0);
    EXPECT_EQ(colours(), "---");
}

// A differential format of the number format alone, as a styles part holds it.
DifferentialFormat numberFormat(const std::string& id, const std::string& code)
{
    const std::string xml = "<dxf><numFmt numFmtId=\"" + id + "\" formatCode=\"" + code + "\"/></dxf>";
    XmlPartReader part(std::vector<uint8_t>(xml.begin(), xml.end()));
    part.next();
    return readDifferentialFormat(part.reader());
}

TEST_F(ConditionalFormatsTest, ARulesNumberFormatShowsTheNumbersItHoldsFor)
{
    const struct {
        const char* id;
        const char* code;
        bool valueMode;
        const char* shown;  // the text of the cells of column 0
        bool red;           // the cells it holds for take a red text
    } cases[] = {
        {"164", "0.00%", false, "\n1500.00%\n2500.00%", false},
        {"164", "0.00%", true, "\n1500.00%\n2500.00%", false},
        {"165", "[Red]0.0;-0.0", false, "\n15.0\n25.0", true},
        {"165", "[Red]0.0;-0.0", true, "\n15.0\n25.0", true},
        // An id without a code leaves the cells' own text.
        {"10", "", false, "\n\n", false},
    };
    for (const auto& c : cases) {
        document = test::newDocument();
        const std::vector<DifferentialFormat> rulesFormats{numberFormat(c.id, c.code)};
        ConditionalSheet s = sheet();
        s.formats = &rulesFormats;
        s.valueMode = c.valueMode;
        ConditionalFormats conditional(std::move(s));
        CfBlock block;
        block.ranges = {{0, 0, 0, 2}};
        block.rules = {cellIs(u"greaterThan", u"10", u"0", 1)};
        conditional.add(std::move(block));
        conditional.apply();
        std::u16string text;
        document->getTabSeparatedText(text, false);
        EXPECT_EQ(core::utf16_to_utf8(text), c.shown) << c.code << (c.valueMode ? " values" : " texts");
        FormatPairView view;
        uint32_t color = 0;
        const bool coloured = document->findCell(2, 0, view) && view.second() && view.second()->getProperty(kPropTextColor, color);
        EXPECT_EQ(coloured && int32_t(color) == document->addColor(core::Color(0xFF, 0, 0)), c.red) << c.code;
    }
}

}  // namespace
}  // namespace tabra::excel
