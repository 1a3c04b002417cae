// A cell's text as paragraphs in the part as written: one text:p per line, the spaces XML would
// fold as text:s, tabs as text:tab, markup characters escaped and characters XML forbids
// replaced, lines of each kind one after the other.
#include "export/ods/content/OdsParagraphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utf.h"
#include "export/ods/exporter/XmlElementScope.h"
#include "export/ods/package/OdsXmlPart.h"
#include "model/DocumentTestSupport.h"
#include "xml2/XmlServices.h"

namespace tabra {
namespace {

class OdsParagraphsTest : public ::testing::Test {
protected:
    OdsParagraphsTest() { xml2::register_xml_services(process_.process()); }

    // The part of one cell whose paragraphs are those of the texts, one after the other.
    static std::string cellOf(const std::vector<std::u16string>& texts)
    {
        ods::OdsXmlPart part(ods::OdsXmlPart::Kind::Fragment);
        {
            ods::XmlElementScope root(part.slot(), u"table:table-cell");
            root.writeAttribute(u"xmlns:text", u"urn:oasis:names:tc:opendocument:xmlns:text:1.0");
            root.writeAttribute(u"xmlns:table", u"urn:oasis:names:tc:opendocument:xmlns:table:1.0");
            for (const std::u16string& text : texts) ods::writeParagraphs(part.slot(), text);
            root.end();
        }
        const std::vector<uint8_t> bytes = part.finish();
        const std::string all(bytes.begin(), bytes.end());
        const size_t open = all.find('>') + 1;
        return all.substr(open, all.rfind("</table:table-cell>") - open);
    }

    test::CurrentProcess process_;
};

TEST_F(OdsParagraphsTest, LinesAreParagraphsWithTheirSpacesTabsAndCharactersKept)
{
    const struct {
        std::u16string text;
        std::string written;
    } cases[] = {
        {u"plain", "<text:p>plain</text:p>"},
        {u"", "<text:p/>"},
        {u"two words", "<text:p>two words</text:p>"},
        {u"a&b<c>d\"e", "<text:p>a&amp;b&lt;c&gt;d\"e</text:p>"},
        {u"=SUM(A1)", "<text:p>=SUM(A1)</text:p>"},
        {u"  lead", "<text:p><text:s text:c=\"2\"/>lead</text:p>"},
        {u"a  b", "<text:p>a<text:s text:c=\"2\"/>b</text:p>"},
        {u"end ", "<text:p>end<text:s/></text:p>"},
        {u"tab\tx", "<text:p>tab<text:tab/>x</text:p>"},
        {u"one\r\ntwo\rthree\n", "<text:p>one</text:p><text:p>two</text:p><text:p>three</text:p><text:p/>"},
        {u"ctl\u0001", "<text:p>ctl\xEF\xBF\xBD</text:p>"},
        {u"\u00FC\u20AC \U0001F600", "<text:p>\xC3\xBC\xE2\x82\xAC \xF0\x9F\x98\x80</text:p>"},
        {std::u16string(u"x") + char16_t(0xD800) + u"y", "<text:p>x\xEF\xBF\xBDy</text:p>"},
        {u"\uFFFD\uFFFE", "<text:p>\xEF\xBF\xBD\xEF\xBF\xBD</text:p>"},
    };
    for (const auto& entry : cases) EXPECT_EQ(cellOf({entry.text}), entry.written) << core::utf16_to_utf8(entry.text);
    // Plain lines and lines with spaces, tabs and markup characters one after the other.
    EXPECT_EQ(cellOf({u"a", u" b", u"c\td", u"e&f"}),
              "<text:p>a</text:p><text:p><text:s/>b</text:p><text:p>c<text:tab/>d</text:p><text:p>e&amp;f</text:p>");
}

}  // namespace
}  // namespace tabra
