/*
 * Extracts the PDF/A identification, creator tool and creation date from XMP in one forward pass
 * over the XML. parseXmpMetadata first waits for the RDF element, then fills the caller's record
 * from attributes and elements as they come, a later value replacing an earlier one. The helpers
 * move the same reader, so where each leaves it matters to the loop.
 */
#include "pdfread/PDFXmpMetadata.h"

#include "core/String.h"
#include "pdfread/PDFParserException.h"
#include "xml2/XmlException.h"
#include "xml2/XmlReader.h"

namespace tabra::pdf {

namespace {

constexpr std::u16string_view kRdfNamespace = u"http://www.w3.org/1999/02/22-rdf-syntax-ns#";

[[noreturn]] void raiseMetadata(std::u16string detail)
{
    throw PDFParserException(PDFParserException::kInvalidFormat, "IDS_PDFPARSEREXCEPTION_INVALID_METADATA",
                             std::move(detail));
}

// Folds only the letters A to Z; other characters must match exactly.
bool equalsIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Takes the leading digits and ignores what follows, so "2b" gives 2, while text that starts with
// a blank raises the error. Stopping after nine digits keeps the value below 1000000000, which
// fits 32 bits and cannot be mistaken for kNotSet.
void setPart(std::u16string_view text, PDFXmpRecord& record)
{
    uint32_t value = 0;
    size_t digits = 0;
    while (digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9' && digits < 9)
        value = value * 10 + (text[digits++] - u'0');
    if (digits == 0)
        raiseMetadata(u"pdfaid:part \"" + std::u16string(text) + u"\" is no number");
    record.part = value;
}

// Only a capital A or B on its own counts. Other text leaves the record as it was, so conformance
// may remain unset and parseXmpMetadata then answers false.
void setConformance(std::u16string_view text, PDFXmpRecord& record)
{
    if (text == u"A")
        record.conformance = 1;
    else if (text == u"B")
        record.conformance = 2;
}

// The text of the element the reader stands at the start of; empty for an empty element.
std::u16string elementText(xml2::IXmlReader& reader)
{
    std::u16string text;
    // Text may arrive in several nodes, which are joined. The loop has to read one node too far to
    // see the end, and leaves the reader standing on that node.
    while (reader.next()) {
        const xml2::XmlNodeType type = reader.nodeType();
        if (type == xml2::XmlNodeType::Text || type == xml2::XmlNodeType::Whitespace)
            text += reader.value();
        else
            break;
    }
    return text;
}

// Attributes are looked up with the literal prefix pdfaid, whereas the elements are recognised by
// their local name alone.
void readDescriptionAttributes(xml2::IXmlReader& reader, PDFXmpRecord& record)
{
    std::u16string value;
    if (reader.getAttribute(u"pdfaid:part", value))
        setPart(value, record);
    if (reader.getAttribute(u"pdfaid:conformance", value))
        setConformance(value, record);
}

}  // namespace

bool parseXmpMetadata(const std::vector<uint8_t>& xml, PDFXmpRecord& record)
{
    try {
        const core::ComPtr<xml2::IXmlReader> reader = xml2::create_xml_reader();
        reader->openBuffer(xml.data(), xml.size(), xml2::XmlReaderSettings());
        reader->setWhitespaceDelivered(false);
        bool inRdf = false;
        bool pending = reader->next();
        while (pending) {
            if (reader->nodeType() != xml2::XmlNodeType::StartElement) {
                pending = reader->next();
                continue;
            }
            const std::u16string name(reader->localName());
            if (!inRdf) {
                std::u16string ns;
                // The rdf prefix must be declared on the RDF element itself; a declaration on an
                // enclosing element is not looked at.
                inRdf = name == u"RDF" && reader->getAttribute(u"xmlns:rdf", ns) && equalsIgnoringCase(ns, kRdfNamespace);
                pending = reader->next();
                continue;
            }
            if (name == u"Description")
                readDescriptionAttributes(*reader, record);
            if (name == u"part" || name == u"conformance" || name == u"CreatorTool" || name == u"CreateDate") {
                const std::u16string text = elementText(*reader);
                if (name == u"part")
                    setPart(text, record);
                else if (name == u"conformance")
                    setConformance(text, record);
                else if (name == u"CreatorTool")
                    record.creatorTool = text;
                else
                    record.createDate = text;
                // elementText has already moved past the text, so calling next here would lose a
                // node. After an empty part element the reader may already stand at the start of
                // conformance, which the next round must see.
                pending = reader->nodeType() != xml2::XmlNodeType::None;
                continue;
            }
            pending = reader->next();
        }
    } catch (const xml2::XMLException& e) {
        raiseMetadata(e.message());
    }
    // The test looks at the record itself, so values set before the call count too; pass a fresh
    // record to learn what this metadata holds.
    return record.part != PDFXmpRecord::kNotSet && record.conformance != PDFXmpRecord::kNotSet;
}

}  // namespace tabra::pdf
