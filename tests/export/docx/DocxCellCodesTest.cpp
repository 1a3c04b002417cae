// The values the Word writer gives the document's codes: border styles, shading patterns, text
// directions (the angle taken modulo a full turn), colours, texts with characters XML forbids and
// the writing direction of runs.
#include <gtest/gtest.h>

#include "core/Utf.h"
#include "export/docx/DocxCellCodes.h"
#include "export/docx/DocxTextRuns.h"
#include "export/docx/DocxXmlPart.h"

namespace tabra {
namespace {

TEST(DocxCellCodesTest, LineKindsBecomeBorderStyles)
{
    // Kind 99 stands for a code outside the table: it falls back to the same style as kind 4.
    const struct {
        uint32_t kind;
        const char16_t* style;
    } cases[] = {{0, u"none"},   {1, u"single"},       {2, u"dotted"},     {3, u"double"},
                 {4, u"dotDotDash"}, {5, u"dashed"}, {6, u"dashSmallGap"}, {99, u"dotDotDash"}};
    for (const auto& c : cases) EXPECT_EQ(docxBorderStyle(c.kind), c.style) << c.kind;
}

TEST(DocxCellCodesTest, FillPatternsBecomeShadingPatternsAndAPlainFillShowsTheBackColour)
{
    // Different codes may share a shading: 8 and 17 both give reverseDiagStripe. The unlisted 200
    // falls back to clear, as 0 and 255 do.
    const struct {
        uint32_t pattern;
        const char16_t* shading;
    } cases[] = {{0, u"clear"},        {1, u"horzCross"},     {2, u"diagCross"},         {3, u"thinDiagCross"},
                 {4, u"thinHorzCross"}, {5, u"diagStripe"},   {6, u"vertStripe"},        {7, u"horzStripe"},
                 {8, u"reverseDiagStripe"}, {12, u"thinReverseDiagStripe"}, {14, u"thinDiagStripe"},
                 {17, u"reverseDiagStripe"}, {255, u"clear"}, {200, u"clear"}};
    for (const auto& c : cases) EXPECT_EQ(docxShadingPattern(c.pattern), c.shading) << c.pattern;
}

TEST(DocxCellCodesTest, TextDirectionsTakeTheAngleModuloAFullTurn)
{
    // A full turn is 3600, so 4500 counts as 900, -900 as 2700 and -2700 as 900. The pairs 459 and
    // 460, 1800 and 1810, 3140 and 3150 stand on both sides of the points where the direction
    // changes. No orientation gives the same as 0.
    const struct {
        std::optional<int32_t> orientation;
        const char16_t* direction;
    } cases[] = {{std::nullopt, u"lrTb"}, {0, u"lrTb"},    {459, u"lrTb"},  {460, u"btLr"},   {900, u"btLr"},
                 {1800, u"btLr"},         {1810, u"tbRl"}, {2700, u"tbRl"}, {-900, u"tbRl"},  {3140, u"tbRl"},
                 {3150, u"lrTb"},         {4500, u"btLr"}, {-2700, u"btLr"}, {-3600, u"lrTb"}};
    for (const auto& c : cases)
        EXPECT_EQ(docxTextDirectionName(docxTextDirection(c.orientation)), c.direction) << c.orientation.value_or(-1);
}

TEST(DocxCellCodesTest, ColoursAreSixHexadecimalDigitsRedFirst)
{
    // Red is the lowest byte of the number: 0x563412 has red 12, green 34 and blue 56. Zero keeps
    // all six digits.
    EXPECT_EQ(docxColorHex(0x563412), u"123456");
    EXPECT_EQ(docxColorHex(0xFF), u"FF0000");
    EXPECT_EQ(docxColorHex(0), u"000000");
}

TEST(DocxCellCodesTest, TheWriterEscapesAttributeValuesAndKeepsTextWithForbiddenCharactersWellFormed)
{
    DocxXmlPart part;
    part.start(u"w:document");
    part.attribute(u"xmlns:w", u"urn:w");
    part.attribute(u"w:name", u"A&B \"quoted\" <face>");
    part.text(u"cell\u0007text");
    part.end();
    const std::vector<uint8_t> bytes = part.finish();
    const std::string xml(bytes.begin(), bytes.end());
    EXPECT_NE(xml.find("w:name=\"A&amp;B &quot;quoted&quot; &lt;face&gt;\""), std::string::npos) << xml;
    // The bell character U+0007 may not occur in XML, so U+FFFD takes its place, in UTF-8 the
    // bytes EF BF BD.
    EXPECT_NE(xml.find("cell\xEF\xBF\xBDtext"), std::string::npos) << xml;
}

TEST(DocxCellCodesTest, RunsChangeWithTheWritingDirectionAndSpacesStayWithTheRunBefore)
{
    const std::u16string hebrew = u"\u05E9\u05DC\u05D5\u05DD";
    const std::vector<DirectionalRun> runs = splitDirectionalRuns(u"Latin " + hebrew + u" " + hebrew + u" end");
    // The space between the two Hebrew words does not split their run, and the one after them
    // stays with it, so the last run starts at "end".
    const std::vector<DirectionalRun> expected = {{u"Latin ", false}, {hebrew + u" " + hebrew + u" ", true}, {u"end", false}};
    EXPECT_EQ(runs, expected);
    // An empty text has no runs at all, so callers may not take the first one unchecked.
    EXPECT_TRUE(splitDirectionalRuns(u"").empty());
    EXPECT_EQ(splitDirectionalRuns(u"\u0645\u0631\u062D\u0628\u0627").front().rightToLeft, true);
}

}  // namespace
}  // namespace tabra
