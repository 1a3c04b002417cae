/*
 * Presents a document's current selection to scripts as a collection of ranges and drawings. No
 * items are stored here: reads fetch the list from the document, and changes fetch it, edit the
 * copy and write the whole list back. Script objects become list entries in entryOf, and entries
 * become new script objects in itemAt. An instance is bound to its type during construction and
 * gets its document afterwards through setDocument; until then it counts as empty and its script
 * methods fail.
 */
#include "component/selection/SpreadsheetDocumentSelectedAreas.h"

#include <algorithm>

#include "component/scripting/CollectionArguments.h"
#include "component/scripting/ContextExceptions.h"
#include "component/scripting/IndexedEnumerator.h"
#include "component/scripting/TypeBinding.h"
#include "core/ArgumentErrors.h"
#include "core/CollectionTerms.h"
#include "core/Narrow.h"
#include "core/TypeIds.h"
#include "model/drawing/DrawingItem.h"
#include "model/drawing/DrawingObjectMaker.h"
#include "model/interface/IDrawingObject.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/range/RangeObjectMaker.h"

namespace tabra {

namespace {

using S = SpreadsheetDocumentSelectedAreas;

// The patterns stand before kMethods because its rows use them, and objects in one source file are
// initialized in the order of their definitions.
const core::TypeDomainPattern kNumber(core::kNumberTypeId);
const core::TypeDomainPattern kRangeOrDrawing{kSpreadsheetDocumentRangeType.typeId, kSpreadsheetDocumentDrawingType.typeId};
constexpr bool kRefusedOnClient = true;
constexpr bool kAllowedOnClient = false;

// The leading number of a row equals its place in the array, so a new row goes at the end or the
// rest must be renumbered. The last number is how many arguments the method reads, for example 2
// for Move. Rows that change the selection are refused on the client; Count, IndexOf and Get are
// allowed there.
const MethodDescriptor kMethods[] = {
    {0, core::kCollectTermAdd, &S::addMethod, false, {}, kRefusedOnClient, 1},
    {1, core::kCollectTermRemove, &S::removeMethod, false, {}, kRefusedOnClient, 1},
    {2, core::kCollectTermClear, &S::clearMethod, false, {}, kRefusedOnClient, 0},
    {3, core::kCollectTermCount, &S::countMethod, true, kNumber, kAllowedOnClient, 0},
    {4, core::kCollectTermIndexOf, &S::indexOfMethod, true, kNumber, kAllowedOnClient, 1},
    {5, core::kCollectTermGet, &S::getMethod, true, kRangeOrDrawing, kAllowedOnClient, 1},
    {6, core::kCollectTermMove, &S::moveMethod, true, {}, kRefusedOnClient, 2},
    {7, core::kCollectTermInsert, &S::insertMethod, false, {}, kRefusedOnClient, 2},
};

core::Value valueOf(const core::ComPtr<IUnknown>& object)
{
    core::Value value;
    value.setIValue(core::query<core::IValue>(object).get());
    return value;
}

// A borrowed pointer, not counted: it is good while the argument list holds the value. Null stands
// for a missing argument as well as for one without an object.
IUnknown* objectArgument(const core::ArgumentList& arguments, int n)
{
    const auto index = static_cast<size_t>(n);
    return index < arguments.size() && arguments[index] ? arguments[index]->getIValue() : nullptr;
}

// Argument n as a number without its fraction; the parameter type error otherwise.
core::Numeric numberArgument(const core::ArgumentList& arguments, int n)
{
    const auto index = static_cast<size_t>(n);
    if (index >= arguments.size() || !arguments[index] || !arguments[index]->isNumber()) core::parameter_type_mismatch(n);
    // Truncation goes toward zero: 2.9 becomes 2 and -0.9 becomes 0.
    return arguments[index]->getNumeric().round(0, core::RoundMode::Truncate);
}

// The position nearest to wanted within 0..last.
size_t clamped(const core::Numeric& wanted, size_t last)
{
    // Both limits are compared as Numeric before the conversion, so a number too large for 64 bits
    // never reaches toInt64. With last 3, the wanted values -5, 2 and 10 give 0, 2 and 3.
    if (wanted.sign() <= 0) return 0;
    if (wanted >= core::Numeric(static_cast<uint64_t>(last))) return last;
    return static_cast<size_t>(wanted.toInt64());
}

}  // namespace

TypeTables selectedAreasTables() noexcept { return {{}, kMethods}; }

SpreadsheetDocumentSelectedAreas::SpreadsheetDocumentSelectedAreas() noexcept
    : ScriptObjectBase(kSpreadsheetDocumentSelectedAreasType, selectedAreasTables())
{
}

void* SpreadsheetDocumentSelectedAreas::findInterface(const IID& iid) noexcept
{
    // The base is asked first so that IUnknown is answered by its IValue part; the collection
    // interfaces are tried for what it does not know.
    if (void* scripting = findScriptInterface(iid)) return scripting;
    return core::findIn<core::IEnumerable, core::IIndexedCollection>(this, iid);
}

int32_t SpreadsheetDocumentSelectedAreas::getCount() { return core::narrow<int32_t>(count()); }

core::Value SpreadsheetDocumentSelectedAreas::getItem(int32_t index)
{
    return index >= 0 ? itemAt(static_cast<size_t>(index)) : core::Value();
}

HRESULT SpreadsheetDocumentSelectedAreas::finalConstruct()
{
    // The result is S_OK even when no type object is found; the instance then stays unbound.
    bindToProcessType(*this, kSpreadsheetDocumentSelectedAreasType);
    return S_OK;
}

// ---- Items ---------------------------------------------------------------------------------

NamedAreaRefList SpreadsheetDocumentSelectedAreas::selection()
{
    // The caller gets its own list. Editing it has no effect on the document until it is passed to
    // setSelectedAreas.
    NamedAreaRefList entries;
    if (document_) document_->getSelectedAreas(entries);
    return entries;
}

size_t SpreadsheetDocumentSelectedAreas::count() { return selection().size(); }

core::Value SpreadsheetDocumentSelectedAreas::itemAt(size_t position)
{
    const NamedAreaRefList entries = selection();
    // This also covers a missing document: the list is then empty, so the uses of document_ below
    // are not reached.
    if (position >= entries.size()) return core::Value();
    const NamedAreaRef& entry = entries[position];
    if (entry.kind != NamedAreaRef::kDrawing) return valueOf(newRangeObject(*document_, entry.area));
    // A drawing entry carries just an identifier, so the drawing is looked up anew; if the
    // document no longer has it, the item is Undefined although the position is still counted.
    DrawingItem* drawing = document_->findDrawingById(static_cast<uint32_t>(entry.id));
    return drawing ? valueOf(newDrawingObject(*document_, *drawing)) : core::Value();
}

core::ComPtr<core::IEnumerator> SpreadsheetDocumentSelectedAreas::createEnumerator()
{
    // The enumerator receives a reference to this collection together with callbacks that use
    // this. The callbacks read the live selection, so changes made during a for-each affect the
    // count and the items it sees.
    return createIndexedEnumerator({core::query<IUnknown>(static_cast<core::IEnumerable*>(this)), [this] { return count(); },
                                    [this](size_t position) { return itemAt(position); }});
}

// Turns argument n into a list entry, or raises the parameter type error. It uses document_
// unchecked, so callers test for a document first.
NamedAreaRef SpreadsheetDocumentSelectedAreas::entryOf(const core::ArgumentList& arguments, int n)
{
    IUnknown* object = objectArgument(arguments, n);
    if (const core::ComPtr<IDrawingObject> drawingObject = core::query<IDrawingObject>(object)) {
        const core::ComPtr<DrawingItem> drawing = drawingObject->getModelDrawing();
        // Comparing the pointers, not just the identifiers, rejects a drawing of another document
        // that happens to have the same identifier. A drawing that fails here goes on to the area
        // test.
        if (drawing && document_->findDrawingById(drawing->getId()) == drawing.get()) return NamedAreaRef(*drawing);
    }
    const core::ComPtr<ITabraDocumentHandle> areaObject = core::query<ITabraDocumentHandle>(object);
    // An area is accepted only from this same document, since its coordinates alone would not tell
    // which document it came from.
    if (!areaObject || areaObject->getDocumentInterface().get() != document_.get()) core::parameter_type_mismatch(n);
    AreaRef area;
    areaObject->getDescriptor(area);
    return NamedAreaRef(area);
}

// Answers the first match, so with duplicates the later ones are not reached. Drawings are
// compared by identifier and other entries by area; entries of different kinds never match.
std::optional<size_t> SpreadsheetDocumentSelectedAreas::find(const NamedAreaRefList& entries, const NamedAreaRef& wanted)
{
    for (size_t i = 0; i < entries.size(); ++i) {
        const NamedAreaRef& entry = entries[i];
        if (entry.kind != wanted.kind) continue;
        if (wanted.kind == NamedAreaRef::kDrawing ? entry.id == wanted.id : AreaRef::equals(entry.area, wanted.area)) return i;
    }
    return std::nullopt;
}

// Needs a document. The changing methods call it before touching the list, so a refusal leaves the
// selection as it was.
void SpreadsheetDocumentSelectedAreas::refuseInCompactMode()
{
    if (document_->isCompactMode()) raiseScriptError("IDS_TABRAEXCEPTION_MODIFICATION_IS_NOT_ALLOWED");
}

// ---- Methods (each fails without a document) -----------------------------------------------

bool SpreadsheetDocumentSelectedAreas::addMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    if (!document_) return false;
    refuseInCompactMode();
    NamedAreaRefList entries = selection();
    // The entry is appended without a search for an equal one, so the same area can be in the list
    // twice.
    entries.push_back(entryOf(arguments, 0));
    document_->setSelectedAreas(entries);
    return true;
}

bool SpreadsheetDocumentSelectedAreas::removeMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    if (!document_) return false;
    refuseInCompactMode();
    NamedAreaRefList entries = selection();
    // Tested before the argument is converted: with an empty selection even an argument of the
    // wrong type gets the value error, not the type error.
    if (entries.empty()) core::parameter_value_mismatch(0);
    const std::optional<size_t> found = find(entries, entryOf(arguments, 0));
    if (!found) core::parameter_value_mismatch(0);
    entries.erase(entries.begin() + static_cast<ptrdiff_t>(*found));
    document_->setSelectedAreas(entries);
    return true;
}

bool SpreadsheetDocumentSelectedAreas::clearMethod(int, core::GenericValue*, const core::ArgumentList&)
{
    if (!document_) return false;
    refuseInCompactMode();
    document_->setSelectedAreas({});
    return true;
}

bool SpreadsheetDocumentSelectedAreas::countMethod(int, core::GenericValue* result, const core::ArgumentList&)
{
    if (!document_) return false;
    if (result) result->setNumeric(core::Numeric(static_cast<uint64_t>(count())));
    return true;
}

bool SpreadsheetDocumentSelectedAreas::indexOfMethod(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    if (!document_) return false;
    // Without a place for the result the argument is not examined, so a wrong type raises nothing
    // in that case.
    if (!result) return true;
    const std::optional<size_t> found = find(selection(), entryOf(arguments, 0));
    // Positions count from 0, and -1 means that the object is not selected.
    result->setNumeric(found ? core::Numeric(static_cast<uint64_t>(*found)) : core::Numeric(-1));
    return true;
}

bool SpreadsheetDocumentSelectedAreas::getMethod(int, core::GenericValue* result, const core::ArgumentList& arguments)
{
    if (!document_) return false;
    // The position is worked out even when no result is wanted, so the argument is still checked.
    const size_t position = collectionPosition(arguments, 0, count());
    if (result) result->assign(itemAt(position));
    return true;
}

bool SpreadsheetDocumentSelectedAreas::moveMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    if (!document_) return false;
    refuseInCompactMode();
    const core::Numeric offset = numberArgument(arguments, 1);
    NamedAreaRefList entries = selection();
    const std::optional<size_t> found = find(entries, entryOf(arguments, 0));
    if (!found) core::parameter_value_mismatch(0);
    // A match means the list is not empty, so size minus 1 cannot wrap. The target is the item's
    // final position, counted before the removal: in A B C D, moving B by 1 gives target 2;
    // removing B leaves A C D, and inserting at 2 gives A C B D. An offset of 10 is held to 3,
    // which is the end of the shortened list.
    const size_t target = clamped(core::Numeric(static_cast<uint64_t>(*found)) + offset, entries.size() - 1);
    // Copied before the erase, which destroys the element.
    const NamedAreaRef moved = entries[*found];
    entries.erase(entries.begin() + static_cast<ptrdiff_t>(*found));
    entries.insert(entries.begin() + static_cast<ptrdiff_t>(target), moved);
    document_->setSelectedAreas(entries);
    return true;
}

bool SpreadsheetDocumentSelectedAreas::insertMethod(int, core::GenericValue*, const core::ArgumentList& arguments)
{
    if (!document_) return false;
    refuseInCompactMode();
    const core::Numeric position = numberArgument(arguments, 1);
    NamedAreaRefList entries = selection();
    // Here the upper limit is the size itself, because inserting after the last item is allowed:
    // with 3 items, position 7 becomes 3 and appends.
    const size_t target = clamped(position, entries.size());
    entries.insert(entries.begin() + static_cast<ptrdiff_t>(target), entryOf(arguments, 0));
    document_->setSelectedAreas(entries);
    return true;
}

// ---- Creation ------------------------------------------------------------------------------

core::ComPtr<core::IValue> newSelectedAreas(ITabraDocument* document)
{
    core::ComPtr<core::IValue> made;
    if (failed(core::create_plain<SpreadsheetDocumentSelectedAreas>(core::IValue::iid, made.putVoid()))) return nullptr;
    // The cast relies on the object having just been created as this class. The document is set
    // after creation because the constructor takes no arguments.
    static_cast<SpreadsheetDocumentSelectedAreas*>(made.get())->setDocument(document);
    return made;
}

}  // namespace tabra
