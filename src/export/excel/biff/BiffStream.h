#pragma once
// The plain record stream over the platform stream of the "Workbook" stream: every write goes
// straight through, whether or not it marks a split point.
#include "export/excel/biff/BiffOutput.h"

namespace tabra {

class BiffStream final : public BiffOutput {
public:
    // Starts at position 0 of the platform stream.
    explicit BiffStream(core::ComPtr<core::IByteStream> stream) : BiffOutput(std::move(stream), 0) {}

    void write(const void* data, size_t count, bool splitPoint) override;
};

}  // namespace tabra
