/*
 * Ties a range to its document and decides which properties a script may use on it. bind registers
 * the range with the document as a listener, while copyDetachedFrom makes an unregistered copy
 * with a counted reference; leaveDocument ends either state. The document pointer, the area and
 * the cached common format sit together in state_, which the format code reaches too. Once
 * registered, the range is told of moves through setArea and of the document's end through
 * documentClosing, after which state_.document is null and calls that need it return nothing, do
 * nothing or raise an error.
 */
#include "component/range/SpreadsheetDocumentRange.h"

#include "component/range/AreaArguments.h"
#include "component/range/IRangeEvents.h"
#include "component/range/RangePropertyIndex.h"
#include "component/range/RangeTables.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/TypeNames.h"
#include "core/Process.h"
#include "model/area/NamedAreas.h"
#include "model/area/RowColumnNames.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentExtensionView.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"

namespace tabra {

namespace {

namespace property = range_property;

bool isValueCellRow(int propIndex) noexcept
{
    return propIndex == property::Value || propIndex == property::Control || propIndex == property::ValueType;
}

bool isPageFlagRow(int propIndex) noexcept
{
    return propIndex == property::StayWithNext || propIndex == property::PageTop || propIndex == property::PageBottom;
}

}  // namespace

SpreadsheetDocumentRange::SpreadsheetDocumentRange()
    : ScriptObjectBase(kSpreadsheetDocumentRangeType, rangeTables()),
      ConnectionPointContainer(*this, IRangeEvents::iid)
{
    state_.area.setEmptyRectangle();
}

void* SpreadsheetDocumentRange::findInterface(const IID& iid) noexcept
{
    // Several bases derive from IUnknown, so one fixed base answers for it: COM compares objects
    // by this pointer, and it must be the same on each query.
    if (iid == IUnknown::iid || iid == ITabraDocumentHandle::iid)
        return static_cast<ITabraDocumentHandle*>(this);
    if (void* scripting = findScriptInterface(iid)) return scripting;
    if (void* own = core::findIn<IRangeRecordCursor, IRangeRecordPosition, IRangeRecordSpan, IRangeRecordFields,
                                 IRangeViewLink, IRangeRecordValues, IConnectionPointContainer, IAreaFormat,
                                 IFormatAccess, IRangeListener>(this, iid))
        return own;
    // The extension is asked last, so it can add interfaces but cannot replace one that the range
    // answers itself.
    return extension_ ? core::find_in_inner(extension_.get(), iid) : nullptr;
}

HRESULT SpreadsheetDocumentRange::finalConstruct()
{
    state_.document = nullptr;
    state_.fontDifferenceMask = 0;
    extensionInterface_ = nullptr;
    // Without a current process the range keeps no type object, and construction still succeeds.
    if (core::ZOKA_Process* process = core::current_process()) {
        const core::ComPtr<core::IType> type = process->createObject<core::IType>(kSpreadsheetDocumentRangeType.typeId);
        setIType(type.get());
        setIContextDef(core::query<core::IContextDef>(type).get());
    }
    aggregateExtension();
    return S_OK;
}

void SpreadsheetDocumentRange::aggregateExtension()
{
    if (extension_) return;
    core::ZOKA_Process* process = core::current_process();
    if (!process) return;
    const std::vector<GUID> classes = process->classesInCategory(kExtensionCategory);
    if (classes.empty()) return;
    IUnknown* inner = nullptr;
    // The range passes itself as the controlling unknown, so the extension's interfaces count
    // references on the range, while inner is the pointer that owns the extension.
    if (!process->createAggregated(classes.front(), controllingUnknown(), &inner)) return;
    extension_ = core::ComPtr<IUnknown>::adopt(inner);
    void* found = nullptr;
    if (failed(inner->QueryInterface(kExtensionCategory, &found)) || !found) return;
    // The extension lives inside this range: its interface is kept without a reference.
    extensionInterface_ = static_cast<IUnknown*>(found);
    // The query above counted a reference on the range itself. Keeping it would hold the range
    // alive through its own member, and finalRelease would never run.
    extensionInterface_->Release();
}

void SpreadsheetDocumentRange::finalRelease() noexcept
{
    records_.orphanAll();
    leaveDocument();
    // Cleared before extension_ is released, because it points into that object.
    extensionInterface_ = nullptr;
    extension_.reset();
}

void SpreadsheetDocumentRange::leaveDocument() noexcept
{
    // The member is emptied first, so a call that comes back into the range during unregistering
    // already finds no document.
    ITabraDocument* document = std::exchange(state_.document, nullptr);
    // heldDocument_ marks a detached copy, which has no registration to undo.
    if (document && !heldDocument_) {
        // An exception that escaped this noexcept function would end the process.
        try {
            document->unregisterRangeListener(static_cast<IRangeListener*>(this));
        } catch (...) {
            // A document that cannot find the range keeps nothing of it.
        }
    }
    heldDocument_.reset();
}

void SpreadsheetDocumentRange::bind(ITabraDocument& document, const AreaRef& area, bool effectiveFormats)
{
    if (state_.document && state_.document != &document) leaveDocument();
    state_.document = &document;
    state_.area = area;
    state_.effectiveFormats = effectiveFormats;
    document.registerRangeListener(static_cast<IRangeListener*>(this));
}

void SpreadsheetDocumentRange::copyDetachedFrom(SpreadsheetDocumentRange& source)
{
    leaveDocument();
    heldDocument_ = source.state_.document;
    state_.document = source.state_.document;
    state_.area = source.state_.area;
    state_.commonFormat = source.state_.commonFormat;
    state_.agreeMask = source.state_.agreeMask;
    state_.fontDifferenceMask = source.state_.fontDifferenceMask;
}

// ---- ITabraDocumentHandle ------------------------------------------------------------------

core::ComPtr<ITabraDocument> SpreadsheetDocumentRange::getDocumentInterface()
{
    return core::ComPtr<ITabraDocument>(state_.document);
}

void SpreadsheetDocumentRange::getDescriptor(AreaRef& out)
{
    // An area whose column set is marked for re-binding is repaired first, so the caller does not
    // receive the outdated owner.
    refreshArea();
    out = state_.area;
}

core::ComPtr<IUnknown> SpreadsheetDocumentRange::getTemplateParameterObject()
{
    if (!state_.document) return nullptr;
    const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(state_.document);
    return handle ? handle->getTemplateParameterObject() : nullptr;
}

// ---- State rules ---------------------------------------------------------------------------

bool SpreadsheetDocumentRange::holdsValues()
{
    // True when the area is a rectangle, its cells agree on ContainsValue and the agreed value is
    // not zero. With one cell at 1 and another at 0 the agree bit is clear, so the answer is
    // false. The format is loaded before state_.commonFormat is read, and the 64-bit one keeps the
    // shift valid for property numbers above 31.
    if (state_.area.kind() != AreaKind::Rectangle || !state_.document) return false;
    const uint64_t agree = loadCommonFormat(false);
    uint32_t contains = 0;
    return (agree & (uint64_t{1} << kPropContainsValue)) != 0 &&
           state_.commonFormat.format.getProperty(kPropContainsValue, contains) && contains != 0;
}

// Availability follows the kind of area. For an area of kind Rows, Text can be read but not
// written, PageTop can be both read and written, and Value, Details and Comment can be neither.
bool SpreadsheetDocumentRange::isPropReadable(int propIndex)
{
    const AreaKind kind = state_.area.kind();
    if (propIndex == property::Text) return true;
    if (propIndex == property::Details || propIndex == property::ContainsValue || propIndex == property::Comment)
        return kind == AreaKind::Rectangle;
    if (isValueCellRow(propIndex)) return holdsValues();
    if (isPageFlagRow(propIndex)) return kind == AreaKind::Rows || kind == AreaKind::Columns;
    return ScriptObjectBase::isPropReadable(propIndex);
}

bool SpreadsheetDocumentRange::isPropWritable(int propIndex)
{
    const AreaKind kind = state_.area.kind();
    // Text and Value exclude each other for writing: a rectangle that holds values takes Value,
    // Control and ValueType, another rectangle takes Text.
    if (propIndex == property::Text) return kind == AreaKind::Rectangle && !holdsValues();
    if (propIndex == property::Details || propIndex == property::ContainsValue) return kind == AreaKind::Rectangle;
    if (propIndex == property::Comment) return false;
    if (isValueCellRow(propIndex)) return holdsValues();
    if (isPageFlagRow(propIndex)) return kind == AreaKind::Rows || kind == AreaKind::Columns;
    return ScriptObjectBase::isPropWritable(propIndex);
}

// ---- Internal operations -------------------------------------------------------------------

void SpreadsheetDocumentRange::refreshArea()
{
    ITabraDocument* document = state_.document;
    if (!document) return;
    const core::ComPtr<ColumnSet> owner = ColumnSet::from(state_.area.getOwner().get());
    // An area without an owner, or with an unmarked one, is left as it is, so repeated calls cost
    // no lookup.
    if (!owner || !owner->getMark()) return;
    core::ComPtr<ColumnSet> replacement = document->findColumnSetById(owner->getUuid());
    if (!replacement) replacement = document->getDefaultColumnSet();
    state_.area.rebindOwner(replacement);
}

// A range without a document passes this check; requireDocument is the one that refuses it.
void SpreadsheetDocumentRange::refuseInCompactMode()
{
    if (state_.document && state_.document->isCompactMode())
        raiseScriptError("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED");
}

ITabraDocument& SpreadsheetDocumentRange::requireDocument()
{
    // The dereference below relies on raiseScriptError not returning.
    if (!state_.document) raiseScriptError("IDS_DISP_E_OBJECT_NOT_FOUND");
    return *state_.document;
}

// ---- IRangeListener ------------------------------------------------------------------------

void SpreadsheetDocumentRange::setArea(const AreaRef& area, bool refresh)
{
    // The area is stored before the sinks are told, so a sink that reads it back sees the new one.
    // With refresh false nothing is announced, and the record view's cached field types stay too.
    state_.area = area;
    if (refresh) notifyAreaChanged();
}

void SpreadsheetDocumentRange::documentClosing()
{
    // The call comes from the document, so the range only forgets it and does not unregister. The
    // plain pointer goes first, since dropping heldDocument_ may release the last reference.
    state_.document = nullptr;
    heldDocument_.reset();
}

// ---- IRangeViewLink ------------------------------------------------------------------------

// The view host belongs to the range extension, which no component registers yet: without one
// there is nothing to link.
void SpreadsheetDocumentRange::linkToView() {}

void SpreadsheetDocumentRange::unlinkFromView() {}

bool SpreadsheetDocumentRange::setAreaByName(const std::u16string& name)
{
    ITabraDocument* document = state_.document;
    // The name is resolved into a local, so a failed lookup leaves the current area unchanged and
    // tells no sink.
    AreaRef found;
    if (!document || !resolveCellArea(*document, name, found)) return false;
    state_.area = found;
    notifyAreaChanged();
    if (IDocumentExtensionView* view = document->getAttachedView()) view->refreshView();
    return true;
}

void SpreadsheetDocumentRange::getAreaName(std::u16string& out)
{
    out.clear();
    ITabraDocument* document = state_.document;
    if (!document) return;
    const NamedAreas& names = document->getNamedAreas();
    // Names are looked up by the normalized area, so the key does not depend on how the range
    // stores its bounds. An area without a name gets its row and column notation, and a range
    // without a document gives an empty string.
    const auto found = names.findByArea(NamedAreaRef(state_.area.normalized()));
    out = found != names.index().end() ? found->second : areaToRowColumnName(state_.area);
}

}  // namespace tabra
