#pragma once
// One incremental update of a PDF file: the objects an edit adds or replaces, built in memory
// after the file's last byte and closed with a cross-reference section and a trailer whose /Prev
// is the file's newest section. The file receives the whole update in one write at the end, so a
// failure on the way (a refused input, a writer's error) leaves it byte for byte as it was, and
// nothing already in the file is ever rewritten.
//
// Numbering: a new object takes the next number from the trailer's /Size upward (generation 0);
// a replaced object keeps its number and is written with its generation plus one (replacement).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"
#include "pdf/PdfObjects.h"
#include "pdf/PdfWriterState.h"
#include "pdfread/PDFObject.h"
#include "pdfread/PDFUpdateBuffer.h"

namespace tabra {

class PDFParser;

class PDFIncrementalUpdate {
public:
    enum class XrefForm { Table, Stream };

    // An update of the file the parser has read (header and trailer). A trailer with /Encrypt is
    // refused with PDFParserException code 6: the update would mix clear and encrypted objects.
    // None, with nothing written, when the trailer has no /Root, the catalog cannot be read, or
    // /Size is missing or not a positive integer.
    static std::optional<PDFIncrementalUpdate> begin(PDFParser& parser);

    PDFParser& parser() noexcept { return *parser_; }
    // The catalog the trailer's /Root names, as read.
    const PDFStreamObject& catalog() const noexcept { return catalog_; }
    pdf::PDFWriterState& state() noexcept { return state_; }
    // Where the objects go: a stream whose positions are the offsets the bytes get in the file.
    core::IByteStream* stream() noexcept { return buffer_.get(); }

    // The identity a replaced object is written under; code 6 for a generation that cannot grow.
    static pdf::ObjectId replacement(uint32_t number, uint32_t generation);
    static pdf::ObjectId replacement(const PDFStreamObject& object) { return replacement(object.number, object.generation); }
    // Lists the object as free in the update's section, linked to the next free number.
    void freeObject(uint32_t number, uint32_t generation, uint32_t nextFree);

    // A dictionary object under the identity (or a new number with kNewObject) with the type
    // name first and then the entries, each written as writeDictionaryEntry writes it. Answers
    // the identity used.
    pdf::ObjectId writeDictionaryObject(pdf::ObjectId id, std::string_view typeName, const PDFDictionary& entries);
    // "[ N G R ... ]" as an object of its own. Answers the identity used.
    pdf::ObjectId writeReferenceArray(pdf::ObjectId id, const std::vector<pdf::ObjectId>& references);

    // Closes the update with its cross-reference section in the form given and a trailer naming
    // the catalog revision root, keeping the file's first /ID and its /Info. Refused with code 6
    // when an object was listed twice or an entry cannot be written in a classic table (a
    // generation above 65535, an offset beyond ten digits). Nothing is written after finish.
    void finish(pdf::ObjectId root, XrefForm form);
    // The finished update's bytes, which begin at the offset fileSize(): a writer that fills in a
    // reserved place (a signature) changes them here before append.
    std::vector<uint8_t>& pendingBytes() noexcept { return buffer_->bytes(); }
    uint64_t fileSize() const noexcept { return fileSize_; }
    // Appends the pending bytes to the file in one write; IOException when the file changed since
    // it was read or takes fewer bytes than given.
    void append();
    // finish, then append.
    void commit(pdf::ObjectId root, XrefForm form);

private:
    PDFIncrementalUpdate(PDFParser& parser, PDFStreamObject catalog, uint32_t size, uint64_t fileSize);
    void checkEntries(XrefForm form) const;
    // The hexadecimal digits of the first element of the trailer's /ID; empty without one.
    std::string firstFileIdentifier() const;
    // The lines of the trailer's entries that every revision carries (/Info).
    std::string carriedTrailerEntries() const;

    PDFParser* parser_;
    PDFStreamObject catalog_;
    pdf::PDFWriterState state_;
    uint64_t fileSize_;
    core::ComPtr<PDFUpdateBuffer> buffer_;
};

}  // namespace tabra
