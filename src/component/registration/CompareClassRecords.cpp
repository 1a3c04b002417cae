// The class record of the document comparator, made plain or aggregated with an outer object.
#include "compare/DocumentComparator.h"
#include "component/registration/ClassRecord.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecord = makeClassRecord(DocumentComparator::kClassId, &core::creator_plain_or_aggregated<DocumentComparator>,
                                           core::SharingKind::Ordinary);
const ClassRecordLink gLink(gRecord);

}  // namespace

}  // namespace tabra
