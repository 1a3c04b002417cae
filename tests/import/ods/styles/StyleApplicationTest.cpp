// Cell and drawing formats built from styles, their maps, data styles, parents and defaults.
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "import/ods/OdsCellFormatState.h"
#include "import/ods/styles/CellStyleApplication.h"
#include "import/ods/styles/DrawingStyleApplication.h"
#include "import/ods/styles/StyleFixture.h"
#include "model/format/CellFormatProperties.h"

namespace tabra::ods::test {
namespace {

// A number data style with a text colour and, when mapStyle is given, a map to it.
std::string numberStyle(const std::string& name, const std::string& color, const std::string& mapCondition = "",
                        const std::string& mapStyle = "")
{
    // The condition goes into the attribute as given, so callers must write < and > as &lt; and
    // &gt;. It is ignored when mapStyle is empty.
    return "<number:number-style style:name=\"" + name + "\"><number:number number:decimal-places=\"2\"/>"
           "<style:text-properties fo:color=\"" + color + "\"/>" +
           (mapStyle.empty() ? "" : "<style:map style:condition=\"" + mapCondition + "\" style:apply-style-name=\"" + mapStyle + "\"/>") +
           "</number:number-style>";
}

// Runs styles through one applier over the fixture's tables. A test calls read() first, then
// cell() with the name of a style, the value type of the cell and, where a map has to decide, the
// cell's content.
class StyleApplication : public StyleFixture {
protected:
    OdsCellFormatState cell(std::u16string_view name, std::u16string_view valueType, std::u16string_view content = u"")
    {
        // Each call starts from a fresh state, so no format or font carries over from an earlier
        // cell. The content has to be in place before the style is applied, because the conditions
        // of maps are tested against it.
        OdsCellFormatState state;
        state.content = content;
        applier.applyCellStyle(name, valueType, state);
        return state;
    }

    // The format stores a pool index and not the colour, so the index is looked up in the document
    // before a test can compare it with rgb(). Without a background the result is empty: it equals
    // no colour and reads as false.
    std::optional<uint32_t> backRgb(const OdsCellFormatState& state)
    {
        const std::optional<uint32_t> index = state.format.findProperty(kPropBackColor);
        if (!index) return std::nullopt;
        return rgbOf(static_cast<int32_t>(*index));
    }

    // Built while the tables are still empty. It works on the fixture's own tables, so styles read
    // later by a test are found.
    CellStyleApplier applier{tables};
};

std::string styleOf(const std::string& name, const std::string& parent, const std::string& children)
{
    // An empty parent leaves the attribute out altogether, which makes the style the end of its
    // chain. Empty children give a style that sets nothing itself, so whatever shows on the cell
    // was inherited.
    return "<style:style style:name=\"" + name + "\" style:family=\"table-cell\"" +
           (parent.empty() ? "" : " style:parent-style-name=\"" + parent + "\"") + ">" + children + "</style:style>";
}

std::string background(const char* color) { return std::string("<style:table-cell-properties fo:background-color=\"") + color + "\"/>"; }

// For "red" both styles give a background and the child's #FF0000 must stay. "plain" gives none,
// so the parent's #0000FF comes through.
TEST_F(StyleApplication, AStyleWinsOverItsParent)
{
    read(styleOf("parent", "", background("#0000FF")) + styleOf("red", "parent", background("#FF0000")) + styleOf("plain", "parent", ""));
    EXPECT_EQ(backRgb(cell(u"red", u"float")), rgb(255, 0, 0));
    EXPECT_EQ(backRgb(cell(u"plain", u"float")), rgb(0, 0, 255));
    // No style of the chain touched the font.
    EXPECT_FALSE(cell(u"red", u"float").fontSet);
}

TEST_F(StyleApplication, AParentsAlignmentReachesTheCellBeforeTheValueTypesDefault)
{
    // "child" has no paragraph properties at all, "margins" has some but no alignment in them, and
    // "end" has an alignment of its own. The first two must inherit the centring; the third must
    // not.
    read(styleOf("centred", "", "<style:paragraph-properties fo:text-align=\"center\"/>") + styleOf("child", "centred", "") +
         styleOf("margins", "centred", "<style:paragraph-properties fo:margin-left=\"1cm\"/>") +
         styleOf("end", "centred", "<style:paragraph-properties fo:text-align=\"end\"/>") + styleOf("bare", "", ""));
    // The codes are 0 for left, 2 for right and 6 for centre. A float alone would give 2, so 6
    // shows that the whole parent chain is searched before the value type is asked.
    EXPECT_EQ(cell(u"child", u"float").format.findProperty(kPropHorizontalAlignment), 6u);
    // Paragraph properties that hold only a margin do not stop the search: the parent's 6 is
    // found, not the 0 of a string.
    EXPECT_EQ(cell(u"margins", u"string").format.findProperty(kPropHorizontalAlignment), 6u);
    EXPECT_EQ(cell(u"end", u"float").format.findProperty(kPropHorizontalAlignment), 2u);
    // Without any alignment: by the value type.
    EXPECT_EQ(cell(u"bare", u"float").format.findProperty(kPropHorizontalAlignment), 2u);
    EXPECT_EQ(cell(u"bare", u"string").format.findProperty(kPropHorizontalAlignment), 0u);
    // An empty value type is treated like a number here: right, not left.
    EXPECT_EQ(cell(u"bare", u"").format.findProperty(kPropHorizontalAlignment), 2u);
    // No style, no alignment.
    EXPECT_FALSE(cell(u"missing", u"float").format.hasProperty(kPropHorizontalAlignment));
}

// Here "a" and "b" are each other's parent and "self" is its own. Walking such a chain must end,
// and must still collect what every style on it gives: the colour from "a" and the 12pt of "b",
// which the font holds in tenths of a point as 120.
TEST_F(StyleApplication, ParentChainsThatComeBackEnd)
{
    read(styleOf("a", "b", background("#FF0000")) + styleOf("b", "a", "<style:text-properties fo:font-size=\"12pt\"/>") +
         styleOf("self", "self", background("#00FF00")));
    const OdsCellFormatState a = cell(u"a", u"string");
    EXPECT_EQ(backRgb(a), rgb(255, 0, 0));
    EXPECT_EQ(a.logFont.height, 120);
    EXPECT_EQ(backRgb(cell(u"self", u"string")), rgb(0, 255, 0));
}

TEST_F(StyleApplication, AParentChainLongerThanAnyRealOneIsCut)
{
    // Only s0, at the far end, has a background. From s5000 it is 5000 parents away and must not
    // be reached, while "near" gets to it through s3, s2, s1 and s0. The test leaves the exact
    // limit open between these two, and the cut is silent: no exception, just a missing colour.
    std::string styles = styleOf("s0", "", background("#FF0000"));
    for (size_t i = 1; i <= 5000; ++i) styles += styleOf("s" + std::to_string(i), "s" + std::to_string(i - 1), "");
    read(styles + styleOf("near", "s3", ""));
    EXPECT_FALSE(backRgb(cell(u"s5000", u"string")));
    EXPECT_EQ(backRgb(cell(u"near", u"string")), rgb(255, 0, 0));
}

// A map that holds puts the style it names before the style's own properties. With content -3 the
// condition is true and the red of "negative" beats the style's white; with 3 it is false and the
// white remains.
TEST_F(StyleApplication, AMapWhoseConditionHoldsComesFirst)
{
    read(styleOf("negative", "", background("#FF0000")) +
         styleOf("s", "", "<style:map style:condition=\"cell-content()&lt;0\" style:apply-style-name=\"negative\"/>" +
                              background("#FFFFFF")) +
         styleOf("loop", "", "<style:map style:condition=\"cell-content()&lt;0\" style:apply-style-name=\"loop\"/>" +
                                 background("#00FF00")));
    EXPECT_EQ(backRgb(cell(u"s", u"float", u"-3")), rgb(255, 0, 0));
    EXPECT_EQ(backRgb(cell(u"s", u"float", u"3")), rgb(255, 255, 255));
    // The map of "loop" leads back to "loop" itself. Following it must stop and still leave the
    // style's own green.
    EXPECT_EQ(backRgb(cell(u"loop", u"float", u"-3")), rgb(0, 255, 0));
}

// The style has no colour of its own and only names the data style "number". For 3 the condition
// value()>=0 holds and the blue of "positive" is used; for -3 it fails and the red of "number"
// itself stays.
TEST_F(StyleApplication, ADataStylesMapChoosesTheTextPropertiesOfItsStyle)
{
    read(numberStyle("positive", "#0000FF") + numberStyle("number", "#FF0000", "value()&gt;=0", "positive") +
         "<style:style style:name=\"s\" style:data-style-name=\"number\"/>");
    EXPECT_EQ(rgbOf(static_cast<int32_t>(*cell(u"s", u"float", u"3").format.findProperty(kPropTextColor))), rgb(0, 0, 255));
    EXPECT_EQ(rgbOf(static_cast<int32_t>(*cell(u"s", u"float", u"-3").format.findProperty(kPropTextColor))), rgb(255, 0, 0));
}

// Cell styles and data styles share one set of names. N1 ends as a data style, so applying it as a
// cell style is an error, and so is reaching it as the parent of "child". N2 is defined in the
// opposite order and works as a cell style.
TEST_F(StyleApplication, TheLatestDefinitionOfANameDecidesWhetherItIsADataStyle)
{
    read(styleOf("N1", "", background("#FF0000")) + numberStyle("N1", "#000000") + styleOf("child", "N1", "") +
         numberStyle("N2", "#000000") + styleOf("N2", "", background("#00FF00")));
    EXPECT_THROW(cell(u"N1", u"float"), core::FileException);
    EXPECT_THROW(cell(u"child", u"float"), core::FileException);
    EXPECT_EQ(backRgb(cell(u"N2", u"float")), rgb(0, 255, 0));
    // This lookup answers with null for the name of a data style, where applying the same name
    // throws.
    EXPECT_EQ(tables.findStyleIfAny(u"N1"), nullptr);
}

// Rotation and wrapping are not inherited one by one: the nearest style that has cell properties
// decides both, even when it mentions neither. "borders" only sets a border, yet it hides the
// parent's 45 degrees and wrapping. "plain" has no cell properties, so the parent's are used.
TEST_F(StyleApplication, AStyleWithCellPropertiesDecidesRotationAndWrapping)
{
    read(styleOf("parent", "", "<style:table-cell-properties style:rotation-angle=\"45\" fo:wrap-option=\"wrap\"/>") +
         styleOf("borders", "parent", "<style:table-cell-properties fo:border=\"1pt solid #000000\"/>") +
         styleOf("plain", "parent", ""));
    const OdsCellFormatState borders = cell(u"borders", u"string");
    // The orientation is written as 0 instead of being left out, whereas wrapping that is off
    // leaves no property behind.
    EXPECT_EQ(borders.format.findProperty(kPropTextOrientation), 0u);
    EXPECT_FALSE(borders.format.hasProperty(kPropTextPlacement));
    // A single fo:border has to reach all four sides, each as a line of type 1 (solid).
    for (const int side : {kPropLeftBorder, kPropTopBorder, kPropRightBorder, kPropBottomBorder})
        EXPECT_EQ(lineOf(static_cast<int32_t>(*borders.format.findProperty(side))).type, 1u);
    EXPECT_EQ(rgbOf(static_cast<int32_t>(*borders.format.findProperty(kPropBorderColor))), rgb(0, 0, 0));
    const OdsCellFormatState plain = cell(u"plain", u"string");
    // The format holds the angle in tenths of a degree, so 45 becomes 450. A text placement of 3
    // means wrapped.
    EXPECT_EQ(plain.format.findProperty(kPropTextOrientation), 450u);
    EXPECT_EQ(plain.format.findProperty(kPropTextPlacement), 3u);
}

TEST_F(StyleApplication, TheAllSidesBorderWinsOverASide)
{
    // In "s" the two attributes disagree about the top side; in "sides" there is no fo:border, so
    // each side stands for itself.
    read(styleOf("s", "", "<style:table-cell-properties fo:border=\"1pt solid #000000\" fo:border-top=\"2pt double #FF0000\"/>") +
         styleOf("sides", "", "<style:table-cell-properties fo:border-top=\"2pt double #FF0000\" fo:border-left=\"1pt solid #00FF00\"/>"));
    const OdsCellFormatState s = cell(u"s", u"string");
    // Type 1 is the solid line of fo:border. Type 3, the double line of fo:border-top, would mean
    // that the single side had won.
    EXPECT_EQ(lineOf(static_cast<int32_t>(*s.format.findProperty(kPropTopBorder))).type, 1u);
    const OdsCellFormatState sides = cell(u"sides", u"string");
    EXPECT_EQ(lineOf(static_cast<int32_t>(*sides.format.findProperty(kPropTopBorder))).type, 3u);
    // A side that no attribute names gets no property at all, not a line of type 0.
    EXPECT_FALSE(sides.format.hasProperty(kPropBottomBorder));
    // The left side's colour comes first.
    EXPECT_EQ(rgbOf(static_cast<int32_t>(*sides.format.findProperty(kPropBorderColor))), rgb(0, 255, 0));
}

// The flags can be switched on by a style but not off. The child's font-style "normal" counts as
// not given, so the italic of the parent still shows. Weight and size come from the parent as
// well, because the child is silent about them.
TEST_F(StyleApplication, FontsFromTextPropertiesAndFalseFlagsLeaveThemOpen)
{
    read(styleOf("parent", "", "<style:text-properties fo:font-style=\"italic\" fo:font-weight=\"bold\" fo:font-size=\"14pt\" "
                               "style:font-name=\"Parent Face\"/>") +
         styleOf("child", "parent", "<style:text-properties fo:font-style=\"normal\" fo:font-family=\"Child Face\" "
                                    "style:text-underline-style=\"solid\" fo:color=\"#00FF00\"/>"));
    const OdsCellFormatState state = cell(u"child", u"string");
    EXPECT_TRUE(state.fontSet);
    // The child's fo:font-family wins although the parent names its face through the other
    // attribute, style:font-name. Both fill the same face, and the nearer style comes first.
    EXPECT_EQ(state.logFont.faceName(), u"Child Face");
    EXPECT_EQ(state.logFont.italic, 1);
    EXPECT_EQ(state.logFont.weight, 700);
    EXPECT_EQ(state.logFont.height, 140);
    EXPECT_EQ(state.logFont.underline, 1);
    EXPECT_EQ(rgbOf(static_cast<int32_t>(*state.format.findProperty(kPropTextColor))), rgb(0, 255, 0));
}

TEST_F(StyleApplication, DefaultStyles)
{
    // Two default styles with the same margin, told apart by family. Only the one for "table-cell"
    // fixes the source of the alignment.
    read("<style:default-style style:family=\"table-cell\"><style:table-cell-properties style:text-align-source=\"fix\"/>"
         "<style:paragraph-properties fo:margin-left=\"1cm\"/></style:default-style>"
         "<style:default-style style:family=\"other\"><style:paragraph-properties fo:margin-left=\"1cm\"/></style:default-style>");
    OdsCellFormatState fixed;
    applier.applyDefaultStyle(u"table-cell", u"float", fixed);
    // In a default style the source "fix" keeps the alignment of the value type away, and the
    // property stays open. The margin is still applied as an indent.
    EXPECT_FALSE(fixed.format.hasProperty(kPropHorizontalAlignment));
    EXPECT_TRUE(fixed.format.hasProperty(kPropIndent));
    OdsCellFormatState byValue;
    applier.applyDefaultStyle(u"other", u"float", byValue);
    // Without "fix" the default style falls back on the value type, which gives right (2) for a
    // float.
    EXPECT_EQ(byValue.format.findProperty(kPropHorizontalAlignment), 2u);
    OdsCellFormatState missing;
    applier.applyDefaultStyle(u"nothing", u"float", missing);
    // A family without a default style is no error: not one property is set, not even the
    // alignment of the value type.
    EXPECT_EQ(missing.format.mask(), 0u);
}

// The counterpart to the default styles: in a named style "fix" does not hold back the alignment
// of the value type, so a float still becomes 2.
TEST_F(StyleApplication, ANamedStyleWithFixedSourceStillGetsTheValueTypesAlignment)
{
    read(styleOf("fix", "", "<style:table-cell-properties style:text-align-source=\"fix\"/>"));
    EXPECT_EQ(cell(u"fix", u"float").format.findProperty(kPropHorizontalAlignment), 2u);
}

using DrawingStyles = StyleFixture;

std::string graphicStyle(const std::string& name, const std::string& parent, const std::string& attributes)
{
    // The graphic-properties element is written even when there are no attributes, so a style such
    // as "plain" has graphic properties that say nothing about the fill.
    return "<style:style style:name=\"" + name + "\" style:family=\"graphic\"" +
           (parent.empty() ? "" : " style:parent-style-name=\"" + parent + "\"") + "><style:graphic-properties " + attributes +
           "/></style:style>";
}

TEST_F(DrawingStyles, AChildsFillWinsOverItsParentsAndTheDefaultComesLast)
{
    read("<style:default-style style:family=\"graphic\"><style:graphic-properties draw:fill=\"solid\" draw:fill-color=\"#729FCF\" "
         "svg:stroke-color=\"#3465A4\"/></style:default-style>" +
         graphicStyle("red", "", "draw:fill=\"solid\" draw:fill-color=\"#FF0000\"") +
         graphicStyle("green", "red", "draw:fill=\"solid\" draw:fill-color=\"#00FF00\"") + graphicStyle("plain", "red", "") +
         graphicStyle("loop", "loop", "draw:fill=\"none\""));
    // The order of the two calls matters. The named style and its parents come first, and the
    // default then fills only what is still open; called the other way round, the default's
    // #729FCF would take the place of the style's own fill.
    const auto fillOf = [&](std::u16string_view name) {
        CellFormat drawing;
        OdsCellFormatState text;
        applyDrawingStyle(tables, name, drawing, text);
        applyDefaultDrawingStyle(tables, u"graphic", drawing, text);
        return drawing;
    };
    EXPECT_EQ(rgbOf(static_cast<int32_t>(*fillOf(u"green").findProperty(kPropBackColor))), rgb(0, 255, 0));
    const CellFormat plain = fillOf(u"plain");
    EXPECT_EQ(rgbOf(static_cast<int32_t>(*plain.findProperty(kPropBackColor))), rgb(255, 0, 0));
    // The pattern is 0 for a solid fill and 255 for none.
    EXPECT_EQ(plain.findProperty(kPropPattern), 0u);
    // Neither "plain" nor "red" mentions a stroke. The default's stroke colour alone is enough to
    // give a solid line in that colour.
    EXPECT_EQ(lineOf(static_cast<int32_t>(*plain.findProperty(kPropLeftBorder))).type, kDrawingLineSolid);
    EXPECT_EQ(rgbOf(static_cast<int32_t>(*plain.findProperty(kPropBorderColor))), rgb(0x34, 0x65, 0xA4));
    // A fill of "none" is a decision too: the default's solid fill must not replace it. The style
    // is also its own parent, which must not keep the walk from ending.
    EXPECT_EQ(fillOf(u"loop").findProperty(kPropPattern), 255u);
    // An unknown style name is passed over without an error, and the default alone decides.
    EXPECT_EQ(rgbOf(static_cast<int32_t>(*fillOf(u"missing").findProperty(kPropBackColor))), rgb(0x72, 0x9F, 0xCF));
}

TEST_F(DrawingStyles, TextAreaAlignmentsOverrideAndDataStylesAreErrors)
{
    read(graphicStyle("g", "", "draw:textarea-vertical-align=\"middle\" draw:textarea-horizontal-align=\"center\""));
    CellFormat drawing;
    OdsCellFormatState text;
    // Makes the state look as if an earlier style had already given a horizontal alignment. The
    // alignment of the text area must be written in spite of this flag.
    text.paragraphFlags = kParagraphHorizontalAlignment;
    applyDrawingStyle(tables, u"g", drawing, text);
    // 24 is the code of the vertical middle and 6 that of the horizontal centre.
    EXPECT_EQ(text.format.findProperty(kPropVerticalAlignment), 24u);
    EXPECT_EQ(text.format.findProperty(kPropHorizontalAlignment), 6u);
    // A second read() adds to the same tables. Both the drawing and the text path have to refuse
    // the name of a data style.
    read(numberStyle("N1", "#000000"));
    EXPECT_THROW(applyDrawingStyle(tables, u"N1", drawing, text), core::FileException);
    EXPECT_THROW(applyTextStyle(tables, u"N1", text), core::FileException);
}

// The first style applied keeps its font size. P1 alone gives 10pt, held as 100; when T1 has
// already set 16pt, P1 leaves the 160 alone. Callers therefore apply the style that should win
// first, a span before its paragraph.
TEST_F(DrawingStyles, ATextStylesFontSizeUnlessAnEarlierStyleSetOne)
{
    read("<style:style style:name=\"P1\"><style:text-properties fo:font-size=\"10pt\"/></style:style>"
         "<style:style style:name=\"T1\"><style:text-properties fo:font-size=\"16pt\"/></style:style>");
    OdsCellFormatState text;
    applyTextStyle(tables, u"P1", text);
    EXPECT_EQ(text.logFont.height, 100);
    OdsCellFormatState spanFirst;
    applyTextStyle(tables, u"T1", spanFirst);
    applyTextStyle(tables, u"P1", spanFirst);
    EXPECT_EQ(spanFirst.logFont.height, 160);
}

}  // namespace
}  // namespace tabra::ods::test
