// Undo and redo: the document's undo history (model/undo/UndoHistory.h) and the recording call of
// the setters.
#include "model/document/TabraInt.h"
#include "model/undo/ChangeKinds.h"

namespace tabra {

core::ComPtr<IChangeLog> TabraInt::beginUndoRecord() { return undoHistory_.beginStep(*this); }

core::ComPtr<IChangeLog> TabraInt::getUndoRecorder() { return undoHistory_.undoRecorder(); }

core::ComPtr<IChangeLog> TabraInt::getRedoRecorder() { return undoHistory_.redoRecorder(); }

void TabraInt::undo(IUnknown* argument) { undoHistory_.undo(argument); }

void TabraInt::redo(IUnknown* argument) { undoHistory_.redo(argument); }

void TabraInt::dropOldestUndoStep() { undoHistory_.dropOldestStep(); }

void TabraInt::releaseInactiveRecorders() { undoHistory_.releaseInactive(); }

// The setters' way to the log: recordCellUndo asks here first, and a null pointer back means that
// nothing is recorded.
core::ComPtr<IChangeLog> TabraInt::activeUndoRecorder() { return undoHistory_.activeRecorder(); }

void TabraInt::recordCellUndo(int32_t row, int32_t column)
{
    // The area is a single cell, so row and column serve as both corners, and it is owned by the
    // column set of that row, which may differ from the default set.
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder())
        log->record(kChangeCells, AreaRef::makeRect(row, column, row, column, getColumnSetOfRow(row)), 1, 0);
}

// The document is passed twice because it fills two separate parameters of the history's save;
// loadUndoHistory passes it the same way.
void TabraInt::saveUndoHistory(core::IByteStream& stream) { undoHistory_.save(stream, *this, *this); }

void TabraInt::loadUndoHistory(core::IByteStream& stream) { undoHistory_.load(stream, *this, *this); }

}  // namespace tabra
