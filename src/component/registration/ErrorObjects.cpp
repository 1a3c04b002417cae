/*
 * Registers each error object under the class identifier of the exception it holds, so that
 * identifier alone is enough to make the object that carries the exception.
 */
#include "component/registration/ErrorObjects.h"

#include "component/registration/ClassRecord.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(TabraException::kClassId, &core::creator_plain_only<TabraErrorObject>, core::SharingKind::Ordinary),
    makeClassRecord(TabraLayouterException::kClassId, &core::creator_plain_only<TabraLayouterErrorObject>,
                    core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
