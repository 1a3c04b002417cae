#pragma once
// OfficeArtFSP, a shape: its id and flags (set when the shape's properties are built), with the
// shape type as the header's instance.
#include <cstdint>

#include "export/excel/officeart/OfficeArtRecord.h"

namespace tabra {

inline constexpr size_t kFspFlagsOffset = 4;

OfficeArtBytesRecord makeOfficeArtFsp(uint32_t shapeId, uint16_t shapeType);

}  // namespace tabra
