#pragma once
// The errors a scripting object raises for an unusable argument or property value: a
// core::ContextException with the text of the platform bundle "velkor" and category 6. The
// parameter errors take the 0-based argument number and name the 1-based parameter in the text,
// in place of its "%d" (or appended as " (n)" to a text without one). A collection position out of
// range gets the bad-index error.
namespace core {

[[noreturn]] void parameter_type_mismatch(int argumentIndex);
[[noreturn]] void parameter_value_mismatch(int argumentIndex);
[[noreturn]] void property_type_mismatch();
[[noreturn]] void property_value_mismatch();
[[noreturn]] void collect_error_bad_index();

}  // namespace core
