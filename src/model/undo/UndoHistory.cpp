#include "model/undo/UndoHistory.h"

#include <utility>
#include <vector>

#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/Process.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/AttachedView.h"
#include "model/interface/ITabraDocument.h"
#include "model/stream/ListStorage.h"
#include "model/stream/StreamContext.h"
#include "model/stream/StreamCount.h"
#include "model/undo/ChangeRecord.h"
#include "model/undo/UndoHistoryPools.h"

namespace tabra {

namespace {

// The largest undo history a document reads.
constexpr uint64_t kMaxUndoHistoryBytes = uint64_t{512} << 20;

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

template <class List>
core::ComPtr<IChangeLog> lastOf(const List& list)
{
    return list.empty() ? nullptr : list.back();
}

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

template <class List>
void writeSteps(core::ListOutStream& out, StreamContext& context, const List& list)
{
    out.putUInt64(list.size());
    for (const core::ComPtr<IChangeLog>& log : list) log->serialize(&context);
}

// The drawings whose embedded objects keep undo histories of their own (kinds 4 and 10), in
// document order, the members of groups after their group.
DrawingItem::Members objectHistoryDrawings(ITabraDocument& document)
{
    const auto keepsHistory = [](const DrawingItem& item) {
        return item.getDrawingType() == kObjectDrawing || item.getDrawingType() == kEmbeddedObjectDrawing;
    };
    DrawingItem::Members drawings;
    for (const core::ComPtr<DrawingItem>& drawing : document.getDrawings()) {
        if (keepsHistory(*drawing)) drawings.push_back(drawing);
        if (drawing->getDrawingType() != kGroupDrawing) continue;
        DrawingItem::Members members;
        drawing->collectChildren(members, DrawingItem::kCollectRecursive);
        for (const core::ComPtr<DrawingItem>& member : members)
            if (keepsHistory(*member)) drawings.push_back(member);
    }
    return drawings;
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

core::ComPtr<IChangeLog> UndoHistory::beginStep(ITabraDocument& document)
{
    if (savedDepth_ > depth()) savedDepth_ = -1;
    redo_.clear();
    core::ComPtr<IChangeLog> log = newChangeLog();
    log->setDocument(&document);
    undo_.push_back(log);
    return log;
}

core::ComPtr<IChangeLog> UndoHistory::undoRecorder() const { return lastOf(undo_); }

core::ComPtr<IChangeLog> UndoHistory::redoRecorder() const { return lastOf(redo_); }

core::ComPtr<IChangeLog> UndoHistory::activeRecorder() const
{
    if (replaying_) return nullptr;
    core::ComPtr<IChangeLog> current = undoRecorder();
    return current && current->isRecording() ? current : nullptr;
}

void UndoHistory::replayStep(StepList& from, StepList& to, IUnknown* argument)
{
    if (from.empty()) return;
    const core::ComPtr<IChangeLog> log = from.back();
    {
        const FlagScope replaying(replaying_);
        log->replayRecords(dynamic_cast<IStepView*>(argument));
    }
    to.push_back(log);
    if (!from.empty() && from.back() == log) from.pop_back();
}

void UndoHistory::dropOldestStep()
{
    if (undo_.empty()) return;
    undo_.pop_front();
    // The written state now lies one step fewer above the oldest; when it lay before the dropped
    // step, no undoing reaches it any more.
    if (savedDepth_ > 0)
        --savedDepth_;
    else
        savedDepth_ = -1;
}

void UndoHistory::releaseInactive()
{
    // A replaying step is a recorded change: its history stays.
    if (replaying_) return;
    const core::ComPtr<IChangeLog> current = undoRecorder();
    if (current && current->isRecording()) return;
    redo_.clear();
    undo_.clear();
}

void UndoHistory::visitFormatIndexes(const FormatIndexVisit& visit)
{
    for (const StepList* list : {&undo_, &redo_})
        for (const core::ComPtr<IChangeLog>& log : *list) log->visitFormatIndexes(visit);
}

// ---- The history as a list stream ----------------------------------------------------------

void UndoHistory::save(core::IByteStream& stream, ITabraDocument& document, StreamDocument& streamDocument)
{
    core::ListOutStream out;
    const RefPtr<ListOutputStorage> storage = makeRef<ListOutputStorage>(out);
    const core::ComPtr<StreamContext> context = createStreamContext();
    context->attachOutput(storage, &streamDocument, false);
    out.putBeginOfList();
    writeSteps(out, *context, undo_);
    writeSteps(out, *context, redo_);
    // Without a view the embedded objects' histories are not written.
    if (IAttachedView* view = attachedViewOf(document))
        for (const core::ComPtr<DrawingItem>& drawing : objectHistoryDrawings(document))
            view->saveObjectUndoHistory(*context, *drawing);
    writePartPools(*context, document);
    out.putEndOfList();
    for (const core::ComPtr<core::IByteStream>& file : storage->embeddedFiles()) {
        file->seek(0, core::SeekOrigin::Begin);
        const std::vector<uint8_t> bytes = core::read_all(*file, kMaxUndoHistoryBytes);
        out.putBinary(bytes.data(), bytes.size());
    }
    const std::vector<uint8_t>& bytes = out.data();
    stream.write(bytes.data(), bytes.size());
}

void UndoHistory::load(core::IByteStream& stream, ITabraDocument& document, StreamDocument& streamDocument)
{
    try {
        const std::vector<uint8_t> bytes = core::read_all(stream, kMaxUndoHistoryBytes);
        core::ListInStream in(bytes.data(), bytes.size());
        const RefPtr<ListInputStorage> storage = makeRef<ListInputStorage>(in, embeddedFilesAfterList(bytes));
        const core::ComPtr<StreamContext> context = createStreamContext();
        context->attachInput(storage, &streamDocument);
        in.getBeginOfList();
        for (StepList* list : {&undo_, &redo_}) {
            list->clear();
            for (int32_t n = getStreamCount(in, "undo step"); n > 0; --n) {
                core::ComPtr<IChangeLog> log = newChangeLog();
                log->setDocument(&document);
                log->deserialize(context.get());
                list->push_back(std::move(log));
            }
        }
        if (IAttachedView* view = attachedViewOf(document))
            for (const core::ComPtr<DrawingItem>& drawing : objectHistoryDrawings(document))
                view->loadObjectUndoHistory(*context, *drawing);
        const UndoHistoryRemap remap = readPartPools(*context, document);
        for (const StepList* list : {&undo_, &redo_})
            for (const core::ComPtr<IChangeLog>& log : *list) log->rebindRecords(remap);
        in.skipListContent();
        in.getEndOfList();
    } catch (...) {
        // A history read in part is none: steps whose records still hold the stream's ids would
        // restore wrong formats.
        undo_.clear();
        redo_.clear();
        throw;
    }
}

}  // namespace tabra
