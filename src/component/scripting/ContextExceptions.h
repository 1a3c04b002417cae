#pragma once
// The errors the component raises to scripts: refusals with a text of the component's bundle, and
// failures of deeper layers wrapped around the exception that was caught.
#include <string_view>

#include "core/Exception.h"

namespace tabra {

// The platform category that marks an error shown to scripts.
inline constexpr int kScriptErrorCategory = 6;

// A context exception without a text of its own that carries a copy of the caught exception (of
// its own class) as its inner exception; no second identifier, no category.
core::ContextException makeContextException(const core::Exception& caught);

// The categories of print-information errors: 0 and 1.
core::CategorySet makePrintErrorCategories();

// A context exception with the text of textId in the component's bundle and the given categories
// (by default the script-error category alone).
core::ContextException makeScriptError(const char* textId);
core::ContextException makeScriptError(const char* textId, const core::CategorySet& categories);
[[noreturn]] void raiseScriptError(const char* textId);
// The same with a detail after the text: "<text>: <detail>".
[[noreturn]] void raiseScriptError(const char* textId, std::u16string_view detail);

}  // namespace tabra
