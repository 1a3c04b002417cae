// The comment boxes and leader lines of the web-client form, and its page-break markers, on a
// real document and layouter at 96 dots per inch.
#include "export/html/drawings/CommentMarkup.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Utf.h"
#include "layout/layouter/LayouterFixture.h"
#include "model/content/ContentRecord.h"
#include "model/drawing/DrawingItem.h"
#include "model/interface/ITabraDocument.h"

namespace tabra::html {
namespace {

std::string narrow(const std::u16string& text) { return core::utf16_to_utf8(text); }

class CommentMarkupTest : public test::LayouterFixture {
protected:
    void SetUp() override
    {
        process_.process().registerClass({.clsid = DrawingItem::kClassId, .creator = DrawingItem::creator});
        bind();
        context.document = document.get();
        context.layouter = layouter.get();
    }

    // The note of cell (column 2, row 4) with the text, its box 30 x 20 pixels, 4 pixels right of
    // and below the cell's top-right corner (offsets in quarter points: 3 make 4 pixels at 96 dpi).
    core::ComPtr<DrawingItem> note(std::u16string_view text)
    {
        core::ComPtr<DrawingItem> item = DrawingItem::from(document->getCellObject(4, 2).get());
        EXPECT_TRUE(item);
        item->getContent().setTextString(text);
        item->setAutoSize(false);
        item->setAnchor({{2, 4, 12, 12}, {2, 4, 90, 60}});
        return item;
    }

    CommentMarkupContext context;
};

TEST_F(CommentMarkupTest, BoxAndLeaderLineOfAComment)
{
    const core::ComPtr<DrawingItem> comment = note(u"Fish & <chips>\nnext");
    core::Rect cell;
    layouter->areaRectInView({2, 4, 2, 4}, cell);
    const core::Rect box = commentBoxRect(context, *comment);
    EXPECT_EQ(box, (core::Rect{cell.right + 4, cell.top + 4, cell.right + 34, cell.top + 24}));

    const CommentMarkup hidden = buildComment(context, *comment, {});
    // The line runs from the box's top-left corner to the cell's top-right corner.
    const std::string line = narrow(hidden.leaderLine);
    EXPECT_EQ(line, "<svg style=\"left:" + std::to_string(cell.right) + "px; top:" + std::to_string(cell.top) +
                        "px; width:4px; height:4px; position: absolute;display: none;\"  cpx=2 cpy=4>"
                        "<line x1=\"4\" y1=\"4\" x2=\"0\" y2=\"0\" stroke-width=\"2\" stroke=\"rgb(0, 0, 0)\"/></svg>");
    const std::string text = narrow(hidden.box);
    EXPECT_NE(text.find(">Fish &amp; &lt;chips&gt;<BR>next</div>"), std::string::npos) << text;
    EXPECT_NE(text.find("<div class=\"tbr_cmnt\" style=\"position:absolute;left:"), std::string::npos) << text;
    EXPECT_NE(text.find("display: none;\"  cpx=2 cpy=4 >"), std::string::npos) << text;

    context.showComments = true;
    context.commentClass = [](const DrawingItem&) { return std::optional<std::u16string>(u"CMNT0"); };
    std::u16string out;
    writeComments(context, {comment, comment}, {10, 5, 100}, out);
    EXPECT_EQ(out.find(u"display: none;"), std::u16string::npos);
    EXPECT_NE(out.find(u"class=\"tbr_cmnt CMNT0\""), std::u16string::npos);
    // Both lines come before both boxes.
    EXPECT_LT(out.rfind(u"<svg"), out.find(u"<div"));
}

// A damaged file can place a note and size its box as far off as 32 bits reach; at a great zoom the
// box's far edges go past them. The box stays right of and below the cell instead of wrapping round.
TEST_F(CommentMarkupTest, AFarOffBoxStaysBesideItsCell)
{
    const core::ComPtr<DrawingItem> comment = note(u"far");
    comment->setAnchor({{2, 4, 1'500'000'000, 1'500'000'000}, {2, 4, 1'500'000'000, 1'500'000'000}});
    context.effectiveZoomPercent = 400;
    core::Rect cell;
    layouter->areaRectInView({2, 4, 2, 4}, cell);
    const core::Rect box = commentBoxRect(context, *comment);
    EXPECT_GT(box.left, cell.right);
    EXPECT_GT(box.top, cell.top);
    EXPECT_GE(box.right, box.left);
    EXPECT_GE(box.bottom, box.top);
}

TEST_F(CommentMarkupTest, BreakMarkersSolidAtTheEnds)
{
    EXPECT_EQ(narrow(buildMarkerLine(false, 5, 7, true, false, {0, 0, 40, 10})),
              "<svg style=\"left:5px; top:7px; width:40px; height:1px; position: absolute;\"><line x1=\"0\" y1=\"0\" "
              "x2=\"40\" y2=\"0\" stroke-dasharray=\"18, 6\" stroke-width=\"1\" stroke=\"rgb(0, 0, 255)\"/></svg>");
    ContentRecord text;
    text.setTextString(u"last");
    document->setCellContent(9, 9, text);  // ten columns and rows to break
    std::vector<std::u16string> markers;
    buildVerticalBreakLines(context, {{0, 0}, {5, 0}, {5, 0}}, 0, 10, {}, 0, {0, 0, 40, 300}, markers);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_NE(markers[0].find(u"stroke-dasharray"), std::u16string::npos);
    markers.clear();
    buildHorizontalBreakLines(context, {{0, 0}, {3, 0}, {6, 0}}, 10, 0, {0, 0, 0}, 0, {0, 0, 40, 300}, markers);
    // Row 0's top is not below the page's top; rows 3 and 6 are marked, the last solid.
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_NE(markers[0].find(u"stroke-dasharray"), std::u16string::npos);
    EXPECT_NE(markers[1].find(u"stroke-width=\"2\""), std::u16string::npos);
}

}  // namespace
}  // namespace tabra::html
