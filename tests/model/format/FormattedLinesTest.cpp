// Markup taken apart into lines of pieces of one face and size.
#include "model/format/FormattedLines.h"

#include <gtest/gtest.h>

namespace tabra {
namespace {

TEST(FormattedLinesTest, MarkupIsCutIntoLinesOfPieces)
{
    // Two newlines in a row leave an empty third line, so the text gives four lines, and the font
    // tag stays open across the first newline.
    const auto lines = formattedLines(u"ab<font Liberation Serif>c\nd&lt;</>e\n\n<fontsize 20>f</>");
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_EQ(lines[0].pieces.size(), 2u);
    EXPECT_EQ(lines[0].pieces[0].text, u"ab");
    EXPECT_EQ(lines[0].pieces[1].text, u"c");
    EXPECT_EQ(lines[0].pieces[1].markup, u"<font Liberation Serif>c</>");
    ASSERT_EQ(lines[1].pieces.size(), 2u);
    // The text of a piece is decoded, while its markup keeps the escape.
    EXPECT_EQ(lines[1].pieces[0].text, u"d<");
    EXPECT_EQ(lines[1].pieces[0].markup, u"<font Liberation Serif>d&lt;</>") << "a piece keeps its face on its line";
    EXPECT_EQ(lines[1].pieces[1].text, u"e");
    EXPECT_TRUE(lines[2].pieces.empty());
    EXPECT_EQ(lines[3].markup(), u"<fontsize 20>f</>");
    // Empty markup still gives one line, without pieces, so front() can be used on the result.
    EXPECT_EQ(formattedLines(u"").size(), 1u);
    EXPECT_TRUE(formattedLines(u"").front().pieces.empty());
}

TEST(FormattedLinesTest, APieceInAStyleIsEscapedMarkupInItsTags)
{
    core::FmtStyle style;
    // A style that sets neither face nor size adds no tags; only the text is escaped.
    EXPECT_EQ(markupInStyle(style, u"a<b&c"), u"a&lt;b&amp;c");
    style.faceName = u"A<B";
    style.size = -12;
    EXPECT_EQ(markupInStyle(style, u"x"), u"<font A&lt;B><fontsize -12>x</></>");
    // Reading the markup back and writing it again must change nothing, even with an escaped
    // character in the face name.
    EXPECT_EQ(formattedLines(markupInStyle(style, u"x")).front().pieces.front().markup, markupInStyle(style, u"x"));
}

}  // namespace
}  // namespace tabra
