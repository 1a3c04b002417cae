// Drawings and cell pictures in the paint pass on the recording target: which drawings paint and
// in which order, groups, printing, comments, cell pictures with their texts moved aside, the
// background tiles, and the layer order on a printed page.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Settings.h"
#include "image/ImageServices.h"
#include "layout/PngOfSize.h"
#include "layout/painter/PaintPassFixture.h"
#include "layout/painter/PictureServicesStub.h"
#include "model/common/TabraException.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraLayouter.h"
#include "model/pool/PictureHolder.h"
#include "support/Oracle.h"

namespace tabra::test {
namespace {

// Cuts one field's value out of a recorded line by text search, with no JSON parser. A quoted
// value comes back without its quotes, an array with its brackets up to the first closing one, and
// a number up to the next comma or brace: "x" in {"op":"drawText","x":12} gives 12. The field has
// to be in the line, and the first match counts.
std::string field(const std::string& line, const std::string& name)
{
    const std::string key = "\"" + name + "\":";
    const size_t start = line.find(key) + key.size();
    if (line[start] == '"') return line.substr(start + 1, line.find('"', start + 1) - start - 1);
    if (line[start] == '[') return line.substr(start, line.find(']', start) + 1 - start);
    return line.substr(start, line.find_first_of(",}", start) - start);
}

class DrawingPaintTest : public PaintPassFixture {
public:
    // The base SetUp comes first because it makes the document, painter and target. The picture
    // classes and services have to be registered before a test adds or paints a picture.
    void SetUp() override
    {
        PaintPassFixture::SetUp();
        image::register_image_services(process_.process());
        process_.process().registerClass({.clsid = PictureHolder::kClassId, .creator = PictureHolder::creator});
        services_ = registerPictureServices(process_.process(), pictures);
    }

    // A drawing anchored from (row, column) to (row + rows, column + columns), in the document.
    DrawingItem& addDrawing(uint32_t type, int32_t row, int32_t column, int32_t rows, int32_t columns, uint64_t zOrder,
                            std::initializer_list<std::pair<int, uint32_t>> format = {})
    {
        core::ComPtr<DrawingItem> item = DrawingItem::create();
        item->initialize(nullptr, type);
        // An anchor corner names the column before the row. The second corner is the top-left of
        // the cell after the last one covered, so (1, 1) with 2 rows and 2 columns ends where cell
        // (3, 3) begins; anchoredRect reads that cell's left and top for the same reason.
        item->setAnchor({{column, row, 0, 0}, {column + columns, row + rows, 0, 0}});
        item->setZOrder(zOrder);
        CellFormat f;
        for (const auto& [property, value] : format) f.setProperty(property, value);
        item->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(f)));
        document->insertDrawing(item.get(), nullptr, false);
        // The local pointer gives up its reference on return, so the result is usable for as long
        // as the document keeps the drawing.
        return *item;
    }
    // The rectangle the layouter gives the anchors of addDrawing.
    core::Rect anchoredRect(int32_t row, int32_t column, int32_t rows, int32_t columns)
    {
        return {cellRect(row, column).left, cellRect(row, column).top, cellRect(row + rows, column + columns).left,
                cellRect(row + rows, column + columns).top};
    }
    // The frame of a one-pixel outline around the rectangle.
    static std::string frameOf(const core::Rect& r, uint32_t sides = 255)
    {
        // The recorded frame names the last pixel inside the rectangle, hence one less on the
        // right and bottom: {10, 10, 50, 30} is expected as [10,10,49,29].
        return R"({"op":"drawFrame","rect":)" + jsonRect({r.left, r.top, r.right - 1, r.bottom - 1}) +
               ",\"sides\":" + std::to_string(sides) + "}";
    }
    // Runs the drawing layer alone, without the cell layers that paint() goes through. Options
    // have to be set before the call, since they are handed over in attach.
    void paintDrawings(const core::Rect& rect = kPaintRect)
    {
        painter->attach(document.get(), *layouter->getMetrics(), holder.get(), options);
        // Cleared after attach, so that the lines a test reads come from the painting itself.
        target->lines.clear();
        painter->paintDrawings(rect);
    }
    // The pool index of a picture of the size.
    uint32_t addPicture(int32_t width, int32_t height)
    {
        const std::vector<uint8_t> png = pngOfSize(width, height);
        EXPECT_FALSE(png.empty()) << "Python's imaging library did not run";
        core::ComPtr<PictureHolder> picture = PictureHolder::create();
        picture->setPicture(core::Y4Picture::fromBytes(png), nullptr);
        const uint32_t position = document->addPicture(picture.get());
        // The position addPicture returns can be that of the picture or the one just before it, so
        // the pool is asked which of the two holds this picture. Cell formats need the exact
        // index.
        return document->getPicture(position) == picture ? position : position + 1;
    }
    // Gives the number of lines when the line was not recorded. In EXPECT_LT a missing first line
    // therefore fails the check, while the second line's presence has to be shown by another
    // check.
    size_t indexOf(const std::string& line) const
    {
        return size_t(std::find(target->lines.begin(), target->lines.end(), line) - target->lines.begin());
    }

    // Set by registerPictureServices in SetUp; a test switches its failing flag to make pictures
    // unreadable.
    PictureServices* pictures = nullptr;

private:
    core::ComPtr<IComponentServices> services_;
};

TEST_F(DrawingPaintTest, DrawingsArePaintedInAscendingZOrder)
{
    // The drawing with the higher order is inserted first, so painting in insertion order would
    // give the frames the wrong way round.
    addDrawing(kRectangleDrawing, 1, 1, 2, 2, 5);
    addDrawing(kRectangleDrawing, 2, 2, 2, 2, 2);
    paintDrawings();
    const auto frames = target->linesOf("drawFrame");
    EXPECT_EQ(frames, (std::vector<std::string>{frameOf(anchoredRect(2, 2, 2, 2)), frameOf(anchoredRect(1, 1, 2, 2))}));
    // Each rectangle is filled before its content and outline.
    EXPECT_LT(indexOf(R"({"op":"fillCellBackground","rect":)" + jsonRect(anchoredRect(2, 2, 2, 2)) + ",\"mask\":0}"),
              indexOf(frameOf(anchoredRect(2, 2, 2, 2))));
}

TEST_F(DrawingPaintTest, AGroupPaintsItsMembersInTheirSharesOfItsRectangle)
{
    DrawingItem& group = addDrawing(kGroupDrawing, 1, 0, 2, 4, 1);
    // A member's anchor is a share of its group's rectangle in ten-thousandths, not a cell
    // position: the first member takes columns 0 to 5000, the left half, the second 5000 to 10000,
    // the right half. Both take the full height.
    for (const CellArea place : {CellArea{{0, 0, 0, 0}, {5000, 10000, 0, 0}}, CellArea{{5000, 0, 0, 0}, {10000, 10000, 0, 0}}}) {
        core::ComPtr<DrawingItem> member = DrawingItem::create();
        member->initialize(nullptr, kRectangleDrawing);
        member->setAnchor(place);
        member->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(CellFormat())));
        group.addChild(*member);
    }
    paintDrawings();
    const core::Rect g = anchoredRect(1, 0, 2, 4);
    // With a group from 40 to 240 the border between the members is 40 + 200 * 5000 / 10000 = 140.
    // The group itself adds no frame, so two are expected.
    const int32_t middle = g.left + (g.right - g.left) * 5000 / 10000;
    EXPECT_EQ(target->linesOf("drawFrame"),
              (std::vector<std::string>{frameOf({g.left, g.top, middle, g.bottom}), frameOf({middle, g.top, g.right, g.bottom})}));
}

TEST_F(DrawingPaintTest, GroupsNestedTooDeepOrPlacedFarOutsideAreHandledWithoutACrash)
{
    DrawingItem& group = addDrawing(kGroupDrawing, 1, 0, 2, 4, 1);
    DrawingItem* inner = &group;
    // The loop runs kMaxGroupDepth + 1 times below the outer group, which takes the nesting past
    // the limit. Each turn releases its own pointer to the member, so inner relies on the parent
    // group holding its children.
    for (int depth = 0; depth <= DrawingItem::kMaxGroupDepth; ++depth) {
        core::ComPtr<DrawingItem> member = DrawingItem::create();
        member->initialize(nullptr, kGroupDrawing);
        member->setAnchor({{0, 0, 0, 0}, {10000, 10000, 0, 0}});
        inner->addChild(*member);
        inner = member.get();
    }
    // The nesting limit is enforced while painting, by an exception; adding the children is
    // accepted. Reaching the line after paintDrawings is thus a failure.
    try {
        paintDrawings();
        ADD_FAILURE() << "a group nested too deep was painted";
    } catch (const TabraException& e) {
        EXPECT_EQ(e.detail(), u"content painter: drawing groups are nested too deep");
    }

    DrawingItem& far = addDrawing(kGroupDrawing, 4, 0, 2, 4, 2);
    core::ComPtr<DrawingItem> member = DrawingItem::create();
    member->initialize(nullptr, kRectangleDrawing);
    // A share this large is about 214748 times the group's width, and multiplying it by the width
    // would overflow 32 bits.
    member->setAnchor({{INT32_MAX - 1, 0, 0, 0}, {INT32_MAX, 10000, 0, 0}});
    member->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(CellFormat())));
    far.addChild(*member);
    // The deep group has to go first, or the second paint would throw again before reaching the
    // far one.
    document->removeDrawing(&group, false);
    paintDrawings();
    const auto frames = target->linesOf("drawFrame");
    ASSERT_EQ(frames.size(), 1u);
    const core::Rect g = anchoredRect(4, 0, 2, 4);
    // The member's position is held at 1000 group widths: a group from 40 to 240 gives 40 + 200 *
    // 1000 = 200040. The sum is done in 64 bits, and the search with bracket and comma matches the
    // frame's left edge as a whole number.
    const std::string left = std::to_string(g.left + int64_t(g.right - g.left) * 1000);
    EXPECT_NE(frames[0].find("[" + left + ","), std::string::npos) << frames[0];
}

TEST_F(DrawingPaintTest, WhatIsPaintedDependsOnPrintingHidingAndTheRectangle)
{
    struct Case {
        const char* what;
        bool screen;
        bool notPrinted;
        bool hiddenRows;
        core::Rect rect;
        bool painted;
    };
    const Case cases[] = {
        {"printed", false, false, false, kPaintRect, true},
        {"not printed, printing", false, true, false, kPaintRect, false},
        {"not printed, on screen", true, true, false, kPaintRect, true},
        {"its rows hidden", false, false, true, kPaintRect, false},
        {"outside the rectangle", false, false, false, {300, 150, 400, 200}, false},
    };
    for (const Case& c : cases) {
        // Each case starts on a newly bound document, or drawings of earlier cases would add to
        // the frame count. The target has to follow, because it still refers to the previous
        // layouter and measure.
        bind();
        target->bind(layouter.get(), measure.get());
        if (c.screen) screenMode();
        options.viewExtent = {400, 200};
        // In a drawing's format the bottom border property carries the "not printed" mark. It
        // matters in output mode; on screen the drawing is still painted.
        addDrawing(kRectangleDrawing, 1, 1, 1, 1, 0, {{kPropBottomBorder, c.notPrinted ? 1u : 0u}});
        // The drawing covers row 1 alone, so hiding that row leaves it no height.
        if (c.hiddenRows) hideRow(1);
        paintDrawings(c.rect);
        EXPECT_EQ(target->linesOf("drawFrame").size(), c.painted ? 1u : 0u) << c.what;
    }
}

TEST_F(DrawingPaintTest, ATextDrawingShowsItsTextWrappedInsideItsOutline)
{
    DrawingItem& text = addDrawing(kTextDrawing, 1, 1, 2, 1, 0, {{kPropVerticalAlignment, 0}});
    text.setText(core::LocalWString(core::kNeutralLanguageKey, u"hello"));
    paintDrawings();
    const auto texts = target->linesOf("drawText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(field(texts[0], "text"), "hello");
    const core::Rect r = anchoredRect(1, 1, 2, 1);
    EXPECT_EQ(field(texts[0], "clip"), jsonRect(r));
    // The text has to come after the start of the drawing and before the outline, which is painted
    // last.
    EXPECT_LT(indexOf(R"({"op":"beginDrawing"})"), indexOf(texts[0]));
    EXPECT_LT(indexOf(texts[0]), indexOf(frameOf(r)));
}

TEST_F(DrawingPaintTest, ACommentHasAPointerLineToItsCellsTopRightCorner)
{
    core::ComPtr<DrawingItem> comment = DrawingItem::create();
    comment->initialize(nullptr, kCommentDrawing);
    comment->setCell(1, 1);
    // 20 document units right of and 10 below the cell's top-right corner, 96 by 48 large.
    comment->setOffsetRect({20, 10, 96, 48});
    comment->getContent().setFormatIndex(static_cast<uint64_t>(document->addFormat(CellFormat())));
    document->insertDrawing(comment.get(), nullptr, false);
    paintDrawings();
    const core::Rect cell = cellRect(1, 1);
    auto device = [](int32_t units) { return MulDiv(units, 96 * 100, 28800); };
    // A device unit is three document units here and MulDiv rounds to the nearest: 20 becomes 7,
    // 10 becomes 3, 96 becomes 32 and 48 becomes 16. The comment thus spans 7 to 39 right of the
    // cell's right edge and 3 to 19 below its top.
    const core::Rect placed{cell.right + device(20), cell.top + device(10), cell.right + device(20) + device(96),
                            cell.top + device(10) + device(48)};
    const auto lines = target->linesOf("drawLine");
    ASSERT_EQ(lines.size(), 1u);
    // The cell corner lies left of and above the comment: the line starts at its top-left corner.
    EXPECT_EQ(lines[0], R"({"op":"drawLine","rect":)" + jsonRect({placed.left, placed.top, cell.right, cell.top}) + "}");
    EXPECT_EQ(target->linesOf("drawShape").size(), 1u);
    EXPECT_EQ(target->linesOf("drawFrame"), std::vector<std::string>{frameOf(placed)});
}

TEST_F(DrawingPaintTest, AStretchedCellPictureFillsItsCell)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // The picture is 8 by 8 pixels, so a result as large as the cell can come from stretching
    // alone.
    setCellFormat(1, 1, {{kPropPicIndex, addPicture(8, 8)}, {kPropPictureSizeMode, 1}});
    paint();
    const core::Rect cell = cellRect(1, 1);
    const int32_t m = layouter->getFrameWidth(1);
    // Left and bottom aligned: the whole cell moved in by the margin.
    const core::Rect expected{cell.left + m, cell.bottom - cell.height() - m, cell.left + m + cell.width(), cell.bottom - m};
    EXPECT_EQ(target->linesOf("drawPicture"), std::vector<std::string>{R"({"op":"drawPicture","rect":)" + jsonRect(expected) + "}"});
}

TEST_F(DrawingPaintTest, ATextLeftOfARightAlignedPictureEndsBeforeIt)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // The tall row leaves space above and below the picture, so that centring shows: in a cell 200
    // high it starts 96 below the top.
    setRowHeight(1, 200);
    // At its natural size the picture takes a part of the cell.
    setCellFormat(1, 0, {{kPropPicIndex, addPicture(8, 8)}, {kPropPicHorizontalAlignment, 2}, {kPropPicVerticalAlignment, 24},
                         {kPropTextPosition, 0}, {kPropHorizontalAlignment, 2}, {kPropPictureSizeMode, 5}});
    setText(1, 0, u"ab");
    paint();
    const auto pictureLines = target->linesOf("drawPicture");
    ASSERT_EQ(pictureLines.size(), 1u);
    const std::string r = field(pictureLines[0], "rect");
    // Skips the opening bracket; stoi then stops at the first comma, which leaves the left edge.
    const int32_t pictureLeft = std::stoi(r.substr(1));
    const core::Rect cell = cellRect(1, 0);
    // Right aligned: the picture ends the margin before the cell's right edge; centred vertically.
    const int32_t m = layouter->getFrameWidth(5);
    EXPECT_EQ(r, jsonRect({cell.right - 8 - m, cell.top + (cell.height() - 8) / 2, cell.right - m, cell.top + (cell.height() - 8) / 2 + 8}));
    const auto texts = target->linesOf("drawText");
    ASSERT_EQ(texts.size(), 1u);
    // A right-aligned text ends one side margin before its rectangle's right edge.
    const int32_t side = RecordingPaintTarget::kMetrics.averageCharWidth / 2;
    // The recorded x is the text's left end, and "ab" is two average characters wide. With a width
    // of 6, a margin of 5 and a picture starting at 92, the text ends at 92 - 5 - 3 = 84 and x is
    // 72.
    EXPECT_EQ(std::stoi(field(texts[0], "x")) + 2 * RecordingPaintTarget::kMetrics.averageCharWidth, pictureLeft - m - side);
}

TEST_F(DrawingPaintTest, APictureThatIsNoImageLeavesTheTextTheWholeCell)
{
    TABRA_REQUIRE_PYTHON_MODULES("PIL");
    // The cell keeps a valid picture index; it is the picture services that refuse the image
    // during the paint.
    pictures->failing = true;
    setCellFormat(1, 0, {{kPropPicIndex, addPicture(8, 8)}, {kPropTextPosition, 0}, {kPropHorizontalAlignment, 2}});
    setText(1, 0, u"ab");
    paint();
    EXPECT_TRUE(target->linesOf("drawPicture").empty());
    const auto texts = target->linesOf("drawText");
    ASSERT_EQ(texts.size(), 1u);
    const int32_t side = RecordingPaintTarget::kMetrics.averageCharWidth / 2;
    // Neither the picture's width nor its margin is taken off, so the text ends at the cell's own
    // right edge less the side margin.
    EXPECT_EQ(std::stoi(field(texts[0], "x")) + 2 * RecordingPaintTarget::kMetrics.averageCharWidth, cellRect(1, 0).right - side);
}

TEST_F(DrawingPaintTest, APictureWithoutATargetIsTracedAndNotPainted)
{
    // The process id keeps test processes running at the same time from sharing a file. An old
    // file is removed first, because the check reads the first line.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tabra-paint-trace-" + std::to_string(::getpid()) + ".jsonl");
    std::filesystem::remove(file);
    core::settings().setTraceFile(file.string());
    core::settings().setTraceLevel(3);
    painter->attach(document.get(), *layouter->getMetrics(), holder.get(), options);
    painter->detach();
    auto& concrete = *static_cast<TabraContentPainter*>(painter.get());
    // After detach there is no target, so the call has to return without painting and leave a
    // trace entry. It goes through the concrete class to reach this one step directly.
    concrete.paintCellPicture({0, 0, 10, 10}, core::Font(), formatWith(kPropPicIndex, 1), ContentRecord(), false);
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    // The trace settings are shared by the whole process and are put back before the checks, so a
    // failing check cannot leave tracing on for later tests.
    core::settings().resetToInitial();
    std::filesystem::remove(file);
    EXPECT_NE(line.find("\"category\":\"TabraContentPainter\",\"source\":\"TabraContentPainter\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"Error\":\"PrimitivePainterIsNull\""), std::string::npos) << line;
}

TEST_F(DrawingPaintTest, TheBackgroundPictureIsTiledFromTheDocumentsOrigin)
{
    screenMode();
    // Tiles of 150 by 120 over 400 by 200 need three columns, as two reach 300, and two rows, as
    // one reaches 120.
    core::ComPtr<FakeImage> tile = fakeImage({150, 120});
    options.backgroundPicture = core::query<IUnknown>(static_cast<image::IPictureImage*>(tile.get()));
    paint({0, 0, 400, 200});
    const auto tiles = target->linesOf("drawImageDefault");
    // At zoom 100 a tile keeps its pixel size: three columns and two rows of tiles cover the
    // rectangle, each converted back from the document to the view.
    ASSERT_EQ(tiles.size(), 6u);
    const core::Rect first = layouter->documentToViewRect({0, 0, 150, 120});
    EXPECT_EQ(tiles[0], R"({"op":"drawImageDefault","rect":)" + jsonRect(first) + "}");
    // The plain fill has to come before the tiles, since a later one would cover them.
    EXPECT_LT(indexOf(R"({"op":"fillRect","rect":[0,0,400,200],"patternColor":16777215,"backColor":16777215,"pattern":0})"),
              indexOf(tiles[0]));
}

}  // namespace
}  // namespace tabra::test
