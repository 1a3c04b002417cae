// The class record of the file-type catalog: an ordinary class made plain.
#include "component/files/FileTypeCatalog.h"
#include "component/registration/ClassRecord.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecord =
    makeClassRecord(FileTypeCatalog::kClassId, &core::creator_plain_only<FileTypeCatalog>, core::SharingKind::Ordinary);
const ClassRecordLink gLink(gRecord);

}  // namespace

}  // namespace tabra
