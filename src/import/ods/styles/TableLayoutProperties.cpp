/*
 * Reads the layout attributes of columns, rows and tables as text, and converts those of columns
 * and rows into the bounded integers and flags of the format. Reading and converting are separate
 * steps: a reader copies the attributes and skips the element, and a converter needs only the
 * copy. Table attributes stay text and are interpreted by the two predicates at the end.
 */
#include "import/ods/styles/TableLayoutProperties.h"

#include <algorithm>
#include <optional>

#include "import/ods/OdsSupport.h"
#include "import/ods/styles/StyleConversion.h"
#include "import/ods/styles/StyleValues.h"
#include "model/excel/XmlPartReader.h"
#include "model/measure/UnitScale.h"

namespace tabra::ods {

namespace {

// The largest width the format's 16-bit property holds.
constexpr int32_t kMaxColumnWidth = 32767;
// The tallest fixed height the format's 16-bit property holds: past it the height would read as
// negative, which is an automatic height.
constexpr int32_t kMaxRowHeight = 32767;

// A missing attribute means no break; any value but "auto", such as "page", means one.
bool breaksBefore(const std::u16string& breakBefore) { return !breakBefore.empty() && breakBefore != u"auto"; }

}  // namespace

OdsColumnPropertyAttributes readColumnProperties(excel::XmlPartReader& part)
{
    OdsColumnPropertyAttributes attributes{part.attribute(u"fo:break-before"), part.attribute(u"style:column-width")};
    part.skip();
    return attributes;
}

OdsRowPropertyAttributes readRowProperties(excel::XmlPartReader& part)
{
    // The values fill the struct by position and all are strings, so their order must follow the
    // fields' order; a swap would still compile.
    OdsRowPropertyAttributes attributes{part.attribute(u"fo:break-before"), part.attribute(u"style:row-height"),
                                        part.attribute(u"style:use-optimal-row-height")};
    part.skip();
    return attributes;
}

OdsTablePropertyAttributes readTableProperties(excel::XmlPartReader& part)
{
    OdsTablePropertyAttributes attributes{part.attribute(u"style:writing-mode"), part.attribute(u"table:display")};
    part.skip();
    return attributes;
}

OdsColumnProperties convertColumnProperties(const OdsColumnPropertyAttributes& attributes, const StyleConversion& conversion)
{
    OdsColumnProperties properties;
    if (const std::optional<core::Numeric> width = parseStyleLength(attributes.columnWidth)) {
        const int32_t pixels = scaleToDevice(conversion.unitScale(), width->toDouble());
        // Negative pixels are raised to 0 before the conversion back, and its result is held
        // within the format's range. A width that does not parse skips this block and stays 0.
        properties.width = std::clamp(UnitScale::fromDevice(conversion.unitScale(), std::max(pixels, 0)), 0, kMaxColumnWidth);
    }
    properties.pageBreak = breaksBefore(attributes.breakBefore);
    return properties;
}

OdsRowProperties convertRowProperties(const OdsRowPropertyAttributes& attributes)
{
    OdsRowProperties properties;
    // 12.7 mm becomes 144; 3000 mm would be about 34015 and is held at 32767; a negative height
    // becomes 0.
    if (const std::optional<core::Numeric> height = parseStyleLength(attributes.rowHeight))
        properties.height = std::clamp(millimetresTo288ths(height->toDouble()), 0, kMaxRowHeight);
    properties.pageBreak = breaksBefore(attributes.breakBefore);
    // Only the exact text "true" counts, so a missing attribute leaves the height fixed.
    properties.optimalHeight = attributes.useOptimalRowHeight == u"true";
    return properties;
}

// Matches "rl-tb" but not "lr-tb"; an empty mode runs left to right.
bool isRightToLeft(const OdsTablePropertyAttributes& attributes) { return attributes.writingMode.find(u"rl") != std::u16string::npos; }

// A table without the attribute is shown.
bool isHiddenTable(const OdsTablePropertyAttributes& attributes) { return attributes.display == u"false"; }

}  // namespace tabra::ods
