// The class records of the layout layer's registered classes: the layouter, made plain or
// aggregated with an outer object, the paginator and the content painter.
#include "component/registration/ClassRecord.h"
#include "layout/layouter/TabraLayouter.h"
#include "layout/painter/TabraContentPainter.h"
#include "layout/paginator/Paginator.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(TabraLayouter::kClassId, &TabraLayouter::creator, core::SharingKind::Ordinary),
    makeClassRecord(Paginator::kClassId, &Paginator::creator, core::SharingKind::Ordinary),
    makeClassRecord(TabraContentPainter::kClassId, &TabraContentPainter::creator, core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
