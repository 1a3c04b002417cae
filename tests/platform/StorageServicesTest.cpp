// The storage services in a process: reachable by their identifiers, the settings storage in the
// folder the settings name.
#include <gtest/gtest.h>

#include <filesystem>

#include "FileTestSupport.h"
#include "core/AsyncCall.h"
#include "core/Process.h"
#include "core/Settings.h"
#include "core/SettingsStorage.h"
#include "core/StorageServices.h"
#include "core/TaskService.h"
#include "core/TempFiles.h"
#include "core/Utf.h"

namespace {

// The settings object outlives a single test, so the fixture notes the folder before each test and
// puts it back afterwards. TearDown also runs when a fatal assertion has ended the test early.
class StorageServicesTest : public ::testing::Test {
protected:
    void SetUp() override { previousDir_ = core::settings().settingsDir(); }
    void TearDown() override { core::settings().setSettingsDir(previousDir_); }

    std::string previousDir_;
};

TEST_F(StorageServicesTest, TheServicesAnswerTheirIdentifiers)
{
    core::settings().setSettingsDir({});
    core::ZOKA_Process process;
    core::register_storage_services(process);
    EXPECT_NE(process.getService<core::ISettingsStorage>(), nullptr);
    // This is an ASSERT because the next statement calls through the pointer, and a null one would
    // crash the test program.
    ASSERT_NE(process.getService<core::ITaskService>(), nullptr);
    EXPECT_EQ(process.getService<core::ITaskService>()->threadCount(),
              std::min(core::hardware_thread_count(), core::kMaxTaskThreads));
    EXPECT_NE(process.getService<core::IAsyncCallService>(), nullptr);
    process.shutdown();
}

TEST_F(StorageServicesTest, TheSettingsStorageLivesInTheSettingsFolder)
{
    // Declared ahead of both processes so that the folder outlives the inner one, and the second
    // still finds the file in it.
    core::TempFolder temp;
    core::settings().setSettingsDir(filetest::path_of(temp).string());
    core::SettingsKey key;
    key.key = u"Tabra/DefaultFont";
    {
        // The first process saves and shuts down inside its own block. The second gets its own
        // services, so the value it loads has to come from the file and not from the first
        // storage's memory.
        core::ZOKA_Process process;
        core::register_storage_services(process);
        process.getService<core::ISettingsStorage>()->save(key, core::Value(u"Liberation Serif"), 1, 0);
        process.shutdown();
    }
    EXPECT_TRUE(std::filesystem::exists(filetest::path_of(temp) / core::utf16_to_utf8(core::kSettingsFileName)));
    core::ZOKA_Process process;
    core::register_storage_services(process);
    core::Value loaded;
    EXPECT_TRUE(process.getService<core::ISettingsStorage>()->load(key, loaded, 0));
    EXPECT_EQ(loaded.getString(), u"Liberation Serif");
    process.shutdown();
}

}  // namespace
