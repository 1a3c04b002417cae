/*
 * Runs the file system from create_file_system() on real files in a temporary folder and compares
 * the outcome with what std::filesystem and plain streams find on disk. The fixture names a file
 * in two ways: at() gives the URL for the code under test, pathOf() the native path for the
 * independent check. Tests of failed writes lower the file-size limit of the whole process and
 * ignore SIGXFSZ, so both are put back before the disk is checked. The resource test borrows the
 * shared settings in the same way.
 */
#include "core/FileSystem.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>

#include "FileTestSupport.h"
#include "core/Exception.h"
#include "core/Settings.h"

namespace {

namespace fs = std::filesystem;

class FileSystemTest : public testing::Test {
protected:
    core::URL at(const std::string& relative) const
    {
        return core::URL(core::kFileScheme, folder_.path() + u"/" + core::utf8_to_utf16(relative));
    }
    fs::path pathOf(const std::string& relative) const { return filetest::path_of(folder_) / relative; }

    // GoogleTest builds a new fixture object for each test, so no test meets files left by
    // another, and counts of folder entries start from zero.
    core::TempFolder folder_;
    core::ComPtr<core::IFileSystem> files_ = core::create_file_system();
};

TEST_F(FileSystemTest, WriteModesCreateAndEmptyTheFileAndReadWriteKeepsIt)
{
    filetest::write_file(pathOf("a.txt"), "old content");
    struct Case {
        uint32_t mode;
        const char* expected;
    };
    // Write access alone empties the file, with or without the truncate flag. Read and write
    // together keep the bytes and start at offset 0, so "new" over "old content" changes the first
    // three bytes and gives "new content".
    for (Case c : {Case{core::kOpenWrite, "new"}, Case{core::kOpenWrite | core::kOpenTruncate, "new"},
                   Case{core::kOpenRead | core::kOpenWrite | core::kOpenShareRead | core::kOpenShareWrite, "new content"}}) {
        filetest::write_file(pathOf("a.txt"), "old content");
        auto file = files_->open(at("a.txt"), c.mode);
        file->write("new", 3);
        file->close();
        EXPECT_EQ(filetest::read_file(pathOf("a.txt")), c.expected) << c.mode;
    }
    // Nothing is written here: opening and closing must be enough to create the file.
    files_->open(at("created.bin"), core::kOpenWrite)->close();
    EXPECT_TRUE(fs::exists(pathOf("created.bin")));
}

// The file size limit makes the write fail as a full disk would.
TEST_F(FileSystemTest, AFailedWriteLeavesTheOldFileWhole)
{
    filetest::write_file(pathOf("report.pdf"), "the good report");
    auto file = files_->open(at("report.pdf"), core::kOpenWrite | core::kOpenTruncate);
    EXPECT_EQ(filetest::read_file(pathOf("report.pdf")), "the good report");  // still, while writing
    // Twice the limit set below, so the limit is reached at the latest when close() writes out
    // what is still buffered.
    std::string big(200000, 'x');
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Crossing the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the system call fails with an error code instead, and that can become an
    // IOException.
    sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit goes down. An unprivileged process may raise it again up to the hard
    // limit, which is what makes the restore below possible.
    small.rlim_cur = 100000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    EXPECT_THROW(
        {
            file->write(big.data(), big.size());
            file->close();
        },
        core::IOException);
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    // Releasing the failed file must neither put the partial content in place nor leave a
    // temporary file; the single folder entry counted below is report.pdf itself.
    file.reset();
    EXPECT_EQ(filetest::read_file(pathOf("report.pdf")), "the good report");
    EXPECT_EQ(std::distance(fs::directory_iterator(filetest::path_of(folder_)), fs::directory_iterator()), 1);

    // Through a link the file it names gets the new content; its permission bits stay.
    fs::permissions(pathOf("report.pdf"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(pathOf("report.pdf"), pathOf("link.pdf"));
    // A rename onto link.pdf itself would turn the link into a plain file and leave report.pdf
    // with its old bytes, so the link has to be resolved first.
    file = files_->open(at("link.pdf"), core::kOpenWrite);
    file->write("new", 3);
    // There is no close() on this path: dropping the reference must also put the new content in
    // place.
    file.reset();
    EXPECT_TRUE(fs::is_symlink(pathOf("link.pdf")));
    EXPECT_EQ(filetest::read_file(pathOf("report.pdf")), "new");
    EXPECT_EQ(fs::status(pathOf("report.pdf")).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A file the user may not write stays refused (root may write every file).
    fs::permissions(pathOf("report.pdf"), fs::perms::owner_read);
    // Replacing a file by rename needs write access to the folder only, so the file's own
    // read-only bits have to be honoured when it is opened.
    if (geteuid() != 0) {
        EXPECT_THROW(files_->open(at("report.pdf"), core::kOpenWrite), core::FileException);
    }
}

// Writes bytes and closes under a file-size limit, which makes the write fail as a full disk would;
// answers whether it raised.
bool write_fails_under_size_limit(core::IFileEx& file, size_t bytes, rlim_t limit)
{
    // bytes must be larger than limit for the write to fail. The caller still holds the file
    // afterwards and releases it before looking at the disk.
    std::string content(bytes, 'x');
    struct rlimit saved {};
    // Without a known limit the answer is false, which callers take as a write that did not fail,
    // so their test fails rather than passing with no limit in force.
    if (getrlimit(RLIMIT_FSIZE, &saved) != 0) return false;
    sighandler_t previous = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &small);
    bool raised = false;
    try {
        file.write(content.data(), content.size());
        file.close();
    } catch (const core::IOException&) {
        raised = true;
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    return raised;
}

// A new file and an existing one, written beside the target and renamed or (with a name that
// leaves no room for the temporary suffix) copied in from a temporary file elsewhere: a failed
// write leaves no file or the old one, a whole one replaces it, and nothing else stays behind.
TEST_F(FileSystemTest, AFailedWriteLeavesNoFileOrTheOldOneWhereverTheNewContentIsMade)
{
    // This name has 254 characters. Common Linux file systems allow 255 bytes, so a suffix of two
    // or more characters no longer fits.
    const std::string longName = std::string(250, 'n') + ".txt";
    for (const std::string& name : {std::string("short.txt"), longName}) {
        for (bool existing : {false, true}) {
            SCOPED_TRACE(name.size());
            SCOPED_TRACE(existing);
            fs::remove(pathOf(name));
            if (existing) filetest::write_file(pathOf(name), "the good content");
            auto file = files_->open(at(name), core::kOpenWrite | core::kOpenTruncate);
            EXPECT_TRUE(write_fails_under_size_limit(*file, 200000, 100000));
            file.reset();
            if (existing) EXPECT_EQ(filetest::read_file(pathOf(name)), "the good content");
            else EXPECT_FALSE(fs::exists(pathOf(name)));

            // The same name is opened again after the failure, which shows that the failed attempt
            // does not block a later one, whether the file exists or not.
            file = files_->open(at(name), core::kOpenWrite);
            file->write("new", 3);
            file->close();
            EXPECT_EQ(filetest::read_file(pathOf(name)), "new");
            EXPECT_EQ(std::distance(fs::directory_iterator(filetest::path_of(folder_)), fs::directory_iterator()), 1);
            fs::remove(pathOf(name));
        }
    }
}

// A folder the user may not write holds no temporary file: an existing file in it is still
// replaced whole, or left as it was. Root may write every folder, so as root the writes run in a
// child process as the unprivileged user "nobody", who owns the folder and the file.
TEST_F(FileSystemTest, AFileInAFolderTheUserMayNotWriteIsReplacedWholeOrKept)
{
    filetest::write_file(pathOf("locked/report.txt"), "the good report");
    // The checks answer with a text, empty for success, instead of using EXPECT: a failure
    // recorded by GoogleTest in a forked child would never reach the parent's results.
    const auto writes = [this] {
        auto files = core::create_file_system();
        auto file = files->open(at("locked/report.txt"), core::kOpenWrite | core::kOpenTruncate);
        if (!write_fails_under_size_limit(*file, 200000, 100000)) return "the write past the size limit succeeded";
        file.reset();
        if (filetest::read_file(pathOf("locked/report.txt")) != "the good report") return "the failed write changed the file";
        file = files->open(at("locked/report.txt"), core::kOpenWrite);
        file->write("new", 3);
        file->close();
        if (filetest::read_file(pathOf("locked/report.txt")) != "new") return "the file does not hold the new content";
        return "";
    };
    // Read and search permission let names be listed and reached, but no entry can be created,
    // renamed or deleted, so the file cannot be replaced by renaming another over it.
    const auto lock = [this] { fs::permissions(pathOf("locked"), fs::perms::owner_read | fs::perms::owner_exec); };
    if (geteuid() != 0) {
        lock();
        EXPECT_EQ(std::string(writes()), "");
    } else {
        constexpr uid_t kNobody = 65534;
        // The user "nobody" needs search permission on the outer temporary folder too, or the path
        // to the locked folder could not be followed at all.
        fs::permissions(filetest::path_of(folder_), fs::perms::others_exec, fs::perm_options::add);
        ASSERT_EQ(chown(pathOf("locked").c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chown(pathOf("locked/report.txt").c_str(), kNobody, kNobody), 0);
        lock();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            // The order matters: after setuid() the process no longer has the right to change its
            // groups, so supplementary groups and the group id go first.
            if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
            // If the folder were still writable, the test would pass without covering its case, so
            // this gets an exit status of its own.
            if (access(pathOf("locked").c_str(), W_OK) == 0) _exit(3);
            try {
                const std::string failure = writes();
                if (!failure.empty()) std::fprintf(stderr, "%s\n", failure.c_str());
                // _exit() skips destructors and exit handlers, so the child neither deletes the
                // fixture's folder under the parent nor flushes copies of the parent's buffers.
                _exit(failure.empty() ? 0 : 1);
            } catch (...) {
                // An exception must not leave this block, or the child would carry on through
                // GoogleTest as a second test run.
                _exit(4);
            }
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "exit status " << status << " (2: could not become nobody, 3: nobody may write the folder, 4: an exception)";
    }
    // An unprivileged user cannot delete entries of a folder without write permission, so it is
    // given back before the fixture goes away.
    fs::permissions(pathOf("locked"), fs::perms::owner_all);
}

TEST_F(FileSystemTest, FileStreamsAgreeWithTheFileOnDiskAcrossSeeksAndBuffers)
{
    // The seed is fixed, so a failing round comes back on the next run. The string expected is the
    // model: every write is applied to it as well as to the file.
    std::mt19937 random(7);
    std::string expected;
    auto file = files_->open(at("data.bin"), core::kOpenRead | core::kOpenWrite);
    for (int round = 0; round < 100; ++round) {
        // The position may equal the size, which appends, but never exceeds it, so no write leaves
        // a gap.
        size_t position = expected.empty() ? 0 : random() % (expected.size() + 1);
        std::string chunk(random() % 100000, '\0');
        for (char& c : chunk) c = static_cast<char>(random());
        file->seek(static_cast<int64_t>(position), core::SeekOrigin::Begin);
        file->write(chunk.data(), chunk.size());
        // Replaces only the bytes that exist and lets the chunk extend the rest: 5 bytes at
        // position 8 of 10 replace 2 and make the size 13.
        expected.replace(position, std::min(chunk.size(), expected.size() - position), chunk);
        size_t from = random() % (expected.size() + 1);
        std::string back(random() % 70000, '\0');
        file->seek(static_cast<int64_t>(from), core::SeekOrigin::Begin);
        // A read near the end gives fewer bytes than asked, so the buffer is cut to the returned
        // count before it is compared.
        back.resize(file->read(back.data(), back.size()));
        ASSERT_EQ(back, expected.substr(from, back.size())) << round;
        ASSERT_EQ(file->size(), expected.size());
    }
    // The file is still open, so flush() alone must make the written bytes visible to a separate
    // reader.
    file->flush();
    EXPECT_EQ(filetest::read_file(pathOf("data.bin")), expected);
    EXPECT_EQ(core::query<core::IFileEx>(file)->url(), at("data.bin").toString());
    file->close();
    // Even a read of zero bytes raises, so the closed state is checked before the length.
    EXPECT_THROW(file->read(nullptr, 0), core::IOException);
}

TEST_F(FileSystemTest, OpenFailuresNameTheUrl)
{
    try {
        files_->open(at("missing.txt"), core::kOpenRead | core::kOpenShareRead);
        FAIL() << "opened a missing file";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.url(), at("missing.txt").toString());
        EXPECT_EQ(e.code(), core::kFileOpenFailed);
        EXPECT_NE(e.text().find(u"missing.txt"), std::u16string::npos);
    }
    fs::create_directory(pathOf("folder"));
    // POSIX open() accepts a folder for reading, so refusing one takes a check of its kind. A mode
    // with no access bit and an empty URL raise the same exception type.
    EXPECT_THROW(files_->open(at("folder"), core::kOpenRead), core::FileException);
    EXPECT_THROW(files_->open(at("x"), 0), core::FileException);
    EXPECT_THROW(files_->open(core::URL(), core::kOpenRead), core::FileException);
}

// A pipe has no writer or reader on the other side: opening it must fail at once, not wait.
TEST_F(FileSystemTest, RefusesAPipeWithoutWaitingForItsOtherEnd)
{
    ASSERT_EQ(mkfifo(pathOf("pipe").c_str(), 0600), 0);
    // On Linux, opening a pipe for both reading and writing does not wait, so the last mode has to
    // be refused because of what the file is.
    for (uint32_t mode : {core::kOpenRead, core::kOpenWrite, core::kOpenRead | core::kOpenWrite})
        EXPECT_THROW(files_->open(at("pipe"), mode), core::FileException) << mode;
}

TEST_F(FileSystemTest, ResourcesOpenForReadingOnly)
{
    std::string saved = core::settings().resourceDir();
    core::settings().setResourceDir(core::utf16_to_utf8(folder_.path()));
    filetest::write_file(pathOf("tabra/presetTableStyles.xml"), "<styles/>");
    core::URL resource(core::kY4ResScheme, u"tabra/presetTableStyles.xml");
    EXPECT_TRUE(files_->exists(resource));
    EXPECT_EQ(filetest::bytes_of(*files_->open(resource, core::kOpenRead | core::kOpenShareRead)), "<styles/>");
    // The test has just written this file itself, so the refusals come from the URL's scheme and
    // not from permissions on disk.
    EXPECT_THROW(files_->open(resource, core::kOpenWrite), core::FileException);
    EXPECT_THROW(files_->remove(resource, 0), core::FileException);
    EXPECT_THROW(files_->open(core::URL(core::kY4ResScheme, u"tabra/../secret"), core::kOpenRead), core::FileException);
    core::settings().setResourceDir(saved);
}

TEST_F(FileSystemTest, RemovesWholeTreesWithoutFollowingLinks)
{
    core::TempFolder outside;
    filetest::write_file(filetest::path_of(outside) / "keep.txt", "keep");
    filetest::write_file(pathOf("tree/a/b/c.txt"), "c");
    // The link leads out of the tree. Removal must delete the link itself; descending through it
    // would delete keep.txt.
    fs::create_directory_symlink(filetest::path_of(outside), pathOf("tree/a/link"));
    files_->remove(at("tree"), 0);
    EXPECT_FALSE(fs::exists(pathOf("tree")));
    EXPECT_EQ(filetest::read_file(filetest::path_of(outside) / "keep.txt"), "keep");
    // Removing something that is already gone is no error.
    EXPECT_NO_THROW(files_->remove(at("tree"), 0));
    EXPECT_FALSE(files_->exists(at("tree")));
}

TEST_F(FileSystemTest, CreatesFoldersAndMovesFiles)
{
    files_->createFolder(at("x/y/z"));
    // Creating a folder that exists is no error either, and the first call made the missing
    // parents x and x/y.
    files_->createFolder(at("x/y/z"));
    EXPECT_TRUE(fs::is_directory(pathOf("x/y/z")));
    filetest::write_file(pathOf("x/Upper.XML"), "u");
    files_->move(at("x/Upper.XML"), at("x/y/upper.xml"));
    EXPECT_EQ(filetest::read_file(pathOf("x/y/upper.xml")), "u");
    EXPECT_FALSE(fs::exists(pathOf("x/Upper.XML")));
    EXPECT_THROW(files_->move(at("x/none"), at("x/other")), core::FileException);
}

TEST_F(FileSystemTest, ListsMatchingEntriesInNameOrderWithTheirKind)
{
    filetest::write_file(pathOf("b.xml"), "");
    filetest::write_file(pathOf("a.rels"), "");
    filetest::write_file(pathOf(".rels"), "");
    filetest::write_file(pathOf("noext"), "");
    fs::create_directory(pathOf("_rels"));
    struct Case {
        const char16_t* pattern;
        std::vector<std::u16string> names;
    };
    // Names come in character code order: "." before "_" before letters. The pattern "*.*" matches
    // noext too, although it has no dot, while "?" needs exactly one character, so "?.rels" leaves
    // out ".rels".
    for (const Case& c : {Case{u"*", {u".rels", u"_rels", u"a.rels", u"b.xml", u"noext"}},
                          Case{u"*.*", {u".rels", u"_rels", u"a.rels", u"b.xml", u"noext"}}, Case{u"*.xml", {u"b.xml"}},
                          Case{u"?.rels", {u"a.rels"}}}) {
        auto list = files_->enumerate(folder_.url(), c.pattern);
        std::vector<std::u16string> names;
        while (list->next()) {
            names.push_back(list->name());
            EXPECT_EQ(list->current(), folder_.url().combinePath(list->name()));
            EXPECT_EQ(list->attributes(), list->name() == u"_rels" ? core::kAttributeFolder : 0u);
        }
        EXPECT_EQ(names, c.names) << core::utf16_to_utf8(c.pattern);
        // Once the list has ended, asking again keeps answering false.
        EXPECT_FALSE(list->next());
    }
    // A missing folder raises in enumerate() itself, not at the first next().
    EXPECT_THROW(files_->enumerate(at("missing"), u"*"), core::FileException);
}

}  // namespace
