// The operations only areas have: sizes in points over the model's units, visibility, borders
// and the outline, page flags, the shape of the area, column sets, grouping, merging and the
// first cell's picture.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "component/format/AreaFormatTestSupport.h"
#include "core/Exception.h"
#include "core/Geometry.h"
#include "core/Line.h"
#include "core/LocalWString.h"
#include "core/Picture.h"
#include "core/Value.h"
#include "model/PictureValueStub.h"
#include "model/format/CellFormatProperties.h"
#include "model/sheet/ColumnSet.h"
#include "model/sheet/GroupNode.h"
#include "model/sheet/GroupTree.h"

namespace tabra::test {
namespace {

const core::Y4Line kThin(1, 1, core::kDefaultLineStyleClass);
const core::Y4Line kThick(1, 3, core::kDefaultLineStyleClass);

core::Y4Line cellBorder(ITabraDocument& d, const CellFormat& format, int property)
{
    uint32_t index = 0;
    return format.getProperty(property, index) ? d.getLine(static_cast<int32_t>(index)) : core::Y4Line();
}

// Heights are quarter points and widths eighths of a point in the model, truncated on the way in.
TEST_F(AreaFormatTest, SizesAreGivenInPointsAndStoredTruncatedInTheModelsUnits)
{
    const core::ComPtr<IAreaFormat> rowsArea = area(rows(2, 3));
    rowsArea->setRowHeight(12.9);
    EXPECT_EQ(document->getRowHeight(2), 51);
    EXPECT_EQ(document->getRowHeight(3), 51);
    double height = 0;
    ASSERT_TRUE(rowsArea->getRowHeight(height));
    EXPECT_DOUBLE_EQ(height, 12.75);

    area(rows(3, 3))->setRowHeight(15);
    EXPECT_FALSE(rowsArea->getRowHeight(height)) << "rows of different heights";
    ASSERT_TRUE(area(rows(3, 3))->getRowHeight(height));
    EXPECT_DOUBLE_EQ(height, 15.0);

    const core::ComPtr<IAreaFormat> columnsArea = area(columns(1, 2));
    columnsArea->setColumnWidth(10.3);
    double width = 0;
    ASSERT_TRUE(columnsArea->getColumnWidth(width));
    EXPECT_DOUBLE_EQ(width, 82 / 8.0);
}

// Sizes that no row or column can have are refused and change nothing.
TEST_F(AreaFormatTest, SizesThatNoRowCanHaveAreRefused)
{
    const core::ComPtr<IAreaFormat> rowsArea = area(rows(0, 0));
    rowsArea->setRowHeight(20);
    for (double bad : {-1.0, 1e12, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_THROW(rowsArea->setRowHeight(bad), core::Exception) << bad;
        EXPECT_EQ(document->getRowHeight(0), 80) << bad;
        EXPECT_THROW(area(columns(0, 0))->setColumnWidth(bad), core::Exception) << bad;
    }
}

TEST_F(AreaFormatTest, SetVisibleHidesAndResetVisibleShowsTheRows)
{
    const core::ComPtr<IAreaFormat> rowsArea = area(rows(1, 2));
    area(rect(1, 0, 2, 0))->setText(core::LocalWString(core::kNeutralLanguageKey, u"cells"));
    rowsArea->setVisible(false);
    CellFormat rowFormat;
    EXPECT_TRUE(document->getRowFormat(1, rowFormat).isHidden());
    bool visible = true;
    ASSERT_TRUE(rowsArea->getVisible(visible));
    EXPECT_FALSE(visible);
    rowsArea->resetVisible();
    EXPECT_FALSE(document->getRowFormat(2, rowFormat).isHidden());
    ASSERT_TRUE(rowsArea->getVisible(visible));
    EXPECT_TRUE(visible);
}

// A border get reads the first cell's border without asking the others; without one it answers
// false with an empty line. A reset removes the border from every cell.
TEST_F(AreaFormatTest, BordersReadTheFirstCellsBorderAndResetRemovesItEverywhere)
{
    const core::ComPtr<IAreaFormat> block = area(rect(1, 1, 2, 2));
    core::Y4Line line = kThick;
    EXPECT_FALSE(block->getLeftBorder(line));
    EXPECT_EQ(line, core::Y4Line());

    block->setLeftBorder(kThin);
    area(rect(2, 2, 2, 2))->setLeftBorder(kThick);
    ASSERT_TRUE(block->getLeftBorder(line));
    EXPECT_EQ(line, kThin);
    EXPECT_FALSE(block->getTopBorder(line));

    block->resetLeftBorder();
    for (int32_t row = 1; row <= 2; ++row)
        for (int32_t column = 1; column <= 2; ++column)
            EXPECT_FALSE(cellFormat(row, column).hasProperty(kPropLeftBorder)) << row << "," << column;
}

// The outline draws the sides given around the area and leaves the others as they were.
TEST_F(AreaFormatTest, OutlineDrawsOnlyTheGivenSides)
{
    area(rect(1, 1, 3, 3))->setLeftBorder(kThin);
    area(rect(1, 1, 3, 3))->outline(nullptr, &kThick, nullptr, &kThick);
    EXPECT_EQ(cellBorder(*document, cellFormat(1, 2), kPropTopBorder), kThick);
    EXPECT_EQ(cellBorder(*document, cellFormat(3, 2), kPropBottomBorder), kThick);
    EXPECT_FALSE(cellFormat(2, 2).hasProperty(kPropTopBorder));
    EXPECT_EQ(cellBorder(*document, cellFormat(2, 1), kPropLeftBorder), kThin);
    EXPECT_FALSE(cellFormat(2, 3).hasProperty(kPropRightBorder));
}

// The flag counts for the area when every row carries it; rows without any page flag before the
// first flagged row count for nothing (the model's rule), rows after it make the answer mixed.
TEST_F(AreaFormatTest, PageTopIsTrueOnlyWhenEveryRowCarriesTheFlag)
{
    area(rows(4, 4))->setPageTop(true);
    EXPECT_TRUE(area(rows(4, 4))->getPageTop());
    EXPECT_FALSE(area(rows(4, 5))->getPageTop());
    area(rows(4, 5))->setPageTop(true);
    EXPECT_TRUE(area(rows(4, 5))->getPageTop());
    EXPECT_FALSE(area(rows(4, 5))->getPageBottom());
    area(rows(5, 5))->setPageTop(false);
    EXPECT_FALSE(area(rows(4, 5))->getPageTop());
    EXPECT_TRUE(area(rows(4, 4))->getPageTop());
}

TEST_F(AreaFormatTest, AreaRectOrdersTheBoundsAndLeavesOpenSidesAtMinusOne)
{
    struct Case {
        AreaRef area;
        uint32_t kind;
        core::Rect rect;
    };
    const Case cases[] = {
        {rect(5, 4, 2, 1), 3, {1, 2, 4, 5}},
        {rows(7, 3), 1, {-1, 3, -1, 7}},
        {columns(6, 2), 2, {2, -1, 6, -1}},  // the default column set is no row's own
        {AreaRef(), 0, {-1, -1, -1, -1}},
    };
    const core::ComPtr<ColumnSet> set = ColumnSet::create();
    document->assignColumnSetToRows(set.get(), rows(5, 6));
    EXPECT_EQ(document->findRowOfColumnSet(set.get()), 5u);
    core::Rect ofSet{};
    area(AreaRef::makeColumns(1, 0, set))->getAreaRect(ofSet);
    EXPECT_EQ(ofSet, (core::Rect{0, -1, 1, 5}));
    for (const Case& c : cases) {
        const core::ComPtr<IAreaFormat> format = area(c.area);
        EXPECT_EQ(format->getAreaKind(), c.kind);
        core::Rect rect{};
        format->getAreaRect(rect);
        EXPECT_EQ(rect, c.rect) << "kind " << c.kind;
    }
}

// Grouping works on rows and columns and names the new group; other areas group nothing.
TEST_F(AreaFormatTest, GroupNamesTheNewGroupOfRowsAndIgnoresOtherKinds)
{
    area(rect(1, 1, 3, 3))->group(core::LocalWString(core::kNeutralLanguageKey, u"R"), 0);
    area(AreaRef())->group(core::LocalWString(core::kNeutralLanguageKey, u"T"), 0);
    EXPECT_TRUE(document->getGroupNodes(false).empty());
    EXPECT_TRUE(document->getGroupNodes(true).empty());

    area(rows(2, 4))->group(core::LocalWString(core::kNeutralLanguageKey, u"Totals"), 0);
    GroupTree& groups = document->getGroupNodes(false);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.at(0).name, core::LocalWString(core::kNeutralLanguageKey, u"Totals"));
    EXPECT_EQ(groups.at(0).begin, 2);

    area(rows(2, 4))->ungroup();
    EXPECT_TRUE(document->getGroupNodes(false).empty());
}

TEST_F(AreaFormatTest, MergeJoinsTheCellsExceptForTheWholeTable)
{
    area(rect(1, 1, 2, 3))->merge();
    core::Rect merged{};
    ASSERT_TRUE(document->findMergedAreaAtCell(2, 2, merged));
    EXPECT_EQ(merged, (core::Rect{1, 1, 3, 2}));
    area(rect(1, 1, 2, 3))->unmerge();
    EXPECT_FALSE(document->findMergedAreaAtCell(2, 2, merged));
    area(AreaRef())->merge();
    EXPECT_FALSE(document->findMergedAreaAtCell(0, 0, merged));
}

// Giving a rectangle a column set gives it to every row the rectangle covers and makes it the
// area's owner; the column set read is the owner's, as its marker interface.
TEST_F(AreaFormatTest, SetColumnSetOnARectangleGivesTheSetToItsRowsAndOwnsTheArea)
{
    const core::ComPtr<ColumnSet> set = ColumnSet::create();
    const core::ComPtr<IAreaFormat> format = area(rect(2, 0, 4, 1));
    format->setColumnSet(static_cast<IColumnSet*>(set.get()));
    for (int32_t row = 2; row <= 4; ++row) EXPECT_EQ(document->getColumnSetOfRow(row), set) << row;
    EXPECT_NE(document->getColumnSetOfRow(1), set);
    EXPECT_TRUE(TestArea::of(*format).state().area.hasSameOwner(AreaRef::makeRect(0, 0, 0, 0, set)));

    core::ComPtr<IUnknown> read;
    format->getColumnSet(read);
    ASSERT_TRUE(read);
    EXPECT_EQ(ColumnSet::from(read.get()), set);
    area(rows(3, 3))->getColumnSet(read);
    EXPECT_EQ(ColumnSet::from(read.get()), set);
}

// The picture read is the first cell's, even where the cells hold different pictures.
TEST_F(AreaFormatTest, PictureReadsTheFirstCellsPicture)
{
    const core::Y4Picture first = core::Y4Picture::fromUrl(u"file:///nonexistent/tabra-first.png");
    const core::Y4Picture second = core::Y4Picture::fromUrl(u"file:///nonexistent/tabra-second.png");
    const core::ComPtr<IAreaFormat> both = area(rect(0, 0, 0, 1));
    core::Y4Picture read;
    EXPECT_FALSE(both->getPicture(read)) << "no picture yet";
    area(rect(0, 0, 0, 0))->setPicture(pictureValueOf(first));
    area(rect(0, 1, 0, 1))->setPicture(pictureValueOf(second));
    EXPECT_NE(cellFormat(0, 0).storedValue(kPropPicIndex), cellFormat(0, 1).storedValue(kPropPicIndex));
    ASSERT_TRUE(both->getPicture(read));
    EXPECT_TRUE(equalY4Picture(read, first));
    ASSERT_TRUE(area(rect(0, 1, 0, 1))->getPicture(read));
    EXPECT_TRUE(equalY4Picture(read, second));
    EXPECT_THROW(both->setPicture(core::Value(u"not a picture")), core::Exception);
}

// Removing the picture's vertical alignment leaves the cells' own vertical alignment.
TEST_F(AreaFormatTest, ResetPictureVerticalAlignmentLeavesTheCellsVerticalAlignment)
{
    const core::ComPtr<IAreaFormat> format = area(rect(1, 1, 1, 1));
    format->setVerticalAlignment(1);
    format->setPicVerticalAlignment(0);
    format->resetPicVerticalAlignment();
    EXPECT_FALSE(cellFormat(1, 1).hasProperty(kPropPicVerticalAlignment));
    EXPECT_EQ(cellFormat(1, 1).storedValue(kPropVerticalAlignment), 24u);
}

}  // namespace
}  // namespace tabra::test
