/*
 * Checks the lookup of user-visible texts by bundle name and id, in English and Russian, with the
 * id itself as the answer when no text is found. Lookups depend on two process-wide settings, the
 * resource folder and the language, and on texts kept in memory once a bundle has been read. The
 * fixture therefore points the settings at the project's resources or at a temporary folder, and
 * afterwards restores them and drops the bundles it wrote. The last test walks through the
 * project's own text files and looks up each id in both languages.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/ResourceBundle.h"
#include "core/Settings.h"
#include "core/Utf.h"

namespace {

namespace fs = std::filesystem;

class ResourceBundleTest : public ::testing::Test {
protected:
    // The folder comes from the source directory fixed at build time, so the tests do not depend
    // on where they are started.
    void SetUp() override { core::settings().setResourceDir(TABRA_SOURCE_DIR "/resources"); }
    void TearDown() override
    {
        core::settings().resetToInitial();
        // Texts stay in memory after their file is gone. Two tests use a bundle called "sample",
        // so without this cleanup the second could read the texts of the first.
        for (const std::string& bundle : bundles_) core::ZOKA_ResourceBundle(bundle.c_str()).cleanup();
        // The folder is empty for tests that use the project's own resources, and then there is
        // nothing to delete.
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    // A resource folder of its own with the given text files.
    void useFolder(const std::vector<std::pair<std::string, std::string>>& files)
    {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Process number and test name keep apart tests that run at the same time, in one program
        // or in several.
        folder_ = fs::temp_directory_path() / ("tabra-texts-" + std::to_string(::getpid()) + "-" + test);
        fs::create_directories(folder_ / "texts");
        for (const auto& [name, content] : files) {
            // Binary mode keeps the line ends as given, which the format test needs for its
            // carriage return. The stream is a temporary, so the file is closed before the next
            // statement.
            std::ofstream(folder_ / "texts" / name, std::ios::binary) << content;
            // The bundle name is the part before the first dot, so "sample.en.txt" and
            // "sample.ru.txt" both give "sample".
            bundles_.push_back(name.substr(0, name.find('.')));
        }
        core::settings().setResourceDir(folder_.string());
    }

    fs::path folder_;
    std::vector<std::string> bundles_;
};

TEST_F(ResourceBundleTest, TextsInBothLanguages)
{
    const char* id = "IDS_TABRAEXCEPTION_IMPORT_WRONG_FORMAT";
    EXPECT_EQ(core::load_wstring("tabra", id), u"The file format is wrong or the file cannot be read");
    // The language changes between two lookups of the same id, so texts already read for English
    // must not answer for Russian.
    core::settings().setLanguage(core::kLanguageRussian);
    EXPECT_EQ(core::load_wstring("tabra", id), u"Неверный формат файла или файл не может быть прочитан");
    EXPECT_EQ(core::load_module_wstring("dravix", "IDS_LFEXCP_ILLEGAL_PROPERTY_OPERATION"),
              u"Операция в данный момент недопустима");
    core::settings().setLanguage(core::kLanguageEnglish);
    // The placeholder comes back as it stands; filling it in is left to the caller.
    EXPECT_EQ(core::load_wstring("velkor", "IDS_PARAMETER_TYPE_MISMATCH"), u"Invalid parameter type (parameter %d)");
}

TEST_F(ResourceBundleTest, MissingTextsReadAsTheirId)
{
    EXPECT_EQ(core::load_wstring("tabra", "IDS_NO_SUCH_TEXT"), u"IDS_NO_SUCH_TEXT");
    EXPECT_EQ(core::load_wstring("nosuchbundle", "IDS_TABRA_PRINT"), u"IDS_TABRA_PRINT");
    // A bundle name with path parts gets the same answer as an unknown bundle.
    EXPECT_EQ(core::load_wstring("../resources/texts/tabra", "IDS_TABRA_PRINT"), u"IDS_TABRA_PRINT");
    EXPECT_EQ(core::load_wstring(nullptr, "IDS_TABRA_PRINT"), u"IDS_TABRA_PRINT");
    // With no id there is nothing to give back, so the text is empty.
    EXPECT_EQ(core::load_wstring("tabra", nullptr), u"");
}

TEST_F(ResourceBundleTest, BundleObjectLooksUpItsOwnTexts)
{
    core::ZOKA_ResourceBundle bundle("tabra");
    EXPECT_STREQ(bundle.name(), "tabra");
    EXPECT_EQ(bundle.load("IDS_TABRA_PRINT"), u"Print");
}

TEST_F(ResourceBundleTest, FileFormat)
{
    // Each line tries one rule: the byte order mark before the first line, a comment after blanks,
    // a line without an equals sign, a bad or missing id, blanks around the id, escapes, and a
    // last line without a break.
    useFolder({{"sample.en.txt",
                "\xEF\xBB\xBF# a comment\n"
                "IDS_FIRST=first\r\n"
                "   # an indented comment\n"
                "\n"
                "no equals sign\n"
                "IDS BAD=spaces in the id\n"
                "=no id\n"
                "  IDS_SPACED  =kept as is \n"
                "IDS_ESCAPES=a\\nb\\tc\\\\d\\x\n"
                "IDS_EQUALS=a=b\n"
                "IDS_EMPTY=\n"
                "IDS_TWICE=old\n"
                "IDS_TWICE=new\n"
                "IDS_LAST=no line break"}});
    struct Case {
        const char* id;
        std::u16string text;
    };
    // The value starts after the first equals sign, so "IDS_EQUALS=a=b" gives "a=b". Blanks are
    // cut from the id but kept in the value, an unknown escape such as \x keeps its backslash, and
    // the later of two equal ids wins. "IDS BAD" is not accepted as an id, so the lookup returns
    // it unchanged.
    const Case cases[] = {
        {"IDS_FIRST", u"first"},     {"IDS_SPACED", u"kept as is "}, {"IDS_ESCAPES", u"a\nb\tc\\d\\x"},
        {"IDS_EQUALS", u"a=b"},      {"IDS_EMPTY", u""},             {"IDS_TWICE", u"new"},
        {"IDS_LAST", u"no line break"}, {"IDS BAD", u"IDS BAD"},
    };
    for (const Case& c : cases) EXPECT_EQ(core::load_wstring("sample", c.id), c.text) << c.id;
}

TEST_F(ResourceBundleTest, RussianFallsBackToEnglish)
{
    useFolder({{"sample.en.txt", "IDS_A=one\nIDS_B=two\n"}, {"sample.ru.txt", "IDS_A=один\n"}});
    core::settings().setLanguage(core::kLanguageRussian);
    // The three ids take the three possible ways: found in Russian, found only in English, and
    // found in neither file.
    EXPECT_EQ(core::load_wstring("sample", "IDS_A"), u"один");
    EXPECT_EQ(core::load_wstring("sample", "IDS_B"), u"two");
    EXPECT_EQ(core::load_wstring("sample", "IDS_C"), u"IDS_C");
}

TEST_F(ResourceBundleTest, CleanupReadsTheFileAgain)
{
    useFolder({{"cached.en.txt", "IDS_A=before\n"}});
    core::ZOKA_ResourceBundle bundle("cached");
    EXPECT_EQ(bundle.load("IDS_A"), u"before");
    // The new content is on disk at once, but the bundle goes on giving the old text until cleanup
    // makes the next lookup read the file again.
    std::ofstream(folder_ / "texts" / "cached.en.txt", std::ios::binary) << "IDS_A=after\n";
    EXPECT_EQ(bundle.load("IDS_A"), u"before");
    bundle.cleanup();
    EXPECT_EQ(bundle.load("IDS_A"), u"after");
}

TEST_F(ResourceBundleTest, ConcurrentLookups)
{
    std::vector<std::thread> threads;
    // Every thread has its own element to count in, and the checks run after the joins, so the
    // counting itself needs no lock.
    std::vector<int> wrong(8, 0);
    for (size_t t = 0; t < wrong.size(); ++t)
        threads.emplace_back([t, &wrong] {
            for (int i = 0; i < 200; ++i)
                if (core::load_wstring("tabra", "IDS_TABRA_PRINT") != u"Print") ++wrong[t];
        });
    for (auto& thread : threads) thread.join();
    for (int w : wrong) EXPECT_EQ(w, 0);
}

// Every id of the project's text files has an English and a Russian text (a Russian lookup of an
// id the Russian file lacks gives the English text, which has no Cyrillic letters).
TEST_F(ResourceBundleTest, EveryTextHasBothLanguages)
{
    // Only lines with a well-formed id and a text that is not empty are collected.
    const std::regex line("^(IDS_[A-Z0-9_]+)=.+$");
    for (const char* bundle : {"tabra", "velkor", "dravix"}) {
        // The ids of both files go into one set, so an id that stands only in the Russian file is
        // checked for its English text too.
        std::set<std::string> ids;
        for (const char* language : {"en", "ru"}) {
            fs::path path = fs::path(TABRA_SOURCE_DIR "/resources/texts") / (std::string(bundle) + "." + language + ".txt");
            std::ifstream file(path);
            ASSERT_TRUE(file) << path;
            for (std::string text; std::getline(file, text);) {
                std::smatch match;
                if (std::regex_match(text, match, line)) ids.insert(match[1]);
            }
        }
        EXPECT_FALSE(ids.empty()) << bundle;
        for (const std::string& id : ids) {
            core::settings().setLanguage(core::kLanguageEnglish);
            // A lookup that finds nothing returns the id, so a result different from the id means
            // that a text was found.
            EXPECT_NE(core::load_wstring(bundle, id.c_str()), core::utf8_to_utf16(id)) << bundle << " " << id;
            core::settings().setLanguage(core::kLanguageRussian);
            std::string russian = core::utf16_to_utf8(core::load_wstring(bundle, id.c_str()));
            // In UTF-8 the Russian letters are two bytes long and start with 0xD0 or 0xD1, so one
            // such byte is enough to show a Cyrillic letter.
            EXPECT_NE(russian.find_first_of("\xD0\xD1"), std::string::npos) << bundle << " " << id << ": " << russian;
        }
    }
}

}  // namespace
