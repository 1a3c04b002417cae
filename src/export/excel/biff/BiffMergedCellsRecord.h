#pragma once
// MERGEDCELLS for n areas: the record with the count as its body and the final length as its
// override, then the areas written straight after it.
#include <cstdint>

#include "export/excel/biff/BiffOutput.h"
#include "export/excel/biff/BiffRecord.h"

namespace tabra {

// The most areas one MERGEDCELLS record holds.
inline constexpr uint32_t kMaxMergedCellsPerRecord = 1023;

class BiffMergedCellsRecord : public BiffFixedRecord<2> {
public:
    explicit BiffMergedCellsRecord(uint16_t areaCount);

    // Writes an area given by its corners as first row, last row, first column, last column
    // (the low 16 bits of each).
    void appendRef(BiffOutput& stream, int32_t firstColumn, int32_t firstRow, int32_t lastColumn, int32_t lastRow);
};

}  // namespace tabra
