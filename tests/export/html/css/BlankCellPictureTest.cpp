// The picture of a cell without text in a row of explicit height.
#include "export/html/css/BlankCellPicture.h"

#include <gtest/gtest.h>

#include "core/Utf.h"

namespace tabra::html {
namespace {

// Checks the markup of a cell that has no text: a frame DIV fixed at the cell's pixel height, the
// picture placed inside it by alignment, and an empty SPAN. Without a usable picture reference the
// frame and the SPAN still come out, so the height stays in the markup. Whole strings are
// compared, so a change of spacing or order fails too.
TEST(BlankCellPictureTest, WritesTheFrameAtTheCellsPixelHeight)
{
    BlankCellPicture cell;
    cell.box = {.cellWidth = 100, .cellHeight = 40, .left = 2, .right = 3, .top = 1, .bottom = 4,
                .sizeMode = kProportional};
    cell.shown = {30, 20};
    cell.reference = u"report_files/image000.png";
    struct Case {
        uint32_t horizontal;
        uint32_t vertical;
        const char* placed;
    };
    // Alignment picks the side whose inset counts: 2 and 8 use right 3 and bottom 4. Centring
    // mixes units: 50% less half of the 30-pixel width across, but (40 - 20) / 2 = 10 pixels down,
    // as the frame's height is known.
    const Case cases[] = {
        {0, 0, "left:2px;top:1px;"},
        {2, 8, "right:3px;bottom:4px;"},
        {6, 24, "left:50%; margin-left:-15px;top:10px;"},
    };
    for (const Case& c : cases) {
        cell.horizontalAlignment = c.horizontal;
        cell.verticalAlignment = c.vertical;
        EXPECT_EQ(core::narrow_utf8(blankCellPictureHtml(cell)),
                  std::string("<DIV STYLE=\"position:relative; height:40px;width: 100%; overflow:hidden;\">"
                              "<IMG style=\"position:absolute; height:20px; width:30px;") +
                      c.placed + "\" src = \"report_files/image000.png\"><SPAN></SPAN></DIV>");
    }
}

TEST(BlankCellPictureTest, WithoutAPictureOrASafeReferenceOnlyTheFrameIsWritten)
{
    BlankCellPicture cell;
    cell.box.cellHeight = 17;
    const std::string frame =
        "<DIV STYLE=\"position:relative; height:17px;width: 100%; overflow:hidden;\"><SPAN></SPAN></DIV>";
    EXPECT_EQ(core::narrow_utf8(blankCellPictureHtml(cell)), frame);
    cell.reference = u"javascript:alert(1)";
    EXPECT_EQ(core::narrow_utf8(blankCellPictureHtml(cell)), frame);
    // The quotes and the space must come out percent-encoded, since a raw quote would end the
    // STYLE attribute. The tiled strip takes its 8px width from the shown size.
    cell.reference = u"a\" onerror=\"x_files/image000.png";
    cell.box.sizeMode = kTiled;
    cell.shown = {8, 8};
    EXPECT_EQ(core::narrow_utf8(blankCellPictureHtml(cell)),
              "<DIV STYLE=\"position:relative; height:17px;width: 100%; overflow:hidden;\">"
              "<DIV STYLE=\"position:absolute; top:0px;left:0px;height:100%; width:8px; overflow:hidden; "
              "background: url(a%22%20onerror=%22x_files/image000.png) repeat;\"></DIV><SPAN></SPAN></DIV>");
}

}  // namespace
}  // namespace tabra::html
