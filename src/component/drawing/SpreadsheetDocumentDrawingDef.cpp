/*
 * Registers the type object for single drawings and builds unbound drawing values. Creation sets
 * the type and the context definition on the new object before its value interface is handed out,
 * and parameter descriptions are taken from the shared drawing method table.
 */
#include "component/drawing/SpreadsheetDocumentDrawingDef.h"

#include "component/drawing/DrawingTables.h"
#include "component/drawing/SpreadsheetDocumentDrawing.h"
#include "component/registration/ClassRecord.h"
#include "component/scripting/DescribedMethods.h"
#include "core/UncountedObject.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecord =
    makeClassRecord(kSpreadsheetDocumentDrawingType.typeId, &core::creator_uncounted<SpreadsheetDocumentDrawingDef>,
                    core::SharingKind::ProcessSingle, &implementedCategories<core::IType::iid>,
                    &typeNamesOf<kSpreadsheetDocumentDrawingType>);
// Declared after gRecord because initialisation follows declaration order and the link needs the
// record.
const ClassRecordLink gLink(gRecord);

}  // namespace

SpreadsheetDocumentDrawingDef::SpreadsheetDocumentDrawingDef() noexcept
    : ContextDef(kSpreadsheetDocumentDrawingType, drawingTables())
{
}

core::ComPtr<core::IValue> SpreadsheetDocumentDrawingDef::createIValue()
{
    const core::ComPtr<SpreadsheetDocumentDrawing> object = createDrawingObject();
    // A drawing object that could not be made gives a null value, not an exception from here.
    if (!object) return nullptr;
    object->setIType(this);
    object->setIContextDef(this);
    return core::query<core::IValue>(static_cast<IDrawingObjectBinding*>(object.get()));
}

int SpreadsheetDocumentDrawingDef::describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant)
{
    return drawingMethodParams().describe(*this, methodIndex, variantIndex, variant);
}

}  // namespace tabra
