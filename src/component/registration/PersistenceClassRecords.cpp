// The class records of the persistence layer's registered classes: the static-functions service,
// of which the process keeps one object (ended through core::IDestroy), and the document writer,
// made plain or aggregated.
#include "component/registration/ClassRecord.h"
#include "persistence/save/DocumentWriter.h"
#include "persistence/save/StaticFunctionsService.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(StaticFunctionsService::kClassId, &StaticFunctionsService::creator, core::SharingKind::ProcessSingle),
    makeClassRecord(DocumentWriter::kClassId, &DocumentWriter::creator, core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
