#pragma once
#include <string_view>

#include "ScriptSyntax.h"

namespace host::script {

// Parses a script given as UTF-8 text; a syntax fault raises ScriptError naming its line.
Script parseScript(std::string_view source);

}  // namespace host::script
