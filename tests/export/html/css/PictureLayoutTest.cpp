// How a cell's picture sits in its cell.
#include "export/html/css/PictureLayout.h"

#include <gtest/gtest.h>

namespace tabra::html {
namespace {

// Checks the arithmetic that fits a picture into a cell, step by step: the size mode is settled
// first, then the text position, the insets, the shown size and the room left beside text. The
// functions work on plain numbers or a PictureBox, so no document is needed. The tables name the
// mode, text and layer flags that select each rule, and the expected sizes are whole pixels.
TEST(PictureLayoutTest, SettlesTheSizeModeAndTheTextPosition)
{
    EXPECT_EQ(pictureSizeMode(std::nullopt, 80316), kProportional);
    EXPECT_EQ(pictureSizeMode(5, 80316), kOwnSizeCut);
    EXPECT_EQ(pictureSizeMode(6, 80316), kOwnSize);
    // Mode 6 is translated to kOwnSize from compatibility version 80316 on; one version lower it
    // passes through unchanged.
    EXPECT_EQ(pictureSizeMode(6, 80315), 6);

    struct Case {
        int32_t sizeMode;
        std::optional<uint32_t> property;
        uint32_t horizontal;
        uint32_t vertical;
        int32_t expected;
    };
    // Stretched and tiled pictures put the text over them whatever the property says. Otherwise an
    // explicit position wins, and a missing or automatic one follows the alignment: horizontal 0
    // or 5 gives right, 2 gives left, and 6 lets the vertical value decide between below (0),
    // above (8) and over (24).
    const Case cases[] = {
        {kStretched, kTextLeft, 0, 0, kTextOver},  {kTiled, std::nullopt, 2, 0, kTextOver},
        {kOwnSize, kTextBelow, 0, 0, kTextBelow}, {kOwnSize, kTextAutomatic, 0, 0, kTextRight},
        {kOwnSize, std::nullopt, 5, 0, kTextRight}, {kOwnSize, std::nullopt, 2, 0, kTextLeft},
        {kOwnSize, std::nullopt, 6, 0, kTextBelow}, {kOwnSize, std::nullopt, 6, 8, kTextAbove},
        {kOwnSize, std::nullopt, 6, 24, kTextOver},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureTextPosition(c.sizeMode, c.property, c.horizontal, c.vertical), c.expected)
            << c.sizeMode << " " << c.horizontal << " " << c.vertical;
}

TEST(PictureLayoutTest, ShowsThePictureAtTheSizeOfItsMode)
{
    // A cell of 100 x 50 with insets of 2 and paddings of 3; a picture of 80 x 100.
    const PictureBox cell{.cellWidth = 100, .cellHeight = 50, .left = 2, .right = 2, .top = 2, .bottom = 2,
                          .paddingLeft = 3, .paddingRight = 3, .pictureWidth = 80, .pictureHeight = 100};
    struct Case {
        const char* name;
        int32_t mode;
        bool hasText;
        bool layered;
        PictureSize expected;
    };
    // The height room is 50 - 2 - 2 = 46 in each case. Stretching takes 100 - 2 - 2 = 96 in width,
    // but the full 100 in layers. In proportion, the width is 80 * 46 / 100 = 36.8, which ends as
    // 36 with text and 37 without.
    const Case cases[] = {
        {"own size, cut to the room", kOwnSizeCut, true, false, {80, 46}},
        {"stretched", kStretched, false, false, {96, 46}},
        {"stretched in layers", kStretched, false, true, {100, 46}},
        {"proportional with text", kProportional, true, false, {36, 46}},
        {"proportional without text", kProportional, false, false, {37, 46}},
        {"tiled with text", kTiled, true, false, {100, 46}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureBox box = cell;
        box.sizeMode = c.mode;
        box.hasText = c.hasText;
        box.layered = c.layered;
        EXPECT_EQ(displayedPictureSize(box), c.expected);
    }
    PictureBox tall = cell;
    tall.sizeMode = kOwnSizeCut;
    // The room is now 44 - 2 - 2 = 40, so the height is cut to 40 and the picture is not scaled.
    tall.cellHeight = 44;
    EXPECT_EQ(displayedPictureSize(tall).height, 40) << "100 pixels high in a room of 40";
}

TEST(PictureLayoutTest, APictureWithoutWidthOrHeightTakesItsBox)
{
    // No ratio can be formed when a side is 0, so these sizes must not reach a division. The
    // proportional mode falls back to the whole box of 100 x 50.
    for (const PictureSize own : {PictureSize{0, 30}, PictureSize{30, 0}, PictureSize{0, 0}}) {
        for (int32_t mode : {kProportional, kLineHeight}) {
            PictureBox box{.cellWidth = 100, .cellHeight = 50, .pictureWidth = own.width,
                           .pictureHeight = own.height, .sizeMode = mode, .lineHeight = 20};
            const PictureSize shown = displayedPictureSize(box);
            if (mode == kProportional) {
                EXPECT_EQ(shown, (PictureSize{100, 50}));
            } else if (own.height == 0) {
                // With no height of its own the picture takes the cell's width and the line height
                // less 1: 20 - 1 = 19.
                EXPECT_EQ(shown, (PictureSize{100, 19}));
            }
        }
    }
}

TEST(PictureLayoutTest, ALineHighPictureKeepsItsProportion)
{
    const PictureBox box{.cellWidth = 100, .cellHeight = 50, .top = 1, .bottom = 1, .pictureWidth = 40,
                         .pictureHeight = 20, .sizeMode = kLineHeight, .lineHeight = 17};
    // The height is the line's 17 less 1 and less the two insets of 1, which is 14. The width
    // follows the ratio: 40 * 14 / 20 = 28.
    EXPECT_EQ(pictureFitToLine(box), (PictureSize{28, 14}));
}

TEST(PictureLayoutTest, InsetsAPictureByItsBordersInLayersAndByTheZoomInTheTable)
{
    struct Case {
        const char* name;
        bool layered;
        int32_t sizeMode;
        int32_t unit;
        PictureEdges edges;
        int32_t left, right, top, bottom;
    };
    const Case cases[] = {
        {"layers, no borders", true, kOwnSize, 1, {}, 2, 2, 1, 2},
        {"layers, all borders", true, kOwnSize, 1, {true, true, true, true}, 1, 1, 0, 1},
        {"layers, start and top left to the neighbour", true, kOwnSize, 2,
         {.noStartBorder = true, .noTopBorder = true}, 2, 4, 1, 4},
        {"table at 150 percent", false, kProportional, 1, {}, 2, 2, 2, 2},
        {"stretched", true, kStretched, 1, {}, 0, 0, 0, 0},
        {"tiled", false, kTiled, 1, {}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The insets start at 9, a value no case expects, so a side that setPictureInsets failed
        // to write would show up, even where the result is 0.
        PictureBox box{.left = 9, .right = 9, .top = 9, .bottom = 9, .sizeMode = c.sizeMode, .layered = c.layered};
        setPictureInsets(box, c.unit, 150, c.edges);
        EXPECT_EQ(box.left, c.left) << c.name;
        EXPECT_EQ(box.right, c.right) << c.name;
        EXPECT_EQ(box.top, c.top) << c.name;
        EXPECT_EQ(box.bottom, c.bottom) << c.name;
    }
}

TEST(PictureLayoutTest, AProportionalPictureGivesUpTheRoomOfItsTextAboveOrBelow)
{
    // Room is given up only when the picture is aligned away from its text: at the bottom (8) with
    // text above, or at the top (0) with text below. The first and third arguments must both be
    // true as well.
    EXPECT_TRUE(pictureGivesUpTextRoom(true, kTextAbove, true, 8 /* bottom */));
    EXPECT_TRUE(pictureGivesUpTextRoom(true, kTextBelow, true, 0 /* top */));
    EXPECT_FALSE(pictureGivesUpTextRoom(true, kTextAbove, true, 0)) << "top-aligned below its text";
    EXPECT_FALSE(pictureGivesUpTextRoom(true, kTextBelow, true, 8)) << "bottom-aligned above its text";
    EXPECT_FALSE(pictureGivesUpTextRoom(true, kTextRight, true, 8));
    EXPECT_FALSE(pictureGivesUpTextRoom(false, kTextAbove, true, 8));
    EXPECT_FALSE(pictureGivesUpTextRoom(true, kTextAbove, false, 8)) << "row of explicit height";

    // From 40 go the text's 15 and twice the 1, leaving 23. A centred picture loses the text
    // height twice: 40 - 30 - 2 = 8. With a height of 20 the same sum is negative and is held at
    // 0.
    EXPECT_EQ(pictureTextRoomHeight(40, 1, 15, 8), 23);
    EXPECT_EQ(pictureTextRoomHeight(40, 1, 15, 24), 8) << "a centred picture leaves room on both sides";
    EXPECT_EQ(pictureTextRoomHeight(20, 1, 15, 24), 0);
}

}  // namespace
}  // namespace tabra::html
