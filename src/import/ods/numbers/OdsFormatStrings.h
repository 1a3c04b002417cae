#pragma once
// The platform format string of an OpenDocument value cell, built from its value type, the data
// style of its style and its content text: numbers, percentages and currencies give their
// separators, grouping, digits and zero text, dates and times a date pattern, booleans the
// component's texts for true and false. String cells and text styles give none.
#include <string>
#include <string_view>

#include "import/ods/numbers/OdsDataStyleTable.h"

namespace tabra::ods {

// What a format string is built for.
struct OdsFormatCell {
    std::u16string_view valueType;  // office:value-type
    std::u16string_view content;    // the content text: office:value, the serial day of a date, ...
    std::u16string_view styleName;  // the style looked up for the cell (its own, or a column's or row's default)
    // The style:data-style-name of that style when the name is a style:style's; null when it
    // names none.
    const std::u16string* dataStyleName = nullptr;
};

// Appends the cell's format string. True when a data style's own parts made it (the caller then
// looks at no further style of the cell). A boolean, currency, date, percentage or time cell whose
// style name is no style:style's but a data style's is the wrong-format error.
bool appendCellFormatString(const OdsDataStyleTable& dataStyles, const OdsFormatCell& cell, std::u16string& formatString);

}  // namespace tabra::ods
