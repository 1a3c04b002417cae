#include "component/document/DocumentScriptObject.h"

#include "component/document/DocumentPropertyValues.h"
#include "component/document/DocumentTables.h"
#include "component/registration/ClassRecord.h"
#include "component/scripting/ContextExceptions.h"
#include "core/Process.h"

namespace tabra {

namespace {

// The SpreadsheetDocument type object of the current process, or null.
core::ComPtr<core::IType> processDocumentType()
{
    core::ZOKA_Process* process = core::current_process();
    return process ? process->createObject<core::IType>(kSpreadsheetDocumentType.typeId) : nullptr;
}

ZOKA_ClassRecord gRecord = makeClassRecord(kTabraDocumentClassId, &createDocumentScriptObject, core::SharingKind::Ordinary);
const ClassRecordLink gLink(gRecord);

}  // namespace

DocumentScriptObject::DocumentScriptObject() : ScriptObjectBase(kSpreadsheetDocumentType, documentTables()) {}

void* DocumentScriptObject::findInterface(const IID& iid) noexcept
{
    // The model answers IUnknown (the identity of the document) and, last, what its extension adds.
    if (iid != IUnknown::iid) {
        if (void* scripting = findScriptInterface(iid)) return scripting;
        if (iid == IDocumentOperations::iid) return static_cast<IDocumentOperations*>(this);
    }
    return SheetDocument::findInterface(iid);
}

HRESULT DocumentScriptObject::finalConstruct()
{
    const HRESULT hr = SheetDocument::finalConstruct();
    if (succeeded(hr)) bindToType(processDocumentType().get());
    return hr;
}

void DocumentScriptObject::bindToType(core::IType* type)
{
    setIType(type);
    setIContextDef(core::query<core::IContextDef>(type).get());
}

bool DocumentScriptObject::isPropReadable(int propIndex)
{
    return isPropertyOffered(propIndex) && IContextExtImplBase::isPropReadable(propIndex);
}

bool DocumentScriptObject::isPropWritable(int propIndex)
{
    return isPropertyOffered(propIndex) && IContextExtImplBase::isPropWritable(propIndex);
}

void DocumentScriptObject::refuseInCompactMode()
{
    if (isCompactMode()) raiseScriptError("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED");
}

HRESULT createDocumentScriptObject(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<DocumentScriptObject>(outer, iid, out);
}

core::ComPtr<ITabraDocument> newTabraDocument(core::IType* type)
{
    core::ComPtr<ITabraDocument> document;
    if (failed(core::create_plain<DocumentScriptObject>(ITabraDocument::iid, document.putVoid()))) return nullptr;
    if (type) static_cast<DocumentScriptObject*>(document.get())->bindToType(type);
    return document;
}

}  // namespace tabra
