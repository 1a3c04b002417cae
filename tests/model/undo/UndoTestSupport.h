#pragma once
// What the tests of the undo history share: a host step view that records what a replay does
// with it, content records, and a log written and read back through a stream context.
#include <functional>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/ListStream.h"
#include "model/content/ContentRecord.h"
#include "model/document/SheetDocument.h"
#include "model/interface/AttachedView.h"
#include "model/settings/ViewSettings.h"
#include "model/stream/ListStorage.h"
#include "model/stream/StreamContext.h"
#include "model/undo/ChangeLog.h"

namespace tabra::test {

// The view a host hands to a step: it reports its current row as the view settings it reads and
// records every call.
class TestStepView : public core::ObjectRoot, public IUnknown, public IStepView {
public:
    void* findInterface(const IID& iid) noexcept override
    {
        return iid == IUnknown::iid ? static_cast<IUnknown*>(this) : nullptr;
    }
    void readViewSettings(ViewSettings& out) override
    {
        out.currentRow = currentRow;
        calls.push_back("read " + std::to_string(currentRow));
    }
    void applyViewSettings(const ViewSettings& settings) override
    {
        currentRow = settings.currentRow;
        calls.push_back("apply " + std::to_string(settings.currentRow));
    }
    void refreshRows(int32_t firstRow, int32_t lastRow, uint32_t flag) override
    {
        calls.push_back("refresh " + std::to_string(firstRow) + " " + std::to_string(lastRow) + " " + std::to_string(flag));
    }

    int32_t currentRow = 0;
    std::vector<std::string> calls;
};

// A view held by a counted pointer, as the host passes it to undo and redo.
struct StepViewHandle {
    core::ComPtr<IUnknown> object{new core::Object<TestStepView>()};
    TestStepView& view() { return static_cast<TestStepView&>(*object.get()); }
};

inline ContentRecord textRecord(std::u16string_view text, uint64_t formatIndex = 0)
{
    ContentRecord record;
    record.setText(core::LocalWString(core::kNeutralLanguageKey, text));
    record.setFormatIndex(formatIndex);
    return record;
}

inline ChangeLog& logOf(const core::ComPtr<IChangeLog>& log) { return static_cast<ChangeLog&>(*log); }

inline StreamDocument& streamDocumentOf(ITabraDocument& document) { return static_cast<SheetDocument&>(document); }

// The log's list-stream form, written with document.
inline std::vector<uint8_t> serialized(IChangeLog& log, ITabraDocument& document)
{
    core::ListOutStream out;
    const RefPtr<ListOutputStorage> storage = makeRef<ListOutputStorage>(out);
    core::ComPtr<StreamContext> context = createStreamContext();
    context->attachOutput(storage, &streamDocumentOf(document), false);
    log.serialize(context.get());
    return out.take();
}

// A new log of document read from bytes.
inline core::ComPtr<IChangeLog> deserialized(const std::vector<uint8_t>& bytes, ITabraDocument& document)
{
    core::ComPtr<IChangeLog> log;
    createChangeLogObject(nullptr, IChangeLog::iid, log.putVoid());
    log->setDocument(&document);
    core::ListInStream in(bytes.data(), bytes.size());
    const RefPtr<ListInputStorage> storage = makeRef<ListInputStorage>(in);
    core::ComPtr<StreamContext> context = createStreamContext();
    context->attachInput(storage, &streamDocumentOf(document));
    log->deserialize(context.get());
    return log;
}

// A history list whose undo list is one log with the given records.
inline std::vector<uint8_t> historyWithRecords(const std::function<void(core::ListOutStream&)>& records, int32_t formatCount = 0,
                                               uint64_t pictureCount = 0)
{
    core::ListOutStream out;
    out.putBeginOfList();
    out.putUInt64(1);
    out.putBeginOfList();  // the log
    out.putInt(1);
    out.putBool(false);
    out.putLong(0);
    out.putUInt64(0);
    records(out);
    out.putString(u"");
    out.putBool(false);
    out.putEndOfList();
    out.putUInt64(0);  // no redo steps
    out.putInt(formatCount);
    for (int i = 0; i < formatCount; ++i) {
        out.putBeginOfList();
        out.putUInt64(0);
        out.putEndOfList();
    }
    for (int dictionary = 0; dictionary < 6; ++dictionary) out.putUInt64(0);
    out.putUInt64(pictureCount);
    out.putEndOfList();
    return out.take();
}

}  // namespace tabra::test
