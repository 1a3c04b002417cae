// The settings storage: entries by key, kept in one file that no key can steer, read back by a new
// storage, with malformed files and keys refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "FileTestSupport.h"
#include "core/AsyncCall.h"
#include "core/Exception.h"
#include "core/ListStream.h"
#include "core/SettingsStorage.h"
#include "core/TempFiles.h"
#include "core/TypeIds.h"
#include "core/Utf.h"

namespace {

namespace fs = std::filesystem;

// Builds a key from its three parts. Tests that do not care about the object or the settings name
// leave them at their defaults.
core::SettingsKey key(std::u16string text, std::u16string settingsName = {}, core::CompositeID objectId = {})
{
    core::SettingsKey k;
    k.objectId = objectId;
    k.key = std::move(text);
    k.settingsName = std::move(settingsName);
    return k;
}

class SettingsStorageTest : public ::testing::Test {
protected:
    // The folder is only named here and not created, so the storage has to make it when it first
    // writes.
    fs::path folder() const { return filetest::path_of(temp_) / "settings"; }
    fs::path settingsFile() const { return folder() / core::utf16_to_utf8(core::kSettingsFileName); }
    // Each call makes a new storage on the same folder. What it can load must therefore have come
    // from the file, and tests use this to look past the memory of an earlier storage.
    core::ComPtr<core::ISettingsStorage> storage() const
    {
        return core::create_settings_storage(core::utf8_to_utf16(folder().string()));
    }
    // Lists every file below the temporary folder, not just the settings folder, so a file written
    // one level too high would show up as well.
    std::vector<std::string> filesUnderTemp() const
    {
        std::vector<std::string> names;
        for (const auto& [name, bytes] : filetest::tree_of(filetest::path_of(temp_))) names.push_back(name);
        return names;
    }

    core::TempFolder temp_;
};

TEST_F(SettingsStorageTest, ValuesOfEveryPrimitiveKindComeBackFromTheFile)
{
    // Some entries differ in a single part of the key: two share the text and differ in the
    // settings name, two others differ only in the object. If a part were ignored, one entry would
    // overwrite the other.
    const std::vector<std::pair<core::SettingsKey, core::Value>> entries = {
        {key(u"Tabra/DefaultFont"), core::Value(u"Liberation Sans")},
        {key(u"Common/SpreadsheetDocumentPrintSettings", u"Invoice"), core::Value(core::Numeric::fromString(u"12.5"))},
        {key(u"Common/SpreadsheetDocumentPrintSettings", u"Report"), core::Value(true)},
        {key(u"Общее/НастройкиПечатиТабличногоДокумента", u"Отчёт"), core::Value(core::Date(2024, 2, 29, 13, 5, 7))},
        {key(u"Tabra/DefaultFont", {}, core::CompositeID(5, core::kStringTypeId)), core::Value::null()},
        {key(u"Tabra/Type"), core::Value::ofType(core::kNumberTypeId)},
    };
    {
        // The writer is released at the end of this block, so the reader cannot share anything
        // with it but the file.
        core::ComPtr<core::ISettingsStorage> writer = storage();
        for (const auto& [k, value] : entries) writer->save(k, value, 1, 0);
    }
    core::ComPtr<core::ISettingsStorage> reader = storage();
    for (const auto& [k, value] : entries) {
        core::Value loaded;
        ASSERT_TRUE(reader->load(k, loaded, 0)) << core::utf16_to_utf8(k.key);
        EXPECT_TRUE(loaded.equals(value))
            << core::utf16_to_utf8(k.key) << ": " << core::utf16_to_utf8(loaded.getString());
    }
    // Six saves leave exactly one file, so no temporary file from the writing may stay behind
    // either.
    EXPECT_EQ(filesUnderTemp(), std::vector<std::string>{"settings/settings.bin"});
}

TEST_F(SettingsStorageTest, KeysThatLookLikePathsStayInsideTheOneFile)
{
    core::ComPtr<core::ISettingsStorage> store = storage();
    // The texts include parent folders, absolute paths, a drive letter and a wildcard. They are
    // accepted as keys but must remain data inside the file.
    for (const char16_t* text : {u"../../escaped", u"/tmp/absolute", u"a/b/c", u"..", u"C:\\Windows", u"*"})
        store->save(key(text, u"../name"), core::Value(u"x"), 1, 0);
    EXPECT_EQ(filesUnderTemp(), std::vector<std::string>{"settings/settings.bin"});
    core::Value loaded;
    EXPECT_TRUE(storage()->load(key(u"../../escaped", u"../name"), loaded, 0));
}

TEST_F(SettingsStorageTest, LoadRemoveAndMissingEntries)
{
    core::ComPtr<core::ISettingsStorage> store = storage();
    // The variable starts with a recognisable text to show that a failed load leaves the caller's
    // value alone.
    core::Value loaded(u"untouched");
    EXPECT_FALSE(store->load(key(u"Tabra/DefaultFont"), loaded, 0));
    EXPECT_EQ(loaded.getString(), u"untouched");
    store->save(key(u"Tabra/DefaultFont"), core::Value(u"Arial"), 1, 0);
    // Saving under an existing key replaces the entry, so the load gives "Courier".
    store->save(key(u"Tabra/DefaultFont"), core::Value(u"Courier"), 1, 0);
    EXPECT_TRUE(store->load(key(u"Tabra/DefaultFont"), loaded, 0));
    EXPECT_EQ(loaded.getString(), u"Courier");
    EXPECT_FALSE(store->load(key(u"Tabra/DefaultFont", u"other name"), loaded, 0));
    EXPECT_TRUE(store->remove(key(u"Tabra/DefaultFont")));
    // The second removal finds nothing and says so by its result, without raising.
    EXPECT_FALSE(store->remove(key(u"Tabra/DefaultFont")));
    // A new storage no longer finds the entry, so the removal reached the file and not just the
    // memory.
    EXPECT_FALSE(storage()->load(key(u"Tabra/DefaultFont"), loaded, 0));
}

TEST_F(SettingsStorageTest, KeysThatBreakTheRulesAreRefused)
{
    core::ComPtr<core::ISettingsStorage> store = core::create_settings_storage({});
    // The length 10 is passed along with the text holding a null character, since a plain literal
    // would end there: three letters, the null and six letters. 0xD800 is the first half of a
    // surrogate pair without its second half. The last two keys are one character over the limit,
    // once in the key text and once in the settings name.
    const core::SettingsKey refused[] = {
        key(u""),
        key(u"line\nbreak"),
        key(std::u16string(u"nul\0inside", 10)),
        key(u"Tabra", u"tab\there"),
        key(std::u16string(1, char16_t(0xD800))),
        key(std::u16string(core::kMaxSettingsKeyLength + 1, u'k')),
        key(u"Tabra", std::u16string(core::kMaxSettingsKeyLength + 1, u'n')),
    };
    for (const core::SettingsKey& k : refused) {
        core::Value loaded;
        EXPECT_THROW(store->save(k, core::Value(true), 1, 0), core::IllegalArgumentException);
        // Loading checks the key as strictly as saving does, so a bad key raises and is not
        // reported as a missing entry.
        EXPECT_THROW(store->load(k, loaded, 0), core::IllegalArgumentException);
    }
    // The counterpart to the refusals: a text of exactly the greatest length is allowed, and so is
    // a character made of a complete surrogate pair.
    store->save(key(std::u16string(core::kMaxSettingsKeyLength, u'k'), u"\U0001F600"), core::Value(true), 1, 0);
}

TEST_F(SettingsStorageTest, ObjectValuesStayInMemory)
{
    core::ComPtr<core::IValue> object = core::query<core::IValue>(core::create_notify_description({}, {}));
    ASSERT_TRUE(object);
    core::ComPtr<core::ISettingsStorage> store = storage();
    // The object is saved before the text, so an object that cannot go into the file must not keep
    // later entries from being written.
    store->save(key(u"Object"), core::Value(object.get()), 1, 0);
    store->save(key(u"Text"), core::Value(u"kept"), 1, 0);
    core::Value loaded;
    ASSERT_TRUE(store->load(key(u"Object"), loaded, 0));
    // The same object comes back, not a copy.
    EXPECT_EQ(loaded.getIValue(), object.get());
    core::ComPtr<core::ISettingsStorage> reader = storage();
    // A new storage knows nothing of the object but does find the text saved after it.
    EXPECT_FALSE(reader->load(key(u"Object"), loaded, 0));
    EXPECT_TRUE(reader->load(key(u"Text"), loaded, 0));
}

TEST_F(SettingsStorageTest, MalformedFilesAreRefusedWithTheirName)
{
    core::ListOutStream wrongTag;
    wrongTag.putBeginOfList();
    wrongTag.putString(u"something else");
    wrongTag.putEndOfList();
    core::ListOutStream truncated;
    // This file starts with the right tag and then breaks off inside a list that it opened, so
    // checking the beginning alone would not be enough to refuse it.
    truncated.putBeginOfList();
    truncated.putString(u"tabra settings");
    truncated.putInt(1);
    truncated.putBeginOfList();
    const std::string cases[] = {
        "garbage bytes",
        std::string(wrongTag.data().begin(), wrongTag.data().end()),
        std::string(truncated.data().begin(), truncated.data().end()),
        std::string(core::kMaxSettingsFileSize + 1, '\0'),
    };
    for (const std::string& bytes : cases) {
        // The file has to be in place before the storage is made, because reading and refusing
        // happen during its creation.
        filetest::write_file(settingsFile(), bytes);
        try {
            storage();
            ADD_FAILURE() << "accepted " << bytes.substr(0, 40);
        } catch (const core::FileException& error) {
            // The type of the exception is not enough: the code must say that the format is wrong,
            // and the address must name the file at fault.
            EXPECT_EQ(error.code(), core::FileException::kWrongFormat);
            EXPECT_EQ(error.url(), core::utf8_to_utf16(settingsFile().string()));
        }
    }
}

TEST_F(SettingsStorageTest, AFileThatCannotBeWrittenKeepsTheEntryOut)
{
    // A plain file takes the place of the folder, so the folder cannot be created and every write
    // must fail.
    filetest::write_file(folder(), "a file where the folder should be");
    core::ComPtr<core::ISettingsStorage> store = core::create_settings_storage(core::utf8_to_utf16(folder().string()));
    EXPECT_THROW(store->save(key(u"Tabra/DefaultFont"), core::Value(u"Arial"), 1, 0), core::FileException);
    core::Value loaded;
    // A save that raised must not leave its value in memory, or this storage would show an entry
    // that is lost with the next start.
    EXPECT_FALSE(store->load(key(u"Tabra/DefaultFont"), loaded, 0));
}

TEST_F(SettingsStorageTest, ThreadsSavingAtOnceLoseNothing)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 25;
    {
        core::ComPtr<core::ISettingsStorage> store = storage();
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                // The settings name is different for every save: thread 2 at step 3 writes number
                // 2 * 25 + 3 = 53, and together the threads cover 0 to 99 without a gap.
                for (int i = 0; i < kPerThread; ++i)
                    store->save(key(u"Key", core::utf8_to_utf16(std::to_string(t * kPerThread + i))),
                                core::Value(core::Numeric(t)), 1, 0);
            });
        // All threads must have finished before the storage is released at the end of the block.
        for (std::thread& thread : threads) thread.join();
    }
    // The check goes through a new storage, so it also finds saves that reached the memory but
    // were lost when another thread wrote the file.
    core::ComPtr<core::ISettingsStorage> reader = storage();
    for (int n = 0; n < kThreads * kPerThread; ++n) {
        core::Value loaded;
        EXPECT_TRUE(reader->load(key(u"Key", core::utf8_to_utf16(std::to_string(n))), loaded, 0)) << n;
    }
}

}  // namespace
