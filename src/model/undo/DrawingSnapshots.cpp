/*
 * Copies drawings for the records and keeps the references inside those copies valid. snapshotOf
 * builds on copyDrawingState and then restores the id that the copy clears; the visiting and
 * rebinding functions change format indexes and picture ids inside a held drawing.
 */
#include "model/undo/DrawingSnapshots.h"

#include "model/common/ResourceText.h"
#include "model/common/TabraException.h"
#include "model/drawing/DrawingItemStream.h"
#include "model/interface/ITabraDocument.h"
#include "model/stream/StreamContext.h"
#include "model/undo/UndoHistoryRemap.h"

namespace tabra {

void copyDrawingState(DrawingItem& target, const DrawingItem& source)
{
    target.assignFrom(source);
    // The extension's state is copied only when both sides have one; otherwise the target's is
    // left alone.
    if (target.hasExtension() && source.hasExtension()) target.getExtension()->assignFrom(*source.getExtension());
}

core::ComPtr<DrawingItem> snapshotOf(const DrawingItem& drawing)
{
    core::ComPtr<DrawingItem> copy = DrawingItem::create();
    copyDrawingState(*copy, drawing);
    copy->setId(drawing.getId());
    return copy;
}

void throwDrawingNotFound()
{
    throw TabraException(TabraException::kFailure, loadResourceString("IDS_TABRAEXCEPTION_DRAWING_NOT_FOUND"));
}

// The reference owns nothing, so a caller that removes the drawing and still needs it must hold a
// ComPtr first, as ungroup does.
DrawingItem& existingDrawing(ITabraDocument& document, uint32_t id)
{
    DrawingItem* drawing = document.findDrawingById(id);
    if (!drawing) throwDrawingNotFound();
    return *drawing;
}

void visitDrawingFormats(DrawingItem& drawing, const FormatIndexVisit& visit)
{
    DrawingItem::Members items{core::ComPtr<DrawingItem>(&drawing)};
    drawing.collectChildren(items, DrawingItem::kCollectGroups | DrawingItem::kCollectRecursive);
    for (const core::ComPtr<DrawingItem>& item : items) {
        uint64_t format = item->getContent().getFormatIndex();
        // The index is handed over in a local variable and stored back afterwards, so a visitor
        // that takes it by reference can replace it.
        visit(format);
        item->getContent().setFormatIndex(format);
    }
}

void rebindDrawing(DrawingItem& drawing, const UndoHistoryRemap& table)
{
    RebindTable rebind;
    rebind.formats = table.formats;
    // Picture id p is entry p - 1 of the history's pictures; id 0 is none.
    rebind.pictures.push_back(0);
    // With pictures 12 and 15 the table becomes 0, 12, 15, so stream id 2 turns into 15.
    for (const uint32_t picture : table.pictures) rebind.pictures.push_back(picture);
    drawing.rebind(rebind);
}

core::ComPtr<DrawingItem> readDrawing(IStreamContext& context)
{
    core::ComPtr<DrawingItem> drawing = DrawingItem::create();
    // The drawing gets its document before its items are read; a context with another kind of
    // document leaves it unbound.
    if (auto* document = dynamic_cast<ITabraDocument*>(&context.document())) drawing->setDocument(document);
    DrawingItemStream::readListStream(context, *drawing);
    return drawing;
}

}  // namespace tabra
