// Lower-casing the part paths of an unpacked package.
#include "model/excel/PackagePaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Url.h"
#include "model/DocumentTestSupport.h"
#include "services/PlatformServices.h"

namespace tabra {
namespace {

namespace fs = std::filesystem;

class PackagePathLowering : public ::testing::Test {
protected:
    PackagePathLowering()
    {
        services::register_platform_services(process.process());
        // The test's name in the path keeps the two tests out of each other's folder.
        root = fs::temp_directory_path() / ("tabra-package-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    ~PackagePathLowering() override { fs::remove_all(root); }

    void write(const fs::path& relative, const std::string& content)
    {
        fs::create_directories((root / relative).parent_path());
        // The unnamed stream closes at the end of the statement, so the content is written before
        // the paths are lowered.
        std::ofstream(root / relative) << content;
    }
    std::string read(const fs::path& relative)
    {
        std::ifstream in(root / relative);
        // A file that cannot be opened reads as an empty string, so comparing with the expected
        // content also shows that the file exists.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The root's own name has capitals, taken from the test's name, and the reads go through it
    // unchanged: only paths below it may be lowered.
    core::URL rootUrl() const { return core::URL(core::kFileScheme, root.u16string()); }

    test::CurrentProcess process;
    fs::path root;
};

TEST_F(PackagePathLowering, MovesFilesToTheirLowerCasePaths)
{
    write("Xl/Workbook.xml", "book");
    write("Xl/Worksheets/Sheet1.XML", "sheet");
    // This folder is in lower case from the start, so the files of Xl have to move into a folder
    // that already exists.
    write("xl/styles.xml", "styles");
    write("[Content_Types].xml", "types");
    lowercasePackagePaths(rootUrl());
    EXPECT_EQ(read("xl/workbook.xml"), "book");
    EXPECT_EQ(read("xl/worksheets/sheet1.xml"), "sheet");
    EXPECT_EQ(read("xl/styles.xml"), "styles");
    EXPECT_EQ(read("[content_types].xml"), "types");
    EXPECT_FALSE(fs::exists(root / "Xl/Workbook.xml"));
    EXPECT_FALSE(fs::exists(root / "[Content_Types].xml"));
}

TEST_F(PackagePathLowering, WalksDeepTreesWithoutRecursion)
{
    fs::path deep;
    // Gives 200 nested folders, each of which needs a new name, with the file at the bottom.
    for (int i = 0; i < 200; ++i) deep /= "D";
    write(deep / "File.txt", "deep");
    lowercasePackagePaths(rootUrl());
    fs::path lower;
    for (int i = 0; i < 200; ++i) lower /= "d";
    EXPECT_EQ(read(lower / "file.txt"), "deep");
}

}  // namespace
}  // namespace tabra
