/*
 * Implements the scripting object that stands for one model drawing, and registers both its class
 * and the function by which a document makes such objects. A property call arrives with a visible
 * index, which rowOf turns into a table row for the bound drawing's kind; the base class then runs
 * that row's handler. The bound handle and drawing are the state the property calls share, and
 * without both of them the object reports no properties. An object is made unbound first and has
 * to be given its document and drawing through bind.
 */
#include "component/drawing/SpreadsheetDocumentDrawing.h"

#include "component/drawing/DrawingChangeSteps.h"
#include "component/drawing/DrawingPropertyRules.h"
#include "component/drawing/DrawingTables.h"
#include "component/registration/ClassRecord.h"
#include "component/scripting/ContextExceptions.h"
#include "core/Process.h"
#include "model/common/TextUtilities.h"
#include "model/drawing/DrawingObjectMaker.h"
#include "model/format/CellFormatProperties.h"

namespace tabra {

namespace {

HRESULT createDrawingObjectClass(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<SpreadsheetDocumentDrawing>(outer, iid, out);
}

ZOKA_ClassRecord gRecord =
    makeClassRecord(SpreadsheetDocumentDrawing::kClassId, &createDrawingObjectClass, core::SharingKind::Ordinary);
// Statics of one source file are initialised from top to bottom, so the record is filled before it
// is linked. Keep this order.
const ClassRecordLink gLink(gRecord);

// The document makes its drawing objects with this class from start-up on.
const DrawingObjectMaker gPreviousMaker = setDrawingObjectMaker(&makeBoundDrawingObject);

}  // namespace

SpreadsheetDocumentDrawing::SpreadsheetDocumentDrawing() : ScriptObjectBase(kSpreadsheetDocumentDrawingType, drawingTables())
{
}

void* SpreadsheetDocumentDrawing::findInterface(const IID& iid) noexcept
{
    // The object's own interfaces are tried first, so an extension cannot replace one of them; it
    // is asked last.
    if (void* scripting = findScriptInterface(iid)) return scripting;
    if (iid == IDrawingObject::iid) return static_cast<IDrawingObjectBinding*>(this);
    if (iid == IDrawingFormat::iid || iid == IFormatAccess::iid) return static_cast<IDrawingFormat*>(this);
    return extension_.find(iid);
}

HRESULT SpreadsheetDocumentDrawing::finalConstruct()
{
    // The extension gets the controlling unknown, so an interface obtained from it leads back to
    // this object's identity, or to the outer object's when this one is itself aggregated.
    extension_.aggregate(kExtensionCategory, controllingUnknown());
    return S_OK;
}

void SpreadsheetDocumentDrawing::finalRelease() noexcept
{
    // The extension goes first, while the drawing and the document handle are still held.
    extension_.release();
    drawing_ = nullptr;
    handle_ = nullptr;
}

// ---- Binding -----------------------------------------------------------------------------------

core::ComPtr<ITabraDocument> SpreadsheetDocumentDrawing::getDocument()
{
    // The document answers its handle and its main interface alike.
    return handle_ ? core::query<ITabraDocument>(handle_) : nullptr;
}

core::ComPtr<DrawingItem> SpreadsheetDocumentDrawing::getModelDrawing() { return drawing_; }

void SpreadsheetDocumentDrawing::bind(ITabraDocumentHandle* document, DrawingItem* drawing)
{
    // The new pair is held before the old one is let go. Binding again to the same drawing, when
    // this object has the last reference to it, would otherwise destroy it midway.
    core::ComPtr<ITabraDocumentHandle> newHandle(document);
    core::ComPtr<DrawingItem> newDrawing(drawing);
    handle_ = std::move(newHandle);
    drawing_ = std::move(newDrawing);
}

// ---- Context ----------------------------------------------------------------------------------

int SpreadsheetDocumentDrawing::rowOf(int propIndex)
{
    // Without a drawing there is no kind to map by, so the index passes unchanged.
    return drawing_ ? drawing_rules::tableRow(drawing_->getDrawingType(), propIndex) : propIndex;
}

bool SpreadsheetDocumentDrawing::formatContainsValue()
{
    // The flag is read from the document's format table at the time of the call and is not kept,
    // so a changed format shows or hides the value rows at once. A missing document, drawing,
    // format or property counts as false.
    const core::ComPtr<ITabraDocument> document = getDocument();
    if (!document || !drawing_) return false;
    const CellFormat* format = document->getFormat(drawing_->getContent().getFormatIndex());
    uint32_t contains = 0;
    return format && format->getProperty(kPropContainsValue, contains) && contains != 0;
}

int SpreadsheetDocumentDrawing::getNProps()
{
    if (!handle_ || !drawing_) return 0;
    return drawing_rules::visibleCount(drawing_->getDrawingType());
}

const char16_t* SpreadsheetDocumentDrawing::getPropName(int propIndex, int language)
{
    return IContextExtImplBase::getPropName(rowOf(propIndex), language);
}

bool SpreadsheetDocumentDrawing::isPropReadable(int propIndex)
{
    if (!handle_ || !drawing_) return false;
    return drawing_rules::isReadable(drawing_->getDrawingType(), rowOf(propIndex), formatContainsValue());
}

bool SpreadsheetDocumentDrawing::isPropWritable(int propIndex)
{
    if (!handle_ || !drawing_) return false;
    return drawing_rules::isWritable(drawing_->getDrawingType(), rowOf(propIndex), formatContainsValue());
}

int SpreadsheetDocumentDrawing::findProp(std::u16string_view name)
{
    // Searches visible indexes, which is what getPropVal and the others expect: for a control,
    // Height is found at 4 and not at its row 35. Both languages are tried for an index. A name
    // that the drawing's kind cannot read is still found, and an unbound object finds nothing.
    const int count = getNProps();
    for (int index = 0; index < count; ++index)
        for (int language = 0; language <= 1; ++language) {
            const char16_t* candidate = getPropName(index, language);
            if (candidate && compareNoCase(candidate, name) == 0) return index;
        }
    return core::kNotFound;
}

bool SpreadsheetDocumentDrawing::getPropVal(int propIndex, core::GenericValue& out)
{
    // The base class works on table rows, so the index is mapped exactly once, here.
    return ScriptObjectBase::getPropVal(rowOf(propIndex), out);
}

bool SpreadsheetDocumentDrawing::setPropVal(int propIndex, const core::GenericValue& value)
{
    return ScriptObjectBase::setPropVal(rowOf(propIndex), value);
}

void SpreadsheetDocumentDrawing::getPropInfo(int propIndex, core::ContextValueInfo& out)
{
    ScriptObjectBase::getPropInfo(rowOf(propIndex), out);
}

core::ComPtr<IUnknown> SpreadsheetDocumentDrawing::getPropContextDef(int propIndex)
{
    const int row = rowOf(propIndex);
    // This is the lookup of a descriptor in a table, not the function of the same name in
    // drawing_rules.
    const PropertyDescriptor* descriptor = tableRow(drawingTables().properties, row);
    if (!descriptor || !descriptor->contextFromValue) return nullptr;
    core::GenericValue value;
    // Calls the base class directly because row is already mapped; this class's own getPropVal
    // would map it again.
    if (!ScriptObjectBase::getPropVal(row, value)) return nullptr;
    return core::query<IUnknown>(value.getIValue());
}

// ---- Checks -----------------------------------------------------------------------------------

core::ComPtr<ITabraDocument> SpreadsheetDocumentDrawing::requireChangeableDocument()
{
    core::ComPtr<ITabraDocument> document = getDocument();
    // The raise must not return, since the document is used right after it.
    if (!document) raiseScriptError("IDS_DISP_E_OBJECT_NOT_FOUND");
    refuseInCompactMode(document.get());
    return document;
}

core::ComPtr<DrawingItem> SpreadsheetDocumentDrawing::requireDrawing()
{
    if (!drawing_) raiseScriptError("IDS_DISP_E_OBJECT_NOT_FOUND");
    return drawing_;
}

// ---- Creation ---------------------------------------------------------------------------------

core::ComPtr<SpreadsheetDocumentDrawing> createDrawingObject()
{
    core::ComPtr<core::IValue> value;
    if (failed(core::create_plain<SpreadsheetDocumentDrawing>(core::IValue::iid, value.putVoid()))) return nullptr;
    // The cast down from IValue is valid because the object was made as this very class just
    // above. It goes through ScriptObjectBase, the base that carries IValue.
    auto* object = static_cast<SpreadsheetDocumentDrawing*>(static_cast<ScriptObjectBase*>(value.get()));
    core::ZOKA_Process* process = core::current_process();
    if (core::ComPtr<core::IType> type =
            process ? process->createObject<core::IType>(kSpreadsheetDocumentDrawingType.typeId) : nullptr) {
        // The type and its context definition are set when the process can supply them; without
        // them the object is still returned.
        object->setIType(type.get());
        object->setIContextDef(core::query<core::IContextDef>(type).get());
    }
    return core::ComPtr<SpreadsheetDocumentDrawing>(object);
}

core::ComPtr<IUnknown> makeBoundDrawingObject(ITabraDocument& document, DrawingItem& drawing)
{
    const core::ComPtr<SpreadsheetDocumentDrawing> object = createDrawingObject();
    if (!object) return nullptr;
    object->bind(core::query<ITabraDocumentHandle>(&document).get(), &drawing);
    // The class has several bases derived from IUnknown, so the cast picks one of them to ask; the
    // query then gives the object's single identity.
    return core::query<IUnknown>(static_cast<IDrawingObjectBinding*>(object.get()));
}

}  // namespace tabra
