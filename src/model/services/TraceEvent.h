#pragma once
// Diagnostic trace events of the document model: a tolerated fault (an index outside its pool, a
// value the model replaced by a default) is written to the platform trace log as one event of
// level 3, component "tabra", with the properties "Reason" = "SpreadsheetDocumentError" and
// "Error" = the fault's name.
#include <cstdint>
#include <string_view>

namespace tabra {

inline constexpr int32_t kTraceErrorLevel = 3;
inline constexpr char kTraceComponent[] = "tabra";
inline constexpr char kSheetTraceCategory[] = "Sheet";
inline constexpr char16_t kTraceReasonProperty[] = u"Reason";
inline constexpr char16_t kTraceErrorProperty[] = u"Error";
inline constexpr char16_t kSpreadsheetDocumentError[] = u"SpreadsheetDocumentError";

// Writes the event when the trace log records level 3 for the component and the category;
// without a trace log or with tracing off it does nothing. Never throws.
void traceEvent(std::u16string_view error, const char* category, const char16_t* sourceFile, int32_t line) noexcept;

// traceEvent in the category "Sheet", stamped with the caller's source file name and line.
// (The builtins stand in for std::source_location, which not every supported compiler has.)
void traceSheetError(std::u16string_view error, const char* file = __builtin_FILE(), int line = __builtin_LINE()) noexcept;

}  // namespace tabra
