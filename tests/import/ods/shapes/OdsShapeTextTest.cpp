// The text of drawings as their paragraphs keep it: nested spans with their styles, blanks,
// tabs and line breaks, links and fields as the text they show, and the limits of blanks and of
// nesting.
#include <gtest/gtest.h>

#include <string>

#include "core/Exception.h"
#include "import/ods/OdsLimits.h"
#include "import/ods/numbers/OdsXmlFixture.h"
#include "import/ods/shapes/OdsShapeReader.h"

namespace tabra::ods::test {
namespace {

// Each test puts paragraph markup into a one-rectangle document, reads it through the shape reader
// and compares the paragraph records that come back. The helper also checks that the reader stops
// on the rectangle's end tag, so a paragraph reader that consumes too much or too little shows up
// here. That check does not stop the test, and the record is returned either way.
RefPtr<OdsRectRecord> rectWith(const std::string& paragraphs)
{
    OdsXml doc("<draw:rect svg:width=\"1cm\">" + paragraphs + "</draw:rect>", u"rect");
    bool tableIsEmpty = true;
    OdsShapeReader shapes(tableIsEmpty);
    RefPtr<OdsRectRecord> rect = shapes.readRect(doc.reader());
    EXPECT_TRUE(doc.standsOnEnd(u"rect"));
    return rect;
}

TEST(OdsShapeText, ParagraphsKeepAllTheirText)
{
    const RefPtr<OdsRectRecord> rect = rectWith(
        "<text:p text:style-name=\"P1\">a<text:tab/>b<text:line-break/>c<text:s text:c=\"3\"/>d<text:s/>e</text:p>"
        "<text:p><text:a xlink:href=\"http://example.com\">link</text:a> <text:sheet-name>Sheet1</text:sheet-name>"
        " <text:date>2024-01-15</text:date></text:p>"
        "<text:p><text:span text:style-name=\"T1\">out<text:span text:style-name=\"T2\">in</text:span>side</text:span></text:p>");
    ASSERT_EQ(rect->paragraphs.count(), 3);
    EXPECT_EQ(rect->paragraphs.at(0)->styleName, u"P1");
    // A blank element with a count of 3 gives three blanks between c and d, and one without a
    // count gives a single blank between d and e.
    EXPECT_EQ(rect->paragraphs.at(0)->text(), u"a\tb\nc   d e");
    EXPECT_EQ(rect->paragraphs.at(1)->text(), u"link Sheet1 2024-01-15");
    const RefPtr<OdsParagraphRecord> nested = rect->paragraphs.at(2);
    EXPECT_EQ(nested->text(), u"outinside");
    // The inner span splits the outer one, so two nested elements become three flat records in
    // reading order, and the text after the inner span takes the style T1 again.
    std::u16string styles;
    for (const OdsSpanRecord& span : nested->spans) styles += span.styleName + u":" + span.text + u" ";
    EXPECT_EQ(styles, u"T1:out T2:in T1:side ");
}

TEST(OdsShapeText, BlanksAreBounded)
{
    // The count of two billion is cut to kMaxSpaceRun, and a count of zero still yields one blank.
    const RefPtr<OdsRectRecord> rect = rectWith("<text:p><text:s text:c=\"2000000000\"/></text:p><text:p><text:s text:c=\"0\"/></text:p>");
    EXPECT_EQ(rect->paragraphs.at(0)->text(), std::u16string(static_cast<size_t>(kMaxSpaceRun), u' '));
    EXPECT_EQ(rect->paragraphs.at(1)->text(), u" ");
    EXPECT_TRUE(rect->hasText());
}

TEST(OdsShapeText, SpansNestedPastTheLimitAreTheWrongFormat)
{
    auto nestedSpans = [](int depth) {
        std::string xml = "<text:p>";
        for (int i = 0; i < depth; ++i) xml += "<text:span>";
        xml += "x";
        for (int i = 0; i < depth; ++i) xml += "</text:span>";
        return xml + "</text:p>";
    };
    // One level below the limit still reads and one above it fails; a depth of exactly
    // kMaxTextDepth is not covered.
    EXPECT_EQ(rectWith(nestedSpans(kMaxTextDepth - 1))->paragraphs.at(0)->text(), u"x");
    try {
        rectWith(nestedSpans(kMaxTextDepth + 1));
        // Without this line a read that throws nothing would pass the test.
        FAIL() << "no error";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
    }
}

}  // namespace
}  // namespace tabra::ods::test
