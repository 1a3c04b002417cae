#pragma once
// Areas of a document on its sheet's grid, as OpenDocument addresses them: the print area of the
// table, and the named areas of the documents as the spreadsheet's named ranges. A named range's
// name is a valid one, unique without regard to case among the package's, and never a cell
// reference: "A1" and "R1C1" get "_" in front.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabra {
class AreaRef;
}

namespace tabra::ods {

struct SheetData;
struct XmlWriterSlot;

struct GridRange {
    int64_t firstRow = 0;
    int64_t firstColumn = 0;
    int64_t lastRow = 0;
    int64_t lastColumn = 0;
};

// The area on the sheet's table; whole rows or columns run over the table. None for an empty
// area or one that lies beyond the table.
std::optional<GridRange> gridRangeOf(const SheetData& sheet, const AreaRef& area);
// "$Sheet1.$A$1:.$C$3"-like text of the range, with the sheet named at both ends.
std::u16string rangeAddress(const SheetData& sheet, const GridRange& range);

// The sheet's print area as table:print-ranges takes it; empty for none.
std::u16string printRangeOf(const SheetData& sheet);

// The name made a valid named-range name: letters, digits, "_" and "." stay, others become "_";
// a name that does not start with a letter or "_", or reads as a cell reference, gets "_" in
// front; a name taken (letter case aside) gets "_2", "_3", ... after it.
std::u16string namedRangeName(std::u16string_view name, std::vector<std::u16string>& taken);

// table:named-expressions with the named areas of every sheet; nothing when there are none.
void writeNamedRanges(XmlWriterSlot& body, const std::vector<SheetData>& sheets);

}  // namespace tabra::ods
