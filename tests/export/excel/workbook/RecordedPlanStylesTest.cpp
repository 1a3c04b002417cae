// Styles recorded by parts of a sheet and replayed in order give the workbook what asking it row by
// row gives: the same tables in the same order, the same numbers for every cell and every
// shared-string reference counted.
#include "export/excel/workbook/RecordedPlanStyles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "export/excel/workbook/CellFormatIndexCache.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {
namespace {

// Workbook styles that number what they meet first from distinct starts and log every entry they make.
class LoggingStyles final : public SheetPlanStyles {
public:
    uint32_t cellFormatOf(const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options) override
    {
        return cellFormats_.indexOf(format, numberFormat, options);
    }
    uint32_t stableCellFormatOf(const CellFormat& format, std::optional<uint16_t> numberFormat,
                                const XfOptions& options) override
    {
        return cellFormats_.indexOfStable(format, numberFormat, options);
    }
    std::optional<uint16_t> numberFormatOf(std::u16string_view code) override
    {
        if (code.size() > 255) return std::nullopt;
        const auto [found, added] = codes_.try_emplace(std::u16string(code), static_cast<uint16_t>(164 + codes_.size()));
        if (added) log.push_back("code " + std::to_string(found->second));
        return found->second;
    }
    uint32_t sharedStringOf(std::u16string_view text) override
    {
        ++references;
        const auto [found, added] = strings_.try_emplace(std::u16string(text), static_cast<uint32_t>(strings_.size()));
        if (added) log.push_back("string " + std::to_string(found->second));
        return found->second;
    }

    std::vector<std::string> log;
    uint64_t references = 0;

private:
    CellFormatIndexCache cellFormats_{[this](const CellFormat& format, std::optional<uint16_t> numberFormat, const XfOptions& options) {
        const auto index = static_cast<uint32_t>(1000 + made_++);
        log.push_back("xf " + std::to_string(index) + " font " + std::to_string(format.propertyOr(kPropFont, 0)) + " code " +
                      std::to_string(numberFormat.value_or(0)) + " wrap " + std::to_string(options.forceWrap));
        return index;
    }};
    uint32_t made_ = 0;
    std::map<std::u16string, uint16_t> codes_;
    std::map<std::u16string, uint32_t> strings_;
};

// One cell's requests: a text, or a number in a code, each in a font.
struct TextCell {
    std::u16string text;
    uint32_t font;
};
struct NumberCell {
    std::u16string code;
    uint32_t font;
};
using Cell = std::variant<TextCell, NumberCell>;

// The cell's requests as the planner makes them: the code first, then the format; a code the
// styles cannot hold leaves the cell a text. Answers the cell format and the string (or none).
std::pair<uint32_t, std::optional<uint32_t>> ask(SheetPlanStyles& styles, const Cell& cell)
{
    CellFormat format;
    if (const auto* number = std::get_if<NumberCell>(&cell)) {
        format.setProperty(kPropFont, number->font);
        if (const std::optional<uint16_t> id = styles.numberFormatOf(number->code)) return {styles.cellFormatOf(format, id, {}), std::nullopt};
        return {styles.cellFormatOf(format, std::nullopt, {.forceWrap = true}), styles.sharedStringOf(number->code)};
    }
    const auto& text = std::get<TextCell>(cell);
    format.setProperty(kPropFont, text.font);
    const uint32_t string = styles.sharedStringOf(text.text);
    return {styles.cellFormatOf(format, std::nullopt, {}), string};
}

TEST(RecordedPlanStyles, PartsReplayedInOrderGiveTheNumbersAndTablesOfOnePass)
{
    const std::u16string longCode(300, u'0');
    // Three parts that share texts, codes and formats with each other and repeat them inside.
    const std::vector<std::vector<Cell>> parts = {
        {TextCell{u"a", 1}, NumberCell{u"0.00", 1}, TextCell{u"a", 1}, TextCell{u"b", 2}, NumberCell{longCode, 2}},
        {NumberCell{u"0.0", 1}, TextCell{u"b", 2}, TextCell{u"c", 1}, NumberCell{u"0.00", 3}, TextCell{u"a", 3}},
        {TextCell{u"d", 1}, NumberCell{u"0.0", 1}, NumberCell{longCode, 2}, TextCell{u"c", 2}, TextCell{u"d", 1}},
    };
    LoggingStyles oneByOne;
    std::vector<std::pair<uint32_t, std::optional<uint32_t>>> expected;
    for (const std::vector<Cell>& part : parts)
        for (const Cell& cell : part) expected.push_back(ask(oneByOne, cell));

    LoggingStyles replayed;
    std::vector<std::pair<uint32_t, std::optional<uint32_t>>> got;
    for (const std::vector<Cell>& part : parts) {
        RecordedPlanStyles recorded;
        std::vector<std::pair<uint32_t, std::optional<uint32_t>>> own;
        for (const Cell& cell : part) own.push_back(ask(recorded, cell));
        const RecordedPlanStyles::WorkbookNumbers numbers = recorded.replayInto(replayed);
        for (const auto& [xf, string] : own)
            got.emplace_back(numbers.cellFormats.at(xf),
                             string ? std::optional<uint32_t>(numbers.sharedStrings.at(*string)) : std::nullopt);
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(replayed.log, oneByOne.log);
    EXPECT_EQ(replayed.references, oneByOne.references);
    EXPECT_EQ(oneByOne.references, 11U);
}

TEST(RecordedPlanStyles, AFormatFoundByItsPlaceIsTheOneFoundByItsProperties)
{
    CellFormat stable;
    stable.setProperty(kPropFont, 4);
    RecordedPlanStyles recorded;
    const uint32_t first = recorded.stableCellFormatOf(stable, std::nullopt, {});
    EXPECT_EQ(recorded.stableCellFormatOf(stable, std::nullopt, {}), first);
    EXPECT_EQ(recorded.cellFormatOf(stable, std::nullopt, {}), first);
    LoggingStyles workbook;
    EXPECT_EQ(recorded.replayInto(workbook).cellFormats, std::vector<uint32_t>{1000});
    EXPECT_EQ(workbook.log, std::vector<std::string>{"xf 1000 font 4 code 0 wrap 0"});
}

}  // namespace
}  // namespace tabra
