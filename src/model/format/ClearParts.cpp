/*
 * Turns the parts argument of a clear operation into one 64-bit mask that covers format properties
 * and content-record parts together. The masks for text, formatting and borders are built at
 * compile time; the function unites the ones asked for and then takes the exceptions away. It
 * keeps no state, so the result depends on the argument alone.
 */
#include "model/format/ClearParts.h"

#include "model/format/CellFormatProperties.h"

namespace tabra {

namespace {

// Parts of the cell's content record: its typed value, its detail parameter and its text.
constexpr uint64_t contentPartBit(int part) noexcept { return propertyBit(kContentMaskShift + part); }
constexpr int kContentValuePart = 1;
constexpr int kContentDetailParameterPart = 3;
constexpr int kContentTextPart = 4;

constexpr uint64_t kTextMask = propertyBit(kPropFillType) | contentPartBit(kContentValuePart) |
                               contentPartBit(kContentDetailParameterPart) | contentPartBit(kContentTextPart);
constexpr uint64_t kFormattingMask =
    propertyBit(kPropFont) | propertyBit(kPropHeight) | propertyBit(kPropWidth) | propertyBit(kPropHorizontalAlignment) |
    propertyBit(kPropVerticalAlignment) | propertyBit(kPropTextColor) | propertyBit(kPropBackColor) |
    propertyBit(kPropPattern) | propertyBit(kPropPatternColor) | propertyBit(kPropTextPlacement) |
    propertyBit(kPropTextOrientation) | propertyBit(kPropMarkNegatives) | propertyBit(kPropFormat) |
    propertyBit(kPropAutoMarkIncomplete) | propertyBit(kPropIndent) | propertyBit(kPropAutoIndent);
constexpr uint64_t kBordersMask = propertyBit(kPropLeftBorder) | propertyBit(kPropTopBorder) |
                                  propertyBit(kPropRightBorder) | propertyBit(kPropBottomBorder) |
                                  propertyBit(kPropBorderColor);
constexpr uint64_t kAutoIndentMask = propertyBit(kPropAutoIndent);
constexpr uint64_t kPlacementAndFormatMask = propertyBit(kPropHorizontalAlignment) | propertyBit(kPropTextPlacement) |
                                 propertyBit(kPropTextOrientation) | propertyBit(kPropBySelectedColumns) |
                                 propertyBit(kPropMarkNegatives) | propertyBit(kPropFormat) |
                                 propertyBit(kPropAutoMarkIncomplete);

// Pins the masks to literal values, so that renumbering a property or editing a list above stops
// the build until the literal is changed too. In kTextMask, 0x8000 is fillType (bit 15) and the
// leading 0x1A is content parts 1, 3 and 4.
static_assert(kTextMask == 0x1A000000008000);
static_assert(kFormattingMask == 0xD1247FC1);
static_assert(kBordersMask == 0x3E);
static_assert(kPlacementAndFormatMask == 0x11344100);

}  // namespace

uint64_t formatMaskForParts(int parts) noexcept
{
    // -1 has the exception bits set as well, so it must return before they are applied.
    if (parts == -1) return ~uint64_t{0};
    uint64_t mask = 0;
    if (parts & kClearTextPart) mask |= kTextMask;
    if (parts & kClearFormattingPart) mask |= kFormattingMask;
    if (parts & kClearBordersPart) mask |= kBordersMask;
    // The exceptions come last because a union after them would put their bits back. Parts 18
    // (formatting and the second exception) turns 0xD1247FC1 into 0xC0003EC1.
    if (parts & kClearExceptAutoIndent) mask &= ~kAutoIndentMask;
    if (parts & kClearExceptPlacementAndFormat) mask &= ~kPlacementAndFormatMask;
    return mask;
}

}  // namespace tabra
