#pragma once
// The undo history of a document: its undo steps and redo steps (one change log each), the depth
// at which the document was last written, and the list-stream form of the whole history. The
// document owns one and forwards its undo operations to it.
//
// History form, in the byte stream: one list (the undo count as u64 and each log of the undo
// list, oldest first; the redo count and each log of the redo list; with an attached view, the
// undo history of each embedded object (drawings of kinds 4 and 10, in groups too) as the view
// writes it; the pool dictionaries of model/undo/UndoHistoryPools.h), followed by the files
// embedded in it, each a binary item.
#include <cstdint>
#include <deque>

#include "core/Com.h"
#include "core/Narrow.h"
#include "core/Stream.h"
#include "model/undo/IChangeLog.h"

namespace tabra {

struct ITabraDocument;
class StreamDocument;

class UndoHistory {
public:
    UndoHistory() = default;
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // A new undo step for the document, now the current recorder; the redo steps are dropped.
    core::ComPtr<IChangeLog> beginStep(ITabraDocument& document);
    // The current recorder (the last undo step) and the next step to redo; null when none.
    core::ComPtr<IChangeLog> undoRecorder() const;
    core::ComPtr<IChangeLog> redoRecorder() const;
    // The recorder to record into before a change, or null when none records (no step open, the
    // step ended, or a step being replayed).
    core::ComPtr<IChangeLog> activeRecorder() const;

    // Replays the last undo step and makes it the next to redo, and the other way round. The
    // replay's own changes are not recorded, into this step or any other.
    void undo(IUnknown* argument) { replayStep(undo_, redo_, argument); }
    void redo(IUnknown* argument) { replayStep(redo_, undo_, argument); }
    bool canUndo() const noexcept { return !undo_.empty(); }
    bool canRedo() const noexcept { return !redo_.empty(); }
    void clearRedo() { redo_.clear(); }
    void dropOldestStep();
    // Drops every step unless a step records or is being replayed.
    void releaseInactive();

    int32_t depth() const { return core::narrow<int32_t>(undo_.size()); }
    // The undo depth of the document as last written; -1 when undoing cannot reach it any more.
    int32_t savedDepth() const noexcept { return savedDepth_; }
    void markDepthSaved() noexcept { savedDepth_ = depth(); }
    void resetSavedDepth() noexcept { savedDepth_ = 0; }

    // Hands every format index of the undo and redo steps to visit (format compaction).
    void visitFormatIndexes(const FormatIndexVisit& visit);

    // The history's list-stream form, written from and read into the document (both interfaces
    // of the one document). A history read in part is none: a failed read leaves no steps.
    void save(core::IByteStream& stream, ITabraDocument& document, StreamDocument& streamDocument);
    void load(core::IByteStream& stream, ITabraDocument& document, StreamDocument& streamDocument);

private:
    using StepList = std::deque<core::ComPtr<IChangeLog>>;

    // Replays the last step of from and moves it to the end of to.
    void replayStep(StepList& from, StepList& to, IUnknown* argument);

    // Undo steps, oldest first; the last is the current recorder.
    StepList undo_;
    // Redo steps, oldest first; the last is the next to redo.
    StepList redo_;
    int32_t savedDepth_ = 0;
    bool replaying_ = false;
};

}  // namespace tabra
