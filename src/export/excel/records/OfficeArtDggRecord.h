#pragma once
// OfficeArtFDGG, the drawing group's shape-id bookkeeping: the highest shape id, the cluster
// count, the saved shape and drawing counts, then one cluster (drawing id, shapes) per drawing.
#include <cstdint>

#include "export/excel/officeart/OfficeArtRecord.h"

namespace tabra {

class OfficeArtDggRecord : public OfficeArtBytesRecord {
public:
    // spidMax 1024, one cluster, nothing saved.
    OfficeArtDggRecord();
    // The drawing's cluster, drawings added with the ids 1, 2, 3 and on: each takes the next
    // 1024 shape ids. An id of 0 or past what a drawing record holds (4,095) adds nothing.
    void addCluster(uint32_t drawingId, uint32_t shapeCount);
};

}  // namespace tabra
