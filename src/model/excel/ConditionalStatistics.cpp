// The conditional formats that compare a cell with the other cells of its block: above average,
// top ten, duplicate and unique values, colour scales.
#include <algorithm>
#include <cmath>

#include "core/Color.h"
#include "model/content/ContentRecord.h"
#include "model/content/FormatPairView.h"
#include "model/excel/BooleanAttribute.h"
#include "model/excel/ColorScalePoints.h"
#include "model/excel/ConditionalFormats.h"
#include "model/excel/WorkbookColors.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentText.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::excel {

namespace {

// The map's keys are ascending and distinct, so the result is too; a number held by five cells
// appears once.
std::vector<core::Numeric> distinctValues(const CfStatistics& statistics)
{
    std::vector<core::Numeric> values;
    values.reserve(statistics.numbers.size());
    for (const auto& entry : statistics.numbers) values.push_back(entry.first);
    return values;
}

// None for a text that does not parse, which lets each caller choose its own default through
// value_or.
std::optional<core::Numeric> numberOf(std::u16string_view text)
{
    core::Numeric value;
    if (!core::Numeric::parse(text, value)) return std::nullopt;
    return value;
}

}  // namespace

// Fills the block's number map, mean and deviation from numbers_, which must already be read and
// in key order. Later rules of the block reuse the result. A position inside two overlapping
// ranges is entered twice and weighs twice in the mean.
void ConditionalFormats::computeNumberStatistics(CfBlock& block)
{
    CfStatistics& statistics = block.statistics;
    if (statistics.numbersReady) return;
    // Set before the work, so a block without numbers, or one cut short by spend(), is not
    // gathered again.
    statistics.numbersReady = true;
    core::Numeric sum;
    uint64_t count = 0;
    const auto less = [](const std::pair<uint64_t, double>& e, uint64_t key) { return e.first < key; };
    for (const CellRect& range : block.ranges) {
        // The numbers of the sheet lie in position order: jump from row to row of the range.
        auto it = std::lower_bound(numbers_.begin(), numbers_.end(), cfPositionKey(range.top, range.left), less);
        // Keys between the two corners also cover cells left and right of the range in its rows,
        // which the two jumps below pass over. For rows 2 to 4 and columns 3 to 5, a number at row
        // 2, column 9 lies between the corners and sends the search on to row 3, column 3.
        const uint64_t end = cfPositionKey(range.bottom, range.right);
        while (it != numbers_.end() && it->first <= end) {
            const int32_t row = int32_t(it->first >> 32), column = int32_t(uint32_t(it->first));
            if (column < range.left) {
                it = std::lower_bound(it, numbers_.end(), cfPositionKey(row, range.left), less);
                continue;
            }
            if (column > range.right) {
                it = std::lower_bound(it, numbers_.end(), cfPositionKey(row + 1, range.left), less);
                continue;
            }
            // Only numbers inside the range are charged, not the ones jumped over. Once spend()
            // refuses, the rest of this range stays out of the map and the mean alike.
            if (!spend()) break;
            const core::Numeric value = core::Numeric::fromDouble(it->second);
            sum += value;
            ++count;
            statistics.numbers[value].push_back({row, column});
            ++it;
        }
    }
    // Avoids dividing by zero; mean and deviation then keep their initial values and the map stays
    // empty.
    if (count == 0) return;
    statistics.mean = sum / core::Numeric(count);
    // The deviations in units of the largest magnitude, so that no square overflows: the
    // deviation stays below that magnitude.
    const double scale = std::max(std::fabs(statistics.numbers.begin()->first.toDouble()),
                                  std::fabs(statistics.numbers.rbegin()->first.toDouble()));
    // All numbers are zero here: the deviation stays at its initial value, and the division by
    // scale is avoided.
    if (scale == 0) return;
    const double mean = statistics.mean.toDouble() / scale;
    double squares = 0;
    for (const auto& [value, positions] : statistics.numbers) {
        // Each distinct value counts once per position holding it. For 2 and 4 the scale is 4 and
        // the scaled mean 0.75, so the squares sum to 0.125 and the deviation is 4 * sqrt(0.125 /
        // 2) = 1.
        const double d = value.toDouble() / scale - mean;
        squares += double(positions.size()) * d * d;
    }
    statistics.standardDeviation = core::Numeric::fromDouble(scale * std::sqrt(squares / double(count)));
}

// Visits every position of the ranges, empty ones included, and charges each to spend(); when that
// refuses, the texts gathered so far stand.
void ConditionalFormats::computeTextStatistics(CfBlock& block)
{
    CfStatistics& statistics = block.statistics;
    if (statistics.textsReady) return;
    statistics.textsReady = true;
    for (const CellRect& range : block.ranges)
        for (int32_t row = range.top; row <= range.bottom; ++row)
            for (int32_t column = range.left; column <= range.right; ++column) {
                if (!spend()) return;
                const CfPosition position{row, column};
                // A position with a number is already in the number map, so it must not be counted
                // as a text too.
                if (numberAt(position)) continue;
                FormatPairView cell;
                if (!texts_ || !document_.findCell(row, column, cell) || !cell.first()) continue;
                std::u16string text;
                texts_->getText(text, *cell.first());
                // Empty texts stay out, so blank-looking cells are never duplicates of each other.
                if (!text.empty()) statistics.texts[text].push_back(position);
            }
}

// Compares each number with the mean, moved outward by stdDev deviations: with mean 10, deviation
// 2 and stdDev 1, the limit is 12 above or 8 below. An absent aboveAverage means above, and an
// absent stdDev means no offset.
void ConditionalFormats::applyAboveAverage(CfBlock& block, const CfRule& rule, const CfFormat& format, bool stop)
{
    computeNumberStatistics(block);
    const CfStatistics& statistics = block.statistics;
    const bool above = rule.aboveAverage.empty() || parseBool(rule.aboveAverage);
    std::u16string operatorName = above ? u"greaterThan" : u"lessThan";
    if (parseBool(rule.equalAverage)) operatorName += u"OrEqual";
    const core::Numeric offset = numberOf(rule.stdDev).value_or(core::Numeric()) * statistics.standardDeviation;
    const std::vector<core::Numeric> threshold{above ? statistics.mean + offset : statistics.mean - offset};
    walk(block, format, stop, [&](const CfPosition& position) {
        const std::optional<core::Numeric> number = numberAt(position);
        return number && evaluateNumberOperator(operatorName, *number, threshold);
    });
}

// The rank counts distinct values, not cells: for 9, 9, 7, 5 and rank 2, both nines and the seven
// are formatted. Without a rank, n starts at 0.
void ConditionalFormats::applyTop10(CfBlock& block, const CfRule& rule, const CfFormat& format, bool stop)
{
    computeNumberStatistics(block);
    const auto& numbers = block.statistics.numbers;
    if (numbers.empty()) return;
    core::Numeric n = numberOf(rule.rank).value_or(core::Numeric());
    const core::Numeric hundred(100);
    if (parseBool(rule.percent)) {
        if (n > hundred) return;
        // Rounds the share to the nearest whole, halves up, and takes at least one value: 25
        // percent of 10 distinct values is 2.5, plus 0.5 gives 3.
        const core::Numeric share = core::Numeric(uint64_t(numbers.size())) * n / hundred + core::Numeric::fromString(u"0.5");
        n = std::max(core::Numeric(1), share.floor());
    }
    core::Numeric taken;
    const auto take = [&](const std::vector<CfPosition>& positions) {
        // Returning false ends the loops below, which walk the ascending map from its low or its
        // high end.
        if (!(n > taken)) return false;
        applyToPositions(positions, format, stop);
        taken += core::Numeric(1);
        return true;
    };
    if (parseBool(rule.bottom)) {
        for (auto it = numbers.begin(); it != numbers.end() && take(it->second); ++it) {
        }
    } else {
        for (auto it = numbers.rbegin(); it != numbers.rend() && take(it->second); ++it) {
        }
    }
}

// Any type other than duplicateValues is handled as unique values. Numbers and texts are tallied
// apart, so a number never matches a text that looks the same.
void ConditionalFormats::applyDuplicates(CfBlock& block, const CfRule& rule, const CfFormat& format, bool stop)
{
    computeNumberStatistics(block);
    computeTextStatistics(block);
    const bool duplicates = rule.type == u"duplicateValues";
    const auto qualifies = [&](const std::vector<CfPosition>& positions) { return duplicates ? positions.size() > 1 : positions.size() == 1; };
    for (const auto& [value, positions] : block.statistics.numbers)
        if (qualifies(positions)) applyToPositions(positions, format, stop);
    for (const auto& [text, positions] : block.statistics.texts)
        if (qualifies(positions)) applyToPositions(positions, format, stop);
}

// Treats the scale as segments between neighbouring points and gives each distinct number one
// background colour, shared by all its positions. Needs at least two points and one colour per
// point.
void ConditionalFormats::applyColorScale(CfBlock& block, const CfRule& rule, bool stop)
{
    const size_t points = rule.scalePoints.size();
    if (points < 2 || rule.scaleColors.size() != points) return;
    computeNumberStatistics(block);
    const auto& numbers = block.statistics.numbers;
    if (numbers.empty()) return;
    const std::vector<core::Numeric> values = distinctValues(block.statistics);
    const auto rgbOf = [&](const StyleColor& color) {
        // A colour that cannot be resolved, or a sheet without workbook colours, gives black.
        const uint32_t rgb = sheet_.colors ? sheet_.colors->rgbOf(color).value_or(0) : 0;
        return RgbTriple{int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)};
    };
    for (size_t i = 0; i + 1 < points; ++i) {
        const CfValueObject &from = rule.scalePoints[i], &to = rule.scalePoints[i + 1];
        const std::optional<core::Numeric> p1 = colorScalePoint(from.type, from.val, values);
        const std::optional<core::Numeric> p2 = colorScalePoint(to.type, to.val, values);
        // A segment with an unresolved or descending end is passed over; the other segments are
        // still coloured.
        if (!p1 || !p2 || *p1 > *p2) continue;
        const RgbTriple c1 = rgbOf(rule.scaleColors[i]), c2 = rgbOf(rule.scaleColors[i + 1]);
        // Values below the first point belong to the first segment, above the last to the last.
        auto it = i == 0 ? numbers.begin() : numbers.lower_bound(*p1);
        // Both ends belong to a segment, so with points 10, 50 and 90 the value 50 is visited in
        // both segments, while 5 falls in the first and 95 in the last.
        const auto end = i + 2 == points ? numbers.end() : numbers.upper_bound(*p2);
        for (; it != end; ++it) {
            const RgbTriple c = colorScaleColor(it->first, *p1, c1, *p2, c2);
            CfFormat format;
            format.cell.setProperty(kPropBackColor, static_cast<uint32_t>(document_.addColor(core::Color(
                                                          static_cast<uint8_t>(c[0]), static_cast<uint8_t>(c[1]), static_cast<uint8_t>(c[2])))));
            applyToPositions(it->second, format, stop);
        }
    }
}

}  // namespace tabra::excel
