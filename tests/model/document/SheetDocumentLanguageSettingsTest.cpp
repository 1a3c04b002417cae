// Language settings of other documents merged into a document's own or assigned in their place.
#include <gtest/gtest.h>

#include "model/DocumentTestSupport.h"
#include "model/document/SheetDocument.h"
#include "model/settings/LanguageSettings.h"

namespace tabra {
namespace {

// Checks what a document's language settings hold after another settings object is merged into
// them or assigned over them. The fixture starts each document with en and ru, en being current,
// and settingsWith builds the other side. The cases then look at the settings object and at the
// document itself, because each keeps a current language and the two have to move together. Ids
// match without regard to case.
core::ComPtr<LanguageSettings> settingsWith(const LanguageList& languages, const char16_t* current, uint32_t alias)
{
    core::ComPtr<LanguageSettings> settings = createLanguageSettings();
    settings->setLanguages(languages);
    settings->setCurrentLanguage(current);
    settings->setDesignAlias(alias);
    return settings;
}

class SheetDocumentLanguageSettingsTest : public testing::Test {
protected:
    SheetDocumentLanguageSettingsTest()
    {
        own()->setLanguages({{u"en", u"en-code", u"English"}, {u"ru", u"ru-code", u"Russian"}});
        own()->setCurrentLanguage(u"en");
        // The document's own current language is separate from the one in its settings, so both
        // start as en.
        dynamic_cast<SheetDocument&>(*document).setCurrentLanguage(u"en");
    }
    core::ComPtr<LanguageSettings> own() { return document->getLanguageSettings(); }

    core::ComPtr<ITabraDocument> document = test::newDocument();
};

TEST_F(SheetDocumentLanguageSettingsTest, MergingAddsUnknownLanguagesAndTakesTheCurrentLanguageAndAlias)
{
    // EN counts as the existing en, so only de is added, behind en and ru: three entries, with de
    // at index 2.
    const core::ComPtr<LanguageSettings> other = settingsWith({{u"EN", u"x", u"x"}, {u"de", u"de-code", u"German"}}, u"de", 7);
    document->mergeLanguageSettings(other.get());
    const LanguageList languages = own()->getLanguages();
    ASSERT_EQ(languages.size(), 3u);
    EXPECT_EQ(languages[0].id, u"en");
    EXPECT_EQ(languages[2].id, u"de");
    EXPECT_EQ(own()->getCurrentLanguage(), u"de");
    EXPECT_EQ(document->getCurrentLanguage(), u"de");
    EXPECT_TRUE(own()->isDesignAliasSet());
    EXPECT_EQ(own()->getDesignAlias(), 7u);
    EXPECT_TRUE(document->isAutoSizePending());
    // The other's settings stay as they were.
    EXPECT_EQ(other->getLanguages().size(), 2u);
}

TEST_F(SheetDocumentLanguageSettingsTest, ACurrentLanguageOfAnotherCaseChangesNothing)
{
    // Cleared first so that the last check shows whether the merge itself set the flag.
    document->setAutoSizePending(false);
    document->mergeLanguageSettings(settingsWith({{u"EN", u"x", u"x"}}, u"EN", 1).get());
    EXPECT_EQ(own()->getLanguages().size(), 2u);
    EXPECT_EQ(own()->getCurrentLanguage(), u"en");
    EXPECT_EQ(document->getCurrentLanguage(), u"en");
    EXPECT_FALSE(document->isAutoSizePending());
}

TEST_F(SheetDocumentLanguageSettingsTest, AssigningReplacesTheLanguages)
{
    const core::ComPtr<LanguageSettings> other = settingsWith({{u"de", u"de-code", u"German"}}, u"de", 3);
    other->setDefaultLanguage(u"de");
    document->assignLanguageSettings(other.get());
    EXPECT_EQ(own()->getLanguages(), (LanguageList{{u"de", u"de-code", u"German"}}));
    EXPECT_EQ(own()->getCurrentLanguage(), u"de");
    EXPECT_EQ(own()->getDefaultLanguage(), u"de");
    EXPECT_EQ(own()->getDesignAlias(), 3u);
    EXPECT_EQ(document->getCurrentLanguage(), u"de");
    EXPECT_TRUE(document->hasSingleLanguage());
    // Assigning the document's own settings keeps them.
    document->assignLanguageSettings(own().get());
    // Source and target are the same object here, so clearing the target before copying would
    // leave 0 languages instead of 1.
    EXPECT_EQ(own()->getLanguages().size(), 1u);
}

TEST_F(SheetDocumentLanguageSettingsTest, NoSettingsChangeNothing)
{
    document->mergeLanguageSettings(nullptr);
    document->assignLanguageSettings(nullptr);
    EXPECT_EQ(own()->getLanguages().size(), 2u);
    EXPECT_EQ(document->getCurrentLanguage(), u"en");
}

}  // namespace
}  // namespace tabra
