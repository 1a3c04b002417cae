/*
 * Writes attachments in steps that hand object numbers on to each other. The content stream goes
 * out first, and its number reaches writeAttachments through an EmbeddedFileRef; that writes the
 * file specification and collects a name entry for it. The collected entries then feed both the
 * name tree and the associated-files array, and the tree's number goes into the names dictionary.
 * New objects draw on the one counter in PDFWriterState, so the order of the calls decides the
 * numbering.
 */
#include "pdf/PdfEmbeddedFiles.h"

#include <algorithm>

#include "core/Date.h"
#include "pdf/PdfObjects.h"
#include "pdf/PdfWriterText.h"

namespace tabra::pdf {

namespace {

// Already in escaped form, with #2F for the slash inside a PDF name, so it bypasses escapeNameW;
// the leading slash is added where it is written.
constexpr std::string_view kDefaultMimeName = "application#2Foctet-stream";

}  // namespace

std::string_view afRelationshipNameW(int32_t relationship) noexcept
{
    switch (relationship) {
    case 1: return "/Source";
    case 2: return "/Data";
    case 3: return "/Alternative";
    case 4: return "/Supplement";
    default: return "/Unspecified";
    }
}

bool writeEmbeddedFile(PDFWriterState& state, core::IByteStream* stream, core::IByteStream* content,
                       std::u16string_view mimeType, uint32_t objectNumber, uint32_t generation)
{
    if (!content)
        return false;
    // This is the uncompressed size, which goes into /Params; the compressed length is known only
    // after the data and gets an object of its own.
    const uint64_t size = content->size();
    content->seek(0, core::SeekOrigin::Begin);
    const std::string subtype = mimeType.empty() ? std::string(kDefaultMimeName) : escapeNameW(mimeType);
    const std::string date = formatDate(core::Date::getCurrentDate());

    beginObjectWithId(state, stream, objectNumber, generation, "EmbeddedFile");
    // Peeks at the number the length object will get, because /Length must refer to it before the
    // data is written. With a new stream object 12 this is 13. Nothing may take a number from the
    // state until takeObjectNumber below claims it, or the reference would point to another
    // object.
    const uint32_t lengthNumber = state.nextObjectNumber;
    pdf_write_bytes(stream, "/Subtype /" + subtype + "\n");
    writeFormatted(stream, "/Filter /FlateDecode\n/Length %u 0 R\n/Params\n<<\n/Size %llu\n", lengthNumber, size);
    writeFormatted(stream, "/CreationDate (%s)\n/ModDate (%s)\n>>\n>>\nstream\n", date, date);
    const uint64_t length = writeCompressedData(stream, content);
    pdf_write_bytes(stream, "\nendstream\nendobj\n");
    state.takeObjectNumber();
    writeLengthObject(state, stream, lengthNumber, length);
    return true;
}

void writeFileSpec(PDFWriterState& state, core::IByteStream* stream, std::u16string_view fileName, int32_t relationship,
                   uint32_t embeddedNumber, uint32_t embeddedGeneration, uint32_t objectNumber, uint32_t generation)
{
    beginObjectWithId(state, stream, objectNumber, generation, "Filespec");
    pdf_write_bytes(stream, "/Desc ()\n/F (" + codePageLiteral(fileName) + ")\n");
    pdf_write_bytes(stream, "/UF (" + utf16BeLiteral(fileName) + ")\n");
    writeFormatted(stream, "/EF <</F %u %u R>>\n", embeddedNumber, embeddedGeneration);
    pdf_write_bytes(stream, "/AFRelationship " + std::string(afRelationshipNameW(relationship)) + "\n");
    endObject(stream);
}

void writeAttachments(PDFWriterState& state, core::IByteStream* stream, const std::vector<EmbeddedFileRef>& embeddedFiles,
                      std::vector<NameTreeEntry>& nameEntries)
{
    for (const EmbeddedFileRef& file : embeddedFiles) {
        // The entry is recorded before the call because writeFileSpec, given no number, takes
        // exactly this next one. Recorded afterwards, it would name the object that follows.
        nameEntries.push_back({state.nextObjectNumber, 0, file.fileName});
        writeFileSpec(state, stream, file.fileName, file.relationship, file.objectNumber, file.generation);
    }
}

uint32_t writeNameTree(PDFWriterState& state, core::IByteStream* stream, const std::vector<NameTreeEntry>& nameEntries,
                       uint32_t objectNumber, uint32_t generation)
{
    const ObjectId id = beginObjectWithId(state, stream, objectNumber, generation);
    // Sorts a copy, so the caller's entries stay in attachment order for writeAfArray. A name tree
    // is searched by order, and comparing UTF-16 units gives the same order as comparing their
    // big-endian bytes. Equal names are both kept, in the order they were attached.
    std::vector<NameTreeEntry> sorted = nameEntries;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const NameTreeEntry& a, const NameTreeEntry& b) { return a.name < b.name; });
    pdf_write_bytes(stream, "<<\n/Names [ ");
    for (size_t i = 0; i < sorted.size(); ++i) {
        if (i != 0)
            pdf_write_bytes(stream, " ");
        pdf_write_bytes(stream, "(" + utf16BeLiteral(sorted[i].name) + ")");
        writeFormatted(stream, " %u %u R", sorted[i].objectNumber, sorted[i].generation);
    }
    pdf_write_bytes(stream, " ]\n");
    endObject(stream);
    return id.number;
}

uint32_t writeEmbeddedFilesEntry(PDFWriterState& state, core::IByteStream* stream, uint32_t treeNumber,
                                 uint32_t treeGeneration, uint32_t objectNumber, uint32_t generation)
{
    // No type is passed here, so the code opens the dictionary itself.
    const ObjectId id = beginObjectWithId(state, stream, objectNumber, generation);
    writeFormatted(stream, "<<\n/EmbeddedFiles %u %u R\n", treeNumber, treeGeneration);
    endObject(stream);
    return id.number;
}

// Writes an entry, not an object: the caller must have a dictionary open at this point.
void writeAfArray(core::IByteStream* stream, const std::vector<NameTreeEntry>& nameEntries)
{
    if (nameEntries.empty())
        return;
    pdf_write_bytes(stream, "/AF [ ");
    for (size_t i = 0; i < nameEntries.size(); ++i)
        writeFormatted(stream, i == 0 ? "%u %u R" : " %u %u R", nameEntries[i].objectNumber, nameEntries[i].generation);
    pdf_write_bytes(stream, " ]\n");
}

}  // namespace tabra::pdf
