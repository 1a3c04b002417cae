// Live and bound ranges of the document: the scripting range objects told of changed cells,
// replaced areas and closing, and the ranges bound to hidden named areas and to drawings.
#include <optional>

#include "model/area/AreaAlgebra.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"
#include "model/interface/ITabraDocumentHandle.h"
#include "model/range/RangeObjectMaker.h"
#include "model/range/SheetNamedAreas.h"

namespace tabra {

namespace {

// The range's current area, read through its document handle; nothing when it offers none.
std::optional<AreaRef> areaOfRange(IRangeListener& range)
{
    const core::ComPtr<ITabraDocumentHandle> handle = core::query<ITabraDocumentHandle>(&range);
    // No area at all is kept apart from an empty one, so that callers can pass over ranges that
    // offer no handle.
    if (!handle) return std::nullopt;
    AreaRef area;
    handle->getDescriptor(area);
    return area;
}

}  // namespace

void SheetNamedAreas::registerListener(IRangeListener* listener)
{
    if (listener) ranges_.add(listener);
}

// The pointer is first looked up among the live ranges and queried for its interface only when it
// is not listed there. A range that is bound but not listed thus still gives up its binding.
void SheetNamedAreas::unregisterListener(IUnknown* range)
{
    if (!range) return;
    IRangeListener* listener = ranges_.find(range);
    // Declared outside the branch so that the queried reference lives until the end, while
    // listener is only a plain pointer to it.
    core::ComPtr<IRangeListener> queried;
    if (!listener) {
        queried = core::query<IRangeListener>(range);
        listener = queried.get();
    }
    if (!listener) return;
    ranges_.remove(listener);
    const std::optional<uint64_t> index = ranges_.bindingOf(listener);
    if (!index) return;
    LiveRanges::Binding& binding = ranges_.binding(*index);
    ranges_.dropDrawingId(*index);
    // Only the binding's own item goes: the name may stand for something else by now.
    auto item = items_.find(binding.name);
    // Flag and id must both match: an item of the same name that is no bound range, or that
    // belongs to another binding, stays.
    if (item != items_.end() && item->second.kind == NamedAreaRef::kArea &&
        item->second.flag == NamedAreaRef::kBoundRangeArea && item->second.id == *index)
        items_.erase(item);
    // The binding itself stays in its place with a null range, because items refer to bindings by
    // index; move and boundRangeArea then meet the null.
    binding.range = nullptr;
}

// Each range's area is read anew for each changed cell, so a range that has moved is judged by
// where it is now.
void SheetNamedAreas::notifyListeners(int32_t row, int32_t column)
{
    ranges_.forEach([row, column](IRangeListener& range) {
        const std::optional<AreaRef> area = areaOfRange(range);
        if (area && areaContainsCell(*area, row, column)) range.cellChanged(row, column);
    });
}

void SheetNamedAreas::clipListeners(const AreaRef& area)
{
    if (clipsHeld_) return;
    ITabraDocument& document = host_.namedAreaDocument();
    ranges_.forEach([&document, &area](IRangeListener& range) {
        const std::optional<AreaRef> rangeArea = areaOfRange(range);
        AreaRef common;
        // The range is told only the part it shares with the changed area: a range over rows 2 to
        // 6 hears of rows 5 to 6 when rows 5 to 9 change.
        if (rangeArea && document.intersectAreas(common, *rangeArea, area)) range.clipArea(common);
    });
}

void SheetNamedAreas::assignListeners(RangeListenerSet& out)
{
    if (&out != &ranges_.listeners()) out = ranges_.listeners();
}

// Binding the same listener again answers the binding it already has and stores no second item.
uint64_t SheetNamedAreas::bindRange(IRangeListener& listener)
{
    if (const std::optional<uint64_t> index = ranges_.bindingOf(&listener)) return *index;
    // The binding is made first, because the hidden item needs both its name and its index. The
    // item goes in through add, so the sheet also grows to hold the range's area.
    const uint64_t index = ranges_.addBinding(&listener);
    NamedAreaRef entry(areaOfRange(listener).value_or(AreaRef()));
    entry.flag = NamedAreaRef::kBoundRangeArea;
    entry.id = index;
    add(ranges_.binding(index).name, entry, static_cast<int32_t>(NamePolicy::Replace), nullptr);
    return index;
}

// Answers null, with nothing registered or bound, when the new object is no range listener.
core::ComPtr<IUnknown> SheetNamedAreas::createBoundRange(const AreaRef& area)
{
    const core::ComPtr<IUnknown> range = newRangeObject(host_.namedAreaDocument(), area);
    const core::ComPtr<IRangeListener> listener = core::query<IRangeListener>(range.get());
    if (!listener) return nullptr;
    registerListener(listener.get());
    bindRange(*listener);
    // This reference passes to the caller; the two local ones end with the call.
    return core::ComPtr<IUnknown>(listener.get());
}

void SheetNamedAreas::setBoundRangeDrawingId(IRangeListener* listener, uint32_t drawingId)
{
    if (!listener) return;
    // A listener that is not yet bound is registered and bound on first use, so the drawing id
    // always has a binding to belong to.
    std::optional<uint64_t> index = ranges_.bindingOf(listener);
    if (!index) {
        registerListener(listener);
        index = bindRange(*listener);
    }
    ranges_.setDrawingId(*index, drawingId);
}

AreaRef SheetNamedAreas::boundRangeArea(uint64_t bindingIndex)
{
    AreaRef area;
    // The owner is set before the range is asked, so that a descriptor from the range replaces it
    // and it remains only as the fallback.
    area.setOwner(host_.namedAreaDocument().getColumnSetOfRow(0));
    if (const auto handle = core::query<ITabraDocumentHandle>(ranges_.binding(bindingIndex).range)) handle->getDescriptor(area);
    return area;
}

uint32_t SheetNamedAreas::boundRangeDrawingId(uint64_t bindingIndex)
{
    return ranges_.drawingIdOf(bindingIndex).value_or(LiveRanges::kNoDrawingId);
}

// Does nothing unless both the named item and the drawing exist. The item keeps its name and area
// but becomes a bound range item.
void SheetNamedAreas::bindToDrawing(std::u16string_view name, uint32_t drawingId)
{
    ITabraDocument& document = host_.namedAreaDocument();
    auto item = items_.find(name);
    if (item == items_.end() || !document.findDrawingById(drawingId)) return;
    // Held until the end: a range that nobody else holds goes then, and unregisters itself.
    const core::ComPtr<IUnknown> range = newRangeObject(document, item->second.area);
    const core::ComPtr<IRangeListener> listener = core::query<IRangeListener>(range.get());
    if (!listener) return;
    registerListener(listener.get());
    // Copied because the item is erased below and its key with it.
    const std::u16string storedName = item->first;
    uint64_t index = 0;
    // A binding that already has this name is reused with the new range, so its index stays the
    // same; otherwise a new binding is made under the item's own name.
    if (const std::optional<uint64_t> named = ranges_.bindingNamed(storedName)) {
        index = *named;
        ranges_.binding(index).range = listener.get();
    } else {
        index = ranges_.addBinding(storedName, listener.get());
    }
    NamedAreaRef bound = item->second;
    bound.flag = NamedAreaRef::kBoundRangeArea;
    bound.id = index;
    items_.erase(item);
    items_.set(storedName, bound, NamePolicy::Replace, nullptr);
    // This must follow the binding step above: the listener is then found as bound, and no second
    // binding with a hidden item of its own is made for it.
    setBoundRangeDrawingId(listener.get(), drawingId);
    bindDrawingData(drawingId, listener.get());
}

void SheetNamedAreas::bindDrawingData(uint32_t drawingId, IRangeListener* range)
{
    DrawingItem* drawing = host_.namedAreaDocument().findDrawingById(drawingId);
    if (!drawing) return;
    const core::ComPtr<IUnknown> source = drawing->getDataSource();
    const core::ComPtr<IDataBinding> binding = core::query<IDataBinding>(source.get());
    if (!binding) return;
    core::ComPtr<IUnknown> data;
    // A null range goes on with null data, which is how removeItem detaches a drawing. A range
    // that does not offer the data interface leaves the drawing's present data in place.
    if (range && failed(range->QueryInterface(kRangeDataIid, data.putVoid()))) return;
    binding->bindDataSource(data.get());
}

}  // namespace tabra
