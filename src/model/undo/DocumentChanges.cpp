#include "model/undo/DocumentChanges.h"

#include "model/area/AreaRef.h"
#include "model/interface/IChangeEventListener.h"
#include "model/interface/ITabraDocument.h"
#include "model/sheet/ColumnSet.h"
#include "model/undo/ChangeKinds.h"

namespace tabra {

void DocumentChanges::markChanged(uint32_t kind)
{
    if (isEverythingChanged()) return;
    if (kind != kMarkEverythingChanged) {
        mark(kind);
        return;
    }
    host_.fetchAllRows();
    markAllChanged();
}

void DocumentChanges::markAllChanged()
{
    markEverything();
    host_.releaseRowSource();
}

void DocumentChanges::tellListeners()
{
    host_.changeListeners().notifyEach([](IUnknown* listener) {
        if (auto changeListener = core::query<IChangeEventListener>(listener)) changeListener->changed();
    });
}

const ColumnSetSummary& DocumentChanges::emptyObjectSet()
{
    static const ColumnSetSummary empty;
    return empty;
}

void DocumentChanges::recordCell(int32_t row, int32_t column)
{
    if (const core::ComPtr<IChangeLog> log = activeRecorder()) {
        ITabraDocument& document = host_.changeDocument();
        log->record(kChangeCells, AreaRef::makeRect(row, column, row, column, document.getColumnSetOfRow(row)), 1, 0);
    }
}

void DocumentChanges::saveHistory(core::IByteStream& stream)
{
    history_.save(stream, host_.changeDocument(), host_.changeStreamDocument());
}

void DocumentChanges::loadHistory(core::IByteStream& stream)
{
    history_.load(stream, host_.changeDocument(), host_.changeStreamDocument());
}

}  // namespace tabra
