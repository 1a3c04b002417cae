/*
 * Turns script argument, property and index errors into a ContextException whose text comes from
 * the resource bundle. Each public function ends in raise, so none returns normally to its caller.
 */
#include "core/ArgumentErrors.h"

#include <string>
#include <utility>

#include "core/Exception.h"
#include "core/ResourceBundle.h"
#include "core/String.h"

namespace core {

namespace {

constexpr const char* kBundle = "velkor";
constexpr int kScriptErrorCategory = 6;

[[noreturn]] void raise(std::u16string text)
{
    throw ContextException(std::move(text), Exception::categoryOf(kScriptErrorCategory));
}

// The text names the parameter where it holds "%d"; a text without it gets " (n)" appended.
[[noreturn]] void raiseForParameter(const char* textId, int argumentIndex)
{
    std::u16string text = load_wstring(kBundle, textId);
    // The index counts from zero and the text from one, so index 0 shows as "1". Widening before
    // the addition keeps the largest int from overflowing.
    std::u16string number = string_printf("%lld", static_cast<long long>(argumentIndex) + 1);
    // For index 2, "Bad %d" becomes "Bad 3" and plain "Bad" becomes "Bad (3)".
    if (text.find(u"%d") == std::u16string::npos)
        text += u" (" + number + u")";
    else
        text = replace_all(text, u"%d", number);
    raise(std::move(text));
}

}  // namespace

void parameter_type_mismatch(int argumentIndex) { raiseForParameter("IDS_PARAMETER_TYPE_MISMATCH", argumentIndex); }

void parameter_value_mismatch(int argumentIndex) { raiseForParameter("IDS_PARAMETER_VALUE_MISMATCH", argumentIndex); }

void property_type_mismatch() { raise(load_wstring(kBundle, "IDS_PROPERTY_TYPE_MISMATCH")); }

void property_value_mismatch() { raise(load_wstring(kBundle, "IDS_PROPERTY_VALUE_MISMATCH")); }

void collect_error_bad_index() { raise(load_wstring(kBundle, "IDS_COLLECTION_BAD_INDEX")); }

}  // namespace core
