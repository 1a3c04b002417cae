#pragma once
// OfficeArtFDG of a sheet's drawing: the number of shapes and the last shape id used.
#include <cstdint>

#include "export/excel/officeart/OfficeArtRecord.h"

namespace tabra {

inline constexpr uint32_t kOfficeArtFdg = 0xF0080010;
// Shape ids of a sheet's drawing start above this.
inline constexpr uint32_t kOfficeArtFirstShapeId = 1024;

class OfficeArtFdgRecord : public OfficeArtBytesRecord {
public:
    explicit OfficeArtFdgRecord(uint32_t shapeCount);
};

}  // namespace tabra
