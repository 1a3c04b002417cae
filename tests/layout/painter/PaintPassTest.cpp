// The paint pass over a small sheet: fills, borders, grid lines, merged cells and text overflow,
// checked against the cell rectangles the layouter gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "core/LocalWString.h"
#include "layout/painter/PaintPassFixture.h"
#include "model/common/TabraException.h"

namespace tabra::test {
namespace {

using PaintPassTest = PaintPassFixture;

// paint() runs the pass against a recording target, which keeps the calls it gets as JSON text in
// target->lines, in call order. Positions 0 and 1 prove that the background comes before the
// cells; the cell's fill is looked up by its rectangle instead, because its place among other
// fills does not matter here.
TEST_F(PaintPassTest, TheBackgroundIsFilledFirstAndAFilledCellAtItsRectangle)
{
    // 0x123456 is 1193046 in decimal, the form in which the colour appears in the recorded line.
    options.backgroundColor = 0x123456;
    setCellFormat(1, 1, {{kPropBackColor, static_cast<uint32_t>(document->addColor(core::Color::fromRgb(0xFF)))}});
    paint();
    // ASSERT ends the test on failure, which keeps the reads of lines[0] and lines[1] inside the
    // vector.
    ASSERT_GE(target->lines.size(), 2u);
    EXPECT_EQ(target->lines[0], R"({"op":"beginPaint","rect":[0,0,400,200]})");
    EXPECT_EQ(target->lines[1], R"({"op":"fillRect","rect":[0,0,400,200],"patternColor":1193046,"backColor":1193046,"pattern":0})");

    // A cell's fill covers its rectangle and the shared edge lines on all four sides.
    const core::Rect r = cellRect(1, 1);
    const core::Rect fill{r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
    bool found = false;
    for (const auto& line : target->linesOf("fillCellBackground")) {
        if (line.find("\"rect\":" + jsonRect(fill)) == std::string::npos) continue;
        found = true;
        // The number starts 7 characters after the start of the key, quotes and colon included,
        // and stoull stops at the first character that is not a digit.
        const uint64_t mask = std::stoull(line.substr(line.find("\"mask\":") + 7));
        // One bit is tested instead of the whole mask, so other properties reported for the cell
        // do not matter.
        EXPECT_NE(mask & propertyBit(kPropBackColor), 0u) << line;
    }
    // Without the flag the test would pass when no fill had this rectangle, because the loop would
    // then have checked nothing.
    EXPECT_TRUE(found) << "no fill at " << jsonRect(fill);
}

TEST_F(PaintPassTest, ABorderedCellGetsItsBordersAtItsRectangle)
{
    const auto line = static_cast<uint32_t>(document->addLine(core::Y4Line{}));
    // Four different numbers, so that two swapped sides change the recorded line. If addLine
    // answers 0, the sides carry 1, 2, 3 and 4.
    setCellFormat(2, 1, {{kPropLeftBorder, line + 1}, {kPropTopBorder, line + 2}, {kPropRightBorder, line + 3}, {kPropBottomBorder, line + 4}});
    paint();
    const core::Rect r = cellRect(2, 1);
    // The border rectangle starts at the cell's own left and top and ends one unit past its right
    // and bottom, whereas the fill also starts one unit earlier.
    const std::string expected = R"({"op":"drawCellBorders","rect":)" + jsonRect({r.left, r.top, r.right + 1, r.bottom + 1}) +
                                 ",\"left\":" + std::to_string(line + 1) + ",\"top\":" + std::to_string(line + 2) +
                                 ",\"right\":" + std::to_string(line + 3) + ",\"bottom\":" + std::to_string(line + 4) + "}";
    EXPECT_EQ(count(target->linesOf("drawCellBorders"), expected), 1u);
}

TEST_F(PaintPassTest, ScreenGridLinesLieOnTheColumnAndRowEdges)
{
    screenMode();
    // A filled cell inside the grid: its own top and left lines are expected to be missing.
    setCellFormat(1, 2, {{kPropBackColor, 1}});
    paint();
    const auto grid = target->linesOf("drawGridLine");
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t column = 0; column < 4; ++column) {
            const core::Rect r = cellRect(row, column);
            // Grid lines are recorded as rectangles one unit thick. The top and the left line of a
            // cell both start at the corner (left - 1, top - 1).
            const std::string top = R"({"op":"drawGridLine","rect":)" + jsonRect({r.left - 1, r.top - 1, r.right + 1, r.top}) + "}";
            const std::string left = R"({"op":"drawGridLine","rect":)" + jsonRect({r.left - 1, r.top - 1, r.left, r.bottom + 1}) + "}";
            // The fill at (1,2) takes away that cell's two lines and no others: the left line of
            // (1,3) and the top line of (2,2), which lie on its far edges, are still expected
            // once.
            const size_t expected = row == 1 && column == 2 ? 0 : 1;
            EXPECT_EQ(count(grid, top), expected) << "top line of " << row << "," << column;
            EXPECT_EQ(count(grid, left), expected) << "left line of " << row << "," << column;
        }
    }
    // Neighbouring cells share their edge: a cell's right edge + 1 is the next cell's left edge.
    EXPECT_EQ(cellRect(0, 0).right + 1, cellRect(0, 1).left);
    EXPECT_EQ(cellRect(0, 0).bottom + 1, cellRect(1, 0).top);
}

// The line between columns 1 and 2 of row 1 goes away when both cells carry the same non-zero
// value and the right one has no text. The other two cases break one of these conditions each and
// get the line back.
TEST_F(PaintPassTest, CellsOfOneBySelectedColumnsRunShareNoVerticalGridLine)
{
    struct Case {
        const char* what;
        uint32_t leftValue;
        uint32_t value;
        bool text;
        bool line;
    };
    const Case cases[] = {
        {"same value", 1, 1, false, false},
        {"other value", 1, 0, false, true},
        {"cell with text", 1, 1, true, true},
    };
    for (const Case& c : cases) {
        // The sheet is bound anew for each case before formats and text are set. The target is
        // then bound to the layouter and measure that are in place after that call.
        bind();
        target->bind(layouter.get(), measure.get());
        screenMode();
        setCellFormat(1, 1, {{kPropBySelectedColumns, c.leftValue}});
        setCellFormat(1, 2, {{kPropBySelectedColumns, c.value}});
        if (c.text) setText(1, 2, u"t");
        paint();
        const core::Rect r = cellRect(1, 2);
        // The left line of cell (1,2), which is the edge it shares with (1,1).
        const std::string left = R"({"op":"drawGridLine","rect":)" + jsonRect({r.left - 1, r.top - 1, r.left, r.bottom + 1}) + "}";
        EXPECT_EQ(count(target->linesOf("drawGridLine"), left), c.line ? 1u : 0u) << c.what;
    }
}

TEST_F(PaintPassTest, OutputModePaintsNoGridNoteOrIncompleteMark)
{
    // The grid option is on, so the missing grid lines below must come from the output mode.
    options.showGrid = true;
    setCellFormat(1, 1, {{kPropMarkIncomplete, 1}});
    ContentRecord note;
    note.setNote(core::LocalWString(u"#", u"a note"));
    document->setCellContent(2, 2, note);
    paint();
    EXPECT_TRUE(target->linesOf("drawGridLine").empty());
    EXPECT_TRUE(target->linesOf("drawMarkLine").empty());
    EXPECT_TRUE(target->linesOf("drawPolyline").empty());

    // The same document is painted again in screen mode. The marks now appear, which shows that
    // the empty results above did not come from a badly prepared cell.
    screenMode();
    paint();
    const core::Rect r = cellRect(1, 1);
    // The mark runs just above the cell's lower edge, one unit in from the left. With a bottom of
    // 39 its y is 39 + 1 - 3 = 37, and with a width() of 99 its length is 98.
    const std::string mark = R"({"op":"drawMarkLine","x":)" + std::to_string(r.left + 1) + ",\"y\":" + std::to_string(r.bottom + 1 - 3) +
                             ",\"length\":" + std::to_string(r.width() + 1 - 2) + ",\"color\":0}";
    // Comparing the whole list also proves that no second mark was painted.
    EXPECT_EQ(target->linesOf("drawMarkLine"), std::vector<std::string>{mark});
    // The note mark: a small triangle in the top-right corner of the cell.
    const core::Rect n = cellRect(2, 2);
    // With right 99 and top 20 the points are (98,20), (98,25) and (93,20): two legs of 5 units
    // that meet in the corner.
    const std::string polyline = R"({"op":"drawPolyline","points":[[)" + std::to_string(n.right - 1) + "," + std::to_string(n.top) +
                                 "],[" + std::to_string(n.right - 1) + "," + std::to_string(n.top + 5) + "],[" +
                                 std::to_string(n.right - 6) + "," + std::to_string(n.top) + "]]}";
    EXPECT_EQ(target->linesOf("drawPolyline"), std::vector<std::string>{polyline});
}

TEST_F(PaintPassTest, AMergedCellIsPaintedOnceOverItsWholeArea)
{
    const auto line = static_cast<uint32_t>(document->addLine(core::Y4Line{}));
    setCellFormat(1, 1, {{kPropLeftBorder, line}, {kPropBottomBorder, line}});
    setText(1, 1, u"merged");
    // The area spans rows 1 to 2 and columns 1 to 3; its text and format belong to the top-left
    // cell (1,1).
    merge(1, 1, 2, 3);
    struct Case {
        const char* what;
        core::Rect paintRect;
    };
    const core::Rect area = areaRect(1, 1, 2, 3);
    // In the second case the rectangle starts at row 2, so the cell that holds the text and
    // borders lies above it. The area must still be painted from that cell.
    const Case cases[] = {
        {"whole area", kPaintRect},
        {"area cut by the top of the rectangle", {0, cellRect(2, 0).top, 400, 200}},
    };
    for (const Case& c : cases) {
        paint(c.paintRect);
        const auto borders = target->linesOf("drawCellBorders");
        // The prefix ends after the rectangle, so the borders are matched by place alone. The
        // rectangle is the full area even when the paint rectangle cuts it.
        const std::string prefix = R"({"op":"drawCellBorders","rect":)" + jsonRect({area.left, area.top, area.right + 1, area.bottom + 1});
        EXPECT_EQ(std::count_if(borders.begin(), borders.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }), 1)
            << c.what;
        const auto texts = target->linesOf("drawText");
        ASSERT_EQ(texts.size(), 1u) << c.what;
        // The text, unlike the borders, is limited to the visible part: in the second case the
        // clip starts at the top of row 2.
        core::Rect clip = area;
        clip.intersect(c.paintRect);
        EXPECT_NE(texts[0].find("\"text\":\"merged\""), std::string::npos) << texts[0];
        EXPECT_NE(texts[0].find("\"clip\":" + jsonRect(clip)), std::string::npos) << c.what << ": " << texts[0];
    }
}

// Columns 1 and 2 of the row are empty and column 3 is occupied, so an overflowing text may run up
// to the left edge of column 3 and no further.
TEST_F(PaintPassTest, ATextOverflowsIntoEmptyNeighboursUpToTheNextOccupiedCell)
{
    setText(1, 0, u"a long text that overflows");
    setText(1, 3, u"stop");
    struct Case {
        const char* what;
        uint32_t placement;
        core::Rect paintRect;
        core::Rect clip;
        std::string text;
    };
    const core::Rect own = cellRect(1, 0);
    const int32_t stop = cellRect(1, 3).left;
    // A paint rectangle that leaves out columns 0 and 1. The text of column 0 still reaches into
    // it, so the pass has to look at cells to the left of what it paints.
    const core::Rect fromColumn2{cellRect(1, 2).left, 0, 400, 200};
    const std::string text = "a long text that overflows";
    // Placement 0 overflows, 1 cuts at the cell and 2 replaces the text: its 26 characters become
    // 26 "#".
    const Case cases[] = {
        {"overflow", 0, kPaintRect, {0, own.top, stop, own.bottom}, text},
        {"cut", 1, kPaintRect, own, text},
        // A block that the text does not fit shows as many "#" as the text has characters.
        {"block", 2, kPaintRect, own, std::string(text.size(), '#')},
        {"cell left of the rectangle", 0, fromColumn2, {fromColumn2.left, own.top, stop, own.bottom}, text},
    };
    for (const Case& c : cases) {
        setCellFormat(1, 0, {{kPropTextPlacement, c.placement}});
        paint(c.paintRect);
        const auto texts = target->linesOf("drawText");
        ASSERT_FALSE(texts.empty()) << c.what;
        // The overflowing text is expected as the first one drawn, ahead of "stop" in the same
        // row.
        EXPECT_NE(texts[0].find("\"text\":\"" + c.text + "\""), std::string::npos) << c.what << ": " << texts[0];
        EXPECT_NE(texts[0].find("\"clip\":" + jsonRect(c.clip)), std::string::npos) << c.what << ": " << texts[0];
    }
}

TEST_F(PaintPassTest, TheTextStartsInsideItsCellAfterTheSideMargin)
{
    setText(0, 1, u"abc");
    paint();
    const core::Rect r = cellRect(0, 1);
    const auto& m = RecordingPaintTarget::kMetrics;
    // MulDiv multiplies before it divides and rounds to the nearest number: 12 units without the
    // leading give a line of 16, and 13 give 17. The cell's bottom is its last unit, hence the + 1
    // in the position: a line of 16 at bottom 39 starts at 24.
    const int32_t lineHeight = MulDiv(m.height - m.internalLeading, 4, 3);
    // A format without a vertical alignment puts the line at the cell's bottom.
    const std::string position = ",\"x\":" + std::to_string(r.left + m.averageCharWidth / 2) + ",\"y\":" +
                                 std::to_string(r.bottom - lineHeight + 1 + (lineHeight - m.height) / 2) + ",";
    const auto texts = target->linesOf("drawText");
    ASSERT_EQ(texts.size(), 1u);
    // The commas around the position stop an expected y of 24 from matching a recorded 241.
    EXPECT_NE(texts[0].find(position), std::string::npos) << texts[0];
    // Each text is clipped and its clip cleared before the next.
    EXPECT_EQ(target->linesOf("setClipRect").size(), 1u);
    EXPECT_EQ(target->linesOf("clearClipRect").size(), 1u);
    EXPECT_EQ(target->linesOf("endCellText").size(), 1u);
}

TEST_F(PaintPassTest, TheEditedCellKeepsFillAndBordersButGetsNoText)
{
    setCellFormat(1, 1, {{kPropBackColor, 1}, {kPropLeftBorder, 1}});
    setText(1, 1, u"edited");
    // The flag is set together with the column and row that name the cell.
    options.hasEditedCell = true;
    options.editedColumn = 1;
    options.editedRow = 1;
    paint();
    EXPECT_TRUE(target->linesOf("drawText").empty());
    const core::Rect r = cellRect(1, 1);
    // The pattern stops after the rectangle, so the mask of the fill is left open.
    const std::string fill = R"({"op":"fillCellBackground","rect":)" + jsonRect({r.left - 1, r.top - 1, r.right + 1, r.bottom + 1});
    const auto fills = target->linesOf("fillCellBackground");
    EXPECT_EQ(std::count_if(fills.begin(), fills.end(), [&](const std::string& l) { return l.rfind(fill, 0) == 0; }), 1);
    // The border line is matched to its end: the left side carries 1, and the sides without a
    // border carry 0.
    const std::string borders = R"({"op":"drawCellBorders","rect":)" + jsonRect({r.left, r.top, r.right + 1, r.bottom + 1}) + ",\"left\":1,";
    EXPECT_EQ(count(target->linesOf("drawCellBorders"), borders + "\"top\":0,\"right\":0,\"bottom\":0}"), 1u);
}

TEST_F(PaintPassTest, AHiddenRowIsNotPainted)
{
    setText(1, 0, u"hidden");
    hideRow(1);
    paint();
    EXPECT_TRUE(target->linesOf("drawText").empty());
    // The row below takes the hidden row's place.
    EXPECT_EQ(cellRect(2, 0).top, cellRect(0, 0).bottom + 1);
}

TEST_F(PaintPassTest, AnEmptyRectanglePaintsNothing)
{
    // Left equals right, so the rectangle has no width although it is 40 units high. The start of
    // the pass is still recorded, but not even the background fill follows.
    paint({10, 10, 10, 50});
    EXPECT_EQ(target->lines, std::vector<std::string>{R"({"op":"beginPaint","rect":[10,10,10,50]})"});
}

TEST_F(PaintPassTest, ATooLargeRectangleIsRefused)
{
    // One rectangle is too high and the other too wide, so both directions have to be checked.
    for (const core::Rect rect : {core::Rect{0, 0, 100, INT32_MAX}, core::Rect{0, 0, INT32_MAX, 100}}) {
        try {
            paint(rect);
            // Reached when paint() does not throw; without it a painted rectangle would pass
            // unnoticed. ADD_FAILURE does not end the test, so the second rectangle is tried as
            // well.
            ADD_FAILURE() << jsonRect(rect) << " was painted";
        } catch (const TabraException& e) {
            EXPECT_EQ(e.detail(), u"content painter: the rectangle is too large to paint");
        }
    }
}

}  // namespace
}  // namespace tabra::test
