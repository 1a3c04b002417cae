// What a new document holds before anything is done to it, with and without print settings in
// the process.
#include <gtest/gtest.h>

#include "core/PrintSettings.h"
#include "model/DocumentTestSupport.h"
#include "model/format/CellFormatProperties.h"
#include "model/interface/IDocumentChangeTracking.h"
#include "model/settings/ILanguageService.h"
#include "model/settings/LanguageSettings.h"
#include "model/settings/ViewSettings.h"

namespace tabra {
namespace {

// Compares freshly created documents with fixed expectations for sizes, formats, print settings,
// identifiers and languages. The fixture registers the print settings with its process before a
// test body runs, so the documents created there have a print settings object, while the last test
// uses a bare process and gets none. A new document already reports change state 4, so tests that
// watch for a change reset the tracking first and then expect 1. What the process offers counts at
// the moment a document is created, which is why the language test registers its service between
// two creations.
class NewDocumentDefaultsTest : public testing::Test {
protected:
    NewDocumentDefaultsTest() { core::register_print_settings(process_.process()); }

    // The value is returned by copy, so it does not depend on the local that getPrintSetting
    // received.
    core::Value setting(ITabraDocument& document, int32_t index)
    {
        core::Value out;
        return document.getPrintSetting(out, index);
    }

    test::CurrentProcess process_;
};

TEST_F(NewDocumentDefaultsTest, StateSizesAndFormats)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    EXPECT_EQ(document->getChangeState(), 4u);
    EXPECT_EQ(document->getUsedRowCount(), 0);
    const FormatVersion& version = document->getFormatVersion();
    EXPECT_EQ(version, (FormatVersion{8, 1, 11}));
    const CellFormat& defaults = document->getDefaultFormatRecord();
    // The whole mask is compared, so a default record with any property besides the width fails
    // here.
    EXPECT_EQ(defaults.mask(), propertyBit(kPropWidth));
    uint32_t width = 0;
    EXPECT_TRUE(defaults.getProperty(kPropWidth, width));
    EXPECT_EQ(width, 72u);
    EXPECT_EQ(document->getDefaultColumnSet()->getUuid(), core::kUUIDNull);
    EXPECT_EQ(document->getDefaultColumnSet()->getColumnCount(), 0);
    EXPECT_EQ(document->getRepeatColumnsColumnSet(), document->getDefaultColumnSet());
    ViewSettings view;
    // Starts from a scale other than the expected 100, which shows that getViewSettings overwrites
    // it.
    view.scale = 5;
    document->getViewSettings(view);
    EXPECT_EQ(view.scale, 100);
    EXPECT_TRUE(view.showGrid);
}

TEST_F(NewDocumentDefaultsTest, PageMarginsAndHeaderAndFooterSizesAreTenMillimetres)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    ASSERT_TRUE(document->getPrintSettings());
    // The value counts hundredths of a millimetre: 1000 / 100 = 10 mm.
    const core::Value tenMillimetres(core::Numeric(1000));
    for (int32_t index = 6; index <= 11; ++index) EXPECT_TRUE(setting(*document, index).equals(tenMillimetres)) << index;
    // Indexes 5 and 12 border the preset range 6 to 11, so a default written one place too far
    // shows up.
    for (int32_t index : {0, 1, 2, 3, 5, 12, 21}) EXPECT_TRUE(setting(*document, index).isUndefined()) << index;
    // The construction leaves the change state at "everything changed".
    EXPECT_EQ(document->getChangeState(), 4u);
}

TEST_F(NewDocumentDefaultsTest, PrintSettingsAreStoredAndMarkTheDocumentChanged)
{
    core::ComPtr<ITabraDocument> document = test::newDocument();
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    document->setPrintSetting(5, core::Value(core::Numeric(4)));
    EXPECT_EQ(document->getChangeState(), 1u);
    EXPECT_TRUE(setting(*document, 5).equals(core::Value(core::Numeric(4))));
    EXPECT_EQ(document->getPrintSettingsAlias(), document->getPrintSettings());
    // The state is still 1 from the write above; without this reset the next check would pass even
    // if clearPrintArea marked nothing.
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    document->clearPrintArea();
    EXPECT_EQ(document->getChangeState(), 1u);
}

TEST_F(NewDocumentDefaultsTest, TwoDocumentsHaveDifferentInstanceIdentifiers)
{
    core::ComPtr<ITabraDocument> a = test::newDocument();
    core::ComPtr<ITabraDocument> b = test::newDocument();
    EXPECT_NE(a->getInstanceId(), b->getInstanceId());
    EXPECT_NE(a->getInstanceId(), core::kUUIDNull);
    // Each has its own print settings.
    EXPECT_NE(a->getPrintSettings(), b->getPrintSettings());
}

// The platform language service of the process: two languages, the second current.
class FakeLanguageService : public core::ObjectRoot, public ILanguageService {
public:
    // Static because the process creates the service objects itself and the test holds no pointer
    // to them; changing this value changes the answer of every instance.
    static inline std::u16string current = u"ru";

    void* findInterface(const IID& iid) noexcept override { return core::findIn<ILanguageService>(this, iid); }
    std::u16string getCurrentLanguage() const override { return current; }
    std::u16string getDefaultLanguage() const override { return u"en"; }
    uint32_t getDesignAlias() const override { return 0; }
    LanguageList getLanguages() const override
    {
        return {{u"en", u"en", u"English"}, {u"ru", u"ru", u"Russian"}};
    }
};

TEST_F(NewDocumentDefaultsTest, LanguagesAreTakenOverFromThePlatformLanguageService)
{
    // Without the service the document starts with no languages.
    core::ComPtr<ITabraDocument> alone = test::newDocument();
    ASSERT_TRUE(alone->getLanguageSettings());
    EXPECT_TRUE(alone->getLanguageSettings()->getLanguages().empty());
    EXPECT_EQ(alone->getCurrentLanguage(), u"");
    EXPECT_TRUE(alone->hasSingleLanguage());

    // Affects the documents created from here on; the one above was created without the service
    // and keeps its own settings object.
    process_.process().registerClass(
        {.clsid = kLanguageServiceClassId, .creator = core::creator_plain_or_aggregated<FakeLanguageService>});
    // (current language of the service, current language of the document)
    const std::pair<std::u16string, std::u16string> cases[] = {{u"ru", u"ru"}, {u"de", u""}};
    // "ru" is in the service's list and becomes current. "de" is not, so the document's current
    // language stays empty although both listed languages are still taken over.
    for (const auto& [serviceCurrent, documentCurrent] : cases) {
        FakeLanguageService::current = serviceCurrent;
        core::ComPtr<ITabraDocument> document = test::newDocument();
        core::ComPtr<LanguageSettings> settings = document->getLanguageSettings();
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->getLanguages().size(), 2u);
        EXPECT_FALSE(document->hasSingleLanguage());
        EXPECT_EQ(settings->getDefaultLanguage(), u"en");
        // Only a language of the list becomes current.
        EXPECT_EQ(settings->getCurrentLanguage(), documentCurrent) << core::utf16_to_utf8(serviceCurrent);
        EXPECT_EQ(document->getCurrentLanguage(), documentCurrent);
        // Each document has settings of its own.
        EXPECT_NE(settings, alone->getLanguageSettings());
    }
    // The static outlives this test, so the initial value is put back for later users of the
    // service.
    FakeLanguageService::current = u"ru";
}

TEST(NewDocumentWithoutPrintSettingsTest, ReadsAreEmptyAndWritesAreDropped)
{
    test::CurrentProcess bare;
    core::ComPtr<ITabraDocument> document = test::newDocument();
    EXPECT_FALSE(document->getPrintSettings());
    core::query<IDocumentChangeTracking>(document)->resetChangeTracking();
    document->setPrintSetting(6, core::Value(core::Numeric(500)));
    // The write counts as a change even though there is no settings object to store it in.
    EXPECT_EQ(document->getChangeState(), 1u);
    // Begins as true, so an undefined result cannot be mistaken for an output value left as it
    // was.
    core::Value out(true);
    EXPECT_TRUE(document->getPrintSetting(out, 6).isUndefined());
}

}  // namespace
}  // namespace tabra
