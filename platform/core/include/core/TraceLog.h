#pragma once
// The trace log service: diagnostic events of the component and the platform, written as JSON
// lines to the trace file of the settings.
//
// An event is enabled when the settings name a trace file and its level is at most the settings'
// trace level. Each event is one line, an object with the fields "time" (UTC, ISO 8601 with
// milliseconds), "level", "component", "category", "source", "line" and "properties" (an object
// of the event's name/value pairs in the order they were added). Lines are appended whole; writes
// of all threads are serialised.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Com.h"

namespace core {

inline constexpr GUID kTraceLogServiceId = core::guid("{83A56B84-99B4-4348-8E58-DE370C221E61}");
// An event takes at most this many properties; further ones are ignored.
inline constexpr size_t kMaxTraceEventProperties = 256;

struct ITraceEvent : IUnknown {
    static constexpr GUID iid = core::guid("{59953FBC-625E-4E03-A132-8C94A52E4188}");
    // Adds a property; a later value for the same name replaces the earlier one.
    virtual void addProperty(std::u16string_view name, std::u16string_view value) = 0;
    // Appends the event's line to the trace file; false when tracing is off or the file cannot be
    // written.
    virtual bool write() = 0;

protected:
    ~ITraceEvent() = default;
};

struct ITraceLog : IUnknown {
    static constexpr GUID iid = kTraceLogServiceId;
    virtual bool isEnabled(int32_t level, const char* component, const char* category) = 0;
    // A new event stamped with the current time; the names may be null (written as empty).
    virtual ComPtr<ITraceEvent> createEvent(int32_t level, const char* component, const char* category,
                                            const char16_t* sourceFile, int32_t line) = 0;

protected:
    ~ITraceLog() = default;
};

// A new trace log object.
ComPtr<ITraceLog> create_trace_log();

}  // namespace core
