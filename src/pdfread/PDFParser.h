#pragma once
// The reader of one PDF file: it checks the header, finds the newest cross-reference section,
// follows the /Prev chain to older sections (each read once and cached by offset) and fetches
// indirect objects by number and generation, from the file or out of object streams, with their
// stream data decoded. The file is never repaired: what the cross-reference data does not give
// is not found.
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Com.h"
#include "core/Stream.h"
#include "pdfread/PDFObject.h"
#include "pdfread/PDFStreamData.h"
#include "pdfread/PDFXref.h"

namespace tabra {

// An object stream as read: its own number and generation, its dictionary and its objects in the
// order of its index.
struct PDFObjectStreamContents {
    uint32_t number = 0;
    uint32_t generation = 0;
    PDFDictionary dictionary;
    std::vector<PDFStreamObject> objects;
};

class PDFParser {
public:
    static constexpr uint64_t kNoStartxref = std::numeric_limits<uint32_t>::max();
    // How far from the end "startxref" is looked for.
    static constexpr uint64_t kMaxStartxrefSearch = uint64_t{4} << 20;
    // Object streams opened inside one another (an object stream whose /Length lies in another).
    static constexpr size_t kMaxObjectStreamNesting = 16;

    // Keeps the file's stream and reads its header: "%PDF-1.0" to "%PDF-1.7" at offset 0, else
    // PDFParserException code 1 INVALID_HEADER.
    bool checkHeader(core::IByteStream* stream);
    // Finds the last "startxref" and reads the section it names; PDFParserException code 1
    // TRAILER_NOT_FOUND or INVALID_TRAILER.
    void readTrailer();

    // The object under the number and generation. The newest section that lists the number
    // decides: free there, of another generation, or unreadable where it points, it is not found.
    bool getObject(uint32_t number, uint32_t generation, PDFStreamObject& out);
    // The object whose "N G obj" header begins at the offset.
    bool readInUseObject(uint64_t offset, PDFStreamObject& out);
    // The section at the offset, read once and kept while the parser lives (until readTrailer);
    // PDFParserException code 1 INVALID_TRAILER when it cannot be read.
    const PDFXrefSection& getXrefSection(uint64_t offset);
    // The trailer of the newest section; empty before readTrailer.
    const PDFDictionary& trailer();

    // The decoded data of a stream object, positioned at its start; none without data.
    std::optional<PDFStreamData> readStreamData(const PDFStreamObject& object);
    // The data of an object stream that begins at the position of the file.
    std::optional<PDFStreamData> readObjectStreamData(const PDFDictionary& dictionary, uint64_t position);
    // /Length: an integer, or a reference to an object that holds one; 0 otherwise.
    uint32_t getStreamLength(const PDFDictionary& dictionary);

    bool readCompressedObject(uint32_t streamNumber, uint32_t index, PDFStreamObject& out);
    bool readObjectFromObjectStream(uint32_t streamNumber, uint32_t generation, PDFObjectStreamContents& out);

    uint32_t version() const noexcept { return version_; }
    uint64_t startxrefOffset() const noexcept { return startxref_; }
    core::IByteStream* stream() const noexcept { return stream_.get(); }

    // The bounds of stream decoding.
    PDFDecodeLimits& decodeLimits() noexcept { return limits_; }

private:
    bool readStartXref(uint64_t position, PDFXrefSection& out);
    bool readXrefAt(uint64_t offset, PDFXrefSection& out);
    bool readXrefStreamAt(const std::string& line, uint64_t lineStart, PDFXrefSection& out);
    bool readXrefStream(const PDFDictionary& dictionary, const PDFStreamData& data, std::vector<PDFXrefSubsection>& out);
    // The entry of the newest section that lists the number, or none.
    std::optional<PDFXrefEntry> findEntry(uint32_t number);
    std::optional<PDFStreamData> decode(const PDFDictionary& dictionary, uint64_t position);
    bool readObjectStreamIndex(const PDFDictionary& dictionary, PDFStreamData& data, PDFObjectStreamContents& out);

    core::ComPtr<core::IByteStream> stream_;
    uint32_t version_ = 0;
    uint64_t startxref_ = kNoStartxref;
    std::unordered_map<uint64_t, PDFXrefSection> sections_;
    std::set<uint64_t> sectionsInProgress_;
    std::set<uint32_t> objectStreamsInProgress_;
    PDFDecodeLimits limits_;
};

}  // namespace tabra
