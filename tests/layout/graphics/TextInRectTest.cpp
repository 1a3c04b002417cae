// Texts laid out in rectangles for every graphics context: trimming of lines that do not fit, the
// cut flag, and the origin of rotated lines, measured with fixed metrics (5 pixels a character,
// lines 20 pixels high, for a font of 10 pixels).
#include "layout/graphics/TextInRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/FixedMetricsGraphics.h"
#include "layout/graphics/RasterGraphicsContext.h"

namespace tabra {
namespace {

class TextInRectTest : public testing::Test {
protected:
    TextInRectTest()
    {
        core::ComPtr<core::IGraphicsContext> reference;
        EXPECT_EQ(core::create_plain<test::FixedMetricsGraphicsContext>(core::IGraphicsContext::iid, reference.putVoid()),
                  S_OK);
        context = createRasterGraphicsContext({1, 1}, reference);
        font.height = -10;
    }

    core::ComPtr<IGraphicsContext> context;
    core::Y4LogFont font;
};

struct TrimCase {
    const char16_t* text;
    int32_t width;
    int32_t trimming;
    bool wrap;
    int32_t heightLimit;
    std::vector<std::u16string> lines;
    bool cut;
};

TEST_F(TextInRectTest, LinesThatDoNotFitAreTrimmedByTheFormat)
{
    const TrimCase cases[] = {
        {u"fits", 40, kTrimEllipsisCharacter, false, -1, {u"fits"}, false},
        {u"abcdefghijkl", 40, kTrimNone, false, -1, {u"abcdefghijkl"}, false},
        {u"abcdefghijkl", 40, kTrimCharacter, false, -1, {u"abcdefgh"}, true},
        {u"abc defghijkl", 40, kTrimWord, false, -1, {u"abc"}, true},
        {u"abcdefghijkl", 40, kTrimEllipsisCharacter, false, -1, {u"abcde..."}, true},
        {u"abcdefghijkl", 10, kTrimEllipsisCharacter, false, -1, {u"..."}, true},
        {u"abc defghijkl", 40, kTrimEllipsisWord, false, -1, {u"abc..."}, true},
        // The last three units of the text follow the dots.
        {u"abcdefghijkl", 40, kTrimEllipsisKeepEnd, false, -1, {u"ab...jkl"}, true},
        // Only the first line of a wrapped text fits: it takes the rest of the text, trimmed.
        {u"aaa bbb ccc", 20, kTrimEllipsisCharacter, true, 20, {u"a..."}, true},
        // A wrapped line keeps the blank it breaks at.
        {u"aaa bbb", 20, kTrimNone, true, -1, {u"aaa ", u"bbb"}, false},
        {u"aaa bbb ccc", 20, kTrimNone, true, 20, {u"aaa "}, true},
    };
    for (const TrimCase& c : cases) {
        GraphicsTextFormat format;
        format.trimming = c.trimming;
        format.wrap = c.wrap;
        std::vector<TextRectLine> lines;
        bool cut = !c.cut;
        layoutTextInRect(lines, c.text, c.width, *context, font, format, c.heightLimit, &cut);
        std::vector<std::u16string> texts;
        for (const TextRectLine& line : lines) texts.push_back(line.text);
        EXPECT_EQ(texts, c.lines) << std::string(c.text, c.text + std::u16string_view(c.text).size()) << " trimming "
                                  << c.trimming;
        EXPECT_EQ(cut, c.cut) << c.trimming;
    }
}

TEST_F(TextInRectTest, RotatedLinesTurnAboutTheRectangleCorner)
{
    GraphicsTextFormat centred;
    centred.horizontal = kTextCenter;
    const core::Rect rect{0, 0, 100, 50};
    core::Y4LogFont upright = font;
    EXPECT_EQ(textOriginInRect({0, 0}, 20, rect, 10, upright, centred, 80311), (core::Point{40, 0}));
    core::Y4LogFont turned = font;
    turned.orientation = 900;
    // The centring offset turns with the text, upwards on the screen.
    EXPECT_EQ(textOriginInRect({0, 0}, 20, rect, 10, turned, centred, 80311), (core::Point{0, -40}));
    // Up to version 80310 a text at 90 degrees swaps its offsets before turning.
    EXPECT_EQ(textOriginInRect({0, 0}, 20, rect, 10, turned, centred, 80310), (core::Point{40, 0}));
    // and negative orientations did not turn.
    turned.orientation = -900;
    EXPECT_EQ(textOriginInRect({0, 0}, 20, rect, 10, turned, centred, 80310), (core::Point{40, 0}));
}

}  // namespace
}  // namespace tabra
