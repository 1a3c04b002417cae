#pragma once
// Tests that compare with a program nobody here wrote (ssconvert, pdftotext, qpdf, ...) start with
// TABRA_REQUIRE_ORACLE: without the program the test is skipped on a developer's machine and fails
// in CI (CI set), where packages.txt installs every such program. Tests whose /usr/bin/python3
// snippets import modules start with TABRA_REQUIRE_PYTHON_MODULES in the same way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "CommandOutput.h"

namespace tabra::test {

inline bool oracleAvailable(const std::string& program)
{
    return runCommand("command -v '" + program + "'").status == 0;
}

// The modules /usr/bin/python3 cannot import, each with the Debian package that holds it; empty
// when all import.
inline std::string missingPythonModules(std::initializer_list<const char*> modules)
{
    std::string missing;
    for (const std::string module : modules) {
        if (runCommand("/usr/bin/python3 -c 'import " + module + "'").status == 0) continue;
        const std::string package = module == "PIL" ? "python3-pil" : "python3-" + module;
        missing += (missing.empty() ? "" : ", ") + module + " (Debian " + package + ")";
    }
    return missing;
}

inline bool runningInCi()
{
    const char* ci = std::getenv("CI");
    return ci && *ci;
}

}  // namespace tabra::test

#define TABRA_REQUIRE_ORACLE(program)                                                            \
    do {                                                                                         \
        if (!::tabra::test::oracleAvailable(program)) {                                          \
            if (::tabra::test::runningInCi()) FAIL() << (program) << " is missing in CI";        \
            GTEST_SKIP() << (program) << " is not installed";                                    \
        }                                                                                        \
    } while (0)

#define TABRA_REQUIRE_PYTHON_MODULES(...)                                                                   \
    do {                                                                                                    \
        const std::string missingModules = ::tabra::test::missingPythonModules({__VA_ARGS__});              \
        if (!missingModules.empty()) {                                                                      \
            if (::tabra::test::runningInCi()) FAIL() << "python3 modules missing in CI: " << missingModules; \
            GTEST_SKIP() << "python3 modules not installed: " << missingModules;                            \
        }                                                                                                   \
    } while (0)
