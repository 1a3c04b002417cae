// Live and bound ranges of the document: the scripting range objects told of changed cells,
// replaced areas and closing, and the ranges bound to hidden named areas and to drawings.
#include <optional>

#include "model/area/AreaAlgebra.h"
#include "model/document/SheetDocument.h"
#include "model/range/RangeObjectMaker.h"

namespace tabra {

namespace {

// The range's current area, read through its document handle; nothing when it offers none.
std::optional<AreaRef> areaOfRange(IRangeListener& range)
{
    // The empty optional tells a range without a handle from one whose area is merely default.
    // Notification and clipping skip such a range, while bindRange puts a default AreaRef in its
    // place.
    const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(&range);
    if (!handle) return std::nullopt;
    AreaRef area;
    handle->getDescriptor(area);
    return area;
}

}  // namespace

void SheetDocument::registerRangeListener(IRangeListener* listener)
{
    if (listener) ranges_.add(listener);
}

// Accepts any interface of the range, not just IRangeListener. The listener set is searched first,
// and the object is queried only when that search finds nothing.
void SheetDocument::unregisterRangeListener(IUnknown* range)
{
    if (!range) return;
    IRangeListener* listener = ranges_.find(range);
    // Declared outside the block because listener is a raw pointer into it and is used until the
    // end.
    core::ComPtr<IRangeListener> queried;
    if (!listener) {
        queried = core::query<IRangeListener>(range);
        listener = queried.get();
    }
    if (!listener) return;
    // Comes before the look for a binding, since a range that was registered but never bound must
    // stop being notified too.
    ranges_.remove(listener);
    const std::optional<uint64_t> index = ranges_.bindingOf(listener);
    if (!index) return;
    LiveRanges::Binding& binding = ranges_.binding(*index);
    ranges_.dropDrawingId(*index);
    // Only the binding's own item goes: the name may stand for something else by now.
    auto item = namedAreas_.find(binding.name);
    if (item != namedAreas_.end() && item->second.kind == NamedAreaRef::kArea &&
        item->second.flag == NamedAreaRef::kBoundRangeArea && item->second.id == *index)
        namedAreas_.erase(item);
    // The binding is emptied rather than removed here; bindNamedAreaToDrawing can put a new range
    // into a binding it finds by name.
    binding.range = nullptr;
}

void SheetDocument::notifyRangeListeners(int32_t row, int32_t column)
{
    ranges_.forEach([row, column](IRangeListener& range) {
        // The area is asked for at each notification, so a range that has moved is judged by where
        // it stands now.
        const std::optional<AreaRef> area = areaOfRange(range);
        if (area && areaContainsCell(*area, row, column)) range.cellChanged(row, column);
    });
}

void SheetDocument::clipRangeListeners(const AreaRef& area)
{
    // While clips are held the call is dropped, not queued: nothing here repeats it later.
    if (rangeClipsHeld_) return;
    ranges_.forEach([this, &area](IRangeListener& range) {
        const std::optional<AreaRef> rangeArea = areaOfRange(range);
        AreaRef common;
        // The range gets only the part it shares with the area; without a common part it gets no
        // call at all.
        if (rangeArea && intersectAreas(common, *rangeArea, area)) range.clipArea(common);
    });
}

void SheetDocument::assignRangeListeners(RangeListenerSet& out)
{
    // The caller may pass the document's own set, which then needs no copy.
    if (&out != &ranges_.listeners()) out = ranges_.listeners();
}

uint64_t SheetDocument::bindRange(IRangeListener& listener)
{
    // Binding the same listener again gives its existing index and adds no second named area.
    if (const std::optional<uint64_t> index = ranges_.bindingOf(&listener)) return *index;
    // The binding has to exist first, because the named area below takes both its name and its
    // index from it.
    const uint64_t index = ranges_.addBinding(&listener);
    NamedAreaRef entry(areaOfRange(listener).value_or(AreaRef()));
    entry.flag = NamedAreaRef::kBoundRangeArea;
    // unregisterRangeListener compares this id with the binding's index before it erases the name.
    entry.id = index;
    addNamedArea(ranges_.binding(index).name, entry, static_cast<int32_t>(NamePolicy::Replace), nullptr);
    return index;
}

// The caller has to keep the returned reference, because a range that nobody holds goes away and
// unregisters itself. When the new object is no IRangeListener, the result is null and nothing has
// been registered or bound.
core::ComPtr<IUnknown> SheetDocument::createBoundRange(const AreaRef& area)
{
    const core::ComPtr<IUnknown> range = newRangeObject(*this, area);
    const core::ComPtr<IRangeListener> listener = core::query<IRangeListener>(range.get());
    if (!listener) return nullptr;
    registerRangeListener(listener.get());
    bindRange(*listener);
    return core::ComPtr<IUnknown>(listener.get());
}

void SheetDocument::setBoundRangeDrawingId(IRangeListener* listener, uint32_t drawingId)
{
    if (!listener) return;
    std::optional<uint64_t> index = ranges_.bindingOf(listener);
    // A listener not bound yet is registered and bound here, so callers can set a drawing id
    // without preparing the range.
    if (!index) {
        registerRangeListener(listener);
        index = bindRange(*listener);
    }
    ranges_.setDrawingId(*index, drawingId);
}

IUnknown* SheetDocument::findBoundRangeByDrawingId(uint32_t drawingId) { return ranges_.rangeOfDrawing(drawingId); }

AreaRef SheetDocument::boundRangeArea(uint64_t bindingIndex)
{
    AreaRef area;
    // The column set of row 0 is the owner unless the range's handle replaces the descriptor, so
    // an area without a handle still has an owner.
    area.setOwner(getColumnSetOfRow(0));
    if (const auto handle = core::query<ITabraDocumentHandle>(ranges_.binding(bindingIndex).range)) handle->getDescriptor(area);
    return area;
}

uint32_t SheetDocument::getBoundRangeDrawingId(uint64_t bindingIndex)
{
    return ranges_.drawingIdOf(bindingIndex).value_or(LiveRanges::kNoDrawingId);
}

void SheetDocument::bindNamedAreaToDrawing(std::u16string_view name, uint32_t drawingId)
{
    auto item = namedAreas_.find(name);
    // Both the name and the drawing must exist before anything is created or changed.
    if (item == namedAreas_.end() || !findDrawingById(drawingId)) return;
    // Held until the end: a range that nobody else holds goes then, and unregisters itself.
    const core::ComPtr<IUnknown> range = newRangeObject(*this, item->second.area);
    const core::ComPtr<IRangeListener> listener = core::query<IRangeListener>(range.get());
    if (!listener) return;
    registerRangeListener(listener.get());
    // Copied because erasing the item below destroys its key, and the name is still needed to
    // store the new entry.
    const std::u16string storedName = item->first;
    uint64_t index = 0;
    // A binding that already carries this name is reused with its index and only its range is
    // exchanged; otherwise a new one is added.
    if (const std::optional<uint64_t> named = ranges_.bindingNamed(storedName)) {
        index = *named;
        ranges_.binding(index).range = listener.get();
    } else {
        index = ranges_.addBinding(storedName, listener.get());
    }
    // Copied before the erase as well, so the new entry keeps the area and differs only in flag
    // and id.
    NamedAreaRef bound = item->second;
    bound.flag = NamedAreaRef::kBoundRangeArea;
    bound.id = index;
    namedAreas_.erase(item);
    namedAreas_.set(storedName, bound, NamePolicy::Replace, nullptr);
    // The listener has its binding by now, so this call only records the drawing id under the
    // index chosen above.
    setBoundRangeDrawingId(listener.get(), drawingId);
    bindDrawingData(drawingId, listener.get());
}

// A null range passes a null data source to the drawing. A range that cannot supply the data
// interface leaves the drawing's present binding alone.
void SheetDocument::bindDrawingData(uint32_t drawingId, IRangeListener* range)
{
    DrawingItem* drawing = findDrawingById(drawingId);
    if (!drawing) return;
    const core::ComPtr<IUnknown> source = drawing->getDataSource();
    const core::ComPtr<IDataBinding> binding = core::query<IDataBinding>(source.get());
    if (!binding) return;
    core::ComPtr<IUnknown> data;
    if (range && failed(range->QueryInterface(kRangeDataIid, data.putVoid()))) return;
    binding->bindDataSource(data.get());
}

}  // namespace tabra
