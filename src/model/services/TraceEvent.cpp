/*
 * Writes tolerated faults of the model to the platform trace log; traceSheetError shortens the
 * source path to a file name and passes it on to traceEvent.
 */
#include "model/services/TraceEvent.h"

#include <string>

#include "core/TraceLog.h"
#include "core/Utf.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

void traceEvent(std::u16string_view error, const char* category, const char16_t* sourceFile, int32_t line) noexcept
{
    // A diagnostic must never turn a tolerated fault into a failure: errors of the log are dropped.
    try {
        core::ITraceLog* log = getTraceLog();
        // Asked before the event is created, so disabled tracing builds no event.
        if (!log || !log->isEnabled(kTraceErrorLevel, kTraceComponent, category)) return;
        core::ComPtr<core::ITraceEvent> event =
            log->createEvent(kTraceErrorLevel, kTraceComponent, category, sourceFile, line);
        if (!event) return;
        event->addProperty(kTraceReasonProperty, kSpreadsheetDocumentError);
        event->addProperty(kTraceErrorProperty, error);
        event->write();
    } catch (...) {
    }
}

void traceSheetError(std::u16string_view error, const char* file, int line) noexcept
{
    std::string_view path = file ? file : "";
    // Keeps what follows the last slash: "a/b.cpp" has it at 1, so the name starts at 2, "b.cpp".
    // Without a slash, npos + 1 wraps to 0 and the whole path stays.
    std::string_view name = path.substr(path.find_last_of('/') + 1);
    std::u16string sourceFile;
    try {
        sourceFile = core::utf8_to_utf16(std::string(name));
    } catch (...) {
    }
    // After a failed conversion sourceFile is empty and the event is still sent.
    traceEvent(error, kSheetTraceCategory, sourceFile.c_str(), static_cast<int32_t>(line));
}

}  // namespace tabra
