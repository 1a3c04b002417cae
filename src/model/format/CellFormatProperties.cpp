/*
 * Describes the cell-format properties in one constant table indexed by property number, and
 * answers lookups by number and by name. CellFormat takes the field widths from here to check,
 * store and read values, so a changed width changes which values it accepts.
 */
#include "model/format/CellFormatProperties.h"

#include <array>

namespace tabra {
namespace {

using W = PropertyWidth;
using P = FormatPool;

// The position of a row is its property number: hidden is row 17. A row inserted in the middle
// would shift every later number away from its constant. The array's size is fixed, so a surplus
// row does not compile, but a missing one would leave an empty entry at the end. The width sets
// the accepted range: leftBorder is Unsigned8, so 256 is refused.
constexpr std::array<CellFormatPropertyInfo, kCellFormatPropertyCount> kProperties = {{
    {u"font", W::Signed16, P::Font},
    {u"leftBorder", W::Unsigned8, P::Line},
    {u"topBorder", W::Unsigned8, P::Line},
    {u"rightBorder", W::Unsigned8, P::Line},
    {u"bottomBorder", W::Unsigned8, P::Line},
    {u"borderColor", W::Bits32, P::Color},
    {u"height", W::Signed16, P::None},
    {u"width", W::Signed16, P::None},
    {u"horizontalAlignment", W::Unsigned8, P::None},
    {u"verticalAlignment", W::Unsigned8, P::None},
    {u"textColor", W::Bits32, P::Color},
    {u"backColor", W::Bits32, P::Color},
    {u"pattern", W::Unsigned8, P::None},
    {u"patternColor", W::Bits32, P::Color},
    {u"textPlacement", W::Unsigned8, P::None},
    {u"fillType", W::Bits32, P::None},
    {u"protection", W::Flag, P::None},
    {u"hidden", W::Flag, P::None},
    {u"textOrientation", W::Bits32, P::None},
    {u"detailsUse", W::Bits32, P::None},
    {u"bySelectedColumns", W::Flag, P::None},
    {u"markNegatives", W::Flag, P::None},
    {u"containsValue", W::Flag, P::None},
    {u"valueType", W::Bits32, P::ValueType},
    {u"format", W::Bits32, P::FormatString},
    {u"controlType", W::Bits32, P::ControlType},
    {u"hyperLink", W::Flag, P::None},
    {u"quickDrag", W::Flag, P::None},
    {u"autoMarkIncomplete", W::Flag, P::None},
    {u"markIncomplete", W::Flag, P::None},
    {u"indent", W::Bits32, P::None},
    {u"autoIndent", W::Bits32, P::None},
    {u"editFormat", W::Bits32, P::FormatString},
    {u"columnSizeChange", W::Unsigned8, P::None},
    {u"mask", W::Bits32, P::MaskString},
    {u"picIndex", W::Bits32, P::Picture},
    {u"picHorizontalAlignment", W::Unsigned8, P::None},
    {u"picVerticalAlignment", W::Unsigned8, P::None},
    {u"pictureSizeMode", W::Bits32, P::None},
    {u"textPosition", W::Bits32, P::None},
    {u"autoWidthCalculation", W::Flag, P::None},
    {u"widthWeightFactor", W::Bits32, P::None},
}};

}  // namespace

const CellFormatPropertyInfo& cellFormatPropertyInfo(int n) noexcept
{
    // There is no range check here: n must be 0 to 41, which CellFormat tests before it asks.
    return kProperties[static_cast<size_t>(n)];
}

std::u16string_view cellFormatPropertyName(int n) noexcept
{
    // Unlike cellFormatPropertyInfo, this takes any number and answers an empty name for a bad
    // one. The view refers to a string literal, so it stays valid.
    if (n < 0 || n >= kCellFormatPropertyCount) return {};
    return kProperties[static_cast<size_t>(n)].name;
}

int findCellFormatProperty(std::u16string_view name) noexcept
{
    for (int n = 0; n < kCellFormatPropertyCount; ++n) {
        if (kProperties[static_cast<size_t>(n)].name == name) return n;
    }
    // -1 is no property number: hasProperty answers false for it and setProperty throws. Names
    // match exactly, so Hidden with a capital ends here.
    return -1;
}

}  // namespace tabra
