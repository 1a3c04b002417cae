/*
 * Wraps a document model as a script object by COM aggregation and manages the life of that pair.
 * The constructor only stores the model's creator; finalConstruct makes the model, links it back
 * to this object and binds the type, and finalRelease undoes the link before letting the model go.
 * Interface queries try the script object first and then the model.
 */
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
// Must stay below gRecord: objects at namespace scope in one file are initialised in the order
// they are declared.
const ClassRecordLink gLink(gRecord);

}  // namespace

DocumentScriptObject::DocumentScriptObject() : DocumentScriptObject(&createDocumentObject) {}

DocumentScriptObject::DocumentScriptObject(core::Creator modelCreator)
    : ScriptObjectBase(kSpreadsheetDocumentType, documentTables()), modelCreator_(modelCreator)
{
}

DocumentScriptObject* DocumentScriptObject::from(IUnknown* object) noexcept
{
    // An object without these operations gives a null pointer, which the cast keeps null.
    const core::ComPtr<IDocumentOperations> operations = core::query<IDocumentOperations>(object);
    // Only this class answers the document operations.
    return static_cast<DocumentScriptObject*>(operations.get());
}

void* DocumentScriptObject::findInterface(const IID& iid) noexcept
{
    // The script object's own interfaces win over the model's. While model_ is null, before
    // construction is complete or during release, only they are answered.
    if (void* scripting = findScriptInterface(iid)) return scripting;
    if (iid == IDocumentOperations::iid) return static_cast<IDocumentOperations*>(this);
    // The document's own table, which never asks back: a query may come from any thread.
    return model_ ? model_->findInterface(iid) : nullptr;
}

HRESULT DocumentScriptObject::finalConstruct()
{
    // Aggregation requires asking for IUnknown here: inner_ then holds the model's own unknown,
    // which controls its lifetime, while its other interfaces count on this object.
    const HRESULT hr = modelCreator_(controllingUnknown(), IUnknown::iid, inner_.putVoid());
    if (failed(hr)) return hr;
    // The cast goes through ITabraDocument so that the step down to SheetDocument can adjust the
    // address. model_ stays uncounted, since a reference counted on this object would keep it
    // alive forever.
    model_ = static_cast<SheetDocument*>(static_cast<ITabraDocument*>(core::find_in_inner(inner_.get(), ITabraDocument::iid)));
    if (!model_) return E_NOINTERFACE;
    model_->setFileEntries(this);
    bindToType(processDocumentType().get());
    return S_OK;
}

void DocumentScriptObject::finalRelease() noexcept
{
    // The order matters: the back link is cleared while the model still exists, and model_ is
    // nulled before inner_ is reset, so a query during the model's destruction cannot reach it.
    // The test covers a construction that failed before model_ was set.
    if (model_) model_->setFileEntries(nullptr);
    model_ = nullptr;
    inner_.reset();
}

void DocumentScriptObject::bindToType(core::IType* type)
{
    setIType(type);
    setIContextDef(core::query<core::IContextDef>(type).get());
}

bool DocumentScriptObject::isPropReadable(int propIndex)
{
    // Both conditions must hold: at compatibility version 2 GroupBackColor is unreadable whatever
    // its row flags say.
    return isPropertyOffered(propIndex) && IContextExtImplBase::isPropReadable(propIndex);
}

bool DocumentScriptObject::isPropWritable(int propIndex)
{
    return isPropertyOffered(propIndex) && IContextExtImplBase::isPropWritable(propIndex);
}

void DocumentScriptObject::refuseInCompactMode()
{
    if (model().isCompactMode()) raiseScriptError("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED");
}

HRESULT createDocumentScriptObject(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<DocumentScriptObject>(outer, iid, out);
}

core::ComPtr<ITabraDocument> newTabraDocument(core::IType* type)
{
    core::ComPtr<ITabraDocument> document;
    if (failed(core::create_plain<DocumentScriptObject>(ITabraDocument::iid, document.putVoid()))) return nullptr;
    // The object has just been made by this class, so from() finds it. Binding comes after
    // creation because finalConstruct sets the process's type first.
    if (type) DocumentScriptObject::from(document.get())->bindToType(type);
    return document;
}

}  // namespace tabra
