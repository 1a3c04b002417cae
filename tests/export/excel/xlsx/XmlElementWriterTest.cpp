// Parts written by walking the schema model: the document element declares its namespace as the
// default one, children of the same namespace carry no declaration, a child of another namespace
// takes the prefix declared for it, attributes are chosen by number, and the characters XML
// forbids become U+FFFD in texts and attribute values.
#include <gtest/gtest.h>

#include <string>

#include "export/excel/xlsx/XmlElementWriter.h"
#include "export/excel/xlsx/schema/XlsxSchema.h"

namespace tabra::xlsx {
namespace {

using namespace schema;

std::string textOf(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(XmlElementWriter, TheDocumentElementDeclaresTheDefaultNamespaceAndChildrenNone)
{
    // The writer starts at the part itself, and each startChild picks from the children of the
    // element now open. The calls therefore have to follow the schema's nesting, with one
    // endElement for each startChild before finish().
    XmlElementWriter xml(sharedStringsPart::type);
    xml.startChild(sharedStringsPart::child::sst);
    xml.attribute(sst::attr::count, int64_t{2});
    xml.startChild(sst::child::si);
    xml.startChild(si::child::t);
    // The xml prefix is bound by XML itself and needs no declaration. The attribute keeps readers
    // from dropping the spaces around the text.
    xml.attribute(t::attr::xml_space, std::u16string_view(u"preserve"));
    xml.text(u" a&b ");
    xml.endElement();
    xml.endElement();
    xml.endElement();
    EXPECT_EQ(textOf(xml.finish()),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
              "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"2\"><si><t xml:space=\"preserve\"> "
              "a&amp;b </t></si></sst>");
}

TEST(XmlElementWriter, AChildOfAnotherNamespaceTakesItsDeclaredPrefix)
{
    XmlElementWriter xml(drawingPart::type);
    xml.startChild(drawingPart::child::wsDr);
    // Made while the start tag of wsDr is still open, so the declaration lands there and holds for
    // everything inside. The type passed only names the namespace, which gets the prefix a.
    xml.declareNamespace(xfrm::type);
    xml.startChild(wsDr::child::twoCellAnchor);
    xml.startChild(twoCellAnchor::child::pic);
    xml.startChild(pic::child::spPr);
    // spPr still belongs to the default namespace; the prefix starts with its child xfrm and goes
    // on to off.
    xml.startChild(spPr::child::xfrm);
    xml.startChild(xfrm::child::off);
    xml.attribute(off::attr::x, int64_t{5});
    xml.endElement();
    xml.endElement();
    xml.endElement();
    xml.endElement();
    xml.endElement();
    xml.endElement();
    const std::string text = textOf(xml.finish());
    // The declarations are looked for one by one, which leaves their order open. The last search
    // begins at the end of the document element's start tag and so also shows that no child
    // repeats a declaration.
    EXPECT_NE(text.find(" xmlns=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\""), std::string::npos) << text;
    EXPECT_NE(text.find(" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""), std::string::npos) << text;
    EXPECT_NE(text.find("><twoCellAnchor><pic><spPr><a:xfrm><a:off x=\"5\"/></a:xfrm></spPr></pic></twoCellAnchor></wsDr>"),
              std::string::npos)
        << text;
}

TEST(XmlElementWriter, CharactersXmlForbidsBecomeTheReplacementCharacter)
{
    XmlElementWriter xml(sharedStringsPart::type);
    xml.startChild(sharedStringsPart::child::sst);
    xml.startChild(sst::child::si);
    xml.startChild(si::child::t);
    // U+0001 is not allowed in XML, and 0xDC00 is half of a surrogate pair; it is added as a
    // char16_t because a literal cannot name a surrogate. The carriage return has to be written as
    // a character reference, since a parser would turn a raw CR LF into a single line feed.
    xml.text(std::u16string(u"a\u0001b") + char16_t(0xDC00) + u"\r\n");
    xml.endElement();
    xml.endElement();
    xml.endElement();
    // EF BF BD is U+FFFD in UTF-8. The literal is split before the b, which would otherwise be
    // read as another digit of the hex escape.
    EXPECT_NE(textOf(xml.finish()).find("<t>a\xEF\xBF\xBD" "b\xEF\xBF\xBD&#13;\n</t>"), std::string::npos);
}

// 0.1 shows that no digits beyond those needed to read the value back are written, and 1e20 that
// an exponent is used where it is shorter.
TEST(XmlElementWriter, NumbersAreTheShortestTextThatReadsBack)
{
    const struct {
        double value;
        const char16_t* text;
    } cases[] = {{0, u"0"}, {1234.5, u"1234.5"}, {-5.5, u"-5.5"}, {0.1, u"0.1"}, {1e20, u"1e+20"}, {45292, u"45292"}};
    for (const auto& entry : cases) {
        // appendNumber adds to the string it is given, so each case starts with an empty one.
        std::u16string out;
        appendNumber(out, entry.value);
        EXPECT_EQ(out, entry.text);
    }
}

}  // namespace
}  // namespace tabra::xlsx
