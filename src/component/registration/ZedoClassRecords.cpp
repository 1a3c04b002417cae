// The class records of the ZEDO value types: the document's, of which the process keeps one
// object (ended through core::IDestroy), and the print settings', made plain only.
#include "component/printsettings/PrintSettingsZedoType.h"
#include "component/registration/ClassRecord.h"
#include "component/zedo/SpreadsheetDocumentZedoType.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(SpreadsheetDocumentZedoType::kClassId, &SpreadsheetDocumentZedoType::creator,
                    core::SharingKind::ProcessSingle),
    makeClassRecord(PrintSettingsZedoType::kClassId, &core::creator_plain_only<PrintSettingsZedoType>,
                    core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
