#pragma once
// The 42 numbered properties of a cell format: their numbers (bit n of a format's presence mask
// is property n), their names in the document's XML and ZEDO forms, the width of the field that
// holds each, the pool that a pool-index property points into, and the masks built from them.
#include <cstdint>
#include <string_view>

namespace tabra {

enum CellFormatProperty : int {
    kPropFont = 0,
    kPropLeftBorder = 1,
    kPropTopBorder = 2,
    kPropRightBorder = 3,
    kPropBottomBorder = 4,
    kPropBorderColor = 5,
    kPropHeight = 6,
    kPropWidth = 7,
    kPropHorizontalAlignment = 8,
    kPropVerticalAlignment = 9,
    kPropTextColor = 10,
    kPropBackColor = 11,
    kPropPattern = 12,
    kPropPatternColor = 13,
    kPropTextPlacement = 14,
    kPropFillType = 15,
    kPropProtection = 16,
    kPropHidden = 17,
    kPropTextOrientation = 18,
    kPropDetailsUse = 19,
    kPropBySelectedColumns = 20,
    kPropMarkNegatives = 21,
    kPropContainsValue = 22,
    kPropValueType = 23,
    kPropFormat = 24,
    kPropControlType = 25,
    kPropHyperLink = 26,
    kPropQuickDrag = 27,
    kPropAutoMarkIncomplete = 28,
    kPropMarkIncomplete = 29,
    kPropIndent = 30,
    kPropAutoIndent = 31,
    kPropEditFormat = 32,
    kPropColumnSizeChange = 33,
    kPropMask = 34,
    kPropPicIndex = 35,
    kPropPicHorizontalAlignment = 36,
    kPropPicVerticalAlignment = 37,
    kPropPictureSizeMode = 38,
    kPropTextPosition = 39,
    kPropAutoWidthCalculation = 40,
    kPropWidthWeightFactor = 41,
};

inline constexpr int kCellFormatPropertyCount = 42;

// Values of fillType (15): how template output fills a cell or drawing.
enum FillType : uint32_t { kFillText = 0, kFillParameter = 1, kFillTemplate = 2 };

// The field that holds a property.
enum class PropertyWidth : uint8_t {
    Flag,      // 8 bits holding 0 or 1
    Unsigned8,
    Signed16,  // read back sign-extended to 32 bits
    Bits32,
};

// The document pool that a property's value indexes, if any.
enum class FormatPool : uint8_t {
    None,
    Font,
    Line,
    Color,
    ValueType,     // type-domain patterns
    FormatString,
    ControlType,   // control type identifiers
    MaskString,
    Picture,       // 1-based picture identifiers, 0 for none
};

struct CellFormatPropertyInfo {
    std::u16string_view name;
    PropertyWidth width;
    FormatPool pool;
};

// The description of property n, which must be in 0..41.
const CellFormatPropertyInfo& cellFormatPropertyInfo(int n) noexcept;
// The property's name; empty for a number outside 0..41.
std::u16string_view cellFormatPropertyName(int n) noexcept;
// The number of the property with this name (compared exactly), or -1.
int findCellFormatProperty(std::u16string_view name) noexcept;

constexpr uint64_t propertyBit(int n) noexcept { return uint64_t{1} << n; }

// m without bit k, the higher bits shifted down by one: how older stored masks map onto the
// property numbers.
constexpr uint64_t removeMaskBit(uint64_t m, int k) noexcept
{
    return (m & (propertyBit(k) - 1)) | ((m >> (k + 1)) << k);
}

// Every property bit: bits 0 to 41.
inline constexpr uint64_t kAllCellFormatProperties = (uint64_t{1} << kCellFormatPropertyCount) - 1;
// The colour properties: borderColor, textColor, backColor, patternColor.
inline constexpr uint64_t kColorPropertiesMask =
    propertyBit(kPropBorderColor) | propertyBit(kPropTextColor) | propertyBit(kPropBackColor) | propertyBit(kPropPatternColor);

// Combined masks of cell properties: the low 48 bits select format properties, the high 16 bits
// the properties of the cell's content record.
inline constexpr int kContentMaskShift = 48;
inline constexpr uint64_t kFormatPartOfCombinedMask = (uint64_t{1} << kContentMaskShift) - 1;

}  // namespace tabra
