/*
 * Applies a sheet's conditional formatting rules by writing the resulting formats into the
 * document's cells. Blocks are gathered by add; apply then reads the numbers of their ranges once,
 * orders the rules of all blocks together and evaluates them one after another. A matching cell
 * goes through applyFormat, which remembers formatted and stopped cells, so that earlier rules
 * take precedence over later ones. Budgets for kept parts, visited positions and newly made cells
 * bound the work.
 */
#include "model/excel/ConditionalFormats.h"

#include <algorithm>

#include "core/Date.h"
#include "core/Exception.h"
#include "core/Font.h"
#include "core/Line.h"
#include "core/LocalWString.h"
#include "core/String.h"
#include "core/TypeIds.h"
#include "core/TypedValue.h"
#include "core/Value.h"
#include "core/ValueFormat.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/excel/BooleanAttribute.h"
#include "model/excel/ConditionalRuleOrder.h"
#include "model/excel/ConditionalTimePeriod.h"
#include "model/excel/DifferentialCellFormat.h"
#include "model/excel/ExcelBuiltinFormats.h"
#include "model/excel/ExcelNumberFormat.h"
#include "model/excel/ExcelSerialDate.h"
#include "model/excel/ExcelStyleReading.h"
#include "model/excel/WorkbookColors.h"
#include "model/format/CellFormatProperties.h"
#include "model/format/CellFormatRef.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/RecordDocument.h"
#include "model/services/ServiceAccess.h"

namespace tabra::excel {

namespace {

// The end of the property numbers applyFormat copies; a rule property numbered 42 or above would
// not reach a cell.
constexpr int kPropertyCount = 42;

// The error texts of cells that containsErrors finds, compared without regard to case.
bool isErrorText(std::u16string_view text)
{
    static constexpr std::u16string_view kErrors[] = {u"#DIV/0!", u"#N/A", u"#NAME?", u"#NULL!", u"#NUM!", u"#REF!", u"#VALUE!"};
    return std::any_of(std::begin(kErrors), std::end(kErrors), [&](std::u16string_view e) { return core::equals_nocase(e, text); });
}

void setTextColor(CellFormat& format, int32_t color)
{
    // A negative index means the code names no colour, and the text colour stays.
    if (color >= 0) format.setProperty(kPropTextColor, static_cast<uint32_t>(color));
}

// The document format string of a built-in date format named by the id text, when it applies.
const std::u16string* builtinDateFormat(const std::u16string& idText)
{
    const std::optional<uint32_t> id = parsedStyleNumber<uint32_t>(idText);
    // Null sends the caller on to the rule's number code, also when the id is a known one but the
    // compatibility version is too low.
    if (!id || getCompatibilityVersion() < kBuiltinDateFormatsVersion) return nullptr;
    const auto found = builtinFormats().find(*id);
    return found == builtinFormats().end() ? nullptr : &found->second;
}

bool isBlank(std::u16string_view text)
{
    // Empty text counts as blank too, since all_of holds for an empty range; a tab does not.
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u' '; });
}

// A quoted text operand ("abc", with "" for a quotation mark); none for any other.
std::optional<std::u16string> quotedOperand(std::u16string_view formula)
{
    // The length test rejects a lone quotation mark, which would otherwise be its own opening and
    // closing mark.
    if (formula.size() < 2 || formula.front() != u'"' || formula.back() != u'"') return std::nullopt;
    std::u16string text;
    const std::u16string_view inner = formula.substr(1, formula.size() - 2);
    for (size_t i = 0; i < inner.size(); ++i) {
        text.push_back(inner[i]);
        // Skips the second mark of a pair: the inner text a""b becomes a"b.
        if (inner[i] == u'"' && i + 1 < inner.size() && inner[i + 1] == u'"') ++i;
    }
    return text;
}

// The rules tested cell by cell.
bool isCellRule(std::u16string_view type)
{
    static constexpr std::u16string_view kCellRules[] = {u"cellIs",         u"containsBlanks",    u"notContainsBlanks", u"containsErrors",
                                                         u"notContainsErrors", u"containsText",   u"notContainsText",   u"beginsWith",
                                                         u"endsWith",       u"timePeriod"};
    return std::find(std::begin(kCellRules), std::end(kCellRules), type) != std::end(kCellRules);
}

// The rules evaluated at all: those tested cell by cell and those that compare a cell with the
// other cells of its block; the others (expressions, data bars, icon sets) do nothing.
bool isEvaluated(std::u16string_view type)
{
    return isCellRule(type) || type == u"aboveAverage" || type == u"top10" || type == u"duplicateValues" || type == u"uniqueValues" ||
           type == u"colorScale";
}

template <class Value>
bool compareByOperator(std::u16string_view name, const Value& x, const std::vector<Value>& o)
{
    const size_t needed = (name == u"between" || name == u"notBetween") ? 2 : 1;
    // Too few operands match nothing, whatever the operator; surplus ones are ignored.
    if (o.size() < needed) return false;
    // The bounds are inclusive and not reordered, so between 10 and 5 holds for no value.
    if (name == u"between") return o[0] <= x && x <= o[1];
    if (name == u"notBetween") return x < o[0] || x > o[1];
    if (name == u"equal") return x == o[0];
    if (name == u"notEqual") return x != o[0];
    if (name == u"greaterThan") return x > o[0];
    if (name == u"greaterThanOrEqual") return x >= o[0];
    if (name == u"lessThan") return x < o[0];
    if (name == u"lessThanOrEqual") return x <= o[0];
    return false;
}

}  // namespace

bool evaluateNumberOperator(std::u16string_view name, const core::Numeric& x, const std::vector<core::Numeric>& operands)
{
    return compareByOperator(name, x, operands);
}

// Strings compare by UTF-16 code units, so a caller that wants case ignored folds both sides
// first.
bool evaluateTextOperator(std::u16string_view name, const std::u16string& x, const std::vector<std::u16string>& operands)
{
    return compareByOperator(name, x, operands);
}

// texts_ is null for a document without IDocumentText, which the methods using it test for.
ConditionalFormats::ConditionalFormats(ConditionalSheet sheet)
    : sheet_(std::move(sheet)), document_(*sheet_.document), texts_(core::query<IDocumentText>(&document_))
{
}

ConditionalFormats::~ConditionalFormats() = default;

std::optional<core::Numeric> ConditionalFormats::numberAt(const CfPosition& position) const
{
    const uint64_t key = cfPositionKey(position.row, position.column);
    // The binary search relies on numbers_ being sorted ascending by cfPositionKey; the callback
    // that supplies the numbers has to deliver them so.
    const auto found = std::lower_bound(numbers_.begin(), numbers_.end(), key, [](const auto& e, uint64_t k) { return e.first < k; });
    if (found == numbers_.end() || found->first != key) return std::nullopt;
    return core::Numeric::fromDouble(found->second);
}

std::u16string ConditionalFormats::cellText(const CfPosition& position)
{
    // A numeric cell gives the plain form of its number, whatever format it is shown in, so the
    // text rules test that form.
    if (const std::optional<core::Numeric> number = numberAt(position)) return number->toString();
    std::u16string text;
    FormatPairView cell;
    if (texts_ && document_.findCell(position.row, position.column, cell) && cell.first()) texts_->getText(text, *cell.first());
    return text;
}

// One budget serves the whole object and is not refilled between rules; once it is used up, later
// walks end at their first position.
bool ConditionalFormats::spend()
{
    if (positionsLeft_ == 0) return false;
    --positionsLeft_;
    return true;
}

void ConditionalFormats::add(CfBlock block)
{
    // A block counts its ranges, its rules and itself. With a limit of 10 and 4 parts kept, a
    // block of 3 ranges and 2 rules reaches 9, is kept and leaves 10. The count sticks at the
    // limit, so after one refused block all later ones are refused as well.
    partsKept_ = std::min(kMaxConditionalParts, partsKept_ + block.ranges.size() + block.rules.size());
    if (partsKept_ < kMaxConditionalParts) {
        blocks_.push_back(std::move(block));
        ++partsKept_;
    }
}

void ConditionalFormats::apply()
{
    if (blocks_.empty()) return;
    // Read before any rule runs, because applyNumberFormat may replace a number by its shown text;
    // later rules still test the original number.
    numbers_ = readNumbers();
    // Rules are collected by index across all blocks, so that rules of different blocks can
    // interleave by priority.
    std::vector<RuleRef> order;
    for (size_t b = 0; b < blocks_.size(); ++b)
        for (size_t r = 0; r < blocks_[b].rules.size(); ++r) order.push_back({b, r, blocks_[b].rules[r].priority});
    // The order decides the outcome: a property set by an earlier rule stands against later ones,
    // and a stopping rule shuts its cells to them.
    orderRulesByPriority(order);
    for (const RuleRef& ref : order) {
        // A rule whose numbers cannot be worked out (beyond the decimal range) formats no cell.
        try {
            evaluate(blocks_[ref.block], blocks_[ref.block].rules[ref.rule]);
        } catch (const core::FileException&) {
            // Handlers are tried in the order written, so the file and I/O ones must stay ahead of
            // the general handler, which swallows what it catches.
            throw;
        } catch (const core::IOException&) {
            throw;
        } catch (const core::Exception&) {
        }
    }
}

CfNumbers ConditionalFormats::readNumbers() const
{
    std::vector<CellRect> ranges;
    // One evaluated rule brings in all ranges of its block; blocks without one cost no reading.
    for (const CfBlock& block : blocks_)
        if (std::any_of(block.rules.begin(), block.rules.end(), [](const CfRule& rule) { return isEvaluated(rule.type); }))
            ranges.insert(ranges.end(), block.ranges.begin(), block.ranges.end());
    // Without numbers every cell is later treated as text.
    if (ranges.empty() || !sheet_.numbersInRanges) return {};
    return sheet_.numbersInRanges(ranges);
}

CfFormat ConditionalFormats::ruleFormat(const CfRule& rule)
{
    // A format given with the rule itself wins over the one its dxfId names.
    if (rule.format) return *rule.format;
    if (!sheet_.formats || !sheet_.colors) return {};
    const std::vector<DifferentialFormat>& formats = *sheet_.formats;
    core::Numeric id;
    // The range is checked on the parsed number, before it is narrowed to an index. A refused id
    // gives an empty format: the rule then sets no property, but its matches still count for
    // stopIfTrue.
    if (!core::Numeric::parse(rule.dxfId, id) || id.sign() < 0 || id >= core::Numeric(uint64_t(formats.size()))) return {};
    const DifferentialFormat& differential = formats[size_t(id.toInt64())];
    CfFormat format{differentialCellFormat(differential, {}, *sheet_.colors, document_),
                    differential.numberFormat.value_or(DifferentialNumberFormat{})};
    // A border the format does not draw leaves the cell's own.
    for (int border : {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder})
        if (format.cell.hasProperty(border) && document_.getLine(static_cast<int32_t>(format.cell.storedValue(border))).type == 0)
            format.cell.resetProperty(border);
    return format;
}

// Brings a rule's number code to a cell in one of three ways: a text takes only the colour, a
// number outside value mode becomes its formatted text, and in value mode it stays a typed value
// with refreshed shown text. The colour goes into current, which the caller pools afterwards.
void ConditionalFormats::applyNumberFormat(const CfPosition& position, ContentRecord& cell, CellFormat& current,
                                           const DifferentialNumberFormat& number)
{
    RecordDocument* records = dynamic_cast<RecordDocument*>(&document_);
    if (!records || !texts_) return;
    const std::optional<core::Numeric> value = numberAt(position);
    if (!value) {
        // A text keeps its content; only the code's colour tag reaches it.
        setTextColor(current, excelTextSection(*records, core::to_lower(cellText(position)), number.code).colorIndex);
        return;
    }
    const ExcelDateSystem dateSystem = sheet_.date1904 ? ExcelDateSystem::Since1904 : ExcelDateSystem::Since1900;
    const std::u16string* builtinDate = builtinDateFormat(number.id);
    if (!sheet_.valueMode) {
        ExcelShownText shown;
        // A built-in date format named by the id takes precedence over the code.
        if (builtinDate)
            shown.text = core::format(core::Value(serialToDate(*value, dateSystem)), *builtinDate);
        else
            shown = excelShownText(*records, value->toString(), number.code, dateSystem);
        core::LocalWString text;
        texts_->setLocalText(text, shown.text);
        cell.setText(text);
        setTextColor(current, shown.colorIndex);
        return;
    }
    const ExcelNumberFormat translated = builtinDate ? ExcelNumberFormat{true, *builtinDate, kNoColor}
                                                     : translateExcelNumberFormat(*records, value->toString(), number.code);
    setTextColor(current, translated.colorIndex);
    // The value is shown through a value format of the code; the cell keeps its merged format,
    // so the code lives on in the shown text alone.
    const core::TypedValue typed(core::TypeDomain(core::TypeDomainPattern(translated.isDate ? core::kDateTypeId : core::kNumberTypeId)),
                                 translated.isDate ? core::Value(serialToDate(*value, dateSystem)) : core::Value(*value));
    // A copy takes the value type and format string, so current stays free of them.
    CellFormat valueFormat = current;
    valueFormat.setProperty(kPropValueType, static_cast<uint32_t>(document_.addTypePattern(typed.domain().pattern())));
    core::LocalWString formatString;
    texts_->setLocalText(formatString, translated.formatString);
    valueFormat.setProperty(kPropFormat, static_cast<uint32_t>(document_.addFormatString(formatString)));
    valueFormat.setProperty(kPropContainsValue, 1);
    // This index serves the refresh below; applyFormat then replaces it with that of current.
    cell.setFormatIndex(static_cast<uint64_t>(document_.addFormat(valueFormat)));
    cell.expand();
    cell.setTypedValue(&typed);
    // The column comes first here.
    const int32_t where[2] = {position.column, position.row};
    document_.refreshCellValueText(cell, valueFormat, where);
}

// Lays a rule's format over one cell, making the cell if needed. The first rule to reach a cell
// overrides the cell's own properties; later rules only fill those it still lacks. If one rule
// sets red text and the next sets green text and a fill, the cell ends with red text and, unless
// it had a fill before, the second rule's fill.
void ConditionalFormats::applyFormat(const CfPosition& position, const CfFormat& format, bool stop)
{
    const uint64_t key = cfPositionKey(position.row, position.column);
    // Must be read before the key is inserted at the end, or the first rule would already count as
    // a later one.
    const bool alreadyFormatted = formattedCells_.contains(key);
    FormatPairView existing;
    if (!document_.findCell(position.row, position.column, existing)) {
        // With the budget for new cells used up, existing cells are still formatted; a position
        // without a cell is passed over and not marked as formatted or stopped.
        if (newCellsLeft_ == 0) return;
        --newCellsLeft_;
    }
    CellFormatRef cell(nullptr, nullptr);
    document_.getOrAddCell(cell, position.row, position.column);
    // Changes gather in this copy and reach the cell only through the pooled index set near the
    // end.
    CellFormat current = cell.format();
    const CellFormat& rule = format.cell;
    for (int n = 0; n < kPropertyCount; ++n) {
        if (!rule.hasProperty(n) || (alreadyFormatted && current.hasProperty(n))) continue;
        // Only a cell's first rule gets here, since a later one skips a font that is already
        // present.
        if (n == kPropFont && current.hasProperty(kPropFont)) {
            // The rule's font style over the cell's own face and size.
            const core::Y4LogFont& style = document_.getFont(rule.storedValue(kPropFont)).logFont();
            core::Font font = document_.getFont(current.storedValue(kPropFont));
            core::Y4LogFont& merged = font.logFont();
            merged.weight = std::max(merged.weight, style.weight);
            merged.italic = std::max(merged.italic, style.italic);
            merged.underline = std::max(merged.underline, style.underline);
            merged.strikeOut = std::max(merged.strikeOut, style.strikeOut);
            current.setProperty(kPropFont, static_cast<uint32_t>(document_.addFont(font)));
        } else {
            current.setProperty(n, rule.storedValue(n));
        }
    }
    // Runs after the loop, so a colour in the code replaces the text colour just copied, and
    // before current is pooled, so that colour is included. It is not held back by an earlier
    // rule's formatting.
    if (!format.number.code.empty()) applyNumberFormat(position, *cell.owner(), current, format.number);
    cell.owner()->setFormatIndex(static_cast<uint64_t>(document_.addFormat(current)));
    formattedCells_.insert(key);
    if (stop) stoppedCells_.insert(key);
}

void ConditionalFormats::walk(const CfBlock& block, const CfFormat& format, bool stop,
                              const std::function<bool(const CfPosition&)>& test)
{
    for (const CellRect& range : block.ranges)
        for (int32_t row = range.top; row <= range.bottom; ++row)
            for (int32_t column = range.left; column <= range.right; ++column) {
                // Each visited position costs one unit, stopped or not matching ones included, and
                // running out ends the whole walk, not just the current range.
                if (!spend()) return;
                const CfPosition position{row, column};
                // Stopped cells are skipped before the test runs. A cell in two overlapping ranges
                // is visited twice, the second time as an already formatted one.
                if (stoppedCells_.contains(cfPositionKey(row, column)) || !test(position)) continue;
                applyFormat(position, format, stop);
            }
}

// For positions chosen beforehand; it spends nothing from the position budget itself.
void ConditionalFormats::applyToPositions(const std::vector<CfPosition>& positions, const CfFormat& format, bool stop)
{
    for (const CfPosition& position : positions)
        if (!stoppedCells_.contains(cfPositionKey(position.row, position.column))) applyFormat(position, format, stop);
}

void ConditionalFormats::evaluate(CfBlock& block, const CfRule& rule)
{
    const bool stop = parseBool(rule.stopIfTrue);
    const std::u16string& type = rule.type;
    // Colour scales leave before ruleFormat, as they take no format from the rule.
    if (type == u"colorScale") return applyColorScale(block, rule, stop);
    // Checked before ruleFormat, so that rules without effect build no format.
    if (!isEvaluated(type)) return;
    const CfFormat format = ruleFormat(rule);
    if (isCellRule(type)) return walk(block, format, stop, [&](const CfPosition& position) { return matchCellRule(rule, position); });
    if (type == u"aboveAverage") return applyAboveAverage(block, rule, format, stop);
    if (type == u"top10") return applyTop10(block, rule, format, stop);
    // Only duplicateValues and uniqueValues are left at this point.
    applyDuplicates(block, rule, format, stop);
}

// Compares like with like: a numeric cell needs every operand to be a number, a text cell needs
// every operand to be a quoted text. With any other operand the rule does not match, not even for
// notEqual.
bool ConditionalFormats::matchCellIs(const CfRule& rule, const CfPosition& position)
{
    if (const std::optional<core::Numeric> number = numberAt(position)) {
        std::vector<core::Numeric> operands;
        for (const std::u16string& formula : rule.formulas) {
            core::Numeric operand;
            if (!core::Numeric::parse(formula, operand)) return false;
            operands.push_back(operand);
        }
        return evaluateNumberOperator(rule.operatorName, *number, operands);
    }
    std::vector<std::u16string> operands;
    for (const std::u16string& formula : rule.formulas) {
        std::optional<std::u16string> operand = quotedOperand(formula);
        if (!operand) return false;
        // Operands are folded exactly when the cell text is, or equal texts would differ by case.
        operands.push_back(sheet_.exactTexts ? std::move(*operand) : core::to_lower(*operand));
    }
    // An empty cell takes part here, so notEqual "abc" matches it; with exactTexts it matches no
    // operator.
    if (!sheet_.exactTexts) return evaluateTextOperator(rule.operatorName, core::to_lower(cellText(position)), operands);
    const std::u16string text = cellText(position);
    return !text.empty() && evaluateTextOperator(rule.operatorName, text, operands);
}

bool ConditionalFormats::matchCellRule(const CfRule& rule, const CfPosition& position)
{
    const std::u16string& type = rule.type;
    if (type == u"cellIs") return matchCellIs(rule, position);
    if (type == u"timePeriod") {
        // A time period needs a number to read as a date, so text cells never match.
        const std::optional<core::Numeric> number = numberAt(position);
        // The current date is taken at evaluation, so the result is fixed for the day the rules
        // are applied.
        return number && matchTimePeriod(rule.timePeriod, *number, core::Date::getCurrentDate(),
                                                sheet_.date1904 ? ExcelDateSystem::Since1904
                                                                   : ExcelDateSystem::Since1900);
    }
    // Both the cell text and the wanted text are lower-cased, which makes the text rules below
    // ignore case.
    const std::u16string text = core::to_lower(cellText(position));
    if (type == u"containsBlanks") return isBlank(text);
    if (type == u"notContainsBlanks") return !isBlank(text);
    if (type == u"containsErrors") return isErrorText(text);
    if (type == u"notContainsErrors") return !isErrorText(text);
    const std::u16string wanted = core::to_lower(rule.text);
    // An empty wanted text is found in every non-empty cell; an empty cell contains nothing.
    if (type == u"containsText") return !text.empty() && text.find(wanted) != std::u16string::npos;
    // The exact opposite of containsText, so an empty cell matches.
    if (type == u"notContainsText") return text.empty() || text.find(wanted) == std::u16string::npos;
    if (type == u"beginsWith") return !text.empty() && text.starts_with(wanted);
    if (type == u"endsWith") return text.ends_with(wanted);
    return false;
}

}  // namespace tabra::excel
