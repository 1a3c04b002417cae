// The class record of the SVG graphics context, which the drawing renderer and the HTML writers
// make by class identifier: an ordinary class made plain, or aggregated with an outer object.
#include "component/registration/ClassRecord.h"
#include "export/html/svg/SVGGraphicsContext.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecord =
    makeClassRecord(SVGGraphicsContext::kClassId, &SVGGraphicsContext::creator, core::SharingKind::Ordinary);
const ClassRecordLink gLink(gRecord);

}  // namespace

}  // namespace tabra
