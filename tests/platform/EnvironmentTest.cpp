#include <gtest/gtest.h>

#include "core/CoreServices.h"
#include "core/Environment.h"
#include "core/Process.h"
#include "core/Settings.h"
#include "core/TraceLog.h"

namespace {

class EnvironmentTest : public ::testing::Test {
protected:
    void TearDown() override { core::settings().resetToInitial(); }
};

TEST_F(EnvironmentTest, AnswersFromTheSettings)
{
    auto environment = core::create_platform_environment();
    ASSERT_TRUE(environment);
    struct Case {
        int32_t version;
        bool client;
        int32_t variant;
    };
    for (const Case& c : {Case{80215, false, 0}, Case{80316, true, 16}, Case{1, false, 32}}) {
        core::settings().setCompatibilityVersion(c.version);
        core::settings().setClient(c.client);
        core::settings().setInterfaceVariant(c.variant);
        EXPECT_EQ(environment->getCompatibilityVersion(), c.version);
        EXPECT_EQ(environment->isClient(), c.client);
        EXPECT_EQ(environment->getInterfaceVariant(), c.variant);
    }
}

TEST_F(EnvironmentTest, SettingsResetAndLanguage)
{
    core::Settings& s = core::settings();
    const int32_t initial = s.compatibilityVersion();
    s.setCompatibilityVersion(80214);
    s.setSystemCodePage("windows-1252");
    s.setDefaultFontFace(u"Verdana");
    s.setLanguage(7);
    EXPECT_EQ(s.language(), core::kLanguageEnglish);
    s.setLanguage(core::kLanguageRussian);
    EXPECT_EQ(s.language(), core::kLanguageRussian);
    EXPECT_EQ(s.systemCodePage(), "windows-1252");
    EXPECT_EQ(s.defaultFontFace(), u"Verdana");
    s.resetToInitial();
    EXPECT_EQ(s.compatibilityVersion(), initial);
    EXPECT_NE(s.systemCodePage(), "windows-1252");
}

TEST_F(EnvironmentTest, CoreServicesAreRegisteredInTheProcess)
{
    core::ZOKA_Process process;
    core::register_core_services(process);
    core::settings().setCompatibilityVersion(80305);
    auto* environment = process.getService<core::IPlatformEnvironment>();
    ASSERT_NE(environment, nullptr);
    EXPECT_EQ(environment->getCompatibilityVersion(), 80305);
    auto* trace = process.getService<core::ITraceLog>(core::kTraceLogServiceId);
    ASSERT_NE(trace, nullptr);
    core::settings().setTraceFile("");
    EXPECT_FALSE(trace->isEnabled(1, "tabra", "Sheet"));
    process.shutdown();
}

}  // namespace
