#pragma once
// The numbers that a sheet's conditional formats compare, read from the worksheet part on their
// own once its rules are known: a pass over <sheetData> that places rows and cells and tells
// numbers as the sheet reader does, and keeps only the number cells inside the rules' ranges.
#include <cstdint>
#include <utility>
#include <vector>

#include "import/xlsx/CellReferences.h"

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::xlsx {

// A document position as one key, the row in the high half: keys order positions row by row.
constexpr uint64_t cfPositionKey(int32_t row, int32_t column) noexcept
{
    return uint64_t(uint32_t(row)) << 32 | uint32_t(column);
}

// Numbers by position key, ascending, one a position.
using CfNumbers = std::vector<std::pair<uint64_t, double>>;

// The number cells of the worksheet part inside ranges (document coordinates) of a sheet whose
// first row is document row rowOffset; a cell written twice gives its last number. The reader
// before the part's first node; the XML reader's errors pass.
CfNumbers readNumbersInRanges(excel::XmlPartReader& part, const std::vector<CellRect>& ranges, int32_t rowOffset);

}  // namespace tabra::xlsx
