// The DIVs around a cell text: area frames, the clip of a narrowed text and the closing tags.
#include "export/html/css/TextFrame.h"

#include <gtest/gtest.h>

#include "core/Utf.h"

namespace tabra::html {
namespace {

TEST(TextFrameTest, OpensOneOrTwoFrameElements)
{
    // Extents in device units at 96 dots per inch: three quarters of a unit per point.
    const core::Rect frame{0, 0, 192, 48};
    const core::Rect cell{96, 16, 192, 32};
    struct Case {
        int32_t mode;
        bool rightToLeft;
        AreaFrameInput input;
        int32_t elements;
        const char* expected;
    };
    const Case cases[] = {
        {kTableLayout, false, {}, 1, "<DIV  STYLE=\"width:100%;\">"},
        {kPageLayout, false, {}, 1, "<DIV class=\"fullSize\" STYLE=\"\">"},
        {kWebClientLayout, false, {.frameKind = kCentredLinesFrame, .leftOffset = 3, .rightOffset = 4}, 1,
         "<DIV class=\"tbr_vcdiv\" STYLE=\"left: 3px; right: 4px;\">"},
        {kWebClientLayout, true, {.frameKind = kCentredLinesFrame, .leftOffset = 3, .rightOffset = 4}, 1,
         "<DIV class=\"tbr_vcdiv\" STYLE=\"left: 4px; right: 3px;\">"},
        {kTableLayout, false, {.sameArea = false, .sameColumnCount = false, .frameExtent = frame, .cellExtent = cell}, 2,
         "<DIV STYLE=\"width:100%;height:100%;overflow:hidden;\">"
         "<DIV STYLE=\"position:relative;width:144pt;left:-72pt;height:36pt;top:-12pt;\">"},
        {kPageLayout, false, {.sameArea = false, .frameExtent = frame, .cellExtent = cell}, 2,
         "<DIV STYLE=\"left:0px;top:0px;right:0px;bottom:0px;position:absolute;overflow:hidden;padding-left: 0px;\">"
         "<DIV STYLE=\"position:relative;padding-left: 0;width:100%;height:36pt;top:-12pt;\">"},
    };
    for (const Case& c : cases) {
        CssContext context;
        context.mode = c.mode;
        context.rightToLeft = c.rightToLeft;
        const AreaFrameOpening opening = areaFrameOpening(context, c.input);
        EXPECT_EQ(core::narrow_utf8(opening.text), c.expected);
        EXPECT_EQ(opening.elements, c.elements) << c.expected;
    }
    // At 192 dots per inch the same extents are half as many points.
    CssContext fine;
    fine.horizontalResolution = 192;
    fine.verticalResolution = 192;
    EXPECT_EQ(core::narrow_utf8(areaFrameOpening(fine, {.sameArea = false, .sameColumnCount = false,
                                                        .frameExtent = frame, .cellExtent = cell})
                                    .text),
              "<DIV STYLE=\"width:100%;height:100%;overflow:hidden;\">"
              "<DIV STYLE=\"position:relative;width:72pt;left:-36pt;height:18pt;top:-6pt;\">");
}

TEST(TextFrameTest, ClipsToTheNarrowedRectangleAndClosesInOrder)
{
    const core::Rect content{10, 20, 110, 40};
    const core::Rect clip{12, 21, 100, 39};
    CssContext layered;
    layered.mode = kPageLayout;
    EXPECT_EQ(core::narrow_utf8(clipFrameOpening(layered, content, clip)),
              "<DIV STYLE=\"overflow:hidden; position:absolute; padding: 0px; left: 2px; top: 1px; right: 10px; "
              "bottom: 1px;\">");
    layered.rightToLeft = true;
    EXPECT_EQ(core::narrow_utf8(clipFrameOpening(layered, content, clip)),
              "<DIV STYLE=\"overflow:hidden; position:absolute; padding: 0px; right: 2px; top: 1px; left: 10px; "
              "bottom: 1px;\">");

    struct Case {
        bool span;
        bool clip;
        int32_t frames;
        const char* expected;
    };
    const Case cases[] = {
        {false, false, 0, ""},
        {true, false, 0, "</SPAN>"},
        {true, true, 1, "</SPAN></DIV></DIV>"},
        {false, false, 2, "</DIV></DIV>"},
        {true, true, 2, "</SPAN></DIV></DIV></DIV>"},
    };
    for (const Case& c : cases) EXPECT_EQ(core::narrow_utf8(textFrameClosing(c.span, c.clip, c.frames)), c.expected);
}

}  // namespace
}  // namespace tabra::html
