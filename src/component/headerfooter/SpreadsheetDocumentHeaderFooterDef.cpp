// The type object of SpreadsheetDocumentHeaderFooter and the class records of the type and of
// its instances (made without an owner).
#include "component/headerfooter/SpreadsheetDocumentHeaderFooter.h"
#include "component/registration/ClassRecord.h"
#include "component/scripting/ContextDef.h"
#include "core/UncountedObject.h"

namespace tabra {

namespace {

class SpreadsheetDocumentHeaderFooterDef : public ContextDef {
public:
    SpreadsheetDocumentHeaderFooterDef() noexcept : ContextDef(kSpreadsheetDocumentHeaderFooterType, headerFooterTables()) {}
    core::ComPtr<core::IValue> createIValue() override { return createBound<SpreadsheetDocumentHeaderFooter>(); }
};

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(kSpreadsheetDocumentHeaderFooterType.typeId, &core::creator_uncounted<SpreadsheetDocumentHeaderFooterDef>,
                    core::SharingKind::ProcessSingle, &implementedCategories<core::IType::iid>,
                    &typeNamesOf<kSpreadsheetDocumentHeaderFooterType>),
    makeClassRecord(kHeaderFooterClassId, &core::creator_plain_or_aggregated<SpreadsheetDocumentHeaderFooter>,
                    core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
