// Cell texts on the recording target, whose fonts measure 6 units a character and 12 high: the
// text chosen, its colour, vertical place, block "#" form, wrapping, justification and turning.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "layout/painter/PaintPassFixture.h"
#include "layout/painter/TextSizeCache.h"
#include "model/measure/TextLayout.h"

namespace tabra::test {
namespace {

constexpr int32_t kCharWidth = RecordingPaintTarget::kMetrics.averageCharWidth;
constexpr int32_t kSide = kCharWidth / 2;
constexpr int32_t kLineHeight = 12;  // MulDiv(12 - 3, 4, 3)

std::string field(const std::string& line, const std::string& name)
{
    const std::string key = "\"" + name + "\":";
    const size_t at = line.find(key);
    if (at == std::string::npos) return {};
    const size_t start = at + key.size();
    if (line[start] == '"') return line.substr(start + 1, line.find('"', start + 1) - start - 1);
    return line.substr(start, line.find_first_of(",}", start) - start);
}
int32_t number(const std::string& line, const std::string& name) { return std::stoi(field(line, name)); }

CellFormat formatOf(std::initializer_list<std::pair<int, uint32_t>> properties)
{
    CellFormat format;
    for (const auto& [property, value] : properties) format.setProperty(property, value);
    return format;
}

class CellTextPaintTest : public PaintPassFixture {
public:
    TabraContentPainter& concrete()
    {
        painter->attach(document.get(), *layouter->getMetrics(), holder.get(), options);
        return *static_cast<TabraContentPainter*>(painter.get());
    }
    // Paints text directly, clipped to nothing, and answers the texts drawn.
    std::vector<std::string> draw(const std::u16string& text, const CellFormat& format, const core::Rect& rect,
                                  uint32_t color = 0)
    {
        TabraContentPainter& p = concrete();
        target->lines.clear();
        p.paintCellText(text, format, rect, false, nullptr, 0, color);
        return target->linesOf("drawText");
    }
    static std::vector<std::string> textsOf(const std::vector<std::string>& lines)
    {
        std::vector<std::string> out;
        for (const auto& line : lines) out.push_back(field(line, "text"));
        return out;
    }
    // The setTextJustification calls that stretch something.
    std::vector<std::string> stretches() const
    {
        std::vector<std::string> out;
        for (const auto& line : target->linesOf("setTextJustification"))
            if (line != R"({"op":"setTextJustification","extra":0,"count":0})") out.push_back(line);
        return out;
    }
};

TEST_F(CellTextPaintTest, ANumberThatDoesNotFitItsBlockShowsHashes)
{
    struct Case {
        uint32_t placement;
        const char* shown;
    };
    // 8 characters and the two side margins need 54 units; the rectangle is 40 wide.
    const Case cases[] = {{2, "########"}, {0, "12345678"}, {1, "12345678"}};
    for (const Case& c : cases) {
        const auto texts = draw(u"12345678", formatOf({{kPropTextPlacement, c.placement}}), {0, 0, 40, 20});
        EXPECT_EQ(textsOf(texts), std::vector<std::string>{c.shown}) << "placement " << c.placement;
    }
    // A block that is wide enough keeps the number.
    EXPECT_EQ(textsOf(draw(u"12345678", formatOf({{kPropTextPlacement, 2}}), {0, 0, 60, 20})),
              std::vector<std::string>{"12345678"});
}

TEST_F(CellTextPaintTest, MarkedNegativeNumbersTakeTheMarkColour)
{
    options.markColor = 0x0000FF;
    options.textColor = 0x111111;
    struct Case {
        const char16_t* text;
        bool blackAndWhite;
        uint32_t color;
    };
    const Case cases[] = {
        {u"  - 5", false, 0x0000FF},
        {u"-", false, 0x111111},
        {u"-   ", false, 0x111111},
        {u"5", false, 0x111111},
        {u"  - 5", true, 0x111111},
    };
    for (const Case& c : cases) {
        options.blackAndWhite = c.blackAndWhite;
        draw(c.text, formatOf({{kPropMarkNegatives, 1}}), {0, 0, 100, 20}, 0x111111);
        const auto fonts = target->linesOf("selectFont");
        ASSERT_EQ(fonts.size(), 1u);
        EXPECT_EQ(number(fonts[0], "color"), int32_t(c.color)) << core::utf16_to_utf8(c.text);
    }
}

TEST_F(CellTextPaintTest, VerticalAlignmentPlacesASingleLine)
{
    struct Case {
        uint32_t vertical;
        int32_t y;
    };
    // A rectangle 40 high (edges inclusive): bottom puts the line's bottom on it, centre halves
    // what is left.
    const Case cases[] = {{0, 0}, {8, 40 - kLineHeight + 1}, {24, (40 - kLineHeight + 1) / 2}};
    for (const Case& c : cases) {
        const auto texts = draw(u"abc", formatOf({{kPropVerticalAlignment, c.vertical}}), {0, 0, 100, 40});
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(number(texts[0], "y"), c.y) << "alignment " << c.vertical;
        EXPECT_EQ(number(texts[0], "x"), kSide);
    }
}

TEST_F(CellTextPaintTest, TheIndentMovesTheTextAwayFromItsAlignedSide)
{
    const int32_t charWidth = measure->getZoomScale().charWidth;
    ASSERT_GT(charWidth, 0);
    struct Case {
        uint32_t alignment;
        int32_t x;
    };
    // Two characters of indent: from the left edge for left alignment, from the right edge for
    // right alignment ("abc" is 18 units wide).
    const core::Rect rect{0, 0, 200, 20};
    for (const Case& c : {Case{0, kSide + 2 * charWidth}, Case{2, 200 - kSide - 2 * charWidth - 18}}) {
        TabraContentPainter& p = concrete();
        target->lines.clear();
        p.paintCellText(u"abc", formatOf({{kPropHorizontalAlignment, c.alignment}, {kPropVerticalAlignment, 0}}), rect, false,
                        nullptr, 2, 0);
        const auto texts = target->linesOf("drawText");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(number(texts[0], "x"), c.x) << "alignment " << c.alignment;
    }
}

TEST_F(CellTextPaintTest, TabsAndLineEndsAreExpanded)
{
    EXPECT_EQ(textsOf(draw(u"a\tb", formatOf({{kPropVerticalAlignment, 0}}), {0, 0, 200, 60})),
              std::vector<std::string>{"a   b"});
    const auto lines = draw(u"a\r\nb", formatOf({{kPropVerticalAlignment, 0}}), {0, 0, 200, 60});
    ASSERT_EQ(textsOf(lines), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(number(lines[1], "y") - number(lines[0], "y"), kLineHeight);
}

TEST_F(CellTextPaintTest, WrappedTextBreaksBeforeTheWordThatReachesTheWidth)
{
    // 50 units between the side margins: "aaa bbb" (42) fits, "aaa bbb ccc" (66) does not.
    const core::Rect rect{0, 0, 50 + 2 * kSide, 100};
    const auto lines = draw(u"aaa bbb ccc", formatOf({{kPropTextPlacement, 3}, {kPropVerticalAlignment, 0}}), rect);
    ASSERT_EQ(textsOf(lines), (std::vector<std::string>{"aaa bbb ", "ccc"}));
    EXPECT_EQ(number(lines[0], "y"), 0);
    EXPECT_EQ(number(lines[1], "y"), kLineHeight);
    // Centred lines: each in the middle of the 50 units.
    const auto centred = draw(u"aaa bbb ccc",
                              formatOf({{kPropTextPlacement, 3}, {kPropVerticalAlignment, 0}, {kPropHorizontalAlignment, 6}}), rect);
    ASSERT_EQ(centred.size(), 2u);
    EXPECT_EQ(number(centred[0], "x"), kSide + (50 - 48) / 2);
    EXPECT_EQ(number(centred[1], "x"), kSide + (50 - 18) / 2);
}

TEST_F(CellTextPaintTest, JustifiedLinesAreStretchedOnlyOverTheirBreaks)
{
    struct Case {
        const char* what;
        const char16_t* text;
        std::vector<std::string> shown;
        std::vector<std::string> stretches;
    };
    const std::string twoBreaks = R"({"op":"setTextJustification","extra":2,"count":2})";
    const Case cases[] = {
        // "aa bb cc" is 48 of 50 units: 2 units over its 2 blanks; the last line is not stretched.
        {"two lines", u"aa bb cc dd", {"aa bb cc", "dd"}, {twoBreaks}},
        // A no-break space counts as a break and is drawn as a blank.
        {"no-break space", u"aa\u00A0bb cc dd", {"aa bb cc", "dd"}, {twoBreaks}},
        // The last line of a paragraph is not stretched.
        {"paragraph end", u"aa bb\ncc dd ee ff", {"aa bb", "cc dd ee", "ff"}, {twoBreaks}},
        // One word on the line: nothing to spread the width over, the line stays as it is.
        {"no breaks", u"abcdefg hij", {"abcdefg", "hij"}, {}},
        // A word wider than the line is cut inside and not stretched.
        {"cut word", u"abcdefghijkl", {"abcdefgh", "ijkl"}, {}},
    };
    for (const Case& c : cases) {
        const auto lines = draw(c.text, formatOf({{kPropHorizontalAlignment, 4}, {kPropVerticalAlignment, 0}, {kPropTextPlacement, 3}}),
                                {0, 0, 50 + 2 * kSide, 100});
        EXPECT_EQ(textsOf(lines), c.shown) << c.what;
        EXPECT_EQ(stretches(), c.stretches) << c.what;
        for (const auto& line : target->linesOf("setTextJustification"))
            EXPECT_FALSE(number(line, "count") == 0 && number(line, "extra") != 0) << c.what << ": " << line;
    }
}

TEST_F(CellTextPaintTest, VerticalTextBreaksAgainstTheHeight)
{
    // 24 units wide between the margins, 50 high: straight the text takes three lines, turned by
    // 90 degrees two, broken against the height.
    const core::Rect rect{0, 0, 24 + 2 * kSide, 50};
    const auto straight = draw(u"aaa bbb ccc", formatOf({{kPropTextPlacement, 3}, {kPropVerticalAlignment, 0}}), rect);
    EXPECT_EQ(textsOf(straight), (std::vector<std::string>{"aaa ", "bbb ", "ccc"}));
    const auto turned =
        draw(u"aaa bbb ccc", formatOf({{kPropTextPlacement, 3}, {kPropVerticalAlignment, 0}, {kPropTextOrientation, 900}}), rect);
    ASSERT_EQ(textsOf(turned), (std::vector<std::string>{"aaa bbb ", "ccc"}));
    // The second line starts one line height further along the turned line direction.
    const double s = std::sin(900 * 3.14159 / 1800);
    EXPECT_EQ(number(turned[1], "x") - number(turned[0], "x"), int32_t(kLineHeight * s));
    EXPECT_EQ(number(turned[1], "y"), number(turned[0], "y"));
    // The font is turned with the text.
    core::Font font = concrete().cellFont(formatOf({{kPropTextOrientation, 900}}));
    EXPECT_EQ(font.logFont().escapement, 900);
    EXPECT_EQ(font.logFont().orientation, 900);
}

TEST_F(CellTextPaintTest, TurnedJustifiedTextStretchesEveryLineButTheLast)
{
    // Broken against the height of 50 at 90 degrees: "aa bb" ends a paragraph but is stretched;
    // "cc dd ee" is the last line of the text.
    const auto lines = draw(u"aa bb\ncc dd ee",
                            formatOf({{kPropHorizontalAlignment, 4}, {kPropVerticalAlignment, 0}, {kPropTextPlacement, 3},
                                      {kPropTextOrientation, 900}}),
                            {0, 0, 30, 50});
    EXPECT_EQ(textsOf(lines), (std::vector<std::string>{"aa bb", "cc dd ee"}));
    // The lines are stretched to the widest one (48 units) and one side margin: "aa bb" (30) gets
    // the 21 left over.
    EXPECT_EQ(stretches(), std::vector<std::string>{R"({"op":"setTextJustification","extra":21,"count":1})"});
}

TEST_F(CellTextPaintTest, MeasuringAWrappedTextStopsAtOneHundredLines)
{
    std::u16string text;
    for (int i = 0; i < 150; ++i) text += u"x\n";
    text += u"x";
    TabraContentPainter& p = concrete();
    core::Font font;
    target->selectFont(font, 0, false, nullptr);
    struct Case {
        bool noWrap;
        int32_t lines;
    };
    for (const Case& c : {Case{false, kMaxWrappedLines}, Case{true, 151}}) {
        const core::Rect r = p.layoutText(text, {0, 0, 100, 10}, 0, 0, true, c.noWrap, nullptr, 0);
        EXPECT_EQ(r.height(), c.lines * kLineHeight) << "noWrap " << c.noWrap;
    }
}

TEST_F(CellTextPaintTest, ATextWithoutRoomPaintsNothingAndLeavesNoClip)
{
    target->fontFits = false;
    const core::Rect clip{0, 0, 10, 10};
    TabraContentPainter& p = concrete();
    target->lines.clear();
    p.paintCellText(u"abc", CellFormat(), {0, 0, 100, 20}, false, &clip, 0, 0);
    EXPECT_TRUE(target->linesOf("drawText").empty());
    EXPECT_TRUE(target->linesOf("setClipRect").empty());
    EXPECT_TRUE(target->linesOf("endCellText").empty());
}

TEST_F(CellTextPaintTest, AParameterCellShowsItsNameInAngleBrackets)
{
    ContentRecord content;
    content.setTextString(u"Amount");
    document->setCellContent(1, 1, content);
    setCellFormat(1, 1, {{kPropFillType, kFillParameter}});
    paint();
    EXPECT_EQ(textsOf(target->linesOf("drawText")), std::vector<std::string>{"<Amount>"});
}

TEST_F(CellTextPaintTest, AMergedCellsTextIsCentredOverTheWholeArea)
{
    setCellFormat(1, 1, {{kPropHorizontalAlignment, 6}});
    setText(1, 1, u"ab");
    merge(1, 1, 2, 3);
    paint();
    const core::Rect area = areaRect(1, 1, 2, 3);
    const auto texts = target->linesOf("drawText");
    ASSERT_EQ(texts.size(), 1u);
    const int32_t available = area.width() - 2 * kSide;
    EXPECT_EQ(number(texts[0], "x"), area.left + kSide + (available - 2 * kCharWidth) / 2);
    // Bottom alignment when the format has none.
    EXPECT_EQ(number(texts[0], "y"), area.bottom - kLineHeight + 1);
}

TEST(TextSizeCacheTest, KeepsTheMostRecentlyUsedEntries)
{
    TextSizeCache cache;
    auto key = [](int i) { return TextSizeKey{.text = u"t", .width = i}; };
    for (int i = 0; i < int(kTextSizeCacheEntries); ++i) cache.store(key(i), {0, 0, i, i});
    ASSERT_EQ(cache.find(key(0)), (core::Rect{0, 0, 0, 0}));  // now the most recent
    cache.store(key(1000), {1, 1, 1, 1});
    EXPECT_EQ(cache.size(), kTextSizeCacheEntries);
    EXPECT_TRUE(cache.find(key(0)));
    EXPECT_FALSE(cache.find(key(1)));  // the least recently used went
    EXPECT_TRUE(cache.find(key(2)));
    TextSizeKey otherFont = key(2);
    otherFont.font.logFont().weight = 700;
    EXPECT_FALSE(cache.find(otherFont));
}

TEST_F(CellTextPaintTest, ALongTextIsMeasuredOnceThroughTheCache)
{
    const std::u16string text(kCachedTextLength + 1, u'a');
    TabraContentPainter& p = concrete();
    core::Font font;
    target->selectFont(font, 0, false, nullptr);
    const core::Rect first = p.layoutText(text, {0, 0, 100, 10}, 0, 0, true, false, nullptr, 0);
    EXPECT_EQ(p.cachedTextSizes(), 1u);
    EXPECT_EQ(p.layoutText(text, {0, 0, 100, 10}, 0, 0, true, false, nullptr, 0), first);
    EXPECT_EQ(p.cachedTextSizes(), 1u);
    // Short texts are not kept.
    p.layoutText(u"short", {0, 0, 100, 10}, 0, 0, true, false, nullptr, 0);
    EXPECT_EQ(p.cachedTextSizes(), 1u);
}

}  // namespace
}  // namespace tabra::test
