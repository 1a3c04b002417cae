#pragma once
// The record view of a range for the platform's data consumers: the first row of the range's area
// titles the fields, every further row is one record, every column one field. A record is a
// RangeChildObject of the range; the view only reads the document.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/TypeDomain.h"
#include "core/Value.h"
#include "model/range/IRangeListener.h"

namespace tabra {

// What a record hands out: it has no operation of its own.
struct IRangeRecordHandle : IUnknown {
    static constexpr GUID iid = core::guid("{379295BF-7FC0-4B26-9B8B-B14505719EDC}");

protected:
    ~IRangeRecordHandle() = default;
};

struct IRangeRecord : IUnknown {
    static constexpr GUID iid = core::guid("{7A7832D0-0E63-43C9-AB44-D0BE4A4F7914}");
    virtual uint64_t getIndex() = 0;

protected:
    ~IRangeRecord() = default;
};

// The caller's cursor, bound to one record.
struct RangeCursorState {
    std::array<uint8_t, 5> flags{};
    core::ComPtr<IUnknown> record;
};

// Navigation modes of IRangeRecordCursor::navigate.
enum class RecordNavigation : uint32_t { None = 0, First = 1, Last = 2, Previous = 3, Next = 4, Same = 5 };

// The data interface of the range object, which data-bound embedded objects read.
struct IRangeRecordCursor : IUnknown {
    static constexpr GUID iid = kRangeDataIid;
    virtual uint32_t queryFlags() = 0;
    // Binds the cursor to a record; false when the object is no record.
    virtual bool bindCursor(IUnknown* record, RangeCursorState& state) = 0;
    // The display value of the record's cell in the field; false for no record or no document.
    virtual bool getCellText(IUnknown* record, uint32_t field, core::GenericValue& out) = 0;
    // The record the mode leads to from the given one (First and Last only from none); null when
    // there is none.
    virtual core::ComPtr<IRangeRecordHandle> navigate(IUnknown* from, uint32_t mode) = 0;
    // The view can always be walked: true.
    virtual bool isNavigable() = 0;

protected:
    ~IRangeRecordCursor() = default;
};

struct IRangeRecordPosition : IUnknown {
    static constexpr GUID iid = core::guid("{8DEA7B8B-8C64-4E2C-8F79-EBA4E478C40C}");
    virtual uint64_t getRecordCount() = 0;
    // The record at the fraction (0 to 1) of the records; null when there are none.
    virtual core::ComPtr<IRangeRecordHandle> recordAtFraction(double fraction) = 0;
    // index / (count - 1); 0 for no record or fewer than two records.
    virtual double fractionOfRecord(IUnknown* record) = 0;

protected:
    ~IRangeRecordPosition() = default;
};

struct IRangeRecordSpan : IUnknown {
    static constexpr GUID iid = core::guid("{458929A9-BEDD-48DB-98D3-7AE6A0A21DCE}");
    // Appends the records from the smaller to the larger index of the two, both included.
    virtual bool collectRecords(IUnknown* a, IUnknown* b, std::vector<core::ComPtr<IRangeRecordHandle>>& out) = 0;

protected:
    ~IRangeRecordSpan() = default;
};

// One field as data consumers see it.
struct RangeFieldDescription {
    std::u16string name;
    std::u16string secondName;
    std::u16string title;
    uint32_t width = 0;
    uint8_t flag = 0;
    core::TypeDomainPattern type;
    // The longest text of the field's cells (at least 1) when the field holds strings; else 0.
    uint32_t stringLength = 0;
};

struct IRangeRecordFields : IUnknown {
    static constexpr GUID iid = core::guid("{537EDCA2-E9ED-4595-AB03-A677AE55578D}");
    virtual uint32_t getFieldCount() = 0;
    virtual uint32_t fieldOfPosition(uint32_t position) = 0;
    virtual bool describeField(uint32_t field, RangeFieldDescription& out) = 0;

protected:
    ~IRangeRecordFields() = default;
};

struct IRangeRecordValues : IUnknown {
    static constexpr GUID iid = core::guid("{EF7987FF-4FBA-4198-9DEF-533B60E3DF4A}");
    // The details value of the record's cell in the field (Undefined when it has none).
    virtual bool getCellValue(IUnknown* record, uint32_t field, core::GenericValue& out) = 0;

protected:
    ~IRangeRecordValues() = default;
};

}  // namespace tabra
