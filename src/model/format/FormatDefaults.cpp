/*
 * Decides on which attributes two cell formats agree, treating a missing attribute and one stored
 * with its default value as the same. The comparison walks the property numbers and calls the
 * supplied default test only where exactly one format has the attribute. isDefaultAttributeValue
 * offers such a test: it resolves fonts, lines and colours through the pools and compares the
 * other values with fixed codes.
 */
#include "model/format/FormatDefaults.h"

#include "model/format/AlignmentCodes.h"

namespace tabra {
namespace {

// Default codes of the enumeration-like attributes.
constexpr uint32_t kDefaultPattern = 255;
constexpr uint32_t kDefaultProtection = 1;
constexpr uint32_t kDefaultPicHorizontalAlignment = 4;
constexpr uint32_t kDefaultPicVerticalAlignment = 2;
// Code 2 is kSizeModeFit of CellPictureCodes.h: fitted, keeping proportions.
constexpr uint32_t kDefaultPictureSizeMode = 2;

// The border line a cell has without one.
constexpr core::Y4Line kDefaultBorderLine(0, 0, core::kDefaultLineStyleClass);

}  // namespace

bool isDefaultAttributeValue(FormatAttributePools& pools, const core::Font& defaultFont, uint32_t attribute, uint32_t value)
{
    switch (attribute) {
    // The pool entry is compared, not the index, so any index whose entry equals the default font
    // counts as default. The value goes to the pool as it is and must be an index the pool
    // accepts; the same holds for lines and colours below.
    case kPropFont:
        return pools.getFont(value) == defaultFont;
    case kPropLeftBorder:
    case kPropTopBorder:
    case kPropRightBorder:
    case kPropBottomBorder:
        return pools.getLine(static_cast<int32_t>(value)) == kDefaultBorderLine;
    case kPropBorderColor:
    case kPropTextColor:
    case kPropBackColor:
    case kPropPatternColor:
        return pools.getColor(static_cast<int32_t>(value)) == core::Color(core::Color::kAutoColor, core::kNullCompositeID);
    case kPropHorizontalAlignment:
    case kPropTextPosition:
        return value == kAbsentHorizontalAlignment;
    case kPropVerticalAlignment:
        return value == kAbsentVerticalAlignment;
    case kPropPattern:
        return value == kDefaultPattern;
    case kPropProtection:
        return value == kDefaultProtection;
    case kPropPicHorizontalAlignment:
        return value == kDefaultPicHorizontalAlignment;
    case kPropPicVerticalAlignment:
        return value == kDefaultPicVerticalAlignment;
    case kPropPictureSizeMode:
        return value == kDefaultPictureSizeMode;
    case kPropTextPlacement:
    case kPropFillType:
    case kPropHidden:
    case kPropTextOrientation:
    case kPropDetailsUse:
    case kPropBySelectedColumns:
    case kPropMarkNegatives:
    case kPropContainsValue:
    case kPropHyperLink:
    case kPropQuickDrag:
    case kPropAutoMarkIncomplete:
    case kPropMarkIncomplete:
    case kPropIndent:
    case kPropAutoIndent:
    case kPropColumnSizeChange:
    case kPropAutoWidthCalculation:
        return value == 0;
    default:
        // Height, width, the attributes indexing type patterns, format and mask strings, control
        // types and pictures, the width weight factor and numbers above 41.
        return false;
    }
}

uint64_t compareCellFormat(const CellFormat& a, const CellFormat& b, const DefaultAttributeTest& isDefault)
{
    const uint64_t ma = a.mask();
    const uint64_t mb = b.mask();
    // Starts with the bits present in both formats; the loop removes those whose values differ and
    // adds those where a lone value is the default.
    uint64_t agreeing = ma & mb;
    for (int n = 0; n < kCellFormatPropertyCount; ++n) {
        uint32_t va = 0;
        uint32_t vb = 0;
        const bool inA = a.getProperty(n, va);
        const bool inB = b.getProperty(n, vb);
        if (inA && inB) {
            if (va != vb) agreeing &= ~propertyBit(n);
        } else if (inA || inB) {
            // The value comes from the side that has the attribute. With isDefaultAttributeValue
            // as the test, a fillType of 0 in one format alone sets bit 15, and a fillType of 1
            // leaves it clear.
            if (isDefault(static_cast<uint32_t>(n), inA ? va : vb)) agreeing |= propertyBit(n);
        }
    }
    // Bits in neither mask count as agreeing, so two empty masks give all 64 bits set.
    return agreeing | ~(ma | mb);
}

}  // namespace tabra
