// Hatch patterns of the PDF page painter, made from the fill-pattern pictures: their stencil bits
// beside what Python reads from the archive, their names and the pattern objects, and hatch fills
// and double borders as pdftoppm renders them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>

#include "export/pdf/PdfPainterFixture.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "platform/FileTestSupport.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using test::countOf;

// Red is in the low byte here, but in the high byte of the three in a rendered pixel: a fill in
// this colour is read back as 0xFF0000.
constexpr uint32_t kRed = 0x0000FF;  // 0x00BBGGRR
constexpr uint32_t kWhite = 0xFFFFFF;

// For every tile "<index>.png" of the archive, in index order: the index and its one-bit rows from
// the top in hex, a bit set for each white pixel, the leftmost pixel in the high bit.
constexpr char kStencilsInPython[] = R"(
import io, sys, zipfile
from PIL import Image
archive = zipfile.ZipFile(sys.argv[1])
indexes = sorted(int(name[:-4]) for name in archive.namelist() if name.endswith('.png'))
for index in indexes:
    tile = Image.open(io.BytesIO(archive.read('%d.png' % index))).convert('RGBA')
    width, height = tile.size
    out = bytearray()
    for y in range(height):
        row = [0] * ((width + 7) // 8)
        for x in range(width):
            if tile.getpixel((x, y)) == (255, 255, 255, 255):
                row[x // 8] |= 0x80 >> (x % 8)
        out += bytes(row)
    print(index, out.hex())
)";

// The bytes are taken as unsigned so that values from 0x80 up give two digits; a negative char
// would be widened and its digits cut off by the buffer, which holds two and the terminator. Lower
// case matches Python's hex().
std::string hexOf(const std::string& bytes)
{
    std::string out;
    char digits[3];
    for (unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", c);
        out += digits;
    }
    return out;
}

// Covers the way of a hatch from the picture archive to the page: makeHatchPattern stores a
// description under the picture's index, fills refer to it by name, and writeTilingPattern turns
// it into a PDF object. SetUp does not begin a page state, so tests that draw do it themselves,
// after setting the paper or the name prefix.
class PdfPagePainterPatternsTest : public test::PdfPainterFixture {
protected:
    void SetUp() override
    {
        PdfPainterFixture::SetUp();
        useComponentServices();
    }
};

TEST_F(PdfPagePainterPatternsTest, StencilsAreTheArchiveTilesFromTheirTopRow)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    int status = 0;
    // The script prints an index, a space and the hex digits on one line per tile. The loop below
    // builds its text in that very form, so a single comparison covers all the tiles.
    const std::string expected = filetest::run_python(filetest::path_of(folder), kStencilsInPython,
                                                      {core::settings().resourceDir() + "/tabra/SheetPat.zip"}, status);
    ASSERT_EQ(status, 0) << expected;
    ASSERT_EQ(countOf(expected, "\n"), 17u);
    std::string actual;
    // The stencil is an inline image of 8 by 8 one-bit pixels clipped to a unit square. A single
    // space follows ID, and the data starts right behind it.
    const std::string head = "q\n/PGS gs\n0 0 1.00 1.00 re W n\n1.00 0 0 1.00 0 0 cm\nBI\n/IM true\n/W 8\n/H 8\n/BPC 1\nID ";
    const std::string tail = "\nEI\nQ";
    for (uint32_t index = 1; index <= 17; ++index) {
        ASSERT_TRUE(painter->makeHatchPattern(index)) << index;
        const CustomPatternDesc& pattern = painter->patterns().at(index);
        ASSERT_EQ(pattern.content.compare(0, head.size(), head), 0) << index;
        // The bits are raw bytes that could themselves look like an operator, so they are found by
        // position and not by searching for EI. Eight rows of eight bits make 8 bytes, and the
        // exact size is checked before they are cut out.
        ASSERT_EQ(pattern.content.size(), head.size() + 8 + tail.size()) << index;
        EXPECT_EQ(pattern.content.substr(head.size() + 8), tail);
        actual += std::to_string(index) + " " + hexOf(pattern.content.substr(head.size(), 8)) + "\n";
        EXPECT_EQ(pattern.paintType, kUncolouredTiling);
        EXPECT_EQ(pattern.bboxWidth, 4);
        EXPECT_EQ(pattern.bboxHeight, 4);
        // The step is slightly larger than the unit square that is painted, so neighbouring tiles
        // are a thin strip apart, through which the background shows.
        EXPECT_EQ(pattern.xStep, 1.0165);
        EXPECT_EQ(pattern.yStep, 1.0165);
        EXPECT_TRUE(pattern.images.empty());
        EXPECT_TRUE(pattern.groupName.empty());
    }
    EXPECT_EQ(actual, expected);
    // An index without a picture is refused and must not leave an entry behind, hence the count of
    // 17 afterwards.
    for (uint32_t index : {0u, 18u, 254u, 1024u, 0xFFFFFFFFu}) EXPECT_FALSE(painter->makeHatchPattern(index)) << index;
    EXPECT_EQ(painter->patterns().size(), 17u);
}

TEST_F(PdfPagePainterPatternsTest, PrefixStandsBeforeColourSpaceAndPatternNames)
{
    painter->setResourceNamePrefix(u"Ed");
    painter->beginPageState();
    // The prefix changes the names in the page and in the resource lists, but not the keys: the
    // pattern is still found under 3.
    painter->fillRect({0, 0, 100, 100}, 0, kWhite, 3);
    EXPECT_EQ(painter->colorSpaces().at(kPatternColorSpaceId).name, u"EdCS0");
    EXPECT_EQ(painter->patterns().at(3).name, u"EdP3");
    EXPECT_NE(drawn().find("q\n/EdCS0 cs\n0.00 0.00 0.00 /EdP3 scn\n"), std::string::npos) << drawn();
}

TEST_F(PdfPagePainterPatternsTest, PatternObjectsListTheirResources)
{
    painter->beginPageState();
    ASSERT_TRUE(painter->makeHatchPattern(2));
    pdf::PDFWriterState state;
    std::map<uint64_t, uint32_t> patternIds;
    // Takes two object numbers from the state, one for the pattern and one for its length, and
    // records the first under the pattern's key. The last argument, 9, is the graphics state that
    // the stencil selects as PGS.
    pdf::writeTilingPattern(state, output.get(), 2, painter->patterns().at(2), {}, {}, patternIds, {}, 9);
    std::string object = written();
    EXPECT_EQ(patternIds, (std::map<uint64_t, uint32_t>{{2, 1}}));
    // Compares the dictionary up to and including the word stream (the 7 characters added), since
    // the compressed data after it is not readable text.
    EXPECT_EQ(object.substr(0, object.find("stream\n") + 7),
              "1 0 obj\n<<\n/Type /Pattern\n/PatternType 1\n/PaintType 2\n/TilingType 1\n/BBox [0 0 4 4]\n"
              "/XStep 1.0165\n/YStep 1.0165\n/Resources\n<<\n/ProcSet [/PDF /ImageB]\n/ExtGState\n<<\n/PGS 9 0 R\n>>\n"
              ">>\n/Matrix [4 0 0 4 0 0 ]\n/Filter /FlateDecode\n/Length 2 0 R\n>>\nstream\n");
    EXPECT_NE(object.find("\nendstream\nendobj\n2 0 obj\n"), std::string::npos);

    // A pattern of the graphics context: its images and group, its own matrix even when it is the
    // identity, no default state.
    CustomPatternDesc custom;
    custom.content = "q /group0 Do Q\n";
    custom.bboxWidth = 10;
    custom.bboxHeight = 20;
    custom.xStep = 10;
    custom.yStep = 20;
    // Of these two images only 4 has an object number in the call below, so the XObject list names
    // one image; 5 is left out of it.
    custom.images = {4, 5};
    custom.groupName = "group0";
    const uint32_t number = painter->registerCustomPattern(custom, false);
    pdf::ImageResource image;
    image.name = u"Image1";
    const std::map<uint32_t, pdf::ImageResource> images{{4, image}, {5, image}};
    // The output keeps growing, so its length before the second object marks where that one
    // begins. The numbering goes on as well: the first pattern used 1 and 2, this one gets 3 and
    // 4.
    const size_t before = object.size();
    pdf::writeTilingPattern(state, output.get(), number, painter->patterns().at(number), {{4, 7}}, images, patternIds,
                            {{"group0", 8}}, pdf::kNoObjectNumber);
    object = written().substr(before);
    EXPECT_EQ(patternIds.at(number), 3u);
    EXPECT_EQ(object.substr(0, object.find("stream\n") + 7),
              "3 0 obj\n<<\n/Type /Pattern\n/PatternType 1\n/PaintType 1\n/TilingType 1\n/BBox [0 0 10 20]\n"
              "/XStep 10.0000\n/YStep 20.0000\n/Resources\n<<\n/ProcSet [/PDF /ImageB]\n/XObject <<\n/Image1 7 0 R\n"
              "/group0 8 0 R\n>>\n>>\n/Matrix [1.000000 0.000000 0.000000 1.000000 0.000000 0.000000 ]\n"
              "/Filter /FlateDecode\n/Length 4 0 R\n>>\nstream\n");
}

// The share of the rectangle's pixels that are red, and of those that are white.
struct Shares {
    double red = 0;
    double white = 0;
};
// Right and bottom are exclusive, and the rectangle must not be empty, or the shares would be zero
// divided by zero.
Shares sharesIn(const test::RenderedPage& page, int left, int top, int right, int bottom)
{
    size_t red = 0, white = 0, all = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const uint32_t c = page.at(x, y);
            red += (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) < 0x40 && (c & 0xFF) < 0x40;
            white += (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) > 0xC0 && (c & 0xFF) > 0xC0;
            ++all;
        }
    return {static_cast<double>(red) / all, static_cast<double>(white) / all};
}

TEST_F(PdfPagePainterPatternsTest, HatchFillsRenderAsTheirTiles)
{
    setA4Paper();
    // A 2-inch square at one inch from the page's top-left corner: at 72 dots per inch, pixels 72 to 216.
    const struct {
        uint32_t pattern;
        double redShare;  // of the tile's pixels that are ink
        // For stripes lying the right way a pixel row is almost wholly red or wholly white.
        // Stripes turned by 90 degrees would have the same total share but about a quarter of red
        // in every row.
        bool rowsUniform;  // horizontal stripes: each pixel row is one colour
    } cases[] = {{1, 0.5, false}, {5, 0.25, true}, {6, 0.25, false}, {9, 28.0 / 64, false}, {17, 4.0 / 64, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        painter->beginPageState();
        painter->fillRect({600, 600, 1800, 1800}, kRed, kWhite, c.pattern);
        // The cases write to the same name one after another; the process id keeps two test
        // processes from using the same name.
        const std::string path = saved(fileOfCurrentPage(), "hatch" + std::to_string(::getpid()) + ".pdf");
        int status = 0;
        const std::string check = test::runCommand("qpdf --check " + path, &status);
        EXPECT_EQ(status, 0) << check;
        const test::RenderedPage page = test::renderFirstPage(path, 288);
        ASSERT_GT(page.width, 0);
        // At 288 dots per inch the square covers pixels 288 to 864, so this window starts well
        // inside it. A tile is 16 pixels wide, two for each of its own, and about 16 tiles fit
        // into the 260 pixels. Blended edges and the strips between tiles are the reason for the
        // tolerances.
        const Shares inside = sharesIn(page, 300, 300, 560, 560);
        EXPECT_NEAR(inside.red, c.redShare, 0.06);
        EXPECT_NEAR(inside.red + inside.white, 1, 0.12);
        // Ends at row 250, above the square's top at 288, so a pattern spilling out of its
        // rectangle upwards would be seen.
        const Shares outside = sharesIn(page, 300, 100, 560, 250);
        EXPECT_EQ(outside.white, 1);
        if (c.rowsUniform) {
            size_t mixedRows = 0;
            for (int y = 300; y < 560; ++y) mixedRows += sharesIn(page, 300, y, 560, y + 1).red > 0.1 &&
                                                         sharesIn(page, 300, y, 560, y + 1).red < 0.9;
            // Allows 52 mixed rows of 260, about three a tile, for the rows where a stripe's edge
            // is blended.
            EXPECT_LT(mixedRows, 260u / 5);
        }
    }
}

TEST_F(PdfPagePainterPatternsTest, DoubleBordersRenderAsTwoLines)
{
    setA4Paper();
    painter->beginPageState();
    CellFormat format;
    format.setProperty(kPropBottomBorder, static_cast<uint32_t>(document->addLine(core::Y4Line(3, 4, core::kDefaultLineStyleClass))));
    format.setProperty(kPropRightBorder, static_cast<uint32_t>(document->addLine(core::Y4Line(3, 4, core::kDefaultLineStyleClass))));
    painter->drawCellBorders(format, {600, 600, 1800, 1800});
    const std::string path = saved(fileOfCurrentPage(), "borders" + std::to_string(::getpid()) + ".pdf");
    const test::RenderedPage page = test::renderFirstPage(path, 288);
    ASSERT_GT(page.width, 0);
    // Dark runs along a line across each border: 3-point strokes 3 points apart are 12 pixels each.
    auto runs = [&](bool vertical) {
        std::vector<int> lengths;
        int run = 0;
        // Both borders lie near pixel 864, 3 inches from the left and from the top, so one range
        // serves both. The other coordinate, 600, is near the middle of the cell, away from the
        // corner where the two borders meet.
        for (int i = 780; i < 950; ++i) {
            const uint32_t c = vertical ? page.at(600, i) : page.at(i, 600);
            const bool dark = (c >> 16) < 0x80;
            if (dark) ++run;
            // A run is stored when the first light pixel after it is reached, so the range has to
            // end on light ones: the outer stroke stops at about 888, well before 950.
            if (!dark && run) lengths.push_back(std::exchange(run, 0));
        }
        return lengths;
    };
    for (bool vertical : {true, false}) {
        const std::vector<int> lengths = runs(vertical);
        ASSERT_EQ(lengths.size(), 2u) << vertical;
        for (int length : lengths) EXPECT_NEAR(length, 12, 2) << vertical;
    }
}

}  // namespace
}  // namespace tabra
