// Fills, hatches, gradients, dashes and text-area alignments of graphic styles.
#include <gtest/gtest.h>

#include "core/Exception.h"
#include "import/ods/styles/StyleFixture.h"

namespace tabra::ods::test {
namespace {

// Every case defines one graphic style named gr, preceded by any hatch, gradient or dash it refers
// to, and inspects the properties read from it. Fills come back as pattern numbers or named
// constants, whereas colours and lines come back as indexes that rgbOf and lineOf resolve. The
// tables are replaced for each case, so a result has to be used before the next one is requested.
class Graphic : public StyleFixture {
protected:
    const OdsGraphicProperties& graphic(const std::string& definitions, const std::string& attributes)
    {
        // The same names, such as gr and h, are defined again by each call, so the tables start
        // empty. This also ends the life of what an earlier call returned.
        tables = OdsStyleTables();
        // The definitions go before the style because a style finds only the hatches that were
        // read ahead of it.
        read(definitions + "<style:style style:name=\"gr\" style:family=\"graphic\"><style:graphic-properties " + attributes +
             "/></style:style>");
        return *style(u"gr").graphic;
    }
};

TEST_F(Graphic, ASolidFillHasItsColour)
{
    const OdsGraphicProperties& g = graphic("", "draw:fill=\"solid\" draw:fill-color=\"#FF0000\"");
    EXPECT_EQ(g.fill, kSolidFill);
    EXPECT_EQ(rgbOf(g.fillColor), rgb(255, 0, 0));
    // An explicit none is a fill of its own. A bitmap fill, in contrast, gives the same result as
    // no fill attribute at all.
    EXPECT_EQ(graphic("", "draw:fill=\"none\"").fill, kNoFill);
    EXPECT_EQ(graphic("", "draw:fill=\"bitmap\"").fill, kFillNotGiven);
    EXPECT_EQ(graphic("", "").fill, kFillNotGiven);
}

TEST_F(Graphic, ASingleHatchIsAPatternByItsAngle)
{
    // Rotations are in tenths of a degree, so 450 is 45 degrees. Angles half a turn apart share a
    // pattern: 450 and 2250 give 14, 900 and 2700 give 6. The negative angle is not wrapped round
    // to 3150, which would give 15, but gets 18.
    const struct {
        const char* rotation;
        int32_t pattern;
    } cases[] = {{"450", 14}, {"0", 7}, {"900", 6}, {"1350", 15}, {"3150", 15}, {"1800", 7}, {"2250", 14}, {"2700", 6}, {"-450", 18}};
    for (const auto& c : cases) {
        const OdsGraphicProperties& g =
            graphic(std::string("<draw:hatch draw:name=\"h\" draw:style=\"single\" draw:color=\"#00FF00\" draw:rotation=\"") +
                        c.rotation + "\"/>",
                    "draw:fill=\"hatch\" draw:fill-hatch-name=\"h\" draw:fill-color=\"#0000FF\" draw:fill-hatch-solid=\"false\"");
        EXPECT_EQ(g.fill, c.pattern) << c.rotation;
        EXPECT_EQ(rgbOf(g.hatchColor), rgb(0, 255, 0));
        // Without a solid background the fill colour is not taken.
        EXPECT_EQ(g.fillColor, kNoIndex);
    }
}

TEST_F(Graphic, DoubleAndTripleHatchesAndUnknownOnes)
{
    // Double and triple hatches have a pattern each, and no rotation is needed to choose it.
    EXPECT_EQ(graphic("<draw:hatch draw:name=\"h\" draw:style=\"double\"/>", "draw:fill=\"hatch\" draw:fill-hatch-name=\"h\"").fill, 16);
    EXPECT_EQ(graphic("<draw:hatch draw:name=\"h\" draw:style=\"triple\"/>", "draw:fill=\"hatch\" draw:fill-hatch-name=\"h\"").fill, 17);
    // A hatch without a style leaves the fill open, while a style that is present but unknown, as
    // quad below, is an error.
    EXPECT_EQ(graphic("<draw:hatch draw:name=\"h\"/>", "draw:fill=\"hatch\" draw:fill-hatch-name=\"h\"").fill, kFillNotGiven);
    const OdsGraphicProperties& solid = graphic("<draw:hatch draw:name=\"h\" draw:style=\"double\"/>",
                                                "draw:fill=\"hatch\" draw:fill-hatch-name=\"h\" draw:fill-color=\"#0000FF\" "
                                                "draw:fill-hatch-solid=\"true\"");
    // With the solid background switched on, the fill colour is kept along with the hatch.
    EXPECT_EQ(rgbOf(solid.fillColor), rgb(0, 0, 255));
    // A hatch that is not defined (or defined after the style) leaves the fill open.
    EXPECT_EQ(graphic("", "draw:fill=\"hatch\" draw:fill-hatch-name=\"h\"").fill, kFillNotGiven);
    EXPECT_THROW(graphic("<draw:hatch draw:name=\"h\" draw:style=\"quad\"/>", "draw:fill=\"hatch\" draw:fill-hatch-name=\"h\""),
                 core::FileException);
}

TEST_F(Graphic, AGradientFillsWithItsStartColour)
{
    const OdsGraphicProperties& g =
        graphic("<draw:gradient draw:name=\"g\" draw:start-color=\"#FFFFFF\" draw:end-color=\"#000000\"/>",
                "draw:fill=\"gradient\" draw:fill-gradient-name=\"g\"");
    EXPECT_EQ(g.fill, kSolidFill);
    // The start colour wins over the black end colour.
    EXPECT_EQ(rgbOf(g.fillColor), rgb(255, 255, 255));
    const OdsGraphicProperties& transparent =
        graphic("<draw:gradient draw:name=\"g\" draw:start-color=\"transparent\" draw:end-color=\"#000000\"/>",
                "draw:fill=\"gradient\" draw:fill-gradient-name=\"g\"");
    EXPECT_EQ(transparent.fill, kSolidFill);
    // A transparent start still makes a solid fill, but without a colour; it does not fall back to
    // the end colour. That happens only when the start colour is absent, as in the next case.
    EXPECT_EQ(transparent.fillColor, kNoIndex);
    const OdsGraphicProperties& end = graphic("<draw:gradient draw:name=\"g\" draw:end-color=\"#000000\"/>",
                                              "draw:fill=\"gradient\" draw:fill-gradient-name=\"g\"");
    EXPECT_EQ(rgbOf(end.fillColor), rgb(0, 0, 0));
}

TEST_F(Graphic, DashesGiveTheDrawingLineKinds)
{
    // The kind follows from the two dot groups. The first group alone gives dashes, and the second
    // alone, with the first count at 0, gives dots. With one of each, the result depends on
    // whether the first group has a length: 1mm gives dash-dot, none gives dash-dot-dot.
    const struct {
        const char* dash;
        uint32_t kind;
    } cases[] = {
        {"draw:dots1=\"1\" draw:dots1-length=\"1mm\" draw:dots2=\"1\" draw:dots2-length=\"2mm\"", kDrawingLineDashDotted},
        {"draw:dots1=\"2\" draw:dots1-length=\"1mm\"", kDrawingLineDashed},
        {"draw:dots1=\"1\" draw:dots2=\"1\" draw:dots2-length=\"2mm\"", kDrawingLineDashDottedDotted},
        {"draw:dots1=\"0\" draw:dots1-length=\"1mm\" draw:dots2=\"1\" draw:dots2-length=\"2mm\"", kDrawingLineDotted},
    };
    for (const auto& c : cases) {
        const OdsGraphicProperties& g = graphic(std::string("<draw:stroke-dash draw:name=\"d\" ") + c.dash + "/>",
                                                "draw:stroke=\"dash\" draw:stroke-dash=\"d\" svg:stroke-width=\"2pt\"");
        EXPECT_EQ(lineOf(g.line).type, c.kind) << c.dash;
        // The stroke width of 2pt arrives as 2.
        EXPECT_EQ(lineOf(g.line).width, 2u);
        EXPECT_EQ(lineOf(g.line).styleClass, core::kDrawingLineStyleClass);
    }
}

TEST_F(Graphic, TheOutlineIsAlwaysMade)
{
    const OdsGraphicProperties& plain = graphic("", "");
    // Without any stroke attribute the outline is still a solid line of width 1.
    EXPECT_EQ(lineOf(plain.line).type, kDrawingLineSolid);
    EXPECT_EQ(lineOf(plain.line).width, 1u);
    const OdsGraphicProperties& none = graphic("", "draw:stroke=\"none\" svg:stroke-width=\"0.1mm\" svg:stroke-color=\"#123456\"");
    EXPECT_EQ(lineOf(none.line).type, kDrawingLineNone);
    // 0.1mm is about 0.28pt, yet the width is 1 and not 0. The stroke colour is also kept although
    // the line kind is none.
    EXPECT_EQ(lineOf(none.line).width, 1u);
    EXPECT_EQ(rgbOf(none.lineColor), rgb(0x12, 0x34, 0x56));
    // A dash that is not defined is a solid line.
    EXPECT_EQ(lineOf(graphic("", "draw:stroke=\"dash\" draw:stroke-dash=\"x\"").line).type, kDrawingLineSolid);
}

TEST_F(Graphic, TextAreaAlignments)
{
    const OdsGraphicProperties& g = graphic("", "draw:textarea-horizontal-align=\"justify\" draw:textarea-vertical-align=\"justify\"");
    // The same word gives a different code on each axis: justify is 6 horizontally and 24
    // vertically.
    EXPECT_EQ(g.textHorizontalAlign, 6);
    EXPECT_EQ(g.textVerticalAlign, 24);
    const OdsGraphicProperties& h = graphic("", "draw:textarea-horizontal-align=\"right\" draw:textarea-vertical-align=\"bottom\"");
    EXPECT_EQ(h.textHorizontalAlign, 2);
    EXPECT_EQ(h.textVerticalAlign, 8);
}

}  // namespace
}  // namespace tabra::ods::test
