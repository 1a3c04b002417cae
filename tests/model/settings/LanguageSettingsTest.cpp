/*
 * Checks the language settings object: its defaults, the choice and merging of languages, copying
 * from other services, cloning, and its list stream form. The stream holds a list of two language
 * codes, the design alias, the number of languages, three strings for each language and a closing
 * flag that tells whether the alias was set. That flag decides where the alias comes from: the
 * object's own value if set, otherwise the design service of the current process, or 0 if there is
 * none. The stream bytes also serve the tests as a snapshot of the whole state.
 */
#include "model/settings/LanguageSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/Exception.h"
#include "core/Guid.h"
#include "core/ListStream.h"
#include "core/Process.h"
#include "core/Utf.h"
#include "core/DesignSettings.h"

namespace tabra {
namespace {

const LanguageList kTwoLanguages = {{u"en", u"en_US", u"English"}, {u"ru", u"ru_RU", u"Русский"}};

// A language service of another component: only the reading interface.
struct TestLanguageService : core::ObjectRoot, ILanguageService {
    LanguageList languages;
    // Answers for the one reading interface only, so code that expects a settings object cannot
    // mistake this for one.
    void* findInterface(const IID& iid) noexcept override { return core::findIn<ILanguageService>(this, iid); }
    std::u16string getCurrentLanguage() const override { return u"de"; }
    std::u16string getDefaultLanguage() const override { return u"en"; }
    // This and the codes above differ from what the tests put into their settings, so a copied
    // value can be recognised.
    uint32_t getDesignAlias() const override { return 17; }
    LanguageList getLanguages() const override { return languages; }
};

core::ComPtr<LanguageSettings> settingsWith(const LanguageList& languages, std::u16string current = u"en")
{
    core::ComPtr<LanguageSettings> settings = createLanguageSettings();
    settings->setLanguages(languages);
    // Set by the unchecked setter, so a test may also use a current language that is not in the
    // list.
    settings->setCurrentLanguageCode(current);
    settings->setDefaultLanguage(u"en");
    return settings;
}

// Two settings with the same bytes have the same languages, codes, alias and flag, which spares
// the tests a comparison field by field.
std::vector<uint8_t> streamOf(const LanguageSettings& settings)
{
    core::ListOutStream out;
    settings.serialize(out);
    return out.take();
}

TEST(LanguageSettingsTest, StartsEmptyWithTheDesignServicesAlias)
{
    core::ComPtr<LanguageSettings> settings = createLanguageSettings();
    EXPECT_EQ(settings->getCurrentLanguage(), u"");
    EXPECT_EQ(settings->getDefaultLanguage(), u"");
    EXPECT_TRUE(settings->getLanguages().empty());
    // An empty list counts as a single language.
    EXPECT_TRUE(settings->isSingleLanguage());
    EXPECT_FALSE(settings->isDesignAliasSet());
    EXPECT_EQ(settings->getDesignAlias(), 0u);  // no process, no design service
    EXPECT_EQ(settings->getPersistClassId(), core::kUUIDNull);
}

TEST(LanguageSettingsTest, AsksTheDesignServiceUntilAnAliasIsSet)
{
    core::ZOKA_Process process;
    core::ComPtr<core::IDesignSettings> design = core::create_design_settings();
    design->setCurrentDesignAlias(5);
    ASSERT_TRUE(process.registerService(core::kDesignSettingsServiceId, design.get()));
    // Has to come before the settings are created, because they read the alias of the design
    // service at creation.
    core::set_current_process(&process);
    core::ComPtr<LanguageSettings> settings = createLanguageSettings();
    EXPECT_EQ(settings->getDesignAlias(), 5u);
    design->setCurrentDesignAlias(6);
    EXPECT_EQ(settings->getDesignAlias(), 6u);  // asked each time
    // The alias read at creation is what the stream keeps while none is set.
    core::ComPtr<LanguageSettings> copy = createLanguageSettings();
    core::ListInStream in(streamOf(*settings));
    copy->deserialize(in);
    EXPECT_FALSE(copy->isDesignAliasSet());
    // The stream carries 5, the alias at creation, but also the flag that none was set, so the
    // copy asks the service and gets today's 6.
    EXPECT_EQ(copy->getDesignAlias(), 6u);
    settings->setDesignAlias(9);
    design->setCurrentDesignAlias(7);
    // Once set, the object's own 9 wins over the 7 of the service.
    EXPECT_EQ(settings->getDesignAlias(), 9u);
    // The process is local, so the global pointer is cleared before it is shut down.
    core::set_current_process(nullptr);
    process.shutdown();
}

TEST(LanguageSettingsTest, MakesOnlyKnownLanguagesCurrentComparingExactly)
{
    core::ComPtr<LanguageSettings> settings = settingsWith(kTwoLanguages);
    settings->setCurrentLanguage(u"ru");
    EXPECT_EQ(settings->getCurrentLanguage(), u"ru");
    // Differs from the known en only in case, which is enough to be ignored.
    settings->setCurrentLanguage(u"EN");
    EXPECT_EQ(settings->getCurrentLanguage(), u"ru");
    settings->setCurrentLanguage(u"de");
    EXPECT_EQ(settings->getCurrentLanguage(), u"ru");
    // The code setter does not look.
    settings->setCurrentLanguageCode(u"de");
    EXPECT_EQ(settings->getCurrentLanguage(), u"de");
}

TEST(LanguageSettingsTest, MergesLanguagesWhoseIdentifiersAreNewWithoutRegardToCase)
{
    core::ComPtr<LanguageSettings> settings = settingsWith({{u"en", u"en", u"English"}});
    core::ComPtr<LanguageSettings> other =
        settingsWith({{u"EN", u"EN", u"ENGLISH"}, {u"ru", u"ru", u"Русский"}, {u"RU", u"RU", u"again"}});
    // EN is dropped because en is there already, ru is added, and RU is dropped because ru has
    // just been added: each entry is compared with the list as it grows. The entry that came first
    // keeps its spelling and its texts.
    settings->mergeLanguages(*other);
    const LanguageList expected = {{u"en", u"en", u"English"}, {u"ru", u"ru", u"Русский"}};
    EXPECT_EQ(settings->getLanguages(), expected);
    EXPECT_FALSE(settings->isSingleLanguage());
    // Merging ignores case but choosing does not, and EN never got into the list.
    settings->setCurrentLanguage(u"EN");
    EXPECT_EQ(settings->getCurrentLanguage(), u"en");
    // Cyrillic identifiers fold too; merging with itself adds nothing.
    settings->setLanguages({{u"Рус", u"", u""}});
    // The first folds onto the entry already there. The other two are different letters and not
    // case forms of each other, so both are added and the list has three entries.
    settings->mergeLanguages(*settingsWith({{u"рУС", u"", u""}, {u"ё", u"", u""}, {u"е", u"", u""}}));
    EXPECT_EQ(settings->getLanguages().size(), 3u);
    // Source and target are the same list here, so the merge must cope with reading what it may
    // extend.
    settings->mergeLanguages(*settings);
    EXPECT_EQ(settings->getLanguages().size(), 3u);
    settings->clearLanguages();
    EXPECT_TRUE(settings->isSingleLanguage());
}

TEST(LanguageSettingsTest, AssignsFromAnyLanguageService)
{
    core::ComPtr<ILanguageService> service;
    ASSERT_EQ(core::create_plain<TestLanguageService>(ILanguageService::iid, service.putVoid()), S_OK);
    // The object is created behind its interface; the cast reaches the concrete type to fill in
    // its list.
    static_cast<TestLanguageService&>(*service).languages = kTwoLanguages;
    core::ComPtr<LanguageSettings> settings = settingsWith({{u"fr", u"fr", u"Français"}});
    settings->assign(*service);
    EXPECT_EQ(settings->getCurrentLanguage(), u"de");
    EXPECT_EQ(settings->getDefaultLanguage(), u"en");
    // The list is replaced and not merged: the French entry is gone.
    EXPECT_EQ(settings->getLanguages(), kTwoLanguages);
    // Taking over an alias counts as setting it, so the design service is no longer asked.
    EXPECT_TRUE(settings->isDesignAliasSet());
    EXPECT_EQ(settings->getDesignAlias(), 17u);
    // A service object is not a settings object.
    EXPECT_FALSE(LanguageSettings::from(service.get()));
    // For a settings object the same object comes back, not a copy.
    EXPECT_EQ(LanguageSettings::from(static_cast<ILanguageService*>(settings.get())), settings);
}

TEST(LanguageSettingsTest, ClonesAllFieldsIntoANewObject)
{
    core::ComPtr<LanguageSettings> settings = settingsWith(kTwoLanguages, u"ru");
    settings->setDesignAlias(42);
    // The clone comes back as a general interface, and this turns it into settings again.
    core::ComPtr<LanguageSettings> copy = LanguageSettings::from(settings->clone().get());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, settings);
    EXPECT_EQ(streamOf(*copy), streamOf(*settings));
    // The copy has a list of its own; emptying it must not reach the source.
    copy->clearLanguages();
    EXPECT_EQ(settings->getLanguages(), kTwoLanguages);
    // Every interface of the object answers.
    for (const GUID& iid : {ILanguageService::iid, ILanguageSettingsWriter::iid, IListStreamPersist::iid, ICloneable::iid}) {
        core::ComPtr<IUnknown> answer;
        EXPECT_EQ(settings->QueryInterface(iid, answer.putVoid()), S_OK) << core::utf16_to_utf8(core::to_string(iid));
    }
}

TEST(LanguageSettingsTest, RoundTripsItsListStreamForm)
{
    // The cases without an alias expect 0, because no process is there to ask. The text with a
    // zero inside is built with its length of 3, as a plain literal would end at the zero, and the
    // character beyond 16 bits takes two units in UTF-16.
    const struct {
        const char* name;
        LanguageList languages;
        std::u16string current;
        bool setAlias;
        uint32_t alias;
    } cases[] = {
        {"empty", {}, u"", false, 0},
        {"two", kTwoLanguages, u"ru", true, 3},
        {"largest alias", {{u"x", u"", u""}}, u"x", true, 0xFFFFFFFFu},
        {"texts with zeros", {{std::u16string(u"a\0b", 3), u"\U0001F600", u""}}, u"a", true, 1},
    };
    for (const auto& c : cases) {
        core::ComPtr<LanguageSettings> settings = settingsWith(c.languages, c.current);
        if (c.setAlias) settings->setDesignAlias(c.alias);
        core::ComPtr<LanguageSettings> read = createLanguageSettings();
        // An entry that must vanish: loading replaces the list.
        read->setLanguages({{u"old", u"", u""}});
        core::ListInStream in(streamOf(*settings));
        // Called through the persistence interface, as a container that knows nothing of languages
        // would do.
        static_cast<IListStreamPersist&>(*read).loadFromListStream(in);
        EXPECT_TRUE(in.atEnd()) << c.name;
        EXPECT_EQ(read->getLanguages(), c.languages) << c.name;
        EXPECT_EQ(read->getCurrentLanguage(), c.current) << c.name;
        EXPECT_EQ(read->getDefaultLanguage(), u"en") << c.name;
        EXPECT_EQ(read->isDesignAliasSet(), c.setAlias) << c.name;
        EXPECT_EQ(read->getDesignAlias(), c.alias) << c.name;
        core::ListOutStream out;
        static_cast<IListStreamPersist&>(*read).persistSave(out, false);
        // Saving what was read gives the same bytes again, so nothing is lost or added on the way.
        EXPECT_EQ(out.data(), streamOf(*settings)) << c.name;
    }
}

TEST(LanguageSettingsTest, ReadsOlderAndNewerStreams)
{
    // Without the final flag the flag keeps its value; further items are skipped.
    for (bool flagBefore : {false, true}) {
        core::ListOutStream out;
        out.putBeginOfList();
        out.putString(u"ru");
        out.putString(u"en");
        out.putInt(7);
        // The count may come as an unsigned 64-bit item; its value has to fit, not its item type.
        out.putUInt64(1);
        out.putString(u"ru");
        out.putString(u"ru_RU");
        out.putString(u"Русский");
        out.putEndOfList();
        core::ComPtr<LanguageSettings> read = createLanguageSettings();
        // Raises the flag before reading, to show that a stream without it does not lower it
        // again.
        if (flagBefore) read->setDesignAlias(1);
        core::ListInStream in(out.take());
        read->deserialize(in);
        EXPECT_EQ(read->isDesignAliasSet(), flagBefore);
        EXPECT_EQ(read->getLanguages(), (LanguageList{{u"ru", u"ru_RU", u"Русский"}}));
    }
    core::ListOutStream newer;
    newer.putBeginOfList();
    newer.putString(u"en");
    newer.putString(u"en");
    newer.putUInt(2);
    newer.putInt(0);
    newer.putBool(true);
    newer.putString(u"a later item");
    // A nested list is skipped as a whole; its end must not be taken for the end of the settings.
    newer.putBeginOfList();
    newer.putDouble(1.5);
    newer.putEndOfList();
    newer.putEndOfList();
    newer.putString(u"after the settings");
    core::ComPtr<LanguageSettings> read = createLanguageSettings();
    core::ListInStream in(newer.take());
    read->deserialize(in);
    EXPECT_TRUE(read->isDesignAliasSet());
    EXPECT_EQ(read->getDesignAlias(), 2u);
    // The reader stops right behind the end of its own list, so whatever follows in the stream can
    // still be read.
    EXPECT_EQ(in.getString(), u"after the settings");

    // The alias is a signed 32-bit item; its unsigned form reads as the same bits.
    for (int64_t alias : {int64_t{-2}, int64_t{0xFFFFFFFE}}) {
        core::ListOutStream out;
        out.putBeginOfList();
        out.putString(u"");
        out.putString(u"");
        out.putInt64(alias);
        out.putInt(0);
        out.putBool(true);
        out.putEndOfList();
        core::ComPtr<LanguageSettings> signedRead = createLanguageSettings();
        core::ListInStream aliasIn(out.take());
        signedRead->deserialize(aliasIn);
        EXPECT_EQ(signedRead->getDesignAlias(), 0xFFFFFFFEu) << alias;
    }
    core::ComPtr<LanguageSettings> large = createLanguageSettings();
    large->setDesignAlias(0xFFFFFFFEu);
    core::ListInStream written(streamOf(*large));
    // Steps over the start of the list and the two codes to reach the alias, which is written in
    // its signed form.
    written.getBeginOfList();
    written.getString();
    written.getString();
    EXPECT_EQ(written.getInt(), -2);
}

TEST(LanguageSettingsTest, RefusesCorruptedStreamsAndKeepsItsState)
{
    const std::vector<uint8_t> good = streamOf(*settingsWith(kTwoLanguages));
    // Builds the bytes of one case from the items that the given function puts into an empty
    // stream.
    auto item = [](auto put) {
        core::ListOutStream out;
        put(out);
        return out.take();
    };
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"nothing", {}},
        {"no list", item([](core::ListOutStream& o) { o.putString(u"en"); })},
        {"truncated", std::vector<uint8_t>(good.begin(), good.end() - 3)},
        {"no end", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"negative count", item([](core::ListOutStream& o) {
             o.putBeginOfList();
             o.putString(u"");
             o.putString(u"");
             o.putInt(0);
             // The count is the fourth item, after the two codes and the alias.
             o.putInt(-1);
             o.putEndOfList();
         })},
        {"count beyond 32 bits", item([](core::ListOutStream& o) {
             o.putBeginOfList();
             o.putString(u"");
             o.putString(u"");
             o.putInt(0);
             // The low 32 bits of this number are all zero, so cutting it down would make it pass
             // as an empty list. It has to be checked before it is narrowed.
             o.putUInt64(uint64_t{1} << 40);
             o.putEndOfList();
         })},
        {"huge count, no entries", item([](core::ListOutStream& o) {
             o.putBeginOfList();
             o.putString(u"");
             o.putString(u"");
             o.putInt(0);
             // Promises 2147483647 languages, but the list ends where the first string should be,
             // and that is where reading has to fail.
             o.putInt(0x7FFFFFFF);
             o.putEndOfList();
         })},
        {"alias below 32 bits", item([](core::ListOutStream& o) {
             o.putBeginOfList();
             o.putString(u"");
             o.putString(u"");
             // This is -4294967296, whose low 32 bits are zero; cut down it would look like the
             // valid alias 0.
             o.putInt64(int64_t{-1} << 32);
             o.putInt(0);
             o.putEndOfList();
         })},
        {"alias beyond 32 bits", item([](core::ListOutStream& o) {
             o.putBeginOfList();
             o.putString(u"");
             o.putString(u"");
             // The same from above: 4294967296 is one more than the largest unsigned alias.
             o.putUInt64(uint64_t{1} << 32);
             o.putInt(0);
             o.putEndOfList();
         })},
        {"number for a string", item([](core::ListOutStream& o) {
             o.putBeginOfList();
             // A number where the first code belongs is refused and not turned into text.
             o.putInt(1);
             o.putString(u"");
             o.putInt(0);
             o.putInt(0);
             o.putEndOfList();
         })},
        {"flag of another type", item([](core::ListOutStream& o) {
             o.putBeginOfList();
             o.putString(u"");
             o.putString(u"");
             o.putInt(0);
             o.putInt(0);
             // The flag has to be a bool item; the number 1 does not stand in for true.
             o.putInt(1);
             o.putEndOfList();
         })},
    };
    for (const auto& c : cases) {
        // The content differs from that of the streams, so even a partly applied read would show
        // in the comparison.
        core::ComPtr<LanguageSettings> settings = settingsWith({{u"keep", u"k", u"kept"}}, u"keep");
        const std::vector<uint8_t> before = streamOf(*settings);
        core::ListInStream in(c.bytes);
        EXPECT_THROW(settings->deserialize(in), core::ListStreamException) << c.name;
        // A failed read leaves the object as it was. Values must therefore be applied only after
        // the whole list, including its end, has been read.
        EXPECT_EQ(streamOf(*settings), before) << c.name;
    }
}

TEST(LanguageSettingsTest, SurvivesEveryTruncationAndByteFlipOfItsStream)
{
    const std::vector<uint8_t> good = streamOf(*settingsWith(kTwoLanguages, u"ru"));
    // Covers each proper beginning of the stream, from no bytes to all but the last. None may
    // pass, since the end of the list is always missing.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        core::ComPtr<LanguageSettings> settings = createLanguageSettings();
        core::ListInStream in(std::vector<uint8_t>(good.begin(), good.begin() + cut));
        EXPECT_THROW(settings->deserialize(in), core::ListStreamException) << cut;
    }
    for (size_t at = 0; at < good.size(); ++at)
        for (uint8_t flip : {uint8_t{0x01}, uint8_t{0x80}, uint8_t{0xFF}}) {
            // Each round damages a fresh copy in one byte only, flipping its lowest bit, its
            // highest bit or all eight.
            std::vector<uint8_t> bytes = good;
            bytes[at] ^= flip;
            core::ComPtr<LanguageSettings> settings = createLanguageSettings();
            core::ListInStream in(std::move(bytes));
            // A damaged byte may still give a readable stream, such as one with another letter in
            // a name, so success is accepted too. The stream exception is the only one caught; any
            // other would escape and fail the test.
            try {
                settings->deserialize(in);
            } catch (const core::ListStreamException&) {
            }
        }
}

}  // namespace
}  // namespace tabra
