#pragma once
// The numbers that a sheet's conditional formats compare, read from the worksheet part on their
// own once its rules are known: a pass over <sheetData> that places rows and cells and tells
// numbers as the sheet reader does, and keeps only the number cells inside the rules' ranges.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/excel/CellRect.h"
#include "model/excel/ConditionalFormats.h"

namespace tabra::excel {
class XmlPartReader;
}

namespace tabra::xlsx {

// The number cells of the worksheet part inside ranges (document coordinates) of a sheet whose
// first row is document row rowOffset; a cell written twice gives its last number. The reader
// before the part's first node; the XML reader's errors pass.
excel::CfNumbers readNumbersInRanges(excel::XmlPartReader& part, const std::vector<excel::CellRect>& ranges, int32_t rowOffset);

}  // namespace tabra::xlsx
