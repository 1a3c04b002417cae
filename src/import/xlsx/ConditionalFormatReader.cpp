/*
 * Turns one conditionalFormatting element into a block of ranges and rules and hands it to
 * formats. The sqref is read before the children, and ranges and rules then draw on one allowance,
 * formats.partsLeft(), ranges first. Items past a limit are still read, so that the XML reader
 * moves on as if they had been kept.
 */
#include "import/xlsx/ConditionalFormatReader.h"

#include <algorithm>

#include "import/xlsx/WorksheetReader.h"
#include "model/excel/ConditionalFormats.h"
#include "model/excel/ExcelStyleReading.h"
#include "model/excel/XmlPartReader.h"

namespace tabra::xlsx {

namespace {

// The most points a colour scale keeps and formulas a rule keeps (the operators take two); more
// are passed over.
constexpr size_t kMaxScalePoints = 64;
constexpr size_t kMaxRuleFormulas = 2;

template <class Item>
void append(std::vector<Item>& list, Item item, size_t limit)
{
    // A full list drops the item silently; the caller has read it from the part by then.
    if (list.size() < limit) list.push_back(std::move(item));
}

// The ranges of an sqref ("A1:B4 D2"), normalized, in document rows, cut to the used area of
// the sheet; ranges outside it are dropped.
std::vector<excel::CellRect> rangesOf(std::u16string_view sqref, const SheetOutcome& extent, int32_t rowOffset, size_t limit)
{
    const excel::CellRect used{0, rowOffset, extent.maxColumn, rowOffset + extent.lastRow};
    std::vector<excel::CellRect> ranges;
    size_t start = 0;
    // With <= an empty sqref still makes one pass. That empty piece, like the one between two
    // spaces, parses to -1 and is dropped below.
    while (start <= sqref.size()) {
        const size_t end = std::min(sqref.find(u' ', start), sqref.size());
        const excel::CellRect rect = parseCellRange(sqref.substr(start, end - start));
        start = end + 1;
        // Must come before rowOffset is added: with an offset of 10 a missing row, -1, would
        // become 9 and pass for a real one.
        if (rect.left < 0 || rect.top < 0 || rect.right < 0 || rect.bottom < 0) continue;
        // Corners may be written in any order: "B4:A1" with rowOffset 10 becomes columns 0 to 1
        // and rows 10 to 13.
        excel::CellRect r{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom) + rowOffset, std::max(rect.left, rect.right),
                          std::max(rect.top, rect.bottom) + rowOffset};
        // Ranges wholly outside go before the cut, which would turn them inside out: columns 8 to
        // 9 against a last used column of 5 would give left 8, right 5.
        if (r.left > used.right || r.top > used.bottom || r.right < used.left || r.bottom < used.top) continue;
        r = {std::max(r.left, used.left), std::max(r.top, used.top), std::min(r.right, used.right), std::min(r.bottom, used.bottom)};
        append(ranges, r, limit);
    }
    return ranges;
}

void readColorScale(excel::XmlPartReader& part, excel::CfRule& rule)
{
    // A second colorScale in the same rule replaces the first instead of adding to its points.
    rule.scalePoints.clear();
    rule.scaleColors.clear();
    excel::forEachChild(part.reader(), [&](const std::u16string& name) {
        if (name == u"cfvo") {
            append(rule.scalePoints, excel::CfValueObject{part.attribute(u"type"), part.attribute(u"val")}, kMaxScalePoints);
            part.skip();
        } else if (name == u"color") {
            append(rule.scaleColors, excel::readColor(part.reader()), kMaxScalePoints);
        } else {
            part.skip();
        }
    });
}

excel::CfRule readRule(excel::XmlPartReader& part)
{
    excel::CfRule rule;
    core::Numeric priority;
    // Parsed into a local, so that a missing or unreadable priority leaves the rule's default of
    // 0.
    if (core::Numeric::parse(part.attribute(u"priority"), priority)) rule.priority = priority;
    rule.type = part.attribute(u"type");
    rule.operatorName = part.attribute(u"operator");
    rule.text = part.attribute(u"text");
    rule.timePeriod = part.attribute(u"timePeriod");
    rule.dxfId = part.attribute(u"dxfId");
    rule.aboveAverage = part.attribute(u"aboveAverage");
    rule.equalAverage = part.attribute(u"equalAverage");
    rule.stdDev = part.attribute(u"stdDev");
    rule.bottom = part.attribute(u"bottom");
    rule.percent = part.attribute(u"percent");
    rule.rank = part.attribute(u"rank");
    rule.stopIfTrue = part.attribute(u"stopIfTrue");
    excel::forEachChild(part.reader(), [&](const std::u16string& name) {
        if (name == u"formula")
            append(rule.formulas, part.readText(), kMaxRuleFormulas);
        else if (name == u"colorScale")
            readColorScale(part, rule);
        else
            part.skip();  // data bars, icon sets and extensions are not evaluated
    });
    return rule;
}

}  // namespace

void readConditionalFormatting(excel::XmlPartReader& part, const SheetOutcome& extent, int32_t rowOffset,
                               excel::ConditionalFormats& formats)
{
    excel::CfBlock block;
    size_t partsLeft = formats.partsLeft();
    block.ranges = rangesOf(part.attribute(u"sqref"), extent, rowOffset, partsLeft);
    // Cannot wrap below zero, since rangesOf keeps at most partsLeft ranges. With 5 parts left, 3
    // ranges leave room for 2 rules.
    partsLeft -= block.ranges.size();
    excel::forEachChild(part.reader(), [&](const std::u16string& name) {
        if (name != u"cfRule") return part.skip();
        // Read before the allowance is tested, because the rule's children have to be consumed
        // even when the rule is not kept.
        excel::CfRule rule = readRule(part);
        if (partsLeft == 0) return;
        block.rules.push_back(std::move(rule));
        --partsLeft;
    });
    formats.add(std::move(block));
}

}  // namespace tabra::xlsx
