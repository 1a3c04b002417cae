#pragma once
// Tests that compare with a program nobody here wrote (ssconvert, pdftotext, qpdf, ...) start with
// TABRA_REQUIRE_ORACLE: without the program the test is skipped on a developer's machine and fails
// in CI (CI set), where packages.txt installs every such program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CommandOutput.h"

namespace tabra::test {

inline bool oracleAvailable(const std::string& program)
{
    return runCommand("command -v '" + program + "'").status == 0;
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
