/*
 * Writes the objects a PDF catalog refers to, then the catalog itself, into one stream. The
 * writers share PDFWriterState: each notes the next object number, writes its object and answers
 * that number, so writeCatalog can refer back to it. Two references point forward instead. /Pages
 * counts on the pages tree root being the next object, and /AcroForm gets blanks that
 * writeAcroFormReference fills once the form has a number, which needs a stream that can seek.
 */
#include "export/pdf/PdfCatalog.h"

#include <string>

#include "core/Date.h"
#include "core/Exception.h"
#include "core/FileSystem.h"
#include "core/String.h"
#include "core/Url.h"
#include "model/services/ServiceAccess.h"
#include "pdf/PdfEmbeddedFiles.h"
#include "pdf/PdfObjects.h"
#include "pdf/PdfWriterText.h"

namespace tabra::pdf {

namespace {

constexpr uint32_t kOpenResourceMode = core::kOpenRead | core::kOpenShareRead;

// The text with the characters XML gives a meaning escaped.
std::string xmlEscaped(std::string_view text)
{
    // Quotes pass unchanged, so the result suits element text, as in xmpPacket, and not attribute
    // values.
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

std::string xmpPacket(int32_t pdfaLevel)
{
    const std::string indent(33, ' ');
    const core::Date today = core::Date::getCurrentDate();
    std::string packet = "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n";
    packet += " <x:xmpmeta xmlns:x=\"adobe:ns:meta/\" x:xmptk=\"Adobe XMP Core 5.6-c016 91.163616, "
              "2018/10/29-16:58:49        \">\n";
    packet += "  <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n";
    packet += "   <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n";
    packet += indent + "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n";
    packet += indent + "xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\"\n";
    packet += indent + "xmlns:stEvt=\"http://ns.adobe.com/xap/1.0/sType/ResourceEvent#\"\n";
    packet += indent + "xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\"\n";
    packet += indent + "xmlns:pdfaExtension=\"http://www.aiim.org/pdfa/ns/extension/\"\n";
    packet += indent + "xmlns:pdfaSchema=\"http://www.aiim.org/pdfa/ns/schema#\"\n";
    packet += indent + "xmlns:pdfaProperty=\"http://www.aiim.org/pdfa/ns/property#\">\n";
    // Any level but 2 and 3 is declared as part 1, so 0 or 7 would give 1 here, whereas
    // effectivePdfaLevel turns 7 into 0.
    const int part = pdfaLevel == 2 || pdfaLevel == 3 ? pdfaLevel : 1;
    packet += formatBytes("    <pdfaid:part>%d</pdfaid:part>\n", part);
    // Conformance A asks for a tagged document, which the /StructTreeRoot and /MarkInfo entries of
    // writeCatalog belong to.
    packet += "    <pdfaid:conformance>A</pdfaid:conformance>\n";
    packet += "    <xmp:CreatorTool>" + xmlEscaped(core::narrow(producerName())) + "</xmp:CreatorTool>\n";
    packet += formatBytes("    <xmp:CreateDate>%04d-%02d-%02d</xmp:CreateDate>\n", today.getYear(), today.getMonth(),
                          today.getMonthDay());
    packet += "   </rdf:Description>\n  </rdf:RDF>\n </x:xmpmeta>\n<?xpacket end=\"w\"?>";
    return packet;
}

// The embedded files of the attachments that have content, then their /Filespec dictionaries, the
// name tree and the names dictionary. Answers the names dictionary's number, or 0 when no file
// was embedded; the /Filespec dictionaries go to nameEntries.
uint32_t writeEmbeddedFiles(PDFWriterState& state, core::IByteStream* stream,
                            const std::vector<PDFAttachmentRecord>& attachments, std::vector<NameTreeEntry>& nameEntries)
{
    std::vector<EmbeddedFileRef> embedded;
    for (const PDFAttachmentRecord& attachment : attachments) {
        // Read before the call, because writing the file uses the number up; an attachment that is
        // not written adds no reference.
        const uint32_t number = state.nextObjectNumber;
        if (writeEmbeddedFile(state, stream, attachment.content.get(), attachment.mimeType))
            embedded.push_back({0, number, attachment.relationship, attachment.fileName});
    }
    writeAttachments(state, stream, embedded, nameEntries);
    const uint32_t tree = writeNameTree(state, stream, nameEntries);
    const uint32_t names = writeEmbeddedFilesEntry(state, stream, tree, 0);
    // The tree and the names dictionary are written even when nothing was embedded; the 0 then
    // makes writeCatalog leave out /Names, /PageMode and the associated files.
    return embedded.empty() ? 0 : names;
}

}  // namespace

std::string_view duplexName(uint32_t duplex) noexcept
{
    switch (duplex) {
    case 2: return "DuplexFlipLongEdge";
    case 3: return "DuplexFlipShortEdge";
    // The empty view makes writeCatalog leave out /Duplex, for instance for 0 or 1.
    default: return {};
    }
}

int32_t effectivePdfaLevel(int32_t pdfaLevel) noexcept { return pdfaLevel >= 1 && pdfaLevel <= 3 ? pdfaLevel : 0; }

uint32_t writePrintJavascript(PDFWriterState& state, core::IByteStream* stream, bool printWithDialog)
{
    const uint32_t number = state.nextObjectNumber;
    // An xref entry holds the byte offset where the object begins, so it is added before
    // beginObject writes anything.
    addXrefEntry(state, stream, number, 0);
    beginObject(stream, number, 0);
    state.takeObjectNumber();
    // The script sits in a PDF literal string, where balanced parentheses need no escape; an edit
    // must keep them balanced and escape any backslash.
    pdf_write_bytes(stream, "<< \n/S /JavaScript \n/JS (\nif (!this.printed) {\n");
    // Both variants print the pages unscaled: bShrinkToFit is false in one, the page handling is
    // none in the other.
    pdf_write_bytes(stream, printWithDialog
                                ? "\tthis.print({bUI: true, bSilent: false, bShrinkToFit: false});\n"
                                : "\tvar pp = this.getPrintParams(); pp.nUpAutoRotate = true; pp.pageHandling = "
                                  "pp.constants.handling.none; this.print(pp);\n");
    pdf_write_bytes(stream, "\tthis.printed = true;\n})\n>>\nendobj\n");
    return number;
}

uint32_t writeIccProfile(PDFWriterState& state, core::IByteStream* stream, std::u16string_view resourceName)
{
    core::IFileSystem* files = getFileSystemService();
    if (!files)
        throw core::IOException(u"the process has no file system to read the output profile");
    // The name must bring its own slash: tabra and /sRGB2014.icc make tabra/sRGB2014.icc. Opening
    // comes before the object is begun, so an exception here leaves no half-written object.
    const core::ComPtr<core::IFileEx> profile =
        files->open(core::URL(core::kY4ResScheme, u"tabra" + std::u16string(resourceName)), kOpenResourceMode);

    const uint32_t number = state.nextObjectNumber;
    addXrefEntry(state, stream, number, 0);
    beginObject(stream, number, 0);
    state.takeObjectNumber();
    // The compressed size is known only after the data is out, so /Length refers to the object
    // that follows: a profile numbered 7 has its length in 8. No other number may be taken in
    // between.
    const uint32_t lengthNumber = state.nextObjectNumber;
    writeFormatted(stream, "<<\n/Filter /FlateDecode\n/N 3\n/Length %u 0 R\n>>\nstream\n", lengthNumber);
    const uint64_t length = writeCompressedData(stream, profile.get());
    // The line break before endstream is not counted in /Length.
    pdf_write_bytes(stream, "\nendstream\nendobj\n");
    state.takeObjectNumber();
    writeLengthObject(state, stream, lengthNumber, length);
    return number;
}

uint32_t writeXmpMetadata(PDFWriterState& state, core::IByteStream* stream, int32_t pdfaLevel)
{
    const std::string packet = xmpPacket(pdfaLevel);
    const uint32_t number = state.nextObjectNumber;
    addXrefEntry(state, stream, number, 0);
    beginObject(stream, number, 0);
    state.takeObjectNumber();
    const uint32_t lengthNumber = state.nextObjectNumber;
    // The packet goes out without a filter, since PDF/A-1 allows none on metadata.
    writeFormatted(stream, "<<\n/Type /Metadata\n/Subtype /XML\n/Length %u 0 R\n>>\nstream\n", lengthNumber);
    pdf_write_bytes(stream, packet);
    pdf_write_bytes(stream, "\nendstream\nendobj\n");
    state.takeObjectNumber();
    writeLengthObject(state, stream, lengthNumber, packet.size());
    return number;
}

CatalogNumbers writeCatalog(PDFWriterState& state, core::IByteStream* stream, const CatalogOptions& options)
{
    const int32_t level = effectivePdfaLevel(options.pdfaLevel);
    const bool printScript = options.printOnOpen && level == 0;  // PDF/A forbids JavaScript

    uint32_t script = 0;
    if (printScript)
        script = writePrintJavascript(state, stream, options.printWithDialog);

    // An object cannot be written inside another, so all of these precede the catalog; 0 stands
    // for one not written.
    uint32_t profile = 0, metadata = 0, structTree = 0, markInfo = 0, names = 0;
    std::vector<NameTreeEntry> attached;
    if (level != 0) {
        profile = writeIccProfile(state, stream, kOutputProfileResource);
        metadata = writeXmpMetadata(state, stream, level);
        structTree = beginNewObject(state, stream, "StructTreeRoot");
        endObject(stream);
        // Without a type name the caller opens the dictionary itself; endObject closes it in
        // either case.
        markInfo = beginNewObject(state, stream);
        pdf_write_bytes(stream, "<<\n/Marked true\n");
        endObject(stream);
        if (level == 3 && !options.attachments.empty())
            names = writeEmbeddedFiles(state, stream, options.attachments, attached);
    }

    CatalogNumbers numbers;
    numbers.catalogNumber = beginNewObject(state, stream, "Catalog");
    // With catalog number 12 this says 13, so the caller must write the pages tree root next,
    // before any other object takes a number.
    writeFormatted(stream, "/Pages %u 0 R\n", numbers.catalogNumber + 1);
    if (level != 0) {
        writeFormatted(stream, "/Metadata %u 0 R\n/StructTreeRoot %u 0 R\n/MarkInfo %u 0 R\n", metadata, structTree,
                       markInfo);
        pdf_write_bytes(stream, "/OutputIntents [\n<<\n/Type /OutputIntent\n/S /GTS_PDFA1\n"
                                "/OutputConditionIdentifier (sRGB)\n/RegistryName (http://www.color.org)\n"
                                "/Info (none)\n");
        writeFormatted(stream, "/DestOutputProfile %u 0 R\n>>\n]\n", profile);
        if (names != 0) {
            writeFormatted(stream, "/Names %u 0 R\n/PageMode /UseAttachments\n", names);
            writeAfArray(stream, attached);
        }
    } else {
        std::string preferences = "/ViewerPreferences <<\n/PickTrayByPDFSize true\n";
        if (const std::string_view duplex = duplexName(options.duplex); !duplex.empty())
            preferences += "/Duplex /" + std::string(duplex) + "\n";
        pdf_write_bytes(stream, preferences + ">>\n");
    }
    // Viewers run both the open action and the named document scripts on opening; the script's
    // this.printed flag keeps that to one print. This /Names cannot meet the one for attachments,
    // as scripts need level 0 and attachments level 3.
    if (printScript)
        writeFormatted(stream, "/OpenAction %u 0 R\n/Names << /JavaScript << /Names [ (EmbeddedJS) %u 0 R ] >> >>\n",
                       script, script);
    if (options.hasAcroForm) {
        pdf_write_bytes(stream, "/AcroForm ");
        numbers.acroFormPlaceholder = streamPosition(stream);
        // Unused blanks stay behind as harmless white space: "57 0 R" fills 6 of the 14.
        pdf_write_bytes(stream, std::string(kAcroFormReferenceRoom, ' ') + "\n");
    }
    endObject(stream);
    return numbers;
}

void writeAcroFormReference(core::IByteStream* stream, uint64_t placeholder, uint32_t acroFormNumber)
{
    const std::string reference = formatBytes("%u 0 R", acroFormNumber);  // at most kAcroFormReferenceRoom
    const uint64_t end = streamPosition(stream);
    // Overwriting the blanks moves no later byte, so the recorded xref offsets still hold. A
    // placeholder of 0 means no room was kept and must not be passed: it would overwrite the start
    // of the file.
    stream->seek(static_cast<int64_t>(placeholder), core::SeekOrigin::Begin);
    pdf_write_bytes(stream, reference);
    stream->seek(static_cast<int64_t>(end), core::SeekOrigin::Begin);
}

}  // namespace tabra::pdf
