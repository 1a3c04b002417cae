// Fill-pattern tiles, once per pattern and colours: files beside a table-layout page, URLs from
// the host in the layered layouts.
#include "export/html/css/PatternTiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/TempFiles.h"
#include "core/Utf.h"
#include "layout/services/EnvironmentProcess.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"
#include "RecordingPictureUrlProvider.h"

namespace tabra::html {
namespace {

// Drives PatternTiles::reference through its two outputs: numbered PNG files in a page folder, and
// URLs answered by a provider. Each test keeps one PatternTiles object for all its calls, because
// the point is what a repeated request for the same pattern and colours does. ImageFileCounters is
// passed in by the caller and shows whether a call used up an image number or made the folder.
// Colours reach the tiles through the rgbOf callback given at construction.
uint32_t rgbOf(const core::Color& color) { return color.rgb(); }

class PatternTilesTest : public test::EnvironmentProcessTest {
protected:
    std::filesystem::path folderPath() const { return std::filesystem::path(core::narrow_utf8(output.path())) / "page_files"; }

    // Pairs the folder's full path, where files are written, with the relative name that appears
    // in the references. The folder itself is not made here. Each call builds a new object, so a
    // test must hold on to one to see tiles shared.
    PatternTiles tiles()
    {
        return PatternTiles({core::utf8_to_utf16(folderPath().string()), u"page_files"}, rgbOf);
    }

    core::TempFolder output;
};

TEST_F(PatternTilesTest, TwoStylesWithOnePatternShareOneFile)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    PatternTiles cache = tiles();
    ImageFileCounters counters;
    counters.nextNumber = 4;
    // A reference and not a copy, so the later checks see the number move on as tiles are written.
    int64_t& counter = counters.nextNumber;
    const core::Color red(255, 0, 0);
    const core::Color white(255, 255, 255);
    EXPECT_EQ(cache.reference(3, red, white, counters), u"page_files/image004.png");
    EXPECT_EQ(cache.reference(3, red, white, counters), u"page_files/image004.png");
    EXPECT_EQ(counter, 5);
    // Another foreground colour makes another tile, even with the same pattern: number 5 is used
    // and the counter goes to 6.
    EXPECT_EQ(cache.reference(3, core::Color(0, 0, 255), white, counters), u"page_files/image005.png");
    EXPECT_EQ(counter, 6);
    // Pattern numbers 255 and -1 have no tile. They return nothing and leave the counter at 6, so
    // no gap appears in the file numbers.
    EXPECT_EQ(cache.reference(255, red, white, counters), std::nullopt);
    EXPECT_EQ(cache.reference(-1, red, white, counters), std::nullopt);
    EXPECT_EQ(counter, 6);

    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folderPath())) ++files;
    // Three successful calls plus the repeat leave two files, one for each colour pair.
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
    // An empty folder path is what turns file output off here; the relative name alone is not
    // enough to write a tile.
    PatternTiles cache({u"", u"page_files"}, rgbOf);
    ImageFileCounters counters;
    EXPECT_EQ(cache.reference(3, core::Color(1, 2, 3), core::Color(), counters), std::nullopt);
    EXPECT_EQ(counters.nextNumber, 0);
    EXPECT_FALSE(counters.folderCreated);
}

TEST_F(PatternTilesTest, TheLayeredLayoutsAskTheProviderOncePerTile)
{
    // The quotes in the answer test the escaping: they come back as %22, while the ampersand stays
    // as it is. The recorder does no reference counting, so it can live on the stack, and it is
    // declared before the cache that is given its address.
    test::RecordingPictureUrlProvider provider(u"https://host/tile?n=1&m=\"2\"");
    PatternTileTarget target;
    target.layered = true;
    target.urlSources.urlProvider = &provider;
    PatternTiles cache(target, rgbOf);
    ImageFileCounters counters;
    const core::Color red(255, 0, 0);
    const core::Color white(255, 255, 255);
    // Two styles with one pattern and colours share the URL; the provider sees one PNG picture.
    EXPECT_EQ(cache.reference(3, red, white, counters), u"https://host/tile?n=1&m=%222%22");
    EXPECT_EQ(cache.reference(3, red, white, counters), u"https://host/tile?n=1&m=%222%22");
    ASSERT_EQ(provider.pictures.size(), 1u);
    EXPECT_EQ(provider.pictures[0].kind(), core::kHeldPicture);
    const std::vector<uint8_t>& png = provider.pictures[0].bytes();
    ASSERT_GE(png.size(), 8u);
    // A PNG file starts with one non-letter byte and then the letters PNG, hence the offset of 1.
    // The size check above keeps this range inside the data.
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    // No file and no image number in the layered layouts.
    EXPECT_EQ(counters.nextNumber, 0);
    EXPECT_FALSE(counters.folderCreated);
    EXPECT_FALSE(std::filesystem::exists(folderPath()));

    // A hostile answer is dropped, and stays dropped for that tile.
    provider.answer = u"javascript:alert(1)";
    EXPECT_EQ(cache.reference(4, red, white, counters), std::nullopt);
    EXPECT_EQ(cache.reference(4, red, white, counters), std::nullopt);
    // One request came from pattern 3 and one from pattern 4. The second call for pattern 4 added
    // none, so a refused answer is remembered just like an accepted one.
    EXPECT_EQ(provider.pictures.size(), 2u);
}

}  // namespace
}  // namespace tabra::html
