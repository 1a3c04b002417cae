#include "pdfread/PDFIncrementalUpdate.h"

#include <algorithm>

#include "core/Exception.h"
#include "core/String.h"
#include "pdf/PdfObjects.h"
#include "pdfread/PDFObjectWriter.h"
#include "pdfread/PDFParser.h"
#include "pdfread/PDFParserException.h"
#include "pdfread/PDFValueConversions.h"

namespace tabra {

namespace {

// The largest generation a cross-reference entry can give, and the largest offset a classic
// table's ten digits can.
constexpr uint32_t kMaxGeneration = 65535;
constexpr uint64_t kMaxTableOffset = 9999999999ull;

[[noreturn]] void refuse(const std::string& detail)
{
    throw PDFParserException(PDFParserException::kInvalidFormat, "IDS_PDFPARSEREXCEPTION_INVALID_FORMAT",
                             core::widen(detail));
}

std::string hexDigits(std::string_view bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        out.push_back(kDigits[(static_cast<unsigned char>(c) >> 4) & 0xF]);
        out.push_back(kDigits[static_cast<unsigned char>(c) & 0xF]);
    }
    return out;
}

// The last byte of the stream; none when it is empty.
std::optional<uint8_t> lastByte(core::IByteStream& stream, uint64_t size)
{
    if (size == 0)
        return std::nullopt;
    stream.seek(static_cast<int64_t>(size - 1), core::SeekOrigin::Begin);
    uint8_t byte = 0;
    if (stream.read(&byte, 1) != 1)
        return std::nullopt;
    return byte;
}

}  // namespace

std::optional<PDFIncrementalUpdate> PDFIncrementalUpdate::begin(PDFParser& parser)
{
    const PDFDictionary& trailer = parser.trailer();
    if (trailer.find("/Encrypt"))
        refuse("an encrypted file is not updated");
    PDFStreamObject catalog;
    if (!parser.resolve(trailer.find("/Root"), catalog))
        return std::nullopt;
    const int32_t size = PDFParser::getTrailerSize(trailer);
    if (size <= 0)
        return std::nullopt;
    core::IByteStream& file = *parser.stream();
    const uint64_t fileSize = file.seek(0, core::SeekOrigin::End);
    PDFIncrementalUpdate update(parser, std::move(catalog), static_cast<uint32_t>(size), fileSize);
    // The first object starts on a line of its own.
    const std::optional<uint8_t> last = lastByte(file, fileSize);
    if (last && *last != '\n')
        pdf_write_bytes(update.stream(), "\n");
    return update;
}

PDFIncrementalUpdate::PDFIncrementalUpdate(PDFParser& parser, PDFStreamObject catalog, uint32_t size, uint64_t fileSize)
    : parser_(&parser), catalog_(std::move(catalog)), fileSize_(fileSize), buffer_(PDFUpdateBuffer::create(fileSize))
{
    state_.nextObjectNumber = size;
}

pdf::ObjectId PDFIncrementalUpdate::replacement(uint32_t number, uint32_t generation)
{
    if (generation >= kMaxGeneration)
        refuse("object " + std::to_string(number) + " has the last generation and cannot be replaced");
    return {number, generation + 1};
}

void PDFIncrementalUpdate::freeObject(uint32_t number, uint32_t generation, uint32_t nextFree)
{
    state_.xrefEntries.push_back({nextFree, number, generation, 0});
}

pdf::ObjectId PDFIncrementalUpdate::writeDictionaryObject(pdf::ObjectId id, std::string_view typeName,
                                                          const PDFDictionary& entries)
{
    const pdf::ObjectId used = pdf::beginObjectWithId(state_, stream(), id.number, id.generation, typeName);
    if (typeName.empty()) {
        pdf_write_bytes(stream(), "<<\n");
        pdf::writeDictionaryEntries(stream(), entries);
    } else {
        pdf::writeDictionaryEntries(stream(), entries, {"/Type"});
    }
    pdf::endObject(stream());
    return used;
}

pdf::ObjectId PDFIncrementalUpdate::writeReferenceArray(pdf::ObjectId id, const std::vector<pdf::ObjectId>& references)
{
    const pdf::ObjectId used = pdf::beginObjectWithId(state_, stream(), id.number, id.generation);
    pdf::writeObject(stream(), pdf::referenceArray(references));
    pdf_write_bytes(stream(), "\nendobj\n");
    return used;
}

std::string PDFIncrementalUpdate::firstFileIdentifier() const
{
    const PDFObject* ids = parser_->trailer().find("/ID");
    if (!ids || !ids->is(kPDFArray) || ids->array().empty())
        return {};
    const PDFObject& first = ids->array()[0];
    if (first.is(kPDFHexString) || first.is(kPDFLiteralString))
        return hexDigits(pdf::stringBytes(first));
    return {};
}

void PDFIncrementalUpdate::checkEntries(XrefForm form) const
{
    const std::vector<pdf::XrefEntry>& entries = state_.xrefEntries;
    for (size_t i = 0; i < entries.size(); ++i) {
        const pdf::XrefEntry& entry = entries[i];
        if (i != 0 && entries[i - 1].objectNumber == entry.objectNumber)
            refuse("object " + std::to_string(entry.objectNumber) + " is listed twice in one update");
        if (entry.generation > kMaxGeneration)
            refuse("object " + std::to_string(entry.objectNumber) + " has a generation beyond 65535");
        if (form == XrefForm::Table && entry.inUse && entry.offset > kMaxTableOffset)
            refuse("an offset beyond ten digits needs a cross-reference stream");
    }
}

std::string PDFIncrementalUpdate::carriedTrailerEntries() const
{
    const PDFObject* info = parser_->trailer().find("/Info");
    if (!info || !info->is(kPDFReference))
        return {};
    return "/Info " + pdf::objectText(*info) + "\n";
}

void PDFIncrementalUpdate::commit(pdf::ObjectId root, XrefForm form)
{
    finish(root, form);
    append();
}

void PDFIncrementalUpdate::finish(pdf::ObjectId root, XrefForm form)
{
    std::stable_sort(state_.xrefEntries.begin(), state_.xrefEntries.end(),
                     [](const pdf::XrefEntry& a, const pdf::XrefEntry& b) { return a.objectNumber < b.objectNumber; });
    checkEntries(form);
    const uint64_t previous = parser_->startxrefOffset();
    const std::string firstId = firstFileIdentifier();
    const std::string entries = carriedTrailerEntries();
    const pdf::TrailerCarryOver carried{firstId, entries};
    if (form == XrefForm::Table) {
        const uint64_t xref = pdf::writeXrefTable(state_, stream());
        pdf::writeTrailer(stream(), xref, root.number, root.generation, previous, state_.nextObjectNumber, carried);
    } else {
        const uint64_t xref = pdf::writeXrefStream(state_, stream(), root.number, root.generation, previous,
                                                   state_.nextObjectNumber, carried);
        pdf::writeStartXref(stream(), xref);
    }
}

void PDFIncrementalUpdate::append()
{
    core::IByteStream& file = *parser_->stream();
    if (file.seek(0, core::SeekOrigin::End) != fileSize_)
        throw core::IOException(u"the PDF file changed while its update was being made");
    const std::vector<uint8_t>& bytes = pendingBytes();
    if (file.write(bytes.data(), bytes.size()) != bytes.size())
        throw core::IOException(u"the PDF file took only part of its update");
    file.flush();
}

}  // namespace tabra
