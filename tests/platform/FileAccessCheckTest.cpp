// The file access check under the folders of the settings: every file without them, none with an
// empty list, else the files inside a folder once links and ".." parts are resolved.
#include "core/FileAccessCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/Exception.h"
#include "core/Settings.h"
#include "core/String.h"
#include "core/TempFiles.h"

namespace {

namespace fs = std::filesystem;

class FileAccessCheckTest : public ::testing::Test {
protected:
    void TearDown() override { core::settings().setFileAccessFolders(previous_); }

    // Whether the check lets the URL through.
    bool allows(const core::URL& url)
    {
        try {
            check_->checkFilesAllowed(core::kAnyFileAccess);
            check_->checkUrl(url);
            return true;
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.code(), core::kFileAccessRefused);
            return false;
        }
    }
    core::URL file(const std::string& path) { return core::URL(core::kFileScheme, core::widen(path)); }

    core::ComPtr<core::IFileAccessCheck> check_ = core::create_file_access_check();
    std::optional<std::vector<std::string>> previous_ = core::settings().fileAccessFolders();
};

TEST_F(FileAccessCheckTest, FoldersOfTheSettingsBoundWhatMayBeOpened)
{
    core::TempFolder temp;
    const std::string root = core::narrow(temp.path());
    fs::create_directories(root + "/allowed/sub");
    fs::create_directories(root + "/allowedX");
    fs::create_directories(root + "/other");
    std::ofstream(root + "/other/secret.txt") << "x";
    fs::create_symlink(root + "/other/secret.txt", root + "/allowed/link.txt");

    core::settings().setFileAccessFolders(std::nullopt);
    EXPECT_TRUE(allows(file(root + "/other/secret.txt"))) << "without folders every file";

    core::settings().setFileAccessFolders(std::vector<std::string>{root + "/allowed/"});
    struct Case {
        std::string path;
        bool allowed;
    };
    const Case cases[] = {
        {root + "/allowed/sub/new.pdf", true},
        {root + "/allowed", true},
        {root + "/allowedX/a.pdf", false},
        {root + "/other/secret.txt", false},
        {root + "/allowed/../other/secret.txt", false},
        {root + "/allowed/link.txt", false},
    };
    for (const Case& c : cases) EXPECT_EQ(allows(file(c.path)), c.allowed) << c.path;
    EXPECT_TRUE(allows(core::URL(core::kY4ResScheme, u"tabra/presetTableStyles.xml"))) << "the component's resources";
    EXPECT_FALSE(allows(core::URL(u"http", u"example.org/a.pdf")));

    core::settings().setFileAccessFolders(std::vector<std::string>{});
    EXPECT_FALSE(allows(file(root + "/allowed/sub/new.pdf"))) << "an empty list: no file at all";
    try {
        check_->checkFilesAllowed(core::kAnyFileAccess);
        ADD_FAILURE() << "no refusal before any name";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::kFileAccessRefused);
    }
}

}  // namespace
