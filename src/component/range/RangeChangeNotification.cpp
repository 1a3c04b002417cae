// The events of SpreadsheetDocumentRange: what the document tells the range of changed cells and
// areas goes on, synchronously, to the sinks advised at its connection point as records and
// fields of the record view.
#include <algorithm>

#include "component/range/IRangeEvents.h"
#include "component/range/SpreadsheetDocumentRange.h"
#include "model/interface/ITabraDocument.h"

namespace tabra {

template <class Tell>
void SpreadsheetDocumentRange::tellSinks(Tell tell)
{
    listeners().notifyEach([&tell](IUnknown* sink) {
        if (const core::ComPtr<IRangeEvents> events = core::query<IRangeEvents>(sink)) tell(*events);
    });
}

bool SpreadsheetDocumentRange::hasEventSinks()
{
    const core::ListenerList& sinks = listeners();
    for (int slot = 0; slot < sinks.capacity(); ++slot)
        if (core::query<IRangeEvents>(sinks.at(slot))) return true;
    return false;
}

void SpreadsheetDocumentRange::cellChanged(int32_t row, int32_t column)
{
    if (!state_.document) return;
    const int64_t offset = static_cast<int64_t>(row) - rowOrigin();
    const int64_t field = static_cast<int64_t>(column) - columnOrigin();
    // The document tells only of cells inside the area; another cell has no record here.
    if (offset < 0 || field < 0) return;
    tellSinks([this, offset, field](IRangeEvents& events) {
        if (const core::ComPtr<IRangeRecordHandle> record = records_.recordAt(static_cast<uint64_t>(offset)))
            events.fieldChanged(record.get(), static_cast<uint32_t>(field));
    });
}

void SpreadsheetDocumentRange::clipArea(const AreaRef& area)
{
    int64_t first = 0;
    int64_t last = 0;
    switch (area.kind()) {
    case AreaKind::Table:
    case AreaKind::Columns:
        last = state_.document ? state_.document->getUsedRowCount() : 0;
        break;
    case AreaKind::Rows:
    case AreaKind::Rectangle: {
        const int64_t origin = rowOrigin();
        first = std::min(state_.area.top(), state_.area.bottom()) - origin;
        last = std::max(state_.area.top(), state_.area.bottom()) - origin;
        break;
    }
    }
    if (first > last || first < 0 || !hasEventSinks()) return;
    for (int64_t offset = first; offset <= last; ++offset)
        tellSinks([this, offset](IRangeEvents& events) {
            if (const core::ComPtr<IRangeRecordHandle> record = records_.recordAt(static_cast<uint64_t>(offset)))
                events.recordChanged(record.get());
        });
}

void SpreadsheetDocumentRange::notifyAreaChanged()
{
    fieldTypesReady_ = false;
    fieldTypes_.clear();
    tellSinks([](IRangeEvents& events) { events.areaChanged(); });
}

}  // namespace tabra
