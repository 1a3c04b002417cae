// Print settings kept in the platform settings storage: the key in both languages, the round
// trip, names that look like paths, the platform's save permission, and no storage at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Exception.h"
#include "core/Numeric.h"
#include "core/Settings.h"
#include "layout/services/EnvironmentProcess.h"
#include "layout/services/PrintSettingsStore.h"
#include "platform/FileTestSupport.h"

namespace tabra {
namespace {

using test::EnvironmentProcessTest;

// Fills one number and one text, so that a round trip covers both kinds of value. The scale
// doubles as a mark by which a test recognises which settings it got back.
core::ComPtr<core::IPrintSettings> settingsWithScale(int32_t scale)
{
    core::ComPtr<core::IPrintSettings> settings = core::create_print_settings();
    settings->setValue(2, core::Value(core::Numeric(scale)));
    settings->setValue(14, core::Value(u"Office printer"));
    return settings;
}

// Reads back the same value number that settingsWithScale writes; the two have to stay in step.
int32_t scaleOf(core::IPrintSettings& settings) { return settings.getValue(2).getNumeric().toInt(); }

// Works without the process fixture, since the key depends only on the name and the language
// setting. That setting is shared by the whole process, so it is put back before anything is
// compared.
TEST(PrintSettingsKey, IsTheCommonTermAndTheTypeTermInTheProcessLanguage)
{
    const int saved = core::settings().language();
    core::settings().setLanguage(core::kLanguageEnglish);
    const core::SettingsKey english = printSettingsKey(u"Report");
    core::settings().setLanguage(core::kLanguageRussian);
    const core::SettingsKey russian = printSettingsKey(u"Report");
    core::settings().setLanguage(saved);
    EXPECT_EQ(english.key, u"Common/SpreadsheetDocumentPrintSettings");
    EXPECT_EQ(russian.key, u"Общее/НастройкиПечатиТабличногоДокумента");
    // Only the key text follows the language. The name is taken over unchanged, and the remaining
    // fields stay at their empty values in both languages.
    for (const core::SettingsKey* key : {&english, &russian}) {
        EXPECT_EQ(key->settingsName, u"Report");
        EXPECT_EQ(key->objectId, core::kNullCompositeID);
        EXPECT_TRUE(key->context.isUndefined());
        EXPECT_EQ(key->reserved1, 0u);
        EXPECT_EQ(key->reserved2, 0u);
    }
}

TEST_F(EnvironmentProcessTest, StoredPrintSettingsComeBackUnderTheirName)
{
    // A name that was never stored gives a null pointer, not an error and not default settings.
    EXPECT_FALSE(environment->loadPrintSettings(u"Invoice"));
    const auto invoice = settingsWithScale(80);
    const auto letter = settingsWithScale(120);
    environment->storePrintSettings(u"Invoice", invoice.get());
    environment->storePrintSettings(u"Letter", letter.get());
    const core::ComPtr<core::IPrintSettings> read = environment->loadPrintSettings(u"Invoice");
    ASSERT_TRUE(read);
    EXPECT_EQ(scaleOf(*read), 80);
    EXPECT_EQ(read->getValue(14).getString(), u"Office printer");
    // The two names share one key and differ only in the settings name, so this also shows that
    // storing the letter did not overwrite the invoice.
    EXPECT_EQ(scaleOf(*environment->loadPrintSettings(u"Letter")), 120);
    // Storing again replaces; names are compared exactly.
    environment->storePrintSettings(u"Invoice", letter.get());
    EXPECT_EQ(scaleOf(*environment->loadPrintSettings(u"Invoice")), 120);
    EXPECT_FALSE(environment->loadPrintSettings(u"invoice"));
}

TEST_F(EnvironmentProcessTest, NamesThatLookLikePathsStayNamesInTheOneStoreFile)
{
    const std::filesystem::path store = filetest::path_of(storeFolder) / "store";
    // Puts a second storage in place of the fixture's, one level deeper. With the store in a
    // subfolder, a name that climbed out with ".." would leave a file beside it that the listing
    // below can see.
    process.registerService(core::kSettingsStorageServiceId,
                            core::create_settings_storage(core::utf8_to_utf16(store.string())).get());
    // Besides the path-like names there are the two limits of length: the empty name, and a name
    // of exactly the greatest length allowed.
    const std::u16string kNames[] = {u"../x", u"a/b", u"\\", u"..\\..\\y", u"/etc/passwd", u"~", u"",
                                     std::u16string(core::kMaxSettingsKeyLength, u'n')};
    // Every name gets a scale of its own, 10 for the first up to 17 for the eighth. If two names
    // were reduced to the same entry, the later scale would turn up under the earlier name.
    int32_t scale = 10;
    for (const std::u16string& name : kNames) environment->storePrintSettings(name, settingsWithScale(scale++).get());
    scale = 10;
    for (const std::u16string& name : kNames) {
        const core::ComPtr<core::IPrintSettings> read = environment->loadPrintSettings(name);
        // The message is cut to twenty characters because the last name is as long as the storage
        // permits.
        ASSERT_TRUE(read) << core::utf16_to_utf8(name.substr(0, 20));
        EXPECT_EQ(scaleOf(*read), scale++);
    }
    // Nothing but the store's one file was made, inside the store folder or beside it.
    const auto files = filetest::tree_of(filetest::path_of(storeFolder));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].first, "store/settings.bin");
    // A name over the storage's limit is refused with a clear error and stores nothing.
    const std::u16string tooLong(core::kMaxSettingsKeyLength + 1, u'n');
    EXPECT_THROW(environment->storePrintSettings(tooLong, settingsWithScale(1).get()), core::IllegalArgumentException);
    EXPECT_THROW(environment->loadPrintSettings(tooLong), core::IllegalArgumentException);
}

// The platform's save permission, answering as the test says.
struct SavePermissionStandIn : core::ObjectRoot, core::ISettingsSavePermission {
    // Refuses at first; the test changes it later on the object that is already registered.
    bool allowed = false;
    void* findInterface(const IID& iid) noexcept override { return core::findIn<core::ISettingsSavePermission>(this, iid); }
    bool isSavingAllowed() override { return allowed; }
};

TEST_F(EnvironmentProcessTest, PrintSettingsAreSavedOnlyWhileThePlatformAllowsIt)
{
    core::ComPtr<core::ISettingsSavePermission> permission;
    ASSERT_EQ(core::create_plain<SavePermissionStandIn>(core::ISettingsSavePermission::iid, permission.putVoid()), S_OK);
    ASSERT_TRUE(process.registerService(core::kSettingsSavePermissionServiceId, permission.get()));
    // A refused store is silent: it throws nothing, and only the empty result of the load shows
    // that nothing was kept.
    environment->storePrintSettings(u"Invoice", settingsWithScale(80).get());
    EXPECT_FALSE(environment->loadPrintSettings(u"Invoice"));
    // The permission is not registered again, so the second store can succeed only if the
    // component asks anew each time and does not remember the first answer.
    static_cast<SavePermissionStandIn*>(permission.get())->allowed = true;
    environment->storePrintSettings(u"Invoice", settingsWithScale(80).get());
    ASSERT_TRUE(environment->loadPrintSettings(u"Invoice"));
}

TEST_F(EnvironmentProcessTest, WithoutASettingsStorageNothingIsStoredOrFound)
{
    // Takes away the storage that the fixture registered. Both operations then have to do nothing
    // quietly, without throwing or touching a null service.
    process.revokeService(core::kSettingsStorageServiceId);
    environment->storePrintSettings(u"Invoice", settingsWithScale(80).get());
    EXPECT_FALSE(environment->loadPrintSettings(u"Invoice"));
}

TEST_F(EnvironmentProcessTest, AValueThatIsNoPrintSettingsIsNotFound)
{
    // Writes past the component, straight into the storage, under the same key that
    // loadPrintSettings builds. The entry exists but holds a text, so the load has to check the
    // kind of value and report it as not found.
    auto* storage = process.getService<core::ISettingsStorage>();
    storage->save(printSettingsKey(u"Invoice"), core::Value(u"a text"), 1, 0);
    EXPECT_FALSE(environment->loadPrintSettings(u"Invoice"));
}

}  // namespace
}  // namespace tabra
