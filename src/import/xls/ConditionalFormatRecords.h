#pragma once
// The conditional formats of one worksheet as its records give them (CONDFMT and CONDFMT12
// blocks, CF and CF12 rules, CFEX extensions of rules), evaluated once at the end of the sheet
// into the formats of the cells that meet them: cell-value comparisons, top and bottom N and colour
// scales; the rules of other types are read and left.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "import/xls/ConditionalDifferentialFormat.h"
#include "import/xls/SheetPlacement.h"
#include "model/excel/CellRect.h"

namespace tabra {
struct ITabraDocument;
}

namespace tabra::excel {
class WorkbookColors;
}

namespace tabra::xls {

class BiffReader;
struct SheetPassedOver;

// The constant that a rule's formula starts with: its token (0x1E an integer, 0x1F a number,
// 0x17 a text; any other is no constant) and value.
struct CfOperand {
    uint8_t token = 0;
    int32_t integer = 0;
    double number = 0;
    std::u16string text;
};

struct CfScalePoint {
    uint8_t type = 0;  // 1 number, 2 minimum, 3 maximum, 4 percent, 5 percentile
    uint16_t formulaSize = 0;
    double value = 0;
};

struct CfScaleColor {
    uint32_t type = 0;  // 0 automatic, 1 palette index, 2 RGB, 3 theme
    uint32_t value = 0;
};

struct XlsCfRule {
    uint8_t type = 0;        // 1 cell value, 2 formula, 3 colour scale, 4 data bar, 5 top N, 6 icon set
    uint8_t comparison = 0;  // 1 between ... 8 less than or equal
    Dxfn dxfn;
    CfOperand operands[2];
    uint8_t options = 0;  // bit 1 stop if true
    uint16_t priority = 0;
    uint8_t filterFlags = 0;  // bit 0 top, bit 1 percent
    uint16_t filterCount = 0;
    std::vector<CfScalePoint> scalePoints;
    std::vector<CfScaleColor> scaleColors;
};

struct XlsCfBlock {
    excel::CellRect bound;
    std::vector<excel::CellRect> ranges;
    std::vector<XlsCfRule> rules;
};

// What the evaluation needs of the sheet.
struct ConditionalSheetPlace {
    ITabraDocument* document = nullptr;
    const excel::WorkbookColors* colors = nullptr;
    bool date1904 = false;
    bool valueMode = false;
    SheetPlacement placement;
    int32_t lastRow = 0;    // the last used row, counted from the sheet's first document row
    int32_t maxColumn = 0;  // the last used document column
    // Tallies the ranges that reach above or left of the sheet's anchor, and what was passed over
    // while the records were read; may be null.
    SheetPassedOver* passedOver = nullptr;
    // The sheet's BOF comes next: its number cells are read again from there.
    const BiffReader* sheetStart = nullptr;
};

class SheetConditionalFormats {
public:
    void readCondFmt(BiffReader& reader, bool future);
    void readCf(BiffReader& reader);
    void readCf12(BiffReader& reader);
    void readCfEx(BiffReader& reader);

    const std::vector<XlsCfBlock>& blocks() const noexcept { return blocks_; }
    // Evaluates the rules into the cells' formats, in ascending priority.
    void apply(const ConditionalSheetPlace& place) const;

private:
    // The block a rule joins: the one a CFEX named for the next CF12, else the last; none
    // before any block, when no part may be kept any more.
    XlsCfBlock* blockForRule(bool fromCf12);

    std::vector<XlsCfBlock> blocks_;
    std::map<uint16_t, size_t> blockIds_;  // CONDFMT ids
    std::optional<size_t> nextCf12Block_;
    size_t parts_ = 0;
    uint64_t partsPastLimit_ = 0;     // ranges, rules and blocks past the most a sheet keeps
    uint64_t rulesWithoutBlock_ = 0;  // rules before any block
};

}  // namespace tabra::xls
