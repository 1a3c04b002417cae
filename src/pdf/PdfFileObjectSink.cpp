/*
 * Turns the sink's two kinds of object into output at once, numbering them from the shared writer
 * state. Other code writing through the same state moves the numbers too, so a number peeked at
 * with nextObjectNumber holds only until the next object is begun.
 */
#include "pdf/PdfFileObjectSink.h"

#include "core/Narrow.h"
#include "pdf/PdfObjects.h"

namespace tabra::pdf {

int32_t PdfFileObjectSink::nextObjectNumber() const { return core::narrow<int32_t>(state_.nextObjectNumber); }

std::string PdfFileObjectSink::nextSubsetTag()
{
    const std::u16string tag = state_.nextSubsetTag();
    return std::string(tag.begin(), tag.end());  // capital letters only
}

int32_t PdfFileObjectSink::writeDictionary(std::string_view type, std::string_view entries)
{
    const uint32_t number = beginNewObject(state_, output_, type);
    // With a type, beginNewObject has already opened the dictionary; without one it is opened
    // here.
    if (type.empty()) pdf_write_bytes(output_, "<<\n");
    pdf_write_bytes(output_, entries);
    endObject(output_);
    return core::narrow<int32_t>(number);
}

int32_t PdfFileObjectSink::writeStream(std::string_view entries, std::span<const uint8_t> data)
{
    const uint32_t number = beginNewObject(state_, output_);
    // Taken right after the stream's own number, so stream 30 has its length in object 31.
    const uint32_t lengthNumber = state_.takeObjectNumber();
    writeFormatted(output_, "<<\n/Filter /FlateDecode\n/Length %u 0 R\n", lengthNumber);
    pdf_write_bytes(output_, entries);
    pdf_write_bytes(output_, ">>\nstream\n");
    CompressedWriter writer(output_);
    writer.write(data.data(), data.size());
    const uint64_t length = writer.finish();
    pdf_write_bytes(output_, "\nendstream\nendobj\n");
    writeLengthObject(state_, output_, lengthNumber, length);
    return core::narrow<int32_t>(number);
}

}  // namespace tabra::pdf
