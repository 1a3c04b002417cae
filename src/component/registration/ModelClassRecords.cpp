// The class records of the model's registered classes, which know nothing of registration
// themselves: column sets, drawing items (the aggregated form is the embedded-table item), stream
// contexts, measuring contexts, change logs and picture holders. All are ordinary classes made
// plain, or aggregated with an outer object.
#include "component/registration/ClassRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/measure/ImportMeasureContext.h"
#include "model/pool/PictureHolder.h"
#include "model/sheet/ColumnSet.h"
#include "model/stream/StreamContext.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(ColumnSet::kClassId, &ColumnSet::creator, core::SharingKind::Ordinary),
    makeClassRecord(DrawingItem::kClassId, &DrawingItem::creator, core::SharingKind::Ordinary),
    makeClassRecord(StreamContext::kClassId, &StreamContext::creator, core::SharingKind::Ordinary),
    makeClassRecord(kMeasureContextClassId, &createMeasureContext, core::SharingKind::Ordinary),
    makeClassRecord(kChangeLogClassId, &createChangeLogObject, core::SharingKind::Ordinary),
    makeClassRecord(PictureHolder::kClassId, &PictureHolder::creator, core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
