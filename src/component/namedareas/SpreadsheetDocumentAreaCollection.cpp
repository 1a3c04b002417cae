/*
 * Presents a document's named areas to scripts by position, by key and as properties, and to the
 * host by name prefix. Each route ends in itemOf, which turns a stored entry into a fresh range or
 * drawing object; IndexOf goes the other way, from an object back to its position. Positions are
 * those of the sorted area map, and its name list must follow the same order. They are not stable
 * handles: adding or removing a name shifts the ones after it.
 */
#include "component/namedareas/SpreadsheetDocumentAreaCollection.h"

#include <algorithm>

#include "component/scripting/TypeBinding.h"
#include "core/CollectionTerms.h"
#include "core/TypeIds.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/DrawingObjectMaker.h"
#include "model/interface/IDrawingFormat.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/range/RangeObjectMaker.h"

namespace tabra {

namespace {

using A = SpreadsheetDocumentAreaCollection;

const core::TypeDomainPattern kRangeOrDrawing{kSpreadsheetDocumentRangeType.typeId, kSpreadsheetDocumentDrawingType.typeId};
constexpr bool kAllowedOnClient = false;

// Each row starts with its own index and ends with the number of arguments. Count, Find and Get
// run the handlers of PropertyCollection, which reach the areas through the private member
// functions; IndexOf has its own handler.
const MethodDescriptor kMethods[] = {
    {0, core::kCollectTermCount, &A::countMethod, true, {}, kAllowedOnClient, 0},
    {1, core::kCollectTermIndexOf, &A::indexOfMethod, true, {}, kAllowedOnClient, 1},
    {2, core::kCollectTermFind, &A::findItemMethod, true, kRangeOrDrawing, kAllowedOnClient, 1},
    {3, core::kCollectTermGet, &A::getMethod, true, kRangeOrDrawing, kAllowedOnClient, 1},
};

core::Value valueOf(const core::ComPtr<IUnknown>& object)
{
    core::Value value;
    value.setIValue(core::query<core::IValue>(object).get());
    return value;
}

// An argument that was left out, or is a null pointer, reads as an empty value, so callers need no
// check of their own.
core::Value argumentOf(const core::ArgumentList& arguments, size_t n)
{
    return n < arguments.size() && arguments[n] ? core::Value(*arguments[n]) : core::Value();
}

}  // namespace

TypeTables areaCollectionTables() noexcept { return {{}, kMethods}; }

SpreadsheetDocumentAreaCollection::SpreadsheetDocumentAreaCollection() noexcept
    : PropertyCollection(kSpreadsheetDocumentAreaCollectionType, areaCollectionTables())
{
}

// The scripting interfaces are tried first; the collection and search interfaces are looked up
// only when that finds nothing.
void* SpreadsheetDocumentAreaCollection::findInterface(const IID& iid) noexcept
{
    if (void* scripting = findScriptInterface(iid)) return scripting;
    return core::findIn<core::IEnumerable, core::IIndexedCollection, core::IKeyedCollection, INamedAreaPrefixSearch>(this, iid);
}

HRESULT SpreadsheetDocumentAreaCollection::finalConstruct()
{
    bindToProcessType(*this, kSpreadsheetDocumentAreaCollectionType);
    return S_OK;
}

// ---- Items ---------------------------------------------------------------------------------

RefPtr<NameList> SpreadsheetDocumentAreaCollection::names() const
{
    // The one place that guards the name list against a missing document; callers test the
    // returned pointer instead.
    return document_ ? document_->getNamedAreas().nameList() : RefPtr<NameList>();
}


// Needs a document, since document_ is dereferenced unchecked: callers return early or find an
// entry in its map first.
core::Value SpreadsheetDocumentAreaCollection::itemOf(const NamedAreaRef& entry) const
{
    if (entry.kind != NamedAreaRef::kDrawing) return valueOf(newRangeObject(*document_, entry.area));
    // The entry stores only the drawing's number, so the drawing is looked up now and may be gone
    // even though its name remains.
    DrawingItem* drawing = document_->findDrawingById(static_cast<uint32_t>(entry.id));
    return drawing ? valueOf(newDrawingObject(*document_, *drawing)) : core::Value();
}

core::Value SpreadsheetDocumentAreaCollection::itemAt(size_t position) const
{
    const RefPtr<NameList> list = names();
    if (!list || position >= list->names.size()) return core::Value();
    // The position leads to a name and the name to the entry, because the map itself has no access
    // by index.
    const auto found = document_->getNamedAreas().find(list->names[position]);
    return found != document_->getNamedAreas().end() ? itemOf(found->second) : core::Value();
}

// ---- Members -------------------------------------------------------------------------------

size_t SpreadsheetDocumentAreaCollection::memberCount() const { return document_ ? document_->getNamedAreas().size() : 0; }

std::u16string SpreadsheetDocumentAreaCollection::memberName(size_t position) const
{
    const RefPtr<NameList> list = names();
    return list && position < list->names.size() ? list->names[position] : std::u16string();
}

bool SpreadsheetDocumentAreaCollection::memberValue(size_t position, core::GenericValue& out) const
{
    // Reports success even when the value is Undefined, as for a named drawing that no longer
    // exists.
    out.assign(itemAt(position));
    return true;
}

// ---- Properties ----------------------------------------------------------------------------

void SpreadsheetDocumentAreaCollection::getPropInfo(int propIndex, core::ContextValueInfo& out)
{
    const char16_t* name = getPropName(propIndex, 0);
    out.englishName = name ? name : u"";
    out.russianName.clear();
    out.anyType = false;
    bool drawing = false;
    // A property without a name, or whose name finds no area, is described with the range type.
    if (name) {
        const auto found = document_->getNamedAreas().find(name);
        drawing = found != document_->getNamedAreas().end() && found->second.kind == NamedAreaRef::kDrawing;
    }
    out.types = core::TypeDomainPattern(drawing ? kSpreadsheetDocumentDrawingType.typeId : kSpreadsheetDocumentRangeType.typeId);
}

// ---- INamedAreaPrefixSearch ---------------------------------------------------------------

void SpreadsheetDocumentAreaCollection::findByPrefix(std::u16string_view prefix, std::vector<IUnknown*>& out)
{
    if (!document_) return;
    NamedAreas& areas = document_->getNamedAreas();
    // From the first name not less than the prefix, while the names start with it.
    auto it = std::find_if(areas.begin(), areas.end(), [&](const auto& entry) { return !core::NoCaseLess{}(entry.first, prefix); });
    // Names sharing a prefix lie next to each other in the sorted map, so the first mismatch ends
    // the search. With Area, Head1, Head2 and Total, the prefix "head" starts at Head1, takes
    // Head2 and stops at Total.
    for (; it != areas.end(); ++it) {
        const std::u16string& name = it->first;
        if (name.size() < prefix.size() || !core::equals_nocase(std::u16string_view(name).substr(0, prefix.size()), prefix))
            break;
        const core::Value item = itemOf(it->second);
        IUnknown* object = item.getIValue();
        // The interface asked for must suit the kind of item that itemOf has just made.
        const GUID& iid = it->second.kind == NamedAreaRef::kDrawing ? IDrawingFormat::iid : IFormatAccess::iid;
        void* format = nullptr;
        // The reference taken by QueryInterface passes to the vector and keeps the object alive
        // after item is destroyed; whoever receives the vector must release it. An item without
        // the interface is left out.
        if (object && succeeded(object->QueryInterface(iid, &format)) && format) out.push_back(static_cast<IUnknown*>(format));
    }
}

// ---- Methods -------------------------------------------------------------------------------

bool SpreadsheetDocumentAreaCollection::indexOfMethod(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    // Without a place for the answer there is nothing to compute, and the call still counts as
    // handled.
    if (!result) return true;
    int64_t position = -1;
    const core::Value item = argumentOf(arguments, 0);
    IUnknown* object = item.getIValue();
    // The argument is treated either as a drawing or as an area, never both; anything else leaves
    // both pointers null and the answer at -1.
    const core::ComPtr<IDrawingObject> drawingObject = core::query<IDrawingObject>(object);
    core::ComPtr<ITabraDocumentHandle> areaObject = drawingObject ? nullptr : core::query<ITabraDocumentHandle>(object);
    // An area of another document matches nothing.
    if (areaObject && areaObject->getDocumentInterface().get() != document_.get()) areaObject.reset();
    if (document_ && (drawingObject || areaObject)) {
        // Script objects are made anew for every request, so comparing them would never match.
        // Drawings are compared by the model drawing behind them, areas by their descriptors.
        const core::ComPtr<DrawingItem> drawing = drawingObject ? drawingObject->getModelDrawing() : nullptr;
        AreaRef area;
        if (areaObject) areaObject->getDescriptor(area);
        int64_t index = 0;
        for (const auto& [name, entry] : document_->getNamedAreas()) {
            // An entry is compared only with an argument of its own kind. If Alpha is a range and
            // Beta a drawing, passing Beta's drawing skips Alpha and gives 1. When two names cover
            // the same cells, the first in name order wins.
            const bool matches = entry.kind == NamedAreaRef::kDrawing
                                     ? drawing && document_->findDrawingById(static_cast<uint32_t>(entry.id)) == drawing.get()
                                     : areaObject && AreaRef::equals(entry.area, area);
            if (matches) {
                position = index;
                break;
            }
            ++index;
        }
    }
    result->setNumeric(core::Numeric(position));
    return true;
}

std::optional<core::Value> SpreadsheetDocumentAreaCollection::itemByKey(const core::Value& key)
{
    // A missing document and an unknown name both give no value, which differs from a known name
    // whose drawing is gone: that one gives Undefined.
    if (!document_) return std::nullopt;
    std::u16string name;
    key.getString(name);
    const auto found = document_->getNamedAreas().find(name);
    if (found == document_->getNamedAreas().end()) return std::nullopt;
    return itemOf(found->second);
}

// ---- Creation ------------------------------------------------------------------------------

core::ComPtr<core::IValue> newAreaCollection(ITabraDocument* document)
{
    core::ComPtr<core::IValue> made;
    if (failed(core::create_plain<SpreadsheetDocumentAreaCollection>(core::IValue::iid, made.putVoid()))) return nullptr;
    // The cast is valid because the object was created as exactly this class just above. Creation
    // takes no arguments, so the document is set afterwards; until then the collection is empty.
    static_cast<SpreadsheetDocumentAreaCollection*>(made.get())->setDocument(document);
    return made;
}

}  // namespace tabra
