/*
 * Keeps the shape-id table in the record's body itself: addCluster reads the counters back from
 * the bytes, raises them and stores the drawing's cluster behind them.
 */
#include "export/excel/records/OfficeArtDggRecord.h"

#include "export/excel/biff/BiffBytes.h"

namespace tabra {

namespace {

constexpr uint16_t kDggType = 0xF006;
constexpr uint32_t kShapesPerCluster = 1024;
constexpr size_t kSpidMaxOffset = 0;
constexpr size_t kClusterCountOffset = 4;
constexpr size_t kShapesSavedOffset = 8;
constexpr size_t kDrawingsSavedOffset = 12;
// Drawing 1 lands at 8 + 8 * 1 = 16, right behind the fixed fields.
constexpr size_t kFirstClusterOffset = 8;  // from the second cluster slot on: cluster n at 8 + 8n
constexpr size_t kClusterSize = 8;

}  // namespace

OfficeArtDggRecord::OfficeArtDggRecord() : OfficeArtBytesRecord(officeArtHeaderWord(kDggType, 0, 0), std::vector<uint8_t>(16, 0))
{
    storeU32(body.data() + kSpidMaxOffset, kShapesPerCluster);
    storeU32(body.data() + kClusterCountOffset, 1);
}

void OfficeArtDggRecord::addCluster(uint32_t drawingId, uint32_t shapeCount)
{
    // An id of 0 would give offset 8 and overwrite the saved counts.
    if (drawingId == 0 || drawingId > kOfficeArtMaxInstance) return;
    // The count starts at 1, so the first call stores a count of 2, a highest id of 1024 and 1
    // drawing; the second stores 3, 2048 and 2.
    const uint32_t clusters = loadU32(body.data() + kClusterCountOffset);
    storeU32(body.data() + kClusterCountOffset, clusters + 1);
    storeU32(body.data() + kSpidMaxOffset, clusters * kShapesPerCluster);
    storeU32(body.data() + kShapesSavedOffset, loadU32(body.data() + kShapesSavedOffset) + shapeCount);
    storeU32(body.data() + kDrawingsSavedOffset, clusters);
    const size_t offset = kFirstClusterOffset + kClusterSize * drawingId;
    if (body.size() < offset + kClusterSize) body.resize(offset + kClusterSize, 0);
    storeU32(body.data() + offset, drawingId);
    storeU32(body.data() + offset + 4, shapeCount);
}

}  // namespace tabra
