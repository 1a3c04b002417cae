// The declaration text of styles, borders and fonts.
#include "export/html/css/CellCss.h"

#include <gtest/gtest.h>

#include <string>

#include "core/NumericFormat.h"
#include "core/String.h"
#include "core/Utf.h"
#include "export/html/css/BorderCss.h"
#include "export/html/css/FontCss.h"

namespace tabra::html {
namespace {

using Style = HtmlCellStyle;

// Checks the CSS declaration text written for borders, fonts and whole cell styles, and how the
// layout mode changes it. The builders take a CssContext, which carries the mode, resolution,
// direction and pattern callback; this helper fills in the mode and a fixed version, and the tests
// set the rest. buildCellStyle turns the fields marked by set() into declarations and adds a
// prefix that depends on the rule kind. Names and references from a document must come out unable
// to end the string or attribute they stand in.
CssContext context(int32_t mode)
{
    CssContext out;
    out.mode = mode;
    out.platformVersion = u"8.3.16";
    return out;
}

std::string text(const std::u16string& css) { return core::narrow_utf8(css); }

TEST(BorderCssTest, WritesTheColourWidthAndWordOfALineKind)
{
    struct Case {
        int32_t mode;
        // Kind -1 is written as a solid line, in the given colour in the table but transparent in
        // the page layout.
        int32_t kind;
        // The layered layouts write a double line at three times its width, so 2 becomes 6px; the
        // table writes the width as given.
        uint32_t width;
        const char* expected;
    };
    const Case cases[] = {
        {kPageLayout, 3, 1, "border-top: #ff0000 3px double; "},
        {kWebClientLayout, 3, 2, "border-top: #ff0000 6px double; "},
        {kTableLayout, 3, 1, "border-top: #ff0000 1px double; "},
        {kTableLayout, 0, 1, "border-top: #ff0000 1px none; "},
        {kTableLayout, -1, 1, "border-top: #ff0000 1px solid; "},
        {kPageLayout, -1, 1, "border-top: transparent 1px solid; "},
        {kTableLayout, 2, 1, "border-top: #ff0000 1px dotted; "},
        {kTableLayout, 6, 4, "border-top: #ff0000 4px dashed; "},
        {kTableLayout, 7, 1, "border-top: #ff0000 1px ; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(text(borderCss(context(c.mode), u"border-top", c.kind, c.width, core::Color(255, 0, 0))),
                  c.expected);
    }
}

// The size 10.6 is cut to 10 in the table, not rounded to 11, and keeps its decimal in the page
// layout.
TEST(FontCssTest, WritesWholePointsInTheTableAndOneDecimalInLayersWhateverTheThreadsNumberFormat)
{
    core::Font font;
    font.setFaceName(u"Arial");
    font.logFont().italic = 1;
    font.logFont().underline = 1;
    font.logFont().strikeOut = 1;
    font.logFont().weight = 700;
    struct Case {
        int32_t mode;
        const char* expected;
    };
    const Case cases[] = {
        {kTableLayout,
         "font-family: 'Arial'; font-size: 10pt; font-style: italic; text-decoration: underline line-through; "
         "font-weight: bold; "},
        {kPageLayout,
         "font-family: 'Arial'; font-size: 10.6pt; font-style: italic; text-decoration: underline line-through; "
         "font-weight: bold; "},
    };
    // Under a format with a decimal comma the size must still read 10.6pt, since CSS accepts
    // nothing but a point there.
    core::Thread::setNumericFormat(core::NumericFormat(u",", u"\u00A0"));
    for (const Case& c : cases) EXPECT_EQ(text(fontCss(context(c.mode), font, 10.6)), c.expected);
    // Undone at once, as the format belongs to the thread and would otherwise reach the tests that
    // run after this one.
    core::Thread::resetNumericFormat();

    core::Font plain;
    plain.setFaceName(u"Arial");
    CssContext rtl = context(kTableLayout);
    // Right to left, a list of families replaces the single quoted name. A plain font still writes
    // its normal style, but no decoration or weight.
    rtl.rightToLeft = true;
    EXPECT_EQ(text(fontCss(rtl, plain, 9)), "font-family: 'Almarai', Arial, sans-serif; font-size: 9pt; font-style: normal; ");
}

// The space after an escape ends its hex digits and is not part of the name: without it, the quote
// before b would read as the single code 27b. A double quote is escaped even inside single quotes
// because the text may stand in a double-quoted attribute, and < because </STYLE would close the
// style element.
TEST(FontCssTest, KeepsAHostileFaceOneQuotedName)
{
    struct Case {
        const char16_t* face;
        const char* family;
    };
    const Case cases[] = {
        {u"x\" onmouseover=\"y", "'x\\22  onmouseover=\\22 y'"},
        {u"x;}</STYLE><script>", "'x;}\\3C /STYLE\\3E \\3C script\\3E '"},
        {u"a'b\\c&d", "'a\\27 b\\5C c\\26 d'"},
        {u"line\nbreak", "'line\\A break'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        EXPECT_EQ(text(fontFamilyCss(context(kTableLayout), c.face)), c.family);
    }
}

// The declarations keep a fixed order whatever the order of the set() calls: width comes before
// height here, though it was set later.
TEST(CellCssTest, WritesTheDeclarationsOfAStyleInTheirOrder)
{
    Style style;
    style.backColor = core::Color(255, 255, 0);
    style.set(Style::kBackColor);
    // A negative height is written as 0px.
    style.height = -5;
    style.set(Style::kHeight);
    style.width = 200;
    style.set(Style::kWidth);
    style.horizontalAlignment = 6;
    style.set(Style::kHorizontalAlignment);
    style.verticalAlignment = 24;
    style.set(Style::kVerticalAlignment);
    style.paddingLeft = 0;
    style.set(Style::kPaddingLeft);
    // Kind 0 is written as none. With no border colour set, the line takes the background's
    // #ffff00.
    style.leftBorder = core::Y4Border(0, 1, core::kDefaultLineStyleClass);
    style.set(Style::kLeftBorder);
    style.pattern = HtmlCellStyle::kNoPattern;
    style.set(Style::kPattern);

    CssContext table = context(kTableLayout);
    // At 192 dpi two device pixels make one CSS pixel, so the width of 200 comes out as 100px.
    table.horizontalResolution = 192;
    table.charWidthBasis = 8;
    table.patternImage = [](int32_t pattern, const core::Color&, const core::Color&) -> std::optional<std::u16string> {
        // An empty result leaves the background-image declaration out, so the pattern adds nothing
        // to the expected text.
        if (pattern == HtmlCellStyle::kNoPattern) return std::nullopt;
        return u"p_files/image000.png";
    };
    std::u16string out;
    buildCellStyle(table, style, 0, out, kCellRule);
    EXPECT_EQ(text(out),
              "background-color: #ffff00; width: 100px; height: 0px; text-align: center; vertical-align: middle; "
              "padding-left: 2px; border-left: #ffff00 1px none; ");

    // Right to left, the left record is written as the right side; the layered layouts keep
    // their own paddings and never write a vertical alignment.
    CssContext page = context(kPageLayout);
    page.rightToLeft = true;
    // Clearing the mask drops the earlier declarations although the fields keep their values: the
    // colour, width and height above are still stored but no longer written.
    style.mask = 0;
    style.paddingRight = 4;
    style.set(Style::kPaddingRight);
    style.leftBorder = core::Y4Border(1, 1, core::kDefaultLineStyleClass);
    style.set(Style::kLeftBorder);
    style.borderColor = core::Color(0, 0, 255);
    style.set(Style::kBorderColor);
    style.set(Style::kVerticalAlignment);
    out.clear();
    buildCellStyle(page, style, 0, out, kCellRule);
    EXPECT_EQ(text(out), "padding-top: 1px;padding-left: 4px; border-right: #0000ff 1px solid; ");
}

TEST(CellCssTest, PrefixesRulesByKindInTheLayeredLayouts)
{
    // No field is marked as set, so the expected text comes from the mode, the rule kind and these
    // two flags.
    Style style;
    style.hasDetails = true;
    style.clipContent = true;
    struct Case {
        int32_t mode;
        int32_t ruleKind;
        // Picks another cursor file for cells with details. It matters in the web client's cell
        // rule; the page layout writes no cursor for the same style.
        bool detailsCursorOnly;
        const char* expected;
    };
    const Case cases[] = {
        {kPageLayout, kPageDefaultRule, false, "overflow: hidden;"},
        {kPageLayout, kRowRule, false, "position: absolute; left: 0px; right: 0px;padding-top: 0px;"},
        {kPageLayout, kCellRule, false, "overflow: hidden;padding-top: 1px;"},
        {kWebClientLayout, kCellRule, false,
         "overflow: hidden;padding-top: 1px;cursor: url('ekelvosys/tabra/SheetEx.cur?sysver=8.3.16'), default;"},
        {kWebClientLayout, kCellRule, true,
         "overflow: hidden;padding-top: 1px;cursor: url('ekelvosys/tabra/SheetExd.cur?sysver=8.3.16'), default;"},
        {kWebClientLayout, kCommentRule, false, "box-shadow: 2px 2px 0px rgba(0, 0, 0, 1);"},
        {kPageLayout, kCommentRule, false, ""},
        {kTableLayout, kCellRule, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CssContext given = context(c.mode);
        given.detailsCursorOnly = c.detailsCursorOnly;
        std::u16string out;
        buildCellStyle(given, style, 0, out, c.ruleKind);
        EXPECT_EQ(text(out), c.expected);
    }
}

// An apostrophe becomes %27 because the reference stands inside url('...'), while parentheses may
// stay within the quotes. Of the two data: references the PNG image is kept and the HTML one
// dropped.
TEST(CellCssTest, WritesOnlySafePatternReferences)
{
    Style style;
    style.pattern = 3;
    style.set(Style::kPattern);
    struct Case {
        const char16_t* given;
        const char* expected;
    };
    const Case cases[] = {
        {u"a'b_files/image001.png", "background-image: url('a%27b_files/image001.png'); "},
        // The query keeps its separators; where the rule lands in an attribute, "&" is escaped there.
        {u"https://host/tile?a=1&b=(2)", "background-image: url('https://host/tile?a=1&b=(2)'); "},
        {u"https://host/a b\"c", "background-image: url('https://host/a%20b%22c'); "},
        {u"data:image/png;base64,AAAA", "background-image: url('data:image/png;base64,AAAA'); "},
        {u"javascript:alert(1)", ""},
        {u"data:text/html,<script>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CssContext page = context(kPageLayout);
        page.patternImage = [&](int32_t, const core::Color&, const core::Color&) -> std::optional<std::u16string> {
            return c.given;
        };
        std::u16string out;
        buildCellStyle(page, style, 0, out, kPageDefaultRule);
        // The prefix of the page default rule is there in each case, so a refused reference loses
        // its declaration and not the rule.
        EXPECT_EQ(text(out), std::string("overflow: hidden;") + c.expected);
    }
}

}  // namespace
}  // namespace tabra::html
