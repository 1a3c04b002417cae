/*
 * Checks how a document's languages drive their document: which of the host's three operations are
 * called, and in which order. The recording host writes each call down, and the fixture's start
 * puts en in place without causing a call, so a test sees only what its own step causes. A current
 * language can change through the languages themselves, by merging or assigning other settings, or
 * directly in the settings object, and the texts have to follow in each case.
 */
#include "model/settings/DocumentLanguages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabra {
namespace {

const LanguageList kTwoLanguages = {{u"en", u"en_US", u"English"}, {u"ru", u"ru_RU", u"Русский"}};

// Records what the languages ask of their document, in order.
struct RecordingHost : LanguageHost {
    virtual ~RecordingHost() = default;
    std::vector<std::string> calls;
    // Not owned; kept only to compare which object was shared.
    ILanguageService* shared = nullptr;
    void refreshLanguageTexts() override { calls.push_back("texts"); }
    void languageSwitched() override { calls.push_back("switched"); }
    void shareLanguageService(ILanguageService* service) override
    {
        calls.push_back("shared");
        shared = service;
    }
};

core::ComPtr<LanguageSettings> settingsWith(const LanguageList& languages, std::u16string_view current)
{
    core::ComPtr<LanguageSettings> settings = createLanguageSettings();
    settings->setLanguages(languages);
    settings->setCurrentLanguageCode(current);
    // The default differs from the current en used by the fixture, so a test can tell which of the
    // two it got.
    settings->setDefaultLanguage(u"ru");
    return settings;
}

class DocumentLanguagesTest : public ::testing::Test {
protected:
    // Declared first because the languages below are built with a reference to it.
    RecordingHost host;
    DocumentLanguages languages{host};

    // The document's languages as two languages with en current, the texts made in en.
    void startInEnglish()
    {
        // Filled directly in the settings, then followed, so that en is in place and the host's
        // list is still empty.
        languages.settings()->assign(*settingsWith(kTwoLanguages, u"en"));
        languages.followSettings();
    }
};

TEST_F(DocumentLanguagesTest, AnotherCurrentLanguageSwitchesAndRemakesTheTexts)
{
    startInEnglish();
    languages.setCurrentLanguage(u"ru");
    EXPECT_EQ(languages.current(), u"ru");
    // The switch comes before the texts are remade.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"switched", "texts"}));
}

TEST_F(DocumentLanguagesTest, ALanguageOutsideTheListOrTheSameOneChangesNothing)
{
    startInEnglish();
    // The first is not in the list, the second is already current; both leave en in place.
    for (const std::u16string_view language : {u"de", u"en"}) {
        languages.setCurrentLanguage(language);
        EXPECT_EQ(languages.current(), u"en");
    }
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(DocumentLanguagesTest, TextsFollowTheSettingsWhenTheyWereMadeInAnotherLanguage)
{
    // The settings went to ru behind the texts' back: setting ru again does not switch, but the
    // texts are made in ru.
    startInEnglish();
    languages.settings()->setCurrentLanguage(u"ru");
    languages.setCurrentLanguage(u"ru");
    EXPECT_EQ(languages.current(), u"ru");
    EXPECT_EQ(host.calls, (std::vector<std::string>{"texts"}));
}

TEST_F(DocumentLanguagesTest, MergingAnotherCurrentLanguageSwitchesSharesTheSettingsAndRemakesTheTexts)
{
    startInEnglish();
    languages.merge(settingsWith({{u"ru", u"ru_RU", u"Русский"}}, u"ru").get());
    EXPECT_EQ(languages.current(), u"ru");
    // The texts are refreshed both before the switch and after the sharing, so the last refresh
    // comes when ru is current and the settings are shared.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"texts", "switched", "shared", "texts"}));
    // The document shares its own settings object, not the one merged into it.
    EXPECT_EQ(host.shared, static_cast<ILanguageService*>(languages.settings().get()));
}

TEST_F(DocumentLanguagesTest, AssigningTheSameCurrentLanguageOnlySharesAndKeepsTheAssignedSettings)
{
    startInEnglish();
    const core::ComPtr<LanguageSettings> other = settingsWith({{u"en", u"en_GB", u"English"}}, u"en");
    languages.assign(other.get());
    // The current language is en before and after, so there is neither a switch nor a refresh.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"shared"}));
    // The given object is remembered as it is, while the document's own settings stay a separate
    // object that takes over the content: two languages become the one of the list assigned.
    EXPECT_EQ(languages.assigned().get(), other.get());
    EXPECT_EQ(languages.settings()->getLanguages().size(), 1u);
    EXPECT_NE(languages.settings().get(), other.get());
}

TEST_F(DocumentLanguagesTest, NoSettingsChangeNothing)
{
    startInEnglish();
    languages.merge(nullptr);
    languages.assign(nullptr);
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(languages.assigned().get(), nullptr);
}

TEST_F(DocumentLanguagesTest, TheCodeIsSetAndClearedOrTakenAsGiven)
{
    const std::u16string code = u"ru";
    // The code is passed by pointer so that null can clear it.
    languages.setCode(&code);
    EXPECT_TRUE(languages.hasCode());
    EXPECT_EQ(languages.code(), u"ru");

    languages.setCode(nullptr);
    EXPECT_FALSE(languages.hasCode());
    EXPECT_TRUE(languages.code().empty());

    // A read of an older form keeps the code without counting it.
    languages.takeCode(u"en", false);
    // The second argument, false, leaves the code readable but not counted as set.
    EXPECT_FALSE(languages.hasCode());
    EXPECT_EQ(languages.code(), u"en");
}

TEST_F(DocumentLanguagesTest, TheFallbackIsTheSettingsDefaultLanguage)
{
    startInEnglish();
    EXPECT_EQ(languages.fallback(), u"ru");
}

}  // namespace
}  // namespace tabra
