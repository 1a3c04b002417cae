/*
 * Keeps one warning sink per thread: a WarningScope installs its sink and restores the previous
 * one when destroyed, so scopes nest and must end in reverse order. Without a sink a warning is
 * dropped.
 */
#include "core/Warnings.h"

#include <cstdint>

#include "core/Utf.h"

namespace core {

namespace {

thread_local IWarningSink* gSink = nullptr;

}  // namespace

WarningScope::WarningScope(IWarningSink& sink) noexcept : previous_(gSink) { gSink = &sink; }

WarningScope::~WarningScope() { gSink = previous_; }

void report_warning(std::u16string_view where, std::u16string_view what)
{
    if (gSink) gSink->warning(where, what);
}

std::u16string counted(uint64_t count, std::u16string_view one, std::u16string_view several)
{
    return utf8_to_utf16(std::to_string(count)) + u" " + std::u16string(count == 1 ? one : several);
}

}  // namespace core
