// Cell texts made ready for the page.
#include "export/html/css/CellText.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Utf.h"
#include "export/html/writer/HtmlEscaping.h"

namespace tabra::html {
namespace {

// Runs prepareCellText over a table of texts and options, checking both the HTML and the
// wrapAllowed flag it returns, then checks escapedText alone. Each row sets just the options it
// depends on and leaves the others at the defaults of CellTextOptions. Both HTML texts are
// narrowed to UTF-8 first, so that a failed comparison prints readable characters.
TEST(CellTextTest, PreparesTheTextByPlacementAlignmentAndOutputForm)
{
    struct Case {
        const char* name;
        std::u16string text;
        CellTextOptions options;
        std::u16string html;
        bool wrap;
    };
    // Line feeds depend on the alignment: with horizontalAlignment 4 they stay raw and wrapping is
    // allowed, in the other rows an inner one becomes <BR>. A block that does not fit is replaced
    // as a whole by ###, not cut.
    const Case cases[] = {
        {"one trailing line feed dropped", u"a\n", {}, u"a", false},
        {"of two, one kept", u"a\n\n", {}, u"a<BR>", false},
        {"markup escaped", u"x<y>z", {.placement = kPlacementCut}, u"x&lt;y&gt;z", false},
        {"ampersand escaped", u"R&D", {}, u"R&amp;D", false},
        {"escaped before line breaks", u"a<b\nc", {}, u"a&lt;b<BR>c", false},
        {"auto keeps spaces from breaking", u"A B", {}, u"A&nbsp;B", false},
        {"justify lets them break", u"A B\nC", {.horizontalAlignment = 4}, u"A B\nC", true},
        {"wrap", u"A B\nC", {.placement = kPlacementWrap}, u"A B<BR>C", true},
        {"block that fits", u"12 345", {.placement = kPlacementBlock}, u"12 345", false},
        {"block that does not", u"12\U0001F600", {.placement = kPlacementBlock, .fits = false}, u"###", false},
        {"compact", u"\u00C9t\u00E9 <a>&\"", {.compactOutput = true},
         u"&#201;t&#233;&#32;&#60;a&#62;&#38;&#34;", false},
        {"compact keeps punctuation and line breaks", u"a.b,c\nd", {.compactOutput = true, .placement = kPlacementCut},
         u"a.b,c<BR>d", false},
        {"compact writes one reference per code point", u"\U0001F600", {.compactOutput = true}, u"&#128512;", false},
        {"a lone surrogate is the replacement character", std::u16string(1, char16_t(0xD800)),
         {.compactOutput = true}, u"&#65533;", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreparedCellText out = prepareCellText(c.text, c.options);
        EXPECT_EQ(core::narrow_utf8(out.html), core::narrow_utf8(c.html));
        EXPECT_EQ(out.wrapAllowed, c.wrap);
    }
}

TEST(CellTextTest, ANameOfScriptStaysText)
{
    // The text already holds &amp;, whose ampersand is escaped again to &amp;amp;, so the page
    // shows the entity as it was typed. Double quotes stay unchanged here.
    EXPECT_EQ(escapedText(u"<script>alert(\"&amp;\")</script>"),
              u"&lt;script&gt;alert(\"&amp;amp;\")&lt;/script&gt;");
}

}  // namespace
}  // namespace tabra::html
