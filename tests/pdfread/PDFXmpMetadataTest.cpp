// The PDF/A identification of XMP metadata: element and attribute forms, levels that do not
// count, metadata whose rdf prefix names another namespace, and XML that cannot be read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PdfReadFixture.h"
#include "pdfread/PDFParserException.h"
#include "pdfread/PDFXmpMetadata.h"

namespace tabra::test {
namespace {

class PDFXmpMetadata : public PdfReadTest {};

// Wraps the content in a complete XMP packet. The rdf prefix is declared only through
// rdfAttributes, so a caller that binds it to another namespace changes what the rdf:RDF and
// rdf:Description elements mean. The pdfaid and xmp prefixes are bound here, so content and
// descriptionAttributes can use them directly.
std::vector<uint8_t> xmp(const std::string& rdfAttributes, const std::string& descriptionAttributes,
                         const std::string& content)
{
    const std::string text = "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                             "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n <rdf:RDF " + rdfAttributes + ">\n"
                             "  <rdf:Description rdf:about=\"\" xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" "
                             "xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" " + descriptionAttributes + ">\n" + content +
                             "\n  </rdf:Description>\n </rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
    return std::vector<uint8_t>(text.begin(), text.end());
}

const std::string kRdf = "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"";

TEST_F(PDFXmpMetadata, PartAndConformanceInEitherForm)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> xml;
        bool found;
        uint32_t part;
        uint32_t conformance;
    };
    // Conformance A is expected as 1 and B as 2. Level U makes the result false but leaves the
    // part it came with at 2, while a foreign rdf namespace leaves both fields at kNotSet.
    const Case cases[] = {
        {"elements", xmp(kRdf, "", "<pdfaid:part>2</pdfaid:part><pdfaid:conformance>B</pdfaid:conformance>"), true, 2, 2},
        {"attributes", xmp(kRdf, "pdfaid:part=\"3\" pdfaid:conformance=\"A\"", ""), true, 3, 1},
        {"level U", xmp(kRdf, "", "<pdfaid:part>2</pdfaid:part><pdfaid:conformance>U</pdfaid:conformance>"), false, 2,
         pdf::PDFXmpRecord::kNotSet},
        {"another RDF namespace", xmp("xmlns:rdf=\"http://example.com/rdf#\"", "pdfaid:part=\"1\" pdfaid:conformance=\"B\"", ""), false,
         pdf::PDFXmpRecord::kNotSet, pdf::PDFXmpRecord::kNotSet},
    };
    for (const Case& c : cases) {
        // A new record per case, so that no value of the case before can pass for a result.
        pdf::PDFXmpRecord record;
        EXPECT_EQ(pdf::parseXmpMetadata(c.xml, record), c.found) << c.name;
        EXPECT_EQ(record.part, c.part) << c.name;
        EXPECT_EQ(record.conformance, c.conformance) << c.name;
    }
    pdf::PDFXmpRecord record;
    pdf::parseXmpMetadata(xmp(kRdf, "", "<xmp:CreatorTool>Calc</xmp:CreatorTool><xmp:CreateDate>2024-01-02</xmp:CreateDate>"),
                          record);
    EXPECT_EQ(record.creatorTool, u"Calc");
    EXPECT_EQ(record.createDate, u"2024-01-02");
}

TEST_F(PDFXmpMetadata, UnreadableMetadataRaisesCode6)
{
    std::vector<uint8_t> cut = xmp(kRdf, "", "<pdfaid:part>2</pdfaid:part>");
    // Half the length ends before the first closing tag, so this is not well-formed XML. The other
    // input is well formed, but its part is a word where a number belongs; both must raise the
    // same error.
    cut.resize(cut.size() / 2);
    for (const std::vector<uint8_t>& xml : {cut, xmp(kRdf, "", "<pdfaid:part>two</pdfaid:part>")}) {
        pdf::PDFXmpRecord record;
        try {
            pdf::parseXmpMetadata(xml, record);
            // ADD_FAILURE does not leave the test, so the second input is still tried.
            ADD_FAILURE() << "no exception";
        } catch (const PDFParserException& e) {
            EXPECT_EQ(e.code(), PDFParserException::kInvalidFormat);
            EXPECT_EQ(e.textId(), "IDS_PDFPARSEREXCEPTION_INVALID_METADATA");
        }
    }
}

}  // namespace
}  // namespace tabra::test
