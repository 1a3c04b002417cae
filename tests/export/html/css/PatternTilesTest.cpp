// Fill-pattern tiles written beside a table-layout page, once per pattern and colours.
#include "export/html/css/PatternTiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/TempFiles.h"
#include "core/Utf.h"
#include "layout/services/EnvironmentProcess.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra::html {
namespace {

class PatternTilesTest : public test::EnvironmentProcessTest {
protected:
    std::filesystem::path folderPath() const { return std::filesystem::path(core::narrow_utf8(output.path())) / "page_files"; }

    PatternTiles tiles()
    {
        return PatternTiles({core::utf8_to_utf16(folderPath().string()), u"page_files"},
                            [](const core::Color& color) { return color.rgb(); });
    }

    core::TempFolder output;
};

TEST_F(PatternTilesTest, TwoStylesWithOnePatternShareOneFile)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    PatternTiles cache = tiles();
    int32_t counter = 4;
    const core::Color red(255, 0, 0);
    const core::Color white(255, 255, 255);
    EXPECT_EQ(cache.reference(3, red, white, counter), u"page_files/image004.png");
    EXPECT_EQ(cache.reference(3, red, white, counter), u"page_files/image004.png");
    EXPECT_EQ(counter, 5);
    EXPECT_EQ(cache.reference(3, core::Color(0, 0, 255), white, counter), u"page_files/image005.png");
    EXPECT_EQ(counter, 6);
    EXPECT_EQ(cache.reference(255, red, white, counter), std::nullopt);
    EXPECT_EQ(cache.reference(-1, red, white, counter), std::nullopt);
    EXPECT_EQ(counter, 6);

    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folderPath())) ++files;
    EXPECT_EQ(files, 2u);
    // PIL reads an 8 x 8 picture whose drawn pixels are all red.
    const std::string described = test::commandOutput(
        "/usr/bin/python3 -c \"import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
        "ink = set(p[:3] for p in im.convert('RGBA').getdata() if p[3]); print(im.format, im.size, sorted(ink))\" '" +
        (folderPath() / "image004.png").string() + "'");
    EXPECT_EQ(described, "PNG (8, 8) [(255, 0, 0)]\n");
}

TEST_F(PatternTilesTest, APageWithoutFolderWritesNoTile)
{
    PatternTiles cache({u"", u"page_files"}, [](const core::Color& color) { return color.rgb(); });
    int32_t counter = 0;
    EXPECT_EQ(cache.reference(3, core::Color(1, 2, 3), core::Color(), counter), std::nullopt);
    EXPECT_EQ(counter, 0);
}

}  // namespace
}  // namespace tabra::html
