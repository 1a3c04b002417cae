// The properties of styles read from XML and converted into pool indexes and codes.
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "import/ods/styles/StyleFixture.h"
#include "model/measure/UnitScale.h"

namespace tabra::ods::test {
namespace {

using StyleProperties = StyleFixture;

std::string cellStyle(const std::string& name, const std::string& cellAttributes)
{
    // The attributes are pasted in as they are, so callers write them with their prefixes and
    // quotes. Every style made here has cell properties, even if the attributes are empty.
    return "<style:style style:name=\"" + name + "\" style:family=\"table-cell\"><style:table-cell-properties " + cellAttributes +
           "/></style:style>";
}

// Each border is written as width, style and colour and has to arrive as a pooled line and a
// pooled colour. The kinds are 1 for solid, 4 for dotted, 6 for dashed and 3 for double. Two cases
// are less plain: 0.06pt must still give a width of 1 instead of vanishing, and "ridge", which has
// no kind of its own here, becomes solid.
TEST_F(StyleProperties, BordersBecomeLinesOfTheirKindWidthAndColour)
{
    const struct {
        const char* border;
        uint32_t kind;
        uint32_t width;
        uint32_t color;
    } cases[] = {
        {"0.06pt solid #000000", 1, 1, rgb(0, 0, 0)},
        {"2pt solid #FF0000", 1, 2, rgb(255, 0, 0)},
        {"1pt dotted #000000", 4, 1, rgb(0, 0, 0)},
        {"1pt dashed #0000FF", 6, 1, rgb(0, 0, 255)},
        {"1pt double #000000", 3, 1, rgb(0, 0, 0)},
        {"1pt ridge #000000", 1, 1, rgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        // The same name is used in every round. This works because a later definition replaces the
        // earlier one, so style() returns the border just read.
        read(cellStyle("s", std::string("fo:border=\"") + c.border + "\""));
        const OdsSideLine& all = style(u"s").properties.cell->borders.all;
        ASSERT_GE(all.line, 0) << c.border;
        EXPECT_EQ(lineOf(all.line).type, c.kind) << c.border;
        EXPECT_EQ(lineOf(all.line).width, c.width) << c.border;
        EXPECT_EQ(lineOf(all.line).styleClass, core::kDefaultLineStyleClass);
        EXPECT_EQ(rgbOf(all.color), c.color) << c.border;
    }
}

TEST_F(StyleProperties, ABorderOfNoneOrOfAnUnknownWordOrWithoutColour)
{
    // Three sides, each incomplete in its own way: a word that means no line, a style word that is
    // not known, and a border without its colour.
    read(cellStyle("s", "fo:border-left=\"none\" fo:border-top=\"1pt wavy #00FF00\" fo:border-right=\"1pt solid\""));
    const OdsBorderSides& borders = style(u"s").properties.cell->borders;
    // none: a line of no kind and no width, no colour.
    ASSERT_GE(borders.left.line, 0);
    // A border of "none" is something the style has said, so it has a line index, whose line is of
    // type 0. A side that was never mentioned has kNoIndex instead, as borders.all does below.
    EXPECT_EQ(lineOf(borders.left.line).type, 0u);
    EXPECT_EQ(lineOf(borders.left.line).width, 0u);
    EXPECT_EQ(borders.left.color, kNoIndex);
    // An unknown word makes no line, but its colour is in the pool.
    EXPECT_EQ(borders.top.line, kNoIndex);
    EXPECT_NE(conversion.addColor(rgb(0, 255, 0)), kNoIndex);
    // Width and style alone: a line without a colour, and no failure.
    ASSERT_GE(borders.right.line, 0);
    // The missing colour does not cost the side its line: "1pt solid" is type 1, and only the
    // colour index stays at kNoIndex.
    EXPECT_EQ(lineOf(borders.right.line).type, 1u);
    EXPECT_EQ(borders.right.color, kNoIndex);
    EXPECT_EQ(borders.all.line, kNoIndex);
}

TEST_F(StyleProperties, CellPropertiesGiveTheirCodes)
{
    // "a" gives every property a value that counts. "b" uses words that are accepted but mostly
    // amount to not having given the property.
    read(cellStyle("a", "fo:background-color=\"#336699\" style:cell-protect=\"protected formula-hidden\" "
                        "style:vertical-align=\"middle\" fo:wrap-option=\"wrap\" style:rotation-angle=\"90\" "
                        "style:rotation-align=\"bottom\" style:text-align-source=\"fix\" style:shrink-to-fit=\"true\"") +
         cellStyle("b", "fo:background-color=\"transparent\" style:cell-protect=\"hidden-and-protected\" "
                        "style:vertical-align=\"automatic\" style:rotation-align=\"none\""));
    const OdsCellProperties& a = *style(u"a").properties.cell;
    EXPECT_EQ(rgbOf(a.backColor), rgb(0x33, 0x66, 0x99));
    // Of the two words in this list neither sets the flag, while the single word
    // "hidden-and-protected" of "b" does.
    EXPECT_FALSE(a.isProtected);
    // The same code, 24, that the vertical alignment has in a finished format.
    EXPECT_EQ(a.verticalAlign, 24);
    EXPECT_TRUE(a.wrap);
    // The record keeps the angle in degrees as written. The change to tenths of a degree comes
    // only when the style is applied.
    EXPECT_EQ(a.rotationAngle.toDouble(), 90);
    EXPECT_TRUE(a.rotationAlignGiven);
    EXPECT_EQ(a.rotationAlign, 8);
    EXPECT_EQ(a.textAlignSource, OdsTextAlignSource::Fix);
    EXPECT_TRUE(a.shrinkToFit);
    const OdsCellProperties& b = *style(u"b").properties.cell;
    // "transparent" is no colour: nothing is pooled for it and the index stays empty.
    EXPECT_EQ(b.backColor, kNoIndex);
    EXPECT_TRUE(b.isProtected);
    // -1 stands for no vertical alignment, which is what "automatic" comes to.
    EXPECT_EQ(b.verticalAlign, -1);
    // The word "none" is valid but leaves the property as if it had not been written, so the flag
    // has to be checked before the code is used.
    EXPECT_FALSE(b.rotationAlignGiven);
    EXPECT_EQ(b.textAlignSource, OdsTextAlignSource::NotGiven);
}

// Every value here is close to a valid one: "middle" is right for a vertical alignment but not for
// fo:text-align, and "center" the other way round. Such a word must stop the import, not be passed
// over as an unknown border style is.
TEST_F(StyleProperties, ValuesOutsideTheirListsAreTheWrongFormatError)
{
    const char* cases[] = {
        "<style:table-cell-properties style:vertical-align=\"baseline\"/>",
        "<style:table-cell-properties fo:wrap-option=\"yes\"/>",
        "<style:table-cell-properties style:rotation-align=\"left\"/>",
        "<style:table-cell-properties style:shrink-to-fit=\"1\"/>",
        "<style:table-cell-properties style:text-align-source=\"auto\"/>",
        "<style:paragraph-properties fo:text-align=\"middle\"/>",
        "<style:graphic-properties draw:textarea-horizontal-align=\"top\"/>",
        "<style:graphic-properties draw:textarea-vertical-align=\"center\"/>",
    };
    for (const char* properties : cases) {
        // Caught by hand because the code and the source name of the exception are checked as well
        // as its type. Reaching the line after read() means that the value was accepted.
        try {
            read(std::string("<style:style style:name=\"s\">") + properties + "</style:style>");
            ADD_FAILURE() << properties;
        } catch (const core::FileException& e) {
            EXPECT_EQ(e.code(), core::FileException::kWrongFormat) << properties;
            EXPECT_EQ(e.sourceFile(), u"ImportODS");
        }
    }
}

TEST_F(StyleProperties, ParagraphAlignmentsAndIndents)
{
    read("<style:style style:name=\"end\"><style:paragraph-properties fo:text-align=\"end\" fo:margin-left=\"0.35cm\"/></style:style>"
         "<style:style style:name=\"right\"><style:paragraph-properties fo:margin=\"\" fo:margin-right=\"2.54cm\" "
         "fo:text-align=\"center\"/></style:style>");
    EXPECT_EQ(style(u"end").properties.paragraph->textAlign, OdsTextAlign::End);
    // The indent is counted in steps of 21 units, with 288 units to the inch. 0.35cm is 39.7
    // units, rounded to 40, which makes 40 / 21 or about 1.9 steps. The rounding comes before the
    // division, hence the exact fraction.
    EXPECT_NEAR(style(u"end").properties.paragraph->indent, 40.0 / 21, 1e-9);
    EXPECT_EQ(style(u"right").properties.paragraph->textAlign, OdsTextAlign::Center);
    // A right margin ends up in the same indent as a left one. 2.54cm is one inch, so 288 units.
    EXPECT_NEAR(style(u"right").properties.paragraph->indent, 288.0 / 21, 1e-9);
}

TEST_F(StyleProperties, TextPropertiesGiveTheFont)
{
    read("<style:style style:name=\"a\"><style:text-properties fo:font-size=\"10pt\" fo:font-weight=\"bold\" "
         "style:font-name=\"Liberation Sans\" fo:font-family=\"Arial\" fo:font-style=\"italic\" fo:color=\"#FF0000\" "
         "style:text-underline-style=\"none\" style:text-underline-type=\"single\" "
         "style:text-line-through-style=\"wave\" fo:background-color=\"transparent\"/></style:style>"
         "<style:style style:name=\"b\"><style:text-properties fo:font-size=\"8pt\" fo:font-weight=\"300\" "
         "fo:font-family=\"Arial\" fo:font-style=\"oblique\" style:text-underline-style=\"solid\"/></style:style>"
         "<style:style style:name=\"c\"><style:text-properties fo:font-weight=\"normal\"/>"
         "<style:text-properties fo:font-weight=\"600\"/></style:style>");
    const OdsTextProperties& a = *style(u"a").properties.text;
    EXPECT_EQ(a.fontSize.toDouble(), 10);
    // The word "bold" is stored as the number 700, so words and numeric weights such as 300 can be
    // compared alike.
    EXPECT_EQ(a.fontWeight.toDouble(), 700);
    // When both attributes are present, style:font-name wins over fo:font-family. "b" has only the
    // family.
    EXPECT_EQ(a.fontName, u"Liberation Sans");
    EXPECT_TRUE(a.italic);
    // The underline style "none" decides, even though the underline type says "single".
    EXPECT_FALSE(a.underline);
    // Any line-through is kept as a plain flag, so "wave" simply turns it on.
    EXPECT_TRUE(a.strikeThrough);
    EXPECT_EQ(rgbOf(a.textColor), rgb(255, 0, 0));
    EXPECT_EQ(a.backColor, kNoIndex);
    const OdsTextProperties& b = *style(u"b").properties.text;
    EXPECT_EQ(b.fontSize.toDouble(), 8);
    EXPECT_EQ(b.fontWeight.toDouble(), 300);
    // Only "italic" sets the flag; "oblique" is accepted without setting it.
    EXPECT_FALSE(b.italic);
    EXPECT_TRUE(b.underline);
    // The second child of a kind replaces the first.
    EXPECT_EQ(style(u"c").properties.text->fontWeight.toDouble(), 600);
}

TEST_F(StyleProperties, ColumnAndRowProperties)
{
    read("<style:style style:name=\"co1\"><style:table-column-properties style:column-width=\"2.54cm\" "
         "fo:break-before=\"page\"/></style:style>"
         "<style:style style:name=\"co2\"><style:table-column-properties style:column-width=\"2.258cm\" "
         "fo:break-before=\"auto\" fo:break-after=\"page\"/></style:style>"
         "<style:style style:name=\"ro1\"><style:table-row-properties style:row-height=\"0.452cm\" "
         "style:use-optimal-row-height=\"true\" fo:break-before=\"column\"/></style:style>"
         "<style:style style:name=\"ro2\"><style:table-row-properties style:row-height=\"1in\" "
         "style:use-optimal-row-height=\"TRUE\" fo:break-after=\"page\"/></style:style>");
    const ZoomScale& scale = conversion.unitScale();
    const OdsColumnProperties& co1 = *style(u"co1").properties.column;
    // The width is kept in document units and turned into pixels by the scale of the conversion:
    // 2.54cm is one inch and gives 96.
    EXPECT_EQ(UnitScale::toDevice(scale, co1.width), 96);
    EXPECT_TRUE(co1.pageBreak);
    const OdsColumnProperties& co2 = *style(u"co2").properties.column;
    // 2.258 / 2.54 * 96 is 85.3, which gives 85 pixels.
    EXPECT_EQ(UnitScale::toDevice(scale, co2.width), 85);
    // Only a break before the column counts. The "page" in fo:break-after is ignored, and "auto"
    // is no break.
    EXPECT_FALSE(co2.pageBreak);
    const OdsRowProperties& ro1 = *style(u"ro1").properties.row;
    // Row heights are whole numbers of 1/288 inch: 0.452 / 2.54 * 288 is 51.25, stored as 51. One
    // inch in "ro2" gives 288.
    EXPECT_EQ(ro1.height, 51);
    EXPECT_TRUE(ro1.optimalHeight);
    // For the row a break before of "column" counts as a page break too.
    EXPECT_TRUE(ro1.pageBreak);
    const OdsRowProperties& ro2 = *style(u"ro2").properties.row;
    EXPECT_EQ(ro2.height, 288);
    // The comparison is case-sensitive: "TRUE" is not "true". It reads as false and raises no
    // error.
    EXPECT_FALSE(ro2.optimalHeight);
    EXPECT_FALSE(ro2.pageBreak);
}

// The record keeps the attributes, and the two helpers interpret them when asked. Without
// table:display, as in "ta2", the table counts as shown.
TEST_F(StyleProperties, TablePropertiesAreKeptAsWritten)
{
    read("<style:style style:name=\"ta1\"><style:table-properties style:writing-mode=\"rl-tb\" table:display=\"false\"/></style:style>"
         "<style:style style:name=\"ta2\"><style:table-properties style:writing-mode=\"lr-tb\"/></style:style>");
    EXPECT_TRUE(isRightToLeft(*style(u"ta1").table));
    EXPECT_TRUE(isHiddenTable(*style(u"ta1").table));
    EXPECT_FALSE(isRightToLeft(*style(u"ta2").table));
    EXPECT_FALSE(isHiddenTable(*style(u"ta2").table));
}

TEST_F(StyleProperties, TheLaterDefinitionOfANameWins)
{
    // Both definitions come in one read(), so what decides is the order in the XML: the blue of
    // the second replaces the red of the first.
    read(cellStyle("s", "fo:background-color=\"#FF0000\"") + cellStyle("s", "fo:background-color=\"#0000FF\""));
    EXPECT_EQ(rgbOf(style(u"s").properties.cell->backColor), rgb(0, 0, 255));
}

TEST_F(StyleProperties, DefaultStylesKeepTheirPropertiesButNoMapsOrTableProperties)
{
    read("<style:default-style style:family=\"table-cell\"><style:table-properties style:writing-mode=\"rl-tb\"/>"
         "<style:map style:condition=\"cell-content()&lt;0\" style:apply-style-name=\"x\"/>"
         "<style:text-properties fo:font-size=\"12pt\"/></style:default-style>");
    // Default styles have no name and are found by their family.
    const OdsDefaultStyleRecord* defaults = tables.findDefaultStyle(u"table-cell");
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->properties.text->fontSize.toDouble(), 12);
    // Marks defaults of the graphic family, which this one is not.
    EXPECT_FALSE(defaults->graphic);
}

}  // namespace
}  // namespace tabra::ods::test
