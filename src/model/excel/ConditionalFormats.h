#pragma once
// The conditional formats of one worksheet. The document keeps no conditional formats: the rules
// are read while the sheet is read and evaluated once at its end, against the values its cells
// then hold (the numbers of the rules' ranges read from the sheet once more, so that the sheet's
// reading keeps none), and the format of every rule that holds for a cell becomes part of the
// cell's own format. Rules go in ascending priority (rules of equal priority in document order);
// the first rule to format a cell sets its properties, later ones only add what nothing has set,
// and a rule with stopIfTrue keeps every later rule off the cells it holds for.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/Com.h"
#include "core/Numeric.h"
#include "model/excel/CellRect.h"
#include "model/excel/ExcelStyleRecords.h"
#include "model/format/CellFormat.h"

namespace tabra {
class ContentRecord;
struct ITabraDocument;
struct IDocumentText;
}

namespace tabra::excel {

class WorkbookColors;

// The most cell positions the conditional formats of one sheet visit together, over all their
// rules and statistics; positions past it are not tested, so that a rule over a vast range of
// empty cells cannot create them all.
inline constexpr uint64_t kMaxConditionalPositions = 8'000'000;
// The most cells conditional formats create in one sheet (at positions that had none, for rules
// that hold for empty cells); further empty positions are left without a cell.
inline constexpr uint64_t kMaxConditionalNewCells = 1'000'000;
// The most blocks, ranges and rules one sheet keeps together; more are passed over.
inline constexpr size_t kMaxConditionalParts = 65536;

// A document position as one key, the row in the high half: keys order positions row by row.
constexpr uint64_t cfPositionKey(int32_t row, int32_t column) noexcept
{
    return uint64_t(uint32_t(row)) << 32 | uint32_t(column);
}

// Numbers by position key, ascending, one a position.
using CfNumbers = std::vector<std::pair<uint64_t, double>>;

// A point of a colour scale: its type ("min", "max", "num", "percent", "percentile") and value.
struct CfValueObject {
    std::u16string type;
    std::u16string val;
};

// What a rule lays over the cells it holds for: the cell format and the number format of its
// differential format (an empty code leaves the cells' own).
struct CfFormat {
    CellFormat cell;
    DifferentialNumberFormat number;
};

struct CfRule {
    core::Numeric priority;  // 0 without one
    std::u16string type, operatorName, text, timePeriod, dxfId;
    std::u16string aboveAverage, equalAverage, stdDev, bottom, percent, rank, stopIfTrue;
    std::vector<std::u16string> formulas;
    std::vector<CfValueObject> scalePoints;
    std::vector<StyleColor> scaleColors;
    // The rule's format as its reader made it, in place of a differential format named by dxfId.
    std::optional<CfFormat> format;
};

// A position in document coordinates.
struct CfPosition {
    int32_t row = 0;
    int32_t column = 0;
};

// What the rules of one block compare cells with, gathered once on first need: the distinct
// numbers of the block's cells (ascending) and texts (in code-unit order) with the positions that
// hold them, a position in two ranges counted twice; the mean and population deviation.
struct CfStatistics {
    bool numbersReady = false;
    std::map<core::Numeric, std::vector<CfPosition>> numbers;
    core::Numeric mean;
    core::Numeric standardDeviation;
    bool textsReady = false;
    std::map<std::u16string, std::vector<CfPosition>> texts;
};


struct CfBlock {
    std::vector<CellRect> ranges;  // document coordinates, inside the sheet's extent
    std::vector<CfRule> rules;
    CfStatistics statistics;
};

// The sheet whose cells the rules format.
struct ConditionalSheet {
    ITabraDocument* document = nullptr;
    // The workbook's differential formats, which the rules name, and its colours.
    const std::vector<DifferentialFormat>* formats = nullptr;
    const WorkbookColors* colors = nullptr;
    bool date1904 = false;
    bool valueMode = false;  // cells hold typed values instead of display texts
    // How cellIs compares texts: without regard to case, an empty cell as the empty text; or
    // (exactTexts) code unit by code unit, only cells that hold a text.
    bool exactTexts = false;
    // The numbers of the number cells inside the ranges (document coordinates), asked for once
    // when the rules are evaluated; without it the rules see no numbers. Its errors pass.
    std::function<CfNumbers(const std::vector<CellRect>&)> numbersInRanges;
};

class ConditionalFormats {
public:
    explicit ConditionalFormats(ConditionalSheet sheet);
    ~ConditionalFormats();

    // The ranges, rules and blocks that the sheet may still keep, kMaxConditionalParts in all.
    size_t partsLeft() const noexcept { return kMaxConditionalParts - partsKept_; }
    // Keeps a block of rules over its ranges (document coordinates, inside the sheet's extent);
    // its ranges and rules count against the parts, and so does the block itself, which is left
    // out when no part is left for it.
    void add(CfBlock block);
    // At the end of the sheet: evaluates the rules into the cells' formats.
    void apply();

private:
    // The numbers of the ranges of the blocks that have a rule evaluated: none without such a
    // block.
    CfNumbers readNumbers() const;
    void evaluate(CfBlock& block, const CfRule& rule);
    // The rule's differential format as a cell and number format; none without one.
    CfFormat ruleFormat(const CfRule& rule);
    void applyFormat(const CfPosition& position, const CfFormat& format, bool stop);
    // Shows the cell under the rule's number format: a number cell's text (or, with typed values,
    // its value's text) follows the code; any cell may take the colour of the code's colour tag.
    void applyNumberFormat(const CfPosition& position, ContentRecord& cell, CellFormat& current, const DifferentialNumberFormat& number);
    // The cell-by-cell walk: format every position of the block for which test holds.
    void walk(const CfBlock& block, const CfFormat& format, bool stop, const std::function<bool(const CfPosition&)>& test);
    // Formats the positions that hold one value, as the statistical rules do.
    void applyToPositions(const std::vector<CfPosition>& positions, const CfFormat& format, bool stop);
    bool spend();

    bool matchCellRule(const CfRule& rule, const CfPosition& position);
    bool matchCellIs(const CfRule& rule, const CfPosition& position);
    std::optional<core::Numeric> numberAt(const CfPosition& position) const;
    std::u16string cellText(const CfPosition& position);

    void computeNumberStatistics(CfBlock& block);
    void computeTextStatistics(CfBlock& block);
    void applyAboveAverage(CfBlock& block, const CfRule& rule, const CfFormat& format, bool stop);
    void applyTop10(CfBlock& block, const CfRule& rule, const CfFormat& format, bool stop);
    void applyDuplicates(CfBlock& block, const CfRule& rule, const CfFormat& format, bool stop);
    void applyColorScale(CfBlock& block, const CfRule& rule, bool stop);

    ConditionalSheet sheet_;
    ITabraDocument& document_;
    core::ComPtr<IDocumentText> texts_;
    CfNumbers numbers_;  // of the cells inside the ranges, read by apply()
    std::vector<CfBlock> blocks_;
    std::unordered_set<uint64_t> formattedCells_, stoppedCells_;
    uint64_t positionsLeft_ = kMaxConditionalPositions;
    uint64_t newCellsLeft_ = kMaxConditionalNewCells;
    size_t partsKept_ = 0;
};

// The comparison of a rule's operator ("between", "greaterThan" ...) on x and its operands;
// false for an unknown operator or too few operands.
bool evaluateNumberOperator(std::u16string_view name, const core::Numeric& x, const std::vector<core::Numeric>& operands);
bool evaluateTextOperator(std::u16string_view name, const std::u16string& x, const std::vector<std::u16string>& operands);

}  // namespace tabra::excel
