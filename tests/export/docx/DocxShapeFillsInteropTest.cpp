// The fills and places of the VML shapes as other readers find them: pattern fills as tiles of the
// pattern in its colours, one media part per pattern and colours; embedded objects painted into a
// picture that fills their rectangle; rectangles and lines in millimetres from their cell; and
// where LibreOffice prints them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <sstream>

#include "DocxDocumentFixture.h"
#include "core/Settings.h"

namespace tabra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using test::setCellText;

constexpr uint32_t kHorizontalStripes = 5;
constexpr uint32_t kGrid = 9;

class DocxShapeFillsInteropTest : public test::DocxDocumentTest {
protected:
    void SetUp() override
    {
        DocxDocumentTest::SetUp();
        // Six columns that fit the page: the table keeps the scale 1.
        for (int32_t column = 0; column < 6; ++column) setColumnWidth(*document, column, 80);
    }
    uint32_t color(uint8_t red, uint8_t green, uint8_t blue)
    {
        return static_cast<uint32_t>(document->addColor(core::Color(red, green, blue)));
    }
    // A drawing of the kind from the first cell's offsets to the second's, with the format's
    // properties.
    core::ComPtr<DrawingItem> addDrawing(uint32_t type, CellArea anchor, std::initializer_list<std::pair<int, uint32_t>> properties)
    {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(document.get(), type);
        item->setAnchor(anchor);
        CellFormat format;
        for (const auto& [property, value] : properties) format.setProperty(property, value);
        item->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(format)));
        document->insertDrawing(item.get(), nullptr, false);
        return item;
    }
    std::string shapeProbe(const std::string& what, const std::string& arguments)
    {
        const test::CommandResult result = test::runCommand("/usr/bin/python3 " + std::string(TABRA_SOURCE_DIR) +
                                                            "/tests/export/docx/docx_shape_probe.py " + what + " " + arguments + " 2>&1");
        EXPECT_EQ(result.status, 0) << result.out;
        return result.out;
    }
    std::vector<std::string> fills(const std::string& path)
    {
        std::istringstream lines(shapeProbe("fills", "'" + path + "'"));
        std::vector<std::string> shapes;
        for (std::string line; std::getline(lines, line);) shapes.push_back(line);
        return shapes;
    }
    std::string pdfOf(const std::string& docx)
    {
        const test::CommandResult converted = test::runCommand("cd '" + folder + "' && soffice -env:UserInstallation=file://" +
                                                               folder + "/lo --headless --convert-to pdf --outdir '" + folder +
                                                               "' '" + docx + "' 2>&1");
        EXPECT_EQ(converted.status, 0) << converted.out;
        return docx.substr(0, docx.size() - 4) + "pdf";
    }
};

TEST_F(DocxShapeFillsInteropTest, APatternFillIsATileOfThePatternInItsColoursStoredOncePerPatternAndColoursInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml");
    const uint32_t red = color(0xFF, 0, 0);
    const uint32_t yellow = color(0xFF, 0xFF, 0);
    const uint32_t blue = color(0, 0, 0xFF);
    const uint32_t green = color(0, 0x80, 0);
    addDrawing(kRectangleDrawing, {{1, 1, 10, 10}, {2, 2, 40, 40}},
               {{kPropPattern, kHorizontalStripes}, {kPropPatternColor, red}, {kPropBackColor, yellow}});
    addDrawing(kRectangleDrawing, {{1, 4, 10, 10}, {2, 5, 40, 40}},
               {{kPropPattern, kHorizontalStripes}, {kPropPatternColor, red}, {kPropBackColor, yellow}});
    addDrawing(kEllipseDrawing, {{4, 1, 10, 10}, {5, 2, 40, 40}}, {{kPropPattern, kGrid}, {kPropPatternColor, blue}});
    addDrawing(kRectangleDrawing, {{4, 4, 10, 10}, {5, 5, 40, 40}}, {{kPropPattern, 0}, {kPropBackColor, green}});
    addDrawing(kEmbeddedObjectDrawing, {{1, 7, 0, 0}, {2, 9, 0, 0}},
               {{kPropPattern, kHorizontalStripes}, {kPropPatternColor, blue}, {kPropBackColor, yellow}});
    const std::string path = writeDocx(*document);
    std::istringstream lines(shapeProbe("fills", "'" + path + "'"));
    std::vector<std::string> shapes;
    for (std::string line; std::getline(lines, line);) shapes.push_back(line);
    ASSERT_EQ(shapes.size(), 5u);
    // In the order of the rows: both rectangles show one tile, red stripes on yellow; without a
    // back colour the oval's grid lies on the default back colour, white.
    const std::string tile = "fill type=tile color2=#FF0000 media/image000.png 8x8 FF0000 FFFF00";
    EXPECT_THAT(shapes[0], HasSubstr("fillcolor=#FFFF00 | " + tile));
    EXPECT_THAT(shapes[1], HasSubstr("oval | "));
    EXPECT_THAT(shapes[1], HasSubstr("fill type=tile color2=#0000FF media/image001.png 8x8 0000FF FFFFFF"));
    EXPECT_THAT(shapes[2], HasSubstr("fillcolor=#FFFF00 | " + tile));
    // Pattern 0 is no pattern: the plain back colour.
    EXPECT_THAT(shapes[3], HasSubstr("fillcolor=#008000"));
    EXPECT_THAT(shapes[3], Not(HasSubstr("fill type")));
    // The embedded object is painted into a picture of its own, stripes and all, which fills it.
    EXPECT_THAT(shapes[4], HasSubstr("fill type=frame color2=None media/image002.png"));
    EXPECT_THAT(shapes[4], HasSubstr(" 0000FF"));
    EXPECT_THAT(shapes[4], HasSubstr(" FFFF00"));
    EXPECT_EQ(shapes[4].find("fill type", shapes[4].find("fill type") + 1), std::string::npos) << shapes[4];
    EXPECT_EQ(probe("order", path), "in order\n");
    const std::string links = probe("links", path);
    EXPECT_THAT(links, Not(HasSubstr("missing"))) << links;
}

TEST_F(DocxShapeFillsInteropTest, RectanglesArePlacedInMillimetresAgainstTheMarginsFromTheirAnchorOffsetsInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml");
    // Offsets are 1/288 inch; margin-left counts one unit more and margin-top one less, each cut
    // toward zero.
    struct Case {
        int32_t dx;
        int32_t dy;
        const char* margins;
    };
    const Case cases[] = {
        {10, 10, "margin-left:0mm;margin-top:0mm;"},
        {144, 41, "margin-left:12mm;margin-top:3mm;"},
        {200, 1, "margin-left:17mm;margin-top:0mm;"},
        {0, 0, "margin-left:0mm;margin-top:0mm;"},
    };
    for (int32_t row = 0; row < 4; ++row)
        addDrawing(kRectangleDrawing, {{1, 2 * row, cases[row].dx, cases[row].dy}, {3, 2 * row + 1, 0, 0}}, {});
    std::istringstream lines(shapeProbe("fills", "'" + writeDocx(*document) + "'"));
    std::vector<std::string> shapes;
    for (std::string line; std::getline(lines, line);) shapes.push_back(line);
    ASSERT_EQ(shapes.size(), 4u);
    for (size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_THAT(shapes[i], HasSubstr(std::string("rect | position:absolute;") + cases[i].margins)) << i;
        EXPECT_THAT(shapes[i], HasSubstr("mm;z-index:0;mso-position-horizontal-relative:left-margin-area;"
                                         "mso-position-vertical-relative:top-margin-area |"))
            << i;
    }
}

TEST_F(DocxShapeFillsInteropTest, ALineIsInMillimetresFromItsCellAndKeepsItsDirectionInterop)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml");
    // Rising: from the lower left to the upper right.
    addDrawing(kLineDrawing, {{1, 3, 10, 10}, {2, 1, 40, 40}}, {});
    const std::string ends = shapeProbe("lines", "'" + writeDocx(*document) + "'");
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    ASSERT_EQ(std::sscanf(ends.c_str(), "%dmm,%dmm %dmm,%dmm", &fromX, &fromY, &toX, &toY), 4) << ends;
    EXPECT_LT(fromX, toX) << ends;
    EXPECT_GT(fromY, toY) << ends;
}

// LibreOffice prints the pattern of a rectangle over the cells it covers, and the picture an
// embedded object is painted into over its own.
TEST_F(DocxShapeFillsInteropTest, LibreOfficePrintsThePatternAndThePaintedObjectWhereTheyBelongInterop)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("pdftoppm");
    TABRA_REQUIRE_ORACLE("pdftotext");
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml");
    for (int32_t row = 0; row < 6; ++row)
        for (int32_t column = 0; column < 6; ++column)
            setCellText(*document, row, column, core::utf8_to_utf16(std::string(1, static_cast<char>('a' + column)) + std::to_string(row)));
    addDrawing(kRectangleDrawing, {{1, 1, 0, 0}, {2, 4, 0, 0}},
               {{kPropPattern, kHorizontalStripes}, {kPropPatternColor, color(0xFF, 0, 0)}, {kPropBackColor, color(0xFF, 0xFF, 0)}});
    // An embedded object's fill pattern is in the picture it is painted into, not in a tile.
    addDrawing(kEmbeddedObjectDrawing, {{4, 1, 0, 0}, {5, 4, 0, 0}},
               {{kPropPattern, kHorizontalStripes}, {kPropPatternColor, color(0, 0, 0xFF)}, {kPropBackColor, color(0, 0xA0, 0)}});
    const std::string pdf = pdfOf(writeDocx(*document));

    std::map<std::string, std::array<int, 4>> words;
    std::istringstream listed(shapeProbe("words", "'" + pdf + "'"));
    for (std::string word; listed >> word;) {
        std::array<int, 4> box{};
        listed >> box[0] >> box[1] >> box[2] >> box[3];
        words[word] = box;
    }
    ASSERT_EQ(words.size(), 36u) << shapeProbe("words", "'" + pdf + "'");
    // The cells have no side margins, so a text of the first row, where no shape lies, begins at
    // its column's left edge; the texts are at the bottom of their cells, so a row begins about
    // where the texts of the row above end. Each shape begins at the top-left corner of its
    // first cell and ends inside its first column (the layout's column may be narrower than the
    // table's) and where its last row begins.
    const auto expectCovers = [&](const std::string& colour, char column, char nextColumn, int firstRow, int lastRow) {
        const std::string found = shapeProbe("where", "'" + pdf + "' " + colour);
        int left = 0, top = 0, right = 0, bottom = 0, count = 0;
        ASSERT_EQ(std::sscanf(found.c_str(), "%d %d %d %d %d", &left, &top, &right, &bottom, &count), 5) << colour << ": " << found;
        const auto word = [&](char letter, int row) { return words[std::string(1, letter) + std::to_string(row)]; };
        EXPECT_NEAR(left, word(column, 0)[0], 3) << colour << ": " << found;
        EXPECT_NEAR(top, word(column, firstRow - 1)[3], 4) << colour << ": " << found;
        EXPECT_GT(right, left + 20) << colour << ": " << found;
        EXPECT_LE(right, word(nextColumn, 0)[0] + 2) << colour << ": " << found;
        // Sizes are whole millimetres cut toward zero, less the line.
        EXPECT_LE(bottom, word(column, lastRow - 1)[3] + 2) << colour << ": " << found;
        EXPECT_GE(bottom, word(column, lastRow - 1)[3] - 7) << colour << ": " << found;
    };
    expectCovers("FF0000", 'b', 'c', 1, 4);
    expectCovers("FFFF00", 'b', 'c', 1, 4);
    expectCovers("0000FF", 'e', 'f', 1, 4);
    expectCovers("00A000", 'e', 'f', 1, 4);
}

// Sets the platform compatibility version for the scope of a test.
class CompatibilityVersionScope {
public:
    explicit CompatibilityVersionScope(int32_t version) : saved_(core::settings().compatibilityVersion())
    {
        core::settings().setCompatibilityVersion(version);
    }
    ~CompatibilityVersionScope() { core::settings().setCompatibilityVersion(saved_); }
    CompatibilityVersionScope(const CompatibilityVersionScope&) = delete;
    CompatibilityVersionScope& operator=(const CompatibilityVersionScope&) = delete;

private:
    int32_t saved_;
};

// Up to version 80302 a rectangle is filled in its pattern colour, its pattern's second colour is
// the back colour, and absent colours are left to the reader; later versions fill it in its back
// colour. LibreOffice prints each in the colour its version names.
TEST_F(DocxShapeFillsInteropTest, OlderPlatformVersionsFillARectangleInItsPatternColourInterop)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("pdftoppm");
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml");
    struct Case {
        int32_t version;
        bool legacy;
    };
    for (const Case c : {Case{80302, true}, Case{80303, false}, Case{0, false}}) {
        const CompatibilityVersionScope scope(c.version);
        document = newDocument();
        for (int32_t column = 0; column < 6; ++column) setColumnWidth(*document, column, 80);
        const uint32_t red = color(0xFF, 0, 0);
        const uint32_t yellow = color(0xFF, 0xFF, 0);
        const uint32_t blue = color(0, 0, 0xFF);
        addDrawing(kRectangleDrawing, {{1, 1, 0, 0}, {2, 3, 0, 0}},
                   {{kPropPatternColor, red}, {kPropBackColor, yellow}, {kPropBorderColor, blue}});
        addDrawing(kRectangleDrawing, {{4, 1, 0, 0}, {5, 3, 0, 0}},
                   {{kPropPattern, kHorizontalStripes}, {kPropPatternColor, red}, {kPropBackColor, yellow}});
        const std::string name = "v" + std::to_string(c.version) + ".docx";
        const std::string path = writeDocx(*document, name);
        const std::vector<std::string> shapes = fills(path);
        ASSERT_EQ(shapes.size(), 2u) << c.version;
        EXPECT_THAT(shapes[0], HasSubstr(c.legacy ? "fillcolor=#FF0000" : "fillcolor=#FFFF00")) << c.version;
        EXPECT_THAT(shapes[0], HasSubstr("strokecolor=#0000FF")) << c.version;
        // Both forms tile the pattern; the second colour and an absent border colour differ.
        const std::string tile = "media/image000.png 8x8 FF0000 FFFF00 | strokecolor=";
        EXPECT_THAT(shapes[1], HasSubstr(c.legacy ? "fillcolor=#FF0000 | fill type=tile color2=#FFFF00 " + tile + "None"
                                                  : "fillcolor=#FFFF00 | fill type=tile color2=#FF0000 " + tile + "#000000"))
            << c.version;
        EXPECT_EQ(probe("order", path), "in order\n") << c.version;

        const std::string pdf = pdfOf(path);
        EXPECT_NE(shapeProbe("where", "'" + pdf + "' " + (c.legacy ? "FF0000" : "FFFF00")), "none\n") << c.version;
        // The plain rectangle is the only one of its colour in the other form: the tiled one
        // shows both colours.
        int left = 0, top = 0, right = 0, bottom = 0, count = 0;
        const std::string other = shapeProbe("where", "'" + pdf + "' " + (c.legacy ? "FFFF00" : "FF0000"));
        ASSERT_EQ(std::sscanf(other.c_str(), "%d %d %d %d %d", &left, &top, &right, &bottom, &count), 5) << c.version << ": " << other;
        const std::string plain = shapeProbe("where", "'" + pdf + "' " + (c.legacy ? "FF0000" : "FFFF00"));
        int plainLeft = 0;
        ASSERT_EQ(std::sscanf(plain.c_str(), "%d", &plainLeft), 1) << plain;
        EXPECT_LT(plainLeft, left) << c.version << ": " << plain << " / " << other;
    }
}

// A drawing that begins right of its row's last column has no cell of its own: it is placed in
// the row's last cell at its offsets inside the cell it begins in, and LibreOffice prints it
// there.
TEST_F(DocxShapeFillsInteropTest, ADrawingRightOfTheLastColumnIsPlacedInTheLastCellInterop)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("pdftoppm");
    TABRA_REQUIRE_ORACLE("pdftotext");
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml");
    for (int32_t row = 0; row < 4; ++row)
        for (int32_t column = 0; column < 6; ++column)
            setCellText(*document, row, column, core::utf8_to_utf16(std::string(1, static_cast<char>('a' + column)) + std::to_string(row)));
    // The drawing widens the column set to its anchor; cut back, the row keeps its six columns.
    constexpr int32_t columns = 6;
    addDrawing(kRectangleDrawing, {{columns + 2, 1, 144, 0}, {columns + 3, 2, 0, 0}}, {{kPropBackColor, color(0, 0xA0, 0)}});
    document->getDefaultColumnSet()->setColumnCount(columns);
    ASSERT_EQ(static_cast<int32_t>(document->getColumnCountOfRow(1)), columns);
    const std::string path = writeDocx(*document);
    const std::vector<std::string> shapes = fills(path);
    ASSERT_EQ(shapes.size(), 1u);
    // Half an inch inside its cell: 12 millimetres cut toward zero.
    EXPECT_THAT(shapes[0], HasSubstr("rect | position:absolute;margin-left:12mm;margin-top:0mm;"));
    EXPECT_EQ(probe("order", path), "in order\n");

    const std::string pdf = pdfOf(path);
    std::map<std::string, std::array<int, 4>> words;
    std::istringstream listed(shapeProbe("words", "'" + pdf + "'"));
    for (std::string word; listed >> word;) {
        std::array<int, 4> box{};
        listed >> box[0] >> box[1] >> box[2] >> box[3];
        words[word] = box;
    }
    const char lastColumn = static_cast<char>('a' + columns - 1);
    ASSERT_TRUE(words.count(std::string(1, lastColumn) + "1")) << shapeProbe("words", "'" + pdf + "'");
    const std::string found = shapeProbe("where", "'" + pdf + "' 00A000");
    int left = 0, top = 0, right = 0, bottom = 0, count = 0;
    ASSERT_EQ(std::sscanf(found.c_str(), "%d %d %d %d %d", &left, &top, &right, &bottom, &count), 5) << found;
    const std::array<int, 4> cell = words[std::string(1, lastColumn) + "1"];
    const std::array<int, 4> above = words[std::string(1, lastColumn) + "0"];
    // Half an inch (36 points) right of the last cell's left edge, from the top of its row.
    EXPECT_NEAR(left, cell[0] + 34, 4) << found;
    EXPECT_NEAR(top, above[3], 5) << found;
}

// The oval is filled through VML's own fillcolor, which readers understand; it carries no
// WordprocessingML attribute, and LibreOffice prints it in its back colour.
TEST_F(DocxShapeFillsInteropTest, AnOvalIsFilledInItsBackColourThroughVmlAloneInterop)
{
    TABRA_REQUIRE_ORACLE("soffice");
    TABRA_REQUIRE_ORACLE("pdftoppm");
    TABRA_REQUIRE_PYTHON_MODULES("PIL", "lxml");
    addDrawing(kEllipseDrawing, {{1, 1, 0, 0}, {3, 4, 0, 0}}, {{kPropBackColor, color(0, 0, 0xFF)}});
    const std::string path = writeDocx(*document);
    const std::vector<std::string> shapes = fills(path);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_THAT(shapes[0], HasSubstr("oval | "));
    EXPECT_THAT(shapes[0], HasSubstr("fillcolor=#0000FF"));
    EXPECT_THAT(shapes[0], Not(HasSubstr("namespaced=")));
    EXPECT_NE(shapeProbe("where", "'" + pdfOf(path) + "' 0000FF"), "none\n");
}

}  // namespace
}  // namespace tabra
