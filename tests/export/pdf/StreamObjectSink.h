/*
 * Each write puts one numbered object into the output, drawing its number from the shared writer
 * state and handing it back for other objects to refer to. A stream draws two numbers, its own and
 * that of its length object, which follows it in the file. Calls therefore write in order and must
 * not be interleaved.
 */
#pragma once
// An object sink that writes the objects into a file's output stream as the file's writer does:
// dictionaries under the next number, streams Flate-compressed with their length objects.
#include <string>

#include "core/String.h"
#include "pdf/PdfObjectSink.h"
#include "pdf/PdfObjects.h"

namespace tabra::pdf::test {

class StreamObjectSink : public PdfObjectSink {
public:
    StreamObjectSink(PDFWriterState& state, core::IByteStream* output) : state_(state), output_(output) {}

    int32_t nextObjectNumber() const override { return static_cast<int32_t>(state_.nextObjectNumber); }
    std::string nextSubsetTag() override { return core::narrow(state_.nextSubsetTag()); }
    int32_t writeDictionary(std::string_view type, std::string_view entries) override
    {
        const uint32_t number = beginNewObject(state_, output_, type);
        // With an empty type the dictionary's opening brackets are written here, ahead of the
        // entries.
        if (type.empty()) pdf_write_bytes(output_, "<<\n");
        pdf_write_bytes(output_, entries);
        endObject(output_);
        return static_cast<int32_t>(number);
    }
    int32_t writeStream(std::string_view entries, std::span<const uint8_t> data) override
    {
        const uint32_t number = state_.takeObjectNumber();
        // Taken before the header is written, which must name the length object while the
        // compressed size is still unknown. With numbers 7 and 8 the header reads "/Length 8 0 R".
        const uint32_t length = state_.takeObjectNumber();
        addXrefEntry(state_, output_, number, 0);
        writeFormatted(output_, "%u 0 obj\n<<\n/Filter /FlateDecode\n/Length %u 0 R\n", number, length);
        pdf_write_bytes(output_, entries);
        pdf_write_bytes(output_, ">>\nstream\n");
        CompressedWriter writer(output_);
        writer.write(data.data(), data.size());
        // The compressed size is final only now, and the line feed before endstream stays out of
        // it.
        const uint64_t written = writer.finish();
        pdf_write_bytes(output_, "\nendstream\nendobj\n");
        writeLengthObject(state_, output_, length, written);
        return static_cast<int32_t>(number);
    }

private:
    // Held, not owned: the state and the output must outlive the sink.
    PDFWriterState& state_;
    core::IByteStream* output_;
};

}  // namespace tabra::pdf::test
