/*
 * Applies drawing changes in both directions by trading what the record holds for what the
 * document has. The kind and the applied flag pick the route: remove takes a fresh snapshot before
 * the drawing leaves, restore moves that snapshot back in, and exchangeState and exchangeOrder
 * swap the held state or order with the current one. Existing drawings are found again by id, but
 * a note is found through its cell.
 */
#include "model/undo/DrawingChangeRecord.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "model/drawing/DrawingItemStream.h"
#include "model/interface/ITabraDocument.h"
#include "model/range/IRangeListener.h"
#include "model/settings/ViewSettings.h"
#include "model/stream/StreamContext.h"
#include "model/stream/StreamCount.h"
#include "model/undo/DrawingSnapshots.h"

namespace tabra {

namespace {

// The area of the named range bound to the drawing, when there is one.
std::optional<AreaRef> boundAreaOf(ITabraDocument& document, uint32_t drawingId)
{
    // The id field of an entry numbers a bound range only under this kind and flag (for an
    // embedded table it is the table's number), so both are tested before the lookup.
    for (const auto& [name, entry] : document.getNamedAreasAlias())
        if (entry.kind == NamedAreaRef::kArea && entry.flag == NamedAreaRef::kBoundRangeArea &&
            document.getBoundRangeDrawingId(entry.id) == drawingId)
            return entry.area;
    return std::nullopt;
}

std::vector<uint32_t> drawingOrderOf(ITabraDocument& document)
{
    std::vector<uint32_t> ids;
    for (const core::ComPtr<DrawingItem>& drawing : document.getDrawings()) ids.push_back(drawing->getId());
    return ids;
}

// Compares addresses, not ids. With drawings 4, 7 and 9, the one after 7 gives 9; the last
// drawing, or one that is not in the list, gives 0, which restore takes as the end.
uint32_t idOfDrawingAfter(ITabraDocument& document, const DrawingItem& drawing)
{
    const DrawingList& drawings = document.getDrawings();
    const auto at = std::find_if(drawings.begin(), drawings.end(), [&](const auto& item) { return item.get() == &drawing; });
    return at == drawings.end() || std::next(at) == drawings.end() ? 0 : (*std::next(at))->getId();
}

}  // namespace

DrawingChangeRecord::DrawingChangeRecord(int32_t kind, ITabraDocument& document, DrawingItem* drawing)
    : ChangeRecord(kind, kRecordDrawing)
{
    if (kind == kChangeDrawingOrder) {
        order_ = drawingOrderOf(document);
        return;
    }
    if (!drawing)
        throw core::IllegalArgumentException(u"drawing", u"tabra", u"DrawingChangeRecord", u"a drawing change needs the drawing");
    // Must come before keep, which looks up the bound range by id_.
    id_ = drawing->getId();
    // An added drawing gets no snapshot here: it stays in the document, and remove takes one when
    // it goes.
    if (kind == kChangeDrawingAdded) added_ = core::ComPtr<DrawingItem>(drawing);
    if (kind == kChangeDrawingRemoved) nextId_ = idOfDrawingAfter(document, *drawing);
    if (kind != kChangeDrawingAdded) keep(document, *drawing);
}

void DrawingChangeRecord::keep(ITabraDocument& document, const DrawingItem& drawing)
{
    snapshot_ = snapshotOf(drawing);
    hasBoundRange_ = document.findBoundRangeByDrawingId(id_) != nullptr;
    // A range that is bound but has no matching named area leaves a default AreaRef.
    boundArea_ = hasBoundRange_ ? boundAreaOf(document, id_).value_or(AreaRef()) : AreaRef();
}

void DrawingChangeRecord::remove(ITabraDocument& document, DrawingItem& drawing)
{
    // Taken again here so that changes made since the record was filled come back with the
    // drawing. This and the lookup of the following drawing need the drawing still in the
    // document.
    keep(document, drawing);
    if (kind() == kChangeDrawingRemoved) nextId_ = idOfDrawingAfter(document, drawing);
    // The document tells the attached view.
    document.removeDrawing(&drawing, false);
}

void DrawingChangeRecord::restore(ITabraDocument& document)
{
    if (!snapshot_) throwDrawingNotFound();
    // The snapshot itself becomes the document's drawing, not a copy of it; the next remove makes
    // a new one.
    const core::ComPtr<DrawingItem> drawing = std::move(snapshot_);
    // An added drawing has no nextId_ of its own, so it returns at the end; so does a removed one
    // whose follower can no longer be found.
    document.insertDrawing(drawing.get(), nextId_ != 0 ? document.findDrawingById(nextId_) : nullptr, false);
    // Set after the insertion, so the drawing ends with the recorded id, by which this and other
    // records look it up. The binding below also goes by that id.
    drawing->setId(id_);
    if (hasBoundRange_) bindToRange(document, *drawing);
}

void DrawingChangeRecord::bindToRange(ITabraDocument& document, DrawingItem& drawing)
{
    core::ComPtr<IUnknown> range(document.findBoundRangeByDrawingId(id_));
    // The range may have gone with the drawing; a new one is then made on the area kept earlier.
    if (!range) range = document.createBoundRange(boundArea_);
    const core::ComPtr<IRangeListener> listener = core::query<IRangeListener>(range.get());
    if (!listener) return;
    document.setBoundRangeDrawingId(listener.get(), id_);
    const core::ComPtr<IDataBinding> binding = core::query<IDataBinding>(drawing.getDataSource().get());
    core::ComPtr<IUnknown> data;
    // A drawing whose data source takes no binding, or a range that gives no data, keeps the
    // range's link by id but gets no data bound.
    if (binding && !failed(listener->QueryInterface(kRangeDataIid, data.putVoid()))) binding->bindDataSource(data.get());
}

void DrawingChangeRecord::exchangeOrder(ITabraDocument& document)
{
    // Read before the list is replaced, because it becomes the order held for the next apply.
    std::vector<uint32_t> current = drawingOrderOf(document);
    DrawingList ordered;
    std::set<DrawingItem*> placed;
    const auto place = [&](DrawingItem* drawing) {
        if (drawing && placed.insert(drawing).second) ordered.emplace_back(drawing);
    };
    // Ids that are gone are skipped and repeated ones placed once. With order_ 3, 1 and drawings
    // 1, 2, 3 the result is 3, 1, 2, and order_ then holds 1, 2, 3.
    for (const uint32_t id : order_) place(document.findDrawingById(id));
    // Drawings the order does not name keep their places after the others: none is lost.
    for (const core::ComPtr<DrawingItem>& drawing : DrawingList(document.getDrawings())) place(drawing.get());
    document.setDrawings(ordered);
    order_ = std::move(current);
}

void DrawingChangeRecord::exchangeState(ITabraDocument& document)
{
    if (!snapshot_) throwDrawingNotFound();
    // A second reference keeps the held state alive while snapshot_ is overwritten with the
    // current state.
    const core::ComPtr<DrawingItem> held = snapshot_;
    if (held->getDrawingType() == kCommentDrawing) {
        // A note is the object of its cell: the one the cell has now takes the held state.
        CellPosition cell;
        held->getCell(cell.column, cell.row);
        const CellObjectMap& objects = document.getCellObjectMap();
        const auto found = objects.find(cell);
        const core::ComPtr<DrawingItem> note = found == objects.end() ? nullptr : DrawingItem::from(found->second.get());
        if (!note) throwDrawingNotFound();
        // copyDrawingState clears the id, so the note's own id, which may differ from the held
        // one, is saved and put back.
        const uint32_t noteId = note->getId();
        snapshot_ = snapshotOf(*note);
        copyDrawingState(*note, *held);
        note->setId(noteId);
    } else {
        DrawingItem& existing = existingDrawing(document, id_);
        snapshot_ = snapshotOf(existing);
        // The present binding is read before bindToRange runs, since that may create a range for
        // this id, which would then be held as if it had been there before.
        const bool bound = document.findBoundRangeByDrawingId(id_) != nullptr;
        const std::optional<AreaRef> area = bound ? boundAreaOf(document, id_) : std::nullopt;
        copyDrawingState(existing, *held);
        existing.setId(id_);
        if (hasBoundRange_) bindToRange(document, existing);
        hasBoundRange_ = bound;
        boundArea_ = area.value_or(AreaRef());
    }
    document.invalidateDrawingIndex();
}

bool DrawingChangeRecord::apply(ITabraDocument& document)
{
    // From here on the id alone is enough, so the reference to the added drawing is dropped.
    if (added_) {
        id_ = added_->getId();
        added_ = nullptr;
    }
    switch (kind()) {
    case kChangeDrawingAdded:
        if (isApplied())
            restore(document);
        else
            remove(document, existingDrawing(document, id_));
        break;
    case kChangeDrawingRemoved:
        if (isApplied())
            remove(document, existingDrawing(document, id_));
        else
            restore(document);
        break;
    case kChangeDrawingOrder: exchangeOrder(document); break;
    default: exchangeState(document); break;
    }
    if (kind() != kChangeDrawingOrder) document.setAutoSizePending(true);
    // Reached only when the change went through: a drawing that is not found throws earlier and
    // leaves the flag as it was.
    toggleApplied();
    return isApplied();
}

void DrawingChangeRecord::rebind(const UndoHistoryRemap& table)
{
    if (snapshot_) rebindDrawing(*snapshot_, table);
}

void DrawingChangeRecord::visitFormatIndexes(const FormatIndexVisit& visit)
{
    if (snapshot_) visitDrawingFormats(*snapshot_, visit);
}

void DrawingChangeRecord::writeItems(IStreamContext& context) const
{
    core::ListOutStream& out = context.listOut();
    // Not id_, which may be out of date while an added drawing is still held and has since been
    // given its id.
    out.putULong(drawingId());
    out.putULong(nextId_);
    out.putBool(hasBoundRange_);
    if (hasBoundRange_) putSettingsItem(context, boundArea_);
    out.putBool(snapshot_ != nullptr);
    if (snapshot_) DrawingItemStream::writeListStream(context, *snapshot_);
    out.putUInt64(order_.size());
    for (const uint32_t id : order_) out.putULong(id);
}

void DrawingChangeRecord::readItems(IStreamContext& context)
{
    core::ListInStream& in = context.listIn();
    id_ = in.getULong();
    added_ = nullptr;
    nextId_ = in.getULong();
    hasBoundRange_ = in.getBool();
    boundArea_ = AreaRef();
    if (hasBoundRange_) getSettingsItem(context, boundArea_);
    snapshot_ = in.getBool() ? readDrawing(context) : nullptr;
    order_.clear();
    for (int32_t n = getStreamCount(in, "drawing id"); n > 0; --n) order_.push_back(in.getULong());
}

}  // namespace tabra
