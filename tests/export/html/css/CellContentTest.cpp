// What a cell element holds around its text: the picture by size mode and alignment, the text
// areas beside, above, below or over it, and the content of cells without text.
#include "export/html/css/CellContent.h"

#include <gtest/gtest.h>

#include "core/Utf.h"
#include "export/html/css/CellText.h"
#include "export/html/css/CssContext.h"

namespace tabra::html {
namespace {

// Checks the markup a cell element holds around its text. cellContentMarkup returns an opening
// string, a flag for whether the text follows, a closing string and the width the text may take. A
// blank cell has everything in the opening, while a cell with both picture and text leaves DIVs
// open for the closing to end. The outcome turns on the layout mode, on whether the row has an
// explicit height, and on where the text stands relative to the picture. Two builders supply base
// inputs that the tests then alter.
std::string opening(const CellContentInput& input) { return core::narrow_utf8(cellContentMarkup(input).opening); }

// The four insets all differ, so a placement taken from the wrong side shows in the expected text.
// The row counts as one of explicit height until a test sets noExplicitHeight.
CellContentInput blankTableCell()
{
    CellContentInput input;
    input.picture.box = {.cellWidth = 100, .cellHeight = 40, .left = 2, .right = 3, .top = 1, .bottom = 4,
                         .sizeMode = kProportional};
    input.picture.shown = {30, 20};
    input.picture.reference = u"report_files/image000.png";
    return input;
}

TEST(CellContentTest, ABlankCellOfARowOfExplicitHeightGetsAFrameAtItsPixelHeight)
{
    CellContentInput input = blankTableCell();
    struct Case {
        uint32_t horizontal;
        uint32_t vertical;
        const char* placed;
    };
    // Down the cell, centring is worked out in pixels, (40 - 20) / 2 = 10, because the frame's
    // height is known. Across, it is 50% with a margin of minus half the picture's width of 30.
    const Case cases[] = {
        {0, 0, "left:2px;top:1px;"},
        {2, 8, "right:3px;bottom:4px;"},
        {6, 24, "left:50%; margin-left:-15px;top:10px;"},
    };
    for (const Case& c : cases) {
        input.picture.horizontalAlignment = c.horizontal;
        input.picture.verticalAlignment = c.vertical;
        EXPECT_EQ(opening(input), std::string("<DIV STYLE=\"position:relative; height:40px;width: 100%; overflow:hidden;\">"
                                              "<IMG style=\"position:absolute; height:20px; width:30px;") +
                                      c.placed + "\" src = \"report_files/image000.png\"><SPAN></SPAN></DIV>");
    }
}

TEST(CellContentTest, WithoutAPictureOrASafeReferenceOnlyTheFrameIsWritten)
{
    CellContentInput input;
    // Stands in for a picture as the reason to write something: in the next test a cell with
    // neither comes back empty.
    input.writeAlways = true;
    input.picture.box.cellHeight = 17;
    const std::string frame =
        "<DIV STYLE=\"position:relative; height:17px;width: 100%; overflow:hidden;\"><SPAN></SPAN></DIV>";
    EXPECT_EQ(opening(input), frame);
    // A reference of this scheme counts as no picture at all, so the result equals the bare frame.
    input.picture.reference = u"javascript:alert(1)";
    EXPECT_EQ(opening(input), frame);
    input.picture.reference = u"a\" onerror=\"x_files/image000.png";
    input.picture.box.sizeMode = kTiled;
    // A tiled picture becomes a DIV with a repeated background instead of an IMG, as wide as the
    // shown size, here 8px. The encoded quotes keep the STYLE attribute from ending early.
    input.picture.shown = {8, 8};
    EXPECT_EQ(opening(input), "<DIV STYLE=\"position:relative; height:17px;width: 100%; overflow:hidden;\">"
                              "<DIV STYLE=\"position:absolute; top:0px;left:0px;height:100%; width:8px; overflow:hidden; "
                              "background: url(a%22%20onerror=%22x_files/image000.png) repeat;\"></DIV><SPAN></SPAN></DIV>");
}

// With no pixel height to use, the table layout wraps its picture in a relative DIV of 100% by
// 100%, and the layered layouts write the picture straight into the cell. A layered cell without a
// picture gets a SPAN whose style follows the vertical alignment, and nothing at all when aligned
// to the top, even with writeAlways.
TEST(CellContentTest, BlankCellsOfRowsWithoutExplicitHeight)
{
    struct Case {
        const char* name;
        int32_t mode;
        bool picture;
        // A stretched picture ignores the insets and fills the cell. In a layered box a
        // right-aligned one of its own size stands 1 pixel from the edge, not at the inset of 3.
        // Its vertical centring is 50% less half of 20 pixels, which holds for whatever height the
        // cell ends up with.
        int32_t sizeMode;
        bool writeAlways;
        // The mark takes the place of the SPAN that the same cell would get at alignment 8, and
        // its class depends on whether there is a bottom border.
        bool mark;
        bool bottomBorder;
        uint32_t vertical;
        const char* expected;
    };
    const Case cases[] = {
        {"nothing to write", kTableLayout, false, kProportional, false, false, false, 8, ""},
        {"table, no picture", kTableLayout, false, kProportional, true, false, false, 8, "<SPAN></SPAN>"},
        {"table, picture", kTableLayout, true, kProportional, false, false, false, 8,
         "<DIV STYLE=\"position:relative; width:100%; height:100%; overflow:hidden;\">"
         "<IMG style=\"position:absolute;height:20px;width:30px;left:2px;bottom:4px;\" src =\"p.png\">"
         "<SPAN></SPAN></DIV>"},
        {"table, tiled", kTableLayout, true, kTiled, false, false, false, 8,
         "<DIV STYLE=\"position:relative; width:100%; height:100%; overflow:hidden;\">"
         "<DIV STYLE=\"position:absolute; margin-left:2px; margin-top:1px;height:20px;width:100%; overflow:hidden;"
         "background: url(p.png) repeat;\"></DIV><SPAN></SPAN></DIV>"},
        {"layered, mark with bottom border", kPageLayout, false, kProportional, true, true, true, 8,
         "<DIV class=\"tbrMarkIncomplete\"></DIV>"},
        {"layered, mark without bottom border", kPageLayout, false, kProportional, true, true, false, 8,
         "<DIV class=\"tbrMarkIncompleteWOB\"></DIV>"},
        {"layered, bottom", kWebClientLayout, false, kProportional, true, false, false, 8,
         "<SPAN style=\"left: 5px; right: 6px; bottom: 0px; position: absolute;\"></SPAN>"},
        {"layered, centre", kWebClientLayout, false, kProportional, true, false, false, 24,
         "<SPAN style=\"display: inline-block; line-height: normal;\"></SPAN>"},
        {"layered, top", kWebClientLayout, false, kProportional, true, false, false, 0, ""},
        {"layered, stretched picture", kWebClientLayout, true, kStretched, false, false, false, 8,
         "<IMG class =\"tabraCellPicture\" style=\"position:absolute; height:100%;width:100%; left:0px; top:0px;\" "
         "src = \"p.png\"><SPAN></SPAN>"},
        {"layered, right-aligned picture", kWebClientLayout, true, kOwnSize, false, false, false, 24,
         "<IMG class =\"tabraCellPicture\" style=\"position:absolute; height:20px;width:30px;right:1px;"
         "top:50%; margin-top:-10px;\" src = \"p.png\"><SPAN></SPAN>"},
    };
    for (const Case& c : cases) {
        CellContentInput input = blankTableCell();
        input.mode = c.mode;
        input.noExplicitHeight = true;
        // The box carries its own layered flag beside the input's mode, so the two have to be set
        // to agree.
        input.picture.box.layered = c.mode != kTableLayout;
        input.picture.box.sizeMode = c.sizeMode;
        input.picture.box.paddingLeft = 5;
        input.picture.box.paddingRight = 6;
        // The one case with kOwnSize is the right-aligned one; the others stay on the left.
        input.picture.horizontalAlignment = c.sizeMode == kOwnSize ? 2 : 0;
        if (!c.picture) input.picture.reference.reset();
        else input.picture.reference = u"p.png";
        input.writeAlways = c.writeAlways;
        input.incompleteMark = c.mark;
        input.bottomBorder = c.bottomBorder;
        // One column of the table drives the alignment of text and picture alike, as a case may
        // show either the SPAN or the IMG.
        input.textVerticalAlignment = c.vertical;
        input.picture.verticalAlignment = c.vertical;
        const CellContentMarkup markup = cellContentMarkup(input);
        EXPECT_EQ(core::narrow_utf8(markup.opening), c.expected) << c.name;
        // A blank cell asks for no text and leaves no element open, so its closing is empty.
        EXPECT_FALSE(markup.text) << c.name;
        EXPECT_TRUE(markup.closing.empty()) << c.name;
    }
}

// A cell of 100 x 40 with insets of 2 (right 3) and a 30 x 20 picture, with text.
CellContentInput textCell(bool layered, int32_t textPosition, uint32_t horizontal, uint32_t vertical)
{
    CellContentInput input;
    input.mode = layered ? kPageLayout : kTableLayout;
    // Leads to the text areas; with blank text the picture would be written as in the tests above.
    input.textBlank = false;
    input.textPosition = textPosition;
    input.picture.box = {.cellWidth = 100, .cellHeight = 40, .left = 2, .right = 3, .top = 2, .bottom = 2,
                         .sizeMode = kOwnSize, .layered = layered};
    input.picture.shown = {30, 20};
    input.picture.horizontalAlignment = horizontal;
    input.picture.verticalAlignment = vertical;
    input.picture.reference = u"p.png";
    return input;
}

// The text gets the strip between the picture and the cell's edge, less a gap of u. Beside the
// picture the strip is limited in width, above or below it in height. The strip is measured from
// where the picture really stands, so the insets and the alignment both count.
TEST(CellContentTest, TextAreasBesideAboveAndBelowThePicture)
{
    struct Case {
        const char* name;
        bool layered;
        int32_t textPosition;
        uint32_t horizontal;
        uint32_t vertical;
        const char* picture;
        // Above a picture that starts at 18 the strip is 18 - 1 = 17px high. Below one that starts
        // at 2 it is 40 - 2 - 20 - 1 = 17px as well.
        const char* textArea;
        // Right of a left picture: 100 - 2 - 30 - 1 = 67. Left of a right one, which starts at 69:
        // 69 - 1 = 68. Above or below, the full 100. Right of a right picture in the table, which
        // ends at 97, just 100 - 97 - 1 = 2 are left, and the area is written with display:none.
        int32_t maximumWidth;
    };
    // u = 1: a left picture starts at L = 2, a right one at 100 - 30 - 1 (layered) or - 3 (table); a
    // bottom one at 40 - 20 - 2 = 18.
    const Case cases[] = {
        {"layered, text right", true, kTextRight, 0, 8,
         "<IMG class =\"tabraCellPicture\" style=\"position:absolute; height:20px;width:30px;left:2px;bottom:2px;\" "
         "src=\"p.png\">",
         "<DIV STYLE =\"position:absolute;text-align:left; height:100%; width:67px;right:3px;max-height:100%; "
         "height:100%; right:0px;width:67px;max-width:67px;\">"
         "<DIV style = \"width:67px; height:100%; position:absolute; left:0px; top: 0px;clip: rect(0px,100px,40px, "
         "auto);display: table;\">",
         67},
        {"layered, right picture, text left", true, kTextLeft, 2, 0,
         "<IMG class =\"tabraCellPicture\" style=\"position:absolute; height:20px;width:30px;right:1px;\" "
         "src=\"p.png\">",
         "<DIV STYLE =\"position:absolute;text-align:left; max-height:100%; height:100%; left: 0px;width:68px; "
         "max-width:68px; \"><DIV style = \"width:68px; height:100%; position:absolute; left:0px; top: 0px;"
         "clip: rect(0px,100px,40px, auto);display: table;\">",
         68},
        {"layered, text above", true, kTextAbove, 6, 8,
         "<IMG class =\"tabraCellPicture\" style=\"position:absolute; height:20px;width:30px;left:50%; "
         "margin-left:-15px;bottom:2px;\" src=\"p.png\">",
         "<DIV STYLE =\"position:absolute;text-align:left; width:100px;max-width:100px;height:17px;top:0; left:0;\">"
         "<DIV style = \"width:100px; height:100%; position:absolute; left:0px; top: 0px;clip: rect(0px,100px,17px, "
         "auto);display: table;\">",
         100},
        {"table, text below", false, kTextBelow, 0, 0,
         "<DIV STYLE=\"position:relative; height:100%; width:100%;\"><IMG STYLE =\"position:absolute; width:30px; "
         "height:20px;left:2px;top:2px;\" src=\"p.png\">",
         "<DIV STYLE =\" position:absolute;width:100px;height:17px;left:2px; bottom:0;clip: rect(0px, auto, 17px, "
         "auto);display: table;\">",
         100},
        {"table, text right of a right picture", false, kTextRight, 2, 8,
         "<DIV STYLE=\"position:relative; height:100%; width:100%;\"><IMG STYLE =\"position:absolute; width:30px; "
         "height:20px;right:3px;bottom:2px;\" src=\"p.png\">",
         "<DIV STYLE =\" position:absolute;height:100%; width:2px;right:0px;clip: rect(auto,2px, auto, 0);"
         "display:none;\">",
         2},
    };
    for (const Case& c : cases) {
        const CellContentMarkup markup =
            cellContentMarkup(textCell(c.layered, c.textPosition, c.horizontal, c.vertical));
        EXPECT_EQ(core::narrow_utf8(markup.opening), std::string(c.picture) + c.textArea) << c.name;
        // Holds for the hidden area too: the text is still asked for and lands inside the element
        // that is not displayed.
        EXPECT_TRUE(markup.text) << c.name;
        EXPECT_EQ(markup.textMaximumWidth, c.maximumWidth) << c.name;
        // Two DIVs are open in both layouts, though not the same two: the text area and its inner
        // DIV when layered, the relative wrapper and the text area in the table.
        EXPECT_EQ(core::narrow_utf8(markup.closing), "</DIV></DIV>") << c.name;
    }
}

TEST(CellContentTest, TextOverAStretchedOrTiledPictureAndTextWithoutPicture)
{
    CellContentInput input = textCell(true, kTextOver, 0, 8);
    // The tiled layer covers the whole cell, so neither the 30 x 20 size nor the insets appear in
    // it. Its DIV is closed before the text area opens, which puts the text on top.
    input.picture.box.sizeMode = kTiled;
    input.textHorizontalAlignment = 6;
    input.textVerticalAlignment = 24;
    input.textPlacement = kPlacementWrap;
    // Has to appear on both DIVs: CSS does not carry a text decoration into absolutely positioned
    // descendants, so one missing inherit would lose the line.
    input.textDecoration = true;
    EXPECT_EQ(opening(input),
              "<DIV STYLE =\"position:absolute; background: url(p.png) repeat; width:100px; height:100%; left:0px; "
              "top:0px;\"></DIV><DIV STYLE =\"position:absolute;overflow:hidden;text-align:center;max-height:100%; "
              "height:100%; width:100px; top: 0px; left: 0px;text-decoration: inherit;\"><DIV style = \"width:100px; "
              "height:100%; position:absolute; left:0px; top: 0px;clip: rect(0px, auto,40px, auto);display: table;"
              "line-height: 40px;text-decoration: inherit;\">");

    // Without a picture the text goes straight into the cell element: no wrapper on either side,
    // and a maximum width of 0, although the alignments and the decoration are still set.
    input.picture.reference.reset();
    const CellContentMarkup plain = cellContentMarkup(input);
    EXPECT_TRUE(plain.text);
    EXPECT_TRUE(plain.opening.empty());
    EXPECT_TRUE(plain.closing.empty());
    EXPECT_EQ(plain.textMaximumWidth, 0);
}

}  // namespace
}  // namespace tabra::html
