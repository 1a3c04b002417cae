#pragma once
// The object sink of a file being written: each object goes straight into the output under the
// next number of the writer state, with its cross-reference entry.
#include "core/Stream.h"
#include "pdf/PdfObjectSink.h"
#include "pdf/PdfWriterState.h"

namespace tabra::pdf {

class PdfFileObjectSink : public PdfObjectSink {
public:
    PdfFileObjectSink(PDFWriterState& state, core::IByteStream* output) noexcept : state_(state), output_(output) {}

    int32_t nextObjectNumber() const override;
    std::string nextSubsetTag() override;
    int32_t writeDictionary(std::string_view type, std::string_view entries) override;
    int32_t writeStream(std::string_view entries, std::span<const uint8_t> data) override;

private:
    PDFWriterState& state_;
    core::IByteStream* output_;
};

}  // namespace tabra::pdf
