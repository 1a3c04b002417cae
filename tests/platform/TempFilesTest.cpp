/*
 * Checks temporary storage by what it leaves on disk. Tests that look for leftovers first point
 * TMPDIR at a fresh folder, use the object under test in an inner scope, and look at that folder
 * again once the scope has ended. The last two tests mirror each write to a temp file in a
 * std::string and compare the bytes, so a move from memory into a file must not show in the
 * content.
 */
#include "core/TempFiles.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>

#include "FileTestSupport.h"
#include "core/Exception.h"

namespace {

namespace fs = std::filesystem;

// Points $TMPDIR at a private folder while a test runs, so the test can see what is left there.
class TempDirOverride {
public:
    // base_ is built before this body runs, so it lies in the temp folder that was in force
    // before, not inside itself.
    TempDirOverride()
    {
        const char* old = std::getenv("TMPDIR");
        // Copied because setenv may invalidate the pointer that getenv returned.
        if (old) saved_ = old;
        setenv("TMPDIR", core::utf16_to_utf8(base_.path()).c_str(), 1);
    }
    ~TempDirOverride()
    {
        // A variable that was unset has to become unset again, not empty, which is why saved_ is
        // optional.
        if (saved_) setenv("TMPDIR", saved_->c_str(), 1);
        else unsetenv("TMPDIR");
    }
    fs::path path() const { return filetest::path_of(base_); }
    bool empty() const { return fs::is_empty(path()); }

private:
    core::TempFolder base_;
    std::optional<std::string> saved_;
};

TEST(TempFolder, IsPrivateAndGoesAwayOnEveryPathOut)
{
    TempDirOverride tmp;
    fs::path seen;
    try {
        core::TempFolder folder;
        seen = filetest::path_of(folder);
        EXPECT_EQ(seen.parent_path(), tmp.path());
        struct stat info {};
        ASSERT_EQ(stat(seen.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        // With a nested file inside, the folder can go only by a recursive removal.
        filetest::write_file(seen / "a/b/c.txt", "x");
        throw std::runtime_error("leaving early");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(fs::exists(seen));
    EXPECT_TRUE(tmp.empty());
}

TEST(TempFolder, MovesItsOwnership)
{
    core::TempFolder first;
    fs::path path = filetest::path_of(first);
    core::TempFolder second = std::move(first);
    EXPECT_TRUE(first.path().empty());
    EXPECT_TRUE(fs::exists(path));
    second.remove();
    EXPECT_FALSE(fs::exists(path));
}

TEST(TempFileService, GivesFreshNamesInsideItsOwnFolderAndRemovesThemWithIt)
{
    TempDirOverride tmp;
    {
        auto service = core::create_temp_file_service();
        std::set<std::u16string> names;
        for (int i = 0; i < 50; ++i) {
            // Even rounds ask for an extension, odd ones do not: 25 names of each kind.
            std::u16string name = i % 2 ? service->makeTempName(true, core::kUUIDNull)
                                        : service->makeTempNameWithExtension(u"xls", true, core::kUUIDNull);
            EXPECT_TRUE(names.insert(name).second);
            fs::path path(core::utf16_to_utf8(name));
            EXPECT_FALSE(fs::exists(path));
            // Two levels up, because the service keeps a folder of its own between TMPDIR and the
            // names.
            EXPECT_EQ(path.parent_path().parent_path(), tmp.path());
            if (i % 2 == 0) {
                EXPECT_EQ(path.extension(), ".xls");
            }
            fs::create_directory(path);
        }
        EXPECT_THROW(service->makeTempNameWithExtension(u"../x", true, core::kUUIDNull), core::IllegalArgumentException);
    }
    EXPECT_TRUE(tmp.empty());
}

TEST(TempFile, KeepsSmallContentInMemoryAndMovesOnIntoAnAnonymousFile)
{
    TempDirOverride tmp;
    std::string expected;
    {
        // The 300 pieces add up to 10*8 + 90*9 + 200*10 = 2890 bytes, well past the limit of 1000.
        auto file = core::create_temp_file(1000);
        for (int i = 0; i < 300; ++i) {
            std::string piece = "piece " + std::to_string(i) + ";";
            file->write(piece.data(), piece.size());
            expected += piece;
        }
        // Turns "piece 0;" into "pieXYZ0;" and leaves the size at 2890.
        file->seek(3, core::SeekOrigin::Begin);
        file->write("XYZ", 3);
        expected.replace(3, 3, "XYZ");
        EXPECT_EQ(file->size(), expected.size());
        EXPECT_EQ(filetest::bytes_of(*file), expected);
        // The file is still open here, yet its storage has no name in the folder.
        EXPECT_TRUE(tmp.empty());
    }
    EXPECT_TRUE(tmp.empty());
}

// Content of more than a block of memory, written in pieces that cross the blocks' edges, partly
// written over across an edge and continued past a gap that reads as zeros; in memory throughout
// and moved on into a file after several blocks.
TEST(TempFile, KeepsTheBytesOfManyBlocksWhetherInMemoryOrMovedOn)
{
    for (const uint64_t memoryLimit : {uint64_t{8} << 20, uint64_t{700} << 10}) {
        TempDirOverride tmp;
        auto file = core::create_temp_file(memoryLimit);
        std::string expected;
        // Piece i has i letters and a semicolon, so 1501 pieces make 1501*1502/2 = 1127251 bytes,
        // the first total to reach 1126400. That fits into 8 MiB but not into 700 KiB.
        for (int i = 0; expected.size() < (size_t{1100} << 10); ++i) {
            const std::string piece = std::string(static_cast<size_t>(i % 1777), static_cast<char>('a' + i % 26)) + ";";
            file->write(piece.data(), piece.size());
            expected += piece;
        }
        // Five of the eleven bytes land before offset 262144 and six from it on.
        const size_t edge = size_t{256} << 10;
        file->seek(static_cast<int64_t>(edge - 5), core::SeekOrigin::Begin);
        file->write("ACROSS-EDGE", 11);
        expected.replace(edge - 5, 11, "ACROSS-EDGE");
        file->seek(3000, core::SeekOrigin::End);
        file->write("tail", 4);
        expected += std::string(3000, '\0') + "tail";
        EXPECT_EQ(file->size(), expected.size()) << memoryLimit;
        EXPECT_TRUE(filetest::bytes_of(*file) == expected) << memoryLimit;
    }
}

}  // namespace
