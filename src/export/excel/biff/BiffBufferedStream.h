#pragma once
// The record stream of a whole workbook over the platform stream of its "Workbook" stream: writes
// gather in a buffer that goes out in large pieces, since a workbook is hundreds of thousands of
// small records and each write to the platform stream costs a call of its own. A seek, and a
// stream that continues on the same platform stream, take what is held back first (flush); a
// write failure is raised when the bytes go out. The owner flushes once the last record is
// written: bytes still held when the stream is destroyed are dropped.
#include <cstdint>
#include <vector>

#include "export/excel/biff/BiffOutput.h"

namespace tabra {

class BiffBufferedStream final : public BiffOutput {
public:
    // Starts at position 0 of the platform stream.
    explicit BiffBufferedStream(core::ComPtr<core::IByteStream> stream);

    void write(const void* data, size_t count, bool splitPoint) override;

private:
    void flushPending() override;

    // Bytes from the platform stream's position on.
    std::vector<uint8_t> pending_;
};

}  // namespace tabra
