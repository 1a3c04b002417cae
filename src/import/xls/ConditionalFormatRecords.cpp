/*
 * Gathers a worksheet's conditional-format blocks and rules from its records and hands them,
 * converted, to the evaluator. The read functions depend on record order: a rule joins the last
 * block kept, unless a CFEX has named another block for the next CF12, and a CFEX for a CF rule
 * changes one already stored, found by block id and position. They share the block list, the id
 * map and one counter that limits ranges, rules and blocks together. After the last record, apply
 * converts the stored values into document areas, formula texts, scale points and colours and runs
 * the evaluation.
 */
#include "import/xls/ConditionalFormatRecords.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "core/Numeric.h"
#include "import/xls/BiffReader.h"
#include "import/xls/SheetNumbers.h"
#include "import/xls/SheetPassedOver.h"
#include "model/excel/ConditionalFormats.h"
#include "model/excel/ExcelStyleRecords.h"

namespace tabra::xls {

namespace {

constexpr size_t kFrtHeaderSize = 12;
enum RuleType : uint8_t { kCellValueRule = 1, kColorScaleRule = 3, kTopBottomRule = 5 };
enum OperandToken : uint8_t { kTextToken = 0x17, kIntegerToken = 0x1E, kNumberToken = 0x1F };
enum PointType : uint8_t { kPointNumber = 1, kPointMinimum = 2, kPointMaximum = 3, kPointPercent = 4, kPointPercentile = 5 };
enum ScaleColorType : uint32_t { kScaleAutomatic = 0, kScalePalette = 1, kScaleRgb = 2, kScaleTheme = 3 };
constexpr uint8_t kStopIfTrue = 0x02;
constexpr uint8_t kFilterTop = 0x01, kFilterPercent = 0x02;
// A CFEX's trailer after its differential format: the template parameters' size and bytes.
constexpr size_t kCfExTrailer = 17;
constexpr uint32_t kPaletteSize = 64;

// Indexed by a rule's comparison byte; the empty entry at 0 makes 1 between and 8 lessThanOrEqual.
constexpr std::array<std::u16string_view, 9> kComparisons = {
    u"", u"between", u"notBetween", u"equal", u"notEqual", u"greaterThan", u"lessThan", u"greaterThanOrEqual", u"lessThanOrEqual"};

excel::CellRect readRect(BiffReader& reader)
{
    // The record gives rows before columns, while CellRect takes left, top, right, bottom, so the
    // four values are read into names first.
    const uint16_t top = reader.u16(), bottom = reader.u16(), left = reader.u16(), right = reader.u16();
    return {int32_t(left), int32_t(top), int32_t(right), int32_t(bottom)};
}

// The constant that the formula's tokens start with; the rest of the formula is not read.
CfOperand operandOf(std::span<const uint8_t> formula)
{
    // The token stays 0 until a constant is known to be complete. A formula that is empty, cut
    // short or starts with another token therefore comes out as no constant, and formulaText gives
    // an empty text for it.
    CfOperand operand;
    if (formula.empty()) return operand;
    switch (formula[0]) {
    case kIntegerToken:
        if (formula.size() < 3) break;
        operand.token = kIntegerToken;
        // The low byte comes first: 1E 2C 01 gives 0x2C | 0x01 << 8 = 300.
        operand.integer = formula[1] | formula[2] << 8;
        break;
    case kNumberToken: {
        if (formula.size() < 9) break;
        uint64_t bits = 0;
        // Bytes 1 to 8 hold the double with the low byte first, so the loop starts at the last one
        // and shifts each earlier byte in below it.
        for (size_t i = 8; i >= 1; --i) bits = bits << 8 | formula[i];
        operand.token = kNumberToken;
        operand.number = std::bit_cast<double>(bits);
        break;
    }
    case kTextToken: {
        if (formula.size() < 3) break;
        const size_t count = formula[1];
        const bool wide = formula[2] & 1;
        // A text has three leading bytes (token, character count, flags) and then one or two bytes
        // per character. Five wide characters need 3 + 5 * 2 = 13 bytes, and a shorter formula is
        // refused before the loop below could index past its end.
        if (3 + count * (wide ? 2 : 1) > formula.size()) break;
        operand.token = kTextToken;
        for (size_t i = 0; i < count; ++i)
            operand.text.push_back(wide ? char16_t(formula[3 + 2 * i] | formula[4 + 2 * i] << 8) : char16_t(formula[3 + i]));
        break;
    }
    default: break;
    }
    return operand;
}

// Takes all the bytes of the formula from the reader although operandOf looks only at its start,
// so that the next field is read from the right place.
CfOperand readOperand(BiffReader& reader, uint16_t size) { return size == 0 ? CfOperand() : operandOf(reader.bytes(size)); }

void readColorScale(BiffReader& reader, XlsCfRule& rule)
{
    reader.u16();
    reader.u8();
    const uint8_t points = reader.u8(), colors = reader.u8();
    reader.u8();
    for (uint8_t i = 0; i < points; ++i) {
        CfScalePoint point;
        point.type = reader.u8();
        point.formulaSize = reader.u16();
        reader.bytes(point.formulaSize);
        // The value is present only for a point without a formula that is neither minimum nor
        // maximum; reading it in other cases would shift all that follows. A percent point without
        // a formula takes 1 + 2 + 8 + 8 = 19 bytes with its domain, a minimum point 11.
        if (point.formulaSize == 0 && point.type != kPointMinimum && point.type != kPointMaximum) point.value = reader.f64();
        reader.f64();  // domain
        rule.scalePoints.push_back(point);
    }
    for (uint8_t i = 0; i < colors; ++i) {
        reader.f64();  // position
        CfScaleColor color;
        color.type = reader.u32();
        color.value = reader.u32();
        reader.f64();  // tint, which the scale does not apply
        rule.scaleColors.push_back(color);
    }
}

std::u16string decimalText(double value)
{
    // Infinity and NaN have no decimal text, so they are turned away before the conversion and
    // give an empty one.
    if (!std::isfinite(value)) return {};
    return core::Numeric::fromDouble(value).toString();
}

// The operand as the rule's formula text: a decimal number or a quoted text; empty for a
// formula that starts with no constant, which meets no cell.
std::u16string formulaText(const CfOperand& operand)
{
    switch (operand.token) {
    case kIntegerToken: return core::Numeric(operand.integer).toString();
    case kNumberToken: return decimalText(operand.number);
    case kTextToken: {
        std::u16string quoted = u"\"";
        for (const char16_t c : operand.text) {
            quoted.push_back(c);
            // A quote inside the text is doubled so that it does not end the quoted text early:
            // a"b becomes "a""b".
            if (c == u'"') quoted.push_back(c);
        }
        return quoted + u"\"";
    }
    default: return {};
    }
}

excel::CfValueObject scalePointOf(const CfScalePoint& point)
{
    // A point whose threshold is a formula gets an empty value here, because readColorScale passes
    // over the formula's bytes without keeping them.
    const std::u16string value = point.formulaSize == 0 ? decimalText(point.value) : std::u16string();
    switch (point.type) {
    case kPointNumber: return {u"num", value};
    case kPointMinimum: return {u"min", {}};
    case kPointMaximum: return {u"max", {}};
    case kPointPercent: return {u"percent", value};
    case kPointPercentile: return {u"percentile", value};
    default: return {};
    }
}

// The colour of a scale point; none for a palette or theme index past its table.
std::optional<excel::StyleColor> scaleColorOf(const CfScaleColor& color)
{
    const excel::StyleColor black{excel::StyleColor::Kind::Argb, 0xFF000000u};
    switch (color.type) {
    case kScalePalette:
        if (color.value >= kPaletteSize) return std::nullopt;
        return excel::StyleColor{excel::StyleColor::Kind::Indexed, color.value};
    case kScaleRgb:
        // The stored value has red in its low byte and Argb has it in the third, so red and blue
        // change places and full opacity is set: 0x00C08040 becomes 0xFF4080C0.
        return excel::StyleColor{excel::StyleColor::Kind::Argb,
                                 0xFF000000u | (color.value & 0xFF) << 16 | (color.value & 0xFF00) | (color.value >> 16 & 0xFF)};
    case kScaleTheme:
        if (color.value >= excel::kThemeColorCount) return std::nullopt;
        return excel::StyleColor{excel::StyleColor::Kind::Theme, color.value};
    // An automatic colour and an unknown type both come out as opaque black, unlike an index past
    // its table, which gives no colour.
    default: return black;
    }
}

// Converts one stored rule into the evaluator's form, filling only the fields that its type uses.
// The place's colors and document must not be null for cell-value and top N rules, since both are
// dereferenced for the differential format.
excel::CfRule ruleOf(const XlsCfRule& rule, const ConditionalSheetPlace& place)
{
    excel::CfRule out;
    // A rule from readCf has priority 0 and no options until a CFEX supplies them.
    out.priority = core::Numeric(uint32_t(rule.priority));
    out.stopIfTrue = (rule.options & kStopIfTrue) ? u"1" : u"0";
    switch (rule.type) {
    case kCellValueRule:
        out.type = u"cellIs";
        out.operatorName = rule.comparison < kComparisons.size() ? kComparisons[rule.comparison] : u"";
        out.formulas.push_back(formulaText(rule.operands[0]));
        // Only between and notBetween (1 and 2) compare with two values; for the others a second
        // operand in the record is left out.
        if (rule.comparison == 1 || rule.comparison == 2) out.formulas.push_back(formulaText(rule.operands[1]));
        out.format = cfFormatOfDxfn(rule.dxfn, *place.colors, *place.document);
        break;
    case kTopBottomRule:
        out.type = u"top10";
        out.rank = core::Numeric(uint32_t(rule.filterCount)).toString();
        out.percent = (rule.filterFlags & kFilterPercent) ? u"1" : u"0";
        // The file marks top and the evaluator asks for bottom, so the bit is inverted: flags 0x02
        // mean the bottom N percent and 0x03 the top N percent.
        out.bottom = (rule.filterFlags & kFilterTop) ? u"0" : u"1";
        out.format = cfFormatOfDxfn(rule.dxfn, *place.colors, *place.document);
        break;
    case kColorScaleRule:
        out.type = u"colorScale";
        for (const CfScalePoint& point : rule.scalePoints) out.scalePoints.push_back(scalePointOf(point));
        for (const CfScaleColor& color : rule.scaleColors)
            if (const std::optional<excel::StyleColor> style = scaleColorOf(color)) out.scaleColors.push_back(*style);
        break;
    default: break;  // formulas, data bars and icon sets are not evaluated
    }
    return out;
}

// The block's ranges (its bounding range when it lists none), normalised, cut to the used area
// and moved to the sheet's document cells; ranges outside the used area are dropped, and what
// lies above or left of an anchored sheet's first used cell is cut off and tallied.
std::vector<excel::CellRect> areasOf(const XlsCfBlock& block, const ConditionalSheetPlace& place)
{
    const SheetPlacement& at = place.placement;
    // The ranges are in the file's own rows and columns while the used area is counted from the
    // anchor, so the anchor is added before they are compared: anchor row 4 and last row 10 make
    // row 14 the last one.
    const int32_t lastRow = at.anchorRow + place.lastRow, lastColumn = at.anchorColumn + place.maxColumn;
    std::vector<excel::CellRect> areas;
    const std::vector<excel::CellRect> ranges = block.ranges.empty() ? std::vector<excel::CellRect>{block.bound} : block.ranges;
    for (const excel::CellRect& range : ranges) {
        // Corners given in reverse order are swapped first, because the tests and cuts below rely
        // on left <= right and top <= bottom.
        excel::CellRect r{std::min(range.left, range.right), std::min(range.top, range.bottom), std::max(range.left, range.right),
                          std::max(range.top, range.bottom)};
        if (r.left > lastColumn || r.top > lastRow || r.right < 0 || r.bottom < 0) continue;
        r = {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, lastColumn), std::min(r.bottom, lastRow)};
        // A first corner that the placement does not hold means that the range is cut or lost. If
        // the last corner is not held either, the range is dropped and tallied in formatRanges;
        // otherwise it counts in cutFormatRanges and its rest is kept. With anchor row 4, rows 2
        // to 6 keep 4 to 6.
        if (!at.holds(r.top, r.left)) {
            const bool outside = !at.holds(r.bottom, r.right);
            if (place.passedOver) ++(outside ? place.passedOver->formatRanges : place.passedOver->cutFormatRanges);
            if (outside) continue;
        }
        areas.push_back({at.column(std::max(r.left, at.anchorColumn)), at.row(std::max(r.top, at.anchorRow)), at.column(r.right),
                         at.row(r.bottom)});
    }
    return areas;
}

// The smallest rectangle around all the ranges, which may take in cells between them: columns 0
// and 2 give 0 to 2. The list must not be empty, which the caller in apply checks.
excel::CellRect boundsOf(const std::vector<excel::CellRect>& ranges)
{
    excel::CellRect bounds = ranges.front();
    for (const excel::CellRect& r : ranges)
        bounds = {std::min(bounds.left, r.left), std::min(bounds.top, r.top), std::max(bounds.right, r.right),
                  std::max(bounds.bottom, r.bottom)};
    return bounds;
}

}  // namespace

void SheetConditionalFormats::readCondFmt(BiffReader& reader, bool future)
{
    if (future) reader.skip(kFrtHeaderSize);
    XlsCfBlock block;
    reader.u16();  // the rule count; the rules that follow count
    const uint16_t flags = reader.u16();
    block.bound = readRect(reader);
    // The rest of the record is read as one or more lists, each with its own count in front, until
    // fewer than the two bytes of a count are left.
    while (reader.left() >= 2) {
        const size_t count = std::min<size_t>(reader.u16(), reader.left() / 8);
        for (size_t i = 0; i < count; ++i) {
            const excel::CellRect range = readRect(reader);
            // A range past the limit is still read, so that the ones after it are found and the
            // tally counts it.
            if (parts_ < excel::kMaxConditionalParts) {
                block.ranges.push_back(range);
                ++parts_;
            } else {
                ++partsPastLimit_;
            }
        }
    }
    // A block is dropped even when its last range has just filled the limit: with three ranges
    // kept it adds four to the tally. The counter is not lowered again, so the rules that follow
    // cannot slip into the block before it.
    if (parts_ >= excel::kMaxConditionalParts) {
        // The block goes with the ranges it kept.
        partsPastLimit_ += block.ranges.size() + 1;
        return;
    }
    ++parts_;
    // The id is the upper 15 bits of the flags, so 0x0007 gives id 3. The map holds positions and
    // not pointers, since blocks_ moves its elements when it grows. A CONDFMT12 block is not
    // entered, so no CFEX can name it.
    if (!future) blockIds_[uint16_t(flags >> 1)] = blocks_.size();
    blocks_.push_back(std::move(block));
}

XlsCfBlock* SheetConditionalFormats::blockForRule(bool fromCf12)
{
    std::optional<size_t> named;
    // The swap takes the named block and clears it in one step, so a CFEX serves one CF12 only,
    // even when that rule is then dropped.
    if (fromCf12) std::swap(named, nextCf12Block_);
    // A rule before any block has none to join: it is read and dropped.
    if (blocks_.empty()) {
        ++rulesWithoutBlock_;
        return nullptr;
    }
    if (parts_ >= excel::kMaxConditionalParts) {
        ++partsPastLimit_;
        return nullptr;
    }
    ++parts_;
    return &blocks_[named.value_or(blocks_.size() - 1)];
}

void SheetConditionalFormats::readCf(BiffReader& reader)
{
    XlsCfRule rule;
    rule.type = reader.u8();
    rule.comparison = reader.u8();
    const uint16_t size1 = reader.u16(), size2 = reader.u16();
    rule.dxfn = readDxfn(reader);
    rule.operands[0] = readOperand(reader, size1);
    rule.operands[1] = readOperand(reader, size2);
    // The rule joins its block only after the whole record is read; an error raised on the way
    // leaves the blocks and the counter as they were.
    if (XlsCfBlock* block = blockForRule(false)) block->rules.push_back(std::move(rule));
}

void SheetConditionalFormats::readCf12(BiffReader& reader)
{
    reader.skip(kFrtHeaderSize);
    XlsCfRule rule;
    rule.type = reader.u8();
    rule.comparison = reader.u8();
    const uint16_t size1 = reader.u16(), size2 = reader.u16();
    rule.dxfn = readDxfn12(reader);
    rule.operands[0] = readOperand(reader, size1);
    rule.operands[1] = readOperand(reader, size2);
    // The bytes are taken and ignored, because the options and the priority come after them.
    reader.bytes(reader.u16());  // the formula that makes the rule active
    rule.options = reader.u8();
    rule.priority = reader.u16();
    reader.u16();  // template
    reader.bytes(reader.u8());
    if (rule.type == kTopBottomRule) {
        reader.u16();
        reader.u8();
        rule.filterFlags = reader.u8();
        rule.filterCount = reader.u16();
    } else if (rule.type == kColorScaleRule) {
        readColorScale(reader, rule);
    }
    if (XlsCfBlock* block = blockForRule(true)) block->rules.push_back(std::move(rule));
}

void SheetConditionalFormats::readCfEx(BiffReader& reader)
{
    reader.skip(kFrtHeaderSize);
    const uint32_t isCf12 = reader.u32();
    const uint16_t id = reader.u16();
    const auto found = blockIds_.find(id);
    // For a CF12 the record holds no changes to apply here: it only names the block that the next
    // CF12 joins.
    if (isCf12 != 0) {
        if (found != blockIds_.end()) nextCf12Block_ = found->second;
        return;
    }
    const uint16_t index = reader.u16();
    const uint8_t comparison = reader.u8();
    reader.u8();  // template
    const uint16_t priority = reader.u16();
    const uint8_t options = reader.u8();
    const bool hasDxf = reader.u8() == 1;
    std::optional<Dxfn> dxfn;
    // The trailer's size is passed on so that those last 17 bytes are not taken for extension
    // properties.
    if (hasDxf) dxfn = readDxfnWithExtensions(reader, kCfExTrailer);
    // An id that no CONDFMT had, or a rule the block does not have, changes nothing.
    if (found == blockIds_.end()) return;
    std::vector<XlsCfRule>& rules = blocks_[found->second].rules;
    if (index >= rules.size()) return;
    // The comparison, options and priority are replaced in every case, the format only when the
    // record brings one, and then as a whole; the rule's type and operands stay.
    XlsCfRule& rule = rules[index];
    rule.comparison = comparison;
    rule.options = options;
    rule.priority = priority;
    if (dxfn) rule.dxfn = std::move(*dxfn);
}

void SheetConditionalFormats::apply(const ConditionalSheetPlace& place) const
{
    // The tallies come before the early return, since rules without a block can exist when no
    // block was kept. They are added on each call, so apply should run once per sheet.
    if (place.passedOver) {
        place.passedOver->formatParts += partsPastLimit_;
        place.passedOver->loneRules += rulesWithoutBlock_;
    }
    if (blocks_.empty()) return;
    excel::ConditionalSheet sheet;
    sheet.document = place.document;
    sheet.colors = place.colors;
    sheet.date1904 = place.date1904;
    sheet.valueMode = place.valueMode;
    sheet.exactTexts = true;
    const BiffReader* start = place.sheetStart;
    const SheetPlacement placement = place.placement;
    // The numbers are read only when the evaluator asks for them. The pointer and the placement
    // are captured by value because sheet is moved away below; the reader behind the pointer must
    // live until the evaluation ends. Without one there are no numbers.
    sheet.numbersInRanges = [start, placement](const std::vector<excel::CellRect>& ranges) {
        return start && !ranges.empty() ? sheetNumbersIn(*start, placement, boundsOf(ranges)) : excel::CfNumbers();
    };
    excel::ConditionalFormats formats(std::move(sheet));
    for (const XlsCfBlock& block : blocks_) {
        excel::CfBlock converted;
        converted.ranges = areasOf(block, place);
        for (const XlsCfRule& rule : block.rules) converted.rules.push_back(ruleOf(rule, place));
        formats.add(std::move(converted));
    }
    formats.apply();
}

}  // namespace tabra::xls
