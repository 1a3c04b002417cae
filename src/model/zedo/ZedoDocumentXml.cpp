/*
 * Wraps the elements of a document in a standalone XML text and takes them out again. Writing
 * stacks an XML writer on a UTF-8 text output over the caller's byte stream, opens the root,
 * declares the prefixes and lets the document write its own children. Reading checks the root and
 * then hands the same reader on to the document.
 */
#include "model/zedo/ZedoDocumentXml.h"

#include "core/Stream.h"
#include "core/TextOutput.h"
#include "model/interface/ITabraDocument.h"
#include "model/zedo/ZedoText.h"
#include "xml2/XmlReader.h"
#include "xml2/XmlWriter.h"
#include "xml2/ZedoNamespaces.h"

namespace tabra::zedo {

namespace {

constexpr std::u16string_view kRootElement = u"document";

}  // namespace

// Namespace declarations belong to an open start tag, so this has to run before any child or text
// of that element is written.
void declarePrefixes(xml2::IXmlWriter& writer)
{
    writer.writeNamespace(u"style", ::zedo::kUiStyleNamespace);
    writer.writeNamespace(u"y4", ::zedo::kCoreNamespace);
    writer.writeNamespace(u"y4ui", ::zedo::kUiNamespace);
    writer.writeNamespace(u"sd", ::zedo::kSpreadsheetNamespace);
}

void writeDocumentXml(ITabraDocument& document, IUnknown* serializer, core::IByteStream& output)
{
    const core::ComPtr<core::ITextOutput> text = core::create_text_output();
    text->openTextOutput(u"UTF-8", &output, true);
    const core::ComPtr<xml2::IXmlWriter> writer = xml2::create_xml_writer();
    writer->startDocument(text.get(), xml2::XmlWriterSettings{});
    writer->startElementNS(kRootElement, ::zedo::kSpreadsheetNamespace);
    declarePrefixes(*writer);
    document.loadAllRows();
    document.writeZEDO(serializer, writer.get(), nullptr, false, true, false, true, true);
    writer->endElement();
    writer->endDocument();
    text->close();
}

void readDocumentXml(ITabraDocument& document, IUnknown* serializer, core::IByteStream& input)
{
    const core::ComPtr<xml2::IXmlReader> reader = xml2::create_xml_reader();
    reader->open(&input, xml2::XmlReaderSettings{}, 0);
    nextContent(*reader);
    // The root is judged by node kind and local name; its namespace is not compared.
    if (reader->nodeType() != xml2::XmlNodeType::StartElement || reader->localName() != kRootElement)
        throw makeMissingElementError(kRootElement);
    // Steps from the root's start tag into its content, so that readZEDO begins where writeZEDO
    // began: inside the root.
    nextContent(*reader);
    document.readZEDO(serializer, reader.get(), nullptr, true, true);
}

}  // namespace tabra::zedo
