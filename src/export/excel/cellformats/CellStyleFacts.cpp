/*
 * Translates the properties of a cell format into spreadsheet style codes, resolving line and
 * colour indexes through the document. cellStyleFacts drives the helpers, which fill one shared
 * CellStyleFacts. The number format has to be stored before addAlignment runs, because it decides
 * the side of automatic alignment. Borders and fill are worked out only when the format has a
 * property that calls for them.
 */
#include "export/excel/cellformats/CellStyleFacts.h"

#include <algorithm>

#include "core/Line.h"
#include "model/format/AlignmentCodes.h"
#include "model/format/CellFormat.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

namespace {

constexpr uint32_t kPlacementWrap = 3;
constexpr uint32_t kRightToLeft = 1;
constexpr int32_t kMaxOutlineLevel = 7;

bool flagSet(const CellFormat& format, int property)
{
    // An absent property and a stored zero both count as not set.
    uint32_t value = 0;
    return format.getProperty(property, value) && value != 0;
}

// Left and right swap in a right-to-left document, so kAlignLeft gives kCellRight there. Automatic
// alignment goes right for either reason, a number format or right-to-left text, and does not swap
// back when both hold.
uint8_t horizontalOfAlignment(uint32_t alignment, bool rightToLeft, bool hasNumberFormat)
{
    switch (static_cast<int32_t>(alignment)) {
    case kAlignLeft: return rightToLeft ? kCellRight : kCellLeft;
    case kAlignRight: return rightToLeft ? kCellLeft : kCellRight;
    case kAlignJustify: return kCellJustify;
    case kAlignAutomatic: return hasNumberFormat || rightToLeft ? kCellRight : kCellLeft;
    case kAlignCenter: return kCellCentre;
    default: return kCellLeft;
    }
}

uint8_t horizontalWithoutAlignment(const CellFormat& format, bool rightToLeft, bool hasNumberFormat)
{
    // Only a left-to-right cell with no number format stays general, which leaves the side to the
    // kind of value the cell holds.
    if (!hasNumberFormat) return rightToLeft ? kCellRight : kCellGeneral;
    return flagSet(format, kPropContainsValue) || rightToLeft ? kCellRight : kCellLeft;
}

uint8_t verticalOfAlignment(uint32_t alignment)
{
    if (alignment == kAlignTop) return kCellTop;
    if (alignment == kAlignMiddle) return kCellMiddle;
    return kCellBottom;
}

std::optional<core::Color> colorOf(ITabraDocument& document, const CellFormat& format, int property)
{
    uint32_t index = 0;
    // An absent colour stays distinct from a resolved one, so that the encoder can choose its own
    // default.
    if (!format.getProperty(property, index)) return std::nullopt;
    return document.getColor(static_cast<int32_t>(index));
}

void addBorders(ITabraDocument& document, const CellFormat& format, CellStyleFacts& facts)
{
    facts.borders = true;
    facts.borderColor = colorOf(document, format, kPropBorderColor);
    // The order must match borderSides and borderStyles, which are read by position: left, right,
    // top, bottom.
    const int sides[] = {kPropLeftBorder, kPropRightBorder, kPropTopBorder, kPropBottomBorder};
    for (size_t i = 0; i < 4; ++i) {
        uint32_t line = 0;
        // A side without the property keeps false and style 0; a format with only a top line sets
        // just entry 2.
        if (!format.getProperty(sides[i], line)) continue;
        const core::Y4Line resolved = document.getLine(static_cast<int32_t>(line));
        facts.borderSides[i] = true;
        facts.borderStyles[i] = xfBorderStyle(resolved.type, resolved.width);
    }
}

void addFill(ITabraDocument& document, const CellFormat& format, CellStyleFacts& facts)
{
    facts.fill = true;
    facts.backColor = colorOf(document, format, kPropBackColor);
    facts.patternColor = colorOf(document, format, kPropPatternColor);
    // The zero start covers a format that has a colour but no pattern: xfFillPattern turns 0 into
    // a solid fill.
    uint32_t pattern = 0;
    format.getProperty(kPropPattern, pattern);
    facts.fillPattern = xfFillPattern(pattern);
}

// The indent level: the automatic indent times the row's outline level, and the format's own.
uint8_t indentLevel(const CellFormat& format, const XfOptions& options)
{
    int64_t level = 0;
    uint32_t value = 0;
    // The outline level is capped at 7 before it multiplies the automatic indent, and the product
    // is taken in 64 bits so that it cannot overflow. An automatic indent of 2 at level 9 gives
    // 14; an own indent of 3 makes 17, which the clamp below lowers to 15.
    if (options.rowOutlineLevel && *options.rowOutlineLevel >= 0 && format.getProperty(kPropAutoIndent, value))
        level = int64_t{static_cast<int32_t>(value)} * std::min(*options.rowOutlineLevel, kMaxOutlineLevel);
    // The value is read as signed, so a negative indent reduces the automatic one; a sum below
    // zero ends as 0.
    if (format.getProperty(kPropIndent, value)) level += static_cast<int32_t>(value);
    return static_cast<uint8_t>(std::clamp<int64_t>(level, 0, kMaxXfIndent));
}

void addAlignment(const CellFormat& format, bool rightToLeft, const XfOptions& options, CellStyleFacts& facts)
{
    const bool hasNumberFormat = facts.numberFormat.has_value();
    uint32_t value = 0;
    if (format.getProperty(kPropHorizontalAlignment, value)) {
        facts.horizontal = horizontalOfAlignment(value, rightToLeft, hasNumberFormat);
        facts.alignmentUsed = true;
    } else {
        facts.horizontal = horizontalWithoutAlignment(format, rightToLeft, hasNumberFormat);
    }
    if (format.getProperty(kPropTextOrientation, value)) {
        facts.rotation = xfRotation(static_cast<int32_t>(value));
        facts.alignmentUsed = true;
    }
    // This has to follow the horizontal alignment above, which it overrides.
    if (options.centreAcross) {
        facts.horizontal = kCellCentreAcross;
        facts.alignmentUsed = true;
    }
    // The property is read ahead of the condition so that value holds the placement even when
    // forceWrap is set. Without a placement and without forceWrap the block is skipped, so a value
    // left from an earlier property is not mistaken for one. A placement other than wrap still
    // marks the alignment as used.
    const bool hasPlacement = format.getProperty(kPropTextPlacement, value);
    if (options.forceWrap || hasPlacement) {
        facts.wrap = options.forceWrap || value == kPlacementWrap;
        facts.alignmentUsed = true;
    }
    if (format.getProperty(kPropVerticalAlignment, value)) {
        facts.vertical = verticalOfAlignment(value);
        facts.alignmentUsed = true;
    }
    facts.indent = indentLevel(format, options);
    // An indent that comes out as 0 does not by itself mark the alignment as used.
    if (facts.indent > 0) facts.alignmentUsed = true;
}

}  // namespace

CellStyleFacts cellStyleFacts(ITabraDocument& document, const CellFormat& format, std::optional<uint16_t> numberFormat,
                              const XfOptions& options)
{
    CellStyleFacts facts;
    facts.numberFormat = numberFormat;
    facts.font = format.hasProperty(kPropFont) || format.hasProperty(kPropTextColor);
    addAlignment(format, document.getTextDirection() == kRightToLeft, options, facts);
    // One side is enough to bring in the borders; a border colour alone is not.
    if (format.hasProperty(kPropLeftBorder) || format.hasProperty(kPropTopBorder) || format.hasProperty(kPropRightBorder) ||
        format.hasProperty(kPropBottomBorder))
        addBorders(document, format, facts);
    if (format.hasProperty(kPropBackColor) || format.hasProperty(kPropPattern) || format.hasProperty(kPropPatternColor))
        addFill(document, format, facts);
    return facts;
}

}  // namespace tabra
