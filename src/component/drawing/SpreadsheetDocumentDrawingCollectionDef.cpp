/*
 * Registers the type object for drawing collections and builds collection values on request. The
 * class record holds the creator function and the link object enters that record at start-up. A
 * new collection comes from createDrawingCollection with no handle and gets this object as both
 * its type and its context definition before it leaves as a value.
 */
#include "component/drawing/SpreadsheetDocumentDrawingCollectionDef.h"

#include "component/drawing/DrawingCollectionTables.h"
#include "component/drawing/SpreadsheetDocumentDrawingCollection.h"
#include "component/registration/ClassRecord.h"
#include "component/scripting/DescribedMethods.h"
#include "core/UncountedObject.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecord = makeClassRecord(kSpreadsheetDocumentDrawingCollectionType.typeId,
                                           &core::creator_uncounted<SpreadsheetDocumentDrawingCollectionDef>,
                                           core::SharingKind::ProcessSingle, &implementedCategories<core::IType::iid>,
                                           &typeNamesOf<kSpreadsheetDocumentDrawingCollectionType>);
// Must stay below gRecord: objects of one source file are initialised in the order they are
// declared, and the link takes the record.
const ClassRecordLink gLink(gRecord);

}  // namespace

SpreadsheetDocumentDrawingCollectionDef::SpreadsheetDocumentDrawingCollectionDef() noexcept
    : ContextDef(kSpreadsheetDocumentDrawingCollectionType, drawingCollectionTables())
{
}

core::ComPtr<core::IValue> SpreadsheetDocumentDrawingCollectionDef::createIValue()
{
    const core::ComPtr<SpreadsheetDocumentDrawingCollection> collection = createDrawingCollection(nullptr);
    if (!collection) return nullptr;
    collection->setIType(this);
    collection->setIContextDef(this);
    // The cast picks one interface base of the collection as the starting point of the query.
    return core::query<core::IValue>(static_cast<core::IEnumerable*>(collection.get()));
}

bool SpreadsheetDocumentDrawingCollectionDef::isCollection() { return true; }

void SpreadsheetDocumentDrawingCollectionDef::getCollectionItemInfo(core::ContextValueInfo& out)
{
    // Clears whatever the caller left in the structure, so only the item type is set.
    out = core::ContextValueInfo();
    out.types = core::TypeDomainPattern(kSpreadsheetDocumentDrawingType.typeId);
}

int SpreadsheetDocumentDrawingCollectionDef::describeMethodParams(int methodIndex, int variantIndex,
                                                                  core::ContextVariantInfo* variant)
{
    return drawingCollectionMethodParams().describe(*this, methodIndex, variantIndex, variant);
}

}  // namespace tabra
