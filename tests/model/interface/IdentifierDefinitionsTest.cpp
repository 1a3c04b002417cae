// Every class, interface, service and type identifier is written once in the sources of the
// component, the platform and the host: a second definition of the same identifier can drift from
// the first, or give one identifier to two different interfaces.
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The source folders whose identifiers must be unique, under the source root.
constexpr const char* kSourceFolders[] = {"src", "platform", "host"};

struct GuidLiteral {
    std::string id;  // "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", upper case, without braces
    size_t line = 0;
};

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Whether text at pos holds the 36 characters of the registry form without braces.
bool isGuidAt(std::string_view text, size_t pos)
{
    constexpr size_t kLength = 36;
    if (text.size() - pos < kLength) return false;
    for (size_t i = 0; i < kLength; ++i) {
        const char c = text[pos + i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !isHex(c)) return false;
    }
    return true;
}

// The GUID literals of a text in any spelling: with or without braces, in either case. A run of
// hexadecimal digits and dashes longer than an identifier is none.
std::vector<GuidLiteral> guidLiteralsIn(std::string_view text)
{
    constexpr size_t kLength = 36;
    std::vector<GuidLiteral> found;
    size_t line = 1;
    for (size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] == '\n') {
            ++line;
            continue;
        }
        const bool startsRun = pos == 0 || !(isHex(text[pos - 1]) || text[pos - 1] == '-');
        if (!startsRun || !isGuidAt(text, pos)) continue;
        const size_t end = pos + kLength;
        if (end < text.size() && (isHex(text[end]) || text[end] == '-')) continue;
        std::string id(text.substr(pos, kLength));
        for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        found.push_back({std::move(id), line});
        pos = end - 1;
    }
    return found;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct LiteralCase {
    const char* text;
    std::vector<std::string> ids;
};

TEST(GuidLiteralsTest, EverySpellingOfAnIdentifierReadsAsTheSameIdentifier)
{
    const LiteralCase cases[] = {
        {"guid(\"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}\")", {"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"}},
        {"guid(\"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9\")", {"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"}},
        {"// {0a1b2c3d-4E5F-6071-8293-A4b5c6d7e8f9}", {"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"}},
        {"a 0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9, b {FFFFFFFF-0000-0000-0000-000000000000}",
         {"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", "FFFFFFFF-0000-0000-0000-000000000000"}},
        // Longer runs and malformed groups are no identifiers.
        {"10A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", {}},
        {"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F90", {}},
        {"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9-1", {}},
        {"0A1B2C3D-4E5F-6071-8293_A4B5C6D7E8F9", {}},
        {"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8G9", {}},
        {"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8", {}},
    };
    for (const LiteralCase& c : cases) {
        std::vector<std::string> ids;
        for (const GuidLiteral& literal : guidLiteralsIn(c.text)) ids.push_back(literal.id);
        EXPECT_EQ(ids, c.ids) << c.text;
    }
}

TEST(GuidLiteralsTest, ALiteralKnowsItsLine)
{
    const std::vector<GuidLiteral> found =
        guidLiteralsIn("first\n\n x = {0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9};\ny = 0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9\n");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].line, 3u);
    EXPECT_EQ(found[1].line, 4u);
    EXPECT_EQ(found[0].id, found[1].id);
}

TEST(IdentifierDefinitionsTest, EveryGuidLiteralOfTheSourcesIsWrittenOnce)
{
    const std::filesystem::path root(TABRA_SOURCE_DIR);
    std::map<std::string, std::string> firstPlace;  // identifier to "path:line"
    size_t filesRead = 0;
    for (const char* folder : kSourceFolders) {
        ASSERT_TRUE(std::filesystem::is_directory(root / folder)) << (root / folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file()) continue;
            ++filesRead;
            const std::string place = std::filesystem::relative(entry.path(), root).generic_string();
            for (const GuidLiteral& literal : guidLiteralsIn(readFile(entry.path()))) {
                const std::string here = place + ":" + std::to_string(literal.line);
                const auto [first, inserted] = firstPlace.emplace(literal.id, here);
                EXPECT_TRUE(inserted) << "{" << literal.id << "} is written at " << first->second << " and again at "
                                      << here << ": keep one definition and use it in the other place";
            }
        }
    }
    EXPECT_GT(filesRead, 0u);
    EXPECT_FALSE(firstPlace.empty());
}

}  // namespace
