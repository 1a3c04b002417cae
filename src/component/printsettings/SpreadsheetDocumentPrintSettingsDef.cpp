// The type object of SpreadsheetDocumentPrintSettings, with neither properties nor methods; it
// makes new, empty print settings. The instance class registers under the print-settings store's
// class identifier and so replaces the platform's plain store in the process.
#include "component/printsettings/SpreadsheetDocumentPrintSettings.h"
#include "component/registration/ClassRecord.h"
#include "component/scripting/ContextDef.h"
#include "core/UncountedObject.h"

namespace tabra {

namespace {

class SpreadsheetDocumentPrintSettingsDef : public ContextDef {
public:
    SpreadsheetDocumentPrintSettingsDef() noexcept : ContextDef(kSpreadsheetDocumentPrintSettingsType, {}) {}
    core::ComPtr<core::IValue> createIValue() override { return createBound<SpreadsheetDocumentPrintSettings>(); }
};

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(kSpreadsheetDocumentPrintSettingsType.typeId, &core::creator_uncounted<SpreadsheetDocumentPrintSettingsDef>,
                    core::SharingKind::ProcessSingle, &implementedCategories<core::IType::iid>,
                    &typeNamesOf<kSpreadsheetDocumentPrintSettingsType>),
    makeClassRecord(SpreadsheetDocumentPrintSettings::kClassId,
                    &core::creator_plain_or_aggregated<SpreadsheetDocumentPrintSettings>, core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
