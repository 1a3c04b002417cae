/*
 * Registers the range's type object as a single object per process and answers questions about the
 * type from the same tables that the ranges use. Creation is refused in three matching places:
 * hasCtor says no for any argument count, and both createIValue and ctor return null.
 */
#include "component/range/SpreadsheetDocumentRangeDef.h"

#include "component/range/RangeTables.h"
#include "component/registration/ClassRecord.h"
#include "component/scripting/DescribedMethods.h"
#include "core/UncountedObject.h"

namespace tabra {

namespace {

ZOKA_ClassRecord gRecord =
    makeClassRecord(kSpreadsheetDocumentRangeType.typeId, &core::creator_uncounted<SpreadsheetDocumentRangeDef>,
                    core::SharingKind::ProcessSingle, &implementedCategories<core::IType::iid>,
                    &typeNamesOf<kSpreadsheetDocumentRangeType>);
// Must stay below gRecord: statics of one source file are initialized in order of definition.
const ClassRecordLink gLink(gRecord);

}  // namespace

SpreadsheetDocumentRangeDef::SpreadsheetDocumentRangeDef() noexcept : ContextDef(kSpreadsheetDocumentRangeType, rangeTables()) {}

core::ComPtr<core::IValue> SpreadsheetDocumentRangeDef::createIValue() { return nullptr; }

bool SpreadsheetDocumentRangeDef::hasCtor(int) { return false; }

core::ComPtr<core::IValue> SpreadsheetDocumentRangeDef::ctor(const core::ArgumentList&) { return nullptr; }

int SpreadsheetDocumentRangeDef::describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant)
{
    return rangeMethodParams().describe(*this, methodIndex, variantIndex, variant);
}

}  // namespace tabra
