// Drawing elements read into records: the attributes of each kind, the children of frames and
// custom shapes, the text of shapes and text boxes, the box of groups and the nesting limit.
#include <gtest/gtest.h>

#include <string>

#include "core/Exception.h"
#include "import/ods/OdsLimits.h"
#include "import/ods/numbers/OdsXmlFixture.h"
#include "import/ods/shapes/OdsShapeReader.h"

namespace tabra::ods::test {
namespace {

// Each test wraps a fragment of XML in an OdsXml, which moves to the first element of the wanted
// name, and has the shape reader turn that element into a record. The helpers group() and shape()
// also check that the reader stops on an end tag of that name, where a caller's own loop would go
// on. The records are examined after the document is gone, so they must own what they hold.
// GoogleTest makes a new fixture for each test, but within a test all reads share one shape reader
// and one tableIsEmpty_ flag, so the order of reads and flag checks matters.
class OdsShapes : public ::testing::Test {
protected:
    // The group of the fragment's first draw:g.
    RefPtr<OdsGroupRecord> group(const std::string& xml)
    {
        OdsXml doc(xml, u"g");
        RefPtr<OdsGroupRecord> read = shapes_.readShapeGroup(doc.reader());
        EXPECT_TRUE(doc.standsOnEnd(u"g"));
        return read;
    }
    // An element written without content, such as the draw:line below, is expected to finish on an
    // end tag as well.
    RefPtr<OdsShapeRecord> shape(const std::string& xml, std::u16string_view localName)
    {
        OdsXml doc(xml, localName);
        RefPtr<OdsShapeRecord> read = shapes_.readShape(doc.reader());
        EXPECT_TRUE(doc.standsOnEnd(localName));
        return read;
    }

    // Must be declared before shapes_, which is built from it; members are initialised in the
    // order of declaration. Reading a shape changes this variable itself, which is how the tests
    // see that content was found.
    bool tableIsEmpty_ = true;
    OdsShapeReader shapes_{tableIsEmpty_};
};

// The last two numbers are the right and bottom edges, not a width and a height.
OdsBox box(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

TEST_F(OdsShapes, FrameAttributesAndChildren)
{
    // The lengths mix units on purpose of the conversion to millimetres: 1cm is 10, and both 1in
    // and 72pt are 25.4. The unprefixed name must not replace draw:name.
    const RefPtr<OdsShapeRecord> read = shape(
        "<draw:frame draw:name=\"F\" draw:style-name=\"gr1\" draw:z-index=\"3\" svg:x=\"1cm\" svg:y=\"5mm\" svg:width=\"1in\""
        " svg:height=\"72pt\" table:end-cell-address=\"Sheet1.C3\" table:end-x=\"2mm\" table:end-y=\"1mm\" style:rel-width=\"50%\""
        " name=\"no prefix\"><draw:image xlink:href=\"Pictures/a.png\"/><draw:image xlink:href=\"Pictures/b.png\" xlink:type=\"simple\">"
        "<text:p>alt</text:p></draw:image><draw:text-box fo:min-height=\"1cm\"><text:p>box</text:p></draw:text-box>"
        "<svg:desc>passed over</svg:desc><text:p>own</text:p></draw:frame>",
        u"frame");
    ASSERT_TRUE(read);
    EXPECT_FALSE(tableIsEmpty_);
    ASSERT_EQ(read->kind, OdsShapeKind::Frame);
    // The cast is valid only because the kind was asserted just before.
    const auto& frame = static_cast<const OdsFrameRecord&>(*read);
    EXPECT_EQ(frame.attributes.name, u"F");
    EXPECT_EQ(frame.attributes.styleName, u"gr1");
    EXPECT_EQ(frame.attributes.zIndex, u"3");
    EXPECT_EQ(frame.attributes.endCellAddress, u"Sheet1.C3");
    EXPECT_EQ(frame.attributes.x, core::Numeric(10));
    EXPECT_EQ(frame.attributes.y, core::Numeric(5));
    EXPECT_EQ(frame.attributes.width, core::Numeric::fromString(u"25.4"));
    EXPECT_EQ(frame.attributes.height, core::Numeric::fromString(u"25.4"));
    EXPECT_EQ(frame.attributes.endX, core::Numeric(2));
    // Relative widths stay text, as does the text box's minimum height below; only the common
    // lengths become numbers.
    EXPECT_EQ(frame.relWidth, u"50%");
    ASSERT_TRUE(frame.image);  // the second image replaced the first
    EXPECT_EQ(frame.image->href, u"Pictures/b.png");
    EXPECT_EQ(frame.image->type, u"simple");
    // Paragraphs belong to the element that directly holds them: "alt" to the image, "box" to the
    // text box and "own" to the frame, so each count is 1.
    EXPECT_EQ(frame.image->paragraphs.count(), 1);
    ASSERT_TRUE(frame.textBox);
    EXPECT_EQ(frame.textBox->minHeight, u"1cm");
    ASSERT_EQ(frame.textBox->paragraphs.count(), 1);
    EXPECT_EQ(frame.textBox->paragraphs.at(0)->text(), u"box");
    ASSERT_EQ(frame.paragraphs.count(), 1);
    EXPECT_EQ(frame.paragraphs.at(0)->text(), u"own");
    EXPECT_TRUE(frame.hasText());
    // An index outside the list gives null and does not throw; with one paragraph both -1 and 1
    // are outside.
    EXPECT_FALSE(frame.paragraphs.at(-1));
    EXPECT_FALSE(frame.paragraphs.at(1));
}

TEST_F(OdsShapes, TextBoxesKeepHeadingsAndLists)
{
    const RefPtr<OdsShapeRecord> read = shape(
        "<draw:frame><draw:text-box><text:h>Title</text:h><text:list><text:list-item><text:p>one</text:p>"
        "<text:list><text:list-item><text:p>inner</text:p></text:list-item></text:list></text:list-item>"
        "<text:list-header><text:p>head</text:p></text:list-header></text:list><text:p>last</text:p></draw:text-box></draw:frame>",
        u"frame");
    const auto& frame = static_cast<const OdsFrameRecord&>(*read);
    ASSERT_TRUE(frame.textBox);
    std::u16string texts;
    // Joining the texts checks their order as well as their number. Nested lists are flattened in
    // document order, so "inner" follows "one", the paragraph before it in the same item.
    for (int32_t i = 0; i < frame.textBox->paragraphs.count(); ++i) texts += frame.textBox->paragraphs.at(i)->text() + u"|";
    EXPECT_EQ(texts, u"Title|one|inner|head|last|");
    EXPECT_FALSE(frame.hasText());  // the text box's paragraphs are not the frame's own
}

TEST_F(OdsShapes, ShapeKindsAndTheirAttributes)
{
    const RefPtr<OdsShapeRecord> rect = shape("<draw:rect draw:corner-radius=\"2mm\" svg:rx=\"1mm\" svg:width=\"3cm\"><text:p><text:s/>"
                                              "</text:p></draw:rect>",
                                              u"rect");
    ASSERT_EQ(rect->kind, OdsShapeKind::Rect);
    EXPECT_EQ(static_cast<const OdsRectRecord&>(*rect).cornerRadius, u"2mm");
    EXPECT_EQ(static_cast<const OdsRectRecord&>(*rect).rx, u"1mm");
    EXPECT_EQ(rect->attributes.width, core::Numeric(30));
    EXPECT_TRUE(rect->hasText());  // a paragraph of a blank holds text

    const RefPtr<OdsShapeRecord> ellipse = shape("<draw:ellipse draw:kind=\"arc\" draw:start-angle=\"90\" svg:cx=\"5mm\"><text:p/>"
                                                 "</draw:ellipse>",
                                                 u"ellipse");
    ASSERT_EQ(ellipse->kind, OdsShapeKind::Ellipse);
    EXPECT_EQ(static_cast<const OdsEllipseRecord&>(*ellipse).ellipseKind, u"arc");
    EXPECT_EQ(static_cast<const OdsEllipseRecord&>(*ellipse).startAngle, u"90");
    // The centre of an ellipse is kept as the text of its attribute, unlike the ends of a line,
    // which are converted to millimetres.
    EXPECT_EQ(static_cast<const OdsEllipseRecord&>(*ellipse).cx, u"5mm");
    EXPECT_EQ(ellipse->paragraphs.count(), 1);
    EXPECT_FALSE(ellipse->hasText());  // an empty paragraph holds none

    const RefPtr<OdsShapeRecord> line = shape("<draw:line svg:x1=\"1cm\" svg:y1=\"2cm\" svg:x2=\"3mm\" svg:y2=\"4mm\" svg:x=\"9cm\"/>", u"line");
    ASSERT_EQ(line->kind, OdsShapeKind::Line);
    const auto& ends = static_cast<const OdsLineRecord&>(*line);
    EXPECT_EQ(ends.x1, core::Numeric(10));
    EXPECT_EQ(ends.y1, core::Numeric(20));
    EXPECT_EQ(ends.x2, core::Numeric(3));
    EXPECT_EQ(ends.y2, core::Numeric(4));
    // The svg:x of 9cm is passed over, and the position keeps its zero default.
    EXPECT_EQ(line->attributes.x, core::Numeric());  // a line has no position of its own

    // Read without the shape() helper, which would also demand an end tag; here only the null
    // result for an element of no known kind is checked.
    OdsXml other("<draw:polygon svg:x=\"1cm\"/>", u"polygon");
    EXPECT_FALSE(shapes_.readShape(other.reader()));
}

TEST_F(OdsShapes, CustomShapesCountAsContentOnlyAsRectanglesOrEllipses)
{
    const RefPtr<OdsShapeRecord> star = shape("<draw:custom-shape draw:engine=\"e\"><draw:enhanced-geometry draw:type=\"star\">"
                                              "<draw:equation draw:name=\"f0\"/></draw:enhanced-geometry><text:p>t</text:p></draw:custom-shape>",
                                              u"custom-shape");
    ASSERT_EQ(star->kind, OdsShapeKind::CustomShape);
    // Text and geometry are recorded whatever the type, and the equation inside the geometry does
    // not disturb the reading of the paragraph after it.
    const auto& custom = static_cast<const OdsCustomShapeRecord&>(*star);
    ASSERT_TRUE(custom.geometry);
    EXPECT_EQ(custom.geometry->type, u"star");
    EXPECT_EQ(custom.engine, u"e");
    EXPECT_EQ(custom.paragraphs.count(), 1);
    // Has to be checked before the next read, since the ellipse clears the flag they share.
    EXPECT_TRUE(tableIsEmpty_);
    // The record is dropped; only its effect on the flag matters.
    shape("<draw:custom-shape><draw:enhanced-geometry draw:type=\"ellipse\"/></draw:custom-shape>", u"custom-shape");
    EXPECT_FALSE(tableIsEmpty_);
}

TEST_F(OdsShapes, GroupBoxes)
{
    // The far edges are position plus size: 10 + 20 = 30 and 5 + 8 = 13.
    EXPECT_EQ(group("<draw:g><draw:rect svg:x=\"10mm\" svg:y=\"5mm\" svg:width=\"20mm\" svg:height=\"8mm\"/></draw:g>")->box, box(10, 5, 30, 13));
    const RefPtr<OdsGroupRecord> empty = group("<draw:g svg:x=\"1cm\"/>");
    // The box starts with the largest 32-bit integer at left and top and 0 at right and bottom, so
    // that a first member can lower the one pair and raise the other. The group's own svg:x does
    // not count, and hasGeometry tells that these are still the starting values.
    EXPECT_EQ(empty->box, box(2147483647, 2147483647, 0, 0));
    EXPECT_FALSE(empty->hasGeometry);
    EXPECT_FALSE(tableIsEmpty_);
    // A title and a description have no geometry and leave the box as the members make it.
    const RefPtr<OdsGroupRecord> titled = group("<draw:g draw:name=\"G\"><svg:title>t</svg:title><svg:desc>d</svg:desc>"
                                                "<draw:rect svg:x=\"10mm\" svg:y=\"5mm\" svg:width=\"20mm\" svg:height=\"8mm\"/></draw:g>");
    EXPECT_EQ(titled->box, box(10, 5, 30, 13));
    EXPECT_EQ(titled->name, u"G");
    ASSERT_EQ(titled->shapes.size(), 1u);
    // A polygon widens the box but is no member; a line takes in its ends.
    const RefPtr<OdsGroupRecord> mixed = group("<draw:g><draw:polygon svg:x=\"5mm\" svg:y=\"40mm\" svg:width=\"1mm\" svg:height=\"1mm\"/>"
                                               "<draw:line svg:x1=\"50mm\" svg:y1=\"30mm\" svg:x2=\"20mm\" svg:y2=\"10mm\"/></draw:g>");
    EXPECT_EQ(mixed->box, box(5, 10, 50, 41));
    EXPECT_EQ(mixed->shapes.size(), 1u);
    // A nested group's box is taken in; an empty one's is not.
    const RefPtr<OdsGroupRecord> nested = group("<draw:g><draw:g><draw:ellipse svg:x=\"2mm\" svg:y=\"3mm\" svg:width=\"4mm\" svg:height=\"5mm\"/>"
                                                "</draw:g><draw:g/><draw:frame svg:x=\"10mm\" svg:y=\"10mm\" svg:width=\"1mm\" svg:height=\"1mm\"/></draw:g>");
    // The ellipse covers 2 to 6 across and 3 to 8 down, the frame 10 to 11 both ways; together
    // they give 2, 3, 11, 11.
    EXPECT_EQ(nested->box, box(2, 3, 11, 11));
    // The empty group is still a member, though it adds nothing to the box. The ellipse is counted
    // in the inner group and not here.
    EXPECT_EQ(nested->groups.size(), 2u);
    EXPECT_EQ(nested->shapes.size(), 1u);
}

TEST_F(OdsShapes, GroupsNestedPastTheLimitAreTheWrongFormat)
{
    // A depth of 2 gives two opening tags, one rectangle and two closing tags, so the XML is well
    // formed at any depth and only the nesting can be refused.
    auto nestedGroups = [](int depth) {
        std::string xml;
        for (int i = 0; i < depth; ++i) xml += "<draw:g>";
        xml += "<draw:rect svg:width=\"1mm\"/>";
        for (int i = 0; i < depth; ++i) xml += "</draw:g>";
        return xml;
    };
    // The limit itself is still allowed; one level more is the first to be refused.
    EXPECT_EQ(group(nestedGroups(kMaxGroupDepth))->groups.size(), 1u);
    OdsXml doc(nestedGroups(kMaxGroupDepth + 1), u"g");
    try {
        shapes_.readShapeGroup(doc.reader());
        // Reached only when nothing was thrown. An exception of another type is not caught here
        // and fails the test too.
        FAIL() << "no error";
    } catch (const core::FileException& e) {
        EXPECT_EQ(e.code(), core::FileException::kWrongFormat);
        EXPECT_EQ(e.sourceFile(), u"ImportODS");
    }
}

}  // namespace
}  // namespace tabra::ods::test
