// Hostile document strings stay inert where they land: text nodes, attribute values, CSS font
// families and URLs. One call a row.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Utf.h"
#include "export/html/writer/HtmlEscaping.h"
#include "export/html/writer/HtmlUrl.h"

namespace tabra {
namespace {

// Runs tables of strings through the escaping and URL functions and compares the UTF-8 form of
// each result with the exact text expected. The first test sends every string through three
// functions, since text, attribute and CSS each need different characters escaped; the second
// covers references that are written or dropped, and relative paths.
std::string utf8(const std::u16string& text) { return core::utf16_to_utf8(text); }

TEST(HtmlEscaping, TextsAttributesAndFontFamilies)
{
    struct Case {
        const char16_t* text;
        const char* asText;
        const char* asAttribute;
        // A CSS escape is a backslash, the hex code and a space that ends it, so that following
        // letters are not read as more digits. After x" the text's own space follows that one,
        // hence two spaces behind \22.
        const char* asFontFamily;
    } cases[] = {
        {u"R&D", "R&amp;D", "R&amp;D", "'R\\26 D'"},
        {u"a<b>c", "a&lt;b&gt;c", "a&lt;b&gt;c", "'a\\3C b\\3E c'"},
        {u"&lt;", "&amp;lt;", "&amp;lt;", "'\\26 lt;'"},
        {u"x\" onmouseover=\"y", "x\" onmouseover=\"y", "x&quot; onmouseover=&quot;y", "'x\\22  onmouseover=\\22 y'"},
        {u"x;}</STYLE><script>", "x;}&lt;/STYLE&gt;&lt;script&gt;", "x;}&lt;/STYLE&gt;&lt;script&gt;",
         "'x;}\\3C /STYLE\\3E \\3C script\\3E '"},
        {u"it's", "it's", "it&#39;s", "'it\\27 s'"},
        {u"back\\slash\nline", "back\\slash\nline", "back\\slash\nline", "'back\\5C slash\\A line'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8(escapedText(c.text)), c.asText) << utf8(c.text);
        EXPECT_EQ(utf8(escapedAttribute(c.text)), c.asAttribute) << utf8(c.text);
        EXPECT_EQ(utf8(quotedCssFontFamily(c.text)), c.asFontFamily) << utf8(c.text);
    }
}

TEST(HtmlUrl, OnlyRelativeHttpAndPictureDataUrlsAreWrittenPercentEncoded)
{
    struct Case {
        const char16_t* reference;
        const char* expected;  // null: dropped
    } cases[] = {
        {u"images/a b.png", "images/a%20b.png"},
        {u"http://host/x?a=1&b=2", "http://host/x?a=1&b=2"},
        {u"HTTPS://host/%41", "HTTPS://host/%41"},
        {u"data:image/png;base64,AAAA", "data:image/png;base64,AAAA"},
        {u"a\"onerror=\"alert(1)", "a%22onerror=%22alert(1)"},
        {u"javascript:alert(1)", nullptr},
        {u" JaVaScRiPt:alert(1)", nullptr},
        {u"java\tscript:alert(1)", nullptr},
        {u"data:text/html,<script>", nullptr},
        {u"vbscript:x", nullptr},
        {u"file:///etc/passwd", nullptr},
        {u"caf\u00e9/<x>.png", "caf%C3%A9/%3Cx%3E.png"},
    };
    // An existing %41 stays as it is and is not encoded again. A script scheme is dropped in mixed
    // case, after a leading space and with a tab inside it.
    for (const Case& c : cases) {
        const std::optional<std::u16string> url = writableUrl(c.reference);
        if (!c.expected) {
            EXPECT_FALSE(url) << utf8(c.reference);
            continue;
        }
        ASSERT_TRUE(url) << utf8(c.reference);
        EXPECT_EQ(utf8(*url), c.expected) << utf8(c.reference);
    }
    EXPECT_EQ(utf8(encodedRelativePath(u"my page_files/image000.png")), "my%20page_files/image000.png");
    // Without the leading ./ a browser would take c: for a URL scheme.
    EXPECT_EQ(utf8(encodedRelativePath(u"c:x_files/a.png")), "./c:x_files/a.png");
}

}  // namespace
}  // namespace tabra
