/*
 * Builds the BOF and DIMENSIONS records by storing each field at its byte offset in a fixed-size
 * body, and reads the row bounds back from a finished DIMENSIONS record. The two readers share
 * their offsets with makeDimensionsRecord, so the layout has to change in both places together.
 */
#include "export/excel/biff/BiffSubstreamRecords.h"

#include "export/excel/biff/BiffBytes.h"

namespace tabra {
namespace {

constexpr uint16_t kBiff8Version = 0x0600;
constexpr uint16_t kBuild = 0x10D3;
constexpr uint16_t kBuildYear = 0x07CC;
constexpr uint32_t kHistoryFlags = 0x000000C1;
constexpr uint32_t kLowestVersion = 0x00000006;

}  // namespace

BiffFixed16Record makeBofRecord(uint16_t substreamType)
{
    BiffFixed16Record bof(biff::kBof);
    uint8_t* body = bof.body.data();
    storeU16(body, kBiff8Version);
    storeU16(body + 2, substreamType);
    storeU16(body + 4, kBuild);
    storeU16(body + 6, kBuildYear);
    storeU32(body + 8, kHistoryFlags);
    storeU32(body + 12, kLowestVersion);
    return bof;
}

BiffFixed14Record makeDimensionsRecord(uint32_t firstRow, uint32_t rowEnd, uint16_t firstColumn, uint16_t columnEnd)
{
    BiffFixed14Record dimensions(biff::kDimensions);
    uint8_t* body = dimensions.body.data();
    storeU32(body, firstRow);
    storeU32(body + 4, rowEnd);
    // The columns take two bytes each, so the fields end at byte 12 and the last two bytes keep
    // their constructed value.
    storeU16(body + 8, firstColumn);
    storeU16(body + 10, columnEnd);
    return dimensions;
}

uint32_t dimensionsFirstRow(const BiffFixed14Record& dimensions) { return loadU32(dimensions.body.data()); }
// The end is exclusive: rows 0 to 9 are stored as 0 and 10.
uint32_t dimensionsRowEnd(const BiffFixed14Record& dimensions) { return loadU32(dimensions.body.data() + 4); }

}  // namespace tabra
