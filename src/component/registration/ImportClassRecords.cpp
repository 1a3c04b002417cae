// The class records of the importers, which the document makes by class identifier when it reads
// a file of their type.
#include "component/registration/ClassRecord.h"
#include "import/ods/OdsImporterObject.h"
#include "import/xls/XlsImporterObject.h"
#include "import/xlsx/XlsxImporterObject.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(xlsx::XlsxImporterObject::kClassId, &xlsx::XlsxImporterObject::creator, core::SharingKind::Ordinary),
    makeClassRecord(xls::XlsImporterObject::kClassId, &xls::XlsImporterObject::creator, core::SharingKind::Ordinary),
    makeClassRecord(ods::OdsImporterObject::kClassId, &ods::OdsImporterObject::creator, core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
