#pragma once
// A document's changes: its change tracking (what changed since tracking was last reset, the
// current position, the suspension flag and the host's modified mark), the count of its layout
// changes, its undo history and the recording call of the setters that can be undone, and the
// change listeners told that it changed. It reaches the document through ChangeHost.
#include <cstdint>

#include "core/Com.h"
#include "core/Stream.h"
#include "model/interface/ITabraDocumentTypes.h"
#include "model/undo/ChangeHost.h"
#include "model/undo/ChangeTracking.h"
#include "model/undo/IChangeLog.h"
#include "model/undo/UndoHistory.h"

namespace tabra {

class DocumentChanges : public ChangeTracking {
public:
    explicit DocumentChanges(ChangeHost& host) noexcept : host_(host) {}
    DocumentChanges(const DocumentChanges&) = delete;
    DocumentChanges& operator=(const DocumentChanges&) = delete;

    // Change marking with a ChangeMark (ChangeState.h). A mark of everything fetches the rows
    // first (when fetching fails, the cells changed so far stay listed) and then lets go of the
    // row source; once everything changed, no mark changes anything.
    void markChanged(uint32_t kind);
    // Everything changed without fetching the rows first, for a read that replaces them; the row
    // source is let go of.
    void markAllChanged();
    // The tracking as kept aside before, in place of the one now.
    void restoreTracking(const ChangeTracking& kept) { static_cast<ChangeTracking&>(*this) = kept; }

    // Raised by every change that moves what the layouters laid out.
    uint32_t layoutChangeCount() const noexcept { return layoutChangeCount_; }
    void countLayoutChange() noexcept { ++layoutChangeCount_; }

    // Tells every listener that offers the change-listener interface (IChangeEventListener) that
    // the document changed, once each, in slot order. A notification asked for while one runs (a
    // listener changing the document again) is dropped.
    void tellListeners();
    // An empty set of the column-set summary's shape, for callers that need one.
    static const ColumnSetSummary& emptyObjectSet();

    UndoHistory& history() noexcept { return history_; }
    // A new undo step of the document, now the current recorder.
    core::ComPtr<IChangeLog> beginUndoStep() { return history_.beginStep(host_.changeDocument()); }
    // The recorder to record into before a change, or null when none records (no step open, the
    // step ended, or a step being replayed).
    core::ComPtr<IChangeLog> activeRecorder() const { return history_.activeRecorder(); }
    // The content of one cell (change kind 1), in an area owned by the row's column set.
    void recordCell(int32_t row, int32_t column);
    // The history's form, written from and read into the document.
    void saveHistory(core::IByteStream& stream);
    void loadHistory(core::IByteStream& stream);

private:
    ChangeHost& host_;
    uint32_t layoutChangeCount_ = 0;
    UndoHistory history_;
};

}  // namespace tabra
