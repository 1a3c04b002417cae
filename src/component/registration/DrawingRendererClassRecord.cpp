// The class record of the drawing renderer of the layout layer: an ordinary class made plain, or
// aggregated with an outer object.
#include "component/registration/ClassRecord.h"
#include "layout/render/DrawingRenderer.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecord = makeClassRecord(DrawingRenderer::kClassId, &DrawingRenderer::creator, core::SharingKind::Ordinary);
const ClassRecordLink gLink(gRecord);

}  // namespace

}  // namespace tabra
