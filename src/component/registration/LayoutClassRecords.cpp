// The class records of the layout layer's registered classes, which know nothing of registration
// themselves: the layouter, made plain or aggregated with an outer object; the paginator; the
// content painter; the component services object, a process service made aggregated into the
// process's holder on first use.
#include "component/registration/ClassRecord.h"
#include "layout/layouter/TabraLayouter.h"
#include "layout/painter/TabraContentPainter.h"
#include "layout/paginator/Paginator.h"
#include "layout/services/TabraEnvironment.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(TabraLayouter::kClassId, &TabraLayouter::creator, core::SharingKind::Ordinary),
    makeClassRecord(Paginator::kClassId, &Paginator::creator, core::SharingKind::Ordinary),
    makeClassRecord(TabraContentPainter::kClassId, &TabraContentPainter::creator, core::SharingKind::Ordinary),
    makeClassRecord(TabraEnvironment::kClassId, &TabraEnvironment::creator, core::SharingKind::Service,
                    &noCategories, &noTypeNames, &IComponentServices::iid),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
