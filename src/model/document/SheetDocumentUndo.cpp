// Undo and redo: the document's undo history (model/undo/UndoHistory.h) and the recording call of
// the setters.
#include "model/document/SheetDocument.h"
#include "model/undo/ChangeKinds.h"

namespace tabra {

// Passes the undo and redo calls to the document's undo history, which keeps the steps and the
// recorders. The one method with logic of its own is recordCellUndo: it asks for the active
// recorder and writes a change of a single cell to it. Saving and loading also give the history
// the document itself, as beginning a step does.
core::ComPtr<IChangeLog> SheetDocument::beginUndoRecord() { return undoHistory_.beginStep(*this); }

core::ComPtr<IChangeLog> SheetDocument::getUndoRecorder() { return undoHistory_.undoRecorder(); }

core::ComPtr<IChangeLog> SheetDocument::getRedoRecorder() { return undoHistory_.redoRecorder(); }

void SheetDocument::undo(IUnknown* argument) { undoHistory_.undo(argument); }

void SheetDocument::redo(IUnknown* argument) { undoHistory_.redo(argument); }

void SheetDocument::dropOldestUndoStep() { undoHistory_.dropOldestStep(); }

void SheetDocument::releaseInactiveRecorders() { undoHistory_.releaseInactive(); }

core::ComPtr<IChangeLog> SheetDocument::activeUndoRecorder() { return undoHistory_.activeRecorder(); }

// Without an active recorder nothing is recorded. The area has the cell as both of its corners, so
// row 4 and column 2 give the rectangle from (4, 2) to (4, 2), and it is owned by the column set
// of that row, as rows can have different sets.
void SheetDocument::recordCellUndo(int32_t row, int32_t column)
{
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder())
        log->record(kChangeCells, AreaRef::makeRect(row, column, row, column, getColumnSetOfRow(row)), 1, 0);
}

void SheetDocument::saveUndoHistory(core::IByteStream& stream) { undoHistory_.save(stream, *this, *this); }

void SheetDocument::loadUndoHistory(core::IByteStream& stream) { undoHistory_.load(stream, *this, *this); }

}  // namespace tabra
