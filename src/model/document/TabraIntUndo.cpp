// Undo and redo: the document's lists of change logs (one per step), the recording call of the
// setters, and the list-stream form of the whole history.
//
// History form, in the byte stream: one list (the undo count as u64 and each log of the undo
// list, oldest first; the redo count and each log of the redo list; the pool dictionaries of
// model/undo/UndoHistoryPools.h), followed by the files embedded in it, each a binary item.
#include <utility>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Process.h"
#include "core/Stream.h"
#include "model/document/AttachedView.h"
#include "model/document/TabraInt.h"
#include "model/stream/ListStorage.h"
#include "model/stream/StreamContext.h"
#include "model/stream/StreamCount.h"
#include "model/undo/ChangeKinds.h"
#include "model/undo/UndoHistoryPools.h"

namespace tabra {

namespace {

// The largest undo history a document reads.
constexpr uint64_t kMaxUndoHistoryBytes = uint64_t{512} << 20;

using RecorderList = std::deque<core::ComPtr<IChangeLog>>;

// A new change log of the process's class; the component's own class when the process has none.
core::ComPtr<IChangeLog> newChangeLog()
{
    core::ComPtr<IChangeLog> log;
    core::ZOKA_Process* process = core::current_process();
    if (process) process->createObject(kChangeLogClassId, IChangeLog::iid, log.putVoid());
    if (!log && failed(createChangeLogObject(nullptr, IChangeLog::iid, log.putVoid())))
        throw core::Exception(u"the change log of an undo step could not be made");
    return log;
}

core::ComPtr<IChangeLog> lastOf(const RecorderList& list) { return list.empty() ? nullptr : list.back(); }

// Sets a flag for the life of the scope.
class FlagScope {
public:
    explicit FlagScope(bool& flag) noexcept : flag_(flag) { flag_ = true; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    ~FlagScope() { flag_ = false; }

private:
    bool& flag_;
};

void writeRecorders(core::ListOutStream& out, StreamContext& context, const RecorderList& list)
{
    out.putUInt64(list.size());
    for (const core::ComPtr<IChangeLog>& log : list) log->serialize(&context);
}

// The files after the history list: each binary item a file.
EmbeddedFiles embeddedFilesAfterList(const std::vector<uint8_t>& bytes)
{
    core::ListInStream scan(bytes.data(), bytes.size());
    scan.skipItem();
    EmbeddedFiles files;
    while (!scan.atEnd()) files.push_back(core::create_memory_stream(scan.getBinary()));
    return files;
}

}  // namespace

// ---- Steps ---------------------------------------------------------------------------------

core::ComPtr<IChangeLog> TabraInt::beginUndoRecord()
{
    if (savedUndoDepth_ > getUndoDepth()) savedUndoDepth_ = -1;
    redoRecorders_.clear();
    core::ComPtr<IChangeLog> log = newChangeLog();
    log->setDocument(this);
    undoRecorders_.push_back(log);
    return log;
}

core::ComPtr<IChangeLog> TabraInt::getUndoRecorder() { return lastOf(undoRecorders_); }

core::ComPtr<IChangeLog> TabraInt::getRedoRecorder() { return lastOf(redoRecorders_); }

void TabraInt::undo(IUnknown* argument) { replayStep(undoRecorders_, redoRecorders_, argument); }

void TabraInt::redo(IUnknown* argument) { replayStep(redoRecorders_, undoRecorders_, argument); }

void TabraInt::replayStep(RecorderList& from, RecorderList& to, IUnknown* argument)
{
    if (from.empty()) return;
    const core::ComPtr<IChangeLog> log = from.back();
    {
        // The replay's own changes are not recorded, into this step or any other.
        const FlagScope replaying(replayingUndo_);
        log->replayRecords(dynamic_cast<IStepView*>(argument));
    }
    to.push_back(log);
    if (!from.empty() && from.back() == log) from.pop_back();
}

void TabraInt::dropOldestUndoStep()
{
    if (undoRecorders_.empty()) return;
    undoRecorders_.pop_front();
    // The written state now lies one step fewer above the oldest; when it lay before the dropped
    // step, no undoing reaches it any more.
    if (savedUndoDepth_ > 0)
        --savedUndoDepth_;
    else
        savedUndoDepth_ = -1;
}

void TabraInt::releaseInactiveRecorders()
{
    // A replaying step is a recorded change: its history stays.
    if (replayingUndo_) return;
    const core::ComPtr<IChangeLog> current = getUndoRecorder();
    if (current && current->isRecording()) return;
    redoRecorders_.clear();
    undoRecorders_.clear();
}

// ---- Recording -----------------------------------------------------------------------------

core::ComPtr<IChangeLog> TabraInt::activeUndoRecorder()
{
    if (replayingUndo_) return nullptr;
    core::ComPtr<IChangeLog> current = getUndoRecorder();
    return current && current->isRecording() ? current : nullptr;
}

void TabraInt::recordCellUndo(int32_t row, int32_t column)
{
    if (const core::ComPtr<IChangeLog> log = activeUndoRecorder())
        log->record(kChangeCells, AreaRef::makeRect(row, column, row, column, getColumnSetOfRow(row)), 1, 0);
}

void TabraInt::visitUndoFormatIndexes(const FormatIndexVisit& visit)
{
    for (const RecorderList* list : {&undoRecorders_, &redoRecorders_})
        for (const core::ComPtr<IChangeLog>& log : *list) log->visitFormatIndexes(visit);
}

// ---- The history as a list stream ----------------------------------------------------------

void TabraInt::saveUndoHistory(core::IByteStream& stream)
{
    core::ListOutStream out;
    ListOutputStorage storage(out);
    const core::ComPtr<StreamContext> context = createStreamContext();
    context->attachOutput(storage, this, false);
    out.putBeginOfList();
    writeRecorders(out, *context, undoRecorders_);
    writeRecorders(out, *context, redoRecorders_);
    writeUndoHistoryPools(*context, *this);
    out.putEndOfList();
    for (const core::ComPtr<core::IByteStream>& file : storage.embeddedFiles()) {
        file->seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> bytes = core::read_all(*file, kMaxUndoHistoryBytes);
        out.putBinary(bytes.data(), bytes.size());
    }
    const std::vector<uint8_t>& bytes = out.data();
    stream.write(bytes.data(), bytes.size());
}

void TabraInt::loadUndoHistory(core::IByteStream& stream)
{
    try {
        const std::vector<uint8_t> bytes = core::read_all(stream, kMaxUndoHistoryBytes);
        core::ListInStream in(bytes.data(), bytes.size());
        ListInputStorage storage(in, embeddedFilesAfterList(bytes));
        const core::ComPtr<StreamContext> context = createStreamContext();
        context->attachInput(storage, this);
        in.getBeginOfList();
        for (RecorderList* list : {&undoRecorders_, &redoRecorders_}) {
            list->clear();
            for (int32_t n = getStreamCount(in, "undo step"); n > 0; --n) {
                core::ComPtr<IChangeLog> log = newChangeLog();
                log->setDocument(this);
                log->deserialize(context.get());
                list->push_back(std::move(log));
            }
        }
        const UndoHistoryRemap remap = readUndoHistoryPools(*context, *this);
        for (const RecorderList* list : {&undoRecorders_, &redoRecorders_})
            for (const core::ComPtr<IChangeLog>& log : *list) log->rebindRecords(remap);
        in.skipListContent();
        in.getEndOfList();
    } catch (...) {
        // A history read in part is none: steps whose records still hold the stream's ids would
        // restore wrong formats.
        undoRecorders_.clear();
        redoRecorders_.clear();
        throw;
    }
}

}  // namespace tabra
