// The PDF page painter's pages, coordinates, colours, clips and resource names.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "export/pdf/PdfContentNumbers.h"
#include "export/pdf/PdfPainterFixture.h"

namespace tabra {
namespace {

using test::kPageStart;

class PdfPagePainterTest : public test::PdfPainterFixture {};

TEST(PdfContentNumbersTest, TwoDecimalsWhateverTheValue)
{
    // The text comes out like printf's "%.2f": 0.125 is an exact tie in binary and goes to the
    // even digit, 0.12. NaN and infinity have no form as a PDF number, so they are written as 0.00
    // and cannot spoil the content stream.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0.00"},        {72, "72.00"},     {-1.5, "-1.50"},   {0.125, "0.12"},  {1 / 3.0, "0.33"},
        {1e9, "1000000000.00"}, {std::numeric_limits<double>::quiet_NaN(), "0.00"},
        {std::numeric_limits<double>::infinity(), "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(pdf::formatNumber(c.value), c.text) << c.value;
    // round2 treats a tie differently from formatNumber: it goes up towards positive infinity. So
    // 0.125 gives 0.13 and -0.125 gives -0.12, where rounding away from zero would give -0.13.
    EXPECT_EQ(pdf::round2(0.125), 0.13);
    EXPECT_EQ(pdf::round2(-0.125), -0.12);
    std::string out;
    pdf::appendNumbers(out, {1, 2.5, -3});
    EXPECT_EQ(out, "1.00 2.50 -3.00");
}

TEST_F(PdfPagePainterTest, PageBoxComesFromPaperAndMargins)
{
    PrintLayoutParams params;
    // Margins are in millimetres in the order left, top, right, bottom. 10 mm is 10 / 25.4 x 72 =
    // 28.3465 points, and 25.4 mm is exactly 72.
    params.margins = {10, 20, 5, 25.4};
    paginator->setPrintLayoutParams(params);
    painter->beginPageState();
    const PDFPageResources& page = painter->currentPage();
    EXPECT_EQ(page.originX, 0);
    EXPECT_EQ(page.originY, 0);
    EXPECT_DOUBLE_EQ(page.width, 72);
    EXPECT_DOUBLE_EQ(page.height, 96);
    EXPECT_NEAR(page.printLeft, 28.3465, 1e-4);
    EXPECT_NEAR(page.printTop, 56.6929, 1e-4);
    EXPECT_NEAR(page.printRight, 72 - 14.1732, 1e-4);
    // printTop and printBottom are both distances from the top of the sheet, unlike y in page
    // content. On this small sheet the margins overlap, so the bottom (24) lies above the top
    // (56.69), and the painter keeps the values as they are.
    EXPECT_NEAR(page.printBottom, 96 - 72, 1e-9);
    EXPECT_EQ(page.content, kPageStart);
    EXPECT_FALSE(page.isGroup);
    const PageBox box = painter->getPageBox();
    EXPECT_EQ(box, (PageBox{0, 0, 72, 96}));

    // Every sheet is a page of its own; drawing goes into the last one.
    setPaper(1200, 600);
    painter->beginPageState();
    ASSERT_EQ(painter->pages().size(), 2u);
    // Paper sizes are in device units, 600 to the inch: 1200 x 600 units are 2 x 1 inches, or 144
    // x 72 points.
    EXPECT_DOUBLE_EQ(painter->currentPage().width, 144);
    EXPECT_DOUBLE_EQ(painter->currentPage().height, 72);
}

TEST_F(PdfPagePainterTest, DevicePointsMapToPagePoints)
{
    painter->beginPageState();
    // One device unit is 72 / 600 = 0.12 points. Device y grows downwards and page y upwards, so y
    // = 100 on the 96 point page gives 96 - 12 = 84. Right to left mirrors only x: 100 gives 72 -
    // 12 = 60.
    const struct {
        bool rightToLeft;
        int32_t x, y;
        double pageX, pageY;
    } cases[] = {
        {false, 0, 0, 0, 96},     {false, 600, 800, 72, 0},  {false, 100, 100, 12, 84},
        {false, 1, 1, 0.12, 95.88}, {true, 0, 0, 72, 96},     {true, 600, 800, 0, 0},
        {true, 100, 0, 60, 96},
    };
    for (const auto& c : cases) {
        painter->setRightToLeft(c.rightToLeft);
        EXPECT_DOUBLE_EQ(painter->pageX(c.x), c.pageX) << c.x << " rtl " << c.rightToLeft;
        EXPECT_DOUBLE_EQ(painter->pageY(c.y), c.pageY) << c.y;
    }
    // A rectangle's first x is the smaller one on the page in both directions.
    painter->setRightToLeft(false);
    // y1 belongs to the rectangle's top and is the larger one on the page: 96 - 24 = 72, against
    // 96 - 48 = 48 for the bottom.
    PDFPagePainter::PageRect r = painter->pageRect({100, 200, 300, 400});
    EXPECT_DOUBLE_EQ(r.x1, 12);
    EXPECT_DOUBLE_EQ(r.x2, 36);
    EXPECT_DOUBLE_EQ(r.y1, 72);
    EXPECT_DOUBLE_EQ(r.y2, 48);
    painter->setRightToLeft(true);
    EXPECT_TRUE(painter->isRightToLeft());
    // Mirroring swaps the edges. The right edge at 300 becomes 72 - 36 = 36 and has to be returned
    // as x1, the left edge at 100 becomes 60 and is x2.
    r = painter->pageRect({100, 200, 300, 400});
    EXPECT_DOUBLE_EQ(r.x1, 36);
    EXPECT_DOUBLE_EQ(r.x2, 60);
}

TEST_F(PdfPagePainterTest, ClipOriginShiftsCoordinatesUntilPopped)
{
    painter->beginPageState();
    const core::Point origin{600, 800};
    // The origin is subtracted before the mapping, so device point (600, 800) now lands where (0,
    // 0) did, at the page's top left corner.
    painter->pushClip(&origin, nullptr);
    EXPECT_DOUBLE_EQ(painter->pageX(600), 0);
    EXPECT_DOUBLE_EQ(painter->pageY(800), 96);
    painter->popClip();
    EXPECT_DOUBLE_EQ(painter->pageX(600), 72);
    EXPECT_DOUBLE_EQ(painter->pageY(800), 0);
    EXPECT_EQ(drawn(), "");  // an origin without a rectangle writes nothing
}

TEST_F(PdfPagePainterTest, ColoursAreWrittenOnlyWhenTheyChange)
{
    painter->beginPageState();
    std::string& content = painter->currentPage().content;
    // The second argument chooses fill (true, "scn") or stroke (false, "SCN"), and each has its
    // own remembered colour. Both are black when a page begins, so setting black writes nothing.
    painter->setColor(0, true, content);
    painter->setColor(0, false, content);
    EXPECT_EQ(drawn(), "");
    painter->setColor(0x0000FF, true, content);   // red is the low byte
    painter->setColor(0x0000FF, true, content);
    // Each byte is divided by 255: 0x99 is 153 / 255 = 0.60, 0x66 gives 0.40 and 0x33 gives 0.20.
    // The stroke colour is written although a fill colour was just set, since the two are tracked
    // apart.
    painter->setColor(0x336699, false, content);  // blue 0x33, green 0x66, red 0x99
    EXPECT_EQ(drawn(), "1.00 0.00 0.00 scn\n0.60 0.40 0.20 SCN\n");
}

TEST_F(PdfPagePainterTest, SetClipRectBracketsWithSaveAndRestore)
{
    painter->beginPageState();
    // kEmptyRect means "no clip" and opens no "q", so the clear that follows must not write a "Q"
    // that would have no partner.
    EXPECT_EQ(writtenBy([&] { painter->setClipRect(core::kEmptyRect); }), "");
    EXPECT_EQ(writtenBy([&] { painter->clearClipRect(); }), "");
    // The size is not rounded before it is written: 101 units are 12.12 points.
    EXPECT_EQ(writtenBy([&] { painter->setClipRect({100, 200, 201, 300}); }), "q\n12.00 60.00 12.12 12.00 re W n\n");
    // A "Q" is written only while a clip is set. The second clear therefore adds nothing, and
    // saves and restores stay balanced.
    EXPECT_EQ(writtenBy([&] { painter->clearClipRect(); }), "Q\n");
    EXPECT_EQ(writtenBy([&] { painter->clearClipRect(); }), "");
    // A rectangle of no area still clips (everything away).
    EXPECT_EQ(writtenBy([&] { painter->setClipRect({100, 100, 100, 100}); }), "q\n12.00 84.00 0.00 0.00 re W n\n");
}

TEST_F(PdfPagePainterTest, PopClipRestoresTheStateItSaved)
{
    painter->beginPageState();
    std::string& content = painter->currentPage().content;
    painter->setColor(0x00FF00, false, content);
    const core::Rect clip{0, 0, 300, 400};
    // The push saves the remembered colours together with the "q". Without that, the painter would
    // go on believing in blue fill and red stroke after "Q" and would leave out operators the page
    // needs.
    painter->pushClip(nullptr, &clip);
    painter->setColor(0x0000FF, false, content);
    painter->setColor(0xFF0000, true, content);
    painter->popClip();
    // "Q" brought back green stroke and black fill: blue fill is new again, green stroke is not.
    painter->setColor(0x00FF00, false, content);
    painter->setColor(0, true, content);
    painter->setColor(0xFF0000, true, content);
    EXPECT_EQ(drawn(), "0.00 1.00 0.00 SCN\nq\n0.00 48.00 36.00 48.00 re W n\n1.00 0.00 0.00 SCN\n"
                       "0.00 0.00 1.00 scn\nQ\n0.00 0.00 1.00 scn\n");
}

TEST_F(PdfPagePainterTest, UnbalancedPopClipKeepsTheColoursInForce)
{
    painter->beginPageState();
    std::string& content = painter->currentPage().content;
    painter->setColor(0x0000FF, true, content);
    const std::string before = drawn();
    painter->popClip();  // nothing to restore: no "Q" is written, so red stays in force
    painter->setColor(0x0000FF, true, content);
    EXPECT_EQ(drawn(), before);
    // Black is written here because the painter still remembers red. Had the unmatched pop reset
    // its memory to black, this call would write nothing and the next drawing would stay red.
    painter->setColor(0, true, content);
    EXPECT_EQ(drawn(), before + "0.00 0.00 0.00 scn\n");
}

TEST_F(PdfPagePainterTest, DrawingBeforeAPageRaises)
{
    // beginPageState has not been called, so there is no page to return, to clip or to take a box
    // from. All three calls raise instead of working on nothing.
    EXPECT_THROW(painter->currentPage(), core::Exception);
    const core::Rect clip{0, 0, 10, 10};
    EXPECT_THROW(painter->setClipRect(clip), core::Exception);
    EXPECT_THROW(painter->getPageBox(), core::Exception);
}

TEST_F(PdfPagePainterTest, GroupsAreNamedInOrderAndMarked)
{
    painter->beginPageState();
    PDFPageResources record;
    record.content = "0 0 m 1 1 l S\n";
    // The same record is registered three times and gets three names, as equal content is not
    // merged. The record itself never sets isGroup: registerGroup marks the stored entry.
    for (int i = 0; i < 3; ++i) {
        std::string name;
        painter->registerGroup(record, name);
        EXPECT_EQ(name, "group" + std::to_string(i));
    }
    ASSERT_EQ(painter->groups().size(), 3u);
    EXPECT_TRUE(painter->groups().at("group1").isGroup);
    EXPECT_EQ(painter->groups().at("group1").content, record.content);
}

TEST_F(PdfPagePainterTest, CustomPatternsAreNumberedFrom257WithThePrefix)
{
    painter->beginPageState();
    CustomPatternDesc pattern;
    pattern.content = "q /group0 Do Q\n";
    // The second argument decides whether the pattern is entered in the current page's
    // patternsUsed. Only 257 was registered with true, so 258 exists in the painter but is missing
    // from the page's set.
    EXPECT_EQ(painter->registerCustomPattern(pattern, true), 257u);
    EXPECT_EQ(painter->resourceNamePrefix(), u"");
    painter->setResourceNamePrefix(u"Ed");
    EXPECT_EQ(painter->resourceNamePrefix(), u"Ed");
    EXPECT_EQ(painter->registerCustomPattern(pattern, false), 258u);
    // The prefix is applied when a pattern is registered. Setting it later leaves 257 with its
    // plain name.
    EXPECT_EQ(painter->patterns().at(257).name, u"CustomPat257");
    EXPECT_EQ(painter->patterns().at(258).name, u"EdCustomPat258");
    EXPECT_EQ(painter->patterns().at(258).content, pattern.content);
    EXPECT_EQ(painter->currentPage().patternsUsed, (std::set<uint64_t>{257}));
}

TEST_F(PdfPagePainterTest, GradientsGetAMaskOnlyWhenNotOpaque)
{
    painter->beginPageState();
    painter->setResourceNamePrefix(u"Ed");  // not put before gradient names
    // The stop colours carry their opacity in the top byte, 0xFF being opaque. One stop at 0xFE is
    // enough to need a mask, as is an overall opacity below 1.
    const struct {
        float opacity;
        std::vector<uint32_t> stops;
        bool masked;
    } cases[] = {
        {1, {0xFF000000, 0xFFFFFFFF}, false},
        {0.5f, {0xFF000000, 0xFFFFFFFF}, true},
        {1, {0xFF000000, 0xFEFFFFFF}, true},
        {1, {0x00000000, 0xFFFFFFFF}, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        GradientDesc gradient;
        gradient.opacity = c.opacity;
        gradient.stopColors = c.stops;
        gradient.stopPositions = {0, 1};
        // The stale value shows that maskName is cleared for an opaque gradient and not just left
        // alone.
        std::string patternName, maskName = "stale";
        painter->registerGradientForPage(gradient, patternName, maskName);
        EXPECT_EQ(patternName, "grad" + std::to_string(n));
        // A mask takes the number of its gradient, not a count of its own. The opaque first
        // gradient uses up 0, so the first mask is "mask1".
        EXPECT_EQ(maskName, c.masked ? "mask" + std::to_string(n) : "");
        const auto& entry = painter->gradients().at(patternName);
        EXPECT_EQ(entry.box, (PageBox{0, 0, 72, 96}));
        EXPECT_EQ(entry.maskName, maskName);
        ++n;
    }
}

}  // namespace
}  // namespace tabra
