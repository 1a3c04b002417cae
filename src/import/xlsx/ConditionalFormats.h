#pragma once
// The conditional formats of one worksheet. The document keeps no conditional formats: the rules
// are read while the sheet is read and evaluated once at its end, against the values its cells
// then hold (the numbers of the rules' ranges read from the part once more, so that the sheet's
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
#include "import/xlsx/CellReferences.h"
#include "import/xlsx/ConditionalFormatNumbers.h"
#include "model/excel/ExcelStyleRecords.h"
#include "model/format/CellFormat.h"

namespace tabra {
struct ITabraDocument;
struct IDocumentText;
}

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::xlsx {

struct WorkbookContext;
struct SheetOutcome;

// The most cell positions the conditional formats of one sheet visit together, over all their
// rules and statistics; positions past it are not tested, so that a rule over a vast range of
// empty cells cannot create them all.
inline constexpr uint64_t kMaxConditionalPositions = 8'000'000;
// The most cells conditional formats create in one sheet (at positions that had none, for rules
// that hold for empty cells); further empty positions are left without a cell.
inline constexpr uint64_t kMaxConditionalNewCells = 1'000'000;
// The most blocks, ranges and rules one sheet keeps together; more are passed over.
inline constexpr size_t kMaxConditionalParts = 65536;

// A point of a colour scale: its type ("min", "max", "num", "percent", "percentile") and value.
struct CfValueObject {
    std::u16string type;
    std::u16string val;
};

struct CfRule {
    core::Numeric priority;  // 0 without one
    std::u16string type, operatorName, text, timePeriod, dxfId;
    std::u16string aboveAverage, equalAverage, stdDev, bottom, percent, rank, stopIfTrue;
    std::vector<std::u16string> formulas;
    std::vector<CfValueObject> scalePoints;
    std::vector<excel::StyleColor> scaleColors;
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

class ConditionalFormats {
public:
    // sheetPart: the worksheet's part in the workbook's package, which apply() reads again for
    // the numbers of the rules' ranges; without one the rules see no numbers.
    ConditionalFormats(const WorkbookContext& workbook, int32_t rowOffset, std::u16string sheetPart);
    ~ConditionalFormats();

    // On the start of "conditionalFormatting": keeps its rules over its ranges cut to the
    // sheet's extent so far (ranges outside it are dropped).
    void read(excel::XmlPartReader& part, const SheetOutcome& extent);
    // At the end of the sheet: evaluates the rules into the cells' formats.
    void apply();

private:
    // The numbers of the ranges of the blocks that have a rule evaluated: none without such a
    // block; a part that cannot be opened again raises the package's error.
    CfNumbers readNumbers() const;
    void evaluate(CfBlock& block, const CfRule& rule);
    // The rule's differential format as a cell format; none without one.
    CellFormat ruleFormat(const CfRule& rule);
    void applyFormat(const CfPosition& position, const CellFormat& format, bool stop);
    // The cell-by-cell walk: format every position of the block for which test holds.
    void walk(const CfBlock& block, const CellFormat& format, bool stop, const std::function<bool(const CfPosition&)>& test);
    // Formats the positions that hold one value, as the statistical rules do.
    void applyToPositions(const std::vector<CfPosition>& positions, const CellFormat& format, bool stop);
    bool spend();

    bool matchCellRule(const CfRule& rule, const CfPosition& position);
    bool matchCellIs(const CfRule& rule, const CfPosition& position);
    std::optional<core::Numeric> numberAt(const CfPosition& position) const;
    std::u16string cellText(const CfPosition& position);

    void computeNumberStatistics(CfBlock& block);
    void computeTextStatistics(CfBlock& block);
    void applyAboveAverage(CfBlock& block, const CfRule& rule, const CellFormat& format, bool stop);
    void applyTop10(CfBlock& block, const CfRule& rule, const CellFormat& format, bool stop);
    void applyDuplicates(CfBlock& block, const CfRule& rule, const CellFormat& format, bool stop);
    void applyColorScale(CfBlock& block, const CfRule& rule, bool stop);

    const WorkbookContext& workbook_;
    ITabraDocument& document_;
    core::ComPtr<IDocumentText> texts_;
    int32_t rowOffset_;
    std::u16string sheetPart_;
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

}  // namespace tabra::xlsx
