#pragma once
// The pre-scan of content.xml: how many tables of the last office:spreadsheet hold content.
// Nothing is kept but the count.
#include <cstdint>

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::ods {

// From before the root element to its end. A table holds content when it has a row group or a
// column group, a filled cell (a value type, a span, a data type, a style other than "Default",
// a paragraph, an annotation or a drawing) in a row of its own or of its header rows, or a
// drawing among its shapes. A wrong root raises the wrong-format error.
uint32_t countFilledTables(excel::XmlPartReader& part);

}  // namespace tabra::ods
