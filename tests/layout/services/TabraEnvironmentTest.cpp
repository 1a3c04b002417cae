// The component services object: its creation as a process service, its interfaces, the plain
// values the host sets, the default font, the texts of exception codes, images of pictures,
// chart-like drawing objects and the compact-document entry.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "component/OuterObject.h"
#include "core/MutexInterface.h"
#include "core/Settings.h"
#include "core/Utf.h"
#include "core/DesignSettings.h"
#include "core/FontResolver.h"
#include "core/FontValue.h"
#include "core/TypeIds.h"
#include "layout/services/ChartDrawingObjects.h"
#include "layout/services/EnvironmentProcess.h"
#include "model/DocumentTestSupport.h"
#include "model/common/TabraException.h"
#include "platform/FileTestSupport.h"

namespace tabra {
namespace {

using test::EnvironmentProcessTest;

TEST(TabraEnvironmentCreation, IsMadeOnlyAggregatedAndHoldsTheModuleWhileItLives)
{
    // Starts as a value that is not null, so the check below can tell that a failed creation
    // cleared the pointer and did not merely leave it alone.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(TabraEnvironment::creator(nullptr, IUnknown::iid, &out), E_FAIL);
    EXPECT_EQ(out, nullptr);
    // With nowhere to put the result, the missing output pointer is reported ahead of the missing
    // outer object: the same null outer gave E_FAIL above.
    EXPECT_EQ(TabraEnvironment::creator(nullptr, IUnknown::iid, nullptr), E_POINTER);
    const core::ComPtr<IUnknown> outer = testing::OuterObject::create();
    // Counted after the outer object was made, so that the difference below belongs to the
    // services object alone.
    const long locks = core::module_lock_count();
    ASSERT_EQ(TabraEnvironment::creator(outer.get(), IUnknown::iid, &out), S_OK);
    EXPECT_EQ(core::module_lock_count(), locks + 1);
    // The aggregate's interfaces count the outer object.
    auto* inner = static_cast<IUnknown*>(out);
    // Creation hands out the inner IUnknown, which carries the object's own lifetime. An interface
    // obtained through it counts on the outer object instead, so that interface is released first
    // and the inner one last; the final release ends the object and brings the module count back.
    void* services = nullptr;
    ASSERT_EQ(inner->QueryInterface(IComponentServices::iid, &services), S_OK);
    EXPECT_EQ(static_cast<IComponentServices*>(services)->getCompactWidth(), -1);
    static_cast<IComponentServices*>(services)->Release();
    inner->Release();
    EXPECT_EQ(core::module_lock_count(), locks);
}

TEST_F(EnvironmentProcessTest, IsOneProcessServiceAnsweringItsInterfaces)
{
    EXPECT_EQ(getTabraEnvironment(), environment);
    void* alternative = nullptr;
    // The second identifier leads to the same interface at the same address, not to another
    // object. QueryInterface adds a reference, which the Release below gives back.
    ASSERT_EQ(environment->QueryInterface(IComponentServices::kAlternativeIid, &alternative), S_OK);
    EXPECT_EQ(alternative, environment);
    static_cast<IUnknown*>(alternative)->Release();
    const core::ComPtr<core::IMutex> mutex = core::query<core::IMutex>(environment);
    ASSERT_TRUE(mutex);
    // The lock a caller holds lets it use the operations that take the lock themselves.
    mutex->lock();
    // getDefaultFont takes the lock itself while this thread already holds it. With a lock that
    // could not be taken again by its owner, the call would never return. The result also shows
    // that the standard font applies until the host sets another.
    EXPECT_EQ(environment->getDefaultFont(), TabraEnvironment::standardFont());
    mutex->unlock();
    // Every interface leads back to the one object of the process.
    EXPECT_EQ(core::query<IUnknown>(mutex).get(), core::query<IUnknown>(environment).get());
}

TEST_F(EnvironmentProcessTest, KeepsTheValuesTheHostSets)
{
    // The state before the host says anything: not a client, and -1 as the compact width.
    EXPECT_FALSE(environment->isClient());
    EXPECT_EQ(environment->getCompactWidth(), -1);
    environment->setClient(true);
    environment->setCompactWidth(640);
    EXPECT_TRUE(environment->isClient());
    EXPECT_EQ(environment->getCompactWidth(), 640);
}

// The face fontconfig shows for a face name, as fc-match reports it.
std::string fcMatchFamily(const std::u16string& face)
{
    // Asks the system's own tool, so the expected face follows the fonts installed on the machine
    // and not a fixed name. The argument is quoted to keep a face name with spaces in one piece,
    // and it may carry a pattern such as ":bold".
    int status = 0;
    const std::string family =
        filetest::run("fc-match -f '%{family[0]}' " + filetest::quoted(core::utf16_to_utf8(face)), status);
    EXPECT_EQ(status, 0);
    return family;
}

TEST_F(EnvironmentProcessTest, TheDefaultFontIsTheStandardFontOfTheConfiguredFace)
{
    const core::Font font = environment->getDefaultFont();
    EXPECT_EQ(font.kind(), core::kLogicalFont);
    // The face comes from the settings and is not fixed here; the size, weight and other fields
    // checked below are constants of the standard font.
    EXPECT_EQ(font.faceName(), core::settings().defaultFontFace());
    EXPECT_EQ(font.logFont().height, -11);
    EXPECT_EQ(font.logFont().weight, 400);
    EXPECT_EQ(font.logFont().pitchAndFamily, 34);
    EXPECT_EQ(font.logFont().italic, 0);
    EXPECT_EQ(font.size(), 80);
    EXPECT_EQ(font.scale(), 100);
    EXPECT_EQ(font.styleItem(), core::kNullCompositeID);
    // Cells are measured with the face the system shows for it.
    EXPECT_EQ(core::utf16_to_utf8(core::resolve_font_face(font.logFont()).family),
              fcMatchFamily(core::settings().defaultFontFace()));
}

TEST_F(EnvironmentProcessTest, ASetDefaultFontIsWhatEveryoneGets)
{
    // Starts from a copy of the default and changes the face and weight. Comparing the whole font
    // afterwards shows that the other fields were kept too.
    core::Font font = environment->getDefaultFont();
    font.setFaceName(u"Courier New");
    font.logFont().weight = core::kBoldFontWeight;
    environment->setDefaultFont(font);
    const core::Font read = environment->getDefaultFont();
    EXPECT_EQ(read, font);
    EXPECT_EQ(read.faceName(), u"Courier New");
    // The weight takes part in the search for a face, so the expected value has to be asked for
    // with the bold pattern as well.
    EXPECT_EQ(core::utf16_to_utf8(core::resolve_font_face(read.logFont()).family), fcMatchFamily(u"Courier New:bold"));
}

TEST_F(EnvironmentProcessTest, ASetDefaultFontGoesToTheDesignSettingsAsAFontValue)
{
    core::IDesignSettings* design = core::current_process()->getService<core::IDesignSettings>(core::kDesignSettingsServiceId);
    ASSERT_NE(design, nullptr);
    GUID kind{};
    core::Value stored;
    // Nothing is stored under this name until a font is set, so the value found further down must
    // come from setDefaultFont.
    EXPECT_FALSE(design->getValue(u"Tabra/DefaultFont", kind, stored));
    core::Font font = environment->getDefaultFont();
    font.logFont().height = 160;
    font.logFont().italic = 1;
    environment->setDefaultFont(font);
    ASSERT_TRUE(design->getValue(u"Tabra/DefaultFont", kind, stored));
    // The setting is stored with a kind identifier of its own, which is separate from the type
    // identifier of the value checked at the end.
    EXPECT_EQ(kind, core::guid("{FAFFB55E-3E6A-418D-83CB-129FA5A46015}"));
    // The setting holds an object and not plain fields, so the font has to be fetched through the
    // font interface of that object.
    const core::ComPtr<core::IFontValue> value = core::query<core::IFontValue>(stored.getIValue());
    ASSERT_TRUE(value);
    core::Font handed;
    value->getFont(handed);
    EXPECT_EQ(handed, font);
    EXPECT_EQ(*stored.getIValue()->getTypeGuid(), core::kFontTypeId);
}

// The texts of the bundle "tabra" in a language, read from its source file.
std::map<std::string, std::u16string> bundleTexts(const char* language)
{
    // Reads the source text directly, so the expected texts do not pass through the component's
    // own resource loading. If the file cannot be opened, the map stays empty and the lookups in
    // the tests fail.
    std::map<std::string, std::u16string> texts;
    std::ifstream in(std::string(TABRA_SOURCE_DIR) + "/resources/texts/tabra." + language + ".txt");
    std::string line;
    while (std::getline(in, line)) {
        const size_t equals = line.find('=');
        // Skips blank lines, comment lines that start with a hash sign, and lines without an
        // equals sign.
        if (line.empty() || line[0] == '#' || equals == std::string::npos) continue;
        // Splits at the first equals sign, so the text may contain others: "A=b=c" gives the text
        // "b=c" under A. If an identifier occurs twice, the later line wins.
        texts[line.substr(0, equals)] = core::utf8_to_utf16(line.substr(equals + 1));
    }
    return texts;
}

TEST_F(EnvironmentProcessTest, ErrorTextsAreTheBundlesTextsOfTheCodesInTheProcessLanguage)
{
    // Codes with an identifier must give its text. The others, among them the gap at 3 and the
    // neighbours 0, 5 and -1, must give an empty text and not an error.
    const std::pair<int32_t, const char*> kCodes[] = {{1, "IDS_TABRAEXCEPTION_EXPORT"},
                                                      {2, "IDS_TABRAEXCEPTION_FAILURE"},
                                                      {4, "IDS_TABRAEXCEPTION_CANTEXPORTPICTURETO77"},
                                                      {0, nullptr},
                                                      {3, nullptr},
                                                      {5, nullptr},
                                                      {-1, nullptr}};
    const int saved = core::settings().language();
    for (const auto& [language, name] : {std::pair{core::kLanguageEnglish, "en"}, std::pair{core::kLanguageRussian, "ru"}}) {
        core::settings().setLanguage(language);
        const auto texts = bundleTexts(name);
        for (const auto& [code, id] : kCodes) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(code));
            const std::u16string text = environment->getErrorText(code);
            if (!id) {
                EXPECT_EQ(text, u"");
                continue;
            }
            const auto found = texts.find(id);
            EXPECT_NE(found, texts.end());
            // Goes on with the next code instead of ending the test. An ASSERT would leave the
            // function at once, and the language would stay switched for the tests that follow.
            if (found == texts.end()) continue;
            EXPECT_EQ(text, found->second);
            EXPECT_FALSE(text.empty());
        }
    }
    core::settings().setLanguage(saved);
    // Makes sure that the two languages really differ for a sample text; if they were equal, the
    // loop above could not show that the language is taken into account.
    EXPECT_NE(bundleTexts("en").at("IDS_TABRAEXCEPTION_EXPORT"), bundleTexts("ru").at("IDS_TABRAEXCEPTION_EXPORT"));
}

TEST_F(EnvironmentProcessTest, PicturesThatCannotBeReadGiveTheErrorImage)
{
    // A 2x2 PNG, and bytes that are no picture.
    const std::vector<uint8_t> png = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00,
        0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72, 0xB6, 0x0D, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49,
        0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0, 0x1F, 0x84, 0x41, 0x08, 0x0C, 0x01, 0x45, 0xCC, 0x07,
        0xF9, 0xCA, 0x27, 0x19, 0xCF, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    const core::Y4Picture good = core::Y4Picture::fromBytes(png);
    // Bytes without any picture signature. Making the picture value from them is allowed, and the
    // trouble shows only when an image is asked for.
    const core::Y4Picture bad = core::Y4Picture::fromBytes({'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});
    // Runs the same checks through both entry points, first the plain one and then the one that
    // also takes a position.
    for (bool at : {false, true}) {
        SCOPED_TRACE(at);
        auto imageOf = [&](const core::Y4Picture& picture) {
            return at ? environment->getPictureImageAt(picture, 0, core::Point{3, 4}, nullptr, false)
                      : environment->getPictureImage(picture, nullptr, false);
        };
        const core::ComPtr<image::IPictureImage> image = imageOf(good);
        ASSERT_TRUE(image);
        EXPECT_FALSE(image->isErrorImage());
        EXPECT_EQ(image->size(), (core::Size{2, 2}));
        const core::ComPtr<image::IPictureImage> error = imageOf(bad);
        // An unreadable picture still gives an image, marked as the error image, so a caller that
        // draws it does not have to deal with a null pointer.
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->isErrorImage());
    }
}

// A platform object of a chart-like class: records what the component set on it.
struct ChartStandIn : core::ObjectRoot, IChartLikeObject {
    // The counters are static because the process creates the objects from a class identifier and
    // the test gets back only an IUnknown, with no way to reach the object's own fields.
    static inline int designModeCalls = 0;
    // Starts as true, so that a recorded false can only come from a call.
    static inline bool lastDesignMode = true;
    void* findInterface(const IID& iid) noexcept override
    {
        if (iid == IUnknown::iid || iid == kChartIid || iid == kGanttChartIid) return static_cast<IChartLikeObject*>(this);
        return nullptr;
    }
    void setDesignMode(bool on) override
    {
        ++designModeCalls;
        lastDesignMode = on;
    }
};

TEST_F(EnvironmentProcessTest, ChartLikeDrawingObjectsAreMadeByTheProcess)
{
    // One creator stands behind all three class identifiers, so any difference in treatment below
    // comes from the component and not from the objects.
    for (const GUID& classId : {kChartClassId, kGanttChartClassId, kGeographicalSchemaClassId})
        process.registerClass({.clsid = classId, .creator = &core::creator_plain_only<ChartStandIn>});
    // Static values outlast a test, so the count is cleared before it is used.
    ChartStandIn::designModeCalls = 0;
    const core::ComPtr<IUnknown> chart = environment->createDrawingObject(kChartClassId);
    ASSERT_TRUE(chart);
    // A new chart is told exactly once about the design mode, and it is told that the mode is off.
    EXPECT_EQ(ChartStandIn::designModeCalls, 1);
    EXPECT_FALSE(ChartStandIn::lastDesignMode);
    EXPECT_TRUE(environment->createDrawingObject(kGanttChartClassId));
    EXPECT_EQ(ChartStandIn::designModeCalls, 2);
    // The geographical schema is made and left as it is.
    EXPECT_TRUE(environment->createDrawingObject(kGeographicalSchemaClassId));
    EXPECT_EQ(ChartStandIn::designModeCalls, 2);
    // A class the process does not have, and a class that is no chart-like class.
    EXPECT_FALSE(environment->createDrawingObject(kDendrogramClassId));
    // Now the process is able to create an object for this identifier, yet the component still
    // returns nothing. The refusal therefore rests on its own choice of classes and not on a
    // missing registration.
    process.registerClass({.clsid = kChartIid, .creator = &core::creator_plain_only<ChartStandIn>});
    EXPECT_FALSE(environment->createDrawingObject(kChartIid));
    EXPECT_EQ(ChartStandIn::designModeCalls, 2);
}

TEST_F(EnvironmentProcessTest, CompactDocumentsOfNoSourceAreNoneAndTheAutomaticWidthUseReducesToTheMinimum)
{
    // Without a source the result is a null document, not an exception, and the width kept by the
    // services stays at its initial value.
    EXPECT_FALSE(environment->createCompactDocument(nullptr, 100, 0));
    EXPECT_EQ(environment->getCompactWidth(), -1);
    const core::ComPtr<ITabraDocument> source = test::newDocument();
    // Two rows of two cells, which is where the used row count of 2 below comes from.
    source->setFromTabSeparatedText(u"a\tb\nc\td\n");
    // The two calls differ only in the last argument, the way the width is used: 0 is the
    // automatic choice and 2 the minimum. Both have to give the same rows and leave the checked
    // column as wide as in the source.
    const core::ComPtr<ITabraDocument> automatic = environment->createCompactDocument(source.get(), 10000, 0);
    const core::ComPtr<ITabraDocument> minimum = environment->createCompactDocument(source.get(), 10000, 2);
    ASSERT_TRUE(automatic);
    ASSERT_TRUE(minimum);
    EXPECT_EQ(automatic->getUsedRowCount(), 2);
    EXPECT_EQ(minimum->getUsedRowCount(), 2);
    EXPECT_EQ(automatic->getColumnWidthOfRow(1, 1), source->getColumnWidthOfRow(1, 1));
    EXPECT_EQ(minimum->getColumnWidthOfRow(1, 1), source->getColumnWidthOfRow(1, 1));
    // A width use outside the known values is refused with an exception, unlike the missing source
    // above, which quietly gives no document.
    EXPECT_THROW(environment->createCompactDocument(source.get(), 10000, 7), core::IllegalArgumentException);
}

}  // namespace
}  // namespace tabra
