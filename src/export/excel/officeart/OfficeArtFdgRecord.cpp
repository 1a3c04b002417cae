/*
 * Fills the 8-byte FDG body: for 3 shapes it holds 3 and 3 + 1024 - 1 = 1026.
 */
#include "export/excel/officeart/OfficeArtFdgRecord.h"

#include "export/excel/biff/BiffBytes.h"

namespace tabra {

OfficeArtFdgRecord::OfficeArtFdgRecord(uint32_t shapeCount) : OfficeArtBytesRecord(kOfficeArtFdg)
{
    BiffBytes(body).u32(shapeCount).u32(shapeCount + kOfficeArtFirstShapeId - 1);
}

}  // namespace tabra
