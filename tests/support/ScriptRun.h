#pragma once
// Runs a script with the host's script runner in a process and collects what it prints.
#include <string>

#include "core/Process.h"
#include "script/ScriptParser.h"
#include "script/ScriptRunner.h"

namespace tabra::test {

// What the script prints, one line after another, each ended by a line feed.
inline std::string runScript(core::ZOKA_Process& process, const std::string& source)
{
    std::string out;
    host::script::ScriptRunner runner(process, [&](const std::string& line) { out += line + "\n"; });
    runner.run(host::script::parseScript(source));
    return out;
}

}  // namespace tabra::test
