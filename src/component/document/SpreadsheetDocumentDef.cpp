/*
 * Registers the type object through a static class record and answers questions about the type.
 * The constructor hands the document's tables to the base class, whose answers the property checks
 * narrow further. Both ways of creating a document end in the same call.
 */
#include "component/document/SpreadsheetDocumentDef.h"

#include "component/document/DocumentParameterDescriptions.h"
#include "component/document/DocumentPropertyValues.h"
#include "component/document/DocumentTables.h"
#include "component/document/DocumentScriptObject.h"
#include "component/registration/ClassRecord.h"
#include "core/UncountedObject.h"

namespace tabra {

namespace {

// The method that the type reports in method category 1.
constexpr int kWriteMethodIndex = 1;

ZOKA_ClassRecord gRecord =
    makeClassRecord(kSpreadsheetDocumentType.typeId, &core::creator_uncounted<SpreadsheetDocumentDef>,
                    core::SharingKind::ProcessSingle, &implementedCategories<core::IType::iid>,
                    &typeNamesOf<kSpreadsheetDocumentType>);
// Declared after the record because statics of one file are initialized in order, and the link is
// built from the record.
const ClassRecordLink gLink(gRecord);

}  // namespace

SpreadsheetDocumentDef::SpreadsheetDocumentDef() noexcept : ContextDef(kSpreadsheetDocumentType, documentTables()) {}

core::ComPtr<core::IValue> SpreadsheetDocumentDef::createIValue()
{
    return core::query<core::IValue>(newTabraDocument(this));
}

bool SpreadsheetDocumentDef::isPropReadable(int propIndex)
{
    // A property that is not offered is unreadable whatever its row says; the base class is asked
    // only about the others.
    return isPropertyOffered(propIndex) && ContextDef::isPropReadable(propIndex);
}

bool SpreadsheetDocumentDef::isPropWritable(int propIndex)
{
    return isPropertyOffered(propIndex) && ContextDef::isPropWritable(propIndex);
}

bool SpreadsheetDocumentDef::hasCtor(int argumentCount) { return argumentCount == 0; }

// The arguments can be ignored, since hasCtor accepts only a count of 0.
core::ComPtr<core::IValue> SpreadsheetDocumentDef::ctor(const core::ArgumentList&) { return createIValue(); }

int SpreadsheetDocumentDef::describeMethodParams(int methodIndex, int variantIndex, core::ContextVariantInfo* variant)
{
    return documentMethodParams().describe(*this, methodIndex, variantIndex, variant);
}

bool SpreadsheetDocumentDef::isMethodInCategory1(int methodIndex) { return methodIndex == kWriteMethodIndex; }

}  // namespace tabra
