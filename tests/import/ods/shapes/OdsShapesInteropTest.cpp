// Drawings that python3-odf writes into the cells of a table, read by our shape readers and by
// a small lxml reader of the same content.xml: the same kinds, names, positions and sizes, group
// boxes and texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Utf.h"
#include "import/ods/OdsParagraphs.h"
#include "import/ods/shapes/OdsShapeReader.h"
#include "model/excel/XmlPartReader.h"
#include "support/CommandOutput.h"
#include "support/Oracle.h"
#include "xml2/XmlReader.h"

namespace tabra::ods::test {
namespace {

// Python scripts write a document into a temporary folder and print what a second reader finds in
// it; the shape readers then walk the same content.xml. Both results are plain text with one line
// per shape, image, text box, group or annotation, and they are compared as whole strings. The
// describe functions therefore have to match the probe script's output to the letter, including
// the order of lines and the way numbers are written.
std::string scriptPath(const char* name) { return std::string(TABRA_SOURCE_DIR) + "/tests/import/ods/shapes/" + name; }

std::string mm(const core::Numeric& value) { return core::utf16_to_utf8(value.toString()); }

// Bars stand before, between and after the paragraphs, so a list without paragraphs gives an empty
// string while a single empty paragraph gives two bars. Tabs and line breaks are written as
// escapes, which keeps each shape on one line of the output.
std::string texts(const OdsParagraphList& paragraphs)
{
    if (paragraphs.count() == 0) return "";
    std::string out = "|";
    for (int32_t i = 0; i < paragraphs.count(); ++i) {
        for (char c : core::utf16_to_utf8(paragraphs.at(i)->text())) {
            if (c == '\t') out += "\\t";
            else if (c == '\n') out += "\\n";
            else out += c;
        }
        out += "|";
    }
    return out;
}

// The lines of ods_shapes_probe.py for our records.
void describe(const OdsShapeRecord& shape, std::string& out)
{
    const OdsShapeAttributes& a = shape.attributes;
    const std::string name = core::utf16_to_utf8(a.name);
    // A line is printed by its two end points instead of a position and size, and it returns
    // before the text is added, so texts on lines are not compared.
    if (shape.kind == OdsShapeKind::Line) {
        const auto& line = static_cast<const OdsLineRecord&>(shape);
        out += "line " + name + " x1=" + mm(line.x1) + " y1=" + mm(line.y1) + " x2=" + mm(line.x2) + " y2=" + mm(line.y2) + "\n";
        return;
    }
    // The enum value is the index, so the names must stand in the order of OdsShapeKind. The entry
    // for lines is never printed, but it keeps the later names in their places.
    static const char* const kinds[] = {"rect", "ellipse", "line", "frame", "custom-shape"};
    out += std::string(kinds[static_cast<int>(shape.kind)]) + " " + name + " x=" + mm(a.x) + " y=" + mm(a.y) + " w=" + mm(a.width) +
           " h=" + mm(a.height) + " text=" + texts(shape.paragraphs) + "\n";
    // The cast below relies on the kind, so other shapes must leave here. A frame adds one more
    // line each for its image and its text box, when it has them.
    if (shape.kind != OdsShapeKind::Frame) return;
    const auto& frame = static_cast<const OdsFrameRecord&>(shape);
    if (frame.image) out += "image " + core::utf16_to_utf8(frame.image->href) + " text=" + texts(frame.image->paragraphs) + "\n";
    if (frame.textBox) out += "textbox text=" + texts(frame.textBox->paragraphs) + "\n";
}

// The group's own line comes first, then its shapes, then its inner groups by recursion. The
// counts on that line cover direct children only. A group without geometry prints none, so a
// missing box differs from a box of zeros.
void describe(const OdsGroupRecord& group, std::string& out)
{
    const std::string box = group.hasGeometry ? mm(group.box.left) + "," + mm(group.box.top) + "," + mm(group.box.right) + "," + mm(group.box.bottom)
                                              : std::string("none");
    out += "group " + core::utf16_to_utf8(group.name) + " box=" + box + " shapes=" + std::to_string(group.shapes.size()) +
           " groups=" + std::to_string(group.groups.size()) + "\n";
    // The fixture's groups hold shapes only, so document order is the shapes' order.
    for (const RefPtr<OdsShapeRecord>& shape : group.shapes) describe(*shape, out);
    for (const RefPtr<OdsGroupRecord>& inner : group.groups) describe(*inner, out);
}

TEST(OdsShapesInterop, ReadAsAnotherReaderReadsThem)
{
    TABRA_REQUIRE_PYTHON_MODULES("odf", "lxml");
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/tabra-ods-shapes-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    // Error output is merged into the captured text so that a failing script explains itself in
    // the assertion message.
    const tabra::test::CommandResult written = tabra::test::runCommand("/usr/bin/python3 " + scriptPath("write_shapes.py") + " '" + folder + "' 2>&1");
    ASSERT_EQ(written.status, 0) << written.out;
    const tabra::test::CommandResult probed =
        tabra::test::runCommand("/usr/bin/python3 " + scriptPath("ods_shapes_probe.py") + " '" + folder + "/content.xml' 2>&1");
    ASSERT_EQ(probed.status, 0) << probed.out;

    std::ifstream file(folder + "/content.xml", std::ios::binary);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration.
    const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The content is in memory by now, so the folder can go before the reading starts.
    std::filesystem::remove_all(folder);
    core::ComPtr<xml2::IXmlReader> reader = xml2::create_xml_reader();
    reader->openBuffer(content.data(), content.size(), xml2::XmlReaderSettings());
    bool tableIsEmpty = true;
    OdsShapeReader shapes(tableIsEmpty);
    std::string ours;
    bool inCell = false;
    while (reader->next()) {
        const xml2::XmlNodeType type = reader->nodeType();
        // A start tag opens the cell and any other node of that name closes it. Drawings outside
        // cells are passed over by the check below.
        if (reader->localName() == u"table-cell") {
            inCell = type == xml2::XmlNodeType::StartElement;
            continue;
        }
        if (!inCell || type != xml2::XmlNodeType::StartElement) continue;
        if (reader->localName() == u"annotation") {
            excel::XmlPartReader part(*reader);
            const RefPtr<OdsAnnotationRecord> note = readAnnotation(part);
            std::string text = "|";
            for (const RefPtr<OdsParagraphRecord>& p : note->paragraphs) text += core::utf16_to_utf8(p->text()) + "|";
            ours += "annotation text=" + text + "\n";
        } else if (reader->localName() == u"g") {
            // Groups and annotations are taken by name before readShape is tried, since each has
            // its own reader and its own form of output.
            describe(*shapes.readShapeGroup(*reader), ours);
        } else if (const RefPtr<OdsShapeRecord> shape = shapes.readShape(*reader)) {
            describe(*shape, ours);
        } else {
            // This is reached when readShape returns null, meaning the element is not a shape it
            // knows.
            reader->skip();
        }
    }
    EXPECT_EQ(ours, probed.out);
    // The flag started as true and nothing else in this test writes to it, so the shape reader
    // must have cleared it through its reference.
    EXPECT_FALSE(tableIsEmpty);
}

}  // namespace
}  // namespace tabra::ods::test
