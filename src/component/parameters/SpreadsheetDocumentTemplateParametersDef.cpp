/*
 * Supplies the script type object of SpreadsheetDocumentTemplateParameters and registers it beside
 * the instance class, handing its member tables to ContextDef and its parameter descriptions to
 * templateParametersMethodParams.
 */
#include "component/parameters/SpreadsheetDocumentTemplateParametersDef.h"

#include "component/parameters/SpreadsheetDocumentTemplateParameters.h"
#include "component/registration/ClassRecord.h"
#include "component/scripting/DescribedMethods.h"
#include "core/UncountedObject.h"

namespace tabra {

namespace {

// The type object is registered as ProcessSingle under the type's id and carries categories and
// names; the instances are Ordinary and have a class id of their own, so the two ids must not be
// swapped.
ZOKA_ClassRecord gRecords[] = {
    makeClassRecord(kSpreadsheetDocumentTemplateParametersType.typeId,
                    &core::creator_uncounted<SpreadsheetDocumentTemplateParametersDef>, core::SharingKind::ProcessSingle,
                    &implementedCategories<core::IType::iid>, &typeNamesOf<kSpreadsheetDocumentTemplateParametersType>),
    makeClassRecord(kTemplateParametersClassId, &core::creator_plain_or_aggregated<SpreadsheetDocumentTemplateParameters>,
                    core::SharingKind::Ordinary),
};
// Must stay below gRecords, which it takes; constructing it when the program loads is its only use
// here.
const ClassRecordLink gLink(gRecords);

}  // namespace

SpreadsheetDocumentTemplateParametersDef::SpreadsheetDocumentTemplateParametersDef() noexcept
    : ContextDef(kSpreadsheetDocumentTemplateParametersType, templateParametersTables())
{
}

core::ComPtr<core::IValue> SpreadsheetDocumentTemplateParametersDef::createIValue()
{
    return createBound<SpreadsheetDocumentTemplateParameters>();
}

int SpreadsheetDocumentTemplateParametersDef::describeMethodParams(int methodIndex, int variantIndex,
                                                                   core::ContextVariantInfo* variant)
{
    return templateParametersMethodParams().describe(*this, methodIndex, variantIndex, variant);
}

}  // namespace tabra
