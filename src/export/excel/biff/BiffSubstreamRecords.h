#pragma once
// The records that open and close a substream and give a worksheet's extent.
#include <cstdint>

#include "export/excel/biff/BiffRecord.h"

namespace tabra {

// The substream types of BOF.
inline constexpr uint16_t kBiffGlobalsSubstream = 0x0005;
inline constexpr uint16_t kBiffWorksheetSubstream = 0x0010;

// BOF of a BIFF8 substream of the given type.
BiffFixed16Record makeBofRecord(uint16_t substreamType);

// DIMENSIONS: first row, last row + 1, first column, last column + 1.
BiffFixed14Record makeDimensionsRecord(uint32_t firstRow, uint32_t rowEnd, uint16_t firstColumn, uint16_t columnEnd);
uint32_t dimensionsFirstRow(const BiffFixed14Record& dimensions);
uint32_t dimensionsRowEnd(const BiffFixed14Record& dimensions);

}  // namespace tabra
