#pragma once
// The framing of PDF objects written straight into an output stream: numbering and cross-reference
// entries, dictionary objects, prepared bodies, Flate-compressed streams with their length
// objects, the file header, the cross-reference table or stream and the trailer.
//
// Every write goes to the stream at once; a failing stream or compressor raises, and the error
// passes to the caller, who must not keep the output as a good file.
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "core/Com.h"
#include "core/Deflate.h"
#include "core/Stream.h"
#include "core/String.h"
#include "pdf/PdfWriterState.h"

namespace tabra {

// The bytes of the 8-bit text, nothing else.
void pdf_write_bytes(core::IByteStream* stream, std::string_view text);

// A new stream compressor of the process; null when the process cannot make one.
core::ComPtr<core::IStreamCompressor> createStreamCompressor();

}  // namespace tabra

namespace tabra::pdf {

// The text of printf-style numbers and ASCII texts, as 8-bit bytes ("." before decimals always).
template <class... Args>
std::string formatBytes(const char* format, const Args&... args)
{
    const std::u16string text = core::string_printf(format, args...);
    return std::string(text.begin(), text.end());  // the formats here make ASCII only
}

template <class... Args>
void writeFormatted(core::IByteStream* stream, const char* format, const Args&... args)
{
    pdf_write_bytes(stream, formatBytes(format, args...));
}

// The stream's current position.
uint64_t streamPosition(core::IByteStream* stream);

// "%PDF-1.4" at PDF/A level 1, "%PDF-1.7" otherwise, each followed by the binary comment line.
void writeFileHeader(core::IByteStream* stream, int pdfaLevel);

void addXrefEntry(PDFWriterState& state, core::IByteStream* stream, uint32_t objectNumber, uint32_t generation);
// "N G obj"; with a type name also "<<" and "/Type /typeName" on their own lines.
void beginObject(core::IByteStream* stream, uint32_t objectNumber, uint32_t generation, std::string_view typeName = {});
void endObject(core::IByteStream* stream);
// A dictionary object of the type under a new number: the xref entry, the number taken and
// beginObject with the type. Answers the number.
uint32_t beginNewObject(PDFWriterState& state, core::IByteStream* stream, std::string_view typeName = {});

// The object number and generation asking writers for the next new number.
inline constexpr uint32_t kNewObject = std::numeric_limits<uint32_t>::max();

struct ObjectId {
    uint32_t number;
    uint32_t generation;
};

// beginObject under the given number and generation, or under a new number (generation 0) when
// either is kNewObject; with its xref entry. Answers the pair used.
ObjectId beginObjectWithId(PDFWriterState& state, core::IByteStream* stream, uint32_t objectNumber,
                           uint32_t generation, std::string_view typeName = {});

// A body prepared elsewhere as the next object; idMap[id] receives its number.
void writeRawObject(PDFWriterState& state, core::IByteStream* stream, int id, std::string_view body,
                    std::map<int, uint32_t>& idMap);

// Compresses what is written into the returned writer into the output; finish() ends the
// compressed data and answers the number of compressed bytes. A failure raises.
class CompressedWriter {
public:
    explicit CompressedWriter(core::IByteStream* output);
    void write(const void* data, size_t size);
    uint64_t finish();

private:
    core::IByteStream* output_;
    uint64_t start_;
    core::ComPtr<core::IStreamCompressor> compressor_;
    core::ComPtr<core::IByteStreamInput> input_;
};

// The whole rest of the source compressed into the output; answers the compressed byte count.
uint64_t writeCompressedData(core::IByteStream* stream, core::IByteStream* source);

// The data as a Flate stream object under objectNumber, then its length object under
// lengthObjectNumber (both reserved by the caller).
void writeContentStream(PDFWriterState& state, core::IByteStream* stream, uint32_t objectNumber,
                        uint32_t lengthObjectNumber, std::string_view data);
// The end of a stream object whose dictionary is open: its /Length and /Filter, the data
// Flate-compressed, and the length object under lengthObjectNumber.
void writeStreamRest(PDFWriterState& state, core::IByteStream* stream, uint32_t lengthObjectNumber,
                     std::string_view data);
// The length object of a stream just written: "N 0 obj", the count, "endobj".
void writeLengthObject(PDFWriterState& state, core::IByteStream* stream, uint32_t lengthObjectNumber, uint64_t length);

// The classic cross-reference table of the entries; answers where "xref" begins.
uint64_t writeXrefTable(PDFWriterState& state, core::IByteStream* stream);
// What an update's trailer carries over from the file's: the first file identifier (hexadecimal
// digits; empty for a new one) and entries such as /Info, as lines ending in a line feed.
struct TrailerCarryOver {
    std::string_view firstId;
    std::string_view entries;
};

// A cross-reference stream that lists itself too; answers where its object begins. Rows give
// offsets in four bytes and generations in one, wider where an entry needs it (/W says which).
uint64_t writeXrefStream(PDFWriterState& state, core::IByteStream* stream, uint32_t rootNumber, uint32_t rootGeneration,
                         uint64_t previousXref, uint32_t size, const TrailerCarryOver& carried = {});
// The trailer with a new file identifier, "startxref" and the end of the file.
void writeTrailer(core::IByteStream* stream, uint64_t startXref, uint32_t rootNumber, uint32_t rootGeneration,
                  uint64_t previousXref, uint32_t size, const TrailerCarryOver& carried = {});
// "startxref", the offset and "%%EOF", each on its own line.
void writeStartXref(core::IByteStream* stream, uint64_t startXref);

// 32 hexadecimal digits of a new UUID.
std::string newFileIdentifier();

// Whether the matrix a b c d e f is the identity within the single-precision epsilon.
bool matrixIsIdentity(const std::array<float, 6>& matrix) noexcept;

}  // namespace tabra::pdf
