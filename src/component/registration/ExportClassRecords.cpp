// The class records of the exporters, which the save entries make by class identifier.
#include "component/registration/ClassRecord.h"
#include "export/pdf/PdfExporter.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(PDFExporter::kClassId, &PDFExporter::creator, core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
