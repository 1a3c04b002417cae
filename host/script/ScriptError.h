#pragma once
#include <stdexcept>
#include <string>

namespace host::script {

// A fault in a script: its line and the message (the component's own where it raised one).
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message), line_(line)
    {
    }
    int line() const noexcept { return line_; }

private:
    int line_;
};

}  // namespace host::script
