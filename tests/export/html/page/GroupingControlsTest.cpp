// The grouping controls of the web-client form: level cells, brackets and buttons of the row
// strip, the deferred row of a group that ends at the last used row, the enlarged images, and the
// column strips.
#include "export/html/page/GroupingControls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../exporter/CssPageFixture.h"

namespace tabra::html {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Checks the markup built for outline groups, both the row strip and the column strips. A test
// prepares cells and groups in the document, sets the look, and calls rowGroupStrip, which returns
// the level count and a text per row and puts the button images into the separate icons list. The
// row geometry is supplied by callbacks, so pixel positions can be worked out by hand. Row numbers
// count from 0, and the texts are narrowed to UTF-8 for the matchers.
std::string u8(const std::u16string& text) { return core::narrow_utf8(text); }

class GroupingControlsTest : public test::CssPageTest {
protected:
    // Rows of 20 pixels from y 0; none hidden.
    RowStripGeometry rows(int32_t height = 20)
    {
        RowStripGeometry geometry;
        // Both ends of the extent belong to the row: with a height of 20, row 5 runs from 100 to
        // 119.
        geometry.rowExtent = [height](int32_t row) { return std::pair<int32_t, int32_t>{row * height, row * height + height - 1}; };
        geometry.rowHidden = [](int32_t) { return false; };
        // The count is read when rows() is called, so cells and groups have to be set before that.
        geometry.usedRowCount = document->getUsedRowCount();
        return geometry;
    }
    GroupingLook look;
    std::vector<std::u16string> icons;
};

TEST_F(GroupingControlsTest, ASheetWithoutGroupsHasNoLevelsTextsOrIcons)
{
    setCell(3, 0, u"x");
    const RowGroupStrip strip = rowGroupStrip(look, document->getRowGroups(), 0, 3, 0, true, rows(), icons);
    EXPECT_EQ(strip.levels, 0);
    for (const auto& [row, text] : strip.rowTexts) EXPECT_TRUE(text.empty()) << row;
    EXPECT_TRUE(icons.empty());
}

TEST_F(GroupingControlsTest, ACollapsedGroupWithTotalsBelowShowsOnlyItsPlusButtonAfterItsLastRow)
{
    setCell(9, 0, u"last");
    // The group covers rows 2 to 4. With totals below, its button belongs to row 5, the first row
    // after it.
    document->groupArea(AreaRef(2, 4, nullptr), false, 0);
    document->getRowGroups().at(0).collapsed = true;
    look.totalsBelow = true;
    const RowGroupStrip strip = rowGroupStrip(look, document->getRowGroups(), 0, 9, 0, true, rows(), icons);
    ASSERT_EQ(strip.levels, 1);
    for (int32_t row = 2; row <= 4; ++row) EXPECT_THAT(u8(strip.rowTexts.at(row)), Not(HasSubstr("tbrvelt"))) << row;
    EXPECT_THAT(u8(strip.rowTexts.at(5)), HasSubstr("class=\"tbr_gcr0\""));
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_THAT(u8(icons[0]), HasSubstr("tbrpls.png"));
    EXPECT_THAT(u8(icons[0]), HasSubstr("outline=0"));
    // Row 5 starts at 5 * 20 = 100, and the icon is placed one pixel higher, at 99.
    EXPECT_THAT(u8(icons[0]), HasSubstr("top: 99px;"));
}

TEST_F(GroupingControlsTest, AnExpandedGroupHasBracketsAndItsMinusButtonInTheEnlargedImages)
{
    // A used row well below the group leaves a real row 5 to carry the button, so no deferred row
    // comes into play.
    setCell(9, 0, u"last");
    document->groupArea(AreaRef(2, 4, nullptr), false, 0);
    look.totalsBelow = true;
    look.enlargedVariant = true;
    look.buttonSize = 19;
    look.platformVersion = u"8.1";
    const RowGroupStrip strip = rowGroupStrip(look, document->getRowGroups(), 0, 9, 0, true, rows(), icons);
    // The cell's class follows the place in the group: the first row, a row inside, and the row
    // with the button each get their own.
    EXPECT_THAT(u8(strip.rowTexts.at(2)), HasSubstr("class=\"tbr_gcr6\""));
    EXPECT_THAT(u8(strip.rowTexts.at(2)), HasSubstr("ekelvosys/dravsrv/tbrvelt83_l.png?sysver=8.1"));
    EXPECT_THAT(u8(strip.rowTexts.at(3)), HasSubstr("class=\"tbr_gcr4\""));
    EXPECT_THAT(u8(strip.rowTexts.at(5)), HasSubstr("class=\"tbr_gcr2\""));
    // Row 0 lies outside the group but still gets a cell, as wide as the button size and as high
    // as the row.
    EXPECT_THAT(u8(strip.rowTexts.at(0)), HasSubstr("width: 19px; height: 20px;"));
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_THAT(u8(icons[0]), HasSubstr("tbrmnsb83_l.png"));
}

TEST_F(GroupingControlsTest, AButtonInALowRowIsMovedUpAndAGroupEndingAtTheLastRowGetsTheDeferredRow)
{
    document->groupArea(AreaRef(1, 3, nullptr), false, 0);
    // Row 3 is both the last row of the group and the last used row, so the button's row falls
    // just past the used ones.
    setCell(3, 0, u"last");
    look.totalsBelow = true;
    // Rows of 10 pixels: a button there is lifted by 2 pixels.
    const RowGroupStrip strip = rowGroupStrip(look, document->getRowGroups(), 0, 4, 0, true, rows(10), icons);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_THAT(u8(icons[0]), HasSubstr("style=\"margin-top: -2px;\""));
    const int32_t used = document->getUsedRowCount();
    // The assertion comes first because at() throws for a row without an entry.
    ASSERT_TRUE(strip.rowTexts.count(used));
    EXPECT_THAT(u8(strip.rowTexts.at(used)), HasSubstr("height: 15px;"));
}

TEST_F(GroupingControlsTest, TwoColumnLevelsGiveTwoStripsOfWhichOnlyTheLastClosesTheArea)
{
    look.buttonSize = 19;
    const std::vector<std::u16string> lines{u"a", u"b"};
    const std::u16string strips = columnStripHtml(look, lines, true);
    EXPECT_THAT(u8(strips), HasSubstr("<DIV class=\"tbr_grr\" style=\"left: 0px;  top: 0px; width: 100%; height: 19px; position: absolute;\">a</DIV>"));
    // Strips are stacked by button size: the second one starts at 1 * 19 = 19 pixels.
    EXPECT_THAT(u8(strips), HasSubstr("<DIV class=\"tbr_grr1\" style=\"left: 0px;  top: 19px; width: 100%; height: 19px; position: absolute;\">b</DIV>"));
    EXPECT_THAT(u8(columnStripHtml(look, lines, false)), Not(HasSubstr("tbr_grr1")));
}

TEST_F(GroupingControlsTest, RightToLeftCellsAndIconsArePlacedFromTheRight)
{
    setCell(9, 0, u"last");
    document->groupArea(AreaRef(2, 4, nullptr), false, 0);
    look.rightToLeft = true;
    const RowGroupStrip strip = rowGroupStrip(look, document->getRowGroups(), 0, 9, 0, true, rows(), icons);
    EXPECT_THAT(u8(strip.rowTexts.at(3)), HasSubstr(" rtlScale\" style=\"right: "));
    // The next line reads the first icon, which must not happen on an empty list.
    ASSERT_FALSE(icons.empty());
    EXPECT_THAT(u8(icons[0]), HasSubstr("tbr_gicon rtlScale\" style=\"right: "));
}

}  // namespace
}  // namespace tabra::html
