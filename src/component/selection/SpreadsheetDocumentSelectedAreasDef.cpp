// The type object of SpreadsheetDocumentSelectedAreas and the class records of the type and of
// its instances (made without a document). The type is a collection of ranges and drawings.
#include "component/registration/ClassRecord.h"
#include "component/scripting/ContextDef.h"
#include "component/scripting/DescribedMethods.h"
#include "component/selection/SpreadsheetDocumentSelectedAreas.h"
#include "core/UncountedObject.h"

namespace tabra {

namespace {

inline constexpr GUID kSelectedAreasClassId = core::guid("{1CF00F0A-F81B-4D92-8CE9-9A34903F5FAF}");

core::TypeDomainPattern rangeOrDrawing()
{
    return {kSpreadsheetDocumentRangeType.typeId, kSpreadsheetDocumentDrawingType.typeId};
}

class SpreadsheetDocumentSelectedAreasDef : public ContextDef {
public:
    SpreadsheetDocumentSelectedAreasDef() noexcept : ContextDef(kSpreadsheetDocumentSelectedAreasType, selectedAreasTables()) {}
    core::ComPtr<core::IValue> createIValue() override { return createBound<SpreadsheetDocumentSelectedAreas>(); }
    bool isCollection() override { return true; }
    void getCollectionItemInfo(core::ContextValueInfo& out) override
    {
        out.types = rangeOrDrawing();
        out.anyType = false;
    }
    bool getPropTypePattern(int, core::TypeDomainPattern& out) override
    {
        out = rangeOrDrawing();
        return true;
    }
    int describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant) override
    {
        return selectedAreasMethodParams().describe(*this, methodIndex, variantIndex, variant);
    }
};

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(kSpreadsheetDocumentSelectedAreasType.typeId, &core::creator_uncounted<SpreadsheetDocumentSelectedAreasDef>,
                    core::SharingKind::ProcessSingle, &implementedCategories<core::IType::iid>,
                    &typeNamesOf<kSpreadsheetDocumentSelectedAreasType>),
    makeClassRecord(kSelectedAreasClassId, &core::creator_plain_or_aggregated<SpreadsheetDocumentSelectedAreas>,
                    core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
