#pragma once
// Runs a program nobody here wrote (fc-match, unzip, python3, ...) through the shell and collects
// what it writes to standard output.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace tabra::test {

struct CommandResult {
    std::string out;
    int status = -1;  // the exit status; -1 when the command could not run or was killed
};

// Standard error is dropped unless the command redirects it itself.
inline CommandResult runCommand(const std::string& command)
{
    CommandResult result;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    const int status = pclose(pipe);
    if (status != -1 && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    return result;
}

inline std::string commandOutput(const std::string& command) { return runCommand(command).out; }

}  // namespace tabra::test
