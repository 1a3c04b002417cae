#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct HostRun {
    int exitCode;
    std::string out;
    std::string err;
};

HostRun runHost(const std::string& args)
{
    // Tests run in parallel processes: each run gets its own file for standard error.
    static int runs = 0;
    std::string errFile = testing::TempDir() + "host_stderr_" + std::to_string(getpid()) + "_" + std::to_string(++runs);
    std::string command = std::string(TABRA_HOST_PATH) + " " + args + " 2>" + errFile;
    HostRun run{};
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* e = fopen(errFile.c_str(), "r")) {
        while ((n = fread(buf.data(), 1, buf.size(), e)) > 0) run.err.append(buf.data(), n);
        fclose(e);
    }
    std::remove(errFile.c_str());
    return run;
}

TEST(Host, ClassesRunsAndExitsZero)
{
    HostRun r = runHost("classes");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
}

TEST(Host, ErrorsAreOneLineAndNonZero)
{
    struct Case {
        const char* args;
        const char* expected;
    };
    const Case cases[] = {
        {"convert a.xlsx b.pdf", "reading XLSX is not available yet"},
        {"convert a.unknown b.pdf", "cannot tell the type of a.unknown"},
        {"convert a.xlsx b --type NOPE", "unknown file type NOPE"},
        {"convert a.xlsx b.pdf --type", "--type needs a file type name"},
    };
    for (const auto& c : cases) {
        HostRun r = runHost(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
    EXPECT_EQ(runHost("").exitCode, 2);
    EXPECT_EQ(runHost("frobnicate").exitCode, 2);
}

TEST(Host, ConvertKnowsTheComponentsFileTypes)
{
    struct Case {
        const char* args;
        const char* expected;
    };
    const Case cases[] = {
        {"convert a.tbr b.pdf", "reading TBR is not available yet (readable: none)"},
        {"convert Book.XLSX b.ods", "reading XLSX is not available yet"},
        {"convert a.docx b --type pdf_a_3", "reading DOCX is not available yet"},
        {"convert a.xlsx b --type TBR7", "reading XLSX is not available yet"},
        {"convert a.xlsx b.tbr7", "cannot tell the type of b.tbr7 from its extension; give --type"},
        {"convert dir.xlsx/a b.pdf", "cannot tell the type of dir.xlsx/a"},
    };
    for (const auto& c : cases) {
        HostRun r = runHost(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << c.args << ": " << r.err;
    }
}

TEST(Host, AMissingComponentIsReported)
{
    setenv("TABRA_COMPONENT", "/nonexistent/libtabra.so", 1);
    HostRun missing = runHost("classes");
    unsetenv("TABRA_COMPONENT");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("cannot load the component /nonexistent/libtabra.so"), std::string::npos) << missing.err;
}

}  // namespace
