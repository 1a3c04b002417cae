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
#include <tuple>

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

// The type of the output, by its extension, and whether a file is there before the conversion.
class FileSizeLimitTest : public ::testing::TestWithParam<std::tuple<const char*, bool>> {};

TEST_P(FileSizeLimitTest, AConversionThatCannotWriteItsOutputLeavesNoneOrTheOldOne)
{
    const auto [extension, existing] = GetParam();
    core::TempFolder folder;
    const fs::path base(core::utf16_to_utf8(folder.path()));
    const fs::path in = base / "in.txt";
    {
        std::ofstream text(in, std::ios::binary);
        for (int row = 0; row < 3000; ++row) text << "north " << row << "\tsouth\teast\twest\r\n";
    }
    const fs::path out = base / (std::string("out.") + extension);
    if (existing) std::ofstream(out, std::ios::binary) << "the good old content";
    EXPECT_EQ(convertUnderSizeLimit(in, out, 32 * 1024), 1);
    if (existing) EXPECT_EQ(readFile(out), "the good old content");
    else EXPECT_FALSE(fs::exists(out));
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(base)) names.insert(entry.path().filename().string());
    std::set<std::string> expected = {"in.txt"};
    if (existing) expected.insert(out.filename().string());
    EXPECT_EQ(names, expected);
}

INSTANTIATE_TEST_SUITE_P(Outputs, FileSizeLimitTest,
                         ::testing::Combine(::testing::Values("txt", "tbr", "tbr7", "pdf"), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, bool>>& p) {
                             return std::string(std::get<0>(p.param)) + (std::get<1>(p.param) ? "OverAnExistingFile" : "AsANewFile");
                         });

}  // namespace
