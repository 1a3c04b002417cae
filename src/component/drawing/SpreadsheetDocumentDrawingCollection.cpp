/*
 * Presents a document's drawings, apart from its controls, to scripts as an indexed and named
 * collection, and creates and removes them. The collection keeps a document handle but no list:
 * members filters the document's drawings anew at each call, and the positions used by get,
 * indexOf and findProp come from that filtered list. Values handed out are new drawing objects
 * bound to the model drawing. Script methods check their arguments and raise errors, then use the
 * same creation and removal steps as the collection's own interface, which mostly returns quietly
 * when there is nothing to do. Changes are recorded for undo before the document's list is
 * altered.
 */
#include "component/drawing/SpreadsheetDocumentDrawingCollection.h"

#include "component/drawing/DrawingChangeSteps.h"
#include "component/drawing/DrawingCollectionTables.h"
#include "component/drawing/IDrawingObjectBinding.h"
#include "component/drawing/SpreadsheetDocumentDrawing.h"
#include "component/enums/EnumerationIds.h"
#include "component/registration/ClassRecord.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/ScriptArguments.h"
#include "core/ArgumentErrors.h"
#include "core/Process.h"
#include "model/common/TextUtilities.h"
#include "model/drawing/DrawingChange.h"
#include "model/drawing/EmbeddedObjectClasses.h"
#include "model/format/CellFormat.h"
#include "model/services/ComponentServices.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

namespace {

HRESULT createCollectionClass(IUnknown* outer, const IID& iid, void** out) noexcept
{
    return core::creator_plain_or_aggregated<SpreadsheetDocumentDrawingCollection>(outer, iid, out);
}

ZOKA_ClassRecord gRecord = makeClassRecord(SpreadsheetDocumentDrawingCollection::kClassId, &createCollectionClass,
                                           core::SharingKind::Ordinary);
const ClassRecordLink gLink(gRecord);

// Decides what the collection counts, so it also decides positions. In a document that lists a
// text, a control and a picture, the text is at 0 and the picture at 1.
bool isMember(const DrawingItem& drawing) noexcept { return drawing.getDrawingType() != kControlDrawing; }

// Whether the drawing is in the document's drawing list.
bool isDrawingOf(ITabraDocument& document, const DrawingItem& drawing)
{
    // Compares identity, not name or contents: an equal-looking drawing of another document does
    // not match.
    for (const core::ComPtr<DrawingItem>& listed : document.getDrawings())
        if (listed.get() == &drawing) return true;
    return false;
}

// The model drawing a drawing object is bound to, or null.
core::ComPtr<DrawingItem> boundDrawingOf(IUnknown* object)
{
    const core::ComPtr<IDrawingObjectBinding> binding = core::query<IDrawingObjectBinding>(object);
    return binding ? binding->getModelDrawing() : nullptr;
}

// The drawing kinds of the scripting drawing types that make no embedded object: the types
// themselves, but the comment.
bool isPlainDrawingType(uint32_t type) noexcept { return type >= kLineDrawing && type <= kControlDrawing; }

}  // namespace

SpreadsheetDocumentDrawingCollection::SpreadsheetDocumentDrawingCollection()
    : PropertyCollection(kSpreadsheetDocumentDrawingCollectionType, drawingCollectionTables())
{
}

void* SpreadsheetDocumentDrawingCollection::findInterface(const IID& iid) noexcept
{
    // Own interfaces come before the extension, which is asked for what is left.
    if (void* scripting = findScriptInterface(iid)) return scripting;
    if (iid == core::IEnumerable::iid) return static_cast<core::IEnumerable*>(this);
    if (iid == core::IIndexedCollection::iid) return static_cast<core::IIndexedCollection*>(this);
    if (iid == core::IKeyedCollection::iid) return static_cast<core::IKeyedCollection*>(this);
    if (iid == IDrawingCollectionOperations::iid) return static_cast<IDrawingCollectionOperations*>(this);
    return extension_.find(iid);
}

HRESULT SpreadsheetDocumentDrawingCollection::finalConstruct()
{
    // Passing the controlling unknown makes the extension part of this object's identity.
    extension_.aggregate(kExtensionCategory, controllingUnknown());
    return S_OK;
}

void SpreadsheetDocumentDrawingCollection::finalRelease() noexcept
{
    extension_.release();
    handle_ = nullptr;
}

void SpreadsheetDocumentDrawingCollection::bindDocument(ITabraDocumentHandle* handle) { handle_ = handle; }

core::ComPtr<ITabraDocument> SpreadsheetDocumentDrawingCollection::document()
{
    // Null while no handle is bound. Callers test for this, and the operations differ in how they
    // answer it: some return nothing, others raise an error.
    return handle_ ? core::query<ITabraDocument>(handle_) : nullptr;
}

DrawingList SpreadsheetDocumentDrawingCollection::members()
{
    // The list is a copy that holds references, so its drawings stay alive even if the document
    // drops one while the caller is still using it. Without a document it is empty. As it is built
    // anew at each call, a position taken from one call may not fit the next after a change.
    DrawingList found;
    if (const core::ComPtr<ITabraDocument> doc = document())
        for (const core::ComPtr<DrawingItem>& drawing : doc->getDrawings())
            if (drawing && isMember(*drawing)) found.push_back(drawing);
    return found;
}

bool SpreadsheetDocumentDrawingCollection::itemValue(DrawingItem& drawing, core::GenericValue& out)
{
    const core::ComPtr<ITabraDocument> doc = document();
    if (!doc) return false;
    // Makes a new scripting object at each call. Two reads of the same position give different
    // objects bound to one model drawing, so code that compares members must compare the model
    // drawings, as indexOf does.
    const core::ComPtr<core::IValue> object = core::query<core::IValue>(makeBoundDrawingObject(*doc, drawing));
    if (!object) return false;
    out.setIValue(object.get());
    return true;
}

core::ComPtr<ITabraDocument> SpreadsheetDocumentDrawingCollection::requireChangeableDocument()
{
    core::ComPtr<ITabraDocument> doc = document();
    // The raise must not return, as the document is used below.
    if (!doc) raiseScriptError("IDS_DISP_E_OBJECT_NOT_FOUND");
    refuseInCompactMode(doc.get());
    return doc;
}

// ---- Context --------------------------------------------------------------------------------------

std::u16string SpreadsheetDocumentDrawingCollection::memberName(size_t position)
{
    std::u16string name;
    // The position is not checked here: the caller must pass one below the current number of
    // members. Without a document the name stays empty.
    if (const core::ComPtr<ITabraDocument> doc = document()) doc->getDrawingName(name, members()[position].get());
    return name;
}

int SpreadsheetDocumentDrawingCollection::findProp(std::u16string_view name)
{
    const core::ComPtr<ITabraDocument> doc = document();
    if (!doc) return core::kNotFound;
    // Positions are taken from the filtered list, so the result can be passed straight to
    // getPropVal. Case is ignored, and if two names match, the first position wins.
    const DrawingList list = members();
    for (size_t index = 0; index < list.size(); ++index) {
        std::u16string drawingName;
        doc->getDrawingName(drawingName, list[index].get());
        if (compareNoCase(drawingName, name) == 0) return static_cast<int>(index);
    }
    return core::kNotFound;
}

bool SpreadsheetDocumentDrawingCollection::getPropVal(int propIndex, core::GenericValue& out)
{
    // An index that is not a member's still succeeds, with a cleared value.
    if (isMemberIndex(propIndex)) return memberValue(static_cast<size_t>(propIndex), out);
    out.clear();
    return true;
}

std::optional<core::Value> SpreadsheetDocumentDrawingCollection::itemByKey(const core::Value& key)
{
    const core::ComPtr<ITabraDocument> doc = document();
    // A key that is not a string counts as not found and raises no error, unlike a wrong argument
    // to the script methods.
    if (!doc || !key.isString()) return std::nullopt;
    const core::ComPtr<DrawingItem> drawing = doc->findDrawingByName(key.getString());
    core::GenericValue item;
    if (!drawing || !itemValue(*drawing, item)) return std::nullopt;
    return core::Value(item);
}

void SpreadsheetDocumentDrawingCollection::getPropInfo(int, core::ContextValueInfo& out)
{
    out = core::ContextValueInfo();
    // Members all have the same type, so the index plays no part.
    out.types = core::TypeDomainPattern(kSpreadsheetDocumentDrawingType.typeId);
}

core::ComPtr<IUnknown> SpreadsheetDocumentDrawingCollection::getPropContextDef(int propIndex)
{
    core::GenericValue value;
    if (!getPropVal(propIndex, value)) return nullptr;
    return core::query<IUnknown>(value.getIValue());
}

// ---- Own operations -------------------------------------------------------------------------------

core::ComPtr<IUnknown> SpreadsheetDocumentDrawingCollection::createDrawing(uint32_t scriptDrawingType)
{
    const core::ComPtr<ITabraDocument> doc = document();
    if (!doc) return nullptr;
    // From here to the insertion, each step that can fail comes before the document's list is
    // touched.
    const GUID objectClass = embeddedObjectClassOf(scriptDrawingType);
    // A type has to be a plain drawing kind or lead to an embedded object class; one that does
    // neither is reported as a wrong value of the first argument.
    if (!isPlainDrawingType(scriptDrawingType) && objectClass == GUID{}) core::parameter_value_mismatch(0);
    // A drawing of an embedded object holds an object of its class. When the environment cannot
    // make one, there is no drawing: one of a scripting type as its kind could not be read back.
    IComponentServices* environment = objectClass == GUID{} ? nullptr : getTabraEnvironment();
    const core::ComPtr<IUnknown> object = environment ? environment->createDrawingObject(objectClass) : nullptr;
    if (objectClass != GUID{} && !object) core::parameter_value_mismatch(0);
    // The document's views are refreshed before the change, as the removal operations do too.
    doc->refreshViewsFromRow(kNoRow);
    const core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    if (!drawing) return nullptr;
    if (object) {
        // The drawing gets the common embedded-object kind, not the scripting type that was asked
        // for; which sort of object it is can be told from its data source.
        drawing->initialize(doc.get(), kEmbeddedObjectDrawing);
        drawing->setDataSource(object.get());
    } else if (scriptDrawingType == kControlDrawing) {
        drawing->initControl(doc.get(), 0);
    } else {
        drawing->initialize(doc.get(), scriptDrawingType);
    }
    // The change starts from an empty format. The defaults have to be filled in first, because
    // applyDrawingFormat then applies what the change holds.
    DrawingChange change(*drawing, CellFormat());
    doc->applyNewDrawingDefaults(change);
    doc->applyDrawingFormat(change);
    // Recorded before it is inserted: a recorder that refuses leaves the document without it.
    if (const core::ComPtr<IChangeLog> recorder = recordingUndo(*doc))
        recorder->recordObjectChange(kChangeDrawingAdded, static_cast<IDrawingItem*>(drawing.get()));
    doc->insertDrawing(drawing.get(), nullptr, true);
    // Follows the insertion, when the drawing already belongs to the document.
    doc->attachServicesToDrawing(drawing.get());
    doc->releaseInactiveRecorders();
    return makeBoundDrawingObject(*doc, *drawing);
}

void SpreadsheetDocumentDrawingCollection::removeDrawing(ITabraDocument& doc, DrawingItem& drawing)
{
    // Recorded while the drawing is still in the document, the same order as in createDrawing. The
    // callers hold their own reference to the drawing, so the reference passed in remains valid
    // after the document lets go of it.
    if (const core::ComPtr<IChangeLog> recorder = recordingUndo(doc))
        recorder->recordObjectChange(kChangeDrawingRemoved, static_cast<IDrawingItem*>(&drawing));
    doc.removeDrawing(&drawing, true);
    doc.releaseInactiveRecorders();
}

void SpreadsheetDocumentDrawingCollection::removeByName(std::u16string_view name)
{
    const core::ComPtr<ITabraDocument> doc = document();
    if (!doc) return;
    doc->refreshViewsFromRow(kNoRow);
    // An unknown name ends here quietly; the script method remove raises an error for it instead.
    if (const core::ComPtr<DrawingItem> drawing = doc->findDrawingByName(name)) removeDrawing(*doc, *drawing);
}

void SpreadsheetDocumentDrawingCollection::removeByObject(IUnknown* drawingObject)
{
    const core::ComPtr<ITabraDocument> doc = document();
    if (!doc) return;
    doc->refreshViewsFromRow(kNoRow);
    const core::ComPtr<DrawingItem> drawing = boundDrawingOf(drawingObject);
    // A drawing object may be bound to another document, or to a drawing that was taken out
    // earlier. The list is therefore checked first, so that neither is recorded as removed from
    // this document.
    if (drawing && isDrawingOf(*doc, *drawing)) removeDrawing(*doc, *drawing);
}

void SpreadsheetDocumentDrawingCollection::removeAll()
{
    const core::ComPtr<ITabraDocument> doc = document();
    if (!doc) return;
    doc->refreshViewsFromRow(kNoRow);
    // The document removes the drawings in one call, so this does not pass through removeDrawing.
    doc->removeAllDrawings();
    doc->releaseInactiveRecorders();
}

// ---- Methods --------------------------------------------------------------------------------------

bool SpreadsheetDocumentDrawingCollection::add(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    // Called for its errors; the document itself is fetched again in createDrawing.
    requireChangeableDocument();
    int32_t type = 0;
    if (!getTypedArgumentCode(arguments, 0, enums::kSpreadsheetDocumentDrawingTypeIds.valueType, type))
        core::parameter_type_mismatch(0);
    // The sign is tested before the conversion to unsigned below, where -1 would become
    // 4294967295. Comments are refused here as well.
    if (type == static_cast<int32_t>(kCommentDrawing) || type < 0) core::parameter_value_mismatch(0);
    const core::ComPtr<core::IValue> made = core::query<core::IValue>(createDrawing(static_cast<uint32_t>(type)));
    if (!made) return false;
    // A caller that ignores the result still gets the drawing inserted; it is just not handed
    // back.
    if (result) result->setIValue(made.get());
    return true;
}

bool SpreadsheetDocumentDrawingCollection::remove(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    const core::ComPtr<ITabraDocument> doc = requireChangeableDocument();
    doc->refreshViewsFromRow(kNoRow);
    core::ComPtr<DrawingItem> drawing;
    // A drawing object is tried first and a name second. An argument that is neither is a type
    // error, while a fitting argument that leads to no drawing of this document raises the
    // not-found error below.
    if (const core::ComPtr<IDrawingObjectBinding> binding = queryArgumentInterface<IDrawingObjectBinding>(arguments, 0))
        drawing = binding->getModelDrawing();
    else if (!arguments.empty() && arguments[0] && arguments[0]->isString())
        drawing = doc->findDrawingByName(arguments[0]->getString());
    else
        core::parameter_type_mismatch(0);
    // A drawing of another document, or one removed already, is none of this document's.
    if (!drawing || !isDrawingOf(*doc, *drawing)) raiseScriptError("IDS_DISP_E_OBJECT_NOT_FOUND");
    removeDrawing(*doc, *drawing);
    return true;
}

bool SpreadsheetDocumentDrawingCollection::clear(int, core::GenericValue*, const core::ArgumentList&)
{
    // Without a document this does nothing and still succeeds, whereas add and remove raise an
    // error in that case.
    if (const core::ComPtr<ITabraDocument> doc = document())
        refuseInCompactMode(doc.get());
    removeAll();
    return true;
}

bool SpreadsheetDocumentDrawingCollection::indexOf(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    // With nowhere to put the answer it returns at once, before the argument is checked.
    if (!result) return true;
    const core::ComPtr<IDrawingObjectBinding> binding = queryArgumentInterface<IDrawingObjectBinding>(arguments, 0);
    if (!binding) core::parameter_type_mismatch(0);
    const core::ComPtr<DrawingItem> drawing = binding->getModelDrawing();
    const DrawingList list = members();
    // Stays -1 for an unbound drawing object, for a control and for a drawing that is not in this
    // document.
    int64_t position = -1;
    for (size_t index = 0; index < list.size() && drawing; ++index)
        if (list[index].get() == drawing.get()) position = static_cast<int64_t>(index);
    result->setNumeric(core::Numeric(position));
    return true;
}

bool SpreadsheetDocumentDrawingCollection::get(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    if (!result) return true;
    core::Numeric number;
    if (arguments.empty() || !arguments[0] || !arguments[0]->isNumber() || !arguments[0]->getNumeric(number))
        core::parameter_type_mismatch(0);
    // One list serves both the range check and the access, so the two cannot disagree.
    const DrawingList list = members();
    // The bounds are compared as Numeric, before the conversion to an integer, so a huge number is
    // refused and not converted. With three members, 0 to 2 are accepted and 3 raises the
    // bad-index error.
    if (number < core::Numeric(0) || number >= core::Numeric(static_cast<int64_t>(list.size())))
        core::collect_error_bad_index();
    return itemValue(*list[static_cast<size_t>(number.toInt64())], *result);
}

// ---- Creation -------------------------------------------------------------------------------------

core::ComPtr<SpreadsheetDocumentDrawingCollection> createDrawingCollection(ITabraDocumentHandle* handle)
{
    core::ComPtr<core::IValue> value;
    if (failed(core::create_plain<SpreadsheetDocumentDrawingCollection>(core::IValue::iid, value.putVoid())))
        return nullptr;
    // Valid because the object was made as this class just above; the path runs through
    // ScriptObjectBase, which carries IValue.
    auto* collection = static_cast<SpreadsheetDocumentDrawingCollection*>(static_cast<ScriptObjectBase*>(value.get()));
    core::ZOKA_Process* process = core::current_process();
    if (core::ComPtr<core::IType> type =
            process ? process->createObject<core::IType>(kSpreadsheetDocumentDrawingCollectionType.typeId) : nullptr) {
        // A process that cannot supply the type leaves the collection without it, but the
        // collection is still bound and returned.
        collection->setIType(type.get());
        collection->setIContextDef(core::query<core::IContextDef>(type).get());
    }
    // Until this call the collection has no document and would appear empty.
    collection->bindDocument(handle);
    return core::ComPtr<SpreadsheetDocumentDrawingCollection>(collection);
}

}  // namespace tabra
