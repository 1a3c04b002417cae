// The type object of SpreadsheetDocumentAreaCollection and the class records of the type and of
// its instances (made without a document). The type is a collection of ranges and drawings.
#include "component/namedareas/SpreadsheetDocumentAreaCollection.h"
#include "component/registration/ClassRecord.h"
#include "component/scripting/ContextDef.h"
#include "core/UncountedObject.h"

namespace tabra {

namespace {

inline constexpr GUID kAreaCollectionClassId = core::guid("{61A43923-EC36-4796-8135-A0E124485235}");

class SpreadsheetDocumentAreaCollectionDef : public ContextDef {
public:
    SpreadsheetDocumentAreaCollectionDef() noexcept
        : ContextDef(kSpreadsheetDocumentAreaCollectionType, areaCollectionTables())
    {
    }
    core::ComPtr<core::IValue> createIValue() override { return createBound<SpreadsheetDocumentAreaCollection>(); }
    bool isCollection() override { return true; }
    void getCollectionItemInfo(core::ContextValueInfo& out) override
    {
        out.types = core::TypeDomainPattern{kSpreadsheetDocumentRangeType.typeId, kSpreadsheetDocumentDrawingType.typeId};
        out.anyType = false;
    }
};

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(kSpreadsheetDocumentAreaCollectionType.typeId,
                    &core::creator_uncounted<SpreadsheetDocumentAreaCollectionDef>, core::SharingKind::ProcessSingle,
                    &implementedCategories<core::IType::iid>, &typeNamesOf<kSpreadsheetDocumentAreaCollectionType>),
    makeClassRecord(kAreaCollectionClassId, &core::creator_plain_or_aggregated<SpreadsheetDocumentAreaCollection>,
                    core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
