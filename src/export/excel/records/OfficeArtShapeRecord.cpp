/*
 * Builds a shape's FSP record with its id and zero flags, which can be set later at
 * kFspFlagsOffset.
 */
#include "export/excel/records/OfficeArtShapeRecord.h"

#include "export/excel/biff/BiffBytes.h"

namespace tabra {

namespace {

constexpr uint16_t kFspType = 0xF00A;
constexpr uint8_t kFspVersion = 2;

}  // namespace

OfficeArtBytesRecord makeOfficeArtFsp(uint32_t shapeId, uint16_t shapeType)
{
    std::vector<uint8_t> body;
    BiffBytes(body).u32(shapeId).u32(0);
    // Shape type 1 gives the header word 0xF00A0012.
    return OfficeArtBytesRecord(officeArtHeaderWord(kFspType, shapeType, kFspVersion), std::move(body));
}

}  // namespace tabra
