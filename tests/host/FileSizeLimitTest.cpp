// The host converting under a file-size limit, which makes its writes fail as a full disk would:
// the command fails, and the output it was to make is absent (a new file) or as it was before.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/TempFiles.h"
#include "core/Utf.h"

namespace {

namespace fs = std::filesystem;

// The exit status of `tabra convert in out` run with at most limit bytes a file.
int convertUnderSizeLimit(const fs::path& in, const fs::path& out, rlim_t limit)
{
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit small {};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &small);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        execl(TABRA_HOST_PATH, TABRA_HOST_PATH, "convert", in.c_str(), out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FileSizeLimit, AConversionThatCannotWriteItsOutputLeavesNoneOrTheOldOne)
{
    core::TempFolder folder;
    const fs::path base(core::utf16_to_utf8(folder.path()));
    const fs::path in = base / "in.txt";
    {
        std::ofstream text(in, std::ios::binary);
        for (int row = 0; row < 3000; ++row) text << "north " << row << "\tsouth\teast\twest\r\n";
    }
    for (const char* extension : {"txt", "tbr", "tbr7", "pdf"}) {
        for (bool existing : {false, true}) {
            SCOPED_TRACE(std::string(extension) + (existing ? " over an existing file" : " as a new file"));
            const fs::path out = base / (std::string("out.") + extension);
            fs::remove(out);
            if (existing) std::ofstream(out, std::ios::binary) << "the good old content";
            EXPECT_EQ(convertUnderSizeLimit(in, out, 32 * 1024), 1);
            if (existing) EXPECT_EQ(readFile(out), "the good old content");
            else EXPECT_FALSE(fs::exists(out));
            std::set<std::string> names;
            for (const fs::directory_entry& entry : fs::directory_iterator(base)) names.insert(entry.path().filename().string());
            std::set<std::string> expected = {"in.txt"};
            if (existing) expected.insert(out.filename().string());
            EXPECT_EQ(names, expected);
            fs::remove(out);
        }
    }
}

}  // namespace
