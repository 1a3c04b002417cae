/*
 * Puts the area count and the final length into the header before the areas exist, so write must
 * be followed by exactly areaCount calls of appendRef.
 */
#include "export/excel/biff/BiffMergedCellsRecord.h"

#include "export/excel/biff/BiffBytes.h"

namespace tabra {
namespace {

constexpr int32_t kAreaSize = 8;

}  // namespace

// Three areas give a length of 2 + 8 * 3 = 26.
BiffMergedCellsRecord::BiffMergedCellsRecord(uint16_t areaCount)
    : BiffFixedRecord<2>(biff::kMergedCells, 2 + kAreaSize * areaCount)
{
    storeU16(body.data(), areaCount);
}

void BiffMergedCellsRecord::appendRef(BiffOutput& stream, int32_t firstColumn, int32_t firstRow, int32_t lastColumn,
                                      int32_t lastRow)
{
    uint8_t area[kAreaSize];
    storeU16(area, static_cast<uint16_t>(firstRow));
    storeU16(area + 2, static_cast<uint16_t>(lastRow));
    storeU16(area + 4, static_cast<uint16_t>(firstColumn));
    storeU16(area + 6, static_cast<uint16_t>(lastColumn));
    stream.write(area, sizeof area, true);
    bodyLength += kAreaSize;
}

}  // namespace tabra
