// The design settings service: the current design alias, values kept by key with their kind,
// refused keys, and its registration among the core services.
#include "core/DesignSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "core/CoreServices.h"
#include "core/Exception.h"
#include "core/Process.h"

namespace {

constexpr GUID kFontKind = core::guid("{FAFFB55E-3E6A-418D-83CB-129FA5A46015}");
constexpr GUID kOtherKind = core::guid("{0E7A3F8B-1C2D-4E5F-8A9B-0C1D2E3F4A5B}");

TEST(DesignSettings, KeepsTheAliasAndTheLastValueOfEachKey)
{
    const core::ComPtr<core::IDesignSettings> settings = core::create_design_settings();
    EXPECT_EQ(settings->getCurrentDesignAlias(), 0u);
    settings->setCurrentDesignAlias(1);
    EXPECT_EQ(settings->getCurrentDesignAlias(), 1u);

    // Both outputs start with recognisable values to show that a missing key returns false and
    // leaves them as they were.
    GUID kind = kOtherKind;
    core::Value value(u"untouched");
    EXPECT_FALSE(settings->getValue(u"Tabra/DefaultFont", kind, value));
    EXPECT_EQ(kind, kOtherKind);
    EXPECT_EQ(value.getString(), u"untouched");
    settings->setValue(u"Tabra/DefaultFont", kFontKind, core::Value(u"Arial"));
    // A second value under the same key replaces the first and is the one read back, together with
    // its kind. Keys are compared exactly, so the lower-case spelling at the end finds nothing.
    settings->setValue(u"Tabra/DefaultFont", kFontKind, core::Value(u"Courier New"));
    settings->setValue(u"Other", kOtherKind, core::Value(true));
    ASSERT_TRUE(settings->getValue(u"Tabra/DefaultFont", kind, value));
    EXPECT_EQ(kind, kFontKind);
    EXPECT_EQ(value.getString(), u"Courier New");
    EXPECT_FALSE(settings->getValue(u"tabra/defaultfont", kind, value));
}

TEST(DesignSettings, RefusesEmptyAndOverlongKeys)
{
    const core::ComPtr<core::IDesignSettings> settings = core::create_design_settings();
    // The longest allowed length is inclusive: one character more is refused here, and a key of
    // exactly that length is accepted after the loop.
    for (const std::u16string& key : {std::u16string(), std::u16string(core::kMaxDesignSettingKeyLength + 1, u'k')})
        EXPECT_THROW(settings->setValue(key, kFontKind, core::Value(true)), core::IllegalArgumentException) << key.size();
    settings->setValue(std::u16string(core::kMaxDesignSettingKeyLength, u'k'), kFontKind, core::Value(true));
}

TEST(DesignSettings, IsACoreService)
{
    core::ZOKA_Process process;
    // The service becomes available through registration alone; the test does not create it
    // directly.
    core::register_core_services(process);
    EXPECT_NE(process.getService<core::IDesignSettings>(), nullptr);
    process.shutdown();
}

}  // namespace
