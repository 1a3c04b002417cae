#pragma once
// What the workbook's font and XF tables start with: the default font and its four copies (BIFF
// fonts 0 to 3 and 5) and the 21 style XFs, once per workbook, and the cell XF of each document's
// default format.
#include <cstdint>

namespace tabra {

class XlsPalette;
class XlsRecordPool;
struct ITabraDocument;

inline constexpr uint32_t kStyleXfCount = 21;

// Run for every sheet before its cells: on the first, the component's default font goes into the
// font table with four plain copies and the style XFs into the XF table; then the sheet's
// document default format becomes a cell XF (added unless an equal one is there), whose index
// is the result.
uint32_t addDefaultFontsAndStyles(ITabraDocument& document, XlsPalette& palette, XlsRecordPool& fonts, XlsRecordPool& xfs);

}  // namespace tabra
