// Layout rules checked with a monospace measurer: every character 10 wide, every run 20 high.
// The font's metrics give a margin of 3, a top padding of 0, a bottom padding of 1 and a gap of 2
// between straight lines.
#include "model/measure/TextLayout.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/Exception.h"
#include "model/measure/LineBreaker.h"

namespace tabra {
namespace {

constexpr int32_t kCharWidth = 10;
constexpr int32_t kRunHeight = 20;

// m0 15, m1 3: font height MulDiv(12, 4, 3) = 16, one more than m0; m2 6: margin 3; m3 2.
core::FontMetrics monospaceMetrics()
{
    core::FontMetrics m;
    m.height = 15;
    m.internalLeading = 3;
    m.averageCharWidth = 6;
    m.externalLeading = 2;
    return m;
}

struct Monospace {
    int calls = 0;
    RunMeasurer measurer()
    {
        return [this](std::u16string_view run) {
            ++calls;
            return TextExtent{int32_t(run.size()) * kCharWidth, kRunHeight};
        };
    }
};

core::Rect layout(std::u16string_view text, core::Rect box, int32_t alignment = kAlignLeft, int32_t angle = 0,
                  bool noWrap = false, int32_t indent = 0, int32_t charWidth = 7)
{
    Monospace font;
    return layoutTextInBox(text, {box, alignment, angle, noWrap, indent}, monospaceMetrics(), charWidth,
                           font.measurer());
}

std::vector<std::u16string> lines(std::u16string_view text, int32_t alignment, bool noWrap, int64_t width)
{
    Monospace font;
    const RunMeasurer measure = font.measurer();
    LineBreaker breaker(text, alignment, noWrap, width, measure);
    std::vector<std::u16string> result;
    do {
        const LineSpan line = breaker.next();
        result.emplace_back(text.substr(line.start, line.end - line.start));
    } while (!breaker.atEnd());
    return result;
}

TEST(TextLayoutTest, NearVerticalTurnsAtTheirBoundaries)
{
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t angle;
        bool nearVertical;    // the layouts: broken against the height
        bool withinHalfTurn;  // a column's content width: wrapped within the row
    };
    const Case cases[] = {
        {0, false, false},        {450, false, false},      {451, true, true},        {1249, true, true},
        {1250, false, false},     {2250, false, false},     {2251, true, false},      {3149, true, false},
        {3150, false, false},     {-450, false, false},     {-451, true, true},       {-1249, true, true},
        {-1250, false, false},    {-2251, true, false},     {-3149, true, false},     {-3150, false, false},
        {3600, false, false},     {3600 + 451, true, false}, {3600 + 1250, false, false}, {-3600 - 900, true, false},
        {7200 + 2700, true, false}, {kMin, true, false},    {kMax, true, false},  // whole turns off: -848, 847
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isNearVertical(c.angle), c.nearVertical) << c.angle;
        EXPECT_EQ(isNearVerticalWithinHalfTurn(c.angle), c.withinHalfTurn) << c.angle;
    }
}

TEST(TextLayoutTest, ExpandsTabsToColumnsOfFourAndEndsLinesWithLineFeeds)
{
    const struct {
        std::u16string_view in;
        std::u16string_view out;
    } cases[] = {
        {u"plain", u"plain"},
        {u"", u""},
        {u"a\tb", u"a   b"},
        {u"\tx", u"    x"},
        {u"abcd\te", u"abcd    e"},
        {u"ab\t\tc", u"ab      c"},
        {u"a\r\nb", u"a\nb"},
        {u"a\rb", u"a\nb"},
        {u"a\r\r\nb", u"a\n\nb"},
        {u"a\n\tb", u"a\n    b"},
        {u"abc\r\tb", u"abc\n    b"},
    };
    for (const auto& c : cases) {
        std::u16string out = u"previous";
        expandTabs(c.in, out);
        EXPECT_EQ(out, c.out) << testing::PrintToString(std::u16string(c.in));
    }
}

TEST(TextLayoutTest, BreaksLinesAfterTheLastWordThatFits)
{
    const struct {
        std::u16string_view text;
        int32_t alignment;
        bool noWrap;
        int64_t width;
        std::vector<std::u16string> lines;
    } cases[] = {
        {u"", kAlignLeft, false, 80, {u""}},
        {u"aaa bbb ccc", kAlignLeft, false, 80, {u"aaa bbb ", u"ccc"}},
        // A width reached exactly does not fit.
        {u"aaa bbbb", kAlignLeft, false, 80, {u"aaa ", u"bbbb"}},
        // A word wider than the line is cut after the last character that fits.
        {u"abcdefghij", kAlignLeft, false, 35, {u"abc", u"def", u"ghi", u"j"}},
        // ... keeping at least one character.
        {u"abc", kAlignLeft, false, 5, {u"a", u"b", u"c"}},
        {u"ab", kAlignLeft, false, -6, {u"a", u"b"}},
        {u"a\nb", kAlignLeft, false, 80, {u"a", u"b"}},
        {u"a\n\nb", kAlignLeft, false, 80, {u"a", u"", u"b"}},
        {u"a\n", kAlignLeft, false, 80, {u"a"}},
        {u"\n", kAlignLeft, false, 80, {u""}},
        // Without wrapping lines end only at line feeds.
        {u"aaaa bbbb cccc", kAlignLeft, true, 20, {u"aaaa bbbb cccc"}},
        {u"aaaa bbbb\ncc", kAlignRight, true, 20, {u"aaaa bbbb", u"cc"}},
        // Justified lines wrap also without wrapping, lose the spaces at their ends, and the
        // lines that do not follow a line feed lose their leading spaces.
        {u"  aa bb cc\n  dd", kAlignJustify, false, 50, {u"  aa", u"bb", u"cc", u"  dd"}},
        {u"aa   bb cc", kAlignJustify, false, 45, {u"aa", u"bb ", u"cc"}},
        // Spaces dropped before a line feed leave the line feed ending that line: no empty line.
        {u"ab \ncd", kAlignJustify, false, 80, {u"ab", u"cd"}},
        {u"ab  \n  cd \n", kAlignJustify, true, 80, {u"ab", u"  cd"}},
        // ... except where the word that does not fit ends the text.
        {u"aaaa bbbb", kAlignJustify, true, 60, {u"aaaa ", u"bbbb"}},
        // Other alignments keep the spaces behind the last word.
        {u"aa   bb cc", kAlignLeft, false, 45, {u"aa   ", u"bb ", u"cc"}},
        // A surrogate pair is one character.
        {u"\U0001F600\U0001F600", kAlignLeft, false, 25, {u"\U0001F600", u"\U0001F600"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lines(c.text, c.alignment, c.noWrap, c.width), c.lines)
            << testing::PrintToString(std::u16string(c.text)) << " width " << c.width;
}

// The line-breaking rules step by step as they are stated, measuring at every word end: the
// reference for the prefix search of LineBreaker.
std::vector<LineSpan> referenceLines(std::u16string_view t, int32_t alignment, bool noWrap, int64_t available,
                                     const RunMeasurer& measure)
{
    const auto width = [&](size_t from, size_t to) -> int64_t {
        return from == to ? 0 : measure(t.substr(from, to - from)).width;
    };
    const auto endsLine = [&](size_t at) { return at == t.size() || t[at] == u'\n'; };
    const bool justify = alignment == kAlignJustify;
    std::vector<LineSpan> result;
    size_t p = 0;
    bool afterLineFeed = true;
    do {
        if (justify && !afterLineFeed)
            while (p < t.size() && t[p] == u' ') ++p;
        const size_t start = p;
        size_t end = p;
        int64_t words = 0;
        while (!endsLine(p)) {
            while (p < t.size() && t[p] != u' ' && t[p] != u'\n') ++p;
            if (noWrap && !justify) {
                if (p < t.size() && t[p] == u' ') ++p;
            } else if (width(start, p) >= available) {
                if (words == 0) {
                    end = start + 1;
                    while (width(start, end) < available) ++end;
                    if (end - start > 1) --end;
                }
                break;
            } else if (p < t.size() && t[p] == u' ') {
                ++p;
            }
            end = p;
            ++words;
        }
        size_t shown = end;
        if (justify && words >= 1 && p != t.size())
            for (int64_t dropped = 0; dropped < words && shown > start && t[shown - 1] == u' '; ++dropped) --shown;
        result.push_back({start, shown});
        p = end;
        afterLineFeed = p < t.size() && t[p] == u'\n';
        if (afterLineFeed) ++p;
    } while (p < t.size());
    return result;
}

TEST(TextLayoutTest, BreaksLinesAsTheRulesDoWordByWord)
{
    // Characters of different widths, one of none.
    const RunMeasurer measure = [](std::u16string_view run) {
        int32_t w = 0;
        for (char16_t c : run) w += c == u'W' ? 19 : c == u'i' ? 3 : c == u'z' ? 0 : c == u' ' ? 4 : 7;
        return TextExtent{w, kRunHeight};
    };
    std::mt19937 random(11);
    const char16_t alphabet[] = {u'a', u'W', u'i', u'z', u' ', u' ', u' ', u'\n'};
    for (int round = 0; round < 3000; ++round) {
        std::u16string text(random() % 48, u'a');
        for (char16_t& c : text) c = alphabet[random() % std::size(alphabet)];
        const int32_t alignments[] = {kAlignLeft, kAlignRight, kAlignJustify, kAlignCenter, 3};
        const int32_t alignment = alignments[random() % std::size(alignments)];
        const bool noWrap = random() % 2;
        const int64_t width = int64_t(random() % 90) - 5;
        LineBreaker breaker(text, alignment, noWrap, width, measure);
        std::vector<LineSpan> got;
        do got.push_back(breaker.next());
        while (!breaker.atEnd() && got.size() < 1000);
        ASSERT_EQ(got, referenceLines(text, alignment, noWrap, width, measure))
            << testing::PrintToString(text) << " alignment " << alignment << " noWrap " << noWrap << " width "
            << width;
    }
}

TEST(TextLayoutTest, FindsTheBreakOfALongParagraphWithFewMeasurements)
{
    const std::u16string text(20000, u'x');
    Monospace font;
    const RunMeasurer measure = font.measurer();
    LineBreaker breaker(text, kAlignLeft, false, 995, measure);
    EXPECT_EQ(breaker.next(), (LineSpan{0, 99}));
    EXPECT_LT(font.calls, 20);
}

TEST(TextLayoutTest, LaysOutStraightText)
{
    const struct {
        const char* name;
        std::u16string_view text;
        core::Rect box;
        int32_t alignment;
        bool noWrap;
        int32_t indent;
        core::Rect expected;
    } cases[] = {
        // One line measured as a space: top padding, its height, bottom padding; never ending
        // inside the box.
        {"empty", u"", {0, 0, 100, 50}, kAlignLeft, false, 0, {0, 0, 100, 21}},
        // A box of zero width: two margins and a space from the box's left.
        {"zero width", u"", {10, 5, 10, 50}, kAlignLeft, false, 0, {10, 5, 26, 26}},
        // Two lines, 20 + 2 + 20 high.
        {"wrapped", u"aaa bbb ccc", {0, 0, 86, 50}, kAlignLeft, false, 0, {0, 0, 86, 43}},
        // "a", three spaces, "b": 50 wide, beyond the box of 40.
        {"tab", u"a\tb", {0, 0, 40, 50}, kAlignLeft, true, 0, {0, 0, 56, 21}},
        {"spaces", u"a   b", {0, 0, 40, 50}, kAlignLeft, true, 0, {0, 0, 56, 21}},
        {"right", u"abcdef", {0, 0, 46, 50}, kAlignRight, true, 0, {-20, 0, 46, 21}},
        {"centre", u"abcdef", {0, 0, 46, 50}, kAlignCenter, true, 0, {-10, 0, 56, 21}},
        {"justified", u"abcdef", {0, 0, 46, 50}, kAlignJustify, true, 0, {0, 0, 46, 43}},
        {"other code", u"abcdef", {0, 0, 46, 50}, 3, true, 0, {0, 0, 66, 21}},
        // An indent of 5 characters of 7 leaves 9 of the 44: one character a line.
        {"indent", u"ab", {0, 0, 50, 50}, kAlignLeft, false, 5, {0, 0, 51, 43}},
        {"indent right", u"abcdef", {0, 0, 46, 50}, kAlignRight, true, 2, {-34, 0, 46, 21}},
        {"indent centre", u"abcdef", {0, 0, 46, 50}, kAlignCenter, true, 2, {-10, 0, 56, 21}},
        {"line feeds", u"a\r\nb\rc", {0, 0, 100, 50}, kAlignLeft, false, 0, {0, 0, 100, 65}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout(c.text, c.box, c.alignment, 0, c.noWrap, c.indent), c.expected) << c.name;
}

TEST(TextLayoutTest, StopsAWrappedStraightTextAfterAHundredLines)
{
    const std::u16string text(300, u'a');
    const core::Rect box{0, 0, 16, 50};  // 10 wide inside the margins: one character a line
    const int32_t hundredLines = 100 * kRunHeight + 99 * 2 + 1;
    EXPECT_EQ(layout(text, box).bottom, hundredLines);
    EXPECT_EQ(layout(text, box, kAlignJustify, 0, true).bottom, hundredLines);
    // Without wrapping the text is one line.
    EXPECT_EQ(layout(text, box, kAlignLeft, 0, true), (core::Rect{0, 0, 3006, 21}));
    std::u16string manyLines;
    for (int i = 0; i < 150; ++i) manyLines += u"a\n";
    EXPECT_EQ(layout(manyLines, box, kAlignLeft, 0, true).bottom, 150 * kRunHeight + 149 * 2 + 1);
}

TEST(TextLayoutTest, LaysOutTurnedText)
{
    const struct {
        const char* name;
        std::u16string_view text;
        core::Rect box;
        int32_t alignment;
        int32_t angle;
        core::Rect expected;
    } cases[] = {
        // A full turn takes the turned layout with no turn: anchored at the work area's left.
        {"full turn", u"ab", {0, 0, 100, 50}, kAlignLeft, 3600, {3, 0, 29, 21}},
        {"full turn right", u"ab", {0, 0, 100, 50}, kAlignRight, 3600, {3, 0, 29, 21}},
        // No line gap between turned lines, and no line limit.
        {"lines", u"a\nb\nc", {0, 0, 100, 50}, kAlignLeft, -3600, {3, 0, 19, 61}},
        // Nearly vertical lines have no width limit: one line 70 wide, turned upright.
        {"vertical", u"aaa bbb", {0, 0, 26, 50}, kAlignLeft, 900, {3, 0, 22, 76}},
        {"vertical below", u"aaa bbb", {0, 0, 26, 50}, kAlignLeft, -900, {3, 0, 22, 76}},
        // 30 degrees: the block 76 x 20 turned spans 74 x 54.
        {"thirty degrees", u"aaaaaaa", {0, 0, 200, 50}, kAlignLeft, 300, {3, 0, 77, 55}},
        // 45 degrees still wraps to the box: two lines "aaa " and "bbb", the block 46 x 40
        // turned spans 60 x 60.
        {"forty-five", u"aaa bbb", {0, 0, 46, 50}, kAlignLeft, 450, {3, 0, 63, 61}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout(c.text, c.box, c.alignment, c.angle), c.expected) << c.name;
}

TEST(TextLayoutTest, TurnedTextOfOneCharacterALineHasNoLineLimit)
{
    const std::u16string text(500, u'a');
    EXPECT_EQ(layout(text, {0, 0, 16, 50}, kAlignLeft, 3600).bottom, 500 * kRunHeight + 1);
}

TEST(TextLayoutTest, KeepsExtremeBoxesAndIndentsWithin32Bits)
{
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const core::Rect whole{kMin, kMin, kMax, kMax};
    EXPECT_EQ(layout(u"ab", whole), (core::Rect{kMin, kMin, kMax, kMin + 21}));
    EXPECT_EQ(layout(u"ab", whole, kAlignRight, 0, false, kMax, kMax).right, kMax);
    EXPECT_EQ(layout(u"ab", {kMax, kMax, kMax, kMax}, kAlignLeft, 0, false, kMax, kMax).bottom, kMax);
    const core::Rect turned = layout(u"ab", whole, kAlignCenter, 1800);
    // The line is centred in the huge box; the block of 26 turned half a turn spans 25 (cosine and
    // sine of the turn are taken with pi as 3.14159 and truncated).
    EXPECT_EQ(turned.left, kMin + 3);
    EXPECT_EQ(turned.right, kMin + 3 + 25);
}

TEST(TextLayoutTest, RefusesATextBeyondTheLayoutLimit)
{
    const std::u16string text(kMaxLayoutTextLength + 1, u'a');
    EXPECT_THROW(layout(text, {0, 0, 100, 50}), core::IllegalArgumentException);
}

TEST(TextLayoutTest, EveryLayoutEndsAndCoversEveryCharacter)
{
    std::mt19937 random(7);
    const char16_t alphabet[] = {u'a', u'b', u' ', u' ', u'\n', u'\t', u'\r'};
    for (int round = 0; round < 400; ++round) {
        std::u16string text(random() % 40, u'a');
        for (char16_t& c : text) c = alphabet[random() % std::size(alphabet)];
        const int32_t alignments[] = {kAlignLeft, kAlignRight, kAlignJustify, kAlignCenter};
        const int32_t alignment = alignments[random() % 4];
        const bool noWrap = random() % 2;
        const int64_t width = int64_t(random() % 60) - 10;
        std::u16string expanded;
        expandTabs(text, expanded);
        Monospace font;
        const RunMeasurer measure = font.measurer();
        LineBreaker breaker(expanded, alignment, noWrap, width, measure);
        size_t covered = 0;
        int count = 0;
        do {
            const LineSpan line = breaker.next();
            ASSERT_LE(line.start, line.end);
            ASSERT_GE(line.start, covered);
            // Only spaces and line feeds are left out between lines.
            for (size_t i = covered; i < line.start; ++i) ASSERT_TRUE(expanded[i] == u' ' || expanded[i] == u'\n');
            covered = line.end;
            ASSERT_LT(++count, 200) << "no progress";
        } while (!breaker.atEnd());
    }
}

}  // namespace
}  // namespace tabra
