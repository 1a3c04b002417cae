// The SPAN of a cell text: wrapping, position in the layered layouts, width in the table layout.
#include "export/html/css/TextSpan.h"

#include <gtest/gtest.h>

#include "core/Utf.h"
#include "export/html/css/CellText.h"

namespace tabra::html {
namespace {

constexpr uint32_t kLeft = 0;
constexpr uint32_t kRight = 2;
constexpr uint32_t kJustify = 4;
constexpr uint32_t kCentre = 6;
constexpr uint32_t kTop = 0;
constexpr uint32_t kBottom = 8;
constexpr uint32_t kMiddle = 24;

TEST(TextSpanTest, WritesTheDeclarationsOfEachLayout)
{
    const core::Rect content{0, 0, 50, 20};
    const core::Rect inside{2, 2, 40, 18};
    const core::Rect wider{-30, 0, 50, 20};
    struct Case {
        int32_t mode;
        bool rightToLeft;
        TextSpanInput input;
        const char* style;  // inside STYLE="..."; null for a SPAN without one
    };
    const Case cases[] = {
        {kTableLayout, false,
         {.horizontalAlignment = kLeft, .verticalAlignment = kBottom, .placement = kPlacementCut, .maximumWidth = 80},
         "white-space:nowrap;display: table-cell; vertical-align: bottom;bottom:0;max-width:80px;"},
        {kTableLayout, false,
         {.horizontalAlignment = kCentre, .verticalAlignment = kMiddle, .placement = kPlacementWrap,
          .wrapAllowed = true, .cellHasPicture = true, .maximumWidth = 80, .measuredWidth = 50},
         "position:absolute;left:50%; margin-left:-25px;word-wrap: break-word; word-break: break-all;"
         "display: inline-block; max-width:80px;"},
        {kTableLayout, false,
         {.horizontalAlignment = kRight, .verticalAlignment = kTop, .cellHasPicture = true, .maximumWidth = 30},
         "position:absolute;right: 0px;white-space:nowrap;max-width:30px;"},
        {kTableLayout, false,
         {.horizontalAlignment = kCentre, .cellHasPicture = true, .maximumWidth = 30, .measuredWidth = 90},
         "position:absolute;left:50%; margin-left:-15px;white-space:nowrap;display: table-cell; vertical-align: "
         "bottom;bottom:0;max-width:30px;"},
        {kPageLayout, false, {.rotationStyle = u"transform: rotate(-90deg);"},
         "transform: rotate(-90deg);position: absolute;"},
        {kPageLayout, false,
         {.verticalAlignment = kBottom, .textRect = inside, .contentRect = content, .leftPadding = 3,
          .rightPadding = 4},
         "left: 3px; right: 0px; bottom: 1px; position: absolute;"},
        {kPageLayout, true,
         {.verticalAlignment = kBottom, .bottomBorder = true, .textRect = inside, .contentRect = content,
          .leftPadding = 3, .rightPadding = 4},
         "right: 3px; left: 0px; bottom: 0px; position: absolute;"},
        // A right-aligned wrapping text wider than its content starts left of it.
        {kWebClientLayout, false,
         {.horizontalAlignment = kRight, .verticalAlignment = kBottom, .placement = kPlacementWrap,
          .wrapAllowed = true, .sourceHasSpace = true, .bottomBorder = true, .textRect = wider,
          .contentRect = content, .leftPadding = 3, .rightPadding = 4},
         "left: -37px; right: 4px; bottom: 0px; position: absolute;"},
        {kPageLayout, false,
         {.verticalAlignment = kTop, .textRect = wider, .contentRect = content, .leftOffset = -5, .rightOffset = -6,
          .topOffset = 1, .bottomDistance = 2},
         "left: -5px; top: 1px; right: -6px; bottom: 2px; position: absolute; "},
        {kPageLayout, false,
         {.verticalAlignment = kMiddle, .textRect = wider, .contentRect = content, .leftOffset = -5,
          .rightOffset = -6, .bottomDistance = 2, .lineGridTop = 7},
         "left: -5px; top: 7px; right: -6px; bottom: 2px; position: absolute; "},
        {kPageLayout, true,
         {.verticalAlignment = kMiddle, .textRect = wider, .contentRect = content, .leftOffset = -5,
          .rightOffset = -6, .bottomDistance = 2, .centredLinesFrame = true},
         "right: -5px; top: 2px; left: -6px; bottom: 0px; position: absolute; "},
        {kPageLayout, false, {.verticalAlignment = kMiddle, .textRect = inside, .contentRect = content},
         "display: inline-block; line-height: 1.15em;"},
        {kPageLayout, false,
         {.verticalAlignment = kMiddle, .hasTextDecoration = true, .textRect = inside, .contentRect = content},
         "text-decoration: inherit;display: inline-block; line-height: 1.15em;"},
        {kPageLayout, false,
         {.verticalAlignment = kMiddle, .sourceHasLineFeed = true, .textRect = inside, .contentRect = content,
          .topOffset = 10, .leftPadding = 3},
         "left: 3px; right: 0px; top:11px; bottom: 1px; position: absolute; line-height: 1.15em;"},
        {kPageLayout, false, {.verticalAlignment = kTop, .textRect = inside, .contentRect = content}, nullptr},
        {kPageLayout, false,
         {.horizontalAlignment = kJustify, .verticalAlignment = kTop, .placement = kPlacementWrap,
          .wrapAllowed = true, .multiLine = true, .textRect = inside, .contentRect = content},
         "white-space:normal;word-break: break-all;"},
        {kPageLayout, false,
         {.verticalAlignment = kTop, .placement = kPlacementWrap, .wrapAllowed = true, .multiLine = true,
          .sourceHasSpace = true, .textRect = inside, .contentRect = content},
         "white-space:pre;"},
    };
    for (const Case& c : cases) {
        CssContext context;
        context.mode = c.mode;
        context.rightToLeft = c.rightToLeft;
        const std::string expected = c.style ? std::string("<SPAN STYLE=\"") + c.style + "\">" : "<SPAN>";
        EXPECT_EQ(core::narrow_utf8(textSpanOpening(context, c.input)), expected);
    }
}

TEST(TextSpanTest, CentresOnTheFontsLineGrid)
{
    struct Case {
        double pixelSize;
        int32_t height;
        int32_t resolution;
        int32_t clipShift;
        int32_t topOffset;
        int32_t top;
    };
    const Case cases[] = {
        {-13.33, 40, 96, 0, 2, 7},    // 9.9975 points: lines of 15 pixels, 10 left over, half of it
        {16, 50, 96, 3, -20, 0},      // lines of 19: 12 over gives 6, the clip adds 3, the offset pulls below 0
        {0, 40, 96, 0, 4, 4},         // no line height
        {10.5, 25, 96, 0, 0, 1},      // lines of 12: one pixel over rounds up
        {-12.5333, 28, 96, 0, 0, 0},  // 9.4 points count as 9: lines of 14 divide 28
        {16, 100, 192, -2, 0, 6},     // 50 pixels at double resolution; a negative shift adds nothing
        {-3e9, 40, 96, 0, 2, 22},     // a damaged file's font: one line is taller than the whole cell
    };
    for (const Case& c : cases)
        EXPECT_EQ(lineGridTop(c.pixelSize, c.height, c.resolution, c.clipShift, c.topOffset), c.top) << c.pixelSize;
}

}  // namespace
}  // namespace tabra::html
