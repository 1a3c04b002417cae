/*
 * Checks how marked-up text is measured: line breaks, wrapping, changes of font, and scaling by
 * resolution and zoom. Expected sizes are mostly built from the same context's plain text widths
 * and font heights instead of fixed pixel numbers. The tests therefore show that layout agrees
 * with plain measuring, not that either is right in itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Graphics.h"

namespace {

class GraphicsFormattedTextTest : public ::testing::Test {
protected:
    core::ComPtr<core::IGraphicsContext> context = core::create_graphics_factory()->createMeasuringContext();
    core::Y4LogFont base = pixels(u"Arial", 13);

    // A negative height is an em size in pixels, so no conversion from points takes place.
    static core::Y4LogFont pixels(std::u16string face, int32_t em)
    {
        core::Y4LogFont font;
        font.setFaceName(face);
        font.height = -em;
        return font;
    }
    // The defaults describe an unscaled screen: 96 dots per inch and a zoom of 100 percent. A
    // width of 0 means no limit, so nothing wraps even though wrap is on.
    core::Size measure(std::u16string_view markup, int32_t width = 0, int32_t resolution = 96, int32_t zoom = 100,
                       bool wrap = true)
    {
        core::Size size;
        context->measureFormattedText(size, markup, base, resolution, width, nullptr, core::FormattedTextOptions{wrap},
                                      zoom);
        return size;
    }
    int32_t width(std::u16string_view text, const core::Y4LogFont& font)
    {
        core::Rect rect;
        context->measureTextExtent(text.data(), int32_t(text.size()), 0, 0, font, true, rect);
        return rect.width();
    }
    int32_t lineHeight(const core::Y4LogFont& font)
    {
        core::FontMetrics metrics;
        context->getFontMetrics(font, metrics);
        return metrics.height;
    }
};

TEST_F(GraphicsFormattedTextTest, PlainTextMeasuresAsOneLine)
{
    EXPECT_EQ(measure(u"Hello, World"), (core::Size{width(u"Hello, World", base), lineHeight(base)}));
    EXPECT_EQ(measure(u"&lt;b&gt; &amp;"), (core::Size{width(u"<b> &", base), lineHeight(base)}));
    // Empty text has no width but still takes up one line.
    EXPECT_EQ(measure(u""), (core::Size{0, lineHeight(base)}));
}

TEST_F(GraphicsFormattedTextTest, LinesEndAtLineFeeds)
{
    int32_t widest = std::max({width(u"one", base), width(u"two", base), width(u"three", base), width(u"four", base)});
    // A line feed, a carriage return with a line feed, and a lone carriage return each end one
    // line, giving 4 lines here. The pair must not count twice.
    EXPECT_EQ(measure(u"one\ntwo\r\nthree\rfour"), (core::Size{widest, 4 * lineHeight(base)}));
    // The line after a final line feed counts even though it is empty.
    EXPECT_EQ(measure(u"\n"), (core::Size{0, 2 * lineHeight(base)}));
}

TEST_F(GraphicsFormattedTextTest, WrapsAtTheLastSpaceThatFits)
{
    int32_t two = width(u"aaa bbb", base);
    int32_t h = lineHeight(base);
    // A line exactly as wide as the limit fits, and the space at the break is not counted in its
    // width. One pixel less leaves a single word on each line, so the height grows from 2 to 3
    // lines.
    EXPECT_EQ(measure(u"aaa bbb ccc", two), (core::Size{two, 2 * h}));
    EXPECT_EQ(measure(u"aaa bbb ccc", two - 1), (core::Size{width(u"aaa", base), 3 * h}));
    EXPECT_EQ(measure(u"aaa bbb ccc", two - 1, 96, 100, false), (core::Size{width(u"aaa bbb ccc", base), h}));
    EXPECT_EQ(measure(u"aaa bbb ccc", 0), (core::Size{width(u"aaa bbb ccc", base), h}));
}

TEST_F(GraphicsFormattedTextTest, BreaksAWordWiderThanTheWidth)
{
    int32_t h = lineHeight(base);
    // The word splits as WW, WW, W, hence 3 lines.
    EXPECT_EQ(measure(u"WWWWW", width(u"WW", base)), (core::Size{width(u"WW", base), 3 * h}));
    // At least one character a line.
    EXPECT_EQ(measure(u"WWWWW", 1), (core::Size{width(u"W", base), 5 * h}));
}

TEST_F(GraphicsFormattedTextTest, MarkupChangesFaceAndSize)
{
    // 20 pt at 96 dpi: an em of 27 pixels.
    core::Y4LogFont times = pixels(u"Times New Roman", 27);
    EXPECT_EQ(measure(u"<font Times New Roman><fontsize 20>Big</></>"),
              (core::Size{width(u"Big", times), lineHeight(times)}));
    core::Y4LogFont large = pixels(u"Arial", 27);
    // The widths of the runs add up along the line, while the tallest run sets its height.
    EXPECT_EQ(measure(u"<fontsize 20>Big</> small"),
              (core::Size{width(u"Big", large) + width(u" small", base), lineHeight(large)}));
}

TEST_F(GraphicsFormattedTextTest, SizesFollowResolutionAndZoom)
{
    // A negative size is in pixels at 96 dpi.
    EXPECT_EQ(measure(u"<fontsize -26>x</>"),
              (core::Size{width(u"x", pixels(u"Arial", 26)), lineHeight(pixels(u"Arial", 26))}));
    // Resolution and zoom both multiply the size: 26 * 192 / 96 and 26 * 200 / 100 are each 52.
    core::Size doubled{width(u"x", pixels(u"Arial", 52)), lineHeight(pixels(u"Arial", 52))};
    EXPECT_EQ(measure(u"<fontsize -26>x</>", 0, 192), doubled);
    EXPECT_EQ(measure(u"<fontsize -26>x</>", 0, 96, 200), doubled);
    // The base font, taken in pixels at 96 dpi, too.
    EXPECT_EQ(measure(u"x", 0, 192), (core::Size{width(u"x", pixels(u"Arial", 26)), lineHeight(pixels(u"Arial", 26))}));
}

}  // namespace
