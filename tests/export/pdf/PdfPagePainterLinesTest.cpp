// Fills, lines, polylines, ellipses, frames and cell borders of the PDF page painter: the path
// operators they write and how they keep the pen in step with what is written.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "export/pdf/PdfPainterFixture.h"
#include "model/format/CellFormat.h"
#include "model/format/CellFormatProperties.h"
#include "support/Oracle.h"

namespace tabra {
namespace {

using test::countOf;

constexpr uint32_t kRed = 0x0000FF;   // 0x00BBGGRR
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kWhite = 0xFFFFFF;

// A width of 1 is a pixel of 1/96 inch and comes out as "0.75 w" in drawLine and drawCellBorders,
// so a width of 2 gives 1.50 points. The inset matters to cell borders, where it shortens a side
// at both ends.
core::Y4Line lineOf(uint32_t kind, uint32_t width, uint32_t inset = 0)
{
    return core::Y4Line(kind, width, core::kDefaultLineStyleClass, inset);
}

// Compares the operator text that the painter adds to the current page with literal strings, so
// spacing, order and rounding all count. Input positions are 600 to the inch with y growing
// downwards; the output is in points with y growing upwards. A unit is therefore 0.12 points, and
// on this page of 600 by 800 units (72 by 96 points) a device y of 400 becomes 96 - 48 = 48.
class PdfPagePainterLinesTest : public test::PdfPainterFixture {
protected:
    void SetUp() override
    {
        PdfPainterFixture::SetUp();
        useComponentServices();
        // Starts a page with no content, on which black is already the stroke colour and the dash
        // is solid. That is why the first black solid line of a test writes a width but neither
        // SCN nor a dash array.
        painter->beginPageState();
    }
    // Values are stored as plain numbers whatever the property means: a colour has to go through
    // documentColor first, and a border takes the number that the document gave to its line.
    CellFormat formatOf(std::initializer_list<std::pair<int, uint32_t>> properties)
    {
        CellFormat format;
        for (const auto& [property, value] : properties) format.setProperty(property, value);
        return format;
    }
};

// Pattern 0 ignores the pattern colour (blue) and paints the background colour (red). Both colours
// are set because B fills and strokes. The bottom edge lies at 96 - 48 = 48 points and is lowered
// by half a pixel, 0.375, to 47.625, written as 47.62; the height stays 24.
TEST_F(PdfPagePainterLinesTest, PlainFillIsFilledAndStrokedWithItsLowerEdgeLowered)
{
    painter->fillRect({100, 200, 300, 400}, kBlue, kRed, 0);
    EXPECT_EQ(drawn(), "1.00 0.00 0.00 scn\n1.00 0.00 0.00 SCN\n12.00 47.62 24.00 24.00 re B\n");
    EXPECT_TRUE(painter->patterns().empty());
    EXPECT_TRUE(painter->colorSpaces().empty());
}

TEST_F(PdfPagePainterLinesTest, HatchFillPaintsThePatternOverTheBackground)
{
    // The hatch takes two passes over the same rectangle: the background first, with f and without
    // the lowering of the plain fill, then the pattern in blue. The q and Q around the second pass
    // keep the pattern colour space from leaking into later fills.
    painter->fillRect({100, 200, 300, 400}, kBlue, kWhite, 1);
    EXPECT_EQ(drawn(), "1.00 1.00 1.00 scn\n1.00 1.00 1.00 SCN\n12.00 48.00 24.00 24.00 re f\n"
                       "q\n/CS0 cs\n0.00 0.00 1.00 /P1 scn\n12.00 48.00 24.00 24.00 re f\nQ\n");
    // The same index again reuses the pattern and its colour space.
    painter->fillRect({0, 0, 100, 100}, kRed, kWhite, 1);
    EXPECT_EQ(painter->patterns().size(), 1u);
    ASSERT_EQ(painter->colorSpaces().size(), 1u);
    const auto& space = painter->colorSpaces().at(kPatternColorSpaceId);
    EXPECT_EQ(space.name, u"CS0");
    EXPECT_EQ(space.definition, "[/Pattern /DeviceRGB]");
    EXPECT_EQ(painter->patterns().at(1).name, u"P1");
    // The page keeps its own record of what it uses beside the painter's maps. Patterns are keyed
    // by index in both places, so the two fills with index 1 leave one entry.
    EXPECT_EQ(painter->currentPage().patternsUsed, (std::set<uint64_t>{1}));
    EXPECT_EQ(painter->currentPage().colorSpacesUsed, (std::set<uint32_t>{kPatternColorSpaceId}));
    EXPECT_EQ(countOf(drawn(), "/P1 scn"), 2u);
}

TEST_F(PdfPagePainterLinesTest, PatternWithoutPictureFallsBackToThePlainFill)
{
    // Values just outside the range of pictures (18) are mixed with far larger ones, up to the
    // largest 32-bit value, so that an index cut to fewer bits would show up as a pattern.
    for (uint32_t pattern : {18u, 200u, 254u, 255u, 257u, 0xFFFFFFFFu}) {
        const std::string written = writtenBy([&] { painter->fillRect({0, 0, 600, 800}, kBlue, kRed, pattern); });
        EXPECT_NE(written.find(" re B\n"), std::string::npos) << pattern;
        // Tells a hatch from a plain fill by what follows scn. The rectangle starts at x 0, so a
        // hatch would write "/P18 scn" and then "0.00", whereas the red background is followed by
        // the stroke colour, which starts with "1.00". Another rectangle or background colour
        // could make this check meaningless.
        EXPECT_EQ(written.find("scn\n0"), std::string::npos) << pattern;
    }
    EXPECT_TRUE(painter->patterns().empty());
    EXPECT_TRUE(painter->currentPage().patternsUsed.empty());
}

TEST_F(PdfPagePainterLinesTest, CellBackgroundTakesTheFormatsColoursOrTheDefaults)
{
    // The format holds colours in the document's form, not as 0x00BBGGRR, so they are converted
    // before they are stored as property values.
    const uint32_t red = static_cast<uint32_t>(documentColor(kRed));
    const uint32_t blue = static_cast<uint32_t>(documentColor(kBlue));
    const struct {
        const char* name;
        CellFormat format;
        // Suppresses the fill when the format has a pattern of 255 and no background colour.
        // Without the flag the same format is painted in the default white. A background colour is
        // painted even with the flag set, and a format with no fill property at all writes nothing
        // even without it.
        bool skipPatternOnly;
        bool blackAndWhite;
        std::string expected;  // after the fill colours, "" for nothing at all
    } cases[] = {
        {"no fill properties", formatOf({{kPropTextColor, red}}), false, false, ""},
        {"pattern none, skipped", formatOf({{kPropPattern, 255}}), true, false, ""},
        {"pattern none", formatOf({{kPropPattern, 255}}), false, false, "1.00 1.00 1.00 scn\n1.00 1.00 1.00 SCN\n0.00 -0.38 72.00 96.00 re B\n"},
        {"background", formatOf({{kPropBackColor, red}}), true, false, "1.00 0.00 0.00 scn\n1.00 0.00 0.00 SCN\n0.00 -0.38 72.00 96.00 re B\n"},
        {"black and white", formatOf({{kPropBackColor, red}}), false, true, "1.00 1.00 1.00 scn\n1.00 1.00 1.00 SCN\n0.00 -0.38 72.00 96.00 re B\n"},
        {"hatch", formatOf({{kPropPattern, 5}, {kPropPatternColor, blue}}), false, false,
         "1.00 1.00 1.00 scn\n1.00 1.00 1.00 SCN\n0.00 0.00 72.00 96.00 re f\nq\n/CS0 cs\n0.00 0.00 1.00 /P5 scn\n"
         "0.00 0.00 72.00 96.00 re f\nQ\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarting the page state also forgets the last colours. The last two cases both begin
        // with white, and the second of them would lack its colour operators if the state were
        // carried over.
        painter->beginPageState();
        painter->setBlackAndWhite(c.blackAndWhite);
        // The cell covers the whole page, so the lowered bottom edge of a plain fill falls below
        // the page: 0 - 0.375, written as -0.38. The hatch case starts at 0.00 since its passes
        // are not lowered.
        painter->fillCellBackground(c.format, {0, 0, 600, 800}, c.skipPatternOnly);
        EXPECT_EQ(drawn(), c.expected);
    }
}

TEST_F(PdfPagePainterLinesTest, PenIsWrittenOnlyWhenWidthOrDashChanges)
{
    // The second call repeats width, kind and colour, so it adds the path alone. A pen setting
    // remembered but not written, or written but not remembered, would change this text.
    painter->drawLine({0, 0, 600, 0}, lineOf(1, 1), 0);
    painter->drawLine({0, 0, 600, 0}, lineOf(1, 1), 0);
    EXPECT_EQ(drawn(), "0.75 w 0.00 96.00 m 72.00 96.00 l S\n0.00 96.00 m 72.00 96.00 l S\n");

    const struct {
        uint32_t kind;
        const char* dash;
    } dashes[] = {{2, "[1] 0 d "}, {4, "[2 2] 0 d "}, {5, "[3 1] 0 d "}, {6, "[6 2] 0 d "}, {7, "[] 0 d "}, {3, "[] 0 d "}};
    // The order of the cases matters, as each call starts from the pen left by the one before.
    // Kind 2 comes first and so also writes the red colour and the width of 1.50; later kinds add
    // a dash array alone. Kind 3 after kind 7 repeats "[] 0 d": the painter compares the kind, not
    // the array, and writes again although the array is the same.
    for (const auto& d : dashes) {
        const std::string written = writtenBy([&] { painter->drawLine({0, 0, 600, 800}, lineOf(d.kind, 2), kRed); });
        EXPECT_EQ(written.substr(0, written.find("0.00 96.00 m ")), std::string(d.kind == 2 ? "1.00 0.00 0.00 SCN\n1.50 w " : "") + d.dash)
            << d.kind;
    }
}

TEST_F(PdfPagePainterLinesTest, LinesRunCornerToCornerInBothDirections)
{
    painter->drawLine({0, 0, 600, 800}, lineOf(1, 1), 0);
    // Mirroring maps x to 72 - x in points and leaves y alone, so the start at 0.00 becomes 72.00.
    // The pen is not written again, because turning the direction round changes neither width nor
    // kind.
    painter->setRightToLeft(true);
    painter->drawLine({0, 0, 600, 800}, lineOf(1, 1), 0);
    // Mirrored, the line still starts at the device rectangle's top-left corner.
    EXPECT_EQ(drawn(), "0.75 w 0.00 96.00 m 72.00 0.00 l S\n72.00 96.00 m 0.00 0.00 l S\n");
}

TEST_F(PdfPagePainterLinesTest, PolylineIsOnePixelWideInTheStrokeColour)
{
    const core::Point points[] = {{0, 0}, {600, 0}, {600, 800}};
    painter->drawPolyline(points, 3);
    // A count of zero and a null pointer must both leave the page untouched, without even a pen
    // operator or a lone S. The expected text therefore holds the first call's path and nothing
    // more.
    painter->drawPolyline(points, 0);
    painter->drawPolyline(nullptr, 3);
    EXPECT_EQ(drawn(), "0.75 w 0.00 96.00 m\n72.00 96.00 l\n72.00 0.00 l\n S\n");
}

TEST_F(PdfPagePainterLinesTest, EllipseIsFourCurvesFilledStrokedOrOutlined)
{
    const core::Rect box{0, 0, 600, 800};
    // Pattern 255 leaves the inside unpainted: the path ends in S, although the fill colour is
    // still set. The curves start at the middle of the right side, (72, 48), and go round by the
    // top. With a centre of (36, 48) and the usual circle factor of about 0.5523, the control
    // point beside the top is at 36 + 36 * 0.5523 = 55.88.
    const std::string outline = writtenBy([&] { painter->drawEllipse(formatOf({{kPropPattern, 255}}), box, lineOf(1, 1), kRed, kBlue); });
    EXPECT_EQ(outline.substr(0, outline.find(" m\n")), "0.00 0.00 1.00 scn\n1.00 0.00 0.00 SCN\n0.75 w 72.00 48.00");
    EXPECT_EQ(countOf(outline, " c\n"), 4u);
    EXPECT_NE(outline.find("55.88 96.00 36.00 96.00 c\n"), std::string::npos) << outline;  // to the top's middle
    EXPECT_EQ(outline.substr(outline.size() - 31), "72.00 21.49 72.00 48.00 c\n h S\n");

    // Builds on the call before it: blue is already the fill colour, so SCN alone is written. With
    // line kind 0 the stroke takes the fill colour, and the path can still end in B.
    const std::string filled = writtenBy([&] { painter->drawEllipse(formatOf({}), box, lineOf(0, 1), kRed, kBlue); });
    EXPECT_EQ(filled.substr(0, 19), "0.00 0.00 1.00 SCN\n");  // no line: stroked in the fill colour
    EXPECT_EQ(filled.substr(filled.size() - 5), " h B\n");

    // The outline is written twice, four curves for the background and four for the pattern, since
    // painting a path uses it up. The pattern is black here because the format has no pattern
    // colour.
    const std::string hatched =
        writtenBy([&] { painter->drawEllipse(formatOf({{kPropPattern, 9}}), box, lineOf(1, 1), kRed, kBlue); });
    const size_t pattern = hatched.find(" h B\nq\n/CS0 cs\n0.00 0.00 0.00 /P9 scn\n72.00 48.00 m\n");
    ASSERT_NE(pattern, std::string::npos) << hatched;
    EXPECT_EQ(countOf(hatched, " c\n"), 8u);
    EXPECT_EQ(hatched.substr(hatched.size() - 7), " h B\nQ\n");
    EXPECT_EQ(painter->currentPage().patternsUsed, (std::set<uint64_t>{9}));
}

TEST_F(PdfPagePainterLinesTest, FrameSidesSitInsideFromVersion80311)
{
    const core::Rect box{0, 0, 600, 800};
    // The line is 0.96 points wide and its centre lies half of that inside the box: 96 - 0.48 =
    // 95.52 at the top and 0.48 at the left.
    EXPECT_EQ(writtenBy([&] { painter->drawFrame(lineOf(1, 1), box, kFrameAllSides, 0); }),
              "0.96 w 0.00 95.52 m 72.00 95.52 l S\n0.00 0.48 m 72.00 0.48 l S\n"
              "0.48 0.00 m 0.48 96.00 l S\n71.52 0.00 m 71.52 96.00 l S\n");
    // The sides come out in the fixed order top, bottom, left, right, whatever the order of the
    // flags. The width is missing since the pen still has it from the call before.
    EXPECT_EQ(writtenBy([&] { painter->drawFrame(lineOf(1, 1), box, kFrameLeft | kFrameBottom, 0); }),
              "0.00 0.48 m 72.00 0.48 l S\n0.48 0.00 m 0.48 96.00 l S\n");
    // The painter looks the version up while drawing, so the same painter changes its geometry
    // from here on. For a width of 1.5 points the top lies half a width down, 96 - 0.75 = 95.25,
    // and runs to 72 + 0.375 = 72.38, while the right side lies a quarter width in, at 71.625.
    core::settings().setCompatibilityVersion(80310);
    // Earlier, the width is that of a pixel and the top and bottom reach a quarter width further.
    EXPECT_EQ(writtenBy([&] { painter->drawFrame(lineOf(1, 2), box, kFrameTop | kFrameRight, 0); }),
              "1.50 w 0.00 95.25 m 72.38 95.25 l S\n71.62 0.00 m 71.62 96.00 l S\n");
}

// Reuses the format helper on a larger page, where borders may reach beyond their cell without
// leaving the paper. A device y becomes 720 - 0.12 * y points.
class PdfCellBordersTest : public PdfPagePainterLinesTest {
protected:
    void SetUp() override
    {
        // Calls the fixture's SetUp directly and not that of the class above, so that the page
        // state is begun once, after the paper has its size.
        PdfPainterFixture::SetUp();
        useComponentServices();
        setPaper(6000, 6000);  // 720 points square
        painter->beginPageState();
    }
    // Border properties refer to lines by number, so the line has to be added to the document
    // first; the number returned is what formatOf stores.
    uint32_t line(uint32_t kind, uint32_t width, uint32_t inset = 0)
    {
        return static_cast<uint32_t>(document->addLine(lineOf(kind, width, inset)));
    }
};

TEST_F(PdfCellBordersTest, EachSideIsHalfAWidthInsideTheCell)
{
    const uint32_t solid = line(1, 2);  // 1.5 points
    // The moved cell spans 71.88 to 143.88 points across and 648.12 down to 576.12. Each stroke is
    // shifted by half a width, 0.75, to the right or downwards: the left and top ones fall inside
    // the cell (72.63 and 647.37), the right and bottom ones just past its edge (144.63 and
    // 575.37). Strokes are written in the order left, top, right, bottom, whatever the order of
    // the properties.
    const CellFormat format = formatOf({{kPropLeftBorder, solid}, {kPropTopBorder, solid}, {kPropRightBorder, solid},
                                        {kPropBottomBorder, solid}, {kPropBorderColor, static_cast<uint32_t>(documentColor(kRed))}});
    // The cell is moved one unit up and left: 599 to 1199 in both directions.
    painter->drawCellBorders(format, {600, 600, 1200, 1200});
    EXPECT_EQ(drawn(), "1.00 0.00 0.00 SCN\n1.50 w "
                       "72.63 574.62 m 72.63 648.12 l S\n"     // left: down by one width at its lower end
                       "71.88 647.37 m 143.88 647.37 l S\n"    // top
                       "144.63 574.62 m 144.63 648.12 l S\n"   // right
                       "71.88 575.37 m 143.88 575.37 l S\n");  // bottom
}

TEST_F(PdfCellBordersTest, NothingWithoutBordersOrLinesOrLength)
{
    const uint32_t none = line(0, 1);
    // An inset takes 13 units from both ends of a side, so a side of 26 units has nothing left and
    // is dropped. A side of 28 units keeps 2, which is 0.24 points: from 73.44 to 73.68.
    const uint32_t inset = line(1, 1, 1);
    const struct {
        const char* name;
        CellFormat format;
        core::Rect rect;
    } cases[] = {
        {"no border property", formatOf({{kPropBackColor, 1}}), {600, 600, 1200, 1200}},
        {"line kind 0", formatOf({{kPropTopBorder, none}}), {600, 600, 1200, 1200}},
        {"inset longer than the side", formatOf({{kPropTopBorder, inset}, {kPropLeftBorder, inset}}), {600, 600, 626, 626}},
        {"no height", formatOf({{kPropLeftBorder, line(1, 1)}}), {600, 600, 1200, 600}},
    };
    // The page is not restarted between cases, so an operator written by one would show up in the
    // following ones too. It also proves that a dropped border does not touch the pen, as the
    // width is still to be written by the last call of the test.
    for (const auto& c : cases) {
        painter->drawCellBorders(c.format, c.rect);
        EXPECT_EQ(drawn(), "") << c.name;
    }
    // An inset side is shortened by 13 units (6 document units at 600 dots per inch) at each end.
    painter->drawCellBorders(formatOf({{kPropTopBorder, inset}}), {600, 600, 628, 628});
    EXPECT_EQ(drawn(), "0.75 w 73.44 647.75 m 73.68 647.75 l S\n");
}

TEST_F(PdfCellBordersTest, DoubleLinesAreTwoStrokesWithTheInnerOneLonger)
{
    // The two strokes lie one width either side of where a single line would run. For the top that
    // is 647.37 + 1.5 = 648.87 and 647.37 - 1.5 = 645.87, with a gap of one width between them.
    // The stroke nearer the middle of the cell is longer by one width at both ends.
    const uint32_t doubled = line(3, 2);  // strokes of 1.5 points, 1.5 points each side of the line
    painter->drawCellBorders(formatOf({{kPropTopBorder, doubled}}), {600, 600, 1200, 1200});
    painter->drawCellBorders(formatOf({{kPropBottomBorder, doubled}}), {600, 600, 1200, 1200});
    painter->drawCellBorders(formatOf({{kPropLeftBorder, doubled}}), {600, 600, 1200, 1200});
    painter->drawCellBorders(formatOf({{kPropRightBorder, doubled}}), {600, 600, 1200, 1200});
    // Kind 3 is no dash kind of its own: the solid array, written once for the new kind.
    EXPECT_EQ(drawn(), "1.50 w [] 0 d "
                       "71.88 648.87 m 143.88 648.87 l S\n70.38 645.87 m 145.38 645.87 l S\n"  // top: lower one longer
                       "70.38 576.87 m 145.38 576.87 l S\n71.88 573.87 m 143.88 573.87 l S\n"  // bottom: upper one
                       "71.13 573.12 m 71.13 649.62 l S\n74.13 571.62 m 74.13 651.12 l S\n"    // left: right one
                       "143.13 571.62 m 143.13 651.12 l S\n146.13 573.12 m 146.13 649.62 l S\n");  // right: left one
}

TEST_F(PdfCellBordersTest, MirroredDoubleLinesKeepTheInnerStrokeInside)
{
    // The x positions are those of the unmirrored cell taken from 720: the left strokes at 71.13
    // and 74.13 move to 648.87 and 645.87. The top keeps its heights, and its strokes are still
    // written from the smaller x to the larger.
    painter->setRightToLeft(true);
    const uint32_t doubled = line(3, 2);
    painter->drawCellBorders(formatOf({{kPropTopBorder, doubled}, {kPropLeftBorder, doubled}}), {600, 600, 1200, 1200});
    // The device's left side is the page's right one: its strokes move left, the inner one further left.
    EXPECT_EQ(drawn(), "1.50 w [] 0 d "
                       "648.87 573.12 m 648.87 649.62 l S\n645.87 571.62 m 645.87 651.12 l S\n"
                       "576.12 648.87 m 648.12 648.87 l S\n574.62 645.87 m 649.62 645.87 l S\n");
}

// The dark stretches along a line of pixels: each one's first pixel and length.
std::vector<std::pair<int, int>> darkRuns(const test::RenderedPage& page, int x, int y, int dx, int dy, int steps)
{
    // Runs are given as steps from the start of the scan, not as page coordinates. A pixel is dark
    // when its three channels add up to less than half of the full sum, so a faint blended edge is
    // not counted. A run grows while the next dark step follows directly on it; otherwise a new
    // one starts.
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < steps; ++i, x += dx, y += dy) {
        const uint32_t rgb = page.at(x, y);
        const bool dark = ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF) < 3 * 128;
        if (!dark) continue;
        if (!runs.empty() && runs.back().first + runs.back().second == i) ++runs.back().second;
        else runs.emplace_back(i, 1);
    }
    return runs;
}

TEST_F(PdfCellBordersTest, DoubleLinesRenderAsTwoLinesWithAGapInteropTest)
{
    TABRA_REQUIRE_ORACLE("pdftoppm");
    constexpr int kDpi = 300;
    constexpr double kA4Height = 841.89;  // the page box of the file; the page content is 720 points high
    for (uint32_t width : {1u, 2u}) {
        painter->beginPageState();
        const uint32_t doubled = line(3, width);
        painter->drawCellBorders(formatOf({{kPropTopBorder, doubled}, {kPropLeftBorder, doubled},
                                           {kPropRightBorder, doubled}, {kPropBottomBorder, doubled}}),
                                 {600, 600, 1800, 1800});
        const std::string path = saved(fileOfCurrentPage(), "double-" + std::to_string(width) + ".pdf");
        const test::RenderedPage page = test::renderFirstPage(path, kDpi);
        ASSERT_GT(page.width, 0);
        // Pixels of a device position (600 units an inch; the cell is moved one unit up and left).
        auto across = [&](int device) { return int(std::lround((device - 1) / 600.0 * kDpi)); };
        auto down = [&](int device) { return int(std::lround((kA4Height - 720 + (device - 1) / 600.0 * 72) / 72 * kDpi)); };
        // Wide enough for the whole pair. It spans from one line width before the edge to two
        // after it, about 3 and 6 pixels for a width of 1, so 8 on both sides also leaves light
        // pixels around it.
        const int reach = 8 * int(width);  // pixels each side of the edge scanned
        const struct {
            const char* side;
            int x, y, dx, dy;
        } scans[] = {
            {"top", across(1200), down(600) - reach, 0, 1},   {"bottom", across(1200), down(1800) - reach, 0, 1},
            {"left", across(600) - reach, down(1200), 1, 0},  {"right", across(1800) - reach, down(1200), 1, 0},
        };
        // The scans cross the sides at the middle of the cell, 1200, far from the corners where
        // strokes of two sides meet and would merge into one run.
        for (const auto& scan : scans) {
            const auto runs = darkRuns(page, scan.x, scan.y, scan.dx, scan.dy, 2 * reach);
            ASSERT_EQ(runs.size(), 2u) << scan.side << " of width " << width;
            // Strokes and gap of the line's width each: 0.75 points (3 pixels) a pixel of width.
            const int gap = runs[1].first - (runs[0].first + runs[0].second);
            // The exact gap is 3.125 pixels a width, and the strokes seldom start on a pixel
            // boundary, so one pixel a width is allowed either way.
            EXPECT_GE(gap, 2 * int(width)) << scan.side << " of width " << width;
            EXPECT_LE(gap, 4 * int(width)) << scan.side << " of width " << width;
        }
    }
}

}  // namespace
}  // namespace tabra
