// Row heights, column widths and positions of the layouter at several resolutions, zooms and
// compatibility versions, auto-width stretching and the invalidation of its caches.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "layout/layouter/LayouterFixture.h"
#include "layout/layouter/LayoutLimits.h"
#include "model/common/TabraException.h"
#include "model/area/AreaRef.h"

namespace tabra {
namespace {

// Windows MulDiv for the expected values: halves away from zero.
int32_t mulDiv(int64_t a, int64_t b, int64_t c)
{
    // The product is formed in 64 bits, and half the divisor is added to its magnitude before
    // dividing, so that a tie rounds up in magnitude. mulDiv(45, 48, 288) is 2160 / 288 = 7.5 and
    // gives 8. The divisor must not be zero.
    const int64_t p = a * b;
    const int64_t q = (std::llabs(p) + std::llabs(c) / 2) / std::llabs(c);
    // The division worked on magnitudes, so the sign is put back here: negative when exactly one
    // of product and divisor is negative.
    return static_cast<int32_t>((p < 0) != (c < 0) ? -q : q);
}

// Edges are read through ranges of a single row or column, with a null pointer for the edge that
// is not wanted. They are in device units, or in document units when the layouter was bound
// unscaled.
class LayouterGeometryTest : public test::LayouterFixture {
protected:
    int32_t left(int32_t column)
    {
        int32_t l = 0;
        layouter->columnRangeExtent(defaultSet(), column, column, &l, nullptr);
        return l;
    }
    // The right edge is inclusive: a column of 210 units starting at 0 ends at 209, and the next
    // one starts at 210.
    int32_t right(int32_t column)
    {
        int32_t r = 0;
        layouter->columnRangeExtent(defaultSet(), column, column, nullptr, &r);
        return r;
    }
    int32_t top(int32_t row)
    {
        int32_t t = 0;
        layouter->rowRangeExtent(row, row, &t, nullptr);
        return t;
    }
    void makeAutoWidth(int32_t column, uint32_t width, uint32_t weight)
    {
        setColumnFormat(defaultSet(), column, {{kPropWidth, width}, {kPropAutoWidthCalculation, 1}, {kPropWidthWeightFactor, weight}});
    }
};

TEST_F(LayouterGeometryTest, RowHeightsScaleWithResolutionAndZoom)
{
    // A height of 288 units is one inch, so the device height is height * dpi / 288 scaled by the
    // effective zoom. 45 units at 96 dpi make 15; at 50 % that is 7.5, rounded to 8. The enlarged
    // case has a zoom of 112 instead of 90, and 96 * 1.12 = 107.52 gives 108. One unit at 600 dpi
    // and 10 % is 0.2, raised to the minimum of 1.
    const struct {
        int32_t dpi, zoom, scale;
        bool enlarged;
        int32_t height, device;
    } cases[] = {
        {96, 100, 100, false, 45, 15},   {96, 100, 100, false, 1, 1},    {600, 100, 100, false, 288, 600},
        {96, 200, 100, false, 45, 30},   {96, 50, 100, false, 45, 8},    {72, 100, 100, false, 45, 11},
        {96, 90, 100, true, 288, 108},   {96, 100, 50, false, 45, 8},    {600, 10, 100, false, 1, 1},
    };
    for (const auto& c : cases) {
        bind(test::kCurrentVersion, c.dpi);
        setRowHeight(0, c.height);
        layouter->setZoom(c.zoom);
        layouter->setScaleFactor(c.scale);
        layouter->setEnlargedScale(c.enlarged);
        // The height in document units must stay untouched by resolution and zoom; the device
        // height alone follows them.
        EXPECT_EQ(layouter->rowHeight(0), c.height) << c.dpi << " " << c.zoom;
        EXPECT_EQ(layouter->rowHeightDevice(0), c.device) << c.dpi << " " << c.zoom << " " << c.height;
        EXPECT_EQ(top(1), c.device);
    }
}

TEST_F(LayouterGeometryTest, EffectiveZoomOfTheEnlargedScaleIsTruncated)
{
    bind();
    layouter->setZoom(90);
    layouter->setEnlargedScale(true);
    // 90 * 1.25 is 112.5, which rounding would turn into 113.
    EXPECT_EQ(layouter->getEffectiveZoom(), 112);
    layouter->setScaleFactor(50);
    EXPECT_EQ(layouter->getEffectiveZoom(), 56);  // MulDiv(90, 50, 100) = 45, times 1.25 truncated
    // The two settings are reported as they were set; the combination appears in the effective
    // zoom alone.
    EXPECT_EQ(layouter->getZoom(), 90);
    EXPECT_EQ(layouter->getScaleFactor(), 50);
}

TEST_F(LayouterGeometryTest, UnscaledLengthsAreDocumentUnits)
{
    // The 600 dpi are chosen so that any use of the resolution would show: in document units
    // neither the height of 45 nor the width of 210 may change with it.
    bind(test::kCurrentVersion, 600, true);
    setRowHeight(0, 45);
    setColumnFormat(defaultSet(), 0, {{kPropWidth, 80}});
    EXPECT_EQ(layouter->rowHeightDevice(0), 45);
    EXPECT_EQ(layouter->columnWidthDevice(0, defaultSet()), 210);  // MulDiv(80, 21, 8)
    EXPECT_EQ(left(0), 0);
    EXPECT_EQ(right(0), 209);
    EXPECT_EQ(left(1), 210);
    core::Rect cell;
    layouter->cellRectInDocument(1, 1, cell);
    // Row 1 and column 1 have no format of their own. The default width of 72 is known and worked
    // out, while the default row height is taken from the layouter. Right and bottom are
    // inclusive, hence the - 1.
    EXPECT_EQ(cell, (core::Rect{210, 45, 210 + 189 - 1, 45 + layouter->rowHeight(1) - 1}));  // 72 * 21 / 8 = 189
}

TEST_F(LayouterGeometryTest, HiddenRowsMeasureZeroUnlessShown)
{
    bind();
    setRowHeight(2, 45);
    hideRow(2);
    EXPECT_EQ(layouter->rowHeight(2), 0);
    EXPECT_EQ(layouter->rowHeightDevice(2), 0);
    EXPECT_EQ(top(3), top(2));
    // The natural height disregards the hidden flag, so the height set before hiding is still
    // there.
    EXPECT_EQ(layouter->naturalRowHeight(2), 45);
    layouter->setShowHiddenRows(true);
    // The call names row 0, yet row 2 has to be measured anew: with false as the last argument the
    // rows after the range are covered too. Without it the zero heights already measured for row 2
    // could stay.
    layouter->invalidateRows(0, 0, false);
    EXPECT_EQ(layouter->rowHeight(2), 45);
    EXPECT_EQ(top(3) - top(2), 15);
}

TEST_F(LayouterGeometryTest, RowAtYAgreesWithTheSumOfRowHeights)
{
    bind();
    std::vector<int32_t> bottoms;  // device bottoms (exclusive) of rows 0..199
    int32_t sum = 0;
    for (int32_t row = 0; row < 200; ++row) {
        // 37 and 61 have no common factor, so the heights run through all values from 1 to 61.
        // Heights of 1 round to 0 device units and exercise the minimum of 1, which a hidden row
        // (5, 22, 39 and so on) must not receive.
        const int32_t height = 1 + (row * 37) % 61;
        setRowHeight(row, height);
        if (row % 17 == 5) hideRow(row);
        sum += row % 17 == 5 ? 0 : std::max(1, mulDiv(height, 96, 288));
        bottoms.push_back(sum);
    }
    EXPECT_EQ(layouter->rowAtY(-5), -1);
    EXPECT_EQ(layouter->rowAtY(layouter->rowHeightDevice(0) - 1), 0);
    EXPECT_EQ(layouter->rowAtY(layouter->rowHeightDevice(0)), 1);
    std::vector<int32_t> ys(static_cast<size_t>(sum));
    std::iota(ys.begin(), ys.end(), 0);
    // Each y is asked once in a shuffled order, so that lookups jump back and forth instead of
    // growing with the rows. The fixed seed keeps a failure repeatable.
    std::shuffle(ys.begin(), ys.end(), std::mt19937(17));
    for (const int32_t y : ys) {
        // The first bottom greater than y belongs to the row sought. Rows 0 and 1 are 1 and 13
        // units high, with bottoms 1 and 14, so y = 1 is already in row 1. A hidden row repeats
        // the bottom before it and is therefore never the result.
        const auto expected = static_cast<int32_t>(std::upper_bound(bottoms.begin(), bottoms.end(), y) - bottoms.begin());
        ASSERT_EQ(layouter->rowAtY(y), expected) << y;
    }
}

TEST_F(LayouterGeometryTest, ColumnWidthsAtZoom)
{
    const struct {
        int32_t zoom;
        int32_t widthOf80;  // 10 characters: 210 document units
        // Columns 0 and 1 are 80 and 72 (the default) wide, and the position comes from their sum
        // of 152. At 50 % that is 152 * 1008 / 2304 = 66.5, rounded to 67.
        int32_t leftOfThird;
    } cases[] = {{50, 35, 35 + mulDiv(80 + 72, 21 * 48, 8 * 288) - 35}, {100, 70, mulDiv(152, 21 * 96, 8 * 288)},
                 {200, 140, mulDiv(152, 21 * 192, 8 * 288)}};
    for (const auto& c : cases) {
        bind();
        setColumnFormat(defaultSet(), 0, {{kPropWidth, 80}});
        layouter->setZoom(c.zoom);
        EXPECT_EQ(layouter->columnWidthDevice(0, defaultSet()), c.widthOf80) << c.zoom;
        EXPECT_EQ(left(2), c.leftOfThird) << c.zoom;
        // Row 7 was given no column set, so its widths are those of the default set.
        EXPECT_EQ(layouter->columnWidthOfRow(7, 0), c.widthOf80);
    }
}

TEST_F(LayouterGeometryTest, AdjacentColumnsNeverGapOrOverlapFromVersion80215)
{
    // The widths from 1 to 97 at 75 % give mostly fractional edges. Both checks hold only if
    // neighbours share one rounded edge and the width is the difference of the edges, not a
    // rounding of its own.
    for (const int32_t version : {80215, 80305, 80306, test::kCurrentVersion}) {
        bind(version);
        for (int32_t column = 0; column < 40; ++column)
            setColumnFormat(defaultSet(), column, {{kPropWidth, static_cast<uint32_t>(1 + (column * 29) % 97)}});
        layouter->setZoom(75);
        for (int32_t column = 0; column < 39; ++column) {
            ASSERT_EQ(right(column) + 1, left(column + 1)) << version << " " << column;
            ASSERT_EQ(layouter->columnWidthDevice(column, defaultSet()), right(column) - left(column) + 1);
        }
    }
    // Before it every column is rounded on its own, and a narrow column keeps at least one unit.
    bind(80214);
    // A width of 1 at 10 % comes to 21 / 8 / 3 / 10, about 0.09 device units, which would round to
    // nothing.
    setColumnFormat(defaultSet(), 0, {{kPropWidth, 1}});
    layouter->setZoom(10);
    EXPECT_EQ(layouter->columnWidthDevice(0, defaultSet()), 1);
    EXPECT_EQ(left(1), 1);
}

TEST_F(LayouterGeometryTest, HitTestingFindsTheColumnOfEveryX)
{
    // One version from each side of 80215, since hit testing has to agree with the edges under
    // both ways of rounding. The first and the last unit of a column are the places where an error
    // of one would land in the neighbour.
    for (const int32_t version : {80214, 80306}) {
        bind(version);
        for (int32_t column = 0; column < 10; ++column)
            setColumnFormat(defaultSet(), column, {{kPropWidth, static_cast<uint32_t>(8 + column * 5)}});
        layouter->setZoom(130);
        // Once without the positions built and once with them.
        for (int pass = 0; pass < 2; ++pass) {
            for (int32_t column = 0; column < 10; ++column) {
                const int32_t l = left(column);
                const int32_t r = right(column);
                EXPECT_EQ(layouter->columnAtXInRow(0, l), column) << version << " " << l;
                EXPECT_EQ(layouter->columnAtXInRow(0, r), column) << version << " " << r;
            }
            layouter->clearColumnCaches();
        }
        EXPECT_EQ(layouter->columnAtXInRow(0, -1), -1);
    }
}

TEST_F(LayouterGeometryTest, AutoWidthColumnsShareTheVisibleWidthByWeight)
{
    struct Column {
        uint32_t width, weight;
        bool autoWidth;
    };
    // Auto-width columns divide what the fixed ones leave: 400 - 100 = 300, or 150 each at equal
    // weights. The column's own width is a lower limit: with 48 visible nothing is left and 10
    // stays, and 350 stays above its share of 200 without reducing the other column's 200. With
    // weights of 0 there is no stretching.
    const struct {
        int32_t visibleUnits;
        std::vector<Column> columns;
        std::vector<int32_t> widths;
    } cases[] = {
        {400, {{10, 1, true}, {10, 3, true}}, {100, 300}},
        {400, {{100, 1, false}, {10, 1, true}, {10, 1, true}}, {100, 150, 150}},
        {48, {{100, 1, false}, {10, 1, true}}, {100, 10}},
        {400, {{10, 1, true}, {350, 1, true}}, {200, 350}},
        {400, {{10, 0, true}, {10, 0, true}}, {10, 10}},
    };
    for (const auto& c : cases) {
        bind(test::kCurrentVersion, 96, true);
        // Limits the set to the columns of the case, so that default columns do not take part in
        // the visible width.
        document->getDefaultColumnSet()->setColumnCount(static_cast<int32_t>(c.columns.size()));
        for (size_t i = 0; i < c.columns.size(); ++i) {
            const auto column = static_cast<int32_t>(i);
            if (c.columns[i].autoWidth)
                makeAutoWidth(column, c.columns[i].width, c.columns[i].weight);
            else
                setColumnFormat(defaultSet(), column, {{kPropWidth, c.columns[i].width}});
        }
        // Width units to device units at 96 dpi: units * 21 / 8 document units, a third of that
        // (exact for multiples of 8).
        layouter->setVisibleExtent(c.visibleUnits * 21 / 8 / 3);
        int32_t sum = 0;
        for (size_t i = 0; i < c.widths.size(); ++i) {
            const auto column = static_cast<int32_t>(i);
            // The running sum is in width units and is converted once per edge, so rounding does
            // not add up. After a first column of 100 the edge is 262.5, rounded to 263, and that
            // column ends at 262.
            EXPECT_EQ(left(column), mulDiv(sum, 21, 8)) << c.visibleUnits << " " << i;
            sum += c.widths[i];
            EXPECT_EQ(right(column), mulDiv(sum, 21, 8) - 1) << c.visibleUnits << " " << i;
        }
        int32_t fixed = 0;
        for (const Column& column : c.columns) fixed += column.autoWidth ? 0 : static_cast<int32_t>(column.width);
        // The remainder is not cut off at zero: 48 visible units less a fixed 100 give -52.
        EXPECT_EQ(layouter->getRemainingStretchWidth(defaultSet()), c.visibleUnits - fixed);
    }
}

TEST_F(LayouterGeometryTest, ANewVisibleWidthStretchesAgain)
{
    bind(test::kCurrentVersion, 96, true);
    document->getDefaultColumnSet()->setColumnCount(2);
    makeAutoWidth(0, 10, 1);
    makeAutoWidth(1, 10, 1);
    layouter->setVisibleExtent(350);  // 400 width units
    EXPECT_EQ(left(1), mulDiv(200, 21, 8));
    // No cache is cleared here: setting another extent must by itself discard the stretched
    // widths. Each column's half grows from 200 to 400 width units.
    layouter->setVisibleExtent(700);  // 800 width units
    EXPECT_EQ(left(1), mulDiv(400, 21, 8));
    EXPECT_EQ(layouter->getVisibleExtent(), 700);
}

TEST_F(LayouterGeometryTest, ChangesShowAfterTheirInvalidation)
{
    const struct {
        const char* change;
        void (*apply)(LayouterGeometryTest&);
        void (*invalidate)(ITabraLayouter&);
        int32_t rowFiveHeight;    // device units after the change
        int32_t columnTwoWidth;   // device units after the change
    } cases[] = {
        {"row height", [](LayouterGeometryTest& t) { t.setRowHeight(5, 90); },
         [](ITabraLayouter& l) { l.invalidateRows(5, 5, true); }, 30, 63},
        {"hidden row", [](LayouterGeometryTest& t) { t.hideRow(5); },
         [](ITabraLayouter& l) { l.invalidateRows(5, 5, false); }, 0, 63},
        {"column width", [](LayouterGeometryTest& t) { t.setColumnFormat(t.defaultSet(), 2, {{kPropWidth, 160}}); },
         [](ITabraLayouter& l) { l.clearColumnCaches(); }, 15, 140},
        {"hidden column",
         [](LayouterGeometryTest& t) { t.setColumnFormat(t.defaultSet(), 2, {{kPropWidth, 72}, {kPropHidden, 1}}); },
         [](ITabraLayouter& l) { l.clearColumnCaches(); }, 15, 0},
    };
    for (const auto& c : cases) {
        bind();
        for (int32_t row = 0; row < 10; ++row) setRowHeight(row, 45);
        // These reads measure rows and columns before the change; without them there would be no
        // earlier values for the checks before the invalidation to find.
        const int32_t topOfNine = top(9);
        const int32_t leftOfFour = left(4);
        ASSERT_EQ(layouter->rowHeightDevice(5), 15);
        ASSERT_EQ(layouter->columnWidthDevice(2, defaultSet()), 63);  // 72 * 21 / 8 / 3
        c.apply(*this);
        // Kept until invalidated.
        EXPECT_EQ(layouter->rowHeightDevice(5), 15) << c.change;
        EXPECT_EQ(left(4), leftOfFour) << c.change;
        c.invalidate(*layouter);
        EXPECT_EQ(layouter->rowHeightDevice(5), c.rowFiveHeight) << c.change;
        // Row 9 starts at 9 * 15 = 135. With row 5 at 30 it moves to 150, and with row 5 hidden to
        // 120, so the positions below the changed row are covered as well as its height.
        EXPECT_EQ(top(9), topOfNine + c.rowFiveHeight - 15) << c.change;
        EXPECT_EQ(layouter->rowAtY(top(9)), 9) << c.change;
        EXPECT_EQ(layouter->columnWidthDevice(2, defaultSet()), c.columnTwoWidth) << c.change;
        // Column 4 starts at 4 * 63 = 252 and moves by the change of column 2 alone: to 329 for a
        // width of 140, to 189 when hidden.
        EXPECT_EQ(left(4), leftOfFour + c.columnTwoWidth - 63) << c.change;
    }
}

TEST_F(LayouterGeometryTest, ZoomChangeRescalesScrollPositionsAndEmptiesCaches)
{
    bind();
    for (int32_t row = 0; row < 100; ++row) setRowHeight(row, 45);
    layouter->setScrollPosition({300, 120});
    layouter->setFrozenScroll({20, 10});
    // Rows are 15 units high, so a scroll of 120 starts at row 8.
    EXPECT_EQ(layouter->getScrollRow(), 8);
    // Measures the rows at 100 % first, so that the 300 expected after the zoom shows that the old
    // positions were dropped without an explicit invalidation.
    EXPECT_EQ(top(10), 150);
    layouter->setZoom(200);
    EXPECT_EQ(layouter->getScrollPosition(), (core::Point{600, 240}));
    EXPECT_EQ(layouter->getFrozenScroll(), (core::Point{40, 20}));
    EXPECT_EQ(top(10), 300);
    // A scroll held by row keeps its row and follows the row's new top.
    layouter->setScrollPositionByRow(10, 50);
    // Going from 200 % to 100 % halves the horizontal scroll from 50 to 25. The vertical one is
    // read from the row: 10 * 15 = 150.
    layouter->setZoom(100);
    EXPECT_TRUE(layouter->isScrollByRow());
    EXPECT_EQ(layouter->getScrollRow(), 10);
    EXPECT_EQ(layouter->getScrollY(), 150);
    EXPECT_EQ(layouter->getScrollX(), 25);
}

TEST_F(LayouterGeometryTest, RowsAndColumnsBeyondTheMeasuredOnesAreRefused)
{
    bind();
    // The first index past the limit must already throw. INT32_MAX stands for the extreme, where
    // adding one to the index would overflow.
    EXPECT_THROW(layouter->rowHeight(kLastLaidOutLine + 1), TabraLayouterException);
    EXPECT_THROW(layouter->columnWidthDevice(INT32_MAX, defaultSet()), TabraLayouterException);
    int32_t t = 0;
    EXPECT_THROW(layouter->rowRangeExtent(INT32_MAX, INT32_MAX, &t, nullptr), TabraLayouterException);
}

}  // namespace
}  // namespace tabra
