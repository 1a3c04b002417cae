// SVG that comes with a document is rebuilt from an allow-list before it goes into a page: what
// could run or load something is left out, and what cannot be read safely is not kept at all.
#include "export/html/svg/SvgSanitizer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Utf.h"
#include "layout/GraphicsTestSupport.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"

namespace tabra::svg {
namespace {

// Feeds handwritten SVG strings to the sanitizer and checks its two kinds of answer: an empty
// optional for a document refused as a whole, or the rebuilt text of one that is kept. One test
// searches the rebuilt text for parts that must be gone or must remain, one goes through inputs
// that must be refused, and one has xmllint parse the result. Strings are UTF-16 as the sanitizer
// takes them; narrow turns them into UTF-8 for the failure messages.
std::string narrow(std::u16string_view text) { return core::utf16_to_utf8(text); }

// The root element is left open: each document adds its own closing tag, and one refused case is
// this text alone.
constexpr char16_t kSvgOpen[] = u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">";

TEST(SvgSanitizerTest, HostilePartsAreLeftOut)
{
    // Each line tries another way in: elements, event attributes in both quote styles, outside
    // references, script links, url() in a style and in a plain attribute, animation and a style
    // sheet. References within the document stand beside them and must survive.
    const std::u16string hostile = std::u16string(u"<?xml version=\"1.0\"?>\n") + kSvgOpen +
                                   u"<script>alert(1)</script>"
                                   u"<rect width=\"5\" height=\"5\" fill=\"red\" onload=\"alert(2)\" onclick='x'/>"
                                   u"<foreignObject><div xmlns=\"http://www.w3.org/1999/xhtml\">x</div></foreignObject>"
                                   u"<image xlink:href=\"http://example.com/a.png\" width=\"1\" height=\"1\"/>"
                                   u"<use href=\"other.svg#x\"/><use href=\"#r\"/>"
                                   u"<a href=\"javascript:alert(3)\"><text>link</text></a>"
                                   u"<rect style=\"fill:url(http://example.com/x)\" fill=\"url(#g)\" stroke=\"url( 'http://e')\"/>"
                                   u"<set attributeName=\"href\" to=\"javascript:alert(4)\"/>"
                                   u"<style>@import url(http://example.com/s.css);</style>"
                                   u"<text x=\"1\">a &amp; b &lt; c &#65;</text><!-- comment -->"
                                   u"</svg>";
    const std::optional<std::u16string> kept = sanitizeSvg(hostile);
    ASSERT_TRUE(kept);
    // The names with a leading bracket match the opening of an element, so the same letters
    // elsewhere in the text do not count.
    for (const char16_t* gone : {u"script", u"alert", u"onload", u"onclick", u"foreignObject", u"example.com",
                                 u"other.svg", u"javascript", u"<a", u"<set", u"<style", u"comment", u"<?xml"})
        EXPECT_EQ(kept->find(gone), std::u16string::npos) << narrow(gone) << " in " << narrow(*kept);
    EXPECT_NE(kept->find(u"<rect width=\"5\" height=\"5\" fill=\"red\"/>"), std::u16string::npos) << narrow(*kept);
    EXPECT_NE(kept->find(u"<use href=\"#r\"/>"), std::u16string::npos);
    EXPECT_NE(kept->find(u"fill=\"url(#g)\""), std::u16string::npos);
    // Character references are decoded and the text is escaped again on output: &#65; comes back
    // as a plain A, and &amp; is not escaped twice.
    EXPECT_NE(kept->find(u">a &amp; b &lt; c A</text>"), std::u16string::npos);
}

TEST(SvgSanitizerTest, WhatCannotBeReadSafelyIsNotKept)
{
    const std::u16string open = kSvgOpen;
    // Most rows break the rules of XML, such as a repeated attribute, a character reference to 0
    // or a second root. The DOCTYPE row and the html row are well formed and must be refused all
    // the same.
    const std::u16string cases[] = {
        u"<!DOCTYPE svg [<!ENTITY x \"boom\">]>" + open + u"<text>&x;</text></svg>",
        open + u"<text>&x;</text></svg>",
        open + u"<rect></svg>",
        open + u"<rect a=\"1\" a=\"2\"/></svg>",
        u"<html><svg/></html>",
        open + u"<rect width=\"<\"/></svg>",
        open + u"<text>&#0;</text></svg>",
        u"",
        open,
        open + std::u16string(300, u'x') + u"</svg>" + u"<svg/>",
        open + u"</svg><svg/>",
    };
    for (const std::u16string& c : cases) EXPECT_FALSE(sanitizeSvg(c)) << narrow(c);
    std::u16string deep = open;
    // One level more than the limit, even without counting the root. The groups are closed
    // properly, so depth is the one ground for refusing this document.
    for (size_t i = 0; i < kMaxSvgDepth + 1; ++i) deep += u"<g>";
    for (size_t i = 0; i < kMaxSvgDepth + 1; ++i) deep += u"</g>";
    EXPECT_FALSE(sanitizeSvg(deep + u"</svg>"));
    // The byte 0xFF cannot occur in UTF-8, so these bytes cannot be decoded to text.
    EXPECT_FALSE(sanitizeSvgBytes({0x3C, 0xFF, 0x3E}));
}

TEST(SvgSanitizerTest, KeptDocumentsAreWellFormedSvg)
{
    TABRA_REQUIRE_ORACLE("xmllint");
    // Legal but unusual input: a leading byte order mark, single-quoted attributes, and a CDATA
    // section whose raw bracket and ampersand would break the output if copied unescaped into
    // plain text.
    const std::u16string document = std::u16string(u"\uFEFF") + kSvgOpen +
                                    u"<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/>"
                                    u"</linearGradient></defs><rect width='5' height=\"5\" fill=\"url(#g)\"/>"
                                    u"<text>quote \" apostrophe ' <![CDATA[ <raw> & ]]></text>"
                                    u"<image href=\"data:image/png;base64,iVBORw0KGgo=\" width=\"1\" height=\"1\"/></svg>";
    const std::optional<std::u16string> kept = sanitizeSvg(document);
    ASSERT_TRUE(kept);
    EXPECT_NE(kept->find(u"data:image/png;base64,"), std::u16string::npos);
    test::ScratchFile file(".svg");
    {
        // The inner block closes the stream, so the file is complete before xmllint opens it.
        std::ofstream out(file.path(), std::ios::binary);
        out << core::utf16_to_utf8(*kept);
    }
    const test::CommandResult lint = test::runCommand("xmllint --noout " + file.path().string() + " 2>&1");
    EXPECT_EQ(lint.status, 0) << lint.out << narrow(*kept);
}

}  // namespace
}  // namespace tabra::svg
