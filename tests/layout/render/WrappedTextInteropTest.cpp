// Wrapped and turned text through a graphics context: line breaks against widths Pillow measures
// in the face fc-match picks, the breaking rules of the edge cases, turned bounds, and where
// justified lines are drawn.
#include "layout/render/WrappedText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "core/Utf.h"
#include "layout/GraphicsTestSupport.h"
#include "layout/RecordingGraphicsContext.h"
#include "layout/graphics/GraphicsBrush.h"
#include "layout/graphics/RasterGraphicsContext.h"

namespace tabra {
namespace {

// Checks text layout in two ways: measure-only calls that give back lines and bounds, and drawing
// calls whose recorded positions and texts are compared. The fixture resolves one 10-point font at
// 96 dpi and derives the side margin and line height from its metrics, so expectations follow
// whichever face is picked. The layout call writes its result back into the box it is given, so
// each call here gets a box of its own.
class WrappedTextInteropTest : public test::GraphicsProcess {
protected:
    WrappedTextInteropTest()
    {
        context = createRasterGraphicsContext({400, 400});
        core::Font arial;
        arial.setFaceName(u"Arial");
        arial.setSize(100);  // 10 pt
        context->resolveLogFont(arial, font, 96, nullptr, core::CompositeID{}, 100, 0, false);
        context->getFontMetrics(font, fontMetrics);
        // The blank margin kept at the left and at the right of the text: half an average
        // character. It needs the metrics read just above.
        side = fontMetrics.averageCharWidth / 2;
        // The height of a single line of text: four thirds of the em size, which is the font
        // height less its internal leading. An em of 12 gives 16.
        th1 = core::MulDiv(fontMetrics.height - fontMetrics.internalLeading, 4, 3);
        metrics.charWidth = 7;
        brush = createSolidBrush(0xFF000000);
    }

    // The lines of the text in a box whose available width is width.
    std::vector<std::u16string> linesOf(std::u16string_view text, int32_t width, WrappedTextParams params = {})
    {
        // The caller's parameters are a copy, so forcing measureOnly here does not reach back to
        // the test. Both margins are added to the box because layout takes them off again, leaving
        // exactly width for the text.
        std::vector<std::u16string> lines;
        params.measureOnly = true;
        core::Rect box{0, 0, width + 2 * side, 400};
        drawWrappedRotatedText(*context, text, font, box, params, metrics, *brush, &lines);
        return lines;
    }

    core::ComPtr<IGraphicsContext> context;
    core::Y4LogFont font;
    core::FontMetrics fontMetrics;
    int32_t side = 0;
    int32_t th1 = 0;
    ZoomScale metrics;
    core::ComPtr<IGraphicsBrush> brush;
};

TEST_F(WrappedTextInteropTest, LinesBreakWhereAnIndependentMeasureSaysTheyStopFitting)
{
    const std::vector<std::string> words = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"};
    // Every run of whole words, measured by Pillow in the face fc-match picks for Arial.
    std::vector<std::string> runs;
    // Runs are stored by first word and then by last word. Eight words give 8 + 7 + ... + 1 = 36
    // runs.
    for (size_t i = 0; i < words.size(); ++i) {
        std::string run;
        for (size_t j = i; j < words.size(); ++j) {
            run += (j > i ? " " : "") + words[j];
            runs.push_back(run);
        }
    }
    const int em = fontMetrics.height - fontMetrics.internalLeading;
    const std::vector<double> widths = test::independentWidths(test::fontFileOf("Arial"), em, runs);
    ASSERT_EQ(widths.size(), runs.size());
    auto width = [&](size_t i, size_t j) {  // words i..j
        size_t at = 0;
        // Skips the runs of all earlier first words. For words 2 to 3 that is 8 + 7 = 15, plus 1
        // for the second run of its group, so index 16.
        for (size_t k = 0; k < i; ++k) at += words.size() - k;
        return widths[at + (j - i)];
    };

    int compared = 0;
    for (int32_t available : {70, 110, 150, 190, 230}) {
        // Greedy breaking on the independent widths; skip widths too close to a run to call.
        bool close = false;
        std::vector<std::u16string> expected;
        size_t start = 0;
        for (size_t j = 0; j < words.size(); ++j) {
            const double w = width(start, j);
            // The two measures may differ by a little, so a run within 3 units of the available
            // width could fall on either side. Such a width is dropped instead of being compared.
            close = close || std::fabs(w - available) < 3;
            // A run exactly as wide as the space counts as too wide. The test on j keeps a first
            // word in its line even when it does not fit.
            if (w >= available && j > start) {
                std::string line;
                // A wrapped line keeps the blank before the break, so every word here is followed
                // by one. The last line, built further down, has none at its end.
                for (size_t k = start; k < j; ++k) line += words[k] + " ";
                expected.push_back(core::utf8_to_utf16(line));
                start = j;
                // The word that opens the new line is measured alone here, since the next pass of
                // the loop already looks at it together with its successor.
                close = close || std::fabs(width(start, j) - available) < 3;
            }
        }
        std::string last;
        for (size_t k = start; k < words.size(); ++k) last += (k > start ? " " : "") + words[k];
        expected.push_back(core::utf8_to_utf16(last));
        if (close) continue;
        std::string text;
        for (const std::string& w : words) text += (text.empty() ? "" : " ") + w;
        EXPECT_EQ(linesOf(core::utf8_to_utf16(text), available), expected) << "available width " << available;
        ++compared;
    }
    // Guards against a run in which every width was skipped and nothing was compared.
    EXPECT_GE(compared, 3) << "too few widths far enough from a run's width to call";
}

TEST_F(WrappedTextInteropTest, BreakingRulesOfTheEdgeCases)
{
    struct Case {
        const char* what;
        std::u16string text;
        int32_t width;
        bool noWrap;
        std::vector<std::u16string> lines;
    };
    // Width 1 holds no character, yet each line still takes one, so layout always moves forward.
    // In the tab case "a" fills column 0 and three blanks bring "b" to column 4.
    const Case cases[] = {
        {"a word wider than the box breaks inside it; each character stands alone", u"abc", 1, false,
         {u"a", u"b", u"c"}},
        {"unwrapped left text is one line per paragraph", u"aaa bbb ccc\nddd", 1, true, {u"aaa bbb ccc", u"ddd"}},
        {"an empty paragraph gives an empty line", u"aa\n\nbb", 1000, false, {u"aa", u"", u"bb"}},
        {"blanks before a break stay in the line", u"aa   bbbbbbbb", 70, false, {u"aa   ", u"bbbbbbbb"}},
        {"tabs become blanks to the next fourth column", u"a\tb", 1000, false, {u"a   b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WrappedTextParams params;
        params.noWrap = c.noWrap;
        EXPECT_EQ(linesOf(c.text, c.width, params), c.lines);
    }
}

TEST_F(WrappedTextInteropTest, MeasuringStopsAtAHundredWrappedLinesButNotUnwrapped)
{
    std::u16string words;
    for (int i = 0; i < 150; ++i) words += u"a ";
    // At width 1 no two words share a line, so 150 words would need at least 150 lines; the result
    // stops at the limit.
    EXPECT_EQ(linesOf(words, 1).size(), size_t(kMaxWrappedLines));

    std::u16string paragraphs;
    for (int i = 0; i < 150; ++i) paragraphs += u"a\n";
    WrappedTextParams unwrapped;
    unwrapped.noWrap = true;
    // The text ends in a newline, and 150 newlines give 150 lines, not 151: a final newline opens
    // no further empty line.
    EXPECT_EQ(linesOf(paragraphs, 1, unwrapped).size(), size_t(150));
}

TEST_F(WrappedTextInteropTest, TurningByNinetyDegreesSwapsTheBox)
{
    // What the line height adds to the plain font height. Straight text has it in its height;
    // turned text carries it along the direction of the text instead.
    const int32_t pads = th1 - fontMetrics.height;
    WrappedTextParams straight;
    straight.measureOnly = true;
    core::Rect box{10, 20, 390, 390};
    const core::Rect flat = drawWrappedRotatedText(*context, u"Hello world", font, box, straight, metrics, *brush, nullptr);
    ASSERT_GT(flat.width(), 0);
    EXPECT_EQ(flat.height(), th1);

    // Angles are in tenths of a degree, so 2700 and -900 are the same direction written in two
    // ways.
    for (int32_t angle : {900, -900, 2700}) {
        SCOPED_TRACE(angle);
        WrappedTextParams turned = straight;
        turned.angle = angle;
        std::vector<std::u16string> lines;
        core::Rect turnedBox{10, 20, 390, 390};
        const core::Rect up = drawWrappedRotatedText(*context, u"Hello world", font, turnedBox, turned, metrics, *brush,
                                                     &lines);
        EXPECT_EQ(up.left, 10 + side);
        EXPECT_EQ(up.top, 20);
        // Sine and cosine of a right angle computed with pi as 3.14159 fall a hair short: a unit
        // may be lost to truncation.
        EXPECT_NEAR(up.width(), flat.height() - pads, 1);
        EXPECT_NEAR(up.height(), flat.width() + pads, 1);
        EXPECT_TRUE(lines.empty()) << "turned text yields no lines";
    }
}

TEST_F(WrappedTextInteropTest, SteepTextBreaksAgainstTheHeightAndOtherTurnedTextAgainstTheWidth)
{
    // A narrow, tall box: steep text fits on one line, text at 130 degrees does not.
    auto lineCount = [&](int32_t angle) {
        auto recording = test::recordingContext(createRasterGraphicsContext({400, 400}));
        WrappedTextParams params;
        params.angle = angle;
        // 40 units are available across and 390 down, so the line count tells which of the two the
        // text was broken against.
        core::Rect box{0, 0, 40 + 2 * side, 390};
        drawWrappedRotatedText(*recording, u"aa bb cc", font, box, params, metrics, *brush, nullptr);
        // The remainder keeps its sign in C++: -900 stays -900, while 3600 becomes 0.
        for (const test::DrawnText& t : recording->texts) EXPECT_EQ(t.orientation, angle % 3600);
        return recording->texts.size();
    };
    EXPECT_EQ(lineCount(900), 1u);
    EXPECT_EQ(lineCount(-900), 1u);
    EXPECT_EQ(lineCount(2700), 1u);
    EXPECT_GT(lineCount(1300), 1u);
    EXPECT_GT(lineCount(3600), 1u) << "a full turn takes the turned path against the width";
}

TEST_F(WrappedTextInteropTest, JustifiedLinesAreDrawnUnstretchedFromTheLeft)
{
    auto recording = test::recordingContext(createRasterGraphicsContext({400, 400}));
    WrappedTextParams params;
    params.alignment = kAlignJustify;
    core::Rect box{10, 0, 10 + 2 * side + 60, 390};
    // No break opportunity at all: the cuts of one word are drawn as they are.
    drawWrappedRotatedText(*recording, u"WWWWWWWWWWWWWWWWWWWW", font, box, params, metrics, *brush, nullptr);
    ASSERT_GT(recording->texts.size(), 1u);
    std::u16string joined;
    for (const test::DrawnText& t : recording->texts) {
        EXPECT_EQ(t.x, 10 + side) << "a justified cut starts at the left edge";
        joined += t.text;
    }
    // Joining the cuts gives back the whole word, so no character is lost or drawn twice where it
    // is cut.
    EXPECT_EQ(joined, u"WWWWWWWWWWWWWWWWWWWW");

    // Lines with words: the inner ones lose nothing but are drawn from their first word.
    recording->texts.clear();
    core::Rect wide{10, 0, 10 + 2 * side + 60, 390};
    drawWrappedRotatedText(*recording, u"aa bb cc dd ee ff gg hh", font, wide, params, metrics, *brush, nullptr);
    ASSERT_GT(recording->texts.size(), 1u);
    for (size_t i = 0; i + 1 < recording->texts.size(); ++i) {
        // Inner lines go through the flagged call, and the last line through the plain one, as it
        // is not justified.
        EXPECT_EQ(recording->texts[i].operation, "drawTextStringFlagged");
        EXPECT_EQ(recording->texts[i].x, 10 + side);
        // The blanks at a break belong to the line before it; a leading one would shift the words
        // away from the left edge.
        EXPECT_NE(recording->texts[i].text.front(), u' ');
    }
    EXPECT_EQ(recording->texts.back().operation, "drawTextCStringAt");
}

TEST_F(WrappedTextInteropTest, DrawingStopsBelowTheRectangleAndLinesStepByTheLineAdvance)
{
    auto recording = test::recordingContext(createRasterGraphicsContext({400, 400}));
    WrappedTextParams params;
    params.noWrap = true;
    const int32_t step = fontMetrics.height + fontMetrics.externalLeading;
    // Room for two line steps. The third line would start at the bottom edge plus the top padding,
    // which depends on the font, so two or three drawn lines are both accepted.
    core::Rect box{0, 5, 200, 5 + 2 * step};
    drawWrappedRotatedText(*recording, u"one\ntwo\nthree\nfour", font, box, params, metrics, *brush, nullptr);
    ASSERT_GE(recording->texts.size(), 2u);
    EXPECT_LE(recording->texts.size(), 3u);
    // Half of the extra line height goes above the text, which centres the glyphs in the line.
    const int32_t topPad = (th1 - fontMetrics.height) / 2;
    EXPECT_EQ(recording->texts[0].y, 5 + topPad);
    EXPECT_EQ(recording->texts[1].y, 5 + topPad + step);
    EXPECT_EQ(recording->texts[0].x, side);
}

TEST_F(WrappedTextInteropTest, IndentMovesTheLeftSideExceptForRightAndCentre)
{
    struct Case {
        int32_t alignment;
        int32_t leftShift;
    };
    // An indent of 2 is worth 2 characters of 7 units, so 14. Left text moves its left side in,
    // right text its right side, and centred text ignores the indent.
    for (const Case c : {Case{kAlignLeft, 2 * 7}, Case{kAlignRight, 0}, Case{kAlignCenter, 0}}) {
        SCOPED_TRACE(c.alignment);
        WrappedTextParams params;
        params.alignment = c.alignment;
        params.indent = 2;
        params.measureOnly = true;
        core::Rect box{100, 0, 300, 100};
        drawWrappedRotatedText(*context, u"x", font, box, params, metrics, *brush, nullptr);
        // The box comes back as the area left for text, with margins and indent taken off. For
        // left text that is 100 + side + 14 to 300 - side.
        EXPECT_EQ(box.left, 100 + side + c.leftShift);
        EXPECT_EQ(box.right, 300 - side - (c.alignment == kAlignRight ? 14 : 0));
    }
}

TEST_F(WrappedTextInteropTest, OverlongTextIsRefused)
{
    // One character over the limit. The box and parameters are ordinary, so the length alone
    // causes the refusal.
    const std::u16string huge(kMaxLayoutTextLength + 1, u'a');
    core::Rect box{0, 0, 100, 100};
    EXPECT_THROW(drawWrappedRotatedText(*context, huge, font, box, {}, metrics, *brush, nullptr),
                 core::IllegalArgumentException);
}

}  // namespace
}  // namespace tabra
