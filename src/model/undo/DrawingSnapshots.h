#pragma once
// What the change records of drawings share: independent copies of drawings that keep their ids,
// the drawings' format indexes, their stream forms and the lookup of a drawing that must exist.
#include <cstdint>

#include "core/Com.h"
#include "model/drawing/DrawingItem.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

// The target takes over the state of the source (its data source and members copied, and the
// state of its extension); the target's id becomes 0.
void copyDrawingState(DrawingItem& target, const DrawingItem& source);
// A new drawing item that took over the drawing's state and has its id.
core::ComPtr<DrawingItem> snapshotOf(const DrawingItem& drawing);

// The document's drawing of the id; none raises TabraException (code 2, the drawing-not-found text).
DrawingItem& existingDrawing(ITabraDocument& document, uint32_t id);
[[noreturn]] void throwDrawingNotFound();

// Hands the format index of the drawing and of every member to visit.
void visitDrawingFormats(DrawingItem& drawing, const FormatIndexVisit& visit);
// Puts the reading document's format indexes and pictures in place of the stream ids.
void rebindDrawing(DrawingItem& drawing, const UndoHistoryRemap& table);

// A new drawing item read from the context, bound to the context's document.
core::ComPtr<DrawingItem> readDrawing(IStreamContext& context);

}  // namespace tabra
