#pragma once
// The column, row and table properties of a style: the width and page break of columns, the
// height, page break and automatic height of rows, and the writing mode and display of a table.
#include <cstdint>
#include <string>

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

class StyleConversion;

struct OdsColumnPropertyAttributes {
    std::u16string breakBefore;  // fo:break-before
    std::u16string columnWidth;  // style:column-width
};

struct OdsRowPropertyAttributes {
    std::u16string breakBefore;          // fo:break-before
    std::u16string rowHeight;            // style:row-height
    std::u16string useOptimalRowHeight;  // style:use-optimal-row-height
};

// Kept as written: the table reader reads them.
struct OdsTablePropertyAttributes {
    std::u16string writingMode;  // style:writing-mode
    std::u16string display;      // table:display
};

struct OdsColumnProperties {
    int32_t width = 0;  // eighths of a character; 0 when not given
    bool pageBreak = false;  // the column begins a new page
};

struct OdsRowProperties {
    int32_t height = 0;  // 1/288 inch; 0 when not given (or not positive)
    bool pageBreak = false;  // the row begins a new page
    bool optimalHeight = false;  // the height follows the content
};

// Each reader stands on its element's start and returns on its end.
OdsColumnPropertyAttributes readColumnProperties(excel::XmlPartReader& part);
OdsRowPropertyAttributes readRowProperties(excel::XmlPartReader& part);
OdsTablePropertyAttributes readTableProperties(excel::XmlPartReader& part);

// The width in pixels of the unit scale, turned back into eighths of a character the way the
// layouter turns them into pixels; a break before the column unless it is "auto".
OdsColumnProperties convertColumnProperties(const OdsColumnPropertyAttributes& attributes, const StyleConversion& conversion);
OdsRowProperties convertRowProperties(const OdsRowPropertyAttributes& attributes);

// The table runs right to left ("rl" in its writing mode).
bool isRightToLeft(const OdsTablePropertyAttributes& attributes);
// The table is kept out of the document (display "false").
bool isHiddenTable(const OdsTablePropertyAttributes& attributes);

}  // namespace tabra::ods
