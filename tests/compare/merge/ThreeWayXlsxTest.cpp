// The merge against an independent answer: openpyxl writes the base, second and third versions of
// a grid as XLSX workbooks and a short script computes the grid the three-way rule gives; the
// component imports the three workbooks, merges them, and the grids agree cell by cell. The
// workbooks are byte for byte what they were before.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "MergeDocuments.h"
#include "core/Utf.h"
#include "services/PlatformServices.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra::test {
namespace {

class ThreeWayXlsxTest : public MergeTest {
protected:
    // The import reads its files through the platform.
    void registerServices() override { services::register_platform_services(process); }
};

std::string tsvOf(const Grid& grid)
{
    std::string out;
    for (const auto& row : grid) {
        for (size_t c = 0; c < row.size(); ++c) out += (c ? "\t" : "") + core::utf16_to_utf8(row[c]);
        out += "\n";
    }
    return out;
}

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(ThreeWayXlsxTest, TheMergedGridIsTheRulesGrid)
{
    TABRA_REQUIRE_PYTHON_MODULES("openpyxl");
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tabra-merge-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const CommandResult made = runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) + "/tests/compare/merge/three_way_grids.py '" +
                                              folder.string() + "' " + std::to_string(seed) + " 2>&1");
        ASSERT_EQ(made.status, 0) << made.out;
        std::vector<std::string> before;
        std::vector<core::ComPtr<ITabraDocument>> versions;
        for (const char* name : {"base.xlsx", "second.xlsx", "third.xlsx"}) {
            before.push_back(fileText(folder / name));
            versions.push_back(newDocument());
            versions.back()->readXlsxFile(core::utf8_to_utf16((folder / name).string()), 0);
            core::query<IDocumentLink>(versions.back())->setLinkInt(1);
        }
        const auto result = merge(*versions[0], *versions[1], *versions[2]);
        ASSERT_TRUE(result);
        EXPECT_EQ(tsvOf(gridOf(*result)), fileText(folder / "expected.tsv"));
        size_t i = 0;
        for (const char* name : {"base.xlsx", "second.xlsx", "third.xlsx"}) EXPECT_EQ(fileText(folder / name), before[i++]) << name;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tabra::test
