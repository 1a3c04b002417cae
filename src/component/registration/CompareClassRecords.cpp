// The class records of the document comparator and the document merger, each made plain or aggregated with an outer object.
#include "compare/DocumentComparator.h"
#include "compare/DocumentMerger.h"
#include "component/registration/ClassRecord.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecord = makeClassRecord(DocumentComparator::kClassId, &core::creator_plain_or_aggregated<DocumentComparator>,
                                           core::SharingKind::Ordinary);
const ClassRecordLink gLink(gRecord);
ZOKA_ClassRecord gMergerRecord = makeClassRecord(DocumentMerger::kClassId, &core::creator_plain_or_aggregated<DocumentMerger>,
                                                 core::SharingKind::Ordinary);
const ClassRecordLink gMergerLink(gMergerRecord);

}  // namespace

}  // namespace tabra
