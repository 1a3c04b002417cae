/*
 * Keeps a cell format as an array of 32-bit fields and a mask that tells which are present.
 * Setting checks a value against its field's width and brings it to one stored pattern, and
 * reading undoes that for signed fields. Equality, equalMask and cellFormatLess compare these
 * patterns directly, so every path that changes a record has to keep them uniform and keep absent
 * fields at zero.
 */
#include "model/format/CellFormat.h"

#include <bit>

#include "core/Exception.h"
#include "core/String.h"

namespace tabra {
namespace {

// The record's fields in their stored order, which the ordering of records follows.
constexpr std::array<int, kCellFormatPropertyCount> kStoredOrder = {
    kPropMask, kPropPatternColor, kPropBorderColor, kPropTextColor, kPropBackColor, kPropFillType,
    kPropTextOrientation, kPropValueType, kPropFormat, kPropControlType, kPropIndent, kPropAutoIndent,
    kPropEditFormat, kPropDetailsUse,
    kPropHeight, kPropWidth, kPropFont,
    kPropHorizontalAlignment, kPropVerticalAlignment, kPropPattern, kPropLeftBorder, kPropTopBorder,
    kPropRightBorder, kPropBottomBorder, kPropTextPlacement, kPropColumnSizeChange,
    kPropProtection, kPropHidden, kPropBySelectedColumns, kPropMarkNegatives, kPropContainsValue,
    kPropHyperLink, kPropQuickDrag, kPropAutoMarkIncomplete, kPropMarkIncomplete,
    kPropPicIndex, kPropPicHorizontalAlignment, kPropPicVerticalAlignment, kPropPictureSizeMode,
    kPropTextPosition, kPropAutoWidthCalculation, kPropWidthWeightFactor,
};

constexpr bool isPropertyNumber(int n) noexcept { return n >= 0 && n < kCellFormatPropertyCount; }

// The lowest 32-bit pattern of a negative signed 16-bit number, sign-extended.
constexpr uint32_t kMinSignExtended16 = 0xFFFF8000u;

[[noreturn]] void refuse(int n, uint32_t value)
{
    throw core::IllegalArgumentException(
        u"value", u"tabra", u"CellFormat::setProperty",
        isPropertyNumber(n) ? core::string_printf("the value %u does not fit the field of the cell-format property %s", value,
                                                  cellFormatPropertyName(n))
                            : core::string_printf("%d is no cell-format property number", n));
}

}  // namespace

void CellFormat::clear() noexcept
{
    *this = CellFormat();
}

bool CellFormat::hasProperty(int n) const noexcept
{
    // Numbers 42 to 63 are accepted too, as mask bits without a field, so a true result alone does
    // not allow indexing values_.
    return n >= 0 && n < 64 && (mask_ & propertyBit(n)) != 0;
}

bool CellFormat::fitsProperty(int n, uint32_t value) noexcept
{
    if (!isPropertyNumber(n)) return false;
    switch (cellFormatPropertyInfo(n).width) {
    case PropertyWidth::Flag:
    case PropertyWidth::Bits32:
        return true;
    case PropertyWidth::Unsigned8:
        return value <= 0xFFu;
    case PropertyWidth::Signed16:
        // Accepts 0 to 65535 and the sign-extended negatives. 40000 passes, is stored as 0x9C40
        // and reads back as -25536; 70000 lies between the two ranges and is refused.
        return value <= 0xFFFFu || value >= kMinSignExtended16;
    }
    return false;
}

void CellFormat::setProperty(int n, uint32_t value)
{
    // Refusing before the first write leaves the record unchanged when this throws.
    if (!fitsProperty(n, value)) refuse(n, value);
    switch (cellFormatPropertyInfo(n).width) {
    case PropertyWidth::Flag:
        // Any non-zero flag becomes 1, so that records set with 1 and with 5 compare equal.
        value = value != 0 ? 1 : 0;
        break;
    case PropertyWidth::Signed16:
        // -1 arrives as 0xFFFFFFFF and is stored as 0xFFFF, the same pattern as 65535.
        value &= 0xFFFFu;
        break;
    case PropertyWidth::Unsigned8:
    case PropertyWidth::Bits32:
        break;
    }
    values_[static_cast<size_t>(n)] = value;
    mask_ |= propertyBit(n);
}

bool CellFormat::getProperty(int n, uint32_t& out) const noexcept
{
    // The number is tested as well as the mask, because bits 42 to 63 would index past the end of
    // values_.
    if (!isPropertyNumber(n) || !hasProperty(n)) return false;
    uint32_t stored = values_[static_cast<size_t>(n)];
    if (cellFormatPropertyInfo(n).width == PropertyWidth::Signed16) {
        // Going through int16_t restores the sign: 0xFFFF comes out as 0xFFFFFFFF.
        stored = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(stored)));
    }
    out = stored;
    return true;
}

bool CellFormat::resetProperty(int n) noexcept
{
    if (!hasProperty(n)) return false;
    // Clearing the bit is not enough: operator== and cellFormatLess also look at the fields of
    // absent properties, so a leftover value would make equal formats differ.
    mask_ &= ~propertyBit(n);
    // The mask bits above the properties have no field.
    if (isPropertyNumber(n)) values_[static_cast<size_t>(n)] = 0;
    return true;
}

uint32_t CellFormat::storedValue(int n) const noexcept
{
    return isPropertyNumber(n) ? values_[static_cast<size_t>(n)] : 0;
}

bool CellFormat::isHidden() const noexcept
{
    return hasProperty(kPropHidden) && values_[kPropHidden] != 0;
}

void CellFormat::copyTo(const CellFormat& source, CellFormat& target, uint64_t mask, bool onlyMissing)
{
    // With mask 0 every selected property is present in source, so nothing is removed from target.
    // With a mask of font and hidden and a source that has only font, target takes the font and
    // loses hidden, unless onlyMissing is set.
    const uint64_t selected = mask != 0 ? mask : source.mask_;
    // The selected properties only, lowest first.
    for (uint64_t bits = selected & kAllCellFormatProperties; bits != 0; bits &= bits - 1) {
        // The lowest set bit gives the number, and bits &= bits - 1 then clears it: 1010 in binary
        // yields 1, then 3.
        const int n = std::countr_zero(bits);
        if (onlyMissing && target.hasProperty(n)) continue;
        if (source.hasProperty(n)) {
            // The stored pattern already fits the field, so it is copied without setProperty's
            // check.
            target.values_[static_cast<size_t>(n)] = source.values_[static_cast<size_t>(n)];
            target.mask_ |= propertyBit(n);
        } else {
            target.resetProperty(n);
        }
    }
}

uint64_t CellFormat::equalMask(const CellFormat& a, const CellFormat& b) noexcept
{
    // Starts with the agreeing bits that have no field; the loop adds the properties.
    uint64_t result = ~(a.mask_ ^ b.mask_) & ~kAllCellFormatProperties;
    for (int n = 0; n < kCellFormatPropertyCount; ++n) {
        const bool inA = a.hasProperty(n);
        const bool inB = b.hasProperty(n);
        const bool equal = inA == inB && (!inA || a.values_[static_cast<size_t>(n)] == b.values_[static_cast<size_t>(n)]);
        if (equal) result |= propertyBit(n);
    }
    return result;
}

bool cellFormatLess(const CellFormat& a, const CellFormat& b) noexcept
{
    // The masks decide first: a record with mask 1 comes before one with mask 2 whatever their
    // values.
    if (a.mask() != b.mask()) return a.mask() < b.mask();
    // kStoredOrder has to list every property once. If one were left out, records differing only
    // there would count as equivalent, and a lookup would take one for the other.
    for (int n : kStoredOrder) {
        // Patterns compare unsigned, so a 16-bit -1, stored as 0xFFFF, sorts after 1.
        const uint32_t va = a.storedValue(n);
        const uint32_t vb = b.storedValue(n);
        if (va != vb) return va < vb;
    }
    return false;
}

}  // namespace tabra
