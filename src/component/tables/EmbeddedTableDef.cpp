// The type objects of EmbeddedTable and EmbeddedTableCollection, and the class records of the
// types, of the tables the document makes and of collections made without a document.
#include "component/registration/ClassRecord.h"
#include "component/scripting/ContextDef.h"
#include "component/scripting/DescribedMethods.h"
#include "component/tables/EmbeddedTableCollection.h"
#include "component/tables/EmbeddedTableObject.h"
#include "core/UncountedObject.h"

namespace tabra {

namespace {

class EmbeddedTableDef : public ContextDef {
public:
    EmbeddedTableDef() noexcept : ContextDef(kEmbeddedTableType, embeddedTableTables()) {}
    core::ComPtr<core::IValue> createIValue() override { return createBound<EmbeddedTableObject>(); }
};

inline constexpr GUID kEmbeddedTableCollectionClassId = core::guid("{696E2004-BFDE-4511-A0ED-4B0EE33DBB6F}");

class EmbeddedTableCollectionDef : public ContextDef {
public:
    EmbeddedTableCollectionDef() noexcept : ContextDef(kEmbeddedTableCollectionType, embeddedTableCollectionTables()) {}
    core::ComPtr<core::IValue> createIValue() override { return createBound<EmbeddedTableCollection>(); }
    bool isCollection() override { return true; }
    int describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant) override
    {
        return embeddedTableCollectionMethodParams().describe(*this, methodIndex, variantIndex, variant);
    }
};

ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(kEmbeddedTableType.typeId, &core::creator_uncounted<EmbeddedTableDef>, core::SharingKind::ProcessSingle,
                    &implementedCategories<core::IType::iid>, &typeNamesOf<kEmbeddedTableType>),
    makeClassRecord(kEmbeddedTableClassId, &core::creator_plain_or_aggregated<EmbeddedTableObject>, core::SharingKind::Ordinary),
    makeClassRecord(kEmbeddedTableCollectionType.typeId, &core::creator_uncounted<EmbeddedTableCollectionDef>,
                    core::SharingKind::ProcessSingle, &implementedCategories<core::IType::iid>,
                    &typeNamesOf<kEmbeddedTableCollectionType>),
    makeClassRecord(kEmbeddedTableCollectionClassId, &core::creator_plain_or_aggregated<EmbeddedTableCollection>,
                    core::SharingKind::Ordinary),
};
const ClassRecordLink gLink(gRecords);

}  // namespace

}  // namespace tabra
