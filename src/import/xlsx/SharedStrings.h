#pragma once
// The shared strings of a workbook: each entry the text of all its runs, phonetic runs left out,
// with the _xHHHH_ escapes of SpreadsheetML decoded.
#include <string>
#include <string_view>
#include <vector>

namespace tabra::xlsx {

class XmlPartReader;

// The reader before the part's first node.
std::vector<std::u16string> readSharedStrings(XmlPartReader& part);
// The text of a string item or inline string ("si", "is"), the reader on its start.
std::u16string readStringItem(XmlPartReader& part);
// "_x000D_" gives a carriage return; "_x005F_" an underscore. Other text is kept.
std::u16string decodeEscapes(std::u16string_view text);

}  // namespace tabra::xlsx
