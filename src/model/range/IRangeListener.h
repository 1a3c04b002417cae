#pragma once
// What the document expects of the scripting range objects it keeps as live ranges: the range
// listener interface, by which it tells a range of changes to its area, and the data-binding
// interface of embedded objects that take their data from a bound range.
#include <cstdint>

#include "core/Com.h"

namespace tabra {

class AreaRef;

struct IRangeListener : IUnknown {
    static constexpr GUID iid = core::guid("{86FD7235-487C-40EB-9FD5-F6A9863D7FC0}");

    // The range takes a new area (its bound named area moved); refresh brings its state up to date.
    virtual void setArea(const AreaRef& area, bool refresh) = 0;
    // A cell inside the range's area got new content.
    virtual void cellChanged(int32_t row, int32_t column) = 0;
    // The part of the range's area that an operation replaced.
    virtual void clipArea(const AreaRef& area) = 0;
    // The document goes away; the range forgets it.
    virtual void documentClosing() = 0;

protected:
    ~IRangeListener() = default;
};

// The data interface of a range object, which data-bound embedded objects read.
inline constexpr GUID kRangeDataIid = core::guid("{8E7D2FE9-E045-4032-8CF3-3AAC9071AD01}");

// Offered by embedded objects (charts) that take their data from a range.
struct IDataBinding : IUnknown {
    static constexpr GUID iid = core::guid("{510B6EEE-A49F-4419-83EC-DBE2BA4EF806}");

    // The range's data interface, or null to drop the range.
    virtual void bindDataSource(IUnknown* rangeData) = 0;

protected:
    ~IDataBinding() = default;
};

}  // namespace tabra
