/*
 * Turns drawing anchors, given as the texts of their XML, into cell areas and checks the resulting
 * cells and offsets. Markers carry offsets in EMU, which become document units of 3175 EMU each.
 * Two-cell and one-cell anchors work without a layouter, so the tests pass null; an absolute
 * anchor then has no area. The last test covers the number helpers on their own.
 */
#include <gtest/gtest.h>

#include "model/excel/DrawingAnchor.h"

namespace tabra::excel {
namespace {

AnchorMarker marker(const char16_t* col, const char16_t* colOff, const char16_t* row, const char16_t* rowOff)
{
    return {col, colOff, row, rowOff};
}

TEST(DrawingAnchorTest, TwoCellMarkersBecomeCellsWithOffsetsInDocumentUnits)
{
    struct Case {
        AnchorMarker from, to;
        CellArea expected;
    };
    // A marker lists column, column offset, row, row offset, while the expected area puts both
    // cells first. Column 4 with 304800 and row 10 with 190500 give {4, 10, 96, 60}, as 304800 /
    // 3175 = 96 and 190500 / 3175 = 60.
    const Case cases[] = {
        {marker(u"1", u"0", u"2", u"0"), marker(u"4", u"304800", u"10", u"190500"), {{1, 2, 0, 0}, {4, 10, 96, 60}}},
        {marker(u"1", u"0", u"2", u"0"), marker(u"3", u"914400", u"5", u"0"), {{1, 2, 0, 0}, {3, 5, 288, 0}}},
        // 3175 EMU make one 1/288 inch; less is nothing.
        {marker(u"0", u"3175", u"0", u"3174"), marker(u"0", u"6350", u"0", u"0"), {{0, 0, 1, 0}, {0, 0, 2, 0}}},
        // A marker without rowOff is read as 0.
        {marker(u"2", u"0", u"3", u""), marker(u"5", u"0", u"6", u""), {{2, 3, 0, 0}, {5, 6, 0, 0}}},
    };
    for (const Case& c : cases) {
        DrawingAnchor anchor;
        anchor.kind = DrawingAnchor::Kind::TwoCell;
        anchor.from = c.from;
        anchor.to = c.to;
        EXPECT_EQ(anchor.toCellArea(nullptr), c.expected);
    }
}

TEST(DrawingAnchorTest, OneCellAnchorKeepsItsCellAndAddsTheExtentToItsOffsets)
{
    DrawingAnchor anchor;
    anchor.kind = DrawingAnchor::Kind::OneCell;
    anchor.from = marker(u"0", u"9525", u"0", u"9525");
    anchor.extCx = u"914400";
    anchor.extCy = u"457200";
    // The end stays in cell 0, 0 however large the extent: 9525 EMU are 3 units, and adding 288
    // and 144 gives 291 and 147.
    EXPECT_EQ(anchor.toCellArea(nullptr), (CellArea{{0, 0, 3, 3}, {0, 0, 291, 147}}));

    // An empty extent counts as 0, so the end falls on the start.
    anchor.extCx.clear();
    anchor.extCy.clear();
    EXPECT_EQ(anchor.toCellArea(nullptr), (CellArea{{0, 0, 3, 3}, {0, 0, 3, 3}}));
}

TEST(DrawingAnchorTest, AbsoluteAnchorWithoutLayouterHasNoArea)
{
    DrawingAnchor anchor;
    anchor.kind = DrawingAnchor::Kind::Absolute;
    anchor.posX = u"914400";
    anchor.extCx = u"1828800";
    EXPECT_TRUE(anchor.toCellArea(nullptr).isNull());
}

TEST(DrawingAnchorTest, NumbersAreReadUpToTheirFirstOtherCharacterAndHeldIn32Bits)
{
    EXPECT_EQ(leadingWhole(u" 42px"), 42);
    EXPECT_EQ(leadingWhole(u"-7"), -7);
    EXPECT_EQ(leadingWhole(u"abc"), 0);
    EXPECT_EQ(leadingWhole(u"99999999999999999999"), INT32_MAX);
    // The product is formed in 64 bits; divided by 3175 it still exceeds 32 bits and is held at
    // the largest value rather than wrapping.
    EXPECT_EQ(emuToDocument(int64_t{INT32_MAX} * 4000), INT32_MAX);
    EXPECT_EQ(emuToDocument(-3175), -1);
}

}  // namespace
}  // namespace tabra::excel
