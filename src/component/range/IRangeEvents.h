#pragma once
// The event sink of a range, advised at the range's connection point: the range tells it which
// records and fields of its area changed, and when its whole area changed.
#include <cstdint>

#include "core/Com.h"

namespace tabra {

struct IRangeEvents : IUnknown {
    static constexpr GUID iid = core::guid("{DCBE4F34-AB08-4F40-B9F4-D4C4192A36EC}");

    // Records were added to or removed from the view; the range does not send these.
    virtual void recordsInserted(IUnknown* record) = 0;
    virtual void recordsRemoved(IUnknown* record) = 0;
    // Every cell of the record may have changed.
    virtual void recordChanged(IUnknown* record) = 0;
    // The cell of the record in the field changed.
    virtual void fieldChanged(IUnknown* record, uint32_t field) = 0;
    // The range's area or the format of its cells changed.
    virtual void areaChanged() = 0;

protected:
    ~IRangeEvents() = default;
};

}  // namespace tabra
