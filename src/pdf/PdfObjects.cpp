/*
 * Writes PDF objects straight into an output stream and notes in the shared writer state where
 * they begin. The cross-reference entry is added at the current position before the object's first
 * line goes out, so the recorded offset points at that line. Stream data runs through a
 * compressor, and its length follows as a separate object because the count is known only
 * afterwards. Once the objects are written, the collected entries become either a table, to be
 * followed by the trailer, or a cross-reference stream, which the caller follows with startxref.
 */
#include "pdf/PdfObjects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Exception.h"
#include "core/Guid.h"
#include "model/services/ServiceAccess.h"

namespace tabra {

void pdf_write_bytes(core::IByteStream* stream, std::string_view text)
{
    if (!text.empty())
        stream->write(text.data(), text.size());
}

core::ComPtr<core::IStreamCompressor> createStreamCompressor()
{
    return createByIds<core::IStreamCompressor>(core::kStreamCompressorClassId, core::IStreamCompressor::iid);
}

}  // namespace tabra

namespace tabra::pdf {

namespace {

// The compressor's arguments on every Flate writer: the default level, zlib wrapping.
constexpr int kCompressionLevel = core::kDefaultCompression;
constexpr int kCompressionFormat = static_cast<int>(core::DeflateFormat::Zlib);
constexpr size_t kCopyChunk = 64 * 1024;

// Where a run of consecutive object numbers starts in the entries, and how long it is.
struct XrefRun {
    size_t first;
    size_t length;
};

// Runs follow the order of writing; nothing is sorted. Entries numbered 1, 2, 3, 7 give {0, 3} and
// {3, 1}, while 1, 2, 4, 3 give three runs, since 3 does not continue 4. A repeated number starts
// a new run too.
std::vector<XrefRun> consecutiveRuns(const std::vector<XrefEntry>& entries)
{
    std::vector<XrefRun> runs;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!runs.empty() && entries[i].objectNumber == entries[i - 1].objectNumber + 1)
            ++runs.back().length;
        else
            runs.push_back({i, 1});
    }
    return runs;
}

std::string xrefTableLine(const XrefEntry& entry)
{
    // Each row is 20 bytes including the CR LF (10 + 1 + 5 + 1 + 1 + 2), the fixed size by which
    // readers find a row without parsing those before it.
    return formatBytes("%010llu %05u %c\r\n", entry.offset, entry.generation, entry.inUse ? 'n' : 'f');
}

// Most significant byte first: 0x1234 in four bytes is 00 00 12 34. Bytes above the width are
// dropped, so the width has to come from the largest value of the column.
void appendBigEndian(std::string& out, uint64_t value, int width)
{
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The bytes a field needs for the value, at least the given minimum.
int fieldWidth(uint64_t largest, int minimum)
{
    int width = minimum;
    // With a minimum of 4, 0xFFFFFFFF stays at four bytes and 0x100000000 takes five. The bound of
    // 8 is tested first because shifting a 64-bit value by 64 is undefined.
    while (width < 8 && (largest >> (8 * width)) != 0)
        ++width;
    return width;
}

// The carried entries and "/ID [ <first> <new> ]": the file's first identifier stays when given,
// the second is new.
std::string carriedEntries(const TrailerCarryOver& carried)
{
    // One identifier serves both places when no first one is given, so a new file carries two
    // equal halves.
    const std::string id = newFileIdentifier();
    return std::string(carried.entries) +
           formatBytes("/ID [ <%s> <%s> ]\n", carried.firstId.empty() ? id : std::string(carried.firstId), id);
}

}  // namespace

uint64_t streamPosition(core::IByteStream* stream) { return stream->seek(0, core::SeekOrigin::Current); }

void writeFileHeader(core::IByteStream* stream, int pdfaLevel)
{
    // Four bytes above 127 in a comment line make transfer tools treat the file as binary.
    static constexpr unsigned char kBinaryMark[] = {'%', 0xE2, 0xE3, 0xCF, 0xD3, '\n'};
    pdf_write_bytes(stream, pdfaLevel == 1 ? "%PDF-1.4\n" : "%PDF-1.7\n");
    for (unsigned char byte : kBinaryMark)
        stream->write(&byte, 1);
}

void addXrefEntry(PDFWriterState& state, core::IByteStream* stream, uint32_t objectNumber, uint32_t generation)
{
    // The offset is wherever the stream stands now, so this has to run before anything of the
    // object is written.
    state.xrefEntries.push_back({streamPosition(stream), objectNumber, generation, 1});
}

void beginObject(core::IByteStream* stream, uint32_t objectNumber, uint32_t generation, std::string_view typeName)
{
    writeFormatted(stream, "%u %u obj\n", objectNumber, generation);
    // Without a type no dictionary is opened, and the caller writes the whole body. endObject
    // closes a dictionary, so it fits only objects whose "<<" is already out.
    if (!typeName.empty()) {
        pdf_write_bytes(stream, "<<\n/Type /");
        pdf_write_bytes(stream, typeName);
        pdf_write_bytes(stream, "\n");
    }
}

void endObject(core::IByteStream* stream) { pdf_write_bytes(stream, ">>\nendobj\n"); }

ObjectId beginObjectWithId(PDFWriterState& state, core::IByteStream* stream, uint32_t objectNumber,
                           uint32_t generation, std::string_view typeName)
{
    // One kNewObject of the two is enough to ask for a new number. A given number leaves the
    // counter alone, so rewriting an existing object in an update uses up no number.
    const bool isNew = objectNumber == kNewObject || generation == kNewObject;
    const ObjectId id = isNew ? ObjectId{state.nextObjectNumber, 0} : ObjectId{objectNumber, generation};
    addXrefEntry(state, stream, id.number, id.generation);
    beginObject(stream, id.number, id.generation, typeName);
    if (isNew)
        state.takeObjectNumber();
    return id;
}

uint32_t beginNewObject(PDFWriterState& state, core::IByteStream* stream, std::string_view typeName)
{
    const uint32_t number = state.nextObjectNumber;
    addXrefEntry(state, stream, number, 0);
    beginObject(stream, number, 0, typeName);
    state.takeObjectNumber();
    return number;
}

void writeRawObject(PDFWriterState& state, core::IByteStream* stream, int id, std::string_view body,
                    std::map<int, uint32_t>& idMap)
{
    const uint32_t number = state.nextObjectNumber;
    // A second body with the same id replaces the earlier number in the map, though both objects
    // are written. The body brings its own "<<" and ">>", as only "endobj" is added after it.
    idMap[id] = number;
    addXrefEntry(state, stream, number, 0);
    beginObject(stream, number, 0);
    state.takeObjectNumber();
    pdf_write_bytes(stream, body);
    pdf_write_bytes(stream, "\nendobj\n");
}

// The start position is taken before the compressor is attached, so the zlib header counts towards
// the length. Nothing else may write to the output until finish(), or its bytes would be counted
// as well.
CompressedWriter::CompressedWriter(core::IByteStream* output)
    : output_(output), start_(streamPosition(output)), compressor_(createStreamCompressor())
{
    if (!compressor_)
        throw core::IOException(u"the process has no stream compressor");
    compressor_->attach(output_, kCompressionLevel, kCompressionFormat);
    input_ = core::query<core::IByteStreamInput>(compressor_);
    if (!input_)
        throw core::IOException(u"the stream compressor takes no input");
}

void CompressedWriter::write(const void* data, size_t size)
{
    if (size != 0)
        input_->write(data, size);
}

uint64_t CompressedWriter::finish()
{
    // Ending the compression first pushes out what is still buffered; only then is the position
    // the true end of the data. The writer is used up afterwards, with its input released, and
    // must not be written to again.
    compressor_->finish();
    input_ = nullptr;
    compressor_ = nullptr;
    return streamPosition(output_) - start_;
}

uint64_t writeCompressedData(core::IByteStream* stream, core::IByteStream* source)
{
    CompressedWriter writer(stream);
    std::vector<uint8_t> chunk(kCopyChunk);
    // Reads from the source's current position until a read answers 0, so the source is never held
    // in memory whole.
    while (const size_t read = source->read(chunk.data(), chunk.size()))
        writer.write(chunk.data(), read);
    return writer.finish();
}

void writeLengthObject(PDFWriterState& state, core::IByteStream* stream, uint32_t lengthObjectNumber, uint64_t length)
{
    addXrefEntry(state, stream, lengthObjectNumber, 0);
    beginObject(stream, lengthObjectNumber, 0);
    writeFormatted(stream, "%llu\nendobj\n", length);
}

void writeContentStream(PDFWriterState& state, core::IByteStream* stream, uint32_t objectNumber,
                        uint32_t lengthObjectNumber, std::string_view data)
{
    addXrefEntry(state, stream, objectNumber, 0);
    beginObject(stream, objectNumber, 0);
    pdf_write_bytes(stream, "<<\n");
    writeStreamRest(state, stream, lengthObjectNumber, data);
}

void writeStreamRest(PDFWriterState& state, core::IByteStream* stream, uint32_t lengthObjectNumber,
                     std::string_view data)
{
    // The dictionary goes out before the data, when the compressed size is still unknown, hence
    // the reference to an object written later. The line feed before "endstream" is not part of
    // the counted length.
    writeFormatted(stream, "/Length %u 0 R\n/Filter /FlateDecode\n>>\nstream\n", lengthObjectNumber);
    CompressedWriter writer(stream);
    writer.write(data.data(), data.size());
    const uint64_t length = writer.finish();
    pdf_write_bytes(stream, "\nendstream\nendobj\n");
    writeLengthObject(state, stream, lengthObjectNumber, length);
}

uint64_t writeXrefTable(PDFWriterState& state, core::IByteStream* stream)
{
    const uint64_t start = streamPosition(stream);
    pdf_write_bytes(stream, "xref\r\n");
    const std::vector<XrefRun> runs = consecutiveRuns(state.xrefEntries);
    static constexpr char kFreeHead[] = "0000000000 65535 f\r\n";
    // With no entries the table still needs a section holding object 0, the head of the free list.
    if (runs.empty()) {
        pdf_write_bytes(stream, "0 1\r\n");
        pdf_write_bytes(stream, kFreeHead);
    }
    for (size_t r = 0; r < runs.size(); ++r) {
        const XrefRun& run = runs[r];
        const uint32_t firstNumber = state.xrefEntries[run.first].objectNumber;
        // Object 0 joins a first run that starts at 1: three objects from 1 give "0 4" and the
        // free head before their rows. A first run starting at 5 gets a section "0 1" of its own,
        // followed by "5 3".
        if (r == 0 && firstNumber == 1) {
            writeFormatted(stream, "0 %llu\r\n", static_cast<uint64_t>(run.length) + 1);
            pdf_write_bytes(stream, kFreeHead);
        } else {
            if (r == 0) {
                pdf_write_bytes(stream, "0 1\r\n");
                pdf_write_bytes(stream, kFreeHead);
            }
            writeFormatted(stream, "%u %llu\r\n", firstNumber, static_cast<uint64_t>(run.length));
        }
        for (size_t i = run.first; i < run.first + run.length; ++i)
            pdf_write_bytes(stream, xrefTableLine(state.xrefEntries[i]));
    }
    return start;
}

std::string newFileIdentifier()
{
    std::string digits;
    for (char16_t c : core::to_string(core::create_UUID()))
        if (c != u'-' && c != u'{' && c != u'}')
            digits.push_back(static_cast<char>(c));
    return digits;
}

uint64_t writeXrefStream(PDFWriterState& state, core::IByteStream* stream, uint32_t rootNumber, uint32_t rootGeneration,
                         uint64_t previousXref, uint32_t size, const TrailerCarryOver& carried)
{
    const uint64_t start = streamPosition(stream);
    // Beginning the object here adds its own entry to the state before the entries are measured
    // and listed below, which is how the stream comes to list itself.
    beginNewObject(state, stream, "XRef");
    // The caller's size does not count this stream: a size of 12 is written as 13. writeTrailer
    // writes its size unchanged.
    const uint32_t listedSize = size + 1;

    // Offsets take four bytes and generations one, or as many more as the largest needs.
    uint64_t largestOffset = 0;
    uint64_t largestGeneration = 0;
    for (const XrefEntry& entry : state.xrefEntries) {
        largestOffset = std::max(largestOffset, entry.offset);
        largestGeneration = std::max<uint64_t>(largestGeneration, entry.generation);
    }
    // The widths hold for the whole table, so a single generation of 300 makes that column two
    // bytes wide in every row.
    const int offsetWidth = fieldWidth(largestOffset, 4);
    const int generationWidth = fieldWidth(largestGeneration, 1);

    std::string index;
    std::string table;
    for (const XrefRun& run : consecutiveRuns(state.xrefEntries)) {
        if (!index.empty())
            index += ' ';
        // The /Index pairs and the rows are built in the same pass, because readers match rows to
        // object numbers by order alone.
        index += formatBytes("%u %llu", state.xrefEntries[run.first].objectNumber, static_cast<uint64_t>(run.length));
        for (size_t i = run.first; i < run.first + run.length; ++i) {
            const XrefEntry& entry = state.xrefEntries[i];
            table.push_back(entry.inUse ? 1 : 0);
            appendBigEndian(table, entry.offset, offsetWidth);
            appendBigEndian(table, entry.generation, generationWidth);
        }
    }
    // Compressed in memory first, so that /Length can be a plain number. A separate length object
    // would need an entry in a table that is already complete.
    const std::vector<uint8_t> compressed = core::deflate_bytes(table.data(), table.size(), core::DeflateFormat::Zlib);

    writeFormatted(stream, "/Size %u\n/Index [%s]\n/Root %u %u R\n", listedSize, index, rootNumber, rootGeneration);
    // 0 stands for no earlier cross-reference section.
    if (previousXref != 0)
        writeFormatted(stream, "/Prev %llu\n", previousXref);
    writeFormatted(stream, "/W [1 %d %d]\n/Filter /FlateDecode\n/Length %llu\n", offsetWidth, generationWidth,
                   static_cast<uint64_t>(compressed.size()));
    pdf_write_bytes(stream, carriedEntries(carried) + ">>\nstream\n");
    stream->write(compressed.data(), compressed.size());
    pdf_write_bytes(stream, "\nendstream\nendobj\n");
    return start;
}

void writeStartXref(core::IByteStream* stream, uint64_t startXref)
{
    writeFormatted(stream, "startxref\n%llu\n%%%%EOF\n", startXref);
}

void writeTrailer(core::IByteStream* stream, uint64_t startXref, uint32_t rootNumber, uint32_t rootGeneration,
                  uint64_t previousXref, uint32_t size, const TrailerCarryOver& carried)
{
    writeFormatted(stream, "trailer\n<<\n/Size %u\n/Root %u %u R\n", size, rootNumber, rootGeneration);
    if (previousXref != 0)
        writeFormatted(stream, "/Prev %llu\n", previousXref);
    pdf_write_bytes(stream, carriedEntries(carried) + ">>\n");
    writeStartXref(stream, startXref);
}

bool matrixIsIdentity(const std::array<float, 6>& m) noexcept
{
    // The tolerance is absolute and covers the translation too, so a shift of 0.001 already counts
    // as a change. A NaN fails its comparison and makes the answer false.
    constexpr float kEpsilon = std::numeric_limits<float>::epsilon();
    return std::fabs(m[0] - 1.0f) <= kEpsilon && std::fabs(m[3] - 1.0f) <= kEpsilon && std::fabs(m[1]) <= kEpsilon &&
           std::fabs(m[2]) <= kEpsilon && std::fabs(m[4]) <= kEpsilon && std::fabs(m[5]) <= kEpsilon;
}

}  // namespace tabra::pdf
